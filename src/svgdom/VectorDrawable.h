// Colours, paint references and gradients of the Android VectorDrawable
// writer.
#pragma once

#include "svgdom/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace svgdom {

class Document;
class Element;

// A colour; only the low 8 bits of each channel are written.
struct ARGB
{
    int32_t a = 0, r = 0, g = 0, b = 0;
    bool operator==(const ARGB& o) const { return a == o.a && r == o.r && g == o.g && b == o.b; }
};

struct ParsedColor
{
    enum class Kind
    {
        Colour,
        NoColour,
        Invalid, // a "#" colour whose digit group holds no number
    };
    Kind kind = Kind::NoColour;
    ARGB argb;
};

// "#rgb", "#rrggbb", "#aarrggbb" (alpha first), "rgb(...)" and "rgba(...)",
// and "none" as transparent; anything else gives no colour.
ParsedColor parseColor(std::string_view text);
// "#AARRGGBB" in upper case.
std::string toAndroidHex(const ARGB& colour);
// The id of "url(#id)" (any case), or empty.
std::string urlToId(std::string_view text);
// The leading number of a text, without one trailing "%", divided by 100.
float percentToRatio(std::string_view text);

struct GradientStop
{
    float offset = 0.0f;
    ARGB colour;
};

struct ResolvedGradient
{
    bool linear = true;
    float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;
    float cx = 0.0f, cy = 0.0f, r = 0.0f;
    std::vector<GradientStop> stops;
    std::string spread = "clamp";
    bool userSpace = false;
};

enum class GradientResult
{
    Resolved,
    NoElement,    // a handle without element: the record is unchanged
    InvalidColour // a stop colour parseColor refused
};

// Fills the record from the gradient and the gradients its href chain
// reaches; a gradient met a second time on the chain counts as having no
// href, so every chain ends.
GradientResult resolveGradient(const Document& document, const Element& element, ResolvedGradient& record);

// The aapt:attr resource of a gradient on a path whose box is given.
std::string emitAndroidGradient(const ResolvedGradient& gradient, const Box& box, bool stroke, int precision);

// Path data of polygon and polyline points; none when minifying it meets a
// number beyond the float range.
std::optional<std::string> pathFromPoints(const std::string& points, bool close, int precision);

} // namespace svgdom
