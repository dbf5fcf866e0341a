/*
 * Builds attribute text for writers by appending to a string they own. AppendRootAttributes writes
 * the size and view box and then hands over to AppendCommonAttributes, which walks a fixed table
 * and filters or shortens values under minify. Both write through AttrOut, so an empty value
 * leaves no attribute behind. Conversions made through NumberRewriter do not stop the output: they
 * set its failed flag, which the caller has to check when it is done.
 */
#include "svgdom/WriterSupport.h"

#include "svgdom/Document.h"
#include "svgdom/Minify.h"
#include "svgdom/NumberText.h"

#include <algorithm>

namespace svgdom {

void AttrOut::operator()(const char* name, std::string_view value) const
{
    if (value.empty())
        return;
    out += ' ';
    out += name;
    out += "=\"";
    out += xml_escape(value);
    out += '"';
}

void emit_text(std::string& out, std::string_view text)
{
    out += xml_escape(text);
}

namespace {

// A plain decimal number ("-1.5", ".5"), nothing before or after it.
bool plainNumber(const std::string& text, float& value)
{
    // Strict on purpose: a text such as "2px" or "50%" is refused and so stays as it is, where
    // converting its leading number would lose the unit.
    size_t i = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            digits = true;
        else if (text[i] == '.' && !point)
            point = true;
        else
            return false;
    }
    // A lone sign or point passes the loop but has no digit, so it is refused here.
    return digits && toFloatC(text, value) == NumberStatus::Ok;
}

} // namespace

void AppendCommonAttributes(std::string& out, const Element& element, bool minify, int precision, bool root)
{
    // "style", "filter", "pointer-events" and "dominant-baseline" are never
    // kept by a document, so they never appear.
    enum Under {
        Kept,
        Colour,  // under minify: minifyColor
        Number,  // under minify: a plain number shortened
        Dropped, // under minify: draws nothing (style sheets are already folded in)
    };
    // The order of the rows is the order of the output. The third column matters only under
    // minify.
    static const struct
    {
        const char* name;
        PropertyID id;
        Under minified;
    } kCommon[] = {
        {"id", PropertyID::Id, Kept},
        {"class", PropertyID::Class, Dropped},
        {"transform", PropertyID::Transform, Kept},
        {"visibility", PropertyID::Visibility, Kept},
        {"display", PropertyID::Display, Kept},
        {"opacity", PropertyID::Opacity, Number},
        {"xml:space", PropertyID::XmlSpace, Dropped},
        {"fill", PropertyID::Fill, Colour},
        {"fill-opacity", PropertyID::FillOpacity, Number},
        {"fill-rule", PropertyID::FillRule, Kept},
        {"stroke", PropertyID::Stroke, Colour},
        {"stroke-width", PropertyID::StrokeWidth, Number},
        {"stroke-linecap", PropertyID::StrokeLinecap, Kept},
        {"stroke-linejoin", PropertyID::StrokeLinejoin, Kept},
        {"stroke-miterlimit", PropertyID::StrokeMiterlimit, Number},
        {"stroke-dasharray", PropertyID::StrokeDasharray, Kept},
        {"stroke-dashoffset", PropertyID::StrokeDashoffset, Number},
        {"stroke-opacity", PropertyID::StrokeOpacity, Number},
        {"clip-path", PropertyID::ClipPath, Kept},
        {"mask", PropertyID::Mask, Kept},
        {"color", PropertyID::Color, Colour},
        {"xlink:href", PropertyID::Href, Kept},
        {"href", PropertyID::Href, Kept},
        {"font-family", PropertyID::FontFamily, Dropped},
        {"font-size", PropertyID::FontSize, Kept},
        {"font-style", PropertyID::FontStyle, Dropped},
        {"font-weight", PropertyID::FontWeight, Dropped},
        {"text-anchor", PropertyID::TextAnchor, Dropped},
    };
    const SVGElement* e = element.get();
    if (!e)
        return;
    const AttrOut attr{out};
    // Under minify only gradients keep their ids: nothing else written can
    // be referred to.
    const bool keepId = !minify || e->id() == ElementID::LinearGradient || e->id() == ElementID::RadialGradient;
    // Filters run from cheap to specific, and the value is fetched only for rows that survive
    // them.
    for (const auto& c : kCommon) {
        if (!e->hasAttribute(c.id))
            continue;
        if (c.id == PropertyID::Id && (root || !keepId))
            continue;
        if (root && (c.id == PropertyID::Class || c.id == PropertyID::Href || c.id == PropertyID::XmlSpace))
            continue;
        // Matches "xlink:href" alone. Both link rows read the same property, so without minify the
        // link is written under both names, and with it under "href" only.
        if (minify && c.name[0] == 'x' && c.name[1] == 'l')
            continue;
        std::string value = e->getAttribute(c.id);
        if (minify) {
            float v = 0.0f;
            if (c.minified == Dropped)
                continue;
            // A number with a unit or percent sign fails plainNumber and is written unchanged.
            if (c.minified == Colour)
                value = minifyColor(value);
            else if (c.minified == Number && plainNumber(value, v))
                value = floatToStringMinified(v, precision);
        }
        attr(c.name, value);
    }
}

void AppendRootAttributes(std::string& out, const SVGElement& root, NumberRewriter& numbers)
{
    const AttrOut attr{out};
    // Whole numbers under minify, whatever the precision.
    auto size = [&](PropertyID id) {
        // A size without a leading number sets numbers.failed and comes back empty, so the
        // attribute is then left out.
        const std::string& t = root.getAttribute(id);
        return numbers.minify && !t.empty() ? numbers.rewrite(t, 0) : t;
    };
    const std::string w = size(PropertyID::Width), h = size(PropertyID::Height);
    attr("width", w);
    attr("height", h);
    const std::string& viewBox = root.getAttribute(PropertyID::ViewBox);
    // A view box that is present is copied as it stands, even under minify. A made one uses the
    // sizes already rounded above, so it agrees with the written width and height: 24 and 24 give
    // "0 0 24 24".
    if (!viewBox.empty())
        attr("viewBox", viewBox);
    else if (numbers.minify && !w.empty() && !h.empty())
        attr("viewBox", "0 0 " + w + " " + h);
    // What the root sets, its descendants inherit.
    AppendCommonAttributes(out, Element(const_cast<SVGElement*>(&root)), numbers.minify, numbers.precision, true);
}

// A null list gives false here, so a caller for whom null means everything must test for it first,
// as VdWriter::serializeGroup does. Ordinal 0 never matches, even if the list holds it.
bool ordinalListed(const std::vector<uint32_t>* ordinals, uint32_t ordinal)
{
    return ordinals && ordinal != 0 && std::find(ordinals->begin(), ordinals->end(), ordinal) != ordinals->end();
}

std::string NumberRewriter::rewrite(const std::string& text)
{
    return rewrite(text, precision);
}

std::string NumberRewriter::rewrite(const std::string& text, int decimals)
{
    float v = 0.0f;
    // The failed flag is only ever set here, not cleared, so one check after many conversions is
    // enough.
    if (toFloatC(text, v) != NumberStatus::Ok) {
        failed = true;
        return std::string();
    }
    return floatToStringMinified(v, decimals);
}

std::string NumberRewriter::pathData(const std::string& d)
{
    // Without minify the data is not parsed, so malformed data passes through and sets no failure.
    if (!minify)
        return d;
    std::optional<std::string> m = minifyPathData(d, precision);
    if (!m) {
        failed = true;
        return std::string();
    }
    return *m;
}

} // namespace svgdom
