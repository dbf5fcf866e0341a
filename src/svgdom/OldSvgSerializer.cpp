// The older serializer of one element: its own attribute set per kind and
// its own presentation attributes, save the root's, which it writes as the
// minified SVG writer does; the element's children are written by that
// writer. Its raw values are escaped too, so a stored quote, "<" or "&"
// cannot break or inject markup.
#include "svgdom/Document.h"
#include "svgdom/Minify.h"
#include "svgdom/SvgWriter.h"
#include "svgdom/WriterSupport.h"

namespace svgdom {

namespace {

// ` name="value"`, written even when the value is empty.
void raw(std::string& out, const char* name, const std::string& value)
{
    out += ' ';
    out += name;
    out += "=\"";
    out += xml_escape(value);
    out += '"';
}

// Each attribute brings its own leading space, so the result can follow a tag name directly.
// Attributes with an empty value are left out. The rewriter is passed by reference because its
// failed flag is what the caller looks at afterwards.
std::string commonAttributes(const SVGElement& e, NumberRewriter& numbers)
{
    std::string out;
    auto put = [&](const char* name, const std::string& value) {
        if (!value.empty())
            raw(out, name, value);
    };
    // Gradients are referred to by id, as in fill="url(#a)", so their ids must survive minifying.
    // Without minifying, every non-empty id is written.
    const bool keepsId = e.id() == ElementID::Defs || e.id() == ElementID::LinearGradient ||
                         e.id() == ElementID::RadialGradient;
    if (keepsId || !numbers.minify)
        put("id", e.getAttribute(PropertyID::Id));
    const std::string& fill = e.getAttribute(PropertyID::Fill);
    put("fill", numbers.minify ? minifyColor(fill) : fill);
    put("fill-opacity", e.getAttribute(PropertyID::FillOpacity));
    put("fill-rule", e.getAttribute(PropertyID::FillRule));
    const std::string& stroke = e.getAttribute(PropertyID::Stroke);
    put("stroke", numbers.minify ? minifyColor(stroke) : stroke);
    const std::string& width = e.getAttribute(PropertyID::StrokeWidth);
    // 1 is the default width.
    if (width != "1.00" && width != "1.0" && width != "1." && width != "1" && width != "1px")
        put("stroke-width", numbers.shorten(width));
    put("stroke-opacity", numbers.shorten(e.getAttribute(PropertyID::StrokeOpacity)));
    put("stroke-linecap", e.getAttribute(PropertyID::StrokeLinecap));
    put("stroke-dasharray", e.getAttribute(PropertyID::StrokeDasharray));
    put("stroke-linejoin", e.getAttribute(PropertyID::StrokeLinejoin));
    put("clip-rule", e.getAttribute(PropertyID::ClipRule));
    put("opacity", numbers.shorten(e.getAttribute(PropertyID::Opacity)));
    put("transform", e.getAttribute(PropertyID::Transform));
    put("visibility", e.getAttribute(PropertyID::Visibility));
    put("display", e.getAttribute(PropertyID::Display));
    return out;
}

// Writes one element itself and hands its element children to the SvgWriter it owns. Numbers of
// the element go through that writer's own rewriter, so a single failed() answers for the element
// and its children.
class OldSerializer {
public:
    OldSerializer(bool minify, int precision) : m_children(minify, precision) {}

    bool failed() { return m_children.failed(); }

