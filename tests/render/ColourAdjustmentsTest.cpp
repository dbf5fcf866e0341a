/*
 * Pins the in-place image colour operations, the RGB and HSL conversions and the expansion of
 * short HTML colours to worked numbers. Operations that map each byte on its own run on a
 * 256-pixel ramp, mostly through MapValue, which reads one pixel back; those that mix channels run
 * on single-pixel images with a chosen alpha. Each in-place call gets a fresh or copied image, so
 * results never build up. The HSL tests preset outputs to -1 to show which ones a call leaves
 * unwritten.
 */
#include <gtest/gtest.h>

#include <wx/log.h>

#include "PixelTestImages.h"
#include "render/ColourAdjustments.h"
#include "render/ImageVariants.h"

#include <functional>
#include <vector>

using namespace pixeltest;

namespace {

// One image holding every byte value 0..255 in its red, green and blue planes,
// so a single call shows the whole table an operation applies.
wxImage Ramp()
{
    wxImage image(256, 1, false);
    // SetAlpha needs an alpha plane to write into, so it is made before the loop.
    image.InitAlpha();
    for (int v = 0; v < 256; ++v) {
        image.SetRGB(v, 0, static_cast<unsigned char>(v), static_cast<unsigned char>(v), static_cast<unsigned char>(v));
        // Alpha runs against the colours, so a mix-up of the planes shows: pixel 54 has colour 54
        // and alpha 201.
        image.SetAlpha(v, 0, static_cast<unsigned char>(255 - v));
    }
    return image;
}

// Runs op on a new ramp and returns what the byte v became. Red is enough to read, since the ramp
// holds the same value in all three colour planes.
int MapValue(const std::function<bool(wxImage&)>& op, int v)
{
    wxImage image = Ramp();
    EXPECT_TRUE(op(image));
    EXPECT_EQ(image.GetAlpha(v, 0), 255 - v) << "alpha plane must stay";
    return image.GetRed(v, 0);
}

} // namespace

TEST(ColourTables, MapEveryValueThroughTheTable)
{
    using Op = std::function<bool(wxImage&)>;
    // The hot rows fit a straight stretch of 50..230 onto 0..255: (140 - 50) x 255 / 180 = 127.5,
    // rounded to 128, with values outside the range clamped. The hotDark rows fit 0..200: 100 x
    // 255 / 200 = 127.5, again 128.
    const Op hot = SetHotImage, hotDark = SetHotImageDark;
    const Op disabledDark = SetDisabledImageDark;
    // Equal bounds leave no range to stretch, so the table becomes a threshold: 100 gives 0 and
    // 101 gives 255.
    const Op levels100 = [](wxImage& i) { return ChangeImageColorLevels(i, 100, 100); };
    const Op inverted = [](wxImage& i) { return ChangeImageColorLevels(i, 255, 0); };
    // Bounds outside a byte are clamped to 0 and 255, which leaves 77 as it is.
    const Op clampedLevels = [](wxImage& i) { return ChangeImageColorLevels(i, -20, 300); };
    const Op brighter = [](wxImage& i) { return ChangeImageBrightness(i, 40); };
    // The darker rows fit taking off a tenth cut to a whole number: 9 - 0 = 9, 10 - 1 = 9 and 255
    // - 25 = 230.
    const Op darker = [](wxImage& i) { return ChangeImageBrightness(i, -10); };
    const Op contrast0 = [](wxImage& i) { return ChangeImageContrast(i, 0); };
    // Full contrast pushes the middle apart, 127 to 77 and 128 to 177, while both ends stay; -100
    // brings both ends to 127.
    const Op contrast100 = [](wxImage& i) { return ChangeImageContrast(i, 100); };
    const Op contrastLow = [](wxImage& i) { return ChangeImageContrast(i, -100); };
    // Black rises to 42 percent of 255, which is 107.1 and stored as 107; white must not move.
    const Op black42 = [](wxImage& i) { return IncreaseImageBlackLevel(i, 42); };
    struct Case {
        const char* name;
        const Op* op;
        int in, out;
    } cases[] = {
        {"hot", &hot, 50, 0},         {"hot", &hot, 30, 0},         {"hot", &hot, 140, 128},
        {"hot", &hot, 230, 255},      {"hot", &hot, 240, 255},      {"hot", &hot, 51, 1},
        {"hotDark", &hotDark, 0, 0},  {"hotDark", &hotDark, 200, 255}, {"hotDark", &hotDark, 100, 128},
        {"disabledDark", &disabledDark, 140, 0}, {"disabledDark", &disabledDark, 0, 0},
        {"disabledDark", &disabledDark, 255, 255},
        {"levels 100/100", &levels100, 100, 0}, {"levels 100/100", &levels100, 101, 255},
        {"levels 255/0", &inverted, 0, 255}, {"levels 255/0", &inverted, 255, 0},
        {"levels clamped", &clampedLevels, 77, 77},
        {"brightness +40", &brighter, 0, 0}, {"brightness +40", &brighter, 180, 228},
        {"brightness +40", &brighter, 201, 254}, {"brightness +40", &brighter, 202, 255},
        {"brightness -10", &darker, 9, 9}, {"brightness -10", &darker, 10, 9},
        {"brightness -10", &darker, 255, 230},
        {"contrast 0", &contrast0, 0, 0}, {"contrast 0", &contrast0, 77, 77}, {"contrast 0", &contrast0, 255, 255},
        {"contrast 100", &contrast100, 127, 77}, {"contrast 100", &contrast100, 128, 177},
        {"contrast 100", &contrast100, 0, 0}, {"contrast 100", &contrast100, 255, 255},
        {"contrast -100", &contrastLow, 0, 127}, {"contrast -100", &contrastLow, 255, 127},
        {"black level 42", &black42, 0, 107}, {"black level 42", &black42, 255, 255},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MapValue(*c.op, c.in), c.out) << c.name << " of " << c.in;
}

