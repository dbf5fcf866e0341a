// The XAML Canvas writer: svg and groups as Canvas elements, shapes as
// Path, Line, Rectangle, Ellipse, Polygon and Polyline, gradients as keyed
// brushes, clip paths as keyed geometry, masks and patterns as visual
// brushes, text as TextBlock and Run.
#include "svgdom/XamlWriter.h"

#include "svgdom/Document.h"
#include "svgdom/Minify.h"
#include "svgdom/NumberText.h"
#include "svgdom/WriterSupport.h"

#include <charconv>

namespace svgdom {

namespace {

bool isCSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string lower(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// ` name="value"` with the value escaped; written even when empty.
void put(std::string& out, const char* name, std::string_view value)
{
    out += ' ';
    out += name;
    out += "=\"";
    out += xml_escape(value);
    out += '"';
}

std::string textOr(const SVGElement& e, PropertyID id, const char* fallback)
{
    return e.hasAttribute(id) ? e.getAttribute(id) : std::string(fallback);
}

class XamlWriter {
public:
    XamlWriter(bool minify, int precision) : m_numbers{minify, precision} {}
    bool failed() const { return m_numbers.failed; }

    std::string element(const SVGElement* e, const std::vector<uint32_t>* ordinals);
    std::string commonSvgNames(const SVGElement& e);

private:
    void recurseChildrenXaml(std::string& out, const SVGElement& e, const std::vector<uint32_t>* ordinals);
    void dumpCommonAttrsXaml(std::string& out, const SVGElement& e);
    std::string ratio(const std::string& text);
    float readFloat(const std::string& text);
    void container(std::string& out, const char* name, const std::string& attributes, const std::string& content);

    NumberRewriter m_numbers;
};

std::string XamlWriter::ratio(const std::string& text)
{
    std::optional<std::string> r = percent_to_ratio(text);
    if (!r) {
        m_numbers.failed = true;
        return std::string();
    }
    return *r;
}

float XamlWriter::readFloat(const std::string& text)
{
    float v = 0.0f;
    if (toFloatC(text, v) != NumberStatus::Ok)
        m_numbers.failed = true;
    return v;
}

void XamlWriter::container(std::string& out, const char* name, const std::string& attributes,
                           const std::string& content)
{
    out += '<';
    out += name;
    out += attributes;
    if (content.empty()) {
        out += "/>\n";
        return;
    }
    out += ">\n";
    out += content;
    out += "</";
    out += name;
    out += ">\n";
}

std::string XamlWriter::commonSvgNames(const SVGElement& e)
{
    std::string out;
    auto write = [&](const char* name, const std::string& value) {
        if (!value.empty())
            put(out, name, value);
    };
    const bool minify = m_numbers.minify;
    const ElementID kind = e.id();
    if (!minify || kind == ElementID::Defs || kind == ElementID::LinearGradient || kind == ElementID::RadialGradient)
        write("id", e.getAttribute(PropertyID::Id));
    auto paint = [&](PropertyID id) {
        std::string v = e.getAttribute(id);
        if (minify)
            v = minifyColor(v);
        if (v.empty())
            return v;
        if (v == "none")
            v = "Transparent";
        return svgUrlToXamlStaticResource(v);
    };
    write("fill", paint(PropertyID::Fill));
    write("fill-opacity", e.getAttribute(PropertyID::FillOpacity));
    const std::string rule = lower(e.getAttribute(PropertyID::FillRule));
    write("fill-rule", rule == "nonzero" ? "Nonzero" : rule == "evenodd" ? "EvenOdd" : "");
    std::string width = e.getAttribute(PropertyID::StrokeWidth);
    // 1 is XAML's default thickness.
    if (width == "1.00" || width == "1.0" || width == "1." || width == "1" || width == "1px")
        width.clear();
    width = m_numbers.shorten(width);
    write("stroke", paint(PropertyID::Stroke));
    write("stroke-width", width);
    write("stroke-opacity", m_numbers.shorten(e.getAttribute(PropertyID::StrokeOpacity)));
    const std::string cap = lower(e.getAttribute(PropertyID::StrokeLinecap));
    const std::string capValue = cap == "butt" ? "Flat" : cap == "round" ? "Round" : cap == "square" ? "Square" : "";
    write("stroke-linecap", capValue);
    write("stroke-linecap-end", capValue);
    write("stroke-dasharray", e.getAttribute(PropertyID::StrokeDasharray));
    const std::string join = lower(e.getAttribute(PropertyID::StrokeLinejoin));
    write("stroke-linejoin", join == "miter" ? "Miter" : join == "round" ? "Round" : join == "bevel" ? "Bevel" : "");
    write("opacity", m_numbers.shorten(e.getAttribute(PropertyID::Opacity)));
    // Display none wins over a visibility of the element's own: one
    // Visibility attribute only.
    if (lower(e.getAttribute(PropertyID::Display)) == "none")
        write("visibility", "Collapsed");
    else
        write("visibility", e.getAttribute(PropertyID::Visibility));
    return out;
}

void XamlWriter::dumpCommonAttrsXaml(std::string& out, const SVGElement& e)
{
    static const struct
    {
        const char* from;
        const char* to;
    } kRename[] = {
        {" fill=\"", " Fill=\""},
        {" fill-opacity=\"", " Fill.(SolidColorBrush.Opacity)=\""},
        {" stroke=\"", " Stroke=\""},
        {" stroke-width=\"", " StrokeThickness=\""},
        {" stroke-opacity=\"", " Stroke.(SolidColorBrush.Opacity)=\""},
        {" stroke-dasharray=\"", " StrokeDashArray=\""},
        {" stroke-dashoffset=\"", " StrokeDashOffset=\""},
        {" transform=\"", " RenderTransform=\""},
        {" fill-rule=\"", " FillRule=\""},
        {" stroke-linecap=\"", " StrokeStartLineCap=\""},
        {" stroke-linecap-end=\"", " StrokeEndLineCap=\""},
        {" stroke-linejoin=\"", " StrokeLineJoin=\""},
        {" id=\"", " x:Name=\""},
        {" opacity=\"", " Opacity=\""},
        {" visibility=\"", " Visibility=\""},
    };
    std::string s = commonSvgNames(e);
    if (s.empty())
        return;
    for (const auto& r : kRename) {
        const size_t at = s.find(r.from);
        if (at != std::string::npos)
            s.replace(at, std::char_traits<char>::length(r.from), r.to);
    }
    out += s;
}

void XamlWriter::recurseChildrenXaml(std::string& out, const SVGElement& e, const std::vector<uint32_t>* ordinals)
{
    for (const auto& c : e.children()) {
        if (c->isElement())
            out += element(static_cast<const SVGElement*>(c.get()), ordinals);
        else
            out += xml_escape(static_cast<const SVGTextNode*>(c.get())->data());
    }
}

std::string XamlWriter::element(const SVGElement* e, const std::vector<uint32_t>* ordinals)
{
    if (!e)
        return std::string();
    if (ordinals && e->ordinal() != 0 && !ordinalListed(ordinals, e->ordinal()))
        return std::string();
    std::string out, attrs, content;
    switch (e->id()) {
    case ElementID::Svg:
        if (e->hasAttribute(PropertyID::Width))
            put(attrs, "Width", e->getAttribute(PropertyID::Width));
        if (e->hasAttribute(PropertyID::Height))
            put(attrs, "Height", e->getAttribute(PropertyID::Height));
        dumpCommonAttrsXaml(attrs, *e);
        recurseChildrenXaml(content, *e, nullptr);
        container(out, "Canvas", attrs, content);
        break;
    case ElementID::G:
    case ElementID::Symbol:
        dumpCommonAttrsXaml(attrs, *e);
        recurseChildrenXaml(content, *e, ordinals);
        container(out, "Canvas", attrs, content);
        break;
    case ElementID::Defs:
        dumpCommonAttrsXaml(attrs, *e);
        recurseChildrenXaml(content, *e, ordinals);
        container(out, "Canvas.Resources", attrs, content);
        break;
    case ElementID::Ellipse: {
        const float cx = readFloat(textOr(*e, PropertyID::Cx, "0"));
        const float cy = readFloat(textOr(*e, PropertyID::Cy, "0"));
        auto radius = [&](PropertyID id) {
            return readFloat(e->hasAttribute(id) ? e->getAttribute(id) : textOr(*e, PropertyID::R, "0"));
        };
        const float rx = radius(PropertyID::Rx), ry = radius(PropertyID::Ry);
        const int p = m_numbers.precision;
        out += "<Ellipse";
        put(out, "Width", floatToStringMinified(2.0f * rx, p));
        put(out, "Height", floatToStringMinified(2.0f * ry, p));
        put(out, "Canvas.Left", floatToStringMinified(cx - rx, p));
        put(out, "Canvas.Top", floatToStringMinified(cy - ry, p));
        dumpCommonAttrsXaml(out, *e);
        out += "/>\n";
        break;
    }
    case ElementID::Rect: {
        auto value = [&](PropertyID id) { return m_numbers.shorten(textOr(*e, id, "0")); };
        const std::string x = value(PropertyID::X), y = value(PropertyID::Y), w = value(PropertyID::Width),
                          h = value(PropertyID::Height), rx = value(PropertyID::Rx), ry = value(PropertyID::Ry);
        out += "<Rectangle";
        put(out, "Canvas.Left", x);
        put(out, "Canvas.Top", y);
        put(out, "Width", w);
        put(out, "Height", h);
        if (rx != "0")
            put(out, "RadiusX", rx);
        if (ry != "0")
            put(out, "RadiusY", ry);
        dumpCommonAttrsXaml(out, *e);
        out += "/>\n";
        break;
    }
    case ElementID::Line:
        out += "<Line";
        put(out, "X1", m_numbers.shorten(textOr(*e, PropertyID::X1, "0")));
        put(out, "Y1", m_numbers.shorten(textOr(*e, PropertyID::Y1, "0")));
        put(out, "X2", m_numbers.shorten(textOr(*e, PropertyID::X2, "0")));
        put(out, "Y2", m_numbers.shorten(textOr(*e, PropertyID::Y2, "0")));
        dumpCommonAttrsXaml(out, *e);
        out += "/>\n";
        break;
    case ElementID::Path:
        out += "<Path";
        put(out, "Data", m_numbers.pathData(e->getAttribute(PropertyID::D)));
        dumpCommonAttrsXaml(out, *e);
        out += "/>\n";
        break;
    case ElementID::Polygon:
    case ElementID::Polyline: {
        std::string points = e->getAttribute(PropertyID::Points);
        if (m_numbers.minify) {
            std::string collapsed;
            bool space = false;
            for (char c : points) {
                if (isCSpace(c)) {
                    if (!space)
                        collapsed += ' ';
                    space = true;
                } else {
                    collapsed += c;
                    space = false;
                }
            }
            points = collapsed;
        }
        out += e->id() == ElementID::Polygon ? "<Polygon" : "<Polyline";
        put(out, "Points", points);
        dumpCommonAttrsXaml(out, *e);
        out += "/>\n";
        break;
    }
    case ElementID::Image:
        out += "<Image";
        put(out, "Source", e->getAttribute(PropertyID::Href));
        put(out, "Canvas.Left", textOr(*e, PropertyID::X, "0"));
        put(out, "Canvas.Top", textOr(*e, PropertyID::Y, "0"));
        put(out, "Width", textOr(*e, PropertyID::Width, "0"));
        put(out, "Height", textOr(*e, PropertyID::Height, "0"));
        dumpCommonAttrsXaml(out, *e);
        out += "/>\n";
        break;
    case ElementID::LinearGradient:
    case ElementID::RadialGradient: {
        const bool linear = e->id() == ElementID::LinearGradient;
        put(attrs, "x:Key", textOr(*e, PropertyID::Id, "Gradient"));
        if (linear) {
            put(attrs, "StartPoint",
                ratio(textOr(*e, PropertyID::X1, "0%")) + "," + ratio(textOr(*e, PropertyID::Y1, "0%")));
            put(attrs, "EndPoint",
                ratio(textOr(*e, PropertyID::X2, "100%")) + "," + ratio(textOr(*e, PropertyID::Y2, "0%")));
        } else {
            put(attrs, "Center",
                ratio(textOr(*e, PropertyID::Cx, "50%")) + "," + ratio(textOr(*e, PropertyID::Cy, "50%")));
            const std::string r = ratio(textOr(*e, PropertyID::R, "50%"));
            put(attrs, "RadiusX", r);
            put(attrs, "RadiusY", r);
        }
        dumpCommonAttrsXaml(attrs, *e);
        for (const auto& c : e->children()) {
            if (!c->isElement() || static_cast<const SVGElement*>(c.get())->id() != ElementID::Stop)
                continue;
            const SVGElement& stop = *static_cast<const SVGElement*>(c.get());
            std::string offset = textOr(stop, PropertyID::Offset, "0");
            std::string colour = textOr(stop, PropertyID::StopColor, "#000");
            if (m_numbers.minify) {
                offset = m_numbers.shorten(offset);
                colour = minifyColor(colour);
            }
            offset = ratio(offset);
            content += "<GradientStop";
            put(content, "Offset", offset);
            put(content, "Color", colour);
            content += " />\n";
        }
        container(out, linear ? "LinearGradientBrush" : "RadialGradientBrush", attrs, content);
        break;
    }
    case ElementID::ClipPath: {
        std::string figures;
        for (const auto& c : e->children())
            if (c->isElement() && static_cast<const SVGElement*>(c.get())->hasAttribute(PropertyID::D))
                figures += static_cast<const SVGElement*>(c.get())->getAttribute(PropertyID::D) + " ";
        out += "<PathGeometry";
        put(out, "x:Key", textOr(*e, PropertyID::Id, "ClipPath"));
        put(out, "Figures", figures);
        out += "/>\n";
        break;
    }
    case ElementID::Mask:
    case ElementID::Pattern:
        out += "<VisualBrush";
        put(out, "x:Key", textOr(*e, PropertyID::Id, e->id() == ElementID::Mask ? "Mask" : "Pattern"));
        dumpCommonAttrsXaml(out, *e);
        out += ">\n  <VisualBrush.Visual>\n";
        recurseChildrenXaml(out, *e, nullptr);
        out += "  </VisualBrush.Visual>\n</VisualBrush>\n";
        break;
    case ElementID::Text:
        out += "<TextBlock";
        dumpCommonAttrsXaml(out, *e);
        out += ">";
        recurseChildrenXaml(out, *e, ordinals);
        out += "</TextBlock>\n";
        break;
    case ElementID::Tspan: {
        std::string text;
        for (const auto& c : e->children())
            if (c->isTextNode())
                text += static_cast<const SVGTextNode*>(c.get())->data();
        out += "<Run";
        dumpCommonAttrsXaml(out, *e);
        put(out, "Text", text);
        out += "/>";
        break;
    }
    case ElementID::Marker:
    case ElementID::Use:
        recurseChildrenXaml(out, *e, ordinals);
        break;
    case ElementID::Style:
        break;
    default:
        out += "<!-- Unhandled element id " + std::to_string(static_cast<int>(e->id())) + " -->\n";
        recurseChildrenXaml(out, *e, ordinals);
        break;
    }
    return out;
}

} // namespace

std::optional<std::string> percent_to_ratio(std::string_view text)
{
    size_t b = 0, e = text.size();
    while (b < e && isCSpace(text[b]))
        ++b;
    while (e > b && isCSpace(text[e - 1]))
        --e;
    std::string_view t = text.substr(b, e - b);
    if (!t.empty() && t.back() == '%')
        t.remove_suffix(1);
    double v = 0.0;
    if (toDoubleC(std::string(t), v) != NumberStatus::Ok)
        return std::nullopt;
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof(buf), v / 100.0, std::chars_format::fixed, 3);
    std::string s(buf, r.ptr);
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0')
            s.pop_back();
        if (!s.empty() && s.back() == '.')
            s.pop_back();
    }
    return s;
}

