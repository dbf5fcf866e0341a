// The steps shared by the uncrossing and the boolean sweeps: a source point,
// whose edges leave and enter the status tree, and a crossing of two
// neighbouring edges, which exchange places.
#include <algorithm>

#include "clipping/CrossingBudget.h"
#include "clipping/Shape.h"
#include "clipping/SweepEvents.h"
#include "clipping/SweepPrefetch.h"
#include "clipping/SweepTree.h"

namespace {

// An edge arrives at p from above when p is its lower (larger index) end.
bool arrivesFromAbove(Shape::dg_arete const& edge, int p)
{
    return (edge.st < edge.en && edge.en == p) || (edge.st > edge.en && edge.st == p);
}

void setWindingRequest(Shape::point_data& d, SweepTree const* left)
{
    d.windingShape = left ? left->sourceShape : nullptr;
    d.windingEdge = left ? left->sourceEdge : -1;
}

// Whether position a comes after position b in sweep order.
bool comesAfter(Geom::Point const& a, Geom::Point const& b)
{
    return a[Geom::Y] > b[Geom::Y] || (a[Geom::Y] == b[Geom::Y] && a[Geom::X] > b[Geom::X]);
}

// Source points come in order, their edges from anywhere in the edge blocks:
// the records a point's step reads are fetched some points ahead, the
// edges' own records first, then (once those are in) their other ends, and
// the points themselves further ahead still, as reading a point's edges to
// fetch them waits on the point.
constexpr int EdgesAhead = 16;
constexpr int EndsAhead = 8;
constexpr int PointsAhead = 32;

// Inlined by force (see SweepPrefetch.h).
[[gnu::always_inline]] inline void prefetchAhead(Shape const* s, int p)
{
    const int pointCount = s->numberOfPoints();
    const int edgeCount = s->numberOfEdges();
    if (p + PointsAhead < pointCount)
        __builtin_prefetch(&s->getPoint(p + PointsAhead));
    if (p + EdgesAhead < pointCount) {
        Shape::dg_point const& point = s->getPoint(p + EdgesAhead);
        for (int e : {point.firstEdge, point.lastEdge}) {
            if (e >= 0 && e < edgeCount) {
                sweepfetch::record(&s->getEdge(e));
                sweepfetch::record(&s->getEdgeData(e));
                sweepfetch::record(&s->getSweepSrcData(e));
            }
        }
    }
    if (p + EndsAhead < pointCount) {
        const int at = p + EndsAhead;
        Shape::dg_point const& point = s->getPoint(at);
        for (int e : {point.firstEdge, point.lastEdge}) {
            if (e >= 0 && e < edgeCount) {
                Shape::dg_arete const& edge = s->getEdge(e);
                // The point's own record is read in order anyway.
                int other = edge.st == at ? edge.en : edge.st;
                if (other >= 0 && other < pointCount)
                    sweepfetch::record(&s->getPointData(other));
            }
        }
    }
}

} // namespace

