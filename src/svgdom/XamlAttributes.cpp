// Attributes of the XAML Canvas writer. Shapes carry the paint and stroke
// they inherit (a Canvas has no Fill or Stroke), with the values WPF reads:
// colours as brushes with the paint opacity in their alpha, valid names, the
// fill rule where WPF keeps it, dashes in multiples of the thickness.
#include "svgdom/XamlWriterCore.h"

#include "svgdom/Document.h"
#include "svgdom/Minify.h"
#include "svgdom/NumberText.h"
#include "svgdom/VectorDrawable.h"
#include "svgdom/XamlWriter.h"

#include <cctype>

namespace svgdom {

namespace {

// Changes ASCII letters only, so the result does not depend on the locale and the bytes of a UTF-8
// sequence pass through untouched.
std::string lower(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// A string of white space alone gives an empty one: the first loop moves b up to e, and the second
// then has nothing left to do.
std::string trimmed(const std::string& s)
{
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\n' || s[b] == '\r'))
        ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\n' || s[e - 1] == '\r'))
        --e;
    return s.substr(b, e - b);
}

} // namespace

// The leading space lets calls follow a tag name or one another directly. Only the value is
// escaped; the name goes out as it is, so it must already be a valid attribute name.
void xamlPut(std::string& out, const char* name, std::string_view value)
{
    out += ' ';
    out += name;
    out += "=\"";
    out += xml_escape(value);
    out += '"';
}

// Values come from the element's attributes, not from m_styles as in shapeAttributes, so nothing
// inherited is filled in here. An attribute whose value ends up empty is left out.
std::string XamlWriter::commonSvgNames(const SVGElement& e)
{
    std::string out;
    auto write = [&](const char* name, const std::string& value) {
        if (!value.empty())
            xamlPut(out, name, value);
    };
    const bool minify = m_numbers.minify;
    const ElementID kind = e.id();
    // Under minify only defs and the two gradient types keep their id here.
    if (!minify || kind == ElementID::Defs || kind == ElementID::LinearGradient || kind == ElementID::RadialGradient)
        write("id", e.getAttribute(PropertyID::Id));
    // The steps run in order: the colour is minified first, then the exact text "none" becomes
    // "Transparent", and last a reference is rewritten, so that "url(#g)" turns into
    // "{StaticResource g}".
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
    // A keyword other than these two, such as "inherit", maps to the empty string, which write
    // drops. The cap and join values below work in the same way.
    write("fill-rule", rule == "nonzero" ? "Nonzero" : rule == "evenodd" ? "EvenOdd"
                                                                         : "");
    // The spellings are compared as raw text, before any shortening, so "1.000" is not matched and
    // goes on to shorten.
    std::string width = e.getAttribute(PropertyID::StrokeWidth);
    // 1 is XAML's default thickness.
    if (width == "1.00" || width == "1.0" || width == "1." || width == "1" || width == "1px")
        width.clear();
    width = m_numbers.shorten(width);
    write("stroke", paint(PropertyID::Stroke));
    write("stroke-width", width);
    write("stroke-opacity", m_numbers.shorten(e.getAttribute(PropertyID::StrokeOpacity)));
    const std::string cap = lower(e.getAttribute(PropertyID::StrokeLinecap));
    const std::string capValue = cap == "butt" ? "Flat" : cap == "round" ? "Round"
                                                      : cap == "square"  ? "Square"
                                                                         : "";
    // XAML sets the two ends of a line apart, so the one SVG keyword fills two attributes.
    write("stroke-linecap", capValue);
    write("stroke-linecap-end", capValue);
    write("stroke-dasharray", e.getAttribute(PropertyID::StrokeDasharray));
    const std::string join = lower(e.getAttribute(PropertyID::StrokeLinejoin));
    write("stroke-linejoin", join == "miter" ? "Miter" : join == "round" ? "Round"
                                                     : join == "bevel"   ? "Bevel"
                                                                         : "");
    write("opacity", m_numbers.shorten(e.getAttribute(PropertyID::Opacity)));
    // Display none wins over a visibility of the element's own: one
    // Visibility attribute only.
    if (lower(e.getAttribute(PropertyID::Display)) == "none")
        write("visibility", "Collapsed");
    else
        write("visibility", e.getAttribute(PropertyID::Visibility));
    return out;
}

// Under minify every element but a gradient returns before m_names is asked, so its id uses up no
// name. Otherwise the order of the walk decides who keeps the plain name: the first element to ask
// gets it, later ones get a suffix.
void XamlWriter::name(std::string& out, const SVGElement& e)
{
    const ElementID kind = e.id();
    if (m_numbers.minify && kind != ElementID::LinearGradient && kind != ElementID::RadialGradient)
        return;
    const std::string n = m_names.give(e.getAttribute(PropertyID::Id));
    if (!n.empty())
        xamlPut(out, "x:Name", n);
}

// Display none and visibility "collapse" both end as Collapsed, and they are tested first so that
// display none wins over "visible". A visibility outside the known words writes no attribute.
void XamlWriter::opacityAndVisibility(std::string& out, const SVGElement& e)
{
    const std::string opacity = m_numbers.shorten(e.getAttribute(PropertyID::Opacity));
    if (!opacity.empty())
        xamlPut(out, "Opacity", opacity);
    const std::string visibility = lower(trimmed(e.getAttribute(PropertyID::Visibility)));
    if (lower(e.getAttribute(PropertyID::Display)) == "none" || visibility == "collapse")
        xamlPut(out, "Visibility", "Collapsed");
    else if (visibility == "hidden")
        xamlPut(out, "Visibility", "Hidden");
    else if (visibility == "visible")
        xamlPut(out, "Visibility", "Visible");
}

void XamlWriter::renderTransform(std::string& out, const Transform& t)
{
    if (!t.isIdentity())
        xamlPut(out, "RenderTransform", xamlMatrix(t, m_numbers.precision));
}

void XamlWriter::canvasAttributes(std::string& out, const SVGElement& e, const Transform& t)
{
    name(out, e);
    opacityAndVisibility(out, e);
    renderTransform(out, t);
}

// An empty result means that nothing paints, and shapeAttributes then leaves out the whole Fill or
// Stroke group. The paint's alpha and its opacity multiply: red with 0.5 and 0.5 gives 0.25,
// written as "#40FF0000" without minify.
std::string XamlWriter::brush(const PaintInForce& p)
{
    if (p.kind == PaintInForce::Kind::Colour)
        return xamlBrush(p.r, p.g, p.b, p.alpha * p.opacity, m_numbers.minify);
    if (p.kind == PaintInForce::Kind::Gradient) {
        // A reference to a missing resource would stop the reader.
        const Element g = m_document.getElementById(p.gradientId);
        // The element must be a gradient, not merely exist: an id that belongs to a pattern, say,
        // falls through to the empty string.
        if (g.id() == ElementID::LinearGradient || g.id() == ElementID::RadialGradient)
            return "{StaticResource " + p.gradientId + "}";
    }
    return std::string();
}

// Appends to a tag the caller has opened and leaves it open. Paint and stroke come from s, which
// includes what is inherited, while the name, opacity and visibility come from e alone. For a
// shape placed by Canvas.Left and Canvas.Top, t must already be relative to its box.
void XamlWriter::shapeAttributes(std::string& out, const SVGElement& e, const StyleInForce& s, bool fillable,
                                 bool fillRule, const Transform& t)
{
    const int p = m_numbers.precision;
    name(out, e);
    const std::string fill = fillable && s.fill.painted() ? brush(s.fill) : std::string();
    if (!fill.empty()) {
        xamlPut(out, "Fill", fill);
        if (fillRule)
            xamlPut(out, "FillRule", s.evenOdd ? "EvenOdd" : "Nonzero");
    }
    // Requiring a width above zero also protects the dash values below, which are divided by it.
    const std::string stroke = s.stroke.painted() && s.strokeWidth > 0.0f ? brush(s.stroke) : std::string();
    if (!stroke.empty()) {
        xamlPut(out, "Stroke", stroke);
        if (s.strokeWidth != 1.0f)
            xamlPut(out, "StrokeThickness", floatToStringMinified(s.strokeWidth, p));
        if (s.cap != StyleInForce::Cap::Butt) {
            const char* cap = s.cap == StyleInForce::Cap::Round ? "Round" : "Square";
            xamlPut(out, "StrokeStartLineCap", cap);
            xamlPut(out, "StrokeEndLineCap", cap);
        }
        if (!s.dashes.empty()) {
            // WPF counts dashes in stroke thicknesses; an odd list repeats.
            std::string dashes;
            // An odd list is written twice so that dashes and gaps alternate as in SVG. With
            // dashes 5, 3, 2 and a thickness of 2, n is 6 and the text is "2.5 1.5 1 2.5 1.5 1".
            const size_t n = s.dashes.size() % 2 ? 2 * s.dashes.size() : s.dashes.size();
            for (size_t i = 0; i < n; ++i) {
                if (i)
                    dashes += ' ';
                dashes += floatToStringMinified(s.dashes[i % s.dashes.size()] / s.strokeWidth, p);
            }
            xamlPut(out, "StrokeDashArray", dashes);
            if (s.dashOffset != 0.0f)
                xamlPut(out, "StrokeDashOffset", floatToStringMinified(s.dashOffset / s.strokeWidth, p));
        }
        // Miter is WPF's default join and needs no attribute. The limit only matters for that
        // join, so it is looked at only here: 4 is written, 10 is left out.
        if (s.join != StyleInForce::Join::Miter)
            xamlPut(out, "StrokeLineJoin", s.join == StyleInForce::Join::Round ? "Round" : "Bevel");
        else if (s.miterLimit != 10.0f) // WPF's default limit is 10, SVG's 4
            xamlPut(out, "StrokeMiterLimit", floatToStringMinified(s.miterLimit, p));
    }
    // Opacity is the element's own and not the inherited product, because each enclosing Canvas
    // already carries its own Opacity and would otherwise count twice.
    opacityAndVisibility(out, e);
    renderTransform(out, t);
}

// Has two ways out: a plain hex colour at full opacity is passed on as text, and everything else
// is resolved and rebuilt with its alpha. A stop without a colour is black.
std::string XamlWriter::stopColour(const SVGElement& stop)
{
    std::string text = stop.hasAttribute(PropertyID::StopColor) ? stop.getAttribute(PropertyID::StopColor) : "#000";
    const bool opaque = !stop.hasAttribute(PropertyID::StopOpacity) ||
                        leadingFloat(stop.getAttribute(PropertyID::StopOpacity), 1.0f) >= 1.0f;
    // "#rgb" and "#rrggbb" read alike in WPF; every other form (names,
    // functions, currentColor, an alpha last) goes as the colour it names.
    const std::string t = trimmed(text);
    // The lengths include the "#". Four and eight digit forms are kept out because SVG puts the
    // alpha last and WPF reads it first: "#ff000080" would be taken as alpha ff with colour
    // 000080.
    bool hex = (t.size() == 4 || t.size() == 7) && t[0] == '#';
    // The cast is needed because isxdigit is undefined for negative values, which a plain char
    // above 127 may have.
    for (size_t i = 1; hex && i < t.size(); ++i)
        hex = std::isxdigit(static_cast<unsigned char>(t[i])) != 0;
    if (hex && opaque)
        return m_numbers.minify ? minifyColor(t) : t;
    const StyleInForce s = m_styles.resolve(stop);
    return xamlBrush(s.stopR, s.stopG, s.stopB, s.stopAlpha, m_numbers.minify);
}

} // namespace svgdom
