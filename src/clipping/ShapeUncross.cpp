// Uncrossing a directed graph of straight edges into a polygon under a fill
// rule: a plane sweep from the top down on the 1/512 rounding grid.
#include <algorithm>
#include <cmath>
#include <vector>

#include "clipping/Shape.h"
#include "clipping/SweepEvents.h"
#include "clipping/SweepTree.h"

namespace {

// With y pointing down, the result is positive when u leans further right than v on the way down:
// (1, 1) and (-1, 1) give 2.
double crossZ(Geom::Point const& u, Geom::Point const& v)
{
    return u[Geom::X] * v[Geom::Y] - u[Geom::Y] * v[Geom::X];
}

} // namespace

// Tests whether iL, standing left of iR, must exchange places with it. On true the times are
// fractions from each edge's start to its end, except for the -1 given at a shared upper point.
bool Shape::TesteIntersection(SweepTree* iL, SweepTree* iR, Geom::Point& at, double& leftTime, double& rightTime,
                              bool onlyDifferent)
{
    Shape* lS = iL->sourceShape;
    Shape* rS = iR->sourceShape;
    int lSt = iL->edgeStart, lEn = iL->edgeEnd;
    int rSt = iR->edgeStart, rEn = iR->edgeEnd;
    Geom::Point ldir = iL->downwardDirection();
    Geom::Point rdir = iR->downwardDirection();
    Geom::Point lStP = iL->startPos, lEnP = iL->endPos;
    Geom::Point rStP = iR->startPos, rEnP = iR->endPos;

    double lMin = std::min(lStP[Geom::X], lEnP[Geom::X]), lMax = std::max(lStP[Geom::X], lEnP[Geom::X]);
    double rMin = std::min(rStP[Geom::X], rEnP[Geom::X]), rMax = std::max(rStP[Geom::X], rEnP[Geom::X]);
    if (lMax < rMin || rMax < lMin)
        return false;
    // Edges that run parallel or apart on the way down keep their order.
    if (!(crossZ(ldir, rdir) > 0))
        return false;

    if (lS == rS) {
        // Source points are numbered in sweep order, so the smaller index is the upper end.
        int lUp = std::min(lSt, lEn), lLow = std::max(lSt, lEn);
        int rUp = std::min(rSt, rEn), rLow = std::max(rSt, rEn);
        if (lUp != rUp) {
            if (lLow == rLow || onlyDifferent)
                return false;
        } else {
            if (lLow == rLow)
                return false;
            // Two edges that leave one point and yet converge stand in the wrong order, so the
            // exchange is asked for at that point itself.
            at = lUp == lSt ? lStP : lEnP;
            leftTime = rightTime = -1;
            return true;
        }
    }

    // Signed distances of the ends from the other edge's line, scaled by the length of its
    // direction. In proper order the left edge gives positive values and the right edge negative
    // ones.
    double sLSt = crossZ(rdir, lStP - rStP);
    double sLEn = crossZ(rdir, lEnP - rStP);
    double sRSt = crossZ(ldir, rStP - lStP);
    double sREn = crossZ(ldir, rEnP - lStP);

    if ((sLSt >= 0 && sLEn >= 0) || (sLSt <= 0 && sLEn <= 0)) {
        // The crossing, if any, is one of the left edge's ends.
        bool useStart;
        if (sLSt == 0) {
            // A touch counts at the upper end, from where the edge goes on to the other side. At
            // the lower end it stops on the line and the order holds.
            if (!(lSt < lEn))
                return false;
            useStart = true;
        } else if (sLEn == 0) {
            if (!(lEn < lSt))
                return false;
            useStart = false;
        } else if (sLSt > 0 && sLEn > 0) {
            if (!(rEn < rSt))
                return false;
            useStart = sLSt < sLEn;
            if (useStart ? !(lSt < lEn) : !(lEn < lSt))
                return false;
        } else {
            if (!(rSt < rEn))
                return false;
            useStart = sLSt > sLEn;
            if (useStart ? !(lSt < lEn) : !(lEn < lSt))
                return false;
        }
        at = useStart ? lStP : lEnP;
        leftTime = useStart ? 0 : 1;
        rightTime = sRSt / (sRSt - sREn);
        return true;
    }
    // The same test with the roles exchanged: here an end of the right edge may touch the left
    // edge's line.
    if ((sRSt >= 0 && sREn >= 0) || (sRSt <= 0 && sREn <= 0)) {
        bool useStart;
        if (sRSt == 0) {
            if (!(rSt < rEn))
                return false;
            useStart = true;
        } else if (sREn == 0) {
            if (!(rEn < rSt))
                return false;
            useStart = false;
        } else if (sRSt > 0 && sREn > 0) {
            if (!(lSt < lEn))
                return false;
            useStart = sRSt < sREn;
            if (useStart ? !(rSt < rEn) : !(rEn < rSt))
                return false;
        } else {
            if (!(lEn < lSt))
                return false;
            useStart = sRSt > sREn;
            if (useStart ? !(rSt < rEn) : !(rEn < rSt))
                return false;
        }
        at = useStart ? rStP : rEnP;
        rightTime = useStart ? 0 : 1;
        leftTime = sLSt / (sLSt - sLEn);
        return true;
    }

    // Both pairs have strictly opposite signs here, so no divisor is zero. With sLSt = 3 and sLEn
    // = -1 the left time is 3 / 4, and the same weights place the point three quarters along the
    // edge.
    leftTime = sLSt / (sLSt - sLEn);
    rightTime = sRSt / (sRSt - sREn);
    // Interpolate on the flatter edge, where the crossing is best defined.
    if (iL->edgeDirSin <= iR->edgeDirSin)
        at = (lEnP * sLSt - lStP * sLEn) / (sLSt - sLEn);
    else
        at = (rEnP * sRSt - rStP * sREn) / (sRSt - sREn);
    return true;
}