bool Shape::sweepRows(Shape* a, Shape* b, BooleanOp op, SweepSpan* span)
{
    const bool twoShapes = b != nullptr;
    const int firstA = span ? span->first : 0;
    const int countA = span ? span->end : a->numberOfPoints();
    const int countB = twoShapes ? b->numberOfPoints() : 0;
    int capacity = a->numberOfEdges() + (twoShapes ? b->numberOfEdges() : 0);

    treeChanges.clear();
    Shape* chainShape = nullptr;
    int chainEdge = -1;
    clearIncidenceData();

    double rowY = a->pointData[firstA].roundedPos[Geom::Y];
    if (twoShapes)
        rowY = std::min(rowY, b->pointData[0].roundedPos[Geom::Y]);
    rowY -= 1.0;
    int rowStart = 0;
    int nextA = firstA, nextB = 0;
    SweepEventQueue& queue = *sweepEvents;
    const long long fullBudget = sweepEventBudget(capacity);
    long long eventBudget = fullBudget;
    // Crossings not yet counted against the job's budget.
    long long uncounted = 0;
    const bool fetchAhead = sweepfetch::worthwhile(capacity);
    auto giveUp = [&] {
        // A span's source is still being swept elsewhere: its caller ends
        // the sweep.
        if (span)
            span->events = fullBudget - eventBudget;
        else
            endSweep(a, b);
        Reset(0, 0);
        return false;
    };

    while (nextA < countA || nextB < countB || queue.eventCount > 0) {
        // The next source point: b first on equal positions.
        Shape* cand = nullptr;
        int candPoint = -1;
        if (nextA < countA && (nextB >= countB || comesAfter(b->pointData[nextB].roundedPos,
                                                             a->pointData[nextA].roundedPos))) {
            cand = a;
            candPoint = nextA;
        } else if (nextB < countB) {
            cand = b;
            candPoint = nextB;
        }

        SweepTree* evLeft = nullptr;
        SweepTree* evRight = nullptr;
        Geom::Point evPoint;
        double evLt = 0, evRt = 0;
        bool isEvent = false;
        if (queue.eventCount > 0) {
            if (cand == nullptr || cand->pointData[candPoint].pendingEvents > 0 ||
                comesAfter(cand->pointData[candPoint].roundedPos, queue.firstPoint()))
                isEvent = true;
        }
        Geom::Point position;
        if (isEvent) {
            if (--eventBudget < 0)
                return giveUp();
            if (crossingBudget && ++uncounted == CrossingBudget::Step) {
                uncounted = 0;
                if (!crossingBudget->add(CrossingBudget::Step))
                    return giveUp();
            }
            queue.extract(evLeft, evRight, evPoint, evLt, evRt);
            position = evPoint;
        } else {
            if (cand == a)
                nextA++;
            else
                nextB++;
            if (fetchAhead)
                prefetchAhead(cand, candPoint);
            dg_point const& sp = cand->points[candPoint];
            if (sp.dI == 0 && sp.dO == 0)
                continue;
            position = cand->pointData[candPoint].roundedPos;
        }

        Geom::Point rounded = RoundToGrid(position);
        int r = AddPoint(rounded);
        pointData[r].roundedPos = rounded;
        if (rounded[Geom::Y] > rowY)
            r = CloseRow(rowStart, rowY, chainShape, chainEdge, a, b, op, false);

        if (isEvent)
            sweepCrossing(evLeft, evRight, r, rowStart, chainShape, chainEdge, twoShapes);
        else
            sweepSourcePoint(cand, candPoint, r, rowStart, chainShape, chainEdge, twoShapes);
    }

    if (crossingBudget && !crossingBudget->add(uncounted))
        return giveUp();
    CloseRow(rowStart, rowY, chainShape, chainEdge, a, b, op, true);
    treeChanges.clear();
    clearIncidenceData();
    if (span)
        span->events = fullBudget - eventBudget;
    return true;
}

void Shape::queueCrossing(SweepTree* left, SweepTree* right, bool onlyDifferent)
{
    if (left == nullptr || right == nullptr)
        return;
    Geom::Point at;
    double leftTime = 0, rightTime = 0;
    if (TesteIntersection(left, right, at, leftTime, rightTime, onlyDifferent))
        sweepEvents->add(left, right, at, leftTime, rightTime);
}

void Shape::sweepCrossing(SweepTree* left, SweepTree* right, int r, int rowStart, Shape*& chainShape,
                          int& chainEdge, bool onlyDifferent)
{
    if (left == nullptr || right == nullptr)
        return;
    left->RemoveEvent(*sweepEvents, SideLeft);
    right->RemoveEvent(*sweepEvents, SideRight);
    AddChgt(r, rowStart, chainShape, chainEdge, ChangeIntersection, left->sourceShape, left->sourceEdge,
            right->sourceShape, right->sourceEdge);
    left->SwapWithRight(*sweepTree, *sweepEvents);
    queueCrossing(left->leftNode(), left, onlyDifferent);
    queueCrossing(right, right->rightNode(), onlyDifferent);
}

