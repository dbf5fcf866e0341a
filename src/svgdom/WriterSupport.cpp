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

void AppendCommonAttributes(std::string& out, const Element& element, bool minify, int)
{
    // "style", "filter", "pointer-events" and "dominant-baseline" are never
    // kept by a document, so they never appear.
    static const struct
    {
        const char* name;
        PropertyID id;
    } kCommon[] = {
        {"id", PropertyID::Id},
        {"class", PropertyID::Class},
        {"transform", PropertyID::Transform},
        {"visibility", PropertyID::Visibility},
        {"display", PropertyID::Display},
        {"opacity", PropertyID::Opacity},
        {"xml:space", PropertyID::XmlSpace},
        {"fill", PropertyID::Fill},
        {"fill-opacity", PropertyID::FillOpacity},
        {"fill-rule", PropertyID::FillRule},
        {"stroke", PropertyID::Stroke},
        {"stroke-width", PropertyID::StrokeWidth},
        {"stroke-linecap", PropertyID::StrokeLinecap},
        {"stroke-linejoin", PropertyID::StrokeLinejoin},
        {"stroke-miterlimit", PropertyID::StrokeMiterlimit},
        {"stroke-dasharray", PropertyID::StrokeDasharray},
        {"stroke-dashoffset", PropertyID::StrokeDashoffset},
        {"stroke-opacity", PropertyID::StrokeOpacity},
        {"clip-path", PropertyID::ClipPath},
        {"mask", PropertyID::Mask},
        {"color", PropertyID::Color},
        {"xlink:href", PropertyID::Href},
        {"href", PropertyID::Href},
        {"font-family", PropertyID::FontFamily},
        {"font-size", PropertyID::FontSize},
        {"font-style", PropertyID::FontStyle},
        {"font-weight", PropertyID::FontWeight},
        {"text-anchor", PropertyID::TextAnchor},
    };
    const SVGElement* e = element.get();
    if (!e)
        return;
    const AttrOut attr{out};
    for (const auto& c : kCommon) {
        if (minify && c.name[0] == 'x' && c.name[1] == 'l')
            continue;
        if (e->hasAttribute(c.id))
            attr(c.name, e->getAttribute(c.id));
    }
}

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
    if (toFloatC(text, v) != NumberStatus::Ok) {
        failed = true;
        return std::string();
    }
    return floatToStringMinified(v, decimals);
}

std::string NumberRewriter::pathData(const std::string& d)
{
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
