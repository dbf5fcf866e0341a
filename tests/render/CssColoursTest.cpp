// Colour values as style sheets write them, read alike by the parser and the
// SVG rewriting passes.
#include "render/CssColours.h"

#include <gtest/gtest.h>

namespace {

// One text and the outcome expected for it. When ok is false the colour numbers are not compared.
struct CssCase
{
    const char* text;
    bool ok;
    int red, green, blue;
    // Runs from 0 to 1, so the hex pair 40 is 0x40 / 255, about 0.251.
    float alpha;
};

// Covers named, hex, rgb and hsl forms, then texts that must be refused, all through the same
// parser call.
TEST(CssColours, ReadsEveryColourSyntax)
{
    // Channels round and clamp: 10.5 gives 11, 50% is 127.5 and gives 128, 300 gives 255. Short
    // hex doubles each digit, so #f008 has alpha 0x88. Hues wrap, so -120 is 240, blue. Separators
    // must be all commas or all spaces, with a slash before alpha in the spaced form, and
    // percentages cannot be mixed with plain numbers among the three rgb channels.
    const CssCase cases[] = {
        {"red", true, 255, 0, 0, 1},
        {"  RED ", true, 255, 0, 0, 1},
        {"LightGoldenRodYellow", true, 250, 250, 210, 1},
        {"transparent", true, 0, 0, 0, 0},
        {"rgb(0 128 0)", true, 0, 128, 0, 1},
        {"rgb( 100% 50% 0% / 25% )", true, 255, 128, 0, 0.25f},
        {"rgba(1 2 3/0.5)", true, 1, 2, 3, 0.5f},
        {"#F00", true, 255, 0, 0, 1},
        {"#f008", true, 255, 0, 0, 0x88 / 255.0f},
        {"#A0b1C2", true, 0xa0, 0xb1, 0xc2, 1},
        {"#a0b1c240", true, 0xa0, 0xb1, 0xc2, 0x40 / 255.0f},
        {"rgb(1,2,3)", true, 1, 2, 3, 1},
        {"RGB( 1 , 2 , 3 )", true, 1, 2, 3, 1},
        {"rgb(10.4, 10.5, 300)", true, 10, 11, 255, 1},
        {"rgb(-5, 0, 0)", true, 0, 0, 0, 1},
        {"rgb(100%, 50%, 0%)", true, 255, 128, 0, 1},
        {"rgb(1e2, 0, 0)", true, 100, 0, 0, 1},
        {"rgba(0, 0, 255, 0.25)", true, 0, 0, 255, 0.25f},
        {"rgba(0, 0, 255, 40%)", true, 0, 0, 255, 0.4f},
        {"rgba(0, 0, 255, 2)", true, 0, 0, 255, 1},
        {"rgb(0, 0, 255, .5)", true, 0, 0, 255, 0.5f},
        {"rgba(0, 0, 255)", true, 0, 0, 255, 1},
        {"hsl(120, 100%, 50%)", true, 0, 255, 0, 1},
        {"hsl(240deg, 100%, 50%)", true, 0, 0, 255, 1},
        {"hsl(-120, 100%, 50%)", true, 0, 0, 255, 1},
        {"hsl(0, 0%, 50%)", true, 128, 128, 128, 1},
        {"hsl(60, 100%, 25%)", true, 128, 128, 0, 1},
        {"hsla(0, 100%, 50%, 0.5)", true, 255, 0, 0, 0.5f},
        // Not colours.
        {"", false, 0, 0, 0, 0},
        {"none", false, 0, 0, 0, 0},
        {"currentColor", false, 0, 0, 0, 0},
        {"inherit", false, 0, 0, 0, 0},
        {"url(#g)", false, 0, 0, 0, 0},
        {"rebeccapurple", false, 0, 0, 0, 0},
        {"#12", false, 0, 0, 0, 0},
        {"#12345", false, 0, 0, 0, 0},
        {"#123456789", false, 0, 0, 0, 0},
        {"#ggg", false, 0, 0, 0, 0},
        {"rgb(100%, 0, 0)", false, 0, 0, 0, 0},
        {"rgb(1, 2)", false, 0, 0, 0, 0},
        {"rgb(1, 2, 3, 4, 5)", false, 0, 0, 0, 0},
        {"rgb(1, 2, 3) x", false, 0, 0, 0, 0},
        {"rgb (1, 2, 3)", false, 0, 0, 0, 0},
        {"rgb(1 2,3)", false, 0, 0, 0, 0},
        {"rgb(1, 2 3)", false, 0, 0, 0, 0},
        {"rgb(1 2 3 4)", false, 0, 0, 0, 0},
        {"rgb(1 2 / 3)", false, 0, 0, 0, 0},
        {"hsl(0, 100, 50)", false, 0, 0, 0, 0},
        {"cmyk(0, 0, 0, 0)", false, 0, 0, 0, 0},
    };
    for (const CssCase& c : cases) {
        vxCssColour colour;
        // A marker that differs from the default expected for a refused text, so a write made
        // before the parser gives up would show.
        colour.red = 7;
        ASSERT_EQ(vxParseCssColour(c.text, &colour), c.ok) << c.text;
        if (!c.ok) {
            EXPECT_EQ(colour.red, 7) << c.text; // left unchanged
            continue;
        }
        EXPECT_EQ(colour.red, c.red) << c.text;
        EXPECT_EQ(colour.green, c.green) << c.text;
        EXPECT_EQ(colour.blue, c.blue) << c.text;
        // Alpha is a float worked out from decimals, percentages or hex pairs, so it is compared
        // with a tolerance while the channels must match exactly.
        EXPECT_NEAR(colour.alpha, c.alpha, 1e-6f) << c.text;
    }
    // Null text is refused even when there is no colour to write to.
    EXPECT_FALSE(vxParseCssColour(nullptr, nullptr));
}

// The parser above refuses currentColor because it names no fixed colour, so callers recognise the
// keyword with this separate check. Case and surrounding spaces do not matter, but the rest must
// match exactly: another spelling, a trailing semicolon or null gives false.
TEST(CssColours, CurrentColorInAnyCase)
{
    EXPECT_TRUE(vxIsCssCurrentColor("currentColor"));
    EXPECT_TRUE(vxIsCssCurrentColor(" currentcolor "));
    EXPECT_TRUE(vxIsCssCurrentColor("CURRENTCOLOR"));
    EXPECT_FALSE(vxIsCssCurrentColor("currentColour"));
    EXPECT_FALSE(vxIsCssCurrentColor("currentColor;"));
    EXPECT_FALSE(vxIsCssCurrentColor(nullptr));
}

} // namespace
