// Positions along a flattened path and cutting a path at such positions:
// arc lengths into positions, the position nearest a point, forced cut
// points, cuts turned into subpath starts, and nested subpaths.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "clipping/Path.h"

using Geom::Point;
using Geom::X;
using Geom::Y;

namespace {

// Stretches this short place no positions.
constexpr double MinStretch = 0.0001;
// Largest coordinate difference under which two points are the same.
constexpr double SamePointTolerance = 0.00001;
constexpr double Pi = 3.141592653589793;

double maxCoordinateDifference(Point const& a, Point const& b)
{
    return std::max(std::fabs(a[X] - b[X]), std::fabs(a[Y] - b[Y]));
}

bool isDrawing(int kind)
{
    return kind == CmdLineTo || kind == CmdCubicTo || kind == CmdArcTo;
}

// Repeats a lineto, cubic or arc on dest with the same builder.
void repeatDrawing(Path& dest, PathDescr const* command)
{
    switch (command->kind()) {
    case CmdLineTo:
        dest.LineTo(static_cast<PathDescrLineTo const*>(command)->point);
        break;
    case CmdCubicTo: {
        auto const* cubic = static_cast<PathDescrCubicTo const*>(command);
        dest.CubicTo(cubic->point, cubic->startTangent, cubic->endTangent);
        break;
    }
    case CmdArcTo: {
        auto const* arc = static_cast<PathDescrArcTo const*>(command);
        dest.ArcTo(arc->point, arc->radiusX, arc->radiusY, arc->rotation, arc->largeArc, arc->negativeSweep);
        break;
    }
    default:
        break;
    }
}

// The parameter at which a point's segment starts on the point's command.
double segmentStartParam(Path::path_lineto const& previous, Path::path_lineto const& point)
{
    // The first segment of a command follows a point of another command, whose parameter means
    // nothing here, so it starts at 0.
    return previous.pieceIndex == point.pieceIndex ? previous.pieceParam : 0.0;
}

} // namespace

