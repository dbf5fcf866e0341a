// Exchange of a Path with the geometry library's path vectors, and
// transforms through it. The library throws; nothing escapes from here.
#include <cmath>
#include <exception>

#include <2geom/bezier-curve.h>
#include <2geom/elliptical-arc.h>
#include <2geom/path.h>
#include <2geom/pathvector.h>
#include <2geom/sbasis-to-bezier.h>
#include <2geom/transforms.h>

#include "clipping/Path.h"

using Geom::Point;

namespace {

// Greatest distance of an inner control point from the line through the curve's ends at which the
// curve still counts as straight.
constexpr double kStraightTolerance = 1e-6;
constexpr double kCubicFitTolerance = 0.1;

// The closing segment counts as a curve only when the path is closed and
// its two ends differ.
bool IncludesClosingSegment(Geom::Path const& path)
{
    return path.closed() && path.closingSegment().initialPoint() != path.closingSegment().finalPoint();
}

// Indices for CurveAt run below this count, the closing segment last. A triangle drawn as two
// lines and a close has size_open 2 and count 3, so index 2 is the closing side.
size_t CurveCount(Geom::Path const& path)
{
    return path.size_open() + (IncludesClosingSegment(path) ? 1 : 0);
}

Geom::Curve const& CurveAt(Geom::Path const& path, size_t j)
{
    if (j < path.size_open())
        return path[j];
    return path.closingSegment();
}

// The library turns even a pure translation of an arc into an ellipse
// transform that renormalises rotation and radii; a translation is applied
// as such so that arcs keep their parameters.
template <typename T>
void MultiplyBy(T& target, Geom::Affine const& m)
{
    // The tolerance is zero, so a matrix with even a tiny scale or rotation takes the general
    // route.
    if (m.isTranslation(0))
        target *= Geom::Translate(m.translation());
    else
        target *= m;
}

bool IsFinite(Point const& p)
{
    return std::isfinite(p[Geom::X]) && std::isfinite(p[Geom::Y]);
}

// The library throws on non-finite coordinates and leaks the curve it was
// appending, so such paths never reach it.
bool CommandsAreFinite(Path const& path)
{
    for (auto const& command : path.commands) {
        switch (command->kind()) {
        case CmdMoveTo:
            if (!IsFinite(static_cast<PathDescrMoveTo const*>(command.get())->point))
                return false;
            break;
        case CmdLineTo:
            if (!IsFinite(static_cast<PathDescrLineTo const*>(command.get())->point))
                return false;
            break;
        case CmdCubicTo: {
            auto const* cubic = static_cast<PathDescrCubicTo const*>(command.get());
            if (!IsFinite(cubic->point) || !IsFinite(cubic->startTangent) || !IsFinite(cubic->endTangent))
                return false;
            break;
        }
        case CmdArcTo: {
            auto const* arc = static_cast<PathDescrArcTo const*>(command.get());
            if (!IsFinite(arc->point) || !std::isfinite(arc->radiusX) || !std::isfinite(arc->radiusY) ||
                !std::isfinite(arc->rotation))
                return false;
            break;
        }
        // Other kinds pass unchecked; the builder below reads no coordinates from them.
        default:
            break;
        }
    }
    return true;
}

bool IsFinite(Geom::Affine const& m)
{
    for (int i = 0; i < 6; ++i) {
        if (!std::isfinite(m[i]))
            return false;
    }
    return true;
}

// Builds the library path vector; throws what the library throws.
void BuildPathVector(Path const& path, Geom::PathVector& pv)
{
    // End point of the last drawing command or moveto, needed because a cubic stores its handles
    // relative to its ends and not as absolute points.
    Point previous(0, 0);
    auto current = [&]() -> Geom::Path& {
        // A drawing command before any moveto starts a path at the previous point.
        if (pv.empty())
            pv.push_back(Geom::Path(previous));
        return pv.back();
    };
    for (auto const& command : path.commands) {
        switch (command->kind()) {
        case CmdMoveTo: {
            auto const* moveTo = static_cast<PathDescrMoveTo const*>(command.get());
            pv.push_back(Geom::Path(moveTo->point));
            previous = moveTo->point;
            break;
        }
        case CmdLineTo: {
            auto const* lineTo = static_cast<PathDescrLineTo const*>(command.get());
            current().appendNew<Geom::LineSegment>(lineTo->point);
            previous = lineTo->point;
            break;
        }
        case CmdCubicTo: {
            auto const* cubic = static_cast<PathDescrCubicTo const*>(command.get());
            // The tangents are the cubic's derivatives at its ends, three times the handle
            // vectors. From (0,0) to (9,0) with tangents (3,6) and (3,-6), the control points are
            // (1,2) and (8,2). AddCurve multiplies by 3 to go back.
            current().appendNew<Geom::CubicBezier>(previous + cubic->startTangent / 3,
                                                   cubic->point - cubic->endTangent / 3, cubic->point);
            previous = cubic->point;
            break;
        }
        case CmdArcTo: {
            auto const* arc = static_cast<PathDescrArcTo const*>(command.get());
            // Degrees become radians in [0, 2π): -90 gives -π/2, then 3π/2. AddCurve maps the
            // angle back to the signed range.
            double rotation = std::fmod(arc->rotation / 180 * 3.141592653589793, 2 * M_PI);
            if (rotation < 0)
                rotation += 2 * M_PI;
            // The sweep flag has the opposite sense in the library, so it is inverted here and
            // again in AddCurve.
            current().appendNew<Geom::EllipticalArc>(arc->radiusX, arc->radiusY, rotation, arc->largeArc,
                                                     !arc->negativeSweep, arc->point);
            previous = arc->point;
            break;
        }
        case CmdClose:
            current().close(true);
            break;
        default:
            break; // forced commands have no library counterpart
        }
    }
}

// Appends the curves of one library path; throws what the library throws.
void LoadCurves(Path& target, Geom::Path const& path)
{
    // Adds no moveto: the target's current point must already be the start of the first curve.
    const size_t count = CurveCount(path);
    for (size_t j = 0; j < count; ++j)
        target.AddCurve(CurveAt(path, j));
}

} // namespace

