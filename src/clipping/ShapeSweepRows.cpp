// Rows of result points of the sweeps: merging coincident points, finding the
// source edges that touch a row and emitting the result edges along them.
#include <algorithm>
#include <cmath>
#include <vector>

#include "clipping/Shape.h"
#include "clipping/SweepPrefetch.h"
#include "clipping/SweepTree.h"

namespace {

constexpr double GridStep = 1.0 / 512.0;
// Half-size of the square around a point that an edge's line must cross for
// the point to count as lying on the edge: exactly the point's grid cell. A
// line that only touches a cell's corner (every 45 degree line between grid
// points does) stays off it; a hair more would route such a line through the
// two cells beside the corner in row order, zigzagging across other edges.
constexpr double AdjacencyHalfSize = 0.5 / 512.0;

double xOf(Shape const* s, int p)
{
    return s->getPoint(p).x[Geom::X];
}

void neighbourEdge(SweepTree* node, Side side, Shape*& shape, int& edge)
{
    shape = nullptr;
    edge = -1;
    if (node == nullptr)
        return;
    SweepTree* n = side == SideLeft ? node->leftNode() : node->rightNode();
    if (n) {
        shape = n->sourceShape;
        edge = n->sourceEdge;
    }
}

// A source edge as the adjacency tests read it, gathered once for the many
// points of a row tested against it.
struct AdjacencyProbe {
    int startPoint, endPoint;
    Geom::Point o, d;
    double invLength, lengthSq;

    AdjacencyProbe(Shape const* src, int edge)
    {
        Shape::sweep_src_data const& s = src->getSweepSrcData(edge);
        startPoint = s.startPoint;
        endPoint = s.endPoint;
        // An edge in the status tree is read from its node (the node an
        // edge's record names always holds that edge), which keeps the same
        // values in one place.
        SweepTree const* node = s.treeNode;
        if (node) {
            o = node->startPos;
            d = node->roundedDx;
            invLength = node->edgeInvLength;
            lengthSq = node->edgeLengthSq;
            return;
        }
        Shape::edge_data const& ed = src->getEdgeData(edge);
        o = src->getPointData(src->getEdge(edge).st).roundedPos;
        d = ed.roundedDx;
        invLength = ed.invLength;
        lengthSq = ed.lengthSq;
    }

    // Whether the edge's line crosses the grid cell of point, at `at`, between
    // the edge's ends (t: the projection on the unnormalised direction).
    bool touches(Geom::Point const& at, int point, double& t) const
    {
        if (point == startPoint || point == endPoint)
            return false;
        double dx = at[Geom::X] - o[Geom::X];
        double dy = at[Geom::Y] - o[Geom::Y];
        double steps = 512.0 * (dy * d[Geom::X] - dx * d[Geom::Y]) * invLength;
        if (!(steps > -3 && steps < 3))
            return false;
        const double h = AdjacencyHalfSize;
        auto c = [&](double ex, double ey) { return (dy + ey) * d[Geom::X] - (dx + ex) * d[Geom::Y]; };
        auto opposite = [](double u, double v) { return (u < 0 && v > 0) || (u > 0 && v < 0); };
        if (!opposite(c(-h, -h), c(h, h)) && !opposite(c(h, -h), c(-h, h)))
            return false;
        t = dx * d[Geom::X] + dy * d[Geom::Y];
        return t > 0 && t < lengthSq;
    }
    bool touches(Geom::Point const& at, int point) const
    {
        double t;
        return touches(at, point, t);
    }
};

// Inlined by force (see SweepPrefetch.h).
[[gnu::always_inline]] inline void prefetchEdgeRecords(Shape const* s, int e)
{
    if (s == nullptr || e < 0)
        return;
    __builtin_prefetch(&s->getSweepSrcData(e));
    __builtin_prefetch(&s->getEdge(e));
}

// Calls f(shape, edge) for the edge of each change of the row and for the
// change's other edge, where there is one. Inlined by force, with f (see
// SweepPrefetch.h).
template <typename F> [[gnu::always_inline]] inline void forEachChangedEdge(Shape const& dst, F f)
{
    for (Shape::sTreeChange const& change : dst.getTreeChanges()) {
        if (change.changeShape != nullptr && change.changeEdge >= 0)
            f(*change.changeShape, change.changeEdge);
        if (change.otherShape != nullptr && change.otherEdge >= 0)
            f(*change.otherShape, change.otherEdge);
    }
}

// The result points the changed edges go on from, those waiting for a
// winding edge and then the last edges at the first ones (each new edge is
// linked after them) lie anywhere above the row: fetched before advancing.
// Inlined by force (see SweepPrefetch.h); points is dst's point block.
[[gnu::always_inline]] inline void prefetchAdvances(Shape const& dst, Shape::dg_point const* points)
{
    const unsigned pointCount = static_cast<unsigned>(dst.numberOfPoints());
    const unsigned edgeCount = static_cast<unsigned>(dst.numberOfEdges());
    forEachChangedEdge(dst, [&](Shape const& s, int e) __attribute__((always_inline)) {
        Shape::sweep_src_data const& d = s.getSweepSrcData(e);
        if (static_cast<unsigned>(d.currentPoint) < pointCount)
            __builtin_prefetch(points + d.currentPoint);
        if (static_cast<unsigned>(d.firstWaiting) < pointCount)
            __builtin_prefetch(&dst.getPointData(d.firstWaiting));
    });
    forEachChangedEdge(dst, [&](Shape const& s, int e) __attribute__((always_inline)) {
        int cur = s.getSweepSrcData(e).currentPoint;
        if (static_cast<unsigned>(cur) < pointCount) {
            int last = points[cur].lastEdge;
            if (static_cast<unsigned>(last) < edgeCount)
                __builtin_prefetch(&dst.getEdge(last));
        }
    });
}

} // namespace

