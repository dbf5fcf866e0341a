// Stroking a flattened path straight into polygon edges: offset points on
// both sides of every polyline point, joins at the corners and caps at the
// ends of open runs. Left-side edges run against the direction of travel and
// right-side edges along it, so every stroke boundary is consistently
// oriented.
#include <algorithm>
#include <cmath>

#include "clipping/Path.h"
#include "clipping/Shape.h"

using Geom::Point;
using Geom::X;
using Geom::Y;

namespace {

// Squared distance under which a polyline point is skipped.
constexpr double SkipDistanceSq = 0.001;
// Below this |cross| two directions are parallel.
constexpr double ParallelCross = 0.0001;
// Only looked at once two directions are already near parallel, where the dot product of unit
// vectors is close to 1 or -1. Above this value the path goes straight on, otherwise the join is
// treated as a reversal.
constexpr double StraightDot = 0.9999;
// Segments shorter than this have no direction.
constexpr double NoDirectionLength = 1e-7;

// The sign gives the side of a turn. Going from (1, 0) to (0, -1) yields -1, and (0, -1) is also
// leftNormal of (1, 0), so a negative value is a turn to the left and a positive one a turn to the
// right.
double crossZ(Point const& a, Point const& b)
{
    return a[X] * b[Y] - a[Y] * b[X];
}

// Left and right are as seen with y growing downwards: travelling along (1, 0), the left normal is
// (0, -1). The turn signs used by the joins depend on this convention.
Point leftNormal(Point const& t)
{
    return Point(t[Y], -t[X]);
}

Point rightNormal(Point const& t)
{
    return Point(-t[Y], t[X]);
}

// Scales v to length one, but gives a zero vector for a tiny v instead of dividing by almost
// nothing. miterCorner relies on this when two normals cancel out.
Point unitOrZero(Point const& v)
{
    const double l = Geom::L2(v);
    return l < NoDirectionLength ? Point(0, 0) : v / l;
}

// Rotation of v by angle (radians, counter-clockwise when y grows upwards).
Point rotated(Point const& v, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return Point(v[X] * c - v[Y] * s, v[X] * s + v[Y] * c);
}

// Adds an edge and tags it with the piece of path it came from. The same tID fills both position
// fields, because a join sits at a single place on the path. The tag is written only if AddEdge
// gave a valid index and dest keeps such data.
void addEdgeWithOrigin(Shape* dest, int from, int to, int pathID, int pieceID, double tID)
{
    const int e = dest->AddEdge(from, to);
    if (e >= 0 && dest->keepsBackData())
        dest->setBackData(e, Shape::back_data{pathID, pieceID, tID, tID});
}

// The outer corner of one side with a miter: the miter point when it lies
// within the limit, else the corner cut square at the limit. Returns the
// points to pass between the side's start s and end e, in that order.
std::vector<Point> miterCorner(Point const& pos, Point const& s, Point const& outNormal, Point const& inNormal,
                               Point const& outgoing, double width, double miter)
{
    const Point u = unitOrZero(inNormal + outNormal);
    // Cosine of half the angle between the two normals. Opposite normals make u zero, so c is 0
    // and the empty result lets the caller connect s and e directly.
    const double c = Geom::dot(u, outNormal);
    if (!(c > 0))
        return {};
    // Distance from pos to the miter point. For a right angle and width 10, c is 0.7071 and reach
    // is 14.14.
    const double reach = width / c;
    // The limit is a distance from pos, not a ratio. It is never below width * c, the distance to
    // the straight line between s and e, so a small miter value cannot cut deeper than a bevel.
    const double limit = std::max(miter, width * c);
    if (reach <= limit)
        return {pos + reach * u};
    const double along = Geom::dot(u, outgoing);
    if (along == 0)
        return {};
    // Half the length of the square cut, measured along across, so that both ends land on the
    // offset lines. With width 10, a right angle and miter 12, h has size 2.14 and the two points
    // lie about 6.97 beyond s and e along those lines.
    const double h = c * (reach - limit) / along;
    const Point across(-u[Y], u[X]);
    Point first = pos + limit * u + h * across;
    Point second = pos + limit * u - h * across;
    // The sign of h depends on the side and the turn, so the order is settled by distance: the
    // point nearer to s must come first or the boundary would cross itself.
    if (Geom::L2sq(second - s) < Geom::L2sq(first - s))
        std::swap(first, second);
    return {first, second};
}

} // namespace

