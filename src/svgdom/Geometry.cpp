/*
 * Box and matrix arithmetic for layout and bounding boxes, where validity decides whether a box
 * counts: united skips invalid boxes and mapRect passes them on as invalid.
 */
#include "svgdom/Geometry.h"

#include "render/SvgParserInternal.h"

#include <algorithm>

namespace svgdom {

Rect Rect::united(const Rect& other) const
{
    if (!other.isValid())
        return *this;
    if (!isValid())
        return other;
    const float l = std::min(x, other.x);
    const float t = std::min(y, other.y);
    const float r = std::max(right(), other.right());
    const float b = std::max(bottom(), other.bottom());
    return {l, t, r - l, b - t};
}

Transform Transform::parse(const std::string& text)
{
    float m[6];
    vxsvg__parseTransform(m, text.c_str());
    return {m[0], m[1], m[2], m[3], m[4], m[5]};
}

// The inner translation is scaled by the outer matrix: scaled(2, 2) * translated(10, 0) has e =
// 20.
Transform Transform::operator*(const Transform& in) const
{
    return {a * in.a + c * in.b,     b * in.a + d * in.b,     a * in.c + c * in.d,
            b * in.c + d * in.d,     a * in.e + c * in.f + e, b * in.e + d * in.f + f};
}

Rect Transform::mapRect(const Rect& r) const
{
    if (!r.isValid())
        return Rect::Invalid();
    // Rotation or skew can make any corner the extreme one, so two opposite corners would not be
    // enough.
    const Point p[4] = {map({r.x, r.y}), map({r.right(), r.y}), map({r.x, r.bottom()}), map({r.right(), r.bottom()})};
    float l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (int i = 1; i < 4; ++i) {
        l = std::min(l, p[i].x);
        t = std::min(t, p[i].y);
        rr = std::max(rr, p[i].x);
        bb = std::max(bb, p[i].y);
    }
    return {l, t, rr - l, bb - t};
}

} // namespace svgdom