TEST(ColourTables, ExtremeArgumentsStayInRange)
{
    // All of these lie beyond -100..100. Both operations must still succeed, and brightness must
    // keep black at 0 whatever the amount.
    for (int amount : {-1000, -101, 101, 150, 1000}) {
        wxImage image = Ramp();
        EXPECT_TRUE(ChangeImageContrast(image, amount));
        wxImage bright = Ramp();
        EXPECT_TRUE(ChangeImageBrightness(bright, amount));
        EXPECT_EQ(bright.GetRed(0, 0), 0);
    }
}

// Red 255 x 0.299 = 76.2 gives grey 76, and green 255 x 0.587 = 149.7 gives 149, so the grey is
// cut, not rounded.
TEST(ImageVariants, DisabledAndGreyUseLuma)
{
    struct Case {
        Rgba in;
        unsigned char grey, disabled, disabledDark;
    } cases[] = {
        {{255, 0, 0, 10}, 76, 151, 0},
        {{0, 0, 0, 10}, 0, 107, 0},
        {{255, 255, 255, 10}, 255, 255, 255},
        {{0, 255, 0, 10}, 149, 193, 20}, // 0.58 x 149 + 107.1 = 193.5; (149 - 140) x 255 / 115 = 19.96
        {{0, 0, 255, 10}, 29, 123, 0},
    };
    for (const Case& c : cases) {
        wxImage grey = Filled(1, 1, 0, 0, 0, 0);
        Set(grey, 0, 0, c.in);
        // Deep copies are taken before the first operation, because each one changes its image in
        // place and plain wxImage assignment shares the pixels.
        wxImage disabled = grey.Copy(), dark = grey.Copy();
        ASSERT_TRUE(ChangeImageGrayscale(grey));
        ASSERT_TRUE(SetDisabledImage(disabled));
        ASSERT_TRUE(SetDisabledImageDark(dark));
        EXPECT_EQ(At(grey, 0, 0), (Rgba{c.grey, c.grey, c.grey, 10})) << c.in;
        // The disabled value is cut as well: blue gives 0.58 x 29 + 107.1 = 123.9, expected as
        // 123. The dark form rounds, 19.96 becoming 20.
        EXPECT_EQ(At(disabled, 0, 0), (Rgba{c.disabled, c.disabled, c.disabled, 10})) << c.in;
        EXPECT_EQ(At(dark, 0, 0), (Rgba{c.disabledDark, c.disabledDark, c.disabledDark, 10})) << c.in;
    }
}

TEST(ChangeImageTransparency, ScalesAlphaOnly)
{
    wxImage image = Ramp();
    // Half of 201 is 100.5, cut to 100 before it is taken off, so the result is 101 and not 100.
    ASSERT_TRUE(ChangeImageTransparency(image, -50));
    EXPECT_EQ(image.GetAlpha(54, 0), 101); // 201 - 100
    EXPECT_EQ(image.GetAlpha(0, 0), 128);  // 255 - 127
    EXPECT_EQ(image.GetRed(54, 0), 54);
    wxImage more = Ramp();
    ASSERT_TRUE(ChangeImageTransparency(more, 50));
    EXPECT_EQ(more.GetAlpha(55, 0), 255); // 200 + 100 clamps
    // Pixel 205 has alpha 50 and gains half of itself, 25.
    EXPECT_EQ(more.GetAlpha(205, 0), 75);

    // Silences wxWidgets log messages for the call below, which is expected to fail.
    wxLogNull quiet;
    // The -1 asks for an image with no alpha plane. The operation must refuse it without adding a
    // plane or touching the colours; At reports such pixels as alpha 255.
    wxImage opaque = Filled(2, 2, 1, 2, 3, -1);
    EXPECT_FALSE(ChangeImageTransparency(opaque, -50));
    EXPECT_FALSE(opaque.HasAlpha());
    EXPECT_EQ(At(opaque, 1, 1), (Rgba{1, 2, 3, 255}));
}