void Shape::AddChgt(int point, int rowStart, Shape*& chainShape, int& chainEdge, sTreeChangeType type, Shape* shape,
                    int edge, Shape* otherShape, int otherEdge)
{
    sTreeChange change;
    change.changeType = type;
    change.changePoint = point;
    change.changeShape = shape;
    change.changeEdge = edge;
    change.otherShape = otherShape;
    change.otherEdge = otherEdge;
    change.leftShape = nullptr;
    change.leftEdge = -1;
    change.rightShape = nullptr;
    change.rightEdge = -1;

    auto touch = [&](Shape* s, int e) {
        sweep_src_data& d = s->sweepSrcData[e];
        if (d.leftPoint < rowStart) {
            d.leftPoint = point;
            d.nextShape = chainShape;
            d.nextEdge = chainEdge;
            chainShape = s;
            chainEdge = e;
        } else if (xOf(this, point) < xOf(this, d.leftPoint)) {
            d.leftPoint = point;
        }
        if (d.rightPoint < rowStart || xOf(this, point) > xOf(this, d.rightPoint))
            d.rightPoint = point;
    };

    if (shape) {
        neighbourEdge(shape->sweepSrcData[edge].treeNode, SideLeft, change.leftShape, change.leftEdge);
        touch(shape, edge);
    }
    if (otherShape) {
        neighbourEdge(otherShape->sweepSrcData[otherEdge].treeNode, SideRight, change.rightShape, change.rightEdge);
        touch(otherShape, otherEdge);
    } else if (shape) {
        neighbourEdge(shape->sweepSrcData[edge].treeNode, SideRight, change.rightShape, change.rightEdge);
    }
    treeChanges.push_back(change);
}

