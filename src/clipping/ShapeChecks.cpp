// Orienting an already uncrossed graph without a sweep, and the checks kept
// for diagnostics: crossing pairs of edges and incidence records.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "clipping/Shape.h"

namespace {

double crossZ(Geom::Point const& u, Geom::Point const& v)
{
    return u[Geom::X] * v[Geom::Y] - u[Geom::Y] * v[Geom::X];
}

// Zero has neither sign, so an end lying exactly on the other edge's line gives false.
bool oppositeSigns(double a, double b)
{
    return (a > 0 && b < 0) || (a < 0 && b > 0);
}

} // namespace

// Copies the source, moves its points to their rounded positions and keeps the edges whose two
// sides differ in winding parity, turned so that the odd side is on the left. A null or too small
// source gives an empty shape and SweepOk.
int Shape::Reoriente(Shape* source)
{
    if (source == this) {
        // Resetting would empty the source before it is read.
        Shape copy(*this);
        return Reoriente(&copy);
    }
    Reset(0, 0);
    if (source == nullptr || source->numberOfPoints() < 2 || source->numberOfEdges() < 2)
        return SweepOk;
    if (!source->directedEulerian())
        return SweepInputRejected;

    points = source->points;
    edges = source->edges;
    // The copied arrays may exceed the recorded capacities, which must be raised before the blocks
    // are resized and indexed.
    if (pointCapacity < numberOfPoints()) {
        pointCapacity = numberOfPoints();
        pointDataReady = false;
        boxValid = false;
    }
    resizePointBlocks();
    if (edgeCapacity < numberOfEdges())
        edgeCapacity = numberOfEdges();
    resizeEdgeBlocks();

    MakePointData(true);
    MakeEdgeData(true);
    MakeSweepDestData(true);
    // Makes initialisePointData compute the rounded positions afresh for the copied points.
    pointDataReady = false;
    initialisePointData();
    for (int i = 0; i < numberOfPoints(); i++) {
        points[i].x = pointData[i].roundedPos;
        points[i].totalDegree = points[i].dI + points[i].dO;
    }
    for (int e = 0; e < numberOfEdges(); e++) {
        edge_data& d = edgeData[e];
        // The copied dx belongs to the unrounded points, so it is recomputed from the rounded
        // ends.
        d.roundedDx = pointData[edges[e].en].roundedPos - pointData[edges[e].st].roundedPos;
        d.weight = 1;
        edges[e].dx = d.roundedDx;
    }

    SortPointsRounded();
    // Rounding can change the angular order of the edges around a point, even if the source was
    // sorted.
    edgesNeedSorting = true;
    GetWindings(true);

    for (int e = 0; e < numberOfEdges();) {
        // The remainder of a negative odd winding is -1, hence abs. Left 3 and right 2 keeps the
        // edge, 2 and 1 reverses it, 2 and 0 removes it.
        int left = std::abs(sweepDestData[e].leftWinding % 2);
        int right = std::abs(sweepDestData[e].rightWinding % 2);
        if (left == 1 && right == 0) {
            edgeData[e].weight = 1;
            e++;
        } else if (left == 0 && right == 1) {
            Inverse(e);
            // Inverse has negated the weight, so it is set back to 1.
            edgeData[e].weight = 1;
            e++;
        } else {
            // SubEdge moves the last edge and its windings into slot e, so e stays and that edge
            // is tested next.
            SubEdge(e);
        }
    }

    MakeEdgeData(false);
    MakeSweepDestData(false);
    if (!directedEulerian()) {
        Reset(0, 0);
        return SweepResultBroken;
    }
    kind = ShapeKindPolygon;
    return SweepOk;
}

// Prints each crossing pair to stdout. Every pair is tested, so 1000 edges take 499500 tests.
void Shape::Validate()
{
    MakePointData(true);
    MakeEdgeData(true);
    for (int i = 0; i < numberOfPoints(); i++)
        pointData[i].roundedPos = points[i].x;
    // The rounded positions no longer come from the grid.
    pointDataReady = false;
    for (int e = 0; e < numberOfEdges(); e++)
        edgeData[e].roundedDx = edges[e].dx;
    for (int i = 0; i < numberOfEdges(); i++) {
        for (int j = i + 1; j < numberOfEdges(); j++) {
            Geom::Point at;
            double leftTime = 0, rightTime = 0;
            if (TesteIntersection(this, this, i, j, at, leftTime, rightTime, false))
                std::printf("%i %i  %f %f di=%f %f  dj=%f %f\n", i, j, at[Geom::X], at[Geom::Y],
                            edges[i].dx[Geom::X], edges[i].dx[Geom::Y], edges[j].dx[Geom::X],
                            edges[j].dx[Geom::Y]);
        }
    }
    std::fflush(stdout);
}