    std::string element(const SVGElement& e, const std::vector<uint32_t>* ordinals)
    {
        NumberRewriter& n = m_children.numbers();
        // A null list selects everything, and ordinal 0 counts as selected whatever the list
        // holds.
        const bool selected = !ordinals || e.ordinal() == 0 || ordinalListed(ordinals, e.ordinal());
        std::string out;
        switch (e.id()) {
        case ElementID::Circle:
        // Both kinds come out as an ellipse. A radius that reads exactly "0" takes the value of r:
        // with r "5" and both radii "0" the output has rx="5" and ry="5", while an rx of "3" is
        // kept beside a ry filled from r.
        case ElementID::Ellipse: {
            if (!selected)
                return out;
            out += "<ellipse" + commonAttributes(e, n);
            const std::string cx = n.numberRule(e, PropertyID::Cx), cy = n.numberRule(e, PropertyID::Cy);
            std::string rx = n.numberRule(e, PropertyID::Rx), ry = n.numberRule(e, PropertyID::Ry);
            const std::string r = n.numberRule(e, PropertyID::R);
            if (rx == "0")
                rx = r;
            if (ry == "0")
                ry = r;
            raw(out, "cx", cx);
            raw(out, "cy", cy);
            raw(out, "rx", rx);
            raw(out, "ry", ry);
            out += "/>\n";
            break;
        }
        case ElementID::Line:
            if (!selected)
                return out;
            out += "<line" + commonAttributes(e, n);
            raw(out, "x1", n.numberRule(e, PropertyID::X1));
            raw(out, "y1", n.numberRule(e, PropertyID::Y1));
            raw(out, "x2", n.numberRule(e, PropertyID::X2));
            raw(out, "y2", n.numberRule(e, PropertyID::Y2));
            out += "/>\n";
            break;
        case ElementID::Rect:
            if (!selected)
                return out;
            out += "<rect" + commonAttributes(e, n);
            raw(out, "x", n.numberRule(e, PropertyID::X));
            raw(out, "y", n.numberRule(e, PropertyID::Y));
            raw(out, "width", n.numberRule(e, PropertyID::Width));
            raw(out, "height", n.numberRule(e, PropertyID::Height));
            out += "/>\n";
            break;
        case ElementID::Path:
            if (!selected)
                return out;
            out += "<path" + commonAttributes(e, n);
            // Escaping comes last, on the converted UTF-8 text, so that nothing altered after it
            // can reach the markup.
            out += " d=\"" + xml_escape(to_utf8_best_effort(n.pathData(e.getAttribute(PropertyID::D)))) + "\"";
            out += "/>\n";
            break;
        case ElementID::Polygon:
        case ElementID::Polyline:
            if (!selected)
                return out;
            out += (e.id() == ElementID::Polygon ? "<polygon" : "<polyline") + commonAttributes(e, n);
            // The point list is copied as stored, without the number shortening that the other
            // shapes get.
            raw(out, "points", e.getAttribute(PropertyID::Points));
            out += "/>\n";
            break;
        case ElementID::Defs:
            if (selected)
                out += "<defs>\n";
            // A selected container passes no list, so its whole subtree is asked for. An
            // unselected one omits its own tags but hands the list on, so that listed descendants
            // can still appear: with ordinals {7} and element 7 inside group 3, the group's tags
            // are missing and element 7 is still reached.
            children(out, e, selected ? nullptr : ordinals, true);
            if (selected)
                out += "</defs>\n";
            break;
        case ElementID::G:
            if (selected)
                out += "<g" + commonAttributes(e, n) + ">\n";
            // The list is handled as for defs, but the opening tag also carries the common
            // attributes, which the children inherit or are transformed by. Omitting the group
            // therefore omits those too.
            children(out, e, selected ? nullptr : ordinals, true);
            if (selected)
                out += "</g>\n";
            break;
        case ElementID::LinearGradient:
        case ElementID::RadialGradient: {
            const bool linear = e.id() == ElementID::LinearGradient;
            // Gradients do not look at the selection, because a selected shape may be painted with
            // one that is not in the list itself.
            out += (linear ? "<linearGradient" : "<radialGradient") + commonAttributes(e, n);
            // Presence decides here, not emptiness: an attribute stored as an empty string is
            // written empty and gets no default. The lambda returns a std::string by value, so the
            // temporary made from a literal such as "0%" does not dangle.
            auto text = [&](PropertyID id, const std::string& fallback) {
                return e.hasAttribute(id) ? e.getAttribute(id) : fallback;
            };
            if (linear) {
                raw(out, "x1", text(PropertyID::X1, "0%"));
                raw(out, "y1", text(PropertyID::Y1, "0%"));
                raw(out, "x2", text(PropertyID::X2, "100%"));
                raw(out, "y2", text(PropertyID::Y2, "0%"));
            } else {
                // The centre is settled first because the focal point defaults to it: cx="30%"
                // without fx gives fx="30%", not "50%".
                const std::string cx = text(PropertyID::Cx, "50%"), cy = text(PropertyID::Cy, "50%");
                raw(out, "cx", cx);
                raw(out, "cy", cy);
                raw(out, "r", text(PropertyID::R, "50%"));
                raw(out, "fx", text(PropertyID::Fx, cx));
                raw(out, "fy", text(PropertyID::Fy, cy));
            }
            if (e.hasAttribute(PropertyID::GradientUnits))
                raw(out, "gradientUnits", e.getAttribute(PropertyID::GradientUnits));
            if (e.hasAttribute(PropertyID::GradientTransform))
                raw(out, "gradientTransform", e.getAttribute(PropertyID::GradientTransform));
            if (e.hasAttribute(PropertyID::SpreadMethod))
                raw(out, "spreadMethod", e.getAttribute(PropertyID::SpreadMethod));
            out += ">\n";
            // The null list brings in every element child, since a gradient with some stops left
            // out would paint differently. Text nodes are dropped here, unlike in children().
            for (const auto& c : e.children())
                if (c->isElement())
                    out += m_children.element(static_cast<const SVGElement*>(c.get()), nullptr);
            out += linear ? "</linearGradient>\n" : "</radialGradient>\n";
            break;
        }
        case ElementID::Stop:
            out += "<stop";
            // A stop without an offset is written with "0", whereas its colour and opacity appear
            // only when present. Like gradients, stops are written whatever the selection.
            raw(out, "offset", e.hasAttribute(PropertyID::Offset) ? e.getAttribute(PropertyID::Offset) : "0");
            if (e.hasAttribute(PropertyID::StopColor)) {
                const std::string& c = e.getAttribute(PropertyID::StopColor);
                raw(out, "stop-color", n.minify ? minifyColor(c) : c);
            }
            if (e.hasAttribute(PropertyID::StopOpacity))
                raw(out, "stop-opacity", n.shorten(e.getAttribute(PropertyID::StopOpacity)));
            out += "/>\n";
            break;
        case ElementID::Svg: {
            const AttrOut attr{out};
            out += "<svg";
            // The minified root keeps only the default namespace, which a standalone SVG needs to
            // be recognised. The version, the xlink prefix, the id and the class go only into the
            // full form.
            if (n.minify) {
                out += " xmlns=\"http://www.w3.org/2000/svg\"";
            } else {
                attr("version", "1.1");
                out += " xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"";
                attr("id", e.getAttribute(PropertyID::Id));
                attr("class", e.getAttribute(PropertyID::Class));
            }
            // Stroke icons set their paint on the root: without it they draw
            // black or not at all.
            AppendRootAttributes(out, e, n);
            out += ">\n";
            // The list goes down unchanged even though the root's own tags are always written.
            // Passing null, as a selected group does, would ask for the whole document instead of
            // the listed elements.
            children(out, e, ordinals, true);
            out += "</svg>\n";
            break;
        }
        default:
            break; // nothing, and the subtree stays hidden
        }
        return out;
    }

private:
    // Element children through the minified writer; text escaped (as raw
    // text under defs, escaped all the same).
    void children(std::string& out, const SVGElement& e, const std::vector<uint32_t>* ordinals, bool withText)
    {
        // Document order is kept between elements and text. The ordinals restrict only the
        // elements; text directly inside the container is written even when the container's own
        // tags are not.
        for (const auto& c : e.children()) {
            if (c->isElement())
                out += m_children.element(static_cast<const SVGElement*>(c.get()), ordinals);
            else if (withText)
                emit_text(out, static_cast<const SVGTextNode*>(c.get())->data());
        }
    }

    // One writer serves the whole call, so that its rewriter and failure state cover the element
    // and everything below it.
    SvgWriter m_children;
};

} // namespace

std::string Document::serializeElement_Old(const Element& element, const std::vector<uint32_t>* ordinals, bool minify,
                                           int precision) const
{
    if (element.isNull())
        return std::string();
    OldSerializer serializer(minify, precision);
    std::string out = serializer.element(*element.get(), ordinals);
    // A failure discards all the markup instead of returning part of it. The caller cannot tell it
    // from a null element or an unselected shape, which also give an empty string.
    return serializer.failed() ? std::string() : out;
}

std::string Document::serializeCommonElementAttributes(const Element& element, bool minify, int precision) const
{
    if (element.isNull())
        return std::string();
    NumberRewriter numbers{minify, precision};
    // No tag is written around the attributes, and a non-empty result starts with a space. As
    // above, a failed number conversion empties the whole string.
    std::string out = commonAttributes(*element.get(), numbers);
    return numbers.failed ? std::string() : out;
}

} // namespace svgdom
