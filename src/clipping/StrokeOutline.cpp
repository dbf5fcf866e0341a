// Stroke outlines of a Path: the pieces offset to both sides, joined at the
// corners, capped at the ends of open subpaths and closed.
#include <algorithm>
#include <cmath>

#include "clipping/Path.h"

using Geom::Point;
using Geom::X;
using Geom::Y;

namespace {

// Each level halves the piece, so one source curve yields at most 2^8 = 256 offset cubics.
constexpr int kOffsetDepth = 8;
constexpr double kRoundJoinRadiusFactor = 1.0001;
constexpr double kCloseMatch = 0.0001;
// Compared with the cross product of two unit normals, which for a small turn is about the angle
// in radians.
constexpr double kNoTurn = 1e-7;
constexpr double kMiterMoveCosine = 0.7071067811865476;
constexpr double kSmallestOffsetRadius = 0.01;

// The join's memory of the previous corner. It only decides how an exact
// reversal is joined (one pass goes straight across, the other draws the
// join); every outline starts it afresh so that results never depend on
// an earlier call. Each thread has its own: generation workers outline
// strokes at the same time.
struct OutlineJoinMemory {
    Point PrevPos{0, 0};
    bool TurnInside = true;
};
thread_local OutlineJoinMemory gsOutlineJoinMemory;

// The three outline entry points call this, but SubContractOutline does not. Both passes of
// Outline therefore share one memory, and the second can recognise a corner that the first has
// just joined.
void ResetOutlineJoinMemory()
{
    gsOutlineJoinMemory = OutlineJoinMemory();
}

// n(t): the tangent turned a quarter turn from the x axis towards the y axis.
Point Normal(Point const& t)
{
    return Point(-t[Y], t[X]);
}

double Cross(Point const& a, Point const& b)
{
    return a[X] * b[Y] - a[Y] * b[X];
}

double MaxNorm(Point const& p)
{
    return std::max(std::fabs(p[X]), std::fabs(p[Y]));
}

// Written as !(l > 0) so that a NaN length is caught along with zero. Callers then get a zero
// vector instead of NaN coordinates spreading into the outline.
Point UnitOrZero(Point const& p)
{
    const double l = Geom::L2(p);
    if (!(l > 0) || !std::isfinite(l))
        return Point(0, 0);
    return p / l;
}

PathDescr* LastCommand(Path const* path)
{
    return path->commands.empty() ? nullptr : path->commands.back().get();
}

void MarkOffsetCommand(Path* dest, int index, int pieceIndex, double startParam, double endParam)
{
    // A negative index means there is no new command to tag.
    if (index < 0)
        return;
    PathDescr* command = dest->commands[index].get();
    command->pointIndex = pieceIndex;
    command->startParam = startParam;
    command->endParam = endParam;
}

// The cap at (point, arriving tangent); the destination stands on the
// left-hand offset and the cap ends on the other one.
void AddCap(Path* dest, Point const& p, Point const& t, double w, ButtType butt)
{
    const double tx = t[X];
    const double ty = t[Y];
    // Equals p - w * Normal(t), the mirror of where the destination stands. For p = (10, 0), t =
    // (1, 0), w = 2 the destination stands at (10, 2) and across is (10, -2); a square cap goes
    // through (12, 2) and (12, -2).
    const Point across = p + w * Point(ty, -tx);
    switch (butt) {
    case CapSquare:
        dest->LineTo(p + w * Point(-ty, tx) + w * t);
        dest->LineTo(across + w * t);
        dest->LineTo(across);
        break;
    case CapRound:
        // Two quarter circles meeting at the tip p + w * t. A single arc between opposite points
        // of a circle would leave the choice of half resting on rounding.
        dest->ArcTo(p + w * t, w, w, 0, false, true);
        dest->ArcTo(across, w, w, 0, false, true);
        break;
    case CapPointed:
        dest->LineTo(p + w * t);
        dest->LineTo(across);
        break;
    default:
        dest->LineTo(across);
        break;
    }
}

// The drawn part first..last of the source, reversed, into a fresh path.
void ReverseDrawnPart(Path const& source, int first, int last, Path& reversed)
{
    reversed.Reset();
    reversed.MoveTo(source.PrevPoint(last));
    // Command k runs from PrevPoint(k - 1) to PrevPoint(k), so walked backwards it ends at the
    // former. Move A, line B, line C becomes move C, line B, line A. The loop stops before first,
    // whose point is reached as the end of the last reversed piece.
    for (int k = last; k > first; --k) {
        const Point q = source.PrevPoint(k - 1);
        PathDescr const* command = source.commands[k].get();
        switch (command->kind()) {
        case CmdLineTo:
            reversed.LineTo(q);
            break;
        case CmdCubicTo: {
            auto const* cubic = static_cast<PathDescrCubicTo const*>(command);
            // Running a cubic backwards swaps its end derivatives and flips their signs. An arc
            // keeps its shape and large-arc choice and changes only its sweep direction.
            reversed.CubicTo(q, -cubic->endTangent, -cubic->startTangent);
            break;
        }
        case CmdArcTo: {
            auto const* arc = static_cast<PathDescrArcTo const*>(command);
            reversed.ArcTo(q, arc->radiusX, arc->radiusY, arc->rotation, arc->largeArc, !arc->negativeSweep);
            break;
        }
        // Other kinds add nothing, so the reversed path can hold fewer commands than the source
        // range and its piece indices do not match the source's.
        default:
            break;
        }
    }
}

// The last command of the subpath first..end-1 that is not a close, or -1
// when there is none after the first command.
int LastDrawnCommand(Path const& path, int first, int end)
{
    for (int j = end - 1; j > first; --j) {
        if (path.commands[j]->kind() != CmdClose)
            return j;
    }
    return -1;
}

int SubpathEnd(Path const& path, int first)
{
    // Starting at first + 1 makes the result greater than first, which is what lets the loops over
    // subpaths advance even when two movetos follow each other.
    int end = first + 1;
    const int count = static_cast<int>(path.commands.size());
    while (end < count && path.commands[end]->kind() != CmdMoveTo)
        ++end;
    return end;
}

} // namespace