// Only Bézier curves can be straight here; an elliptical arc never is, however flat. Order 1 and
// below passes at once, and for higher orders each inner control point is measured against the
// line through the ends, or against the common point when the ends coincide.
bool is_straight_curve(Geom::Curve const& curve)
{
    auto const* bezier = dynamic_cast<Geom::BezierCurve const*>(&curve);
    if (bezier == nullptr)
        return false;
    if (bezier->order() <= 1)
        return true;
    const std::vector<Point> points = bezier->controlPoints();
    if (points.size() <= 2)
        return true;
    const Point a = points.front();
    const Point b = points.back();
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        const Point c = points[i];
        if (a != b) {
            const Point ab = b - a;
            // Projects c onto the line; the a != b test keeps the divisor from being zero. For a
            // (0,0), b (10,0) and c (4,0.5), s is 0.4 and the distance 0.5, so the curve is not
            // straight. s is not clamped, so a control point on the line but beyond an end still
            // passes.
            const double s = Geom::dot(c - a, ab) / Geom::dot(ab, ab);
            if (Geom::L2(a + s * ab - c) > kStraightTolerance)
                return false;
        } else if (Geom::L2(c - a) > kStraightTolerance) {
            return false;
        }
    }
    return true;
}

Geom::PathVector Path::MakePathVector() const
{
    Geom::PathVector pv;
    // A single non-finite value makes the whole result empty, whereas a library exception below
    // leaves a partial one. Neither is reported to the caller.
    if (!CommandsAreFinite(*this))
        return pv;
    try {
        BuildPathVector(*this, pv);
    } catch (std::exception const&) {
        // What was built before the fault is returned.
    }
    return pv;
}

