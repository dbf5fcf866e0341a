#include <gtest/gtest.h>

#include <cstring>

#include <wx/image.h>

#include "app/OptionGlobals.h"
#include "ui/DarkModeImages.h"
#include "ui/SvgInterfaceImages.h"

namespace {

class InterfaceModeGuard {
public:
    explicit InterfaceModeGuard(int mode) : m_saved(gInterfaceColorMode) { gInterfaceColorMode = mode; }
    ~InterfaceModeGuard() { gInterfaceColorMode = m_saved; }

private:
    int m_saved;
};

// A 1 x 1 premultiplied BGRA bitmap.
vxSvgBitmap OnePixel(uint8_t b, uint8_t g, uint8_t r, uint8_t a)
{
    vxSvgBitmap bitmap(1, 1);
    uint8_t* p = bitmap.data();
    p[0] = b;
    p[1] = g;
    p[2] = r;
    p[3] = a;
    return bitmap;
}

} // namespace

TEST(SvgBitmapConversion, ReciprocalTable)
{
    const uint16_t* table = VxSvgReciprocalTable();
    EXPECT_EQ(table[0], 0);
    EXPECT_EQ(table[1], 65280);
    EXPECT_EQ(table[128], 510);
    EXPECT_EQ(table[255], 256);
    EXPECT_EQ(table[3], 21760);
}

TEST(SvgBitmapConversion, PremultipliedPixelsComeBackStraight)
{
    struct Case {
        uint8_t b, g, r, a;
        unsigned char red, green, blue;
    } cases[] = {
        {10, 20, 30, 255, 30, 20, 10},  // opaque: copied, blue and red swapped
        {90, 80, 70, 0, 0, 0, 0},       // transparent: black whatever the bytes
        {0, 0, 64, 128, 128, 0, 0},     // (64 x 510 + 128) / 256
        {1, 1, 1, 1, 255, 255, 255},    // (65280 + 128) / 256
        {50, 100, 100, 200, 127, 127, 64},
    };
    for (const Case& c : cases) {
        const wxBitmap bitmap = ConvertLunaSVGARGBBitmapToWxBitmap(OnePixel(c.b, c.g, c.r, c.a));
        ASSERT_TRUE(bitmap.IsOk());
        const wxImage image = bitmap.ConvertToImage();
        ASSERT_TRUE(image.HasAlpha());
        EXPECT_EQ(image.GetAlpha(0, 0), c.a);
        if (c.a == 0)
            continue; // the toolkit may keep any colour under alpha 0
        EXPECT_EQ(image.GetRed(0, 0), c.red) << int(c.a);
        EXPECT_EQ(image.GetGreen(0, 0), c.green) << int(c.a);
        EXPECT_EQ(image.GetBlue(0, 0), c.blue) << int(c.a);
    }
}

TEST(SvgBitmapConversion, EmptyBitmapGivesTheNullBitmap)
{
    EXPECT_FALSE(ConvertLunaSVGARGBBitmapToWxBitmap(vxSvgBitmap()).IsOk());
    EXPECT_FALSE(ConvertLunaSVGARGBBitmapToWxBitmap(vxSvgBitmap(0, 5)).IsOk());
}

TEST(SvgDocument, RendersPremultipliedOverTheBackground)
{
    const auto document = vxSvgDocument::loadFromData(
        "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
        "<rect x='0' y='0' width='5' height='10' fill='#FF0000' fill-opacity='0.5'/></svg>");
    ASSERT_TRUE(document);
    EXPECT_DOUBLE_EQ(document->width(), 10);
    const vxSvgBitmap bitmap = document->renderToBitmap(20, 20, 0);
    ASSERT_EQ(bitmap.width(), 20);
    ASSERT_EQ(bitmap.stride(), 80);
    const uint8_t* left = bitmap.data() + 10 * bitmap.stride() + 2 * 4;
    EXPECT_NEAR(left[3], 128, 1);
    EXPECT_NEAR(left[2], 128, 1); // red premultiplied by alpha
    EXPECT_EQ(left[0], 0);
    const uint8_t* right = bitmap.data() + 10 * bitmap.stride() + 15 * 4;
    EXPECT_EQ(right[3], 0);

    // An opaque white background under the half-transparent red.
    const vxSvgBitmap onWhite = document->renderToBitmap(20, 20, 0xFFFFFFFF);
    const uint8_t* p = onWhite.data() + 10 * onWhite.stride() + 2 * 4;
    EXPECT_EQ(p[3], 255);
    EXPECT_EQ(p[2], 255);
    EXPECT_NEAR(p[1], 127, 1);

    const wxImage converted = ConvertLunaSVGARGBBitmapToWxBitmap(bitmap).ConvertToImage();
    EXPECT_NEAR(converted.GetRed(2, 10), 255, 1);
    EXPECT_FALSE(vxSvgDocument::loadFromData("not svg at all"));
}