int CmpCurv(void const* a, void const* b)
{
    const double x = *static_cast<double const*>(a);
    const double y = *static_cast<double const*>(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

// Orders cuts by command, then by parameter; ConvertPositionsToForced relies on this to adjust
// just the later cuts after a split.
int CmpPosition(void const* a, void const* b)
{
    auto const* x = static_cast<Path::cut_position const*>(a);
    auto const* y = static_cast<Path::cut_position const*>(b);
    if (x->pieceIndex != y->pieceIndex)
        return x->pieceIndex < y->pieceIndex ? -1 : 1;
    return x->pieceParam < y->pieceParam ? -1 : (x->pieceParam > y->pieceParam ? 1 : 0);
}

// Walks the polyline once with the lengths in ascending order, so one cursor serves all of them;
// the caller's array is sorted in place. Jumps at movetos add no length, and lengths beyond the
// end of the path give no position, so the result can be shorter than count. The polyline must
// hold back data, as made by ConvertWithBackData.
std::vector<Path::cut_position> Path::CurvilignToPosition(int count, double* lengths, int& positionCount) const
{
    std::vector<cut_position> result;
    if (count <= 0 || lengths == nullptr || polyline.empty() || !withBackData)
        return result;
    std::qsort(lengths, static_cast<size_t>(count), sizeof(double), CmpCurv);
    positionCount = 0;

    double walked = 0;
    int next = 0;
    int previousPiece = -1;
    double previousParam = 0;
    Point previousPoint = polyline[0].point;
    for (auto const& p : polyline) {
        if (p.pointKind != PointMoveTo) {
            const double c = Geom::L2(p.point - previousPoint);
            // Short segments still add to walked but place nothing, which also keeps the division
            // by c away from zero.
            if (c > MinStretch && next < count) {
                while (next < count && lengths[next] <= walked + c) {
                    // On a line that is command 1, from (0,0) to (10,0), length 4 gives f = 0.4;
                    // the point before belongs to command 0, so p0 is 0 and the position is {1,
                    // 0.4}.
                    const double f = (lengths[next] - walked) / c;
                    const double p0 = previousPiece == p.pieceIndex ? previousParam : 0.0;
                    result.push_back({p.pieceIndex, (1 - f) * p0 + f * p.pieceParam});
                    // With next to nothing left of the segment, further lengths are measured on a
                    // later one.
                    const bool segmentSpent = walked + c - lengths[next] <= MinStretch;
                    next++;
                    if (segmentSpent)
                        break;
                }
            }
            walked += c;
        }
        previousPiece = p.pieceIndex;
        previousParam = p.pieceParam;
        previousPoint = p.point;
    }
    positionCount = static_cast<int>(result.size());
    return result;
}

// Projects q on each segment, or just on the one ending at polyline point number segment when that
// is not 0, and keeps the nearest. With no segment to test the result is {0, 0}.
Path::cut_position Path::PointToCurvilignPosition(Point const& q, unsigned segment) const
{
    cut_position none{0, 0.0};
    const int count = static_cast<int>(polyline.size());
    if (count < 2)
        return none;
    double best = DBL_MAX;
    int bestIndex = -1;
    double bestT = 0;
    for (int i = 1; i < count; i++) {
        if (polyline[i].pointKind == PointMoveTo)
            continue;
        if (segment != 0 && static_cast<unsigned>(i) != segment)
            continue;
        const Point a = polyline[i - 1].point;
        const Point b = polyline[i].point;
        double t = 0;
        double d;
        if (a == b) {
            d = Geom::L2sq(q - a);
        } else {
            const Point ab = b - a;
            // For a = (0,0), b = (10,0) and q = (3,4), t is 30 / 100 = 0.3 and d is 16. A t
            // outside 0 to 1 means that an end point is nearest. The division needs a and b to
            // differ, hence the case above.
            t = Geom::dot(q - a, ab) / Geom::dot(ab, ab);
            if (t <= 0) {
                t = 0;
                d = Geom::L2sq(q - a);
            } else if (t >= 1) {
                t = 1;
                d = Geom::L2sq(q - b);
            } else {
                d = Geom::L2sq(q - (a + t * ab));
            }
        }
        // The strict comparison lets the first of equally near segments win, as at a shared
        // corner.
        if (d < best) {
            best = d;
            bestIndex = i;
            bestT = t;
        }
    }
    if (bestIndex < 0)
        return none;
    path_lineto const& p = polyline[bestIndex];
    path_lineto const& before = polyline[bestIndex - 1];
    if (before.pieceIndex == p.pieceIndex)
        return {p.pieceIndex, bestT * p.pieceParam + (1 - bestT) * before.pieceParam};
    return {p.pieceIndex, bestT * p.pieceParam};
}

double Path::PositionToLength(int piece, double param) const
{
    double sum = 0;
    const int count = static_cast<int>(polyline.size());
    for (int i = 1; i < count; i++) {
        path_lineto const& p = polyline[i];
        if (p.pointKind == PointMoveTo)
            continue;
        const double length = Geom::L2(p.point - polyline[i - 1].point);
        if (p.pieceIndex == piece && p.pieceParam > param) {
            const double p0 = segmentStartParam(polyline[i - 1], p);
            // Takes the part of the segment in proportion to the parameter: with 10 walked, a
            // segment of length 4 covering 0.5 to 1 and param 0.75, the result is 10 + 4 * 0.25 /
            // 0.5 = 12.
            return sum + length * (param - p0) / (p.pieceParam - p0);
        }
        sum += length;
    }
    return sum;
}

// Splits commands at the given positions and puts a forced command between the two parts. Closes
// are replaced one for one, so the indices in positions still fit when the splitting starts. The
// positions array is sorted and rewritten as commands shift, so its old values are gone after the
// call.
void Path::ConvertPositionsToForced(int count, cut_position* positions)
{
    if (count < 1 || positions == nullptr)
        return;
    // A path not starting with a moveto has no previous point to cut from.
    if (commands.empty() || commands[0]->kind() != CmdMoveTo)
        return;

    // Closes become explicit lines back to the subpath start; forced commands
    // learn the point of the drawing command after them.
    Point carried(0, 0);
    for (int i = static_cast<int>(commands.size()) - 1; i >= 0; i--) {
        PathDescr* command = commands[i].get();
        const int kind = command->kind();
        if (kind == CmdForced) {
            static_cast<PathDescrForced*>(command)->point = carried;
        } else if (kind == CmdClose) {
            Point start(0, 0);
            for (int j = i - 1; j >= 0; j--) {
                if (commands[j]->kind() == CmdMoveTo) {
                    start = static_cast<PathDescrMoveTo const*>(commands[j].get())->point;
                    break;
                }
            }
            commands[i].reset(new PathDescrLineTo(start));
            carried = start;
        } else if (kind == CmdMoveTo || isDrawing(kind)) {
            carried = CommandEndPoint(command);
        }
    }
    // The closes are now lines; the flatteners test this flag and call CloseSubpath before they
    // read the commands.
    flags |= SubpathOpen;

    std::qsort(positions, static_cast<size_t>(count), sizeof(cut_position), CmpPosition);
    for (int k = 0; k < count; k++) {
        const int d = positions[k].pieceIndex;
        if (d < 0 || d >= static_cast<int>(commands.size()))
            return;
        // Rounding to float pulls a parameter such as 1.00000001 to exactly 1, which the range
        // test below keeps.
        const double e = static_cast<double>(static_cast<float>(positions[k].pieceParam));
        if (e < 0 || e > 1)
            continue;
        PathDescr* command = commands[d].get();
        // The start of command d; PrevPoint steps back over forced commands left by earlier cuts.
        const Point a = PrevPoint(d - 1);
        switch (command->kind()) {
        case CmdLineTo: {
            auto* line = static_cast<PathDescrLineTo*>(command);
            const Point b = line->point;
            line->point = (1 - e) * a + e * b;
            commands.emplace(commands.begin() + d + 1, new PathDescrLineTo(b));
            break;
        }
        case CmdCubicTo: {
            auto* cubic = static_cast<PathDescrCubicTo*>(command);
            Point c, tangent;
            double speed = 0, radius = 0;
            TangentOnCubAt(e, a, *cubic, true, c, tangent, speed, radius);
            // A Hermite tangent belongs to the parameter range it spans, so each part scales it by
            // its share. Cut at 0.25, the first part takes 0.25 of the start tangent and of the
            // derivative, the second 0.75 of the derivative and of the end tangent.
            const Point derivative = tangent * speed;
            // The second part is made first, while cubic still holds the end tangent of the whole
            // curve.
            commands.emplace(commands.begin() + d + 1,
                             new PathDescrCubicTo(cubic->point, derivative * (1 - e), cubic->endTangent * (1 - e)));
            cubic->point = c;
            cubic->startTangent = cubic->startTangent * e;
            cubic->endTangent = derivative * e;
            break;
        }
        case CmdArcTo: {
            auto* arc = static_cast<PathDescrArcTo*>(command);
            double startAngle = 0, endAngle = 0;
            ArcAngles(a, arc->point, arc->radiusX, arc->radiusY, arc->rotation * Pi / 180.0, arc->largeArc,
                      arc->negativeSweep, startAngle, endAngle);
            // After ordering, the difference of the angles is the true sweep, which can exceed
            // half a turn.
            OrderArcAngles(arc->negativeSweep, startAngle, endAngle);
            const double span = std::fabs(endAngle - startAngle);
            Point c;
            // Has to come before arc is changed, while command d still describes the whole arc.
            PointAt(d, e, c);
            // Each part gets a large-arc flag from its own span: 270 degrees cut at 0.8 gives 216
            // and 54, so just the first is large.
            commands.emplace(commands.begin() + d + 1,
                             new PathDescrArcTo(arc->point, arc->radiusX, arc->radiusY, arc->rotation,
                                                span * (1 - e) > Pi, arc->negativeSweep));
            arc->point = c;
            arc->largeArc = span * e > Pi;
            break;
        }
        default:
            // Movetos and forced commands cannot be split; nothing was inserted, so no index
            // shifts.
            continue;
        }
        // Goes between the parts: d is the first, d + 1 the forced command, d + 2 the second.
        commands.emplace(commands.begin() + d + 1, new PathDescrForced());
        static_cast<PathDescrForced*>(commands[d + 1].get())->point = CommandEndPoint(commands[d + 2].get());
        // Later cuts on the same command fall in its second part, whose parameters run from 0 to 1
        // again. Cuts at 0.25 and 0.5 on command 3 leave the later one at (0.5 - 0.25) / 0.75 =
        // 1/3 on command 5.
        for (int j = k + 1; j < count; j++) {
            if (positions[j].pieceIndex == d) {
                // A cut at the very end leaves later cuts there at the start of
                // the zero-length second piece.
                positions[j].pieceParam = e < 1 ? (positions[j].pieceParam - e) / (1 - e) : 0.0;
            }
            positions[j].pieceIndex += 2;
        }
    }
}

// Cuts through ConvertPositionsToForced, then rebuilds the list with a moveto at each cut. A
// subpath without a cut, or one that does not return to its start, keeps its moveto. A cut subpath
// that returns to its start is rotated to begin at its first cut; otherwise its old start would
// remain as an extra break.
void Path::ConvertPositionsToMoveTo(int count, cut_position* positions)
{
    if (count < 1 || positions == nullptr || commands.empty() || commands[0]->kind() != CmdMoveTo)
        return;
    ConvertPositionsToForced(count, positions);

    Path result;
    Point current(0, 0);
    // Repeats one command of a rotated subpath: cuts become subpath starts,
    // movetos and closes are dropped.
    auto repeatInside = [&](PathDescr const* command) {
        const int kind = command->kind();
        if (isDrawing(kind)) {
            repeatDrawing(result, command);
            current = CommandEndPoint(command);
        } else if (kind == CmdForced) {
            result.MoveTo(current);
        }
    };

    const int n = static_cast<int>(commands.size());
    for (int i = 0; i < n; i++) {
        PathDescr const* command = commands[i].get();
        const int kind = command->kind();
        if (isDrawing(kind)) {
            repeatDrawing(result, command);
            current = CommandEndPoint(command);
            continue;
        }
        if (kind == CmdForced) {
            // current is where the part before the cut ended, so the new subpath continues from
            // there.
            result.MoveTo(current);
            continue;
        }
        if (kind == CmdClose) {
            result.Close();
            continue;
        }
        if (kind != CmdMoveTo)
            continue;

        const Point m = CommandEndPoint(command);
        Point end(0, 0);
        bool closed = false;
        int firstForced = -1;
        int stop = i + 1;
        for (; stop < n; stop++) {
            const int k = commands[stop]->kind();
            if (k == CmdMoveTo)
                break;
            if (k == CmdClose) {
                closed = true;
                break;
            }
            if (isDrawing(k))
                end = CommandEndPoint(commands[stop].get());
            else if (k == CmdForced && firstForced < 0)
                firstForced = stop;
        }
        // Closes have become lines, so a closed subpath shows by ending at its own moveto.
        const bool returnsToStart = maxCoordinateDifference(end, m) < SamePointTolerance;
        if (!((closed || returnsToStart) && firstForced >= 0)) {
            result.MoveTo(m);
            current = m;
            continue;
        }
        // A closed subpath cut somewhere: it now starts at its first cut.
        current = PrevPoint(firstForced - 1);
        result.MoveTo(current);
        // Repeats from the first cut to the subpath's end, then from its start up to that cut. A
        // triangle A B C cut at M on AB and at N on BC becomes M B N and N C A M.
        for (int k = firstForced + 1; k < stop; k++)
            repeatInside(commands[k].get());
        if (!returnsToStart) {
            result.LineTo(m);
            current = m;
        }
        for (int k = i + 1; k < firstForced; k++)
            repeatInside(commands[k].get());
        i = closed ? stop : stop - 1;
    }
    Copy(&result);
    // ConvertPositionsToForced raised SubpathOpen for the old list; the flags have to describe the
    // rebuilt one.
    flags = result.flags;
}

// The remaining commands keep their order but move down, so command indices taken before the call
// no longer fit.
void Path::ConvertForcedToVoid()
{
    commands.erase(std::remove_if(commands.begin(), commands.end(),
                                  [](std::unique_ptr<PathDescr> const& c) { return c->kind() == CmdForced; }),
                   commands.end());
}

// Works in two passes: backwards to give forced commands and closes the point of the next moveto
// or drawing command, then forwards to turn forced commands into movetos at the point reached so
// far.
void Path::ConvertForcedToMoveTo()
{
    Point carried(0, 0);
    for (int i = static_cast<int>(commands.size()) - 1; i >= 0; i--) {
        PathDescr* command = commands[i].get();
        const int kind = command->kind();
        if (kind == CmdForced)
            static_cast<PathDescrForced*>(command)->point = carried;
        else if (kind == CmdClose)
            static_cast<PathDescrClose*>(command)->point = carried;
        else if (kind == CmdMoveTo || isDrawing(kind))
            carried = CommandEndPoint(command);
    }

    Point current(0, 0);
    Point lastMoveTo(0, 0);
    bool seenMoveTo = false;
    const int n = static_cast<int>(commands.size());
    for (int i = 0; i < n; i++) {
        PathDescr const* command = commands[i].get();
        const int kind = command->kind();
        if (kind == CmdMoveTo) {
            current = lastMoveTo = CommandEndPoint(command);
            seenMoveTo = true;
        } else if (isDrawing(kind)) {
            current = CommandEndPoint(command);
        } else if (kind == CmdClose) {
            current = lastMoveTo;
        } else if (kind == CmdForced && i < n - 1 && seenMoveTo) {
            // A forced command at the very end or before the first moveto stays as it is, since it
            // would open an empty subpath or has no point to start from. A later close leads back
            // to this new moveto.
            commands[i].reset(new PathDescrMoveTo(current));
            lastMoveTo = current;
        }
    }
}

// Splits the path at its movetos. A contour gets a path of its own unless starts lists the command
// index of its moveto and parents names an entry whose path was already kept; then it is appended
// to that path. Parents are found by the source command index held in the first moveto's
// pointIndex.
std::vector<std::unique_ptr<Path>> Path::SubPathsWithNesting(bool dropWithoutSurface, int nestingCount,
                                                             int const* parents, int const* starts) const
{
    std::vector<std::unique_ptr<Path>> result;
    std::unique_ptr<Path> fresh;  // the path being built, not yet in result
    Path* current = nullptr;      // fresh, or a kept path receiving a nested contour
    std::vector<Path*> nestTargets;

    auto finishFresh = [&](bool restoreIndex) {
        if (!fresh)
            return;
        if (fresh->commands.size() >= 2) {
            // Convert writes a polyline index into pointIndex, so the source index that parentOf
            // looks for is saved around it.
            const int firstIndex = fresh->commands[0]->pointIndex;
            fresh->Convert(1.0);
            if (restoreIndex)
                fresh->commands[0]->pointIndex = firstIndex;
            if (!dropWithoutSurface || std::fabs(fresh->Surface()) > 1e-4)
                result.push_back(std::move(fresh));
        }
        fresh.reset();
    };
    auto parentOf = [&](int i) -> Path* {
        if (nestingCount <= 0 || parents == nullptr || starts == nullptr || result.empty())
            return nullptr;
        // starts must be in ascending order, as the scan stops at the first entry beyond i.
        for (int l = 0; l < nestingCount && starts[l] <= i; l++) {
            if (starts[l] != i)
                continue;
            const int parent = parents[l];
            if (parent < 0 || parent >= nestingCount)
                return nullptr;
            for (auto const& path : result) {
                if (!path->commands.empty() && path->commands[0]->pointIndex == starts[parent])
                    return path.get();
            }
            // A parent that was dropped, or that was itself nested and so heads no path, leaves
            // this contour with a path of its own.
            return nullptr;
        }
        return nullptr;
    };

    const int n = static_cast<int>(commands.size());
    for (int i = 0; i < n; i++) {
        PathDescr const* command = commands[i].get();
        switch (command->kind()) {
        case CmdMoveTo: {
            finishFresh(true);
            Path* parent = parentOf(i);
            if (parent != nullptr) {
                // Stays valid while result grows, because the vector moves its unique_ptrs and not
                // the paths.
                current = parent;
                if (std::find(nestTargets.begin(), nestTargets.end(), parent) == nestTargets.end())
                    nestTargets.push_back(parent);
            } else {
                fresh = std::make_unique<Path>();
                fresh->SetBackData(false);
                current = fresh.get();
            }
            const int made = current->MoveTo(CommandEndPoint(command));
            current->commands[made]->pointIndex = i;
            break;
        }
        case CmdLineTo:
        case CmdCubicTo:
        case CmdArcTo:
            // Commands before the first moveto belong to no path and are skipped.
            if (current != nullptr)
                repeatDrawing(*current, command);
            break;
        case CmdClose:
            if (current != nullptr)
                current->Close();
            break;
        default:
            break;
        }
    }
    finishFresh(false);
    // Paths that received nested contours were flattened before those came.
    for (Path* path : nestTargets) {
        const int firstIndex = path->commands[0]->pointIndex;
        path->Convert(1.0);
        path->commands[0]->pointIndex = firstIndex;
    }
    return result;
}
