// Styles in force: each element from the root down is pushed onto the SVG
// parser's attribute stack with its presentation attributes, so inheritance,
// colours (names, currentColor), lengths and keywords are read exactly as the
// renderer reads them.
#include "svgdom/StyleInForce.h"

#include "render/SvgParserInternal.h"
#include "svgdom/Document.h"
#include "svgdom/ViewBox.h"

#include <cstdlib>
#include <cstring>

namespace svgdom {

namespace {

// What the writers need of the parser's presentation attributes; opacity
// and visibility are read here, since they apply down the tree.
const PropertyID kPaintProperties[] = {
    PropertyID::Color,
    PropertyID::Display,
    PropertyID::Fill,
    PropertyID::FillOpacity,
    PropertyID::FillRule,
    PropertyID::Stroke,
    PropertyID::StrokeWidth,
    PropertyID::StrokeDasharray,
    PropertyID::StrokeDashoffset,
    PropertyID::StrokeOpacity,
    PropertyID::StrokeLinecap,
    PropertyID::StrokeLinejoin,
    PropertyID::StrokeMiterlimit,
    PropertyID::FontSize,
    PropertyID::StopColor,
    PropertyID::StopOpacity,
};

// Red sits in the lowest byte, so 0x00336699 gives r = 0x99, g = 0x66, b = 0x33. The top byte is
// ignored because alpha travels separately.
void unpack(uint32_t colour, uint8_t& r, uint8_t& g, uint8_t& b)
{
    r = static_cast<uint8_t>(colour & 0xFF);
    g = static_cast<uint8_t>((colour >> 8) & 0xFF);
    b = static_cast<uint8_t>((colour >> 16) & 0xFF);
}

// Turns the parser's paint fields into a PaintInForce: has == 2 takes the gradient id, has == 1
// takes a colour, and any other value leaves the kind None. The opacity is stored in every case
// and not multiplied into alpha.
PaintInForce paint(const VXSVGattrib& a, char has, const char* gradient, uint32_t colour, float colourAlpha,
                   char current, float opacity)
{
    PaintInForce p;
    p.opacity = opacity;
    if (has == 2) {
        p.kind = PaintInForce::Kind::Gradient;
        p.gradientId = gradient;
    } else if (has == 1) {
        p.kind = PaintInForce::Kind::Colour;
        // currentColor is replaced here, after the whole chain has been read, so an inherited
        // currentColor fill takes the "color" in force at the element itself.
        unpack(current ? a.color : colour, p.r, p.g, p.b);
        p.alpha = current ? a.colorAlpha : colourAlpha;
    }
    return p;
}

std::string trimmedLower(const std::string& s)
{
    size_t b = 0, e = s.size();
    while (b < e && std::strchr(" \t\r\n", s[b]))
        ++b;
    while (e > b && std::strchr(" \t\r\n", s[e - 1]))
        --e;
    std::string r = s.substr(b, e - b);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return r;
}

} // namespace

bool StyleInForce::drawsNothing() const
{
    if (!visible || opacity <= 0.0f)
        return true;
    // Only a plain colour is judged by its alpha. A gradient with opacity above 0 counts as
    // showing, since its stops are not looked at here.
    auto shows = [](const PaintInForce& p) {
        return p.painted() && p.opacity > 0.0f && !(p.kind == PaintInForce::Kind::Colour && p.alpha <= 0.0f);
    };
    const bool filled = shows(fill);
    const bool stroked = shows(stroke) && strokeWidth > 0.0f;
    return !filled && !stroked;
}

StyleResolver::StyleResolver()
    : m_parser(vxsvg__createParser())
{
}

StyleResolver::~StyleResolver()
{
    vxsvg__deleteParser(m_parser);
}

// Replays the chain from the root down to the element on the parser's attribute stack, then copies
// the top record into a StyleInForce. Without a parser the default style comes back.
StyleInForce StyleResolver::resolve(const SVGElement& element)
{
    StyleInForce s;
    if (!m_parser)
        return s;
    std::vector<const SVGElement*> chain;
    for (const SVGElement* e = &element; e; e = e->parentElement())
        chain.push_back(e);

    VXSVGparser* p = m_parser;
    // The parser is reused and the pushes below are never popped, so this reset keeps a call from
    // building on the levels left by the previous one.
    p->attrTop = 0;
    p->dpi = 96.0f;
    // Percentages of stroke widths refer to the root's view box.
    const SVGElement& root = *chain.back();
    // If the root has no usable view box, the document's size stands in for it, or zeros when the
    // root belongs to no document.
    Rect view;
    if (!parseViewBox(root.getAttribute(PropertyID::ViewBox), view)) {
        const Document* doc = root.document();
        view = {0.0f, 0.0f, doc ? doc->width() : 0.0f, doc ? doc->height() : 0.0f};
    }
    p->viewMinX = view.x;
    p->viewMinY = view.y;
    p->viewWidth = view.w;
    p->viewHeight = view.h;

    std::string visibility;
    // The chain was gathered from the element upwards, so it is walked backwards: ancestors must
    // be pushed before the descendants that inherit from them or override them.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const SVGElement& e = **it;
        vxsvg__pushAttr(p);
        for (PropertyID id : kPaintProperties)
            if (e.hasAttribute(id))
                vxsvg__parseAttr(p, propertyName(id), e.getAttribute(id).c_str());
        // Opacity multiplies down the tree while own restarts at 1 for each element. With 0.5 on
        // the root, 0.5 on a group and none on the shape, opacity ends at 0.25 and ownOpacity at
        // 1.
        float own = 1.0f;
        if (e.hasAttribute(PropertyID::Opacity))
            own = vxsvg__parseOpacity(e.getAttribute(PropertyID::Opacity).c_str());
        s.opacity *= own;
        s.ownOpacity = own;
        // The nearest element that sets a value other than "inherit" wins, so "visible" on a child
        // undoes "hidden" on its parent.
        if (e.hasAttribute(PropertyID::Visibility)) {
            const std::string v = trimmedLower(e.getAttribute(PropertyID::Visibility));
            if (v != "inherit")
                visibility = v;
        }
    }
    const VXSVGattrib& a = *vxsvg__getAttr(p);
    s.fill = paint(a, a.hasFill, a.fillGradient, a.fillColor, a.fillColorAlpha, a.fillCurrent, a.fillOpacity);
    s.stroke = paint(a, a.hasStroke, a.strokeGradient, a.strokeColor, a.strokeColorAlpha, a.strokeCurrent,
                     a.strokeOpacity);
    s.strokeWidth = a.strokeWidth;
    s.cap = a.strokeLineCap == VXSVG_CAP_ROUND    ? StyleInForce::Cap::Round
            : a.strokeLineCap == VXSVG_CAP_SQUARE ? StyleInForce::Cap::Square
                                                  : StyleInForce::Cap::Butt;
    s.join = a.strokeLineJoin == VXSVG_JOIN_ROUND   ? StyleInForce::Join::Round
             : a.strokeLineJoin == VXSVG_JOIN_BEVEL ? StyleInForce::Join::Bevel
                                                    : StyleInForce::Join::Miter;
    s.miterLimit = a.miterLimit;
    s.evenOdd = a.fillRule == VXSVG_FILLRULE_EVENODD;
    s.dashes.assign(a.strokeDashArray, a.strokeDashArray + a.strokeDashCount);
    s.dashOffset = a.strokeDashOffset;
    // Both conditions must hold: the parser's own visible flag and the visibility keyword tracked
    // in the loop.
    s.visible = a.visible != 0 && visibility != "hidden" && visibility != "collapse";
    unpack(a.color, s.colourR, s.colourG, s.colourB);
    s.colourAlpha = a.colorAlpha;
    unpack(a.stopCurrent ? a.color : a.stopColor, s.stopR, s.stopG, s.stopB);
    // Stop opacity and colour alpha multiply into one value: 0.5 with a colour alpha of 0.5 gives
    // 0.25.
    s.stopAlpha = a.stopOpacity * (a.stopCurrent ? a.colorAlpha : a.stopColorAlpha);
    return s;
}

} // namespace svgdom