// Offsets each subpath twice to the same side of its direction, once reversed and once as it
// stands, which puts the two offsets on opposite sides of the source. A closed subpath becomes two
// separate closed contours running opposite ways; an open one becomes a single contour made of
// both offsets and two caps. Subpaths that draw nothing are skipped.
void Path::Outline(Path* dest, double width, JoinType join, ButtType butt, double miter)
{
    ResetOutlineJoinMemory();
    if (flags & SubpathOpen)
        CloseSubpath();
    if (commands.size() < 2 || dest == nullptr)
        return;

    // dest has to be a different path from this one, because it is reset before the commands here
    // are read.
    dest->Reset();
    dest->SetBackData(false);
    Path reversed;
    outline_callbacks calls{StdCubicTo, StdArcTo};
    // This is (0.05 * width) squared, since it is compared with squared distances. At width 10 it
    // is 0.25, which lets the middle of an offset curve stray by 0.5.
    const double tolerance = 0.0025 * width * width;
    Point lastPoint(0, 0);
    Point lastTangent(0, 0);

    const int count = static_cast<int>(commands.size());
    for (int first = 0; first < count;) {
        const int end = SubpathEnd(*this, first);
        const int last = end - first > 1 ? LastDrawnCommand(*this, first, end) : -1;
        if (last >= 0) {
            ReverseDrawnPart(*this, first, last, reversed);
            if (commands[end - 1]->kind() == CmdClose) {
                reversed.Close();
                reversed.SubContractOutline(0, static_cast<int>(reversed.commands.size()), dest, calls, tolerance,
                                            width, join, butt, miter, true, false, lastPoint, lastTangent);
                // The commands first..last plus the close after them: with a moveto at 0, lines at
                // 1 to 3 and a close at 4, last is 3 and the count is 5.
                SubContractOutline(first, last - first + 2, dest, calls, tolerance, width, join, butt, miter, true,
                                   false, lastPoint, lastTangent);
            } else {
                // The reversed pass begins the contour and leaves it open at the source's first
                // point. lastPoint and lastTangent then hold that point and the reversed direction
                // there, which is what the cap needs.
                reversed.SubContractOutline(0, static_cast<int>(reversed.commands.size()), dest, calls, tolerance,
                                            width, join, butt, miter, false, false, lastPoint, lastTangent);
                AddCap(dest, lastPoint, lastTangent, width, butt);
                // The first cap ended on the offset start of this forward pass, so continueContour
                // is set and no moveto is written. The second cap leads back to where the reversed
                // pass began, and Close completes the ring.
                SubContractOutline(first, last - first + 1, dest, calls, tolerance, width, join, butt, miter, false,
                                   true, lastPoint, lastTangent);
                AddCap(dest, lastPoint, lastTangent, width, butt);
                dest->Close();
            }
        }
        first = end;
    }
}