// Splits the polyline into runs at each PointMoveTo and strokes them independently. The width is
// the offset to each side, so the finished band is twice as wide. doClose applies to every run.
void Path::Stroke(Shape* dest, bool doClose, double width, JoinType join, ButtType butt, double miter,
                  bool addToExisting)
{
    if (dest == nullptr)
        return;
    const int count = static_cast<int>(polyline.size());
    if (!addToExisting) {
        dest->Reset(3 * count, 3 * count);
        // A turn makes five or six points and edges; most polylines turn at
        // nearly every point, and growing the blocks step by step would write
        // them twice.
        const size_t expected = 5 * static_cast<size_t>(count) + 16;
        if (!dest->blocksHold(expected, expected))
            dest->fitBlocks(static_cast<int>(expected), static_cast<int>(expected));
    }
    dest->MakeBackData(false);
    // Checked after the reset, so an empty path leaves an empty dest rather than old contents,
    // unless the caller asked to add.
    if (count == 0)
        return;

    int runStart = 0;
    while (runStart < count) {
        int runEnd = runStart + 1;
        while (runEnd < count && polyline[runEnd].pointKind != PointMoveTo)
            runEnd++;
        const int n = runEnd - runStart;
        if (n >= 2) {
            Point const& first = polyline[runStart].point;
            Point const& last = polyline[runEnd - 1].point;
            // A run whose ends agree within 0.00001 on both axes is closed even without doClose,
            // so it gets a join there instead of two caps.
            const bool meets = std::max(std::fabs(last[X] - first[X]), std::fabs(last[Y] - first[Y])) < 0.00001;
            DoStroke(runStart, n, dest, meets || doClose, width, join, butt, miter, true);
        } else if (butt == CapRound) {
            RoundDot(dest, width, polyline[runStart].point);
        }
        runStart = runEnd;
    }
}

// Builds the disc from two half circles that RecRound turns the same way. Each half has its own
// pair of points, and the two short edges between coincident points tie the halves into one loop.
void Path::RoundDot(Shape* dest, double width, Point const& pos)
{
    const Point up = pos + Point(0, width);
    const Point down = pos - Point(0, width);
    const int top1 = dest->AddPoint(up);
    const int bottom1 = dest->AddPoint(down);
    const int top2 = dest->AddPoint(up);
    const int bottom2 = dest->AddPoint(down);
    Point centre = pos;
    RecRound(dest, top1, bottom1, up, down, Point(0, 1), Point(0, -1), centre, static_cast<float>(width));
    dest->AddEdge(bottom1, bottom2);
    RecRound(dest, bottom2, top2, down, up, Point(0, -1), Point(0, 1), centre, static_cast<float>(width));
    dest->AddEdge(top2, top1);
}

