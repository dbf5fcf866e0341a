/*
 * Checks how icon and overlay names become SVG or XAML code. The SVG results are compared with a
 * direct call of CreateSVGIconString on the files that the names should lead to. The XAML results
 * go through a composer function registered for the whole program, so the tests register fakes and
 * set it back to null before they end.
 */
#include <string>

#include <gtest/gtest.h>

#include "CompositionFixtures.h"
#include "library/IconCode.h"
#include "library/SvgIconComposition.h"

namespace {

using compose::Library;

// Returns a fixed text, so an empty XAML result can only mean that the composer was not called.
wxString FakeXamlForSmall(wxString, wxString, const vxIconCustomization&, bool)
{
    return "<Viewbox/>";
}

vxIconCustomization Corner(int corner)
{
    vxIconCustomization c;
    c.StockOverlayPos = corner;
    c.OverlayOffset = 1;
    return c;
}

TEST(IconCode, SvgCodeOfNamedIcon)
{
    Library lib;
    const vxIconCustomization c = Corner(2);
    EXPECT_EQ(GetIconSvgCode("home.vxvi", "star.vxvi", "F", "S", true, c, true),
              CreateSVGIconString(lib.Icon("home.vxvi"), lib.Overlay("star"), c, true));
    // No positioned overlay file: the icon alone.
    EXPECT_EQ(GetIconSvgCode("home.vxvi", "none.vxvi", "F", "S", true, c, true),
              CreateSVGIconString(lib.Icon("home.vxvi"), "", c, false));
    // Without an overlay there is nothing to cut, so passing true must give the same text as
    // composing with false.
    EXPECT_EQ(GetIconSvgCode("home.vxvi", "", "F", "S", true, c, true),
              CreateSVGIconString(lib.Icon("home.vxvi"), "", c, false));
    EXPECT_EQ(GetIconSvgCode("missing.vxvi", "star.vxvi", "F", "S", true, c, true), "");
    // The path would lead to an existing icon, yet a name with folder parts must give empty code.
    EXPECT_EQ(GetIconSvgCode("../S/home.vxvi", "", "F", "S", true, c, true), "");
}

TEST(IconCode, SmallCodeOnlyWhereTheBadgeHasASmallDrawing)
{
    Library lib;
    lib.folder.Write("stock/F/S/small/home.vxvi", compose::Vxvi320(compose::kIconShape));
    lib.folder.Write("stock/F/Overlays/small/star.2.vxvi", compose::Vxvi320(compose::BadgeShape(2)));
    VxSetXamlIconComposer(&FakeXamlForSmall);
    // Corner 2 has the badge's small drawing; corner 3 has none, and the
    // small icon drawn alone would pass for the composition.
    EXPECT_EQ(GetIconSvgCode("home.vxvi", "star.vxvi", "F", "S", false, Corner(2), false),
              CreateSVGIconString(lib.folder.Path("stock/F/S/small/home.vxvi"),
                                  lib.folder.Path("stock/F/Overlays/small/star.vxvi"), Corner(2), false));
    EXPECT_NE(GetIconXamlCode("home.vxvi", "star.vxvi", "F", "S", false, Corner(2), false), "");
    EXPECT_EQ(GetIconSvgCode("home.vxvi", "star.vxvi", "F", "S", false, Corner(3), false), "");
    EXPECT_EQ(GetIconXamlCode("home.vxvi", "star.vxvi", "F", "S", false, Corner(3), false), "");
    // Two counter-checks for corner 3: the large badge exists there, and without an overlay no
    // badge is needed, so both give code.
    EXPECT_NE(GetIconSvgCode("home.vxvi", "star.vxvi", "F", "S", true, Corner(3), false), "");
    EXPECT_NE(GetIconSvgCode("home.vxvi", "", "F", "S", false, Corner(3), false), "");
    VxSetXamlIconComposer(nullptr);
}

struct XamlCall {
    wxString icon, overlay;
    bool cut = false;
    int corner = -1;
};
// Written by FakeXaml on each call. A refused request leaves the previous values in place.
XamlCall gLastCall;

wxString FakeXaml(wxString icon, wxString overlay, const vxIconCustomization& c, bool cut)
{
    gLastCall = {icon, overlay, cut, c.StockOverlayPos};
    return "<Viewbox/>";
}

TEST(IconCode, XamlCodeGoesThroughTheRegisteredComposer)
{
    Library lib;
    const vxIconCustomization c = Corner(3);
    // Without a registered composer the XAML code is empty even for an existing icon.
    VxSetXamlIconComposer(nullptr);
    EXPECT_EQ(GetIconXamlCode("home.vxvi", "star.vxvi", "F", "S", true, c, false), "");

    VxSetXamlIconComposer(&FakeXaml);
    EXPECT_EQ(GetIconXamlCode("home.vxvi", "star.vxvi", "F", "S", true, c, false), "<Viewbox/>");
    EXPECT_EQ(gLastCall.icon, lib.Icon("home.vxvi"));
    // The composer receives the overlay file of the chosen corner, with the 3 already in its name,
    // as well as the corner in the record.
    EXPECT_EQ(gLastCall.overlay, lib.folder.Path("stock/F/Overlays/large/star.3.vxvi"));
    EXPECT_FALSE(gLastCall.cut);
    EXPECT_EQ(gLastCall.corner, 3);
    EXPECT_EQ(GetIconXamlCode("missing.vxvi", "star.vxvi", "F", "S", true, c, false), "");
    VxSetXamlIconComposer(nullptr);
}

} // namespace