void Path::OutsideOutline(Path* dest, double width, JoinType join, ButtType butt, double miter)
{
    ResetOutlineJoinMemory();
    if (flags & SubpathOpen)
        CloseSubpath();
    if (commands.size() < 2 || dest == nullptr)
        return;
    dest->Reset();
    dest->SetBackData(false);
    outline_callbacks calls{StdCubicTo, StdArcTo};
    Point lastPoint(0, 0);
    Point lastTangent(0, 0);
    // One call covers all subpaths. With closeBeforeMoveTo set, a subpath that runs into the next
    // moveto gets closed there.
    SubContractOutline(0, static_cast<int>(commands.size()), dest, calls, 0.0025 * width * width, width, join,
                       butt, miter, true, false, lastPoint, lastTangent);
}

// Gives the offset on the other side from OutsideOutline by offsetting each subpath reversed.
void Path::InsideOutline(Path* dest, double width, JoinType join, ButtType butt, double miter)
{
    ResetOutlineJoinMemory();
    if (flags & SubpathOpen)
        CloseSubpath();
    if (commands.size() < 2 || dest == nullptr)
        return;
    dest->Reset();
    dest->SetBackData(false);
    outline_callbacks calls{StdCubicTo, StdArcTo};
    Path reversed;
    Point lastPoint(0, 0);
    Point lastTangent(0, 0);
    const int count = static_cast<int>(commands.size());
    for (int first = 0; first < count;) {
        const int end = SubpathEnd(*this, first);
        const int last = end - first > 1 ? LastDrawnCommand(*this, first, end) : -1;
        if (last >= 0) {
            ReverseDrawnPart(*this, first, last, reversed);
            // Added whether or not the source subpath had a close, so open subpaths also give
            // closed contours here.
            reversed.Close();
            reversed.SubContractOutline(0, static_cast<int>(reversed.commands.size()), dest, calls,
                                        0.0025 * width * width, width, join, butt, miter, true, false, lastPoint,
                                        lastTangent);
        }
        first = end;
    }
}

