// Paths of the SVG document layer: moves, lines, cubic curves and closes.
// Every other path command of SVG path data is turned into these: quadratic
// curves into the exact cubics, elliptical arcs into cubic approximations.
#pragma once

#include "svgdom/Geometry.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace svgdom {

enum class PathCommand : uint8_t
{
    MoveTo,  // one point
    LineTo,  // one point
    CubicTo, // two control points and the end point
    Close,   // no point
};

class Path {
public:
    void moveTo(float x, float y);
    void lineTo(float x, float y);
    void cubicTo(float x1, float y1, float x2, float y2, float x3, float y3);
    void quadTo(float x0, float y0, float x1, float y1, float x2, float y2);
    // Elliptical arc from (x0, y0) to (x, y) as SVG path data describes it.
    void arcTo(float x0, float y0, float rx, float ry, float angle, bool largeArc, bool sweep, float x, float y);
    void close();
    void addEllipse(float cx, float cy, float rx, float ry);
    void addRect(float x, float y, float w, float h, float rx, float ry);
    void clear();

    bool empty() const { return m_commands.empty(); }
    const std::vector<PathCommand>& commands() const { return m_commands; }
    const std::vector<Point>& points() const { return m_points; }

    // Box of all points, control points included; empty for no points.
    Rect boundingBox() const;
    // Box of the drawn geometry, curves measured at their extremes.
    Rect exactBoundingBox() const;

    // Reads SVG path data. Data that does not start with a moveto or that
    // holds anything the grammar does not allow is refused as a whole:
    // the result is false and the path is left empty.
    bool parse(std::string_view data);

private:
    std::vector<PathCommand> m_commands;
    std::vector<Point> m_points;
};

} // namespace svgdom