void Shape::sweepSourcePoint(Shape* src, int p, int r, int rowStart, Shape*& chainShape, int& chainEdge,
                             bool onlyDifferent)
{
    SweepTreeList& tree = *sweepTree;
    SweepEventQueue& queue = *sweepEvents;
    const int edgeCount = src->numberOfEdges();

    int up0 = -1, down0 = -1, downCount = 0;
    for (int e = src->points[p].firstEdge; e >= 0 && e < edgeCount; e = src->nextAt(e, p)) {
        if (arrivesFromAbove(src->edges[e], p))
            up0 = e;
        else {
            downCount++;
            down0 = e;
        }
    }
    // The node of the last edge arriving from above is handed on to the last
    // edge leaving downwards, so the region to its left keeps its boundary.
    bool reuse = downCount > 0 && up0 >= 0 && src->sweepSrcData[up0].treeNode != nullptr;

    for (int e = src->points[p].firstEdge; e >= 0 && e < edgeCount; e = src->nextAt(e, p)) {
        SweepTree* node = src->sweepSrcData[e].treeNode;
        if (!arrivesFromAbove(src->edges[e], p) || node == nullptr || (reuse && e == up0))
            continue;
        AddChgt(r, rowStart, chainShape, chainEdge, ChangeEdgeRemoved, src, e, nullptr, -1);
        src->sweepSrcData[e].treeNode = nullptr;
        SweepTree* leftN = node->leftNode();
        SweepTree* rightN = node->rightNode();
        if (leftN == nullptr || rightN == nullptr) {
            node->Remove(tree, queue, true);
            continue;
        }
        // Read from the nodes, which hold copies of their edges' ends, rather
        // than from the edges' records scattered over the source's blocks.
        auto endsHere = [&](SweepTree const* n) {
            return n->sourceShape == src && (n->edgeStart == p || n->edgeEnd == p);
        };
        bool neighbourEndsHere = endsHere(leftN) || endsHere(rightN);
        // The removal moves the pool's last node into the freed slot.
        SweepTree* last = &tree.nodes[tree.nodeCount - 1];
        node->Remove(tree, queue, true);
        SweepTree* l = leftN == last ? node : leftN;
        if (!neighbourEndsHere)
            queueCrossing(l, l->rightNode(), onlyDifferent);
    }

    if (downCount == 0)
        return;

    SweepTree* first;
    bool windingOpen = reuse;
    if (reuse) {
        // Looked up only now: removals compact the pool and may move it.
        first = src->sweepSrcData[up0].treeNode;
        AddChgt(r, rowStart, chainShape, chainEdge, ChangeEdgeRemoved, src, up0, nullptr, -1);
        src->sweepSrcData[up0].treeNode = nullptr;
        first->RemoveEvents(queue);
        first->ConvertTo(src, down0);
        src->sweepSrcData[down0].treeNode = first;
    } else {
        first = tree.add(src, down0);
        if (first == nullptr)
            return;
        src->sweepSrcData[down0].treeNode = first;
        first->Insert(tree, queue, this, r, true, true);
        setWindingRequest(pointData[r], first->leftNode());
    }
    queueCrossing(first, first->rightNode(), onlyDifferent);
    queueCrossing(first->leftNode(), first, onlyDifferent);
    src->sweepSrcData[down0].currentPoint = r;
    AddChgt(r, rowStart, chainShape, chainEdge, ChangeEdgeInserted, src, down0, nullptr, -1);

    for (int e = src->points[p].firstEdge; e >= 0 && e < edgeCount; e = src->nextAt(e, p)) {
        if (arrivesFromAbove(src->edges[e], p) || e == down0)
            continue;
        SweepTree* node = tree.add(src, e);
        if (node == nullptr)
            continue;
        src->sweepSrcData[e].treeNode = node;
        node->InsertAt(tree, queue, this, first, p, true, true);
        if (windingOpen) {
            setWindingRequest(pointData[r], node->leftNode());
            windingOpen = false;
        }
        queueCrossing(node, node->rightNode(), onlyDifferent);
        queueCrossing(node->leftNode(), node, onlyDifferent);
        src->sweepSrcData[e].currentPoint = r;
        AddChgt(r, rowStart, chainShape, chainEdge, ChangeEdgeInserted, src, e, nullptr, -1);
    }
}

long long Shape::sweepEventBudget(int edgeCount)
{
    // Two edges exchange places at most once, as they converge before and
    // diverge after; anything beyond means the sweep has lost its order.
    long long n = edgeCount > 0 ? edgeCount : 0;
    return n * (n - 1) / 2 + n + 16;
}

void Shape::endSweep(Shape* a, Shape* b)
{
    delete sweepTree;
    delete sweepEvents;
    sweepTree = nullptr;
    sweepEvents = nullptr;
    MakeEdgeData(false);
    MakeSweepSrcData(false);
    MakeSweepDestData(false);
    for (Shape* s : {a, b}) {
        if (s) {
            s->MakeEdgeData(false);
            s->MakeSweepSrcData(false);
        }
    }
}
