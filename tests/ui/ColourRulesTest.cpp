// The picker's colour arithmetic, the hexadecimal field's rules, the recent
// colours and the swatch bitmaps of the colour menus.

#include <gtest/gtest.h>

#include <vector>

#include <wx/menu.h>

#include "app/InterfaceOptions.h"
#include "ui/ColourConversions.h"
#include "ui/ColourSwatchBitmaps.h"
#include "ui/MenuItems.h"
#include "ui/RecentColours.h"

namespace {

// The three overloads turn a colour into comma-separated numbers, so that the tables below can
// state results as plain strings and a failure prints readable values. The argument's type picks
// the overload.
std::string Text(const detail::RGB& c)
{
    return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
}

std::string Text(const detail::HSV& c)
{
    return std::to_string(c.hue) + "," + std::to_string(c.sat) + "," + std::to_string(c.val);
}

std::string Text(const detail::CMYK& c)
{
    return std::to_string(c.cyan) + "," + std::to_string(c.magenta) + "," + std::to_string(c.yellow) + "," +
           std::to_string(c.black);
}

// Restores the recent colours a test changed.
class RecentColorsGuard {
public:
    // Copies the list on construction and puts it back on destruction, which also happens when an
    // ASSERT leaves the test early. It has to be created before the test's first change to the
    // list.
    RecentColorsGuard() : m_saved(gRecentColors) {}
    ~RecentColorsGuard() { gRecentColors = m_saved; }

private:
    std::vector<wxColour> m_saved;
};

// Each grey's level equals its index, so the last entry left in a list tells which ones were
// dropped. Levels are single bytes, so the count should stay within 256.
std::vector<wxColour> Greys(int count)
{
    std::vector<wxColour> colours;
    for (int i = 0; i < count; ++i)
        colours.emplace_back(i, i, i);
    return colours;
}

} // namespace