void Shape::TesteIntersection(SweepTree* node, Side side, bool onlyDifferent)
{
    // The test is not symmetric, so the pair is always passed in left, right order.
    SweepTree* left = side == SideLeft ? node->leftNode() : node;
    SweepTree* right = side == SideLeft ? node : node->rightNode();
    if (left == nullptr || right == nullptr || sweepEvents == nullptr)
        return;
    Geom::Point at;
    double lt = 0, rt = 0;
    if (TesteIntersection(left, right, at, lt, rt, onlyDifferent))
        sweepEvents->add(left, right, at, lt, rt);
}

int Shape::ConvertToShape(Shape* source, FillRule rule, bool invert)
{
    // Emptied first, so each early return leaves an empty result.
    Reset(0, 0);
    if (source == nullptr || source->numberOfPoints() < 2 || source->numberOfEdges() < 2)
        return SweepOk;
    // Windings are consistent only if as many edges enter each point as leave it; FillNone uses no
    // windings and skips the check.
    if (rule != FillNone && !source->directedEulerian())
        return SweepInputRejected;

    source->fitBlocks(0, 0);
    source->MakePointData(true);
    source->MakeEdgeData(true);
    source->MakeSweepSrcData(true);
    int capacity = source->numberOfEdges();
    // The result has the source's points and edges, and a few more where
    // edges cross.
    fitBlocks(source->numberOfPoints() + source->numberOfPoints() / 8 + 16,
              source->numberOfEdges() + source->numberOfEdges() / 4 + 16);
    MakePointData(true);
    MakeEdgeData(true);
    MakeSweepSrcData(true);
    MakeSweepDestData(true);
    MakeBackData(source->hasBackData);

    source->initialisePointData();
    source->initialiseEdgeData();
    // The sweep takes points by index and reads the upper end of an edge from its indices, so
    // sorting has to come before any sweep.
    source->SortPointsRounded();
    bool swept = false;
    if (!sweepBands(source, swept)) {
        int code = SweepOk;
        // When this returns true the job is finished with its own code, and the steps below are
        // not run.
        if (uncrossClusters(source, rule, invert, code))
            return code;
        if (sweepTree == nullptr)
            sweepTree = new SweepTreeList(capacity);
        if (sweepEvents == nullptr)
            sweepEvents = new SweepEventQueue(capacity);
        swept = sweepRows(source, nullptr, BoolUnion);
    }
    // A sweepRows call that gives up without a span has already run endSweep and Reset.
    if (!swept)
        return SweepResultBroken;

    AssembleAretes(rule);
    // Taken before edges are dropped, so a former crossing stays recognisable: four edges cut to
    // two leave a degree of 2 beside a totalDegree of 4.
    for (dg_point& point : points)
        point.totalDegree = point.dI + point.dO;
    edgesNeedSorting = true;

    if (rule == FillNone) {
        SortEdges();
        for (int e = 0; e < numberOfEdges();) {
            // e stays put after a removal, so the edge that now has this number is tested too.
            if (edges[e].st < 0 || edges[e].en < 0)
                SubEdge(e);
            else
                e++;
        }
    } else {
        GetWindings(false);
        // Each edge is kept, reversed or dropped on its own windings alone.
        std::vector<char> drop(numberOfEdges(), 0);
        // Edges are just marked in this loop, which keeps their numbers stable until all are
        // judged.
        for (int e = 0; e < numberOfEdges(); e++) {
            int l = sweepDestData[e].leftWinding;
            int rw = sweepDestData[e].rightWinding;
            if (rule == FillOddEven) {
                // The remainder of a negative winding is negative, so -3 gives -1 and abs makes it
                // 1.
                l = std::abs(l % 2);
                rw = std::abs(rw % 2);
            }
            bool keep = false, reverse = false;
            switch (rule) {
            case FillPositive:
                if (invert) {
                    keep = l < 0 && rw >= 0;
                    reverse = l >= 0 && rw < 0;
                } else {
                    // A kept edge has the filled side on its left. Windings 1 and 0 keep it, 0 and
                    // 1 reverse it, 2 and 1 drop it, as both sides are filled.
                    keep = l > 0 && rw <= 0;
                    reverse = l <= 0 && rw > 0;
                }
                break;
            case FillNonZero:
                keep = l != 0 && rw == 0;
                reverse = l == 0 && rw != 0;
                break;
            default: // odd-even, on the remainders
                keep = l == 1 && rw == 0;
                reverse = l == 0 && rw == 1;
                break;
            }
            if (!keep && reverse)
                Inverse(e);
            else if (!keep)
                drop[e] = 1;
        }
        SubEdges(drop);
    }

    // Comes last because it releases the sweepDestData that holds the windings.
    endSweep(source, nullptr);
    kind = ShapeKindPolygon;
    return SweepOk;
}