TEST(InvertImageBrightness, KeepsHueAndSaturation)
{
    struct Case {
        Rgba in, out;
    } cases[] = {
        {{0, 0, 0, 7}, {255, 255, 255, 7}},
        {{255, 255, 255, 7}, {0, 0, 0, 7}},
        {{128, 128, 128, 7}, {127, 127, 127, 7}},
        {{100, 0, 0, 7}, {255, 155, 155, 7}},
        {{0, 0, 100, 7}, {155, 155, 255, 7}},
    };
    for (const Case& c : cases) {
        wxImage image = Filled(1, 1, 0, 0, 0, 0);
        Set(image, 0, 0, c.in);
        ASSERT_TRUE(InvertImageBrightness(image));
        EXPECT_EQ(At(image, 0, 0), c.out) << c.in;
    }
}

TEST(Hsl, RgbToHslWritesOnlyWhatIsDefined)
{
    double h = -1, s = -1, l = -1;
    // Red has hue 1.0 here, not 0, so code that compares hues must expect the top of the range.
    RgbToHsl(1, 0, 0, &h, &s, &l);
    EXPECT_EQ(h, 1.0);
    EXPECT_EQ(s, 1.0);
    EXPECT_EQ(l, 0.5);

    h = s = l = -1;
    // Black defines only lightness; hue and saturation keep what the caller had in them.
    RgbToHsl(0, 0, 0, &h, &s, &l);
    EXPECT_EQ(l, 0.0);
    EXPECT_EQ(h, -1.0);
    EXPECT_EQ(s, -1.0);

    h = s = l = -1;
    // A grey has saturation 0 but no hue, so h alone stays unwritten.
    RgbToHsl(0.5, 0.5, 0.5, &h, &s, &l);
    EXPECT_EQ(l, 0.5);
    EXPECT_EQ(s, 0.0);
    EXPECT_EQ(h, -1.0);

    struct Case {
        double r, g, b, h, s, l;
    } cases[] = {
        {0, 1, 0, 1.0 / 3, 1, 0.5},      {0, 0, 1, 2.0 / 3, 1, 0.5},   {1, 1, 0, 1.0 / 6, 1, 0.5},
        {0, 1, 1, 0.5, 1, 0.5},          {1, 0, 1, 5.0 / 6, 1, 0.5},   {0.75, 0.25, 0.25, 1, 0.5, 0.5},
        {0.2, 0.4, 0.3, 5.0 / 12, 1.0 / 3, 0.3}, {0.9, 0.8, 0.7, 1.0 / 12, 0.5, 0.8},
    };
    // No row is grey or black, so each call writes h, s and l and nothing is carried over from the
    // row before. The computed values then go back through HslToRgb and must return the starting
    // colour.
    for (const Case& c : cases) {
        RgbToHsl(c.r, c.g, c.b, &h, &s, &l);
        EXPECT_NEAR(h, c.h, 1e-12) << c.r << " " << c.g << " " << c.b;
        EXPECT_NEAR(s, c.s, 1e-12);
        EXPECT_NEAR(l, c.l, 1e-12);
        double r = -1, g = -1, b = -1;
        HslToRgb(h, s, l, &r, &g, &b);
        EXPECT_NEAR(r, c.r, 1e-12);
        EXPECT_NEAR(g, c.g, 1e-12);
        EXPECT_NEAR(b, c.b, 1e-12);
    }
}

TEST(Hsl, HslToRgbEdges)
{
    double r = -1, g = -1, b = -1;
    HslToRgb(1.0, 1.0, 0.5, &r, &g, &b);
    EXPECT_EQ(r, 1.0);
    EXPECT_EQ(g, 0.0);
    EXPECT_EQ(b, 0.0);

    // Lightness 0 is black whatever the hue and saturation.
    HslToRgb(0.3, 1.0, 0.0, &r, &g, &b);
    EXPECT_EQ(r + g + b, 0.0);

    // A hue outside 0..1 is not wrapped round; the call leaves all three outputs alone.
    for (double outside : {-0.1, 1.5}) {
        r = g = b = -1;
        HslToRgb(outside, 1.0, 0.5, &r, &g, &b);
        EXPECT_EQ(r, -1.0);
        EXPECT_EQ(g, -1.0);
        EXPECT_EQ(b, -1.0);
    }
}

TEST(ConvertHtmlColor3to6digits, DoublesOnlyShortForms)
{
    // Only a # with exactly three digits is expanded, and the letter case is kept. Four digits,
    // six digits, a missing # and empty text come back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"#a1F", "#aa11FF"}, {"#000", "#000000"}, {"#abcd", "#abcd"},
        {"abc", "abc"},      {"#a1b2c3", "#a1b2c3"}, {"", ""}, {"x123", "x123"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(ConvertHtmlColor3to6digits(in), wxString(out)) << in;
}
