// The minified SVG writer: one element per line, the element kinds and
// attributes of a fixed list, optionally restricted to chosen ordinals.
#include "svgdom/Document.h"
#include "svgdom/Minify.h"
#include "svgdom/SvgWriter.h"
#include "svgdom/WriterSupport.h"

namespace svgdom {

namespace {

// Turns a document subtree into SVG text, one element after another, by a recursive walk. The
// element method picks the markup by element kind and hands containers to the children method,
// which calls back into it for child elements. A list of ordinals restricts the walk: unlisted
// shapes vanish, an unlisted group gives way to what is listed inside it, and a listed group is
// written whole. The writer's number settings carry minify, precision and the failure flag through
// the walk, and the Document entry points throw the text away when that flag is set.
bool isShape(ElementID id)
{
    switch (id) {
    case ElementID::Circle:
    case ElementID::Ellipse:
    case ElementID::Line:
    case ElementID::Path:
    case ElementID::Polygon:
    case ElementID::Polyline:
    case ElementID::Rect: return true;
    default: return false;
    }
}

} // namespace

// The zero test compares the text that numberRule returns, so it runs after the rewriting, not on
// the attribute as stored. Without minify the coordinate is written whatever its value.
void SvgWriter::position(std::string& out, const SVGElement& e, PropertyID id, const char* name)
{
    const std::string value = m_numbers.numberRule(e, id);
    // Under minify a coordinate of 0 is the default and goes.
    if (m_numbers.minify && (value == "0" || value == "-0"))
        return;
    AttrOut{out}(name, value);
}

// The resolver is built on first use and kept for the later shapes of the same walk. The minify
// test comes first in the caller's condition, so a walk without minify does not create one.
StyleResolver& SvgWriter::styles()
{
    if (!m_styles)
        m_styles = std::make_unique<StyleResolver>();
    return *m_styles;
}

std::string SvgWriter::element(const SVGElement* e, const std::vector<uint32_t>* ordinals)
{
    if (!e)
        return std::string();
    std::string out;
    const AttrOut attr{out};
    // No list means that everything is selected. That is how a listed group gets its whole subtree
    // written: it passes a null list down, and its descendants then need no ordinals of their own.
    const bool leafSelected = !ordinals || ordinalListed(ordinals, e->ordinal());
    // Under minify a shape that draws nothing is left out.
    if (m_numbers.minify && leafSelected && isShape(e->id()) && styles().resolve(*e).drawsNothing())
        return std::string();
    switch (e->id()) {
    case ElementID::Circle:
        if (!leafSelected)
            return std::string();
        out += "<circle";
        // The cast is there because the Element handle is built from a non-const pointer, while
        // the walk holds const elements.
        AppendCommonAttributes(out, Element(const_cast<SVGElement*>(e)), m_numbers.minify, m_numbers.precision);
        // The centre goes straight to the output and not through position, so a cx or cy of 0 is
        // kept here even under minify.
        attr("cx", m_numbers.numberRule(*e, PropertyID::Cx));
        attr("cy", m_numbers.numberRule(*e, PropertyID::Cy));
        attr("r", m_numbers.numberRule(*e, PropertyID::R));
        out += "/>\n";
        break;
    case ElementID::Ellipse: {
        if (!leafSelected)
            return std::string();
        // Under minify a circle stays a circle.
        const bool circle = m_numbers.minify && e->hasAttribute(PropertyID::R) && !e->hasAttribute(PropertyID::Rx) &&
                            !e->hasAttribute(PropertyID::Ry);
        out += circle ? "<circle" : "<ellipse";
        AppendCommonAttributes(out, Element(const_cast<SVGElement*>(e)), m_numbers.minify, m_numbers.precision);
        position(out, *e, PropertyID::Cx, "cx");
        position(out, *e, PropertyID::Cy, "cy");
        // An absent radius reads as "0", so the tests below treat a missing rx or ry just like one
        // written as "0".
        auto text = [&](PropertyID id) { return e->hasAttribute(id) ? e->getAttribute(id) : std::string("0"); };
        std::string rx = text(PropertyID::Rx), ry = text(PropertyID::Ry);
        const std::string r = text(PropertyID::R);
        if (circle) {
            attr("r", m_numbers.shorten(r));
            out += "/>\n";
            break;
        }
        // A circle comes out as an ellipse whose radii are its r.
        if (rx == "0")
            rx = r;
        // Each radius falls back on its own. With r="5" and rx="3" but no ry, the result is rx="3"
        // ry="5"; with r="5" alone and no minify, both become 5. The comparison is on the exact
        // text "0" and comes before shortening.
        if (ry == "0")
            ry = r;
        attr("rx", m_numbers.shorten(rx));
        attr("ry", m_numbers.shorten(ry));
        out += "/>\n";
        break;
    }
    case ElementID::Line:
        if (!leafSelected)
            return std::string();
        out += "<line";
        AppendCommonAttributes(out, Element(const_cast<SVGElement*>(e)), m_numbers.minify, m_numbers.precision);
        position(out, *e, PropertyID::X1, "x1");
        position(out, *e, PropertyID::Y1, "y1");
        position(out, *e, PropertyID::X2, "x2");
        position(out, *e, PropertyID::Y2, "y2");
        out += "/>\n";
        break;
    case ElementID::Path:
        if (!leafSelected)
            return std::string();
        out += "<path";
        AppendCommonAttributes(out, Element(const_cast<SVGElement*>(e)), m_numbers.minify, m_numbers.precision);
        attr("d", m_numbers.pathData(e->getAttribute(PropertyID::D)));
        out += "/>\n";
        break;
    case ElementID::Polygon:
    case ElementID::Polyline:
        if (!leafSelected)
            return std::string();
        out += e->id() == ElementID::Polygon ? "<polygon" : "<polyline";
        AppendCommonAttributes(out, Element(const_cast<SVGElement*>(e)), m_numbers.minify, m_numbers.precision);
        // The point list is copied as stored; unlike path data it does not pass through the number
        // rewriter, so precision has no effect on it.
        attr("points", e->getAttribute(PropertyID::Points));
        out += "/>\n";
        break;
    case ElementID::Rect:
        if (!leafSelected)
            return std::string();
        out += "<rect";
        AppendCommonAttributes(out, Element(const_cast<SVGElement*>(e)), m_numbers.minify, m_numbers.precision);
        position(out, *e, PropertyID::X, "x");
        position(out, *e, PropertyID::Y, "y");
        attr("width", m_numbers.numberRule(*e, PropertyID::Width));
        attr("height", m_numbers.numberRule(*e, PropertyID::Height));
        // The corner radii are written independently and only when present. An absent one stays
        // absent, because in SVG it then follows the other radius, whereas a written 0 would make
        // the corners square.
        if (e->hasAttribute(PropertyID::Rx))
            attr("rx", m_numbers.shorten(e->getAttribute(PropertyID::Rx)));
        if (e->hasAttribute(PropertyID::Ry))
            attr("ry", m_numbers.shorten(e->getAttribute(PropertyID::Ry)));
        out += "/>\n";
        break;
    case ElementID::G:
    case ElementID::Defs: {
        const char* tag = e->id() == ElementID::G ? "g" : "defs";
        if (!leafSelected) {
            // Unlisted: listed descendants appear in its place.
            children(out, *e, ordinals, true);
            break;
        }
        // The content is built before the opening tag because only then is it known whether there
        // is any. Under minify this works from the inside out: a group holding just shapes that
        // draw nothing comes back empty, so a group around it is dropped as well.
        std::string content;
        children(content, *e, nullptr, true);
        // Under minify an empty group is left out.
        if (m_numbers.minify && content.empty())
            break;
        out += '<';
        out += tag;
        AppendCommonAttributes(out, Element(const_cast<SVGElement*>(e)), m_numbers.minify, m_numbers.precision);
        out += ">\n";
        out += content;
        out += "</";
        out += tag;
        out += ">\n";
        break;
    }
    // Gradients do not look at leafSelected: one that the walk reaches is written even if its
    // ordinal is not listed, and its stops follow in full because the list is not passed on.
    case ElementID::LinearGradient:
    case ElementID::RadialGradient: {
        const bool linear = e->id() == ElementID::LinearGradient;
        out += linear ? "<linearGradient" : "<radialGradient";
        AppendCommonAttributes(out, Element(const_cast<SVGElement*>(e)), m_numbers.minify, m_numbers.precision);
        auto text = [&](PropertyID id, const std::string& fallback) {
            return e->hasAttribute(id) ? e->getAttribute(id) : fallback;
        };
        // Missing coordinates are written out with their SVG initial values. The focus falls back
        // to the centre already read, so cx="30%" without fx gives fx="30%", not 50%.
        if (linear) {
            attr("x1", text(PropertyID::X1, "0%"));
            attr("y1", text(PropertyID::Y1, "0%"));
            attr("x2", text(PropertyID::X2, "100%"));
            attr("y2", text(PropertyID::Y2, "0%"));
        } else {
            const std::string cx = text(PropertyID::Cx, "50%"), cy = text(PropertyID::Cy, "50%");
            attr("cx", cx);
            attr("cy", cy);
            attr("r", text(PropertyID::R, "50%"));
            attr("fx", text(PropertyID::Fx, cx));
            attr("fy", text(PropertyID::Fy, cy));
        }
        if (e->hasAttribute(PropertyID::GradientUnits))
            attr("gradientUnits", e->getAttribute(PropertyID::GradientUnits));
        if (e->hasAttribute(PropertyID::GradientTransform))
            attr("gradientTransform", e->getAttribute(PropertyID::GradientTransform));
        if (e->hasAttribute(PropertyID::SpreadMethod))
            attr("spreadMethod", e->getAttribute(PropertyID::SpreadMethod));
        out += ">\n";
        // Text nodes are left out here, so white space between the stops of the source does not
        // reach the output.
        children(out, *e, nullptr, false);
        out += linear ? "</linearGradient>\n" : "</radialGradient>\n";
        break;
    }
    case ElementID::Stop:
        out += "<stop";
        attr("offset", e->hasAttribute(PropertyID::Offset) ? e->getAttribute(PropertyID::Offset) : std::string("0"));
        // Without a stop-color attribute none is written, which leaves the stop at the SVG initial
        // value, black. Colours are rewritten only under minify; the offset is copied as it
        // stands.
        if (e->hasAttribute(PropertyID::StopColor)) {
            const std::string& c = e->getAttribute(PropertyID::StopColor);
            attr("stop-color", m_numbers.minify ? minifyColor(c) : c);
        }
        if (e->hasAttribute(PropertyID::StopOpacity))
            attr("stop-opacity", m_numbers.shorten(e->getAttribute(PropertyID::StopOpacity)));
        out += "/>\n";
        break;
    // The root tag is written whether or not its own ordinal is listed, and the list goes on to
    // its children. A restricted result is therefore still wrapped in an svg element.
    case ElementID::Svg:
        svg(out, *e, ordinals);
        break;
    default:
        // clipPath, image, marker, mask, pattern, style, symbol, text, tspan,
        // use: their shapes and text take their place.
        children(out, *e, ordinals, true);
        break;
    }
    return out;
}

void SvgWriter::children(std::string& out, const SVGElement& e, const std::vector<uint32_t>* ordinals, bool withText)
{
    for (const auto& c : e.children()) {
        // The casts rest on there being two sorts of node: whatever is not an element is taken to
        // be a text node. A new node type would need its own branch here.
        if (c->isElement())
            out += element(static_cast<const SVGElement*>(c.get()), ordinals);
        else if (withText)
            emit_text(out, static_cast<const SVGTextNode*>(c.get())->data());
    }
}

void SvgWriter::svg(std::string& out, const SVGElement& e, const std::vector<uint32_t>* ordinals)
{
    const AttrOut attr{out};
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\"";
    // The default namespace above is written in both modes, since standalone SVG is not recognised
    // without it. The version, the xlink prefix, id and class are written here only without
    // minify.
    if (!m_numbers.minify) {
        attr("version", "1.1");
        attr("xmlns:xlink", "http://www.w3.org/1999/xlink");
        attr("id", e.getAttribute(PropertyID::Id));
        attr("class", e.getAttribute(PropertyID::Class));
    }
    AppendRootAttributes(out, e, m_numbers);
    out += ">\n";
    children(out, e, ordinals, true);
    out += "</svg>\n";
}

// Each call has its own writer, so the resolver and the failure flag last for one serialization.
// The flag can be read only after the walk; one failed number makes the whole result empty instead
// of leaving partial markup.
std::string Document::serializeElement(const Element& element, const std::vector<uint32_t>* ordinals, bool minify,
                                       int precision) const
{
    SvgWriter writer(minify, precision);
    std::string out = writer.element(element.get(), ordinals);
    return writer.failed() ? std::string() : out;
}

std::string Document::toSVG(const std::vector<uint32_t>* ordinals, bool minify, int precision) const
{
    return m_root ? serializeElement(documentElement(), ordinals, minify, precision) : std::string();
}

} // namespace svgdom
