// Lengths of SVG attributes (a number and a unit) and their values in user
// units at 96 dpi.
#pragma once

#include <string>
#include <vector>

namespace svgdom {

enum class LengthUnit
{
    None,
    Px,
    Pt,
    Pc,
    Mm,
    Cm,
    In,
    Em,
    Ex,
    Percent,
};

struct Length
{
    float value = 0.0f;
    LengthUnit unit = LengthUnit::None;
};

// What a percentage is taken of: the viewport's width, its height or its
// normalised diagonal.
enum class LengthDirection
{
    Horizontal,
    Vertical,
    Diagonal,
};

// A number followed by one of the units, with white space around; anything
// else (an empty text, "auto", a unit of its own) is refused. Negative values
// are refused when not allowed.
bool parseLength(const std::string& text, Length& length, bool allowNegative = true);

// The value in user units; em and ex take a font size of 16.
float resolveLength(const Length& length, LengthDirection direction, float viewportWidth, float viewportHeight);

// A plain list of numbers separated by white space and commas ("0 0 24 24",
// "1,2 3,4"); reading stops at the first text that is no number.
void parseNumberList(const std::string& text, std::vector<float>& numbers);

} // namespace svgdom