// Walks one run and builds both sides at once. Each corner yields a start and an end point per
// side, with index 0 for left and 1 for right; link then joins a corner's start to the end of the
// one before.
void Path::DoStroke(int first, int count, Shape* dest, bool doClose, double width, JoinType join, ButtType butt,
                    double miter, bool)
{
    if (count < 2)
        return;
    auto at = [&](int k) -> Point const& { return polyline[first + k].point; };

    int last = count - 1;
    if (doClose) {
        // Trailing points on top of the first are dropped, as the closing segment needs a usable
        // direction. If only the first point remains, nothing is drawn.
        while (last > 0 && Geom::L2sq(at(last) - at(0)) <= SkipDistanceSq)
            last--;
        if (last == 0)
            return;
    }
    // The next point taken after k: the first clearly apart from it, or the
    // run's last point when that differs at all; -1 when none.
    auto nextTaken = [&](int k) {
        for (int j = k + 1; j <= last; j++) {
            // Distance is measured from the last taken point, not from the neighbour, so small
            // steps add up. With points 0.02 apart, the first is skipped (0.0004) and the second
            // is taken (0.0016).
            if (Geom::L2sq(at(j) - at(k)) > SkipDistanceSq)
                return j;
        }
        return (last > k && at(last) != at(k)) ? last : -1;
    };

    int current = 0;
    int next = nextTaken(0);
    // Reached only by open runs, since a closed one still has a last point clearly apart from the
    // first.
    if (next < 0) {
        if (butt == CapRound)
            RoundDot(dest, width, at(0));
        return;
    }
    Point direction = unitOrZero(at(next) - at(0));

    int firstStart[2] = {-1, -1};
    int previousLeft = -1;
    int previousRight = -1;
    if (doClose) {
        // The corner at the first point is made up front, using the direction of the closing
        // segment as its incoming one. Its start points stay in firstStart until the loop is
        // closed at the end.
        const Point closing = unitOrZero(at(0) - at(last));
        int end[2];
        DoJoin(dest, width, join, at(0), closing, direction, miter, 0, 0, firstStart, end);
        previousLeft = end[0];
        previousRight = end[1];
    } else {
        int left = -1, right = -1;
        // The cap faces backwards, so its left is the right side of the stroke; the two
        // assignments below swap them back.
        DoButt(dest, width, butt, at(0), -direction, left, right);
        previousRight = left;
        previousLeft = right;
    }

    auto link = [&](int const* start, int const* end) {
        // The left edge goes from the new corner back to the previous one and the right edge goes
        // forward, which keeps the whole outline running one way round.
        dest->AddEdge(start[0], previousLeft);
        dest->AddEdge(previousRight, start[1]);
        previousLeft = end[0];
        previousRight = end[1];
    };

    // On each pass direction is the unit vector from current to next, and previousLeft and
    // previousRight are the loose ends at current.
    for (;;) {
        const int after = nextTaken(next);
        if (after < 0)
            break;
        const Point outgoing = unitOrZero(at(after) - at(next));
        int start[2], end[2];
        DoJoin(dest, width, join, at(next), direction, outgoing, miter, 0, 0, start, end);
        link(start, end);
        current = next;
        next = after;
        direction = outgoing;
    }
    (void)current;

    if (doClose) {
        const Point closing = unitOrZero(at(0) - at(next));
        int start[2], end[2];
        DoJoin(dest, width, join, at(next), direction, closing, miter, 0, 0, start, end);
        link(start, end);
        // The last two edges connect the final corner to the first one, again backwards on the
        // left and forwards on the right.
        dest->AddEdge(firstStart[0], end[0]);
        dest->AddEdge(end[1], firstStart[1]);
    } else {
        int left = -1, right = -1;
        DoButt(dest, width, butt, at(next), direction, left, right);
        dest->AddEdge(left, previousLeft);
        dest->AddEdge(previousRight, right);
    }
}

// Caps an end whose outward direction is dir. The edges run from rightNo to leftNo, taking over
// where the right side arrives and handing on to where the left side departs. The caller gets both
// indices to attach the sides.
void Path::DoButt(Shape* dest, double width, ButtType butt, Point const& pos, Point const& dir, int& leftNo,
                  int& rightNo)
{
    const Point left = pos + width * leftNormal(dir);
    const Point right = pos + width * rightNormal(dir);
    leftNo = dest->AddPoint(left);
    rightNo = dest->AddPoint(right);
    switch (butt) {
    case CapSquare: {
        const int rightFar = dest->AddPoint(right + width * dir);
        const int leftFar = dest->AddPoint(left + width * dir);
        dest->AddEdge(rightNo, rightFar);
        dest->AddEdge(rightFar, leftFar);
        dest->AddEdge(leftFar, leftNo);
        break;
    }
    case CapRound: {
        Point centre = pos;
        RecRound(dest, rightNo, leftNo, right, left, rightNormal(dir), leftNormal(dir), centre,
                 static_cast<float>(width));
        break;
    }
    case CapPointed: {
        const int tip = dest->AddPoint(pos + width * dir);
        dest->AddEdge(rightNo, tip);
        dest->AddEdge(tip, leftNo);
        break;
    }
    default:
        dest->AddEdge(rightNo, leftNo);
        break;
    }
}

