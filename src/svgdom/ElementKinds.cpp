/*
 * Translates between the names used in SVG markup and the ids ElementID and PropertyID, in both
 * directions. Two constant tables hold the pairs, and lookups by name run a binary search over
 * them, so a new row must go in at its sorted place or lookups can miss it and its neighbours. A
 * miss inside gives a null pointer, which the public functions turn into Unknown. Going back from
 * an id to a name uses a switch for elements and a table scan for attributes. Nothing here changes
 * at run time, so calls need no order.
 */
#include "svgdom/ElementKinds.h"

#include <array>

namespace svgdom {

namespace {

// Two tags may share a kind, as "a" and "g" do. Taking the first row with a given kind would
// therefore name G "a", which is why elementTagName has its own switch.
struct TagEntry
{
    std::string_view tag;
    ElementID id;
};

// Sorted by tag for a binary search.
constexpr std::array<TagEntry, 24> kTags = {{
    {"a", ElementID::G},
    {"circle", ElementID::Circle},
    {"clipPath", ElementID::ClipPath},
    {"defs", ElementID::Defs},
    {"ellipse", ElementID::Ellipse},
    {"g", ElementID::G},
    {"image", ElementID::Image},
    {"line", ElementID::Line},
    {"linearGradient", ElementID::LinearGradient},
    {"marker", ElementID::Marker},
    {"mask", ElementID::Mask},
    {"path", ElementID::Path},
    {"pattern", ElementID::Pattern},
    {"polygon", ElementID::Polygon},
    {"polyline", ElementID::Polyline},
    {"radialGradient", ElementID::RadialGradient},
    {"rect", ElementID::Rect},
    {"stop", ElementID::Stop},
    {"style", ElementID::Style},
    {"svg", ElementID::Svg},
    {"symbol", ElementID::Symbol},
    {"text", ElementID::Text},
    {"tspan", ElementID::Tspan},
    {"use", ElementID::Use},
}};

// Two names may also share an id here, and then the row order decides which name propertyName
// returns.
struct PropertyEntry
{
    std::string_view name;
    PropertyID id;
    bool css; // may be set by a style declaration
};

// Sorted by name for a binary search.
constexpr std::array<PropertyEntry, 54> kProperties = {{
    {"class", PropertyID::Class, false},
    {"clip-path", PropertyID::ClipPath, true},
    {"clip-rule", PropertyID::ClipRule, true},
    {"color", PropertyID::Color, true},
    {"cx", PropertyID::Cx, true},
    {"cy", PropertyID::Cy, true},
    {"d", PropertyID::D, true},
    {"display", PropertyID::Display, true},
    {"fill", PropertyID::Fill, true},
    {"fill-opacity", PropertyID::FillOpacity, true},
    {"fill-rule", PropertyID::FillRule, true},
    {"font-family", PropertyID::FontFamily, true},
    {"font-size", PropertyID::FontSize, true},
    {"font-style", PropertyID::FontStyle, true},
    {"font-weight", PropertyID::FontWeight, true},
    {"fx", PropertyID::Fx, false},
    {"fy", PropertyID::Fy, false},
    {"gradientTransform", PropertyID::GradientTransform, false},
    {"gradientUnits", PropertyID::GradientUnits, false},
    {"height", PropertyID::Height, true},
    {"href", PropertyID::Href, false},
    {"id", PropertyID::Id, false},
    {"mask", PropertyID::Mask, true},
    {"offset", PropertyID::Offset, false},
    {"opacity", PropertyID::Opacity, true},
    {"points", PropertyID::Points, false},
    {"preserveAspectRatio", PropertyID::PreserveAspectRatio, false},
    {"r", PropertyID::R, true},
    {"rx", PropertyID::Rx, true},
    {"ry", PropertyID::Ry, true},
    {"spreadMethod", PropertyID::SpreadMethod, false},
    {"stop-color", PropertyID::StopColor, true},
    {"stop-opacity", PropertyID::StopOpacity, true},
    {"stroke", PropertyID::Stroke, true},
    {"stroke-dasharray", PropertyID::StrokeDasharray, true},
    {"stroke-dashoffset", PropertyID::StrokeDashoffset, true},
    {"stroke-linecap", PropertyID::StrokeLinecap, true},
    {"stroke-linejoin", PropertyID::StrokeLinejoin, true},
    {"stroke-miterlimit", PropertyID::StrokeMiterlimit, true},
    {"stroke-opacity", PropertyID::StrokeOpacity, true},
    {"stroke-width", PropertyID::StrokeWidth, true},
    {"text-anchor", PropertyID::TextAnchor, true},
    {"transform", PropertyID::Transform, true},
    {"viewBox", PropertyID::ViewBox, false},
    {"visibility", PropertyID::Visibility, true},
    {"width", PropertyID::Width, true},
    {"x", PropertyID::X, true},
    {"x1", PropertyID::X1, false},
    {"x2", PropertyID::X2, false},
    {"xlink:href", PropertyID::Href, false},
    {"xml:space", PropertyID::XmlSpace, false},
    {"y", PropertyID::Y, true},
    {"y1", PropertyID::Y1, false},
    {"y2", PropertyID::Y2, false},
}};

// Halves the range [lo, hi) until the tag is hit or the range is empty. For "g" it compares rows
// 12 "pattern", 6 "image", 3 "defs" and then 5 "g".
const TagEntry* findTag(std::string_view tag)
{
    size_t lo = 0, hi = kTags.size();
    while (lo < hi) {
        const size_t mid = (lo + hi) / 2;
        // The comparison goes by character code, so case counts: "clippath" does not find
        // "clipPath". A name sorts before a longer one that starts with it, as "line" before
        // "linearGradient".
        const int c = kTags[mid].tag.compare(tag);
        if (c == 0)
            return &kTags[mid];
        // Row mid is ruled out by now, so lo steps past it, while hi is exclusive and may become
        // mid itself. Either way the range shrinks, so the loop ends.
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return nullptr;
}

// The same search over the attribute table. It ignores the css flag, which is left to the caller
// to check.
const PropertyEntry* findProperty(std::string_view name)
{
    size_t lo = 0, hi = kProperties.size();
    while (lo < hi) {
        const size_t mid = (lo + hi) / 2;
        const int c = kProperties[mid].name.compare(name);
        if (c == 0)
            return &kProperties[mid];
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return nullptr;
}

} // namespace

ElementID elementIdFromTag(std::string_view tag)
{
    const TagEntry* e = findTag(tag);
    return e ? e->id : ElementID::Unknown;
}

// Not an exact inverse of elementIdFromTag: "a" is read as G and comes back as "g".
const char* elementTagName(ElementID id)
{
    switch (id) {
    case ElementID::Circle: return "circle";
    case ElementID::ClipPath: return "clipPath";
    case ElementID::Defs: return "defs";
    case ElementID::Ellipse: return "ellipse";
    case ElementID::G: return "g";
    case ElementID::Image: return "image";
    case ElementID::Line: return "line";
    case ElementID::LinearGradient: return "linearGradient";
    case ElementID::Marker: return "marker";
    case ElementID::Mask: return "mask";
    case ElementID::Path: return "path";
    case ElementID::Pattern: return "pattern";
    case ElementID::Polygon: return "polygon";
    case ElementID::Polyline: return "polyline";
    case ElementID::RadialGradient: return "radialGradient";
    case ElementID::Rect: return "rect";
    case ElementID::Stop: return "stop";
    case ElementID::Style: return "style";
    case ElementID::Svg: return "svg";
    case ElementID::Symbol: return "symbol";
    case ElementID::Text: return "text";
    case ElementID::Tspan: return "tspan";
    case ElementID::Use: return "use";
    // Listed by name instead of under a default label, so that a compiler that warns about
    // unhandled enum values can report a new kind without a tag name.
    case ElementID::Unknown:
    case ElementID::Star: break;
    }
    return "";
}

PropertyID propertyIdFromName(std::string_view name)
{
    const PropertyEntry* e = findProperty(name);
    return e ? e->id : PropertyID::Unknown;
}

// A known attribute whose css flag is false gives Unknown, just like a misspelt name: "x1" and
// "points" are refused, "x" and "width" pass.
PropertyID propertyIdFromCssName(std::string_view name)
{
    const PropertyEntry* e = findProperty(name);
    return e && e->css ? e->id : PropertyID::Unknown;
}

const char* propertyName(PropertyID id)
{
    // The table is sorted by name, not by id, so this is a linear scan. The first match wins, and
    // "href" stands before "xlink:href".
    for (const PropertyEntry& e : kProperties)
        if (e.id == id)
            return e.name.data(); // literals, so NUL-terminated
    return "";
}

} // namespace svgdom
