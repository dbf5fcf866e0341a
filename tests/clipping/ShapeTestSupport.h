// Helpers shared by the polygon tests: building graphs from rings, measuring
// results and an independent winding-number reference.
#pragma once

#include <utility>
#include <vector>

#include <2geom/point.h>

#include "clipping/Shape.h"

// The tests' hands on a shape's blocks and bookkeeping, to set up states of
// the sweep that no public call makes.
struct ShapeTestAccess {
    static auto& points(Shape& s) { return s.points; }
    static auto& edges(Shape& s) { return s.edges; }
    static auto& pointData(Shape& s) { return s.pointData; }
    static auto& edgeData(Shape& s) { return s.edgeData; }
    static auto& sweepSrcData(Shape& s) { return s.sweepSrcData; }
    static auto& sweepDestData(Shape& s) { return s.sweepDestData; }
    static auto& backData(Shape& s) { return s.backData; }
    static int& kind(Shape& s) { return s.kind; }
    static bool& boxValid(Shape& s) { return s.boxValid; }
    static int pointCapacity(Shape const& s) { return s.pointCapacity; }
    static int edgeCapacity(Shape const& s) { return s.edgeCapacity; }
    static bool edgesNeedSorting(Shape const& s) { return s.edgesNeedSorting; }
};

namespace shapetest {

using Ring = std::vector<Geom::Point>;

// Adds each ring as a closed chain of edges in the given point order.
inline void AddRings(Shape& shape, std::vector<Ring> const& rings)
{
    for (Ring const& ring : rings) {
        int base = shape.numberOfPoints();
        for (Geom::Point const& p : ring)
            shape.AddPoint(p);
        int n = static_cast<int>(ring.size());
        for (int i = 0; i < n; i++)
            shape.AddEdge(base + i, base + (i + 1) % n);
    }
}

inline Shape FromRings(std::vector<Ring> const& rings)
{
    Shape shape;
    AddRings(shape, rings);
    return shape;
}

// Area enclosed with the inside on the left of every edge (y down), so a
// counter-clockwise ring on the screen counts positive.
inline double InsideArea(Shape const& s)
{
    double sum = 0;
    for (int e = 0; e < s.numberOfEdges(); e++) {
        Geom::Point a = s.getPoint(s.getEdge(e).st).x;
        Geom::Point b = s.getPoint(s.getEdge(e).en).x;
        sum += a[Geom::X] * b[Geom::Y] - b[Geom::X] * a[Geom::Y];
    }
    return -sum / 2;
}

// Winding number of p for a set of directed segments, counted with the
// inside-on-the-left convention: +1 for each counter-clockwise (on screen)
// ring around p.
inline int ReferenceWinding(std::vector<std::pair<Geom::Point, Geom::Point>> const& segments, Geom::Point p)
{
    int w = 0;
    for (auto const& [a, b] : segments) {
        double ay = a[Geom::Y], by = b[Geom::Y];
        bool upward = ay <= p[Geom::Y] && by > p[Geom::Y];
        bool downward = by <= p[Geom::Y] && ay > p[Geom::Y];
        if (!upward && !downward)
            continue;
        double t = (p[Geom::Y] - ay) / (by - ay);
        double x = a[Geom::X] + t * (b[Geom::X] - a[Geom::X]);
        if (x > p[Geom::X])
            w += upward ? -1 : 1;
    }
    return w;
}

// The reference windings just left and just right of the middle of edge e,
// at the given distance from it.
inline std::pair<int, int> ReferenceSideWindings(std::vector<std::pair<Geom::Point, Geom::Point>> const& segments,
                                                 Shape const& s, int e, double distance)
{
    Geom::Point a = s.getPoint(s.getEdge(e).st).x, b = s.getPoint(s.getEdge(e).en).x;
    Geom::Point dir = (b - a) / Geom::L2(b - a);
    Geom::Point mid = (a + b) / 2, left(dir[Geom::Y], -dir[Geom::X]);
    return {ReferenceWinding(segments, mid + left * distance), ReferenceWinding(segments, mid - left * distance)};
}

inline std::vector<std::pair<Geom::Point, Geom::Point>> Segments(Shape const& s)
{
    std::vector<std::pair<Geom::Point, Geom::Point>> out;
    for (int e = 0; e < s.numberOfEdges(); e++)
        out.emplace_back(s.getPoint(s.getEdge(e).st).x, s.getPoint(s.getEdge(e).en).x);
    return out;
}

inline std::vector<std::pair<Geom::Point, Geom::Point>> Segments(std::vector<Ring> const& rings)
{
    std::vector<std::pair<Geom::Point, Geom::Point>> out;
    for (Ring const& r : rings)
        for (size_t i = 0; i < r.size(); i++)
            out.emplace_back(r[i], r[(i + 1) % r.size()]);
    return out;
}

} // namespace shapetest