// The points of a row come from the sweep as a few runs already in order:
// the crossings met just above the row (in the order of their exact
// positions), then the source points, then the later crossings. A natural
// merge sort on (y, x, index) orders them in a pass per halving of the runs.
// The keys are distinct, so this is the order SortPointsByOldInd gives. Only
// for points that no edge names yet, which is every point of a row being
// closed; false leaves the points as they are for the general sort.
bool Shape::orderRowPoints(int first, int end)
{
    struct RowKey {
        double y, x;
        int index;
    };
    auto before = [](RowKey const& a, RowKey const& b) {
        if (a.y != b.y)
            return a.y < b.y;
        if (a.x != b.x)
            return a.x < b.x;
        return a.index < b.index;
    };
    const int count = end - first;
    // Points whose positions never decrease are in order already (the
    // indices break the ties).
    int firstDown = first + 1;
    while (firstDown < end && !(points[firstDown].x[Geom::Y] < points[firstDown - 1].x[Geom::Y] ||
                                (points[firstDown].x[Geom::Y] == points[firstDown - 1].x[Geom::Y] &&
                                 points[firstDown].x[Geom::X] < points[firstDown - 1].x[Geom::X])))
        firstDown++;
    if (firstDown >= end)
        return true;
    for (int i = first; i < end; i++)
        if (points[i].firstEdge >= 0 || points[i].lastEdge >= 0)
            return false;
    static thread_local std::vector<RowKey> keys, merged;
    static thread_local std::vector<int> runEnds, mergedEnds;
    keys.resize(count);
    merged.resize(count);
    runEnds.clear();
    for (int k = 0; k < count; k++) {
        int i = first + k;
        keys[k] = RowKey{points[i].x[Geom::Y], points[i].x[Geom::X], i};
        if (k > 0 && before(keys[k], keys[k - 1]))
            runEnds.push_back(k);
    }
    if (runEnds.empty())
        return true;
    runEnds.push_back(count);
    while (runEnds.size() > 1) {
        mergedEnds.clear();
        int start = 0;
        for (size_t r = 0; r < runEnds.size(); r += 2) {
            int middle = runEnds[r];
            int stop = r + 1 < runEnds.size() ? runEnds[r + 1] : middle;
            std::merge(keys.begin() + start, keys.begin() + middle, keys.begin() + middle, keys.begin() + stop,
                       merged.begin() + start, before);
            mergedEnds.push_back(stop);
            start = stop;
        }
        keys.swap(merged);
        runEnds.swap(mergedEnds);
    }
    static thread_local std::vector<dg_point> movedPoints;
    static thread_local std::vector<point_data> movedData;
    movedPoints.resize(count);
    movedData.resize(count);
    for (int k = 0; k < count; k++) {
        movedPoints[k] = points[keys[k].index];
        movedData[k] = pointData[keys[k].index];
    }
    std::copy(movedPoints.begin(), movedPoints.end(), points.begin() + first);
    std::copy(movedData.begin(), movedData.end(), pointData.begin() + first);
    return true;
}

int Shape::AssemblePoints(int first, int end)
{
    if (first >= end)
        return end;
    for (int i = first; i < end; i++)
        pointData[i].previousIndex = i;
    if (!orderRowPoints(first, end))
        SortPointsByOldInd(first, end - 1);
    for (int i = first; i < end; i++)
        pointData[pointData[i].previousIndex].assembledIndex = i;

    // The merged index of every sorted position is kept in previousIndex,
    // which has served its purpose once the map above is built.
    int last = first;
    pointData[first].previousIndex = first;
    for (int i = first + 1; i < end; i++) {
        if (points[i].x == points[i - 1].x) {
            int kept = pointData[i - 1].previousIndex;
            pointData[i].previousIndex = kept;
            if (pointData[kept].windingShape == nullptr) {
                pointData[kept].windingShape = pointData[i].windingShape;
                pointData[kept].windingEdge = pointData[i].windingEdge;
            }
        } else {
            last++;
            pointData[i].previousIndex = last;
            if (last < i) {
                points[last].x = points[i].x;
                pointData[last].roundedPos = points[i].x;
                pointData[last].windingShape = pointData[i].windingShape;
                pointData[last].windingEdge = pointData[i].windingEdge;
            }
        }
    }
    for (int i = first; i < end; i++)
        pointData[i].assembledIndex = pointData[pointData[i].assembledIndex].previousIndex;
    return last + 1;
}