// Walks the range and writes the offset on the Normal side, or the opposite side for a negative
// width. Between pieces OutlineJoin brings dest to the next offset start; each piece then adds
// just its own end. Contours are closed at a close or a moveto, and one still open at the end of
// the range is left to the caller, which is how Outline attaches its caps.
void Path::SubContractOutline(int off, int num_pd, Path* dest, outline_callbacks& calls, double tolerance,
                              double width, JoinType join, ButtType /*butt*/, double miter, bool closeBeforeMoveTo,
                              bool continueContour, Point& lastPoint, Point& lastTangent)
{
    const int count = static_cast<int>(commands.size());
    const int end = std::min(off + num_pd, count);
    if (off < 0 || off >= end || dest == nullptr)
        return;

    Point current(0, 0);
    int i = off;
    // The range should begin with a moveto; otherwise the walk starts from the origin.
    if (commands[off]->kind() == CmdMoveTo) {
        current = static_cast<PathDescrMoveTo const*>(commands[off].get())->point;
        ++i;
    }
    Point firstPoint = current;
    Point firstNormal(0, 0);
    Point previousNormal(0, 0);
    bool notStarted = true;

    // Closes the open contour back to its first point; kind 5 for a close
    // command, 0 for a moveto that closes it.
    auto closeContour = [&](int kind) {
        // An absolute distance in path units, measured per coordinate and not scaled by the width.
        // When the ends match, one join is enough, since an extra closing edge would have no
        // usable direction.
        if (MaxNorm(current - firstPoint) < kCloseMatch) {
            OutlineJoin(dest, firstPoint, previousNormal, firstNormal, width, join, miter, kind);
            dest->Close();
        } else {
            // The closing edge is offset like any straight piece, with a join at each end. For
            // lines (0, 0), (10, 0), (10, 10), (0, 10) and a close, current is (0, 10), the edge
            // points along (0, -1) and n is (1, 0).
            const Point n = Normal(UnitOrZero(firstPoint - current));
            OutlineJoin(dest, current, previousNormal, n, width, join, miter, kind);
            dest->LineTo(firstPoint + width * n);
            OutlineJoin(dest, firstPoint, n, firstNormal, width, join, miter, kind);
            dest->Close();
        }
        notStarted = true;
    };

    for (; i < end; ++i) {
        PathDescr* command = commands[i].get();
        const int kind = command->kind();
        if (kind == CmdMoveTo) {
            if (!notStarted && closeBeforeMoveTo)
                closeContour(0);
            current = static_cast<PathDescrMoveTo const*>(command)->point;
            firstPoint = current;
            previousNormal = Point(0, 0);
            continue;
        }
        if (kind == CmdClose) {
            if (!notStarted) {
                closeContour(5);
                // A piece that follows a close without a moveto starts from the closed contour's
                // first point, and as notStarted is set again it opens a contour of its own.
                current = firstPoint;
            }
            continue;
        }
        if (kind != CmdLineTo && kind != CmdCubicTo && kind != CmdArcTo)
            continue; // forced commands leave the walk where it is

        Point startPoint, startTangent, endPoint, endTangent;
        double speed = 0;
        double radius = 0;
        if (kind == CmdLineTo) {
            endPoint = static_cast<PathDescrLineTo const*>(command)->point;
            startPoint = current;
            // This check has to precede the division below, which would otherwise divide by a zero
            // length.
            if (IsNulCurve(commands, i, current)) {
                // A lone zero-length segment still draws its caps, as a dot.
                if (count != 2)
                    continue;
                // A dot has no direction, so one is supplied. In Outline dest is still empty
                // during the reversed pass, which takes (-1, 0); the forward pass takes (1, 0),
                // and the two caps face opposite ways.
                startTangent = dest->commands.empty() ? Point(-1, 0) : Point(1, 0);
            } else {
                startTangent = (endPoint - current) / Geom::L2(endPoint - current);
            }
            endTangent = startTangent;
        } else if (kind == CmdCubicTo) {
            if (IsNulCurve(commands, i, current))
                continue;
            auto const& cubic = *static_cast<PathDescrCubicTo const*>(command);
            TangentOnCubAt(0, current, cubic, false, startPoint, startTangent, speed, radius);
            TangentOnCubAt(1, current, cubic, true, endPoint, endTangent, speed, radius);
        } else {
            if (IsNulCurve(commands, i, current))
                continue;
            auto const& arc = *static_cast<PathDescrArcTo const*>(command);
            TangentOnArcAt(0, current, arc, startPoint, startTangent, speed, radius);
            TangentOnArcAt(1, current, arc, endPoint, endTangent, speed, radius);
        }

        // Kept up to date at each drawn piece, so on return they describe the last one for the
        // caller's cap.
        lastPoint = endPoint;
        lastTangent = endTangent;
        const Point startNormal = Normal(startTangent);
        if (notStarted) {
            firstPoint = startPoint;
            firstNormal = startNormal;
            if (!continueContour)
                dest->MoveTo(startPoint + width * startNormal);
            // Applies to the first contour alone; later ones in the range begin with a moveto.
            continueContour = false;
            notStarted = false;
        } else {
            OutlineJoin(dest, current, previousNormal, startNormal, width, join, miter, kind);
        }

        const int pieceIndex = i - off;
        if (kind == CmdLineTo) {
            const Point p = static_cast<PathDescrLineTo const*>(command)->point;
            // Only the offset end is written. OutlineJoin may still move this point afterwards,
            // when the next corner lets the two offset lines meet directly.
            MarkOffsetCommand(dest, dest->LineTo(p + width * Normal(startTangent)), pieceIndex, 0, 1);
        } else {
            outline_callback_data data{};
            data.sourcePath = this;
            data.pieceIndex = pieceIndex;
            data.startParam = 0.0;
            data.endParam = 1.0;
            data.destination = dest;
            data.fromPoint = current;
            if (kind == CmdCubicTo) {
                auto const* cubic = static_cast<PathDescrCubicTo const*>(command);
                data.toPoint = cubic->point;
                data.piece.cubic.startTangentX = cubic->startTangent[X];
                data.piece.cubic.startTangentY = cubic->startTangent[Y];
                data.piece.cubic.endTangentX = cubic->endTangent[X];
                data.piece.cubic.endTangentY = cubic->endTangent[Y];
                calls.cubicCallback(&data, tolerance, width);
            } else {
                auto const* arc = static_cast<PathDescrArcTo const*>(command);
                data.toPoint = arc->point;
                data.piece.arc.radiusX = arc->radiusX;
                data.piece.arc.radiusY = arc->radiusY;
                data.piece.arc.rotation = arc->rotation;
                data.negativeSweep = arc->negativeSweep;
                data.largeArc = arc->largeArc;
                calls.arcCallback(&data, tolerance, width);
            }
        }
        previousNormal = Normal(endTangent);
        // Taken from the command and not from the evaluated endPoint, so that it is free of
        // rounding: OutlineJoin compares corner positions exactly.
        current = kind == CmdLineTo ? static_cast<PathDescrLineTo const*>(command)->point
                  : kind == CmdCubicTo ? static_cast<PathDescrCubicTo const*>(command)->point
                                       : static_cast<PathDescrArcTo const*>(command)->point;
    }
}

