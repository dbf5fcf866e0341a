// Points, boxes and affine transforms of the SVG document layer, in single
// precision.
#pragma once

#include <string>

namespace svgdom {

struct Point
{
    float x = 0.0f;
    float y = 0.0f;
};

// A box: minimum corner (x, y), size w x h. (0, 0, 0, 0) is the empty box and
// (0, 0, -1, -1) the invalid one.
struct Rect
{
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    static constexpr Rect Empty() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Rect Invalid() { return {0.0f, 0.0f, -1.0f, -1.0f}; }

    bool isValid() const { return w >= 0.0f && h >= 0.0f; }
    bool isAllZero() const { return x == 0.0f && y == 0.0f && w == 0.0f && h == 0.0f; }
    float right() const { return x + w; }
    float bottom() const { return y + h; }
    // Smallest box holding both; an invalid box adds nothing.
    Rect united(const Rect& other) const;
    Rect inflated(float d) const { return {x - d, y - d, w + 2.0f * d, h + 2.0f * d}; }
    bool operator==(const Rect& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
};

using Box = Rect;

// The matrix that maps (x, y) to (a·x + c·y + e, b·x + d·y + f).
struct Transform
{
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, e = 0.0f, f = 0.0f;

    static Transform identity() { return {}; }
    static Transform translated(float tx, float ty) { return {1.0f, 0.0f, 0.0f, 1.0f, tx, ty}; }
    static Transform scaled(float sx, float sy) { return {sx, 0.0f, 0.0f, sy, 0.0f, 0.0f}; }
    // A transform list ("translate(10) rotate(30)"); items it cannot read are
    // left out, as the program's own SVG parser does.
    static Transform parse(const std::string& text);

    // this after inner: maps a point by inner first.
    Transform operator*(const Transform& inner) const;
    bool isIdentity() const { return a == 1.0f && b == 0.0f && c == 0.0f && d == 1.0f && e == 0.0f && f == 0.0f; }
    Point map(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    // Axis-aligned box of the four mapped corners; an invalid box stays invalid.
    Rect mapRect(const Rect& r) const;
};

} // namespace svgdom