void Path::AddCurve(Geom::Curve const& curve)
{
    if (auto const* bezier = dynamic_cast<Geom::BezierCurve const*>(&curve)) {
        if (bezier->order() == 1) {
            LineTo(curve.finalPoint());
            return;
        }
        if (bezier->order() == 3) {
            // A cubic with its handles on the chord is stored as a plain line, so its tangents,
            // and with them its speed along the line, are lost.
            if (is_straight_curve(curve)) {
                LineTo(curve.finalPoint());
            } else {
                const Point p0 = (*bezier)[0], p1 = (*bezier)[1], p2 = (*bezier)[2], p3 = (*bezier)[3];
                CubicTo(p3, 3 * (p1 - p0), 3 * (p3 - p2));
            }
            return;
        }
    }
    if (auto const* arc = dynamic_cast<Geom::EllipticalArc const*>(&curve)) {
        const double r = arc->rotationAngle().radians0();
        // Brings [0, 2π) to [-180, 180) degrees: 3π/2 becomes -90 and π becomes -180.
        const double degrees = (r >= M_PI ? r - 2 * M_PI : r) / M_PI * 180;
        ArcTo(arc->finalPoint(), arc->ray(Geom::X), arc->ray(Geom::Y), degrees, arc->largeArc(), !arc->sweep());
        return;
    }
    // Any other curve comes in as cubics, continuing from the current point.
    const Geom::Path cubics = Geom::path_from_sbasis(curve.toSBasis(), kCubicFitTolerance, true);
    // This calls AddCurve again for each piece. The last argument above asks for cubics only, so
    // the nested calls end in the order 3 branch and do not recurse further.
    LoadCurves(*this, cubics);
}

bool Path::LoadPath(Geom::Path const& path, Geom::Affine const& tr, bool doTransformation, bool append)
{
    if (!append) {
        SetBackData(false);
        Reset();
    }
    // A path without drawn curves adds nothing, not even its moveto, and counts as success; unless
    // appending, the old contents are gone by then.
    if (path.empty())
        return true;
    try {
        // The transform is applied to a copy, so the caller's path stays unchanged and the moveto
        // below already uses the transformed start.
        Geom::Path copy = path;
        if (doTransformation)
            MultiplyBy(copy, tr);
        MoveTo(copy.initialPoint());
        LoadCurves(*this, copy);
        if (copy.closed())
            Close();
    } catch (std::exception const&) {
        // Commands added before the exception stay in this path.
        return false;
    }
    return true;
}

bool Path::LoadPathVector(Geom::PathVector const& pv)
{
    return LoadPathVector(pv, Geom::identity(), false);
}

bool Path::LoadPathVector(Geom::PathVector const& pv, Geom::Affine const& tr, bool doTransformation)
{
    SetBackData(false);
    Reset();
    bool ok = true;
    for (auto const& path : pv)
        ok = LoadPath(path, tr, doTransformation, true) && ok;
    return ok;
}

bool Path::LoadPathVector(Geom::PathVector const& pv, std::vector<Geom::PathVectorTime> const& times)
{
    SetBackData(false);
    Reset();
    forcedSubdivisions.reserve(times.size());
    size_t next = 0;
    try {
        for (size_t i = 0; i < pv.size(); ++i) {
            Geom::Path const& path = pv[i];
            if (path.empty())
                continue;
            MoveTo(path.initialPoint());
            const size_t count = CurveCount(path);
            for (size_t j = 0; j < count; ++j) {
                AddCurve(CurveAt(path, j));
                // The times must be sorted by path and then by curve, because next only moves
                // forward: an entry that matches no curve visited from here on holds back all
                // entries after it. Several times on one curve are taken together.
                while (next < times.size() && times[next].path_index == i && times[next].curve_index == j) {
                    forcedSubdivisions.push_back({static_cast<int32_t>(commands.size()) - 1, times[next].t});
                    ++next;
                }
            }
            if (path.closed())
                Close();
        }
    } catch (std::exception const&) {
        return false;
    }
    return true;
}

// The round trip through the library also normalises the path: forced commands are dropped,
// straight cubics become lines and subpaths without curves vanish.
bool Path::Transform(Geom::Affine const& tr)
{
    if (!IsFinite(tr) || !CommandsAreFinite(*this))
        return false;
    // Built aside, so that a failure leaves this path as it was.
    Path image;
    try {
        Geom::PathVector pv;
        // Called directly because MakePathVector swallows exceptions and would hand over a
        // truncated shape, which would then replace this path as if complete.
        BuildPathVector(*this, pv);
        MultiplyBy(pv, tr);
        if (!image.LoadPathVector(pv))
            return false;
    } catch (std::exception const&) {
        return false;
    }
    SetBackData(false);
    Reset();
    commands = std::move(image.commands);
    flags = image.flags;
    return true;
}