int Shape::CloseRow(int& rowStart, double& rowY, Shape*& chainShape, int& chainEdge, Shape* a, Shape* b,
                    BooleanOp op, bool lastRow)
{
    int rowEnd = numberOfPoints() - (lastRow ? 0 : 1);
    // The records of the row's changed edges lie anywhere in the sources'
    // blocks and are read below one after the other, the first ones along a
    // chain, and the adjacency tests go on to their neighbours': fetch them
    // all while the points are merged.
    if (sweepfetch::worthwhile((a ? a->numberOfEdges() : 0) + (b ? b->numberOfEdges() : 0))) {
        for (sTreeChange const& change : treeChanges) {
            prefetchEdgeRecords(change.changeShape, change.changeEdge);
            prefetchEdgeRecords(change.otherShape, change.otherEdge);
            if (change.leftShape && change.leftEdge >= 0)
                __builtin_prefetch(&change.leftShape->sweepSrcData[change.leftEdge]);
            if (change.rightShape && change.rightEdge >= 0)
                __builtin_prefetch(&change.rightShape->sweepSrcData[change.rightEdge]);
        }
    }
    int k = AssemblePoints(rowStart, rowEnd);

    Shape* chained = chainShape;
    int chainedEdge = chainEdge;
    // Every source edge is chained at most once per row.
    int chainLimit = (a ? a->numberOfEdges() : 0) + (b ? b->numberOfEdges() : 0);
    while (chained && chainedEdge >= 0 && chainLimit-- >= 0) {
        sweep_src_data& d = chained->sweepSrcData[chainedEdge];
        if (d.leftPoint >= 0)
            d.leftPoint = pointData[d.leftPoint].assembledIndex;
        if (d.rightPoint >= 0)
            d.rightPoint = pointData[d.rightPoint].assembledIndex;
        chained = d.nextShape;
        chainedEdge = d.nextEdge;
    }
    chainShape = nullptr;
    chainEdge = -1;

    for (sTreeChange& change : treeChanges) {
        change.changePoint = pointData[change.changePoint].assembledIndex;
        Shape* s = change.changeShape;
        if (s == nullptr)
            continue;
        dg_arete const& edge = s->edges[change.changeEdge];
        sweep_src_data& d = s->sweepSrcData[change.changeEdge];
        if (change.changeType == ChangeEdgeInserted) {
            if (edge.st < edge.en)
                d.startPoint = change.changePoint;
            else
                d.endPoint = change.changePoint;
        } else if (change.changeType == ChangeEdgeRemoved) {
            if (edge.st <= edge.en)
                d.endPoint = change.changePoint;
            else
                d.startPoint = change.changePoint;
        }
    }

    CheckAdjacencies(k, rowStart, nullptr, -1);
    CheckEdges(k, rowStart, a, b, op);

    for (int i = rowStart; i < k; i++) {
        point_data& d = pointData[i];
        if (d.windingShape && d.windingEdge >= 0) {
            sweep_src_data& w = d.windingShape->sweepSrcData[d.windingEdge];
            d.nextWaiting = w.firstWaiting;
            w.firstWaiting = i;
        }
    }

    treeChanges.clear();
    if (lastRow) {
        points.resize(k);
        return k;
    }
    int added = rowEnd;
    if (k < added) {
        points[k] = points[added];
        pointData[k] = pointData[added];
    }
    points.resize(k + 1);
    rowY = points[k].x[Geom::Y];
    rowStart = k;
    return k;
}

bool Shape::TesteAdjacency(Shape* src, int edge, Geom::Point at, int point, bool record)
{
    AdjacencyProbe const probe(src, edge);
    double t = 0;
    bool result = probe.touches(at, point, t);
    if (result && record) {
        double position = t * src->edgeData[edge].invLengthSq;
        if (position >= 0 && position <= 1)
            src->pushIncidence(edge, point, position);
    }
    return result;
}

