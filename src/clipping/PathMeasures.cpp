// Measuring a Path: bounding boxes, points and tangents on commands, length,
// shoelace sum and the split into subpaths.
#include <algorithm>
#include <cmath>

#include "clipping/Path.h"

using Geom::Point;
using Geom::X;
using Geom::Y;

namespace {

// Compared with the absolute value of Surface, which is twice the enclosed area, so a subpath
// enclosing up to 0.00005 square units counts as having no surface.
constexpr double kSubpathSurfaceThreshold = 0.0001;
constexpr double kSubpathFlatteningTolerance = 1.0;

// Grows the box to hold p. The first point replaces the zeros the callers start with; otherwise
// the origin would be part of the box. A lone point (5, 7) gives 5, 7, 5, 7.
void Widen(bool& first, Point const& p, double& minX, double& minY, double& maxX, double& maxY)
{
    if (first) {
        minX = maxX = p[X];
        minY = maxY = p[Y];
        first = false;
        return;
    }
    minX = std::min(minX, p[X]);
    minY = std::min(minY, p[Y]);
    maxX = std::max(maxX, p[X]);
    maxY = std::max(maxY, p[Y]);
}

} // namespace

// Takes in only the points where commands end, without flattening, so a cubic or arc that bulges
// beyond its ends can leave this box. With no drawing command all four values stay 0.
void Path::FastBBox(double& minX, double& minY, double& maxX, double& maxY) const
{
    minX = minY = maxX = maxY = 0;
    bool first = true;
    for (size_t i = 0; i < commands.size(); ++i) {
        const int kind = commands[i]->kind();
        if (kind == CmdMoveTo || kind == CmdLineTo || kind == CmdCubicTo || kind == CmdArcTo)
            Widen(first, PrevPoint(static_cast<int>(i)), minX, minY, maxX, maxY);
    }
}

// Follows curves as closely as the polyline does, and depends on the polyline having been made
// beforehand; an empty one gives zeros.
void Path::PolylineBoundingBox(double& minX, double& minY, double& maxX, double& maxY) const
{
    minX = minY = maxX = maxY = 0;
    bool first = true;
    for (auto const& p : polyline)
        Widen(first, p.point, minX, minY, maxX, maxY);
}

// Commands without a drawn piece of their own are redirected to a neighbour before the point is
// computed. A piece out of range, or a moveto that ends the path, gives (0, 0).
void Path::PointAt(int piece, double t, Point& pos) const
{
    const int count = static_cast<int>(commands.size());
    for (;;) {
        if (piece < 0 || piece >= count) {
            pos = Point(0, 0);
            return;
        }
        PathDescr const* command = commands[piece].get();
        switch (command->kind()) {
        case CmdMoveTo:
            ++piece;
            t = 0;
            continue;
        // A close counts here as the end of the command before it, whatever t is, whereas
        // PointAndTangentAt walks along the closing segment.
        case CmdClose:
        case CmdForced:
            --piece;
            t = 1;
            continue;
        default:
            break;
        }
        Point tangent;
        PointAndTangentAt(piece, t, pos, tangent);
        return;
    }
}

// The tangent is written only when a segment is evaluated; an index out of range sets pos alone,
// so callers should initialise tangent.
void Path::PointAndTangentAt(int piece, double t, Point& pos, Point& tangent) const
{
    const int count = static_cast<int>(commands.size());
    for (;;) {
        if (piece < 0 || piece >= count) {
            pos = Point(0, 0);
            return;
        }
        PathDescr const* command = commands[piece].get();
        // Commands store only their own end, so the start has to come from the command before.
        const Point start = PrevPoint(piece - 1);
        double speed = 0;
        double radius = 0;
        switch (command->kind()) {
        case CmdMoveTo:
            ++piece;
            t = 0;
            continue;
        case CmdForced:
            --piece;
            t = 1;
            continue;
        case CmdLineTo:
            TangentOnSegAt(t, start, *static_cast<PathDescrLineTo const*>(command), pos, tangent, speed);
            return;
        case CmdCubicTo:
            TangentOnCubAt(t, start, *static_cast<PathDescrCubicTo const*>(command), false, pos, tangent, speed,
                           radius);
            return;
        case CmdArcTo:
            TangentOnArcAt(t, start, *static_cast<PathDescrArcTo const*>(command), pos, tangent, speed, radius);
            return;
        case CmdClose: {
            // The closing segment back to the subpath's moveto.
            for (int k = piece - 1; k >= 0; --k) {
                if (commands[k]->kind() == CmdMoveTo) {
                    const PathDescrLineTo closing(static_cast<PathDescrMoveTo const*>(commands[k].get())->point);
                    TangentOnSegAt(t, start, closing, pos, tangent, speed);
                    return;
                }
            }
            return;
        }
        default:
            return;
        }
    }
}

