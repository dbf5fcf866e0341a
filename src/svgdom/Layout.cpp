// Layout: local transforms, shapes, and fill and paint boxes of every
// element, computed from the attribute texts.
#include "svgdom/Document.h"
#include "svgdom/Lengths.h"
#include "svgdom/ViewBox.h"
#include "app/AsciiCase.h"

#include <algorithm>

namespace svgdom {

namespace {

// Kinds whose box comes from updateShape in layout(), not from their children.
bool isShapeKind(ElementID id)
{
    switch (id) {
    case ElementID::Path:
    case ElementID::Rect:
    case ElementID::Circle:
    case ElementID::Ellipse:
    case ElementID::Line:
    case ElementID::Polygon:
    case ElementID::Polyline: return true;
    default: return false;
    }
}

// Whether a child's box counts in its parent's: what draws where it stands.
bool contributesToParentBox(const SVGElement& e)
{
    if (VxIsKeyword(e.getAttribute(PropertyID::Display), "none"))
        return false;
    switch (e.id()) {
    case ElementID::G:
    case ElementID::Svg:
    case ElementID::Use:
    case ElementID::Image:
    case ElementID::Text:
    case ElementID::Tspan: return true;
    case ElementID::Symbol: return e.isUseCopy();
    default: return isShapeKind(e.id());
    }
}

// The result points into s, so s must outlive it.
std::string_view trimmed(const std::string& s)
{
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\n' || s[b] == '\r'))
        ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\n' || s[e - 1] == '\r'))
        --e;
    return std::string_view(s).substr(b, e - b);
}

// The fallback serves both for a missing attribute and for text that parseLength refuses. Callers
// pick a value that suits them, such as -1 where they must tell "not given" from 0. Percentages
// refer to the viewport held in state.
float lengthAttribute(const SVGElement& e, PropertyID id, LengthDirection direction, const LayoutState& state,
                      float fallback, bool allowNegative)
{
    if (!e.hasAttribute(id))
        return fallback;
    Length l;
    if (!parseLength(e.getAttribute(id), l, allowNegative))
        return fallback;
    return resolveLength(l, direction, state.viewportWidth, state.viewportHeight);
}

} // namespace

Rect SVGElement::updateShape(Path&, const LayoutState&) const
{
    return Rect::Empty();
}

// Works down and then up the tree: the inherited state is updated and handed to the children, and
// afterwards a container builds its boxes from theirs. The state is a copy, so a stroke or
// viewport set here reaches descendants but not siblings.
void SVGElement::layout(const LayoutState& inherited)
{
    LayoutState state = inherited;
    // "inherit" and blank text leave the parent's setting as it is; other text except "none" turns
    // the stroke on.
    if (hasAttribute(PropertyID::Stroke)) {
        const std::string_view v = trimmed(getAttribute(PropertyID::Stroke));
        if (v == "none")
            state.strokePainted = false;
        else if (v != "inherit" && !v.empty())
            state.strokePainted = true;
    }
    // Resolved here, before an svg element changes the viewport below, so a percentage refers to
    // the surrounding viewport. Descendants inherit the resulting number, not the percentage.
    if (hasAttribute(PropertyID::StrokeWidth)) {
        Length l;
        if (parseLength(getAttribute(PropertyID::StrokeWidth), l, false))
            state.strokeWidth = resolveLength(l, LengthDirection::Diagonal, state.viewportWidth, state.viewportHeight);
    }

    // Set on each layout, so a removed transform attribute does not leave its old matrix behind.
    m_localTransform = hasAttribute(PropertyID::Transform) ? Transform::parse(getAttribute(PropertyID::Transform))
                                                            : Transform::identity();
    if (m_id == ElementID::Use) {
        const float x = lengthAttribute(*this, PropertyID::X, LengthDirection::Horizontal, state, 0.0f, true);
        const float y = lengthAttribute(*this, PropertyID::Y, LengthDirection::Vertical, state, 0.0f, true);
        // Multiplied on the right, so the x and y offset applies before the element's own
        // transform: with "scale(2)" and x = 10, the content's origin lands at 20.
        m_localTransform = m_localTransform * Transform::translated(x, y);
    } else if (m_id == ElementID::Svg) {
        float w, h;
        // The root takes its size from the document, and its x, y, width and height attributes are
        // not read here. A nested svg is placed and sized within the current viewport, at 100%
        // where a size is missing.
        if (document() && document()->rootElement() == this) {
            w = document()->width();
            h = document()->height();
        } else {
            const float x = lengthAttribute(*this, PropertyID::X, LengthDirection::Horizontal, state, 0.0f, true);
            const float y = lengthAttribute(*this, PropertyID::Y, LengthDirection::Vertical, state, 0.0f, true);
            m_localTransform = m_localTransform * Transform::translated(x, y);
            const Length full{100.0f, LengthUnit::Percent};
            w = lengthAttribute(*this, PropertyID::Width, LengthDirection::Horizontal, state,
                                resolveLength(full, LengthDirection::Horizontal, state.viewportWidth, state.viewportHeight), false);
            h = lengthAttribute(*this, PropertyID::Height, LengthDirection::Vertical, state,
                                resolveLength(full, LengthDirection::Vertical, state.viewportWidth, state.viewportHeight), false);
        }
        Rect viewBox;
        if (parseViewBox(getAttribute(PropertyID::ViewBox), viewBox)) {
            // The viewBox mapping goes innermost, so children are measured in viewBox units. Their
            // percentages follow: with a viewBox 100 wide, a child width of 50% is 50 units,
            // whatever w is.
            m_localTransform = m_localTransform *
                               viewBoxTransform(viewBox, getAttribute(PropertyID::PreserveAspectRatio), w, h);
            state.viewportWidth = viewBox.w;
            state.viewportHeight = viewBox.h;
        } else {
            state.viewportWidth = w;
            state.viewportHeight = h;
        }
    }

    // Must come after the state is final and before the union below, which reads each child's
    // fresh transform and boxes.
    for (const auto& child : m_children)
        if (child->isElement())
            static_cast<SVGElement*>(child.get())->layout(state);

    // updateShape appends to the path, so without this the outline from the previous layout would
    // remain.
    m_path.clear();
    if (isShapeKind(m_id)) {
        m_fillBox = updateShape(m_path, state);
        m_paintBox = m_fillBox;
        // Half of the stroke lies outside the outline: width 4 turns {10, 10, 20, 20} into {8, 8,
        // 24, 24}. The test for an empty path keeps a shape that draws nothing at an all-zero box,
        // which the parent then skips.
        if (!m_path.empty() && state.strokePainted && state.strokeWidth > 0.0f)
            m_paintBox = m_fillBox.inflated(state.strokeWidth / 2.0f);
        return;
    }
    if (m_id == ElementID::Image) {
        const float x = lengthAttribute(*this, PropertyID::X, LengthDirection::Horizontal, state, 0.0f, true);
        const float y = lengthAttribute(*this, PropertyID::Y, LengthDirection::Vertical, state, 0.0f, true);
        const float w = lengthAttribute(*this, PropertyID::Width, LengthDirection::Horizontal, state, 0.0f, false);
        const float h = lengthAttribute(*this, PropertyID::Height, LengthDirection::Vertical, state, 0.0f, false);
        // Without a positive width and height the box is all-zero, so the parent leaves the image
        // out.
        m_fillBox = w > 0.0f && h > 0.0f ? Rect{x, y, w, h} : Rect::Empty();
        m_paintBox = m_fillBox;
        return;
    }
    // Starts from the invalid box because united ignores it. Starting from the empty box would
    // pull in the origin: a child at {10, 10, 5, 5} would give {0, 0, 15, 15}.
    Rect fill = Rect::Invalid(), paint = Rect::Invalid();
    for (const auto& child : m_children) {
        if (!child->isElement())
            continue;
        const SVGElement& c = *static_cast<const SVGElement*>(child.get());
        // The all-zero test must come before mapping, since a translation by (10, 5) would turn
        // such a box into {10, 5, 0, 0} and it would count as a point. A horizontal line has zero
        // height but is not all-zero, so it counts.
        if (!contributesToParentBox(c) || c.m_fillBox.isAllZero())
            continue;
        // Stored boxes are in the element's own coordinates, without its local transform. The
        // child's transform brings them into this element's space.
        fill = fill.united(c.m_localTransform.mapRect(c.m_fillBox));
        paint = paint.united(c.m_localTransform.mapRect(c.m_paintBox));
    }
    // With no contributing child the union is still invalid; the all-zero box is stored so that
    // parents recognise it as nothing to add.
    m_fillBox = fill.isValid() ? fill : Rect::Empty();
    m_paintBox = paint.isValid() ? paint : Rect::Empty();
}

// --- Shapes ---------------------------------------------------------------------------

Rect SVGPathElement::updateShape(Path& path, const LayoutState&) const
{
    if (!path.parse(getAttribute(PropertyID::D)))
        return Rect::Empty();
    return path.boundingBox();
}

Rect SVGRectElement::updateShape(Path& path, const LayoutState& s) const
{
    const float x = lengthAttribute(*this, PropertyID::X, LengthDirection::Horizontal, s, 0.0f, true);
    const float y = lengthAttribute(*this, PropertyID::Y, LengthDirection::Vertical, s, 0.0f, true);
    const float w = lengthAttribute(*this, PropertyID::Width, LengthDirection::Horizontal, s, 0.0f, false);
    const float h = lengthAttribute(*this, PropertyID::Height, LengthDirection::Vertical, s, 0.0f, false);
    // Returning before the path is filled also keeps the stroke from widening the box. Past this
    // point w and h are positive, as std::clamp below needs an upper bound that is not under its
    // lower one.
    if (w <= 0.0f || h <= 0.0f)
        return Rect::Empty();
    // A radius given alone serves for both.
    float rx = lengthAttribute(*this, PropertyID::Rx, LengthDirection::Horizontal, s, -1.0f, false);
    float ry = lengthAttribute(*this, PropertyID::Ry, LengthDirection::Vertical, s, -1.0f, false);
    if (rx < 0.0f)
        rx = ry;
    if (ry < 0.0f)
        ry = rx;
    // Clamped only after one radius has been copied to the other, so each is cut to its own half
    // side: w = 10, h = 40 and rx = 8 alone give 5 and 8, not 5 and 5. With neither given both are
    // still -1 and become 0, which means square corners.
    rx = std::clamp(rx, 0.0f, w / 2.0f);
    ry = std::clamp(ry, 0.0f, h / 2.0f);
    path.addRect(x, y, w, h, rx, ry);
    return {x, y, w, h};
}

Rect SVGEllipseElement::updateShape(Path& path, const LayoutState& s) const
{
    float rx = lengthAttribute(*this, PropertyID::Rx, LengthDirection::Diagonal, s, 0.0f, false);
    float ry = lengthAttribute(*this, PropertyID::Ry, LengthDirection::Diagonal, s, 0.0f, false);
    // Zero stands for both "missing" and "given as 0", so "r" steps in for either. If just one of
    // the two is positive, "r" is not read and the ellipse is empty.
    if (rx == 0.0f && ry == 0.0f) {
        rx = lengthAttribute(*this, PropertyID::R, LengthDirection::Diagonal, s, 0.0f, false);
        ry = rx;
    }
    // Written as negated comparisons so that a NaN radius also ends here.
    if (!(rx > 0.0f) || !(ry > 0.0f))
        return Rect::Empty();
    const float cx = lengthAttribute(*this, PropertyID::Cx, LengthDirection::Horizontal, s, 0.0f, true);
    const float cy = lengthAttribute(*this, PropertyID::Cy, LengthDirection::Vertical, s, 0.0f, true);
    path.addEllipse(cx, cy, rx, ry);
    return {cx - rx, cy - ry, rx + rx, ry + ry};
}

Rect SVGCircleElement::updateShape(Path& path, const LayoutState& s) const
{
    const float r = lengthAttribute(*this, PropertyID::R, LengthDirection::Diagonal, s, 0.0f, false);
    if (!(r > 0.0f))
        return Rect::Empty();
    const float cx = lengthAttribute(*this, PropertyID::Cx, LengthDirection::Horizontal, s, 0.0f, true);
    const float cy = lengthAttribute(*this, PropertyID::Cy, LengthDirection::Vertical, s, 0.0f, true);
    path.addEllipse(cx, cy, r, r);
    return {cx - r, cy - r, r + r, r + r};
}

Rect SVGLineElement::updateShape(Path& path, const LayoutState& s) const
{
    const float x1 = lengthAttribute(*this, PropertyID::X1, LengthDirection::Horizontal, s, 0.0f, true);
    const float y1 = lengthAttribute(*this, PropertyID::Y1, LengthDirection::Vertical, s, 0.0f, true);
    const float x2 = lengthAttribute(*this, PropertyID::X2, LengthDirection::Horizontal, s, 0.0f, true);
    const float y2 = lengthAttribute(*this, PropertyID::Y2, LengthDirection::Vertical, s, 0.0f, true);
    path.moveTo(x1, y1);
    path.lineTo(x2, y2);
    // Taken from the path, so the two ends may come in any order.
    return path.boundingBox();
}

Rect SVGPolyElement::updateShape(Path& path, const LayoutState&) const
{
    std::vector<float> n;
    parseNumberList(getAttribute(PropertyID::Points), n);
    // Guards the reads of n[0] and n[1]; a lone number makes no point.
    if (n.size() < 2)
        return Rect::Empty();
    path.moveTo(n[0], n[1]);
    // Stops at the last full pair: "0,0 10,0 10" draws to (10, 0) and drops the final 10.
    for (size_t i = 2; i + 1 < n.size(); i += 2)
        path.lineTo(n[i], n[i + 1]);
    // The one difference between the two kinds. The closing edge joins points already in the path.
    if (id() == ElementID::Polygon)
        path.close();
    return path.boundingBox();
}

} // namespace svgdom