// Makes the points of both sides at one corner and the edges between them. stNo receives the ends
// of the incoming segment and enNo the beginnings of the outgoing one. Both directions should be
// unit vectors, as the offsets and the parallel test assume that length.
void Path::DoJoin(Shape* dest, double width, JoinType join, Point const& pos, Point const& prev,
                  Point const& next, double miter, double, double, int* stNo, int* enNo)
{
    const double turn = crossZ(prev, next);
    const Point leftPrev = pos + width * leftNormal(prev);
    const Point rightPrev = pos + width * rightNormal(prev);
    if (std::fabs(turn) < ParallelCross) {
        const int left = dest->AddPoint(leftPrev);
        const int right = dest->AddPoint(rightPrev);
        if (Geom::dot(prev, next) > StraightDot) {
            // Going straight on needs one point per side, shared as start and end, and no edge.
            stNo[0] = enNo[0] = left;
            stNo[1] = enNo[1] = right;
            return;
        }
        // Reversal: the way back swaps the sides.
        stNo[0] = enNo[1] = left;
        stNo[1] = enNo[0] = right;
        if (join == JoinRound) {
            Point centre = pos;
            RecRound(dest, right, left, rightPrev, leftPrev, rightNormal(prev), leftNormal(prev), centre,
                     static_cast<float>(width));
        } else {
            dest->AddEdge(right, left);
        }
        // The second edge is needed because both segments bring an edge into right and take one
        // out of left. With a single edge here the outline would not balance at these two points.
        // A round join curves only the first of them.
        dest->AddEdge(right, left);
        return;
    }

    const Point leftNext = pos + width * leftNormal(next);
    const Point rightNext = pos + width * rightNormal(next);
    Point centre = pos;
    if (turn < 0) {
        // Turning towards the left: the left side is inner.
        const int corner = dest->AddPoint(pos);
        stNo[0] = dest->AddPoint(leftPrev);
        enNo[0] = dest->AddPoint(leftNext);
        // The inner side runs through the path point itself, from the outgoing offset to pos and
        // on to the incoming one, against the direction of travel.
        dest->AddEdge(enNo[0], corner);
        dest->AddEdge(corner, stNo[0]);
        stNo[1] = dest->AddPoint(rightPrev);
        enNo[1] = dest->AddPoint(rightNext);
        if (join == JoinRound) {
            RecRound(dest, stNo[1], enNo[1], rightPrev, rightNext, rightNormal(prev), rightNormal(next), centre,
                     static_cast<float>(width));
            return;
        }
        if (join == JoinMiter) {
            // u points along the bisector on the outer side and width / k is the signed distance
            // to the tip. For prev (1, 0), next (0, -1) and width 10, k is -0.7071 and the tip
            // lies at pos + (10, 10), 14.14 away. That distance must be below miter, otherwise the
            // corner falls through to the bevel.
            const Point u = unitOrZero(prev - next);
            const double k = crossZ(u, next);
            if (k != 0 && std::fabs(width / k) < miter) {
                const int tip = dest->AddPoint(pos - (width / k) * u);
                dest->AddEdge(stNo[1], tip);
                dest->AddEdge(tip, enNo[1]);
                return;
            }
        }
        dest->AddEdge(stNo[1], enNo[1]);
        return;
    }

    // Turning towards the right: the right side is inner.
    const int corner = dest->AddPoint(pos);
    stNo[1] = dest->AddPoint(rightPrev);
    enNo[1] = dest->AddPoint(rightNext);
    dest->AddEdge(stNo[1], corner);
    dest->AddEdge(corner, enNo[1]);
    stNo[0] = dest->AddPoint(leftPrev);
    enNo[0] = dest->AddPoint(leftNext);
    if (join == JoinRound) {
        // The arc goes from the outgoing to the incoming point because left edges run against
        // travel.
        RecRound(dest, enNo[0], stNo[0], leftNext, leftPrev, leftNormal(next), leftNormal(prev), centre,
                 static_cast<float>(width));
        return;
    }
    if (join == JoinMiter) {
        const Point u = unitOrZero(next - prev);
        const double k = crossZ(u, next);
        if (k != 0 && std::fabs(width / k) < miter) {
            const int tip = dest->AddPoint(pos + (width / k) * u);
            dest->AddEdge(enNo[0], tip);
            dest->AddEdge(tip, stNo[0]);
            return;
        }
    }
    dest->AddEdge(enNo[0], stNo[0]);
}