// The outputs are written only when the result is true. The times are fractions along each edge,
// measured from its start.
bool Shape::TesteIntersection(Shape* sl, Shape* sr, int el, int er, Geom::Point& at, double& leftTime,
                              double& rightTime, bool /*onlyDifferent*/)
{
    if (sl == nullptr || sr == nullptr || !sl->validEdge(el) || !sr->validEdge(er) || !sl->hasPointData ||
        !sr->hasPointData || !sl->hasEdgeData || !sr->hasEdgeData)
        return false;
    dg_arete const& l = sl->edges[el];
    dg_arete const& r = sr->edges[er];
    // Ends are compared by index only.
    if (l.st == r.st || l.st == r.en || l.en == r.st || l.en == r.en)
        return false;
    if (l.st < 0 || l.en < 0 || r.st < 0 || r.en < 0)
        return false;

    Geom::Point const lSt = sl->pointData[l.st].roundedPos, lEn = sl->pointData[l.en].roundedPos;
    Geom::Point const rSt = sr->pointData[r.st].roundedPos, rEn = sr->pointData[r.en].roundedPos;
    for (int axis : {Geom::X, Geom::Y}) {
        double lMin = std::min(lSt[axis], lEn[axis]), lMax = std::max(lSt[axis], lEn[axis]);
        double rMin = std::min(rSt[axis], rEn[axis]), rMax = std::max(rSt[axis], rEn[axis]);
        if (lMax < rMin || rMax < lMin)
            return false;
    }

    Geom::Point const ldir = sl->edgeData[el].roundedDx;
    Geom::Point const rdir = sr->edgeData[er].roundedDx;
    // s1 and s2 tell on which side of the right edge's line the left edge's ends lie; t1 and t2 do
    // the same with the roles exchanged. The edges cross only if both pairs differ in sign.
    double s1 = crossZ(rdir, lSt - rSt);
    double s2 = crossZ(rdir, lEn - rSt);
    double t1 = crossZ(ldir, rSt - lSt);
    double t2 = crossZ(ldir, rEn - lSt);
    // A touch at an end is not a crossing.
    if (!oppositeSigns(s1, s2) || !oppositeSigns(t1, t2))
        return false;

    // For (0,0)-(4,0) and (1,-1)-(1,3), s1 is 4 and s2 is -12, so leftTime is 0.25 and the
    // crossing is (1,0). Opposite signs rule out a zero divisor.
    leftTime = s1 / (s1 - s2);
    rightTime = t1 / (t1 - t2);
    // Both differences have the size of the cross product of the two directions, so they differ
    // only by rounding; the larger one divides.
    if (std::abs(t1 - t2) <= std::abs(s1 - s2))
        at = (lEn * s1 - lSt * s2) / (s1 - s2);
    else
        at = (rEn * t1 - rSt * t2) / (t1 - t2);
    return true;
}

// Stores the record in this shape and links it by index at the head of the source edge's list, so
// the newest comes first. Returns its index, or -1.
int Shape::PushIncidence(Shape* source, int edge, int point, double position)
{
    if (position < 0 || position > 1)
        return -1;
    if (source == nullptr || !source->validEdge(edge) || !source->hasSweepSrcData)
        return -1;
    if (incidenceCount >= incidenceCapacity) {
        int capacity = 2 * incidenceCount + 1;
        // The result goes to a separate pointer because a failed realloc leaves the old block
        // allocated and still in use.
        auto* grown = static_cast<IncidenceRecord*>(std::realloc(incidences, sizeof(IncidenceRecord) * capacity));
        if (grown == nullptr)
            return -1;
        incidences = grown;
        incidenceCapacity = capacity;
    }
    int n = incidenceCount++;
    sweep_src_data& list = source->sweepSrcData[edge];
    incidences[n].nextIncidence = list.firstWaiting;
    incidences[n].point = point;
    incidences[n].position = position;
    list.firstWaiting = n;
    return n;
}

int Shape::CreateIncidence(Shape* source, int edge, int point)
{
    if (source == nullptr || !source->validEdge(edge) || point < 0 || point >= numberOfPoints() ||
        !source->hasPointData || !source->hasEdgeData)
        return -1;
    int st = source->edges[edge].st;
    if (st < 0 || st >= source->numberOfPoints())
        return -1;
    edge_data const& d = source->edgeData[edge];
    // Projects the point onto the edge. From (0,0) with direction (4,0) and invLengthSq 1/16,
    // point (1,2) gives 0.25. PushIncidence refuses positions outside 0 to 1.
    double position = Geom::dot(points[point].x - source->pointData[st].roundedPos, d.roundedDx) * d.invLengthSq;
    return PushIncidence(source, edge, point, position);
}
