// The XAML Canvas writer: svg and groups as Canvas elements, shapes as
// Path, Line, Rectangle, Ellipse, Polygon and Polyline, gradients as keyed
// brushes, clip paths as keyed geometry, masks and patterns as visual
// brushes, text as TextBlock and Run.
#include "svgdom/XamlWriter.h"

#include "svgdom/Document.h"
#include "svgdom/Minify.h"
#include "svgdom/NumberText.h"
#include "svgdom/WriterSupport.h"
#include "svgdom/XamlWriterCore.h"

#include <charconv>

namespace svgdom {

namespace {

// The white space of the C locale, tested by hand so that neither the current locale nor a
// negative char matters.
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

// The fallback stands in for a missing attribute only; one that is present but empty stays empty,
// which callers that parse the result have to handle.
std::string textOr(const SVGElement& e, PropertyID id, const char* fallback)
{
    return e.hasAttribute(id) ? e.getAttribute(id) : std::string(fallback);
}

} // namespace

// "50%" gives "0.5" and "0.25" stays "0.25". Text that cannot be read sets the failed flag, and
// the caller of the walk then discards the whole output, so the empty string returned here never
// reaches a user.
std::string XamlWriter::ratio(const std::string& text)
{
    // A percentage is a hundredth; a plain number already is the fraction
    // (offset="1" is the end of the gradient).
    size_t end = text.size();
    // Finds the last visible character, so that "50% " still counts as a percentage. The text
    // itself is passed on whole, since percent_to_ratio trims for itself.
    while (end > 0 && isCSpace(text[end - 1]))
        --end;
    std::optional<std::string> r;
    double v = 0.0;
    if (end > 0 && text[end - 1] == '%')
        r = percent_to_ratio(text);
    else if (toDoubleC(text, v) == NumberStatus::Ok)
        r = ratioText(v);
    if (!r) {
        m_numbers.failed = true;
        return std::string();
    }
    return *r;
}

// Does not stop the walk on bad text: the failed flag stays set and is looked at once, after the
// walk has ended.
float XamlWriter::readFloat(const std::string& text)
{
    float v = 0.0f;
    if (toFloatC(text, v) != NumberStatus::Ok)
        m_numbers.failed = true;
    return v;
}

// Name and attributes are written as they are, so the attributes must be escaped already and start
// with a space, as xamlPut leaves them. Empty content gives a self-closing tag.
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

// Child elements go back through element, so the two functions walk the tree together. The
// ordinals given here decide whether the children are filtered; null lets the whole subtree
// through.
void XamlWriter::recurseChildrenXaml(std::string& out, const SVGElement& e, const std::vector<uint32_t>* ordinals)
{
    for (const auto& c : e.children()) {
        if (c->isElement())
            out += element(static_cast<const SVGElement*>(c.get()), ordinals);
        else
            out += xml_escape(static_cast<const SVGTextNode*>(c.get())->data());
    }
}

// Returns the markup of one element with its subtree. Branches that use container collect attrs
// and content first, because the form of the tag depends on whether there is content; the others
// append to out directly.
std::string XamlWriter::element(const SVGElement* e, const std::vector<uint32_t>* ordinals)
{
    if (!e)
        return std::string();
    // An element that is not listed takes its whole subtree with it, so a listed child shows only
    // if its ancestors within the walk are listed too. Ordinal 0 passes whatever the list holds.
    if (ordinals && e->ordinal() != 0 && !ordinalListed(ordinals, e->ordinal()))
        return std::string();
    std::string out, attrs, content;
    const int p = m_numbers.precision;
    auto f = [&](float v) { return floatToStringMinified(v, p); };
    switch (e->id()) {
    case ElementID::Svg:
        if (e->hasAttribute(PropertyID::Width))
            xamlPut(attrs, "Width", e->getAttribute(PropertyID::Width));
        if (e->hasAttribute(PropertyID::Height))
            xamlPut(attrs, "Height", e->getAttribute(PropertyID::Height));
        // The view box's mapping into a size given in numbers.
        canvasAttributes(attrs, *e,
                         leadingFloat(e->getAttribute(PropertyID::Width), 0.0f) > 0.0f &&
                                 leadingFloat(e->getAttribute(PropertyID::Height), 0.0f) > 0.0f
                             ? e->localTransform()
                             : Transform());
        // The filter ends here: once an svg element is written, everything below it is written
        // too.
        recurseChildrenXaml(content, *e, nullptr);
        container(out, "Canvas", attrs, content);
        break;
    case ElementID::G:
    case ElementID::Symbol:
        canvasAttributes(attrs, *e, e->localTransform());
        recurseChildrenXaml(content, *e, ordinals);
        container(out, "Canvas", attrs, content);
        break;
    case ElementID::Defs:
        // A property element takes no attributes.
        recurseChildrenXaml(content, *e, ordinals);
        container(out, "Canvas.Resources", attrs, content);
        break;
    case ElementID::Ellipse: {
        const float cx = readFloat(textOr(*e, PropertyID::Cx, "0"));
        const float cy = readFloat(textOr(*e, PropertyID::Cy, "0"));
        // A radius missing from "rx" or "ry" is read from "r", else it takes
        // the other radius.
        auto radius = [&](PropertyID id, PropertyID other) {
            // The order is the radius's own attribute, then "r", then the other radius. With only
            // rx="4" both become 4; with only r="7" both become 7; with none of them both are 0.
            return readFloat(e->hasAttribute(id)                 ? e->getAttribute(id)
                             : e->hasAttribute(PropertyID::R) ? e->getAttribute(PropertyID::R)
                                                                : textOr(*e, other, "0"));
        };
        const float rx = radius(PropertyID::Rx, PropertyID::Ry), ry = radius(PropertyID::Ry, PropertyID::Rx);
        const StyleInForce s = m_styles.resolve(*e);
        // WPF draws the stroke inside the element's box.
        const float sw = s.stroke.painted() ? s.strokeWidth : 0.0f;
        // The box grows by half the stroke on each side so that the outline stays where SVG draws
        // it. For cx 50, rx 20 and a stroke of 4, left is 50 - 20 - 2 = 28 and the width is 44.
        const float left = cx - rx - 0.5f * sw, top = cy - ry - 0.5f * sw;
        out += "<Ellipse";
        xamlPut(out, "Width", f(2.0f * rx + sw));
        xamlPut(out, "Height", f(2.0f * ry + sw));
        xamlPut(out, "Canvas.Left", f(left));
        xamlPut(out, "Canvas.Top", f(top));
        // The element's transform turns about the canvas origin, not its box.
        const Transform t = Transform::translated(-left, -top) * e->localTransform() * Transform::translated(left, top);
        // The product moves a box point to canvas coordinates, applies the transform there and
        // moves it back, because Canvas.Left and Canvas.Top are added afterwards. With left 28,
        // scale(2) gets an x offset of 2 * 28 - 28 = 28, so the box's edge lands at 56. An
        // identity is passed as such and writes no RenderTransform.
        shapeAttributes(out, *e, s, true, false, e->localTransform().isIdentity() ? Transform() : t);
        out += "/>\n";
        break;
    }
    // Coordinates stay text as long as possible: without a stroke they are only shortened, and
    // numbers are formatted anew only where the stroke changes the box.
    case ElementID::Rect: {
        auto value = [&](PropertyID id) { return m_numbers.shorten(textOr(*e, id, "0")); };
        std::string x = value(PropertyID::X), y = value(PropertyID::Y), w = value(PropertyID::Width),
                    h = value(PropertyID::Height);
        // A radius that is not given takes the other's value.
        std::string rx = e->hasAttribute(PropertyID::Rx) ? value(PropertyID::Rx) : value(PropertyID::Ry);
        // Falls back on rx, which may itself have come from ry. With neither given both are "0",
        // and no radius is written below.
        std::string ry = e->hasAttribute(PropertyID::Ry) ? value(PropertyID::Ry) : rx;
        const StyleInForce s = m_styles.resolve(*e);
        // Read even without a stroke, since the transform further down needs the box's corner.
        float left = leadingFloat(x, 0.0f), top = leadingFloat(y, 0.0f);
        if (s.stroke.painted() && s.strokeWidth > 0.0f) {
            // WPF draws the stroke inside the element's box.
            const float sw = s.strokeWidth;
            left -= 0.5f * sw;
            top -= 0.5f * sw;
            x = f(left);
            y = f(top);
            // An empty size counts as 0 here, while other text that readFloat rejects fails the
            // whole output. A width of 30 with a stroke of 2 becomes 32, and x moves from 10 to 9.
            w = f(readFloat(w.empty() ? "0" : w) + sw);
            h = f(readFloat(h.empty() ? "0" : h) + sw);
        }
        out += "<Rectangle";
        xamlPut(out, "Canvas.Left", x);
        xamlPut(out, "Canvas.Top", y);
        xamlPut(out, "Width", w);
        xamlPut(out, "Height", h);
        if (rx != "0")
            xamlPut(out, "RadiusX", rx);
        if (ry != "0")
            xamlPut(out, "RadiusY", ry);
        // Same change of origin as for the ellipse, using the corner after the stroke has moved
        // it.
        const Transform t = Transform::translated(-left, -top) * e->localTransform() * Transform::translated(left, top);
        shapeAttributes(out, *e, s, true, false, e->localTransform().isIdentity() ? Transform() : t);
        out += "/>\n";
        break;
    }
    case ElementID::Line:
        out += "<Line";
        xamlPut(out, "X1", m_numbers.shorten(textOr(*e, PropertyID::X1, "0")));
        xamlPut(out, "Y1", m_numbers.shorten(textOr(*e, PropertyID::Y1, "0")));
        xamlPut(out, "X2", m_numbers.shorten(textOr(*e, PropertyID::X2, "0")));
        xamlPut(out, "Y2", m_numbers.shorten(textOr(*e, PropertyID::Y2, "0")));
        // Not fillable, as a line has no interior. Its end points are canvas coordinates and no
        // box is set, so the transform goes in unchanged; the same holds for paths, polygons and
        // polylines.
        shapeAttributes(out, *e, m_styles.resolve(*e), false, false, e->localTransform());
        out += "/>\n";
        break;
    case ElementID::Path: {
        const StyleInForce s = m_styles.resolve(*e);
        // WPF keeps the fill rule in the geometry, and path markup fills by
        // the even-odd rule unless told.
        const std::string rule = s.fill.painted() ? (s.evenOdd ? "F0 " : "F1 ") : "";
        out += "<Path";
        xamlPut(out, "Data", rule + m_numbers.pathData(e->getAttribute(PropertyID::D)));
        // The rule already stands at the head of Data, so no FillRule attribute is asked for.
        shapeAttributes(out, *e, s, true, false, e->localTransform());
        out += "/>\n";
        break;
    }
    case ElementID::Polygon:
    case ElementID::Polyline: {
        std::string points = e->getAttribute(PropertyID::Points);
        if (m_numbers.minify) {
            // Each run of white space becomes one space, including a run at either end: "0,0", a
            // line break, two spaces and "10,0" become "0,0 10,0".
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
        xamlPut(out, "Points", points);
        // Points have no place for a fill rule, so here it is written as an attribute, and only
        // when there is a fill.
        shapeAttributes(out, *e, m_styles.resolve(*e), true, true, e->localTransform());
        out += "/>\n";
        break;
    }
    case ElementID::Image:
        out += "<Image";
        xamlPut(out, "Source", e->getAttribute(PropertyID::Href));
        xamlPut(out, "Canvas.Left", textOr(*e, PropertyID::X, "0"));
        xamlPut(out, "Canvas.Top", textOr(*e, PropertyID::Y, "0"));
        xamlPut(out, "Width", textOr(*e, PropertyID::Width, "0"));
        xamlPut(out, "Height", textOr(*e, PropertyID::Height, "0"));
        name(out, *e);
        opacityAndVisibility(out, *e);
        out += "/>\n";
        break;
    case ElementID::LinearGradient:
    case ElementID::RadialGradient: {
        const bool linear = e->id() == ElementID::LinearGradient;
        // The key must be the raw id, because brush refers to the gradient by that same text. The
        // x:Name below is made valid instead and may differ: "a-b" keeps its key but is named
        // "a_b".
        xamlPut(attrs, "x:Key", textOr(*e, PropertyID::Id, "Gradient"));
        if (linear) {
            // The defaults are SVG's own and give a gradient running from left to right, from
            // "0,0" to "1,0".
            xamlPut(attrs, "StartPoint",
                    ratio(textOr(*e, PropertyID::X1, "0%")) + "," + ratio(textOr(*e, PropertyID::Y1, "0%")));
            xamlPut(attrs, "EndPoint",
                    ratio(textOr(*e, PropertyID::X2, "100%")) + "," + ratio(textOr(*e, PropertyID::Y2, "0%")));
        } else {
            xamlPut(attrs, "Center",
                    ratio(textOr(*e, PropertyID::Cx, "50%")) + "," + ratio(textOr(*e, PropertyID::Cy, "50%")));
            // SVG has one radius where WPF has two, so the same text serves both. Reading it once
            // is enough.
            const std::string r = ratio(textOr(*e, PropertyID::R, "50%"));
            xamlPut(attrs, "RadiusX", r);
            xamlPut(attrs, "RadiusY", r);
        }
        name(attrs, *e);
        // Only direct stop children count; white space between them and other elements are passed
        // over.
        for (const auto& c : e->children()) {
            if (!c->isElement() || static_cast<const SVGElement*>(c.get())->id() != ElementID::Stop)
                continue;
            const SVGElement& stop = *static_cast<const SVGElement*>(c.get());
            // The ratio's text is as short as a number gets; shortening the
            // offset first would lose its percent sign.
            const std::string offset = ratio(textOr(stop, PropertyID::Offset, "0"));
            content += "<GradientStop";
            xamlPut(content, "Offset", offset);
            xamlPut(content, "Color", stopColour(stop));
            content += " />\n";
        }
        container(out, linear ? "LinearGradientBrush" : "RadialGradientBrush", attrs, content);
        break;
    }
    case ElementID::ClipPath: {
        std::string figures;
        // The space after each piece keeps the data of neighbouring children from running together
        // in the single Figures value.
        for (const auto& c : e->children())
            if (c->isElement() && static_cast<const SVGElement*>(c.get())->hasAttribute(PropertyID::D))
                figures += static_cast<const SVGElement*>(c.get())->getAttribute(PropertyID::D) + " ";
        out += "<PathGeometry";
        xamlPut(out, "x:Key", textOr(*e, PropertyID::Id, "ClipPath"));
        xamlPut(out, "Figures", figures);
        out += "/>\n";
        break;
    }
    case ElementID::Mask:
    case ElementID::Pattern:
        out += "<VisualBrush";
        xamlPut(out, "x:Key", textOr(*e, PropertyID::Id, e->id() == ElementID::Mask ? "Mask" : "Pattern"));
        name(out, *e);
        opacityAndVisibility(out, *e);
        out += ">\n  <VisualBrush.Visual>\n";
        // Written without the filter, so a brush that is kept is always complete.
        recurseChildrenXaml(out, *e, nullptr);
        out += "  </VisualBrush.Visual>\n</VisualBrush>\n";
        break;
    // Builds its tags by hand because container would put a line break between the opening tag and
    // the text.
    case ElementID::Text:
        out += "<TextBlock";
        name(out, *e);
        opacityAndVisibility(out, *e);
        out += ">";
        recurseChildrenXaml(out, *e, ordinals);
        out += "</TextBlock>\n";
        break;
    // The text goes into an attribute, so it is gathered unescaped and xamlPut escapes it once. No
    // line break follows the tag, which keeps neighbouring runs and text together.
    case ElementID::Tspan: {
        std::string text;
        for (const auto& c : e->children())
            if (c->isTextNode())
                text += static_cast<const SVGTextNode*>(c.get())->data();
        out += "<Run";
        name(out, *e);
        xamlPut(out, "Text", text);
        out += "/>";
        break;
    }
    // These have no tag of their own; their children appear directly in the parent's content.
    case ElementID::Marker:
    case ElementID::Use:
        recurseChildrenXaml(out, *e, ordinals);
        break;
    // Needs its own case, as the default branch would write the style sheet's text into the
    // markup.
    case ElementID::Style:
        break;
    // Leaves a note with the id's number and carries on with the children, so that an unknown
    // wrapper does not hide known shapes.
    default:
        out += "<!-- Unhandled element id " + std::to_string(static_cast<int>(e->id())) + " -->\n";
        recurseChildrenXaml(out, *e, ordinals);
        break;
    }
    return out;
}


// The percent sign is optional and at most one is removed; the division by 100 happens either way.
// Callers with a plain fraction must therefore use ratioText, as ratio does.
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
    return ratioText(v / 100.0);
}

// Uses to_chars because it writes a point in every locale.
std::string ratioText(double v)
{
    // The largest double has 309 digits before the point; with a sign, the point and three
    // decimals that is 314 characters, so the conversion cannot run out of room.
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof(buf), v, std::chars_format::fixed, 3);
    std::string s(buf, r.ptr);
    // "0.500" becomes "0.5", and "1.000" loses its zeros and then its point to become "1". A value
    // below the precision, such as 0.0004, ends as "0". Zeros are stripped only when there is a
    // point, so none are taken from a whole number.
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0')
            s.pop_back();
        if (!s.empty() && s.back() == '.')
            s.pop_back();
    }
    return s;
}