// Joins a single side and tags its straight edges with their origin. Unlike DoJoin, it links the
// inner side directly rather than through pos, and a miter over the limit is cut square instead of
// becoming a bevel.
void Path::DoSideJoin(Shape* dest, bool leftSide, double width, JoinType join, Point const& pos,
                      Point const& prev, Point const& next, double miter, int& stNo, int& enNo, int pathID,
                      int pieceID, double tID)
{
    auto sideNormal = [leftSide](Point const& t) { return leftSide ? leftNormal(t) : rightNormal(t); };
    // Edges of the left side run from the end towards the start.
    auto edge = [&](int along1, int along2) {
        if (leftSide)
            addEdgeWithOrigin(dest, along2, along1, pathID, pieceID, tID);
        else
            addEdgeWithOrigin(dest, along1, along2, pathID, pieceID, tID);
    };
    const Point s = pos + width * sideNormal(prev);
    const Point e = pos + width * sideNormal(next);
    const double turn = crossZ(prev, next);
    if (std::fabs(turn) < ParallelCross) {
        stNo = dest->AddPoint(s);
        if (Geom::dot(prev, next) > StraightDot) {
            enNo = stNo;
            return;
        }
        // On a reversal the same side continues on the opposite side of pos, so the end is s
        // mirrored through pos, with one straight edge for every join type.
        enNo = dest->AddPoint(pos - (s - pos));
        edge(stNo, enNo);
        return;
    }
    stNo = dest->AddPoint(s);
    enNo = dest->AddPoint(e);
    const bool inner = leftSide ? turn < 0 : turn > 0;
    if (inner || (join != JoinRound && join != JoinMiter)) {
        edge(stNo, enNo);
        return;
    }
    if (join == JoinRound) {
        Point centre = pos;
        if (leftSide)
            RecRound(dest, enNo, stNo, e, s, sideNormal(next), sideNormal(prev), centre, static_cast<float>(width));
        else
            RecRound(dest, stNo, enNo, s, e, sideNormal(prev), sideNormal(next), centre, static_cast<float>(width));
        return;
    }
    // May hold no point, one tip or two cut points. The loop chains them from stNo in travel
    // order, and edge flips each one for the left side, so an empty list gives a plain bevel.
    const std::vector<Point> corner = miterCorner(pos, s, sideNormal(next), sideNormal(prev), next, width, miter);
    int from = stNo;
    for (Point const& p : corner) {
        const int made = dest->AddPoint(p);
        edge(from, made);
        from = made;
    }
    edge(from, enNo);
}

void Path::DoLeftJoin(Shape* dest, double width, JoinType join, Point const& pos, Point const& prev,
                      Point const& next, double miter, double, double, int& stNo, int& enNo, int pathID,
                      int pieceID, double tID)
{
    DoSideJoin(dest, true, width, join, pos, prev, next, miter, stNo, enNo, pathID, pieceID, tID);
}

void Path::DoRightJoin(Shape* dest, double width, JoinType join, Point const& pos, Point const& prev,
                       Point const& next, double miter, double, double, int& stNo, int& enNo, int pathID,
                       int pieceID, double tID)
{
    DoSideJoin(dest, false, width, join, pos, prev, next, miter, stNo, enNo, pathID, pieceID, tID);
}

// Approximates the arc around origine from sNo to eNo with new points, where nS and nE are the
// unit normals at its ends. The end points must already exist in dest.
void Path::RecRound(Shape* dest, int sNo, int eNo, Point const& iS, Point const& iE, Point const& nS,
                    Point const& nE, Point& origine, float width)
{
    // Thin strokes and short chords get one straight edge. At width 10 that means a chord shorter
    // than about 4.47.
    if (width < 0.5f || Geom::L2sq(iS - iE) / width < 2) {
        dest->AddEdge(sNo, eNo);
        return;
    }
    const bool opposite = nS == -nE;
    double angle;
    const double d = Geom::dot(nS, nE);
    // Rounding can push the dot product slightly past 1 or -1, where acos would return NaN, so the
    // ends are handled apart.
    if (opposite || d <= -1)
        angle = M_PI;
    else if (d >= 1)
        angle = 0;
    else
        angle = std::acos(d);
    // For opposite normals the cross product cannot choose a direction. Clockwise takes the arc
    // from the right normal to the left one through the forward direction, which is what caps and
    // reversals need.
    const bool clockwise = opposite || crossZ(nE, nS) > 0;
    // The angle per step shrinks as the width grows but stays above 0.02 radians. At width 10 it
    // is 0.52, so a half circle gets six points.
    const double step = static_cast<float>(10.0f / (width + 10.0f)) + 0.02;
    const int steps = static_cast<int>(std::floor(angle / step));
    const double signedStep = clockwise ? -step : step;
    Point arm = iS - origine;
    int previous = sNo;
    for (int k = 0; k < steps; k++) {
        arm = rotated(arm, signedStep);
        const int made = dest->AddPoint(origine + arm);
        dest->AddEdge(previous, made);
        previous = made;
    }
    // Covers what is left of the angle after the whole steps, or the entire arc when it is smaller
    // than one step.
    dest->AddEdge(previous, eNo);
}