// Connects the offset end of one piece to the offset start of the next, around the corner at pos.
// It expects dest to stand at pos + width * previousNormal and may shift dest's last line instead
// of adding to it.
void Path::OutlineJoin(Path* dest, Point pos, Point previousNormal, Point nextNormal, double width, JoinType join,
                       double miter, int nextKind)
{
    OutlineJoinMemory& memory = gsOutlineJoinMemory;
    // For the open path A, B, A with B away from the origin, Outline joins at B once per pass. The
    // first finds TurnInside true and goes straight across; the second sees the same position,
    // flips the flag and draws the join, so the tip is joined once.
    if (pos == memory.PrevPos)
        memory.TurnInside = !memory.TurnInside;
    memory.PrevPos = pos;

    const Point a = previousNormal;
    const Point b = nextNormal;
    const double cross = Cross(a, b);
    // Both offsets already meet when the direction hardly changes. The dot product is needed
    // because a reversal has a zero cross product too.
    if (std::fabs(cross) < kNoTurn && Geom::dot(a, b) > 0)
        return;

    // The offset lines cross at pos + (width / c) * u, where c is, up to sign, the cosine of half
    // the turn. For a = (0, 1), b = (-1, 0), u is (-1, 1) / sqrt(2) and c is 0.7071, so width 2
    // gives pos + (-2, 2). For the opposite turn c is negative and the signs cancel.
    const Point u = UnitOrZero(Point(b[Y] - a[Y], a[X] - b[X]));
    const double c = Geom::dot(u, b);
    const Point nextStart = pos + width * b;

    const bool inner = (cross > 0 && width >= 0) || (cross < 0 && width < 0);
    if (inner) {
        PathDescr* last = LastCommand(dest);
        // Holds for turns of less than a quarter turn, where the crossing stays within sqrt(2) *
        // width of the corner. The next piece must be straight as well: its line can start
        // anywhere along its offset, while a curve needs its exact start.
        if (last != nullptr && last->kind() == CmdLineTo && nextKind == CmdLineTo &&
            std::fabs(c) > kMiterMoveCosine) {
            // Two straight pieces: end the first where the offset lines cross.
            static_cast<PathDescrLineTo*>(last)->point = pos + (width / c) * u;
            return;
        }
        dest->LineTo(nextStart);
        return;
    }

    // Unit normals pointing the same way have returned above, so a zero cross product here means
    // an exact reversal.
    if (cross == 0 && memory.TurnInside) {
        dest->LineTo(nextStart);
        return;
    }
    switch (join) {
    case JoinMiter: {
        // The distance from the corner to the miter tip. The limit is a length in path units, not
        // a ratio: at width 10 a right angle gives 14.14 and passes a limit of 15 but not 14.
        const double l = width / c;
        // Negated so that NaN, from zero width at a reversal, also takes the straight line. A
        // reversal with nonzero width gives an infinite length and does the same.
        if (!(std::fabs(l) <= miter)) {
            dest->LineTo(nextStart);
            break;
        }
        const Point m = pos + l * u;
        PathDescr* last = LastCommand(dest);
        // After a straight piece, its offset line is simply extended to the tip. After a curve,
        // whose end must stay put, a new line runs to it.
        if (last != nullptr && last->kind() == CmdLineTo)
            static_cast<PathDescrLineTo*>(last)->point = m;
        else
            dest->LineTo(m);
        if (nextKind == CmdClose) {
            // Match the contour's start to the miter point.
            int lastMoveTo = -1;
            for (int k = static_cast<int>(dest->commands.size()) - 1; k >= 0; --k) {
                if (dest->commands[k]->kind() == CmdMoveTo) {
                    lastMoveTo = k;
                    break;
                }
            }
            if (lastMoveTo >= 0 && lastMoveTo + 1 < static_cast<int>(dest->commands.size()) &&
                dest->commands[lastMoveTo + 1]->kind() == CmdLineTo)
                static_cast<PathDescrMoveTo*>(dest->commands[lastMoveTo].get())->point = m;
            else
                dest->LineTo(nextStart);
        }
        // A curve writes only its end and its tangents assume it begins at nextStart, so dest must
        // be brought there. A straight piece can go on from m, which already lies on its offset
        // line.
        if (nextKind != CmdLineTo && nextKind != CmdClose)
            dest->LineTo(nextStart);
        break;
    }
    case JoinRound:
        // Radii have to be positive, so a negative width is negated; the outer side is then the
        // other one and the arc sweeps the opposite way.
        if (width > 0)
            dest->ArcTo(nextStart, kRoundJoinRadiusFactor * width, kRoundJoinRadiusFactor * width, 0, false, true);
        else
            dest->ArcTo(nextStart, -kRoundJoinRadiusFactor * width, -kRoundJoinRadiusFactor * width, 0, false,
                        false);
        break;
    default:
        dest->LineTo(nextStart);
        break;
    }
}