void Shape::CheckAdjacencies(int rowEnd, int rowStart, Shape*, int)
{
    // The last walk on each side whose first edge touched none of the points
    // it tested (or was not tested, being touched already). A walk that would
    // start on the same edge with a range inside that one tests the same
    // edge on the same points (the tests read only the edge and the points,
    // which stay as they are here), finds them untouched and stops: it is
    // skipped. Consecutive changes at one point share their neighbours.
    struct CleanWalk {
        Shape* shape = nullptr;
        int edge = -1;
        int lo = 0, hi = -1;
    } clean[2];

    for (sTreeChange const& change : treeChanges) {
        int lo = change.changePoint;
        int hi = change.changePoint;
        for (int which = 0; which < 2; which++) {
            Shape* s = which == 0 ? change.changeShape : change.otherShape;
            int e = which == 0 ? change.changeEdge : change.otherEdge;
            if (s == nullptr || e < 0)
                continue;
            sweep_src_data& d = s->sweepSrcData[e];
            AdjacencyProbe const probe(s, e);
            lo = std::min(lo, d.leftPoint);
            hi = std::max(hi, d.rightPoint);
            for (int p = d.leftPoint - 1; p >= rowStart; p--) {
                if (!probe.touches(points[p].x, p))
                    break;
                d.leftPoint = p;
            }
            for (int p = d.rightPoint + 1; p < rowEnd; p++) {
                if (!probe.touches(points[p].x, p))
                    break;
                d.rightPoint = p;
            }
        }

        for (int sideIndex = 0; sideIndex < 2; sideIndex++) {
            Side side = sideIndex == 0 ? SideLeft : SideRight;
            Shape* s = side == SideLeft ? change.leftShape : change.rightShape;
            int e = side == SideLeft ? change.leftEdge : change.rightEdge;
            if (s == nullptr || e < 0)
                continue;
            CleanWalk& last = clean[sideIndex];
            if (last.shape == s && last.edge == e && lo >= last.lo && hi <= last.hi)
                continue;
            last.shape = s;
            last.edge = e;
            last.lo = lo;
            last.hi = hi;
            bool firstEdge = true;
            // A walk along the status tree visits each node at most once.
            int walkLimit = sweepTree ? sweepTree->nodeCount : 0;
            while (s && e >= 0 && s->sweepSrcData[e].leftPoint < rowStart && walkLimit-- >= 0) {
                sweep_src_data& d = s->sweepSrcData[e];
                AdjacencyProbe const probe(s, e);
                bool touched = false;
                auto mark = [&](int p) {
                    if (!touched && d.leftPoint < rowStart) {
                        d.leftPoint = d.rightPoint = p;
                    } else {
                        if (p < d.leftPoint)
                            d.leftPoint = p;
                        if (p > d.rightPoint)
                            d.rightPoint = p;
                    }
                    touched = true;
                };
                if (side == SideLeft) {
                    for (int p = hi; p >= lo; p--)
                        if (probe.touches(points[p].x, p))
                            mark(p);
                    if (lo > rowStart && probe.touches(points[lo - 1].x, lo - 1)) {
                        for (int p = lo - 1; p >= rowStart; p--) {
                            if (!probe.touches(points[p].x, p))
                                break;
                            mark(p);
                        }
                    }
                } else {
                    for (int p = lo; p <= hi; p++)
                        if (probe.touches(points[p].x, p))
                            mark(p);
                    if (hi < rowEnd - 1 && probe.touches(points[hi + 1].x, hi + 1)) {
                        for (int p = hi + 1; p < rowEnd; p++) {
                            if (!probe.touches(points[p].x, p))
                                break;
                            mark(p);
                        }
                    }
                }
                if (!touched)
                    break;
                if (firstEdge) {
                    last.shape = nullptr;
                    firstEdge = false;
                }
                SweepTree* node = d.treeNode;
                if (node == nullptr)
                    break;
                SweepTree* next = side == SideLeft ? node->leftNode() : node->rightNode();
                if (next == nullptr)
                    break;
                s = next->sourceShape;
                e = next->sourceEdge;
            }
        }
    }
}

void Shape::CheckEdges(int rowEnd, int rowStart, Shape* a, Shape* b, BooleanOp op)
{
    for (sTreeChange const& change : treeChanges)
        if (change.changeType == ChangeEdgeInserted)
            change.changeShape->sweepSrcData[change.changeEdge].currentPoint = change.changePoint;
    if (sweepfetch::worthwhile(numberOfPoints()))
        prefetchAdvances(*this, points.data());

    for (sTreeChange const& change : treeChanges) {
        if (change.changeShape)
            Avance(rowEnd, rowStart, change.changeShape, change.changeEdge, a, b, op);
        if (change.otherShape)
            Avance(rowEnd, rowStart, change.otherShape, change.otherEdge, a, b, op);
        for (int sideIndex = 0; sideIndex < 2; sideIndex++) {
            Side side = sideIndex == 0 ? SideLeft : SideRight;
            Shape* s = side == SideLeft ? change.leftShape : change.rightShape;
            int e = side == SideLeft ? change.leftEdge : change.rightEdge;
            int walkLimit = sweepTree ? sweepTree->nodeCount : 0;
            while (s && e >= 0 && walkLimit-- >= 0) {
                sweep_src_data& d = s->sweepSrcData[e];
                if ((side == SideLeft ? d.leftPoint : d.rightPoint) < rowStart)
                    break;
                // An earlier walk of this row went on from here in this
                // direction: the tree and the touched ranges are the same,
                // so it met the same edges, all advanced already. Without
                // this, rows shared by many components walked quadratically.
                int& walked = side == SideLeft ? d.leftWalkRow : d.rightWalkRow;
                if (walked == rowStart)
                    break;
                walked = rowStart;
                Avance(rowEnd, rowStart, s, e, a, b, op);
                SweepTree* node = d.treeNode;
                if (node == nullptr)
                    break;
                SweepTree* next = side == SideLeft ? node->leftNode() : node->rightNode();
                if (next == nullptr)
                    break;
                s = next->sourceShape;
                e = next->sourceEdge;
            }
        }
    }
}