TEST(PickerColourModel, HsvToRgbRoundsHalvesAwayFromZero)
{
    struct Case {
        detail::HSV hsv;
        const char* rgb;
    };
    // Half of 255 is 127.5 and must give 128, as in {0, 0, 50} and in the green of {30, 100, 100}.
    // With no saturation the hue has no effect, with value 0 the result is black, and hue 360
    // gives the same red as hue 0.
    const Case cases[] = {
        {{0, 100, 100}, "255,0,0"},     {{120, 100, 50}, "0,128,0"},   {{240, 50, 100}, "128,128,255"},
        {{0, 0, 50}, "128,128,128"},    {{77, 0, 50}, "128,128,128"},  {{359, 0, 50}, "128,128,128"},
        {{30, 100, 100}, "255,128,0"},  {{60, 100, 100}, "255,255,0"}, {{180, 100, 100}, "0,255,255"},
        {{300, 100, 100}, "255,0,255"}, {{360, 100, 100}, "255,0,0"},  {{200, 40, 0}, "0,0,0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(detail::HSVtoRGB(c.hsv)), c.rgb) << Text(c.hsv);
}

TEST(PickerColourModel, RgbToHsvAndCmyk)
{
    struct Case {
        detail::RGB rgb;
        const char* hsv;
        const char* cmyk;
    };
    // For {255, 0, 1} the hue is 360 - 60/255, about 359.76, so 360 is a result callers can
    // receive, and HSVtoRGB has to accept it. Black and the greys have no hue to compute and give
    // 0. Black also leaves no share for the inks to be divided by, and is expected as pure black
    // ink.
    const Case cases[] = {
        {{255, 128, 0}, "30,100,100", "0,50,100,0"},
        {{128, 128, 128}, "0,0,50", "0,0,0,50"},
        {{0, 0, 0}, "0,0,0", "0,0,0,100"},
        {{255, 255, 255}, "0,0,100", "0,0,0,0"},
        {{0, 128, 0}, "120,100,50", "100,0,100,50"},
        {{255, 0, 1}, "360,100,100", "0,100,100,0"},   // a hue just under 360 rounds up
        {{128, 128, 255}, "240,50,100", "50,50,0,0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(detail::RGBtoHSV(c.rgb)), c.hsv) << Text(c.rgb);
        EXPECT_EQ(Text(detail::RGBtoCMYK(c.rgb)), c.cmyk) << Text(c.rgb);
    }
    EXPECT_EQ(Text(detail::CMYKtoRGB({0, 50, 100, 0})), "255,128,0");
    EXPECT_EQ(Text(detail::CMYKtoRGB({0, 0, 0, 50})), "128,128,128");
    EXPECT_EQ(Text(detail::CMYKtoRGB({100, 100, 100, 100})), "0,0,0");
}

TEST(PickerColourModel, PositionsOnASideOfOnePixelAreZero)
{
    // The position is divided by the side less one, so the last pixel gives exactly 1: 282 / 282.
    // A side of 1 would divide by zero, so sides of 1 and 0 give 0 for whatever position is
    // tested. The expected values are exact in binary, so plain equality is enough.
    EXPECT_EQ(detail::PositionOnSide(0, 1), 0.0);
    EXPECT_EQ(detail::PositionOnSide(7, 1), 0.0);
    EXPECT_EQ(detail::PositionOnSide(0, 0), 0.0);
    EXPECT_EQ(detail::PositionOnSide(282, 283), 1.0);
    EXPECT_EQ(detail::PositionOnSide(1, 3), 0.5);
}

TEST(HtmlColorField, ThreeOrSixHexDigitsWithAnOptionalHash)
{
    struct Case {
        const char* text;
        const char* normalized;   // empty when refused
        const char* rgb;
    };
    // Three digits are doubled one by one, so "f80" becomes "FF8800", and letters come out in
    // upper case. White space around the text is dropped, but inside it refuses the text, as do a
    // second hash and any other number of digits.
    const Case cases[] = {
        {"#f80", "FF8800", "255,136,0"},   {"FF8000", "FF8000", "255,128,0"}, {"  #a1B2c3 \t", "A1B2C3", "161,178,195"},
        {"000", "000000", "0,0,0"},        {"12345", "", ""},                 {"#GGGGGG", "", ""},
        {"##f80", "", ""},                 {"", "", ""},                      {"#", "", ""},
        {"1234567", "", ""},               {"f 8 0", "", ""},                 {"0x0f80", "", ""},
    };
    for (const Case& c : cases) {
        const wxString text = wxString::FromUTF8(c.text);
        // An empty expected string marks a refusal. The three functions must agree on each text,
        // so a change to the rules of one has to be made in the others too.
        EXPECT_EQ(isHtmlColor(text), *c.normalized != 0) << c.text;
        EXPECT_EQ(VxNormalizeHtmlColor(text), c.normalized) << c.text;
        detail::RGB rgb;
        EXPECT_EQ(VxParseHtmlColor(text, rgb), *c.rgb != 0) << c.text;
        if (*c.rgb) {
            EXPECT_EQ(Text(rgb), c.rgb) << c.text;
        }
    }
    // Full-width digits and letters above code 255 are no hexadecimal digits.
    EXPECT_FALSE(isHtmlColor(wxString::FromUTF8("\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x93")));
    // This is "#äbc", with three characters after the hash, so the first letter alone causes the
    // refusal. The b and c are written as escapes because a hex escape takes in all hex digits
    // that follow it.
    EXPECT_FALSE(isHtmlColor(wxString::FromUTF8("#\xC3\xA4\x62\x63")));
    EXPECT_EQ(VxFormatHtmlColor({255, 128, 0}), "FF8000");
    // Each channel takes two digits, so small values need a leading zero: 1 gives "01" and 171
    // gives "AB".
    EXPECT_EQ(VxFormatHtmlColor({1, 2, 171}), "0102AB");
}

TEST(RecentColors, NewestFirstWithoutDuplicatesAndOneDropPerCall)
{
    RecentColorsGuard guard;

    gRecentColors = {*wxRED, *wxGREEN, *wxBLUE, *wxBLACK};
    // Blue moves from third place to the front, and the other colours keep their order.
    AddColorToRecents(*wxBLUE);
    EXPECT_EQ(gRecentColors, (std::vector<wxColour>{*wxBLUE, *wxRED, *wxGREEN, *wxBLACK}));

    gRecentColors = Greys(44);
    // Red makes 45 entries, one over, so the oldest, grey 43, is dropped and grey 42 becomes the
    // last.
    AddColorToRecents(*wxRED);
    ASSERT_EQ(gRecentColors.size(), 44u);
    EXPECT_EQ(gRecentColors.front(), *wxRED);
    EXPECT_EQ(gRecentColors.back(), wxColour(42, 42, 42));

    // A longer list loaded from the configuration loses one entry per call.
    gRecentColors = Greys(50);
    // Adding one and dropping one keeps the length at 50. The list is not cut down to 44 in one
    // go.
    AddColorToRecents(*wxRED);
    ASSERT_EQ(gRecentColors.size(), 50u);
    EXPECT_EQ(gRecentColors.front(), *wxRED);
    EXPECT_EQ(gRecentColors.back(), wxColour(48, 48, 48));
    AddColorToRecents(wxColour(10, 10, 11));
    EXPECT_EQ(gRecentColors.size(), 50u);
    // One already there moves up, and the long list still loses its last.
    AddColorToRecents(wxColour(10, 10, 10));
    // Moving an entry adds nothing, so the single drop now shows: 50 becomes 49.
    EXPECT_EQ(gRecentColors.size(), 49u);
    EXPECT_EQ(gRecentColors.front(), wxColour(10, 10, 10));

    // Colours differing only in alpha are different entries.
    gRecentColors.clear();
    AddColorToRecents(wxColour(1, 2, 3));
    AddColorToRecents(wxColour(1, 2, 3, 128));
    EXPECT_EQ(gRecentColors.size(), 2u);
}

TEST(ColourSwatches, BitmapIsOpaqueAndTheBundleHoldsFourScales)
{
    const wxImage plain = CreateColorBitmap(wxColour(200, 100, 50), 50, 14).ConvertToImage();
    ASSERT_TRUE(plain.IsOk());
    EXPECT_EQ(plain.GetSize(), wxSize(50, 14));
    EXPECT_FALSE(plain.HasAlpha());
    // The pixel farthest from the origin, which shows that the fill reaches the right and bottom
    // edges.
    EXPECT_EQ(wxColour(plain.GetRed(49, 13), plain.GetGreen(49, 13), plain.GetBlue(49, 13)), wxColour(200, 100, 50));
    // An unset colour is drawn as black, while an empty or negative size gives an invalid bitmap
    // that callers can test with IsOk.
    const wxImage unset = CreateColorBitmap(wxColour(), 4, 4).ConvertToImage();
    EXPECT_EQ(wxColour(unset.GetRed(0, 0), unset.GetGreen(0, 0), unset.GetBlue(0, 0)), *wxBLACK);
    EXPECT_FALSE(CreateColorBitmap(*wxRED, 0, 14).IsOk());
    EXPECT_FALSE(CreateColorBitmap(*wxRED, 30, -1).IsOk());

    const wxBitmapBundle bundle = BitmapBundleFromBitmap(CreateColorBitmap(*wxRED, 30, 14), 30, 14);
    ASSERT_TRUE(bundle.IsOk());
    EXPECT_EQ(bundle.GetDefaultSize(), wxSize(30, 14));
    // These are 100, 125, 150 and 200 percent of 30 by 14, with halves rounded up: 37.5 by 17.5
    // becomes 38 by 18.
    for (const wxSize& size : {wxSize(30, 14), wxSize(38, 18), wxSize(45, 21), wxSize(60, 28)}) {
        const wxImage image = bundle.GetBitmap(size).ConvertToImage();
        EXPECT_EQ(image.GetSize(), size);
        EXPECT_EQ(image.GetRed(size.x - 1, size.y - 1), 255) << size.x;
        EXPECT_EQ(image.GetGreen(size.x - 1, size.y - 1), 0) << size.x;
    }
    EXPECT_FALSE(BitmapBundleFromBitmap(wxBitmap(), 30, 14).IsOk());
}

TEST(ColourMenus, PaletteItemsShowASwatchAndIconItemsNothing)
{
    // The menu owns the items appended to it and deletes them when it goes out of scope, so the
    // pointers found below must not be deleted or kept.
    wxMenu menu;
    AppendMenuItemWithPaletteColor(&menu, 7001, "Sky", wxColour(0x33, 0x66, 0xCC));
    wxBitmapBundle icon = BitmapBundleFromBitmap(CreateColorBitmap(*wxRED, 16, 16), 16, 16);
    AppendMenuItemWithIcon(&menu, 7002, "With icon", icon);
    AppendMenuItem(&menu, 7003, "Plain");

    ASSERT_EQ(menu.GetMenuItemCount(), 3u);
    const wxMenuItem* swatch = menu.FindItem(7001);
    ASSERT_NE(swatch, nullptr);
    EXPECT_EQ(swatch->GetItemLabel(), "Sky");
    EXPECT_EQ(swatch->GetKind(), wxITEM_NORMAL);
    EXPECT_TRUE(swatch->GetHelp().empty());
    ASSERT_TRUE(swatch->GetBitmapBundle().IsOk());
    EXPECT_EQ(swatch->GetBitmapBundle().GetDefaultSize(), wxSize(30, 14));
    const wxImage image = swatch->GetBitmapBundle().GetBitmap(wxSize(30, 14)).ConvertToImage();
    // Samples the middle of the 30 by 14 swatch, clear of its edges.
    EXPECT_EQ(wxColour(image.GetRed(15, 7), image.GetGreen(15, 7), image.GetBlue(15, 7)), wxColour(0x33, 0x66, 0xCC));

    // The icon passed for 7002 is a valid bundle, yet the item carries no bitmap, just like the
    // plain one.
    for (int id : {7002, 7003}) {
        const wxMenuItem* item = menu.FindItem(id);
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->GetBitmapBundle().IsOk()) << id;
        EXPECT_EQ(item->GetSubMenu(), nullptr);
    }
}