// --- offsets of curved pieces ---

void Path::StdCubicTo(outline_callback_data* data, double tolerance, double width)
{
    RecStdCubicTo(data, tolerance, width, kOffsetDepth);
}

void Path::StdArcTo(outline_callback_data* data, double tolerance, double width)
{
    // The range of the source arc still to be offset, as fractions of its sweep. Recursion narrows
    // it and leaves the arc's own data unchanged.
    data->arcStart = 0;
    data->arcEnd = 1;
    RecStdArcTo(data, tolerance, width, kOffsetDepth);
}

namespace {

double TangentFactor(double radius, double width)
{
    return std::fabs(radius) > kSmallestOffsetRadius ? 1 + width / radius : 1;
}

void EmitOffsetCubic(Path::outline_callback_data* data, Point const& end, Point const& startTangent,
                     Point const& endTangent, double startParam, double endParam)
{
    const int index = data->destination->CubicTo(end, startTangent, endTangent);
    MarkOffsetCommand(data->destination, index, data->pieceIndex, startParam, endParam);
}

} // namespace

// Tries a single cubic whose ends and end tangents are those of the true offset, and accepts it if
// its middle lies close to the true offset middle. Otherwise it halves the source and handles both
// parts in order, each continuing from where the previous one left dest.
void Path::RecStdCubicTo(outline_callback_data* data, double tolerance, double width, int depth)
{
    const Point startTangent(data->piece.cubic.startTangentX, data->piece.cubic.startTangentY);
    const Point endTangent(data->piece.cubic.endTangentX, data->piece.cubic.endTangentY);
    const PathDescrCubicTo source(data->toPoint, startTangent, endTangent);

    Point s, m, e, ts, tm, te;
    double vs, vm, ve, rs, rm, re;
    TangentOnCubAt(0, data->fromPoint, source, false, s, ts, vs, rs);
    TangentOnCubAt(0.5, data->fromPoint, source, false, m, tm, vm, rm);
    TangentOnCubAt(1, data->fromPoint, source, true, e, te, ve, re);

    const Point offsetEnd = e + width * Normal(te);
    const Point offsetStartTangent = (TangentFactor(rs, width) * vs) * ts;
    const Point offsetEndTangent = (TangentFactor(re, width) * ve) * te;
    // At the depth limit the cubic is taken without the middle test, which bounds the work on
    // curves that never come within tolerance.
    if (depth <= 0) {
        EmitOffsetCubic(data, offsetEnd, offsetStartTangent, offsetEndTangent, data->startParam, data->endParam);
        return;
    }
    // Used for the test alone and not written out; the walk, or the half before this one, has
    // already brought dest here.
    const Point offsetStart = s + width * Normal(ts);
    const PathDescrCubicTo candidate(offsetEnd, offsetStartTangent, offsetEndTangent);
    Point pm, tpm;
    double vpm, rpm;
    TangentOnCubAt(0.5, offsetStart, candidate, false, pm, tpm, vpm, rpm);
    if (Geom::L2sq(pm - (m + width * Normal(tm))) <= tolerance) {
        EmitOffsetCubic(data, offsetEnd, offsetStartTangent, offsetEndTangent, data->startParam, data->endParam);
        return;
    }

    const double middle = (data->startParam + data->endParam) / 2;
    outline_callback_data half = *data;
    half.toPoint = m;
    half.endParam = middle;
    // Tangents are derivatives over a parameter running 0..1. A half covers half the range, so its
    // derivatives are halved: a length of 6 becomes 3. Both halves use the same tangent at m,
    // which keeps the split smooth.
    half.piece.cubic = {0.5 * vs * ts[X], 0.5 * vs * ts[Y], 0.5 * vm * tm[X], 0.5 * vm * tm[Y]};
    RecStdCubicTo(&half, tolerance, width, depth - 1);

    half = *data;
    half.fromPoint = m;
    // The recorded range follows the split: 0..1 becomes 0..0.5 and 0.5..1, so each emitted cubic
    // maps back to its stretch of the source piece.
    half.startParam = middle;
    half.piece.cubic = {0.5 * vm * tm[X], 0.5 * vm * tm[Y], 0.5 * ve * te[X], 0.5 * ve * te[Y]};
    RecStdCubicTo(&half, tolerance, width, depth - 1);
}

