/*
 * Checks the text that GetIconCustomPropertyString builds to identify a composed thumbnail.
 * Whatever changes the picture has to change the text, and the same inputs have to give the same
 * text under any locale. The tests write icon and overlay files through a Library fixture, vary
 * one customization or file at a time, and then look for fields separated by blanks or compare
 * whole texts.
 */
#include <string>

#include <gtest/gtest.h>

#include "CommaLocale.h"
#include "CompositionFixtures.h"
#include "library/ThumbnailIdentity.h"

namespace {

using compose::Library;

// The size is fixed at 32 by 32, so each text here starts with "32 32 " and differences come from
// the files and the customization.
std::string Identity(const wxString& icon, const wxString& overlay, const vxIconCustomization& c)
{
    return GetIconCustomPropertyString(32, 32, icon, overlay, c).utf8_string();
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    // compare cuts the length to what text holds, so a shorter text is simply unequal.
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool EndsWith(const std::string& text, const std::string& suffix)
{
    // The length test must come first: the unsigned subtraction would wrap for a shorter text and
    // compare would throw.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

TEST(ThumbnailIdentity, DefaultCustomization)
{
    Library lib;
    const std::string text = Identity(lib.Icon("home.vxvi"), "", vxIconCustomization());
    const std::string path = lib.Icon("home.vxvi").utf8_string();
    EXPECT_TRUE(StartsWith(text, "32 32 " + path + " ")) << text;
    // Path, size (8 digits), time (8 digits).
    const std::string rest = text.substr(std::string("32 32 " + path + " ").size());
    // Two fields of 8 digits, each followed by a blank, make 18 characters; with fewer, substr(18)
    // could throw.
    ASSERT_GE(rest.size(), 18u) << text;
    EXPECT_EQ(rest.find_first_not_of("0123456789ABCDEF"), 8u) << text;
    // With nothing colorized the tail holds no colour field, and it ends in a blank after the line
    // stroke.
    EXPECT_EQ(rest.substr(18), "0 255 0 0 0.00 ") << text;
}

TEST(ThumbnailIdentity, EveryInputThatChangesThePictureChangesTheText)
{
    Library lib;
    lib.folder.WriteIconset("stock/F/T", "<IconSet><Name>T</Name><Family>F</Family></IconSet>");
    const std::string twin = lib.folder.Write("stock/F/T/large/home.vxvi", compose::Vxvi320(compose::kIconShape));
    vxIconCustomization base;
    base.StockOverlayPos = 1;
    base.DarkMode = 1;
    // Adds the pair whose source colour is replaced further down through index 0.
    base.AddDarkModeColorTransformation(wxColour(1, 2, 3), wxColour(4, 5, 6));
    // Must be taken before the mask file is written. The mask belongs to overlay position 1, so
    // writing it earlier would change every text compared.
    const std::string reference = Identity(lib.Icon("home.vxvi"), lib.Overlay("dot"), base);

    // Same-named icon of equal size in another set.
    EXPECT_NE(Identity(wxString::FromUTF8(twin), lib.Overlay("dot"), base), reference);
    // Another overlay.
    EXPECT_NE(Identity(lib.Icon("home.vxvi"), lib.Overlay("star"), base), reference);
    // Only the dark-mode source colour changes.
    vxIconCustomization from = base;
    from.DarkModeColorsFrom[0] = wxColour(9, 9, 9);
    EXPECT_NE(Identity(lib.Icon("home.vxvi"), lib.Overlay("dot"), from), reference);
    // The mask appears.
    lib.folder.Write("stock/F/Overlays/large/dot.1.mask.vxvi", compose::Vxvi320(compose::MaskShape(1)));
    EXPECT_NE(Identity(lib.Icon("home.vxvi"), lib.Overlay("dot"), base), reference);
}

TEST(ThumbnailIdentity, ColourAndOptionPieces)
{
    Library lib;
    const wxString icon = lib.Icon("home.vxvi");
    vxIconCustomization c;
    c.Colorize = true;
    c.ColorizeColor = wxColour(0x12, 0x34, 0x56);
    c.ColorizeMode = 3;
    c.BackgroundShow = true;
    c.BackgroundColorize = true;
    c.BackgroundColor = wxColour(255, 0, 0);
    c.Opacity = 200;
    c.OverlayOffset = 2;
    c.LineStroke = 1.5;
    const std::string text = Identity(icon, "", c);
    // Colours are written as eight hex digits with blue high and red low: 0x12, 0x34, 0x56 gives
    // 00563412, and pure red gives 000000FF.
    EXPECT_NE(text.find(" 00563412 3 200 2 0 1 1 000000FF 1.50 "), std::string::npos) << text;
    EXPECT_TRUE(EndsWith(text, " 1.50 "));

    // BackgroundColor is still red, but once it is not applied its field is zero, so an unused
    // colour cannot make two equal pictures look different.
    c.BackgroundColorize = false;
    EXPECT_NE(Identity(icon, "", c).find(" 3 200 2 0 1 0 00000000 1.50 "), std::string::npos);

    vxIconCustomization overlay;
    overlay.StockOverlayPos = 2;
    overlay.ColorizeOverlay = true;
    overlay.ColorizeOverlayColor = wxColour(0, 0, 255);
    const std::string withOverlay = Identity(icon, lib.Overlay("dot"), overlay);
    EXPECT_NE(withOverlay.find(lib.folder.Path("stock/F/Overlays/large/dot.2.vxvi").utf8_string() + " "),
              std::string::npos)
        << withOverlay;
    EXPECT_EQ(withOverlay.find(" 00000000 00000000 2 "), std::string::npos) << "the positioned file is read";
    // Position 2 comes just before the overlay colour, where pure blue gives 00FF0000.
    EXPECT_NE(withOverlay.find(" 2 00FF0000 0 255 0 0 0.00 "), std::string::npos) << withOverlay;
}

TEST(ThumbnailIdentity, NumbersDoNotFollowTheLocale)
{
    Library lib;
    vxIconCustomization c;
    c.LineStroke = 2.25;
    const std::string plain = Identity(lib.Icon("home.vxvi"), "", c);
    // The reference text is made before this point; a formatter that followed the locale would now
    // write 2,25.
    CommaLocale comma;
    EXPECT_EQ(Identity(lib.Icon("home.vxvi"), "", c), plain);
    EXPECT_TRUE(EndsWith(plain, " 2.25 ")) << plain;
}

} // namespace
