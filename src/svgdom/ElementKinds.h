// Element kinds of the SVG document layer and the attribute names it keeps.
#pragma once

#include <cstdint>
#include <string_view>

namespace svgdom {

// Unknown (0) and any-element (1) come first; the built kinds follow in the
// alphabetical order of the element factory's table, so their numbers are
// stable (stop is 18).
enum class ElementID : uint8_t
{
    Unknown = 0,
    Star,
    Circle,
    ClipPath,
    Defs,
    Ellipse,
    G,
    Image,
    Line,
    LinearGradient,
    Marker,
    Mask,
    Path,
    Pattern,
    Polygon,
    Polyline,
    RadialGradient,
    Rect,
    Stop,
    Style,
    Svg,
    Symbol,
    Text,
    Tspan,
    Use,
};

// Kind of a tag name: "a" is a g, "circle" the circle kind, a name outside
// the table Unknown. "*" is not a tag name here (see the style sheet).
ElementID elementIdFromTag(std::string_view tag);
// Tag name written for a kind; empty for Unknown and Star.
const char* elementTagName(ElementID id);

// The attributes the layer keeps; every other name is dropped when a
// document is read. "href" and "xlink:href" are one attribute.
enum class PropertyID : uint8_t
{
    Unknown = 0,
    Class,
    ClipPath,
    ClipRule,
    Color,
    Cx,
    Cy,
    D,
    Display,
    Fill,
    FillOpacity,
    FillRule,
    FontFamily,
    FontSize,
    FontStyle,
    FontWeight,
    Fx,
    Fy,
    GradientTransform,
    GradientUnits,
    Height,
    Href,
    Id,
    Mask,
    Offset,
    Opacity,
    Points,
    PreserveAspectRatio,
    R,
    Rx,
    Ry,
    SpreadMethod,
    StopColor,
    StopOpacity,
    Stroke,
    StrokeDasharray,
    StrokeDashoffset,
    StrokeLinecap,
    StrokeLinejoin,
    StrokeMiterlimit,
    StrokeOpacity,
    StrokeWidth,
    TextAnchor,
    Transform,
    ViewBox,
    Visibility,
    Width,
    X,
    X1,
    X2,
    XmlSpace,
    Y,
    Y1,
    Y2,
};

// Attribute name (as written in markup) to its id; Unknown when not kept.
PropertyID propertyIdFromName(std::string_view name);
// Name of a style declaration to its id: only the names that style
// declarations may set (presentation and geometry properties).
PropertyID propertyIdFromCssName(std::string_view name);
// The name an attribute is listed under ("href" for the link).
const char* propertyName(PropertyID id);

} // namespace svgdom