void Shape::Avance(int rowEnd, int rowStart, Shape* src, int edge, Shape* /*a*/, Shape* b, BooleanOp op)
{
    sweep_src_data& d = src->sweepSrcData[edge];
    if (d.doneUpTo < rowStart) {
        bool direct = !(src == b && (op == BoolDifference || op == BoolSymDiff));
        int cur = d.currentPoint;
        bool avoidDiagonal = cur >= 0 && points[cur].x[Geom::Y] + GridStep == points[rowStart].x[Geom::Y];
        int l = d.leftPoint;
        int r = d.rightPoint;
        if (l >= 0 && r >= 0 && l <= r) {
            Geom::Point dir = src->edgeData[edge].roundedDx;
            double dx = dir[Geom::X];
            double dy = dir[Geom::Y];
            bool upwards; // visit l up to r
            bool forward;
            if (dy < 0) {
                upwards = dx < 0;
                forward = false;
            } else if (dy > 0) {
                upwards = dx >= 0;
                forward = true;
            } else {
                upwards = true;
                forward = dx >= 0;
            }
            if (avoidDiagonal && dy != 0) {
                // Step straight down under the previous point rather than
                // cutting one grid cell diagonally.
                double curX = points[cur].x[Geom::X];
                if (upwards) {
                    if (xOf(this, l) == curX + GridStep && l >= 1 && l > rowStart && xOf(this, l - 1) == curX)
                        DoEdgeTo(src, edge, l - 1, direct, forward);
                } else {
                    if (xOf(this, r) == curX - GridStep && r < numberOfPoints() && r + 1 < rowEnd &&
                        xOf(this, r + 1) == curX)
                        DoEdgeTo(src, edge, r + 1, direct, forward);
                }
            }
            if (upwards) {
                for (int p = l; p <= r; p++)
                    DoEdgeTo(src, edge, p, direct, forward);
            } else {
                for (int p = r; p >= l; p--)
                    DoEdgeTo(src, edge, p, direct, forward);
            }
        }
    }
    d.doneUpTo = rowEnd - 1;
}

void Shape::DoEdgeTo(Shape* src, int edge, int to, bool direct, bool forward)
{
    sweep_src_data& s = src->sweepSrcData[edge];
    int cur = s.currentPoint;
    // No edge from a point to itself (nor from or to no point), as AddEdge
    // would refuse it.
    int e = cur == to || cur < 0 || to < 0 ? -1 : direct == forward ? AddEdge(cur, to) : AddEdge(to, cur);
    if (e < 0) {
        s.currentPoint = to;
        return;
    }
    if (hasBackData && src->hasBackData) {
        back_data const& sb = src->backData[edge];
        back_data& nb = backData[e];
        nb.pathIndex = sb.pathIndex;
        nb.pieceIndex = sb.pieceIndex;
        edge_data const& ed = src->edgeData[edge];
        if (ed.lengthSq < 0.00001) {
            nb.tStart = nb.tEnd = sb.tStart;
        } else {
            Geom::Point o = src->pointData[src->edges[edge].st].roundedPos;
            double t1 = Geom::dot(points[edges[e].st].x - o, ed.roundedDx) * ed.invLengthSq;
            double t2 = Geom::dot(points[edges[e].en].x - o, ed.roundedDx) * ed.invLengthSq;
            nb.tStart = sb.tEnd * t1 + sb.tStart * (1 - t1);
            nb.tEnd = sb.tEnd * t2 + sb.tStart * (1 - t2);
        }
    }
    s.currentPoint = to;
    sweepSrcData[e].firstWaiting = s.firstWaiting;
    int waitLimit = numberOfPoints();
    for (int p = s.firstWaiting; p >= 0 && waitLimit-- >= 0; p = pointData[p].nextWaiting)
        pointData[p].windingEdge = e;
    s.firstWaiting = -1;
}
