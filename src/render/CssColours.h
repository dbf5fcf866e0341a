// Colour values as style sheets write them: the colour keywords in any letter
// case, "transparent", "#rgb", "#rgba", "#rrggbb", "#rrggbbaa", "rgb()" and
// "rgba()" with whole or fractional numbers or percentages, "hsl()" and
// "hsla()". Shared by the SVG parser and the SVG rewriting passes, so that a
// drawing reads the same colour on every road.
#pragma once

#include <cstdint>

struct vxCssColour
{
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    float alpha = 1.0f; // 0..1, to be applied as opacity
};

// Reads one colour value; white space around it is allowed. False for any
// other text ("none", "currentColor", "inherit", a "url(" reference, a
// misspelt value), leaving the colour unchanged.
bool vxParseCssColour(const char* text, vxCssColour* colour);

// The value "currentColor" (any letter case, white space around it allowed):
// the paint takes the "color" property in force.
bool vxIsCssCurrentColor(const char* text);

// One keyword, compared in any letter case; false when it names no colour.
bool vxCssColourKeyword(const char* name, vxCssColour* colour);