// False for an index out of range, and for a close, although that is drawn straight.
bool Path::IsLineSegment(int piece) const
{
    return piece >= 0 && piece < static_cast<int>(commands.size()) && commands[piece]->kind() == CmdLineTo;
}

double Path::Length() const
{
    double length = 0;
    for (size_t i = 1; i < polyline.size(); ++i) {
        // The jump to a new subpath is not drawn. Points (0,0), (3,4), moveto (10,4), (10,6) give
        // 5 + 2 = 7.
        if (polyline[i].pointKind != PointMoveTo)
            length += Geom::L2(polyline[i].point - polyline[i - 1].point);
    }
    return length;
}

// The sum is not halved and its sign follows the direction: (0,0), (1,0), (1,1), (0,1), (0,0)
// gives 2.
double Path::Surface() const
{
    if (polyline.empty())
        return 0;
    Point runStart = polyline[0].point;
    Point previous = runStart;
    double sum = 0;
    for (auto const& p : polyline) {
        const Point r = p.point;
        if (p.pointKind == PointMoveTo) {
            // Adds the edge from the end of the finished run back to its start. For the very first
            // point both are the same, so this adds 0.
            sum += previous[X] * runStart[Y] - runStart[X] * previous[Y];
            runStart = r;
            previous = r;
        } else {
            sum += previous[X] * r[Y] - r[X] * previous[Y];
            previous = r;
        }
    }
    return sum;
}

// The caller owns the returned paths, which are rebuilt copies; this path is unchanged. Commands
// ahead of the first moveto are dropped.
std::vector<std::unique_ptr<Path>> Path::SubPaths(bool dropWithoutSurface) const
{
    std::vector<std::unique_ptr<Path>> result;
    std::unique_ptr<Path> current;
    auto finish = [&]() {
        if (!current)
            return;
        // A moveto with nothing after it is discarded.
        if (current->commands.size() >= 2) {
            // Surface reads the polyline, so the conversion has to come first. It runs even when
            // nothing is filtered, so returned paths are already flattened.
            current->Convert(kSubpathFlatteningTolerance);
            // The absolute value keeps subpaths of either direction.
            if (!dropWithoutSurface || std::fabs(current->Surface()) > kSubpathSurfaceThreshold)
                result.push_back(std::move(current));
        }
        current.reset();
    };
    for (auto const& command : commands) {
        switch (command->kind()) {
        case CmdMoveTo:
            finish();
            current = std::make_unique<Path>();
            current->SetBackData(false);
            current->MoveTo(static_cast<PathDescrMoveTo const*>(command.get())->point);
            break;
        case CmdLineTo:
            if (current)
                current->LineTo(static_cast<PathDescrLineTo const*>(command.get())->point);
            break;
        case CmdCubicTo:
            if (current) {
                auto const* cubic = static_cast<PathDescrCubicTo const*>(command.get());
                current->CubicTo(cubic->point, cubic->startTangent, cubic->endTangent);
            }
            break;
        case CmdArcTo:
            if (current) {
                auto const* arc = static_cast<PathDescrArcTo const*>(command.get());
                current->ArcTo(arc->point, arc->radiusX, arc->radiusY, arc->rotation, arc->largeArc,
                               arc->negativeSweep);
            }
            break;
        case CmdClose:
            if (current)
                current->Close();
            break;
        // Forced points are not carried over into the subpaths.
        default:
            break;
        }
    }
    // No moveto follows the last subpath, so it is finished here.
    finish();
    return result;
}