// Same scheme as RecStdCubicTo, but the output for an arc is cubics too, and splitting narrows
// arcStart..arcEnd while fromPoint and toPoint go on describing the whole arc.
void Path::RecStdArcTo(outline_callback_data* data, double tolerance, double width, int depth)
{
    const PathDescrArcTo source(data->toPoint, data->piece.arc.radiusX, data->piece.arc.radiusY,
                                data->piece.arc.rotation, data->largeArc, data->negativeSweep);

    Point s, m, e, ts, tm, te;
    double vs = 0, vm = 0, ve = 0, rs = 0, rm = 0, re = 0;
    const double middle = (data->arcStart + data->arcEnd) / 2;
    TangentOnArcAt(data->arcStart, data->fromPoint, source, s, ts, vs, rs);
    TangentOnArcAt(middle, data->fromPoint, source, m, tm, vm, rm);
    TangentOnArcAt(data->arcEnd, data->fromPoint, source, e, te, ve, re);

    double startAngle, endAngle;
    ArcAngles(data->fromPoint, data->toPoint, data->piece.arc.radiusX, data->piece.arc.radiusY,
              data->piece.arc.rotation * M_PI / 180, data->largeArc, !data->negativeSweep, startAngle, endAngle);
    // Brought into 0..2 pi because the end angle can lie past the wrap: from 6.0 to 1.0 gives -5,
    // which becomes about 1.283. Direction comes from the tangents, so just the size matters here.
    double sweep = endAngle - startAngle;
    if (sweep < 0)
        sweep += 2 * M_PI;
    if (sweep > 2 * M_PI)
        sweep -= 2 * M_PI;
    // The angle this part spans, which gives the tangents the length a cubic over 0..1 needs. A
    // quarter arc split once has 0.5 * pi / 2, about 0.785, for each half.
    const double scale = (data->arcEnd - data->arcStart) * sweep;

    const Point offsetEnd = e + width * Normal(te);
    const Point offsetStartTangent = (TangentFactor(rs, width) * vs * scale) * ts;
    const Point offsetEndTangent = (TangentFactor(re, width) * ve * scale) * te;
    if (depth <= 0) {
        EmitOffsetCubic(data, offsetEnd, offsetStartTangent, offsetEndTangent, data->arcStart, data->arcEnd);
        return;
    }
    const Point offsetStart = s + width * Normal(ts);
    const PathDescrCubicTo candidate(offsetEnd, offsetStartTangent, offsetEndTangent);
    Point pm, tpm;
    double vpm, rpm;
    TangentOnCubAt(0.5, offsetStart, candidate, false, pm, tpm, vpm, rpm);
    if (Geom::L2sq(pm - (m + width * Normal(tm))) <= tolerance) {
        EmitOffsetCubic(data, offsetEnd, offsetStartTangent, offsetEndTangent, data->arcStart, data->arcEnd);
        return;
    }

    outline_callback_data half = *data;
    // The first half must be emitted before the second, since each cubic starts where dest
    // currently ends.
    half.arcEnd = middle;
    RecStdArcTo(&half, tolerance, width, depth - 1);
    half = *data;
    half.arcStart = middle;
    RecStdArcTo(&half, tolerance, width, depth - 1);
}
