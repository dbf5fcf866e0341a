/*
 * Checks the path from SVG text to toolkit bitmaps: rendering into a raw pixel buffer, converting
 * that buffer, recolouring the text beforehand, and building dark, disabled and drop-down
 * variants. The renderer writes premultiplied BGRA, while wxImage hands back straight RGB with a
 * separate alpha plane, so most conversion cases turn on byte order and on dividing by alpha.
 * Hand-filled buffers test the converters apart from the renderer. Recolouring and the drop-down
 * mark depend on the global interface mode, which the tests set through a scoped guard: 1 is light
 * and 2 is dark.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <wx/image.h>

#include "support/InterfaceModeGuard.h"
#include "ui/DarkModeImages.h"
#include "ui/SvgInterfaceImages.h"

namespace {

// A 1 x 1 premultiplied BGRA bitmap.
vxSvgBitmap OnePixel(uint8_t b, uint8_t g, uint8_t r, uint8_t a)
{
    // The bytes are stored as given, with no multiplication by alpha, so the caller has to pass
    // channels that are already premultiplied.
    vxSvgBitmap bitmap(1, 1);
    uint8_t* p = bitmap.data();
    p[0] = b;
    p[1] = g;
    p[2] = r;
    p[3] = a;
    return bitmap;
}

// A bitmap of one colour in the memory order given (four bytes a pixel).
vxSvgBitmap Filled(int width, int height, const uint8_t (&bytes)[4])
{
    vxSvgBitmap bitmap(width, height);
    // Pixels are written as one unbroken run, which relies on a stride of exactly width x 4 with
    // no padding between rows.
    for (int i = 0; i < width * height; ++i)
        std::memcpy(bitmap.data() + i * 4, bytes, 4);
    return bitmap;
}

const char* const kHalfBlueSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><rect width='4' height='8' fill='#0000FF'/></svg>";

} // namespace

TEST(SvgBitmapConversion, ReciprocalTable)
{
    // Entry a holds 65280 / a, that is 255 x 256 / a, cut to an integer: 65280 / 128 = 510 and
    // 65280 / 3 = 21760. Entry 0 is 0, so alpha 0 needs no division and gives black.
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
    // In the last row, alpha 200 has the entry 65280 / 200 = 326. Then (100 x 326 + 128) / 256
    // gives 127 and (50 x 326 + 128) / 256 gives 64. Exact rounding would make the first 128, so
    // these values pin the table's own arithmetic.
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
    // Both a default-constructed buffer and one with a single zero dimension count as empty.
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
    // Ten units drawn on 20 pixels double the scale, so the red rectangle covers columns 0 to 9.
    // The last argument is the background, here fully transparent.
    const vxSvgBitmap bitmap = document->renderToBitmap(20, 20, 0);
    ASSERT_EQ(bitmap.width(), 20);
    ASSERT_EQ(bitmap.stride(), 80);
    // Row 10, column 2, well inside the rectangle; the probe at column 15 further down lies
    // outside it. Rows are stepped by the stride and pixels by four bytes.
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
    // Half of the white shows through, leaving green near 127, while red gets 128 from the fill
    // and 127 from the background, which makes 255.
    EXPECT_NEAR(p[1], 127, 1);

    const wxImage converted = ConvertLunaSVGARGBBitmapToWxBitmap(bitmap).ConvertToImage();
    // Dividing by alpha restores the full red: (128 x 510 + 128) / 256 is 255.
    EXPECT_NEAR(converted.GetRed(2, 10), 255, 1);
    EXPECT_FALSE(vxSvgDocument::loadFromData("not svg at all"));
}

TEST(SvgDarkRecolouring, TableAppliesOnlyInTheDarkInterface)
{
    // The short forms are prefixes of the long ones, so the long ones must be replaced first;
    // otherwise #000000 would turn into #E0E0E0000. The lower-case #fff stays because matching is
    // case-sensitive.
    const wxString source = "#000000 #000 #FCD0F9 #FFFFFF #FFF #fff";
    {
        // The inner block ends the light guard before the dark one is created, so the two do not
        // overlap.
        InterfaceModeGuard light(1);
        wxString text = source;
        colorizeSvgIconsDarkMode(text);
        EXPECT_EQ(text, source);
    }
    InterfaceModeGuard dark(2);
    wxString text = source;
    colorizeSvgIconsDarkMode(text);
    EXPECT_EQ(text, "#E0E0E0 #E0E0E0 #80508A none none #fff");
    // A second pass changes nothing, since none of the replacement colours is itself a key of the
    // table.
    colorizeSvgIconsDarkMode(text);
    EXPECT_EQ(text, "#E0E0E0 #E0E0E0 #80508A none none #fff");
}

TEST(SvgRecolouring, PlainColourAndDisabledHelpers)
{
    wxString text = "fill='#000000' stroke='#000' opacity=\"1\"";
    // Both helpers edit the string in place, so their effects add up: both spellings of black take
    // the new colour and the opacity of 1 drops to 0.3.
    colorizeSvgIcons(text, "#123456");
    disableSvgIcons(text);
    EXPECT_EQ(text, "fill='#123456' stroke='#123456' opacity=\"0.3\"");
}

TEST(DarkModeAppIcons, DarkVariantKeepsOnlyTheDefaultSize)
{
    wxVector<wxBitmap> bitmaps;
    // These sides are 24 at scales 1, 1.25, 1.5 and 2, so the bundle starts out with four
    // renditions.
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
    // The light grey of 220 must come out in the darker half of the range, which shows that the
    // pixels were changed and not just the set of sizes.
    EXPECT_LT(bundle.GetBitmap(wxDefaultSize).ConvertToImage().GetRed(5, 5), 128);

    // An empty bundle passes through and stays empty.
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
    // An alpha of 77 is about 30% of 255. Equal channels below show that the red has become grey.
    EXPECT_EQ(out.GetAlpha(1, 1), 77);
    EXPECT_EQ(out.GetRed(1, 1), out.GetGreen(1, 1));
    EXPECT_EQ(out.GetGreen(1, 1), out.GetBlue(1, 1));

    // Without an alpha channel there is nothing to fade. The result may lack alpha or carry a
    // fully opaque one, but it must still be grey.
    wxImage opaque(4, 4);
    opaque.SetRGB(wxRect(0, 0, 4, 4), 255, 0, 0);
    const wxImage grey = VxMakeDisabledAppIcon(wxBitmapBundle(wxBitmap(opaque))).GetBitmap(wxDefaultSize).ConvertToImage();
    EXPECT_FALSE(grey.HasAlpha() && grey.GetAlpha(1, 1) != 255);
    EXPECT_EQ(grey.GetRed(1, 1), grey.GetBlue(1, 1));
    EXPECT_FALSE(VxMakeDisabledAppIcon(wxBitmapBundle()).IsOk());
}

TEST(SvgInterfaceBitmaps, DrawnFromTextAndFlattened)
{
    // Eight units on 16 pixels put the blue in columns 0 to 7, so column 2 is opaque and column 12
    // is clear.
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

    // Flattening drops the alpha channel: the clear half takes the given colour, while opaque
    // pixels keep their own.
    const wxImage flat = FlattenBitmap(bitmap, wxColour(10, 200, 30)).ConvertToImage();
    EXPECT_FALSE(flat.HasAlpha());
    EXPECT_EQ(wxColour(flat.GetRed(12, 8), flat.GetGreen(12, 8), flat.GetBlue(12, 8)), wxColour(10, 200, 30));
    EXPECT_EQ(wxColour(flat.GetRed(2, 8), flat.GetGreen(2, 8), flat.GetBlue(2, 8)), wxColour(0, 0, 255));
}

// Straight colours whose premultiplied form is exact (alpha 51, 85 and 17
// divide 255), so every road must give back the very same pixel.
TEST(SvgBitmapConversion, EveryConverterGivesTheSamePixels)
{
    // The mode is pinned so that the drop-down variant does not depend on what an earlier test
    // left behind.
    InterfaceModeGuard light(1);
    const struct {
        uint8_t r, g, b, a;
    } pixels[] = {
        {10, 200, 30, 255},
        {255, 5, 100, 51},
        {0, 255, 30, 85},
        {255, 240, 15, 17},
        {120, 60, 30, 0},
    };
    using Converter = wxBitmap (*)(const vxSvgBitmap&);
    // Each entry records which byte layout its converter expects and whether it widens the
    // picture, so that one loop can drive all four through the same function pointer type.
    const struct {
        const char* name;
        Converter convert;
        bool premultiplied;
        bool dropDown;
    } converters[] = {
        {"table", &ConvertLunaSVGARGBBitmapToWxBitmap, true, false},
        {"division", &ConvertLunaSVGARGBBitmapToWxBitmap_slow, true, false},
        {"straight", &ConvertLunaSVGBitmapToWxBitmap, false, false},
        {"straight with drop-down", &ConvertLunaSVGBitmapToWxBitmapDropDown, false, true},
    };
    for (const auto& px : pixels) {
        // The premultiplied bytes are in BGRA order and the straight ones in RGBA. For (255, 5,
        // 100, 51) the channels become 51, 1 and 20 with no remainder, so rounding cannot hide a
        // difference.
        const uint8_t premultiplied[4] = {uint8_t(px.b * px.a / 255), uint8_t(px.g * px.a / 255),
                                          uint8_t(px.r * px.a / 255), px.a};
        const uint8_t straight[4] = {px.r, px.g, px.b, px.a};
        for (const auto& c : converters) {
            SCOPED_TRACE(testing::Message() << c.name << " alpha " << int(px.a));
            const wxImage image = c.convert(Filled(16, 16, c.premultiplied ? premultiplied : straight)).ConvertToImage();
            ASSERT_TRUE(image.IsOk());
            // The mark adds its columns on the right, so the picture still starts at column 0 and
            // the probe at (5, 9) lies inside it for each converter.
            EXPECT_EQ(image.GetSize(), wxSize(c.dropDown ? 16 + VxDropDownArrowWidth(16) : 16, 16));
            EXPECT_EQ(image.GetAlpha(5, 9), px.a);
            if (px.a == 0)
                continue; // the toolkit may keep any colour under alpha 0
            EXPECT_EQ(wxColour(image.GetRed(5, 9), image.GetGreen(5, 9), image.GetBlue(5, 9)), wxColour(px.r, px.g, px.b));
        }
        // The same straight bytes in place of the premultiplied ones.
        vxSvgBitmap bitmap = Filled(1, 1, premultiplied);
        // The conversion works in place and does two things, dividing by alpha and swapping blue
        // and red. Comparing raw memory checks both at once.
        bitmap.convertToRGBA();
        if (px.a != 0) {
            EXPECT_EQ(std::memcmp(bitmap.data(), straight, 4), 0) << int(px.a);
        }
    }
    EXPECT_FALSE(ConvertLunaSVGARGBBitmapToWxBitmap_slow(vxSvgBitmap()).IsOk());
    EXPECT_FALSE(ConvertLunaSVGBitmapToWxBitmap(vxSvgBitmap(3, 0)).IsOk());
    EXPECT_FALSE(ConvertLunaSVGBitmapToWxBitmapDropDown(vxSvgBitmap()).IsOk());
}

// Every premultiplied value (channel at most alpha): the table's shortcut
// stays within one step of the exact rounded division.
TEST(SvgBitmapConversion, TableStaysWithinOneOfTheDivision)
{
    // The buffer serves as a lookup grid: the row is the alpha and the column the premultiplied
    // value. Columns beyond the alpha are clamped to it, because a premultiplied channel cannot
    // exceed its alpha.
    vxSvgBitmap bitmap(256, 256);
    for (int a = 0; a < 256; ++a)
        for (int p = 0; p < 256; ++p) {
            uint8_t* px = bitmap.data() + a * bitmap.stride() + p * 4;
            px[0] = px[1] = px[2] = static_cast<uint8_t>(std::min(p, a));
            px[3] = static_cast<uint8_t>(a);
        }
    const wxImage fast = ConvertLunaSVGARGBBitmapToWxBitmap(bitmap).ConvertToImage();
    const wxImage exact = ConvertLunaSVGARGBBitmapToWxBitmap_slow(bitmap).ConvertToImage();
    // Row 0 is left out because there is no colour to recover at alpha 0, and the formula below
    // would divide by zero.
    for (int a = 1; a < 256; ++a)
        for (int p = 0; p <= a; ++p) {
            // Adding a / 2 before the division rounds to the nearest value: 100 at alpha 200 is
            // (25500 + 100) / 200 = 128, where the table gives 127.
            ASSERT_EQ(exact.GetRed(p, a), std::min(255, (p * 255 + a / 2) / a)) << p << "/" << a;
            ASSERT_LE(std::abs(fast.GetRed(p, a) - exact.GetRed(p, a)), 1) << p << "/" << a;
        }
}

// The mark's area beside a 16-pixel picture: 8 columns, clear but for a
// downward triangle of rows 5, 3 and 1 pixels wide in the text colour.
TEST(SvgDropDownBitmaps, MarkIsATriangleBesideThePicture)
{
    // Both modes are run because the shape must stay the same while the colour changes: black in
    // light mode and 0xE0 grey in dark mode.
    for (int mode : {1, 2}) {
        InterfaceModeGuard guard(mode);
        const wxImage image = CreateBitmapFromSvgResourceDropDown(kHalfBlueSvg, 16, 16).ConvertToImage();
        ASSERT_EQ(image.GetSize(), wxSize(24, 16));
        EXPECT_EQ(image.GetAlpha(3, 8), 255);
        EXPECT_EQ(image.GetBlue(3, 8), 255);
        EXPECT_EQ(image.GetAlpha(12, 8), 0);
        const unsigned char shade = mode == 2 ? 0xE0 : 0;
        std::vector<int> rowWidths;
        for (int y = 0; y < 16; ++y) {
            int opaque = 0;
            // Only the columns to the right of the 16-pixel picture are scanned, so the picture's
            // own pixels cannot be counted as part of the mark.
            for (int x = 16; x < 24; ++x) {
                const unsigned char alpha = image.GetAlpha(x, y);
                EXPECT_TRUE(alpha == 0 || alpha == 255) << x << "," << y;
                if (alpha == 255) {
                    ++opaque;
                    EXPECT_EQ(wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)),
                              wxColour(shade, shade, shade));
                    // Columns 17 to 21 are allowed, so the 5-pixel row must fill exactly that
                    // span, centred on column 19.
                    EXPECT_NEAR(x, 19, 2) << y;
                }
            }
            if (opaque > 0)
                rowWidths.push_back(opaque);
            EXPECT_EQ(opaque > 0, y >= 6 && y <= 8) << y;
        }
        // Widths are collected from top to bottom, so the order 5, 3, 1 is what proves that the
        // triangle points down.
        EXPECT_EQ(rowWidths, (std::vector<int>{5, 3, 1})) << "mode " << mode;
    }
    EXPECT_FALSE(CreateBitmapFromSvgResourceDropDown("<nothing", 16, 16).IsOk());
}

TEST(SvgDropDownBitmaps, BundleHoldsTheFourScales)
{
    const wxBitmapBundle bundle = CreateBitmapBundleFromSvgResourceDropDown(kHalfBlueSvg, 16, 16);
    ASSERT_TRUE(bundle.IsOk());
    EXPECT_EQ(bundle.GetDefaultSize(), wxSize(24, 16));
    // The mark scales along with the picture: at 1.25 a 20-pixel picture gets 10 columns, giving
    // 30 x 20, and at 2 a 32-pixel picture gets 16, giving 48 x 32.
    for (const wxSize& size : {wxSize(24, 16), wxSize(30, 20), wxSize(36, 24), wxSize(48, 32)}) {
        const wxBitmap bitmap = bundle.GetBitmap(size);
        EXPECT_EQ(bitmap.GetSize(), size);
        // Drawn at that size: the blue half fills the picture's left half.
        const wxImage image = bitmap.ConvertToImage();
        // The picture is square, so its height also gives its width without the mark's columns.
        const int picture = size.y;
        EXPECT_EQ(image.GetAlpha(picture / 4, picture / 2), 255) << size.x;
        EXPECT_EQ(image.GetAlpha(picture * 3 / 4, picture / 2), 0) << size.x;
    }
    EXPECT_FALSE(CreateBitmapBundleFromSvgResourceDropDown("<nothing", 16, 16).IsOk());
}