std::string svgUrlToXamlStaticResource(std::string_view text)
{
    // ^\s*url\(\s*(['"]?)\s*#([^'")\s]+)\s*\1\s*\)\s*$ without case: no
    // part of it can match in two ways, so one forward scan decides.
    const size_t n = text.size();
    size_t i = 0;
    auto skip = [&] {
        while (i < n && isCSpace(text[i]))
            ++i;
    };
    skip();
    if (n - i < 4 || lower(std::string(text.substr(i, 4))) != "url(")
        return std::string(text);
    i += 4;
    skip();
    char quote = 0;
    if (i < n && (text[i] == '\'' || text[i] == '"'))
        quote = text[i++];
    skip();
    if (i >= n || text[i] != '#')
        return std::string(text);
    const size_t idStart = ++i;
    while (i < n && text[i] != '\'' && text[i] != '"' && text[i] != ')' && !isCSpace(text[i]))
        ++i;
    if (i == idStart)
        return std::string(text);
    const std::string_view id = text.substr(idStart, i - idStart);
    skip();
    if (quote) {
        if (i >= n || text[i] != quote)
            return std::string(text);
        ++i;
    }
    skip();
    if (i >= n || text[i] != ')')
        return std::string(text);
    ++i;
    skip();
    if (i != n)
        return std::string(text);
    return "{StaticResource " + std::string(id) + "}";
}

std::string Document::serializeElementXaml(const Element& element, const std::vector<uint32_t>* ordinals, bool minify,
                                           int precision) const
{
    XamlWriter writer(minify, precision);
    std::string out = writer.element(element.get(), ordinals);
    return writer.failed() ? std::string() : out;
}

std::string Document::toXAML(const std::vector<uint32_t>* ordinals, bool minify, int precision) const
{
    return m_root ? serializeElementXaml(documentElement(), ordinals, minify, precision) : std::string();
}

std::string Document::serializeCommonElementAttributesXaml(const Element& element, bool minify, int precision) const
{
    if (element.isNull())
        return std::string();
    XamlWriter writer(minify, precision);
    std::string out = writer.commonSvgNames(*element.get());
    return writer.failed() ? std::string() : out;
}

} // namespace svgdom