TEST(SvgDarkRecolouring, TableAppliesOnlyInTheDarkInterface)
{
    const wxString source = "#000000 #000 #FCD0F9 #FFFFFF #FFF #fff";
    {
        InterfaceModeGuard light(1);
        wxString text = source;
        colorizeSvgIconsDarkMode(text);
        EXPECT_EQ(text, source);
    }
    InterfaceModeGuard dark(2);
    wxString text = source;
    colorizeSvgIconsDarkMode(text);
    EXPECT_EQ(text, "#E0E0E0 #E0E0E0 #80508A none none #fff");
    colorizeSvgIconsDarkMode(text);
    EXPECT_EQ(text, "#E0E0E0 #E0E0E0 #80508A none none #fff");
}

TEST(SvgRecolouring, PlainColourAndDisabledHelpers)
{
    wxString text = "fill='#000000' stroke='#000' opacity=\"1\"";
    colorizeSvgIcons(text, "#123456");
    disableSvgIcons(text);
    EXPECT_EQ(text, "fill='#123456' stroke='#123456' opacity=\"0.3\"");
}

TEST(DarkModeAppIcons, DarkVariantKeepsOnlyTheDefaultSize)
{
    wxVector<wxBitmap> bitmaps;
    for (int side : {24, 30, 36, 48}) {
        wxImage image(side, side);
        image.SetRGB(wxRect(0, 0, side, side), 220, 220, 220);
        image.InitAlpha();
        bitmaps.push_back(wxBitmap(image));
    }
    wxBitmapBundle bundle = wxBitmapBundle::FromBitmaps(bitmaps);
    VxMakeDarkModeAppIcon(bundle);
    ASSERT_TRUE(bundle.IsOk());
    EXPECT_EQ(bundle.GetDefaultSize(), wxSize(24, 24));
    // A single rendition: every scale asks for a scaled default.
    EXPECT_EQ(bundle.GetPreferredBitmapSizeAtScale(2.0), wxSize(48, 48));
    EXPECT_LT(bundle.GetBitmap(wxDefaultSize).ConvertToImage().GetRed(5, 5), 128);

    wxBitmapBundle empty;
    VxMakeDarkModeAppIcon(empty);
    EXPECT_FALSE(empty.IsOk());
}

TEST(DarkModeAppIcons, DisabledVariantIsGreyAndFaded)
{
    wxImage image(4, 4);
    image.SetRGB(wxRect(0, 0, 4, 4), 255, 0, 0);
    image.InitAlpha();
    const wxBitmapBundle disabled = VxMakeDisabledAppIcon(wxBitmapBundle(wxBitmap(image)));
    const wxImage out = disabled.GetBitmap(wxDefaultSize).ConvertToImage();
    EXPECT_EQ(out.GetAlpha(1, 1), 77);
    EXPECT_EQ(out.GetRed(1, 1), out.GetGreen(1, 1));
    EXPECT_EQ(out.GetGreen(1, 1), out.GetBlue(1, 1));

    wxImage opaque(4, 4);
    opaque.SetRGB(wxRect(0, 0, 4, 4), 255, 0, 0);
    const wxImage grey = VxMakeDisabledAppIcon(wxBitmapBundle(wxBitmap(opaque))).GetBitmap(wxDefaultSize).ConvertToImage();
    EXPECT_FALSE(grey.HasAlpha() && grey.GetAlpha(1, 1) != 255);
    EXPECT_EQ(grey.GetRed(1, 1), grey.GetBlue(1, 1));
    EXPECT_FALSE(VxMakeDisabledAppIcon(wxBitmapBundle()).IsOk());
}

TEST(SvgInterfaceBitmaps, DrawnFromTextAndFlattened)
{
    const wxBitmap bitmap = CreateBitmapFromSvgResource(
        "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><rect width='4' height='8' fill='#0000FF'/></svg>",
        16, 16);
    ASSERT_TRUE(bitmap.IsOk());
    EXPECT_EQ(bitmap.GetSize(), wxSize(16, 16));
    const wxImage drawn = bitmap.ConvertToImage();
    EXPECT_EQ(drawn.GetAlpha(2, 8), 255);
    EXPECT_EQ(drawn.GetBlue(2, 8), 255);
    EXPECT_EQ(drawn.GetAlpha(12, 8), 0);
    EXPECT_FALSE(CreateBitmapFromSvgResource("<nothing", 16, 16).IsOk());

    const wxImage flat = FlattenBitmap(bitmap, wxColour(10, 200, 30)).ConvertToImage();
    EXPECT_FALSE(flat.HasAlpha());
    EXPECT_EQ(wxColour(flat.GetRed(12, 8), flat.GetGreen(12, 8), flat.GetBlue(12, 8)), wxColour(10, 200, 30));
    EXPECT_EQ(wxColour(flat.GetRed(2, 8), flat.GetGreen(2, 8), flat.GetBlue(2, 8)), wxColour(0, 0, 255));
}