// Any mismatch returns the text unchanged, so colours and keywords can be passed through without a
// test beforehand.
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
    // The length is checked first so that a short text is not compared; i never exceeds n, so the
    // subtraction cannot wrap.
    if (n - i < 4 || lower(std::string(text.substr(i, 4))) != "url(")
        return std::string(text);
    i += 4;
    skip();
    // Zero stands for no quote. A closing quote without an opening one is then refused below,
    // because the id stops at it and the closing bracket is not found.
    char quote = 0;
    if (i < n && (text[i] == '\'' || text[i] == '"'))
        quote = text[i++];
    skip();
    if (i >= n || text[i] != '#')
        return std::string(text);
    const size_t idStart = ++i;
    while (i < n && text[i] != '\'' && text[i] != '"' && text[i] != ')' && !isCSpace(text[i]))
        ++i;
    // "url(#)" has no id and stays as it is.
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
    // Anything after the bracket, such as the fallback colour in "url(#g) red", leaves the whole
    // text unchanged.
    if (i != n)
        return std::string(text);
    return "{StaticResource " + std::string(id) + "}";
}

// Each call has its own writer, so names are unique and failures are counted within one call only.
// A single unreadable number empties the whole result rather than leaving part of a drawing.
std::string Document::serializeElementXaml(const Element& element, const std::vector<uint32_t>* ordinals, bool minify,
                                           int precision) const
{
    XamlWriter writer(*this, minify, precision);
    std::string out = writer.element(element.get(), ordinals);
    return writer.failed() ? std::string() : out;
}

std::string Document::toXAML(const std::vector<uint32_t>* ordinals, bool minify, int precision) const
{
    return m_root ? serializeElementXaml(documentElement(), ordinals, minify, precision) : std::string();
}

std::string Document::serializeCommonElementAttributesXaml(const Element& element, bool minify, int precision) const
{
    // Checked here because commonSvgNames takes a reference; serializeElementXaml can leave the
    // null case to element.
    if (element.isNull())
        return std::string();
    XamlWriter writer(*this, minify, precision);
    std::string out = writer.commonSvgNames(*element.get());
    return writer.failed() ? std::string() : out;
}

} // namespace svgdom
