// Tight geometric boxes of elements: curves at their extremes, each level
// mapped through its own local transform. Read from the attribute texts
// every time; stroke, clipping and visibility play no part.
#include "svgdom/Document.h"
#include "svgdom/NumberText.h"

#include <algorithm>

namespace svgdom {

namespace {

// "0" when absent, 0 when empty, else the leading number (0 without one).
float number(const SVGElement& e, PropertyID id)
{
    if (!e.hasAttribute(id))
        return 0.0f;
    // No viewport is passed in, so percentages are not resolved against one as they are at layout.
    return leadingFloat(e.getAttribute(id), 0.0f);
}

// The parsed "d" of the element when it has usable path data.
bool pathData(const SVGElement& e, Path& path)
{
    const std::string& d = e.getAttribute(PropertyID::D);
    return !d.empty() && path.parse(d);
}

// Box of the points in a list, with commas treated as spaces. "10,20 30,5 7" gives the numbers 10,
// 20, 30, 5, 7; the points (10, 20) and (30, 5) make {10, 5, 20, 15}, and the unpaired 7 is
// ignored.
Rect pointsBox(const std::string& text)
{
    std::string s = text;
    std::replace(s.begin(), s.end(), ',', ' ');
    std::vector<float> n;
    size_t i = 0;
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; };
    while (i < s.size()) {
        while (i < s.size() && space(s[i]))
            ++i;
        size_t j = i;
        while (j < s.size() && !space(s[j]))
            ++j;
        if (j > i) {
            float v = 0.0f;
            // A token that does not convert is left out, so the numbers after it move up and pair
            // differently.
            if (toFloatC(std::string_view(s).substr(i, j - i), v) == NumberStatus::Ok)
                n.push_back(v);
        }
        i = j;
    }
    if (n.size() < 2)
        return Rect::Empty();
    float minX = n[0], minY = n[1], maxX = n[0], maxY = n[1];
    for (size_t k = 2; k + 1 < n.size(); k += 2) {
        minX = std::min(minX, n[k]);
        minY = std::min(minY, n[k + 1]);
        maxX = std::max(maxX, n[k]);
        maxY = std::max(maxY, n[k + 1]);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Rect exactBox(const SVGElement& e)
{
    Path path;
    // Usable path data is tried before the kind is looked at, so it decides the box of whatever
    // element carries it.
    if (pathData(e, path))
        return e.localTransform().mapRect(path.exactBoundingBox());
    Rect b;
    switch (e.id()) {
    case ElementID::Rect:
    case ElementID::Image:
        b = {number(e, PropertyID::X), number(e, PropertyID::Y), number(e, PropertyID::Width),
             number(e, PropertyID::Height)};
        break;
    case ElementID::Circle:
    case ElementID::Ellipse: {
        const float cx = number(e, PropertyID::Cx), cy = number(e, PropertyID::Cy);
        // Each radius falls back to "r" separately, and by presence, not by value: with r 5 and rx
        // 8 but no ry, the box is 16 wide and 10 high.
        const float rx = number(e, e.hasAttribute(PropertyID::Rx) ? PropertyID::Rx : PropertyID::R);
        const float ry = number(e, e.hasAttribute(PropertyID::Ry) ? PropertyID::Ry : PropertyID::R);
        b = {cx - rx, cy - ry, 2.0f * rx, 2.0f * ry};
        break;
    }
    case ElementID::Line: {
        const float x1 = number(e, PropertyID::X1), y1 = number(e, PropertyID::Y1);
        const float x2 = number(e, PropertyID::X2), y2 = number(e, PropertyID::Y2);
        b = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) - std::min(x1, x2),
             std::max(y1, y2) - std::min(y1, y2)};
        break;
    }
    case ElementID::Polygon:
    case ElementID::Polyline:
        b = pointsBox(e.getAttribute(PropertyID::Points));
        break;
    default: {
        // Union of the children's boxes; an all-zero box counts as none.
        Rect u = Rect::Empty();
        for (const auto& c : e.children()) {
            if (!c->isElement())
                continue;
            const Rect cb = exactBox(*static_cast<const SVGElement*>(c.get()));
            // Joined by hand because Rect::united takes the all-zero box as valid and would
            // stretch the union to the origin. Here {10, 10, 5, 5} and {20, 0, 10, 10} give {10,
            // 0, 20, 15}.
            if (u.isAllZero()) {
                u = cb;
            } else if (!cb.isAllZero()) {
                const float l = std::min(u.x, cb.x), t = std::min(u.y, cb.y);
                const float r = std::max(u.x + u.w, cb.x + cb.w), bt = std::max(u.y + u.h, cb.y + cb.h);
                u = {l, t, r - l, bt - t};
            }
        }
        // A union without width or height, such as that of one horizontal line, counts as no box.
        // It is returned unmapped because a translation would make the all-zero box nonzero, and
        // the parent would then count it.
        if (!(u.w > 0.0f) || !(u.h > 0.0f))
            return Rect::Empty();
        b = u;
        break;
    }
    }
    return e.localTransform().mapRect(b);
}

} // namespace

Box Element::exactBoundingBox() const
{
    return m_element ? exactBox(*m_element) : Box();
}

Rect SVGElement::exactBoundingBox() const
{
    Path path;
    // The path text is read afresh, but the transform is the one the last layout() stored.
    if (pathData(*this, path))
        return m_localTransform.mapRect(path.exactBoundingBox());
    return m_fillBox;
}

} // namespace svgdom
