// Boolean operations on two uncrossed polygons: the uncrossing sweep run over
// the points of both shapes at once, then a choice of edges by winding.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "clipping/Shape.h"
#include "clipping/SweepEvents.h"
#include "clipping/SweepTree.h"

namespace {

bool comesAfter(Geom::Point const& a, Geom::Point const& b)
{
    return a[Geom::Y] > b[Geom::Y] || (a[Geom::Y] == b[Geom::Y] && a[Geom::X] > b[Geom::X]);
}

bool isUpEdge(Shape::dg_arete const& edge, int p)
{
    return (edge.st < edge.en && edge.en == p) || (edge.st > edge.en && edge.st == p);
}

void prepareOperand(Shape* s)
{
    s->MakePointData(true);
    s->MakeEdgeData(true);
    s->MakeSweepSrcData(true);
    s->initialisePointData();
    s->initialiseEdgeData();
    s->SortPointsRounded();
}

} // namespace

int Shape::Booleen(Shape* a, Shape* b, BooleanOp op, int cutPathId)
{
    if (a == nullptr || b == nullptr || a == b)
        return SweepInputRejected;
    Reset(0, 0);
    if (a->numberOfPoints() < 2 || a->numberOfEdges() < 2 || b->numberOfPoints() < 2 || b->numberOfEdges() < 2)
        return SweepOk;
    if (op != BoolCut && op != BoolSlice && (a->kind != ShapeKindPolygon || b->kind != ShapeKindPolygon))
        return SweepInputRejected;

    prepareOperand(a);
    prepareOperand(b);
    int capacity = a->numberOfEdges() + b->numberOfEdges();
    if (sweepTree == nullptr)
        sweepTree = new SweepTreeList(capacity);
    if (sweepEvents == nullptr)
        sweepEvents = new SweepEventQueue(capacity);
    MakePointData(true);
    MakeEdgeData(true);
    MakeSweepSrcData(true);
    MakeSweepDestData(true);
    MakeBackData(a->hasBackData && b->hasBackData);

    treeChanges.clear();
    Shape* chainShape = nullptr;
    int chainEdge = -1;
    clearIncidenceData();

    double rowY = std::min(a->pointData[0].roundedPos[Geom::Y], b->pointData[0].roundedPos[Geom::Y]) - 1.0;
    int rowStart = 0;
    int nextA = 0, nextB = 0;
    const int countA = a->numberOfPoints(), countB = b->numberOfPoints();
    SweepTreeList& tree = *sweepTree;
    SweepEventQueue& queue = *sweepEvents;

    auto testPair = [&](SweepTree* left, SweepTree* right) {
        if (left == nullptr || right == nullptr)
            return;
        Geom::Point at;
        double lt = 0, rt = 0;
        if (TesteIntersection(left, right, at, lt, rt, true))
            queue.add(left, right, at, lt, rt);
    };

    while (nextA < countA || nextB < countB || queue.eventCount > 0) {
        // The next source point: b first on equal positions.
        Shape* cand = nullptr;
        int candPoint = -1;
        if (nextA < countA && nextB < countB) {
            if (comesAfter(b->pointData[nextB].roundedPos, a->pointData[nextA].roundedPos)) {
                cand = a;
                candPoint = nextA;
            } else {
                cand = b;
                candPoint = nextB;
            }
        } else if (nextA < countA) {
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
        if (queue.peek(evLeft, evRight, evPoint, evLt, evRt)) {
            if (cand == nullptr || cand->pointData[candPoint].pendingEvents > 0 ||
                comesAfter(cand->pointData[candPoint].roundedPos, evPoint))
                isEvent = true;
        }
        Geom::Point position;
        Shape* src = nullptr;
        int p = -1;
        if (isEvent) {
            queue.extract(evLeft, evRight, evPoint, evLt, evRt);
            position = evPoint;
        } else {
            src = cand;
            p = candPoint;
            if (src == a)
                nextA++;
            else
                nextB++;
            dg_point const& sp = src->points[p];
            if (sp.dI == 0 && sp.dO == 0)
                continue;
            position = src->pointData[p].roundedPos;
        }

        Geom::Point rounded = RoundToGrid(position);
        int r = AddPoint(rounded);
        pointData[r].roundedPos = rounded;
        if (rounded[Geom::Y] > rowY)
            r = CloseRow(rowStart, rowY, chainShape, chainEdge, a, b, op, false);

        if (isEvent) {
            SweepTree* L = evLeft;
            SweepTree* R = evRight;
            if (L == nullptr || R == nullptr)
                continue;
            L->RemoveEvent(queue, SideLeft);
            R->RemoveEvent(queue, SideRight);
            AddChgt(r, rowStart, chainShape, chainEdge, ChangeIntersection, L->sourceShape, L->sourceEdge,
                    R->sourceShape, R->sourceEdge);
            L->SwapWithRight(tree, queue);
            testPair(L->leftNode(), L);
            testPair(R, R->rightNode());
            continue;
        }

        int up0 = -1, down0 = -1, downCount = 0;
        const int edgeCount = src->numberOfEdges();
        for (int e = src->points[p].firstEdge; e >= 0 && e < edgeCount;) {
            dg_arete const& edge = src->edges[e];
            if (isUpEdge(edge, p)) {
                up0 = e;
            } else {
                downCount++;
                down0 = e;
            }
            e = edge.st == p ? edge.nextAtStart : edge.nextAtEnd;
        }

        SweepTree* reuse = nullptr;
        if (downCount > 0 && up0 >= 0 && src->sweepSrcData[up0].treeNode)
            reuse = src->sweepSrcData[up0].treeNode;

        for (int e = src->points[p].firstEdge; e >= 0 && e < edgeCount;) {
            dg_arete const& edge = src->edges[e];
            int next = edge.st == p ? edge.nextAtStart : edge.nextAtEnd;
            SweepTree* node = src->sweepSrcData[e].treeNode;
            if (isUpEdge(edge, p) && node && !(reuse && e == up0)) {
                AddChgt(r, rowStart, chainShape, chainEdge, ChangeEdgeRemoved, src, e, nullptr, -1);
                src->sweepSrcData[e].treeNode = nullptr;
                SweepTree* leftN = node->leftNode();
                SweepTree* rightN = node->rightNode();
                Shape* leftShape = leftN ? leftN->sourceShape : nullptr;
                int leftEdge = leftN ? leftN->sourceEdge : -1;
                Shape* rightShape = rightN ? rightN->sourceShape : nullptr;
                int rightEdge = rightN ? rightN->sourceEdge : -1;
                node->Remove(tree, queue, true);
                if (leftShape && rightShape) {
                    SweepTree* l = leftShape->sweepSrcData[leftEdge].treeNode;
                    SweepTree* rn = rightShape->sweepSrcData[rightEdge].treeNode;
                    auto endsHere = [&](Shape* s, int edgeIndex) {
                        return s == src && (s->edges[edgeIndex].st == p || s->edges[edgeIndex].en == p);
                    };
                    if (l && rn && !endsHere(leftShape, leftEdge) && !endsHere(rightShape, rightEdge))
                        testPair(l, l->rightNode());
                }
            }
            e = next;
        }

        if (downCount == 0)
            continue;
        // Removals compact the pool and may have moved the reused node.
        if (reuse)
            reuse = src->sweepSrcData[up0].treeNode;

        SweepTree* first;
        bool windingOpen = reuse != nullptr;
        if (reuse) {
            AddChgt(r, rowStart, chainShape, chainEdge, ChangeEdgeRemoved, src, up0, nullptr, -1);
            src->sweepSrcData[up0].treeNode = nullptr;
            reuse->RemoveEvents(queue);
            reuse->ConvertTo(src, down0);
            src->sweepSrcData[down0].treeNode = reuse;
            testPair(reuse, reuse->rightNode());
            testPair(reuse->leftNode(), reuse);
            src->sweepSrcData[down0].currentPoint = r;
            first = reuse;
        } else {
            first = tree.add(src, down0);
            if (first == nullptr)
                continue;
            src->sweepSrcData[down0].treeNode = first;
            first->Insert(tree, queue, this, r, true, true);
            SweepTree* leftN = first->leftNode();
            pointData[r].windingShape = leftN ? leftN->sourceShape : nullptr;
            pointData[r].windingEdge = leftN ? leftN->sourceEdge : -1;
            testPair(first, first->rightNode());
            testPair(first->leftNode(), first);
            src->sweepSrcData[down0].currentPoint = r;
        }
        AddChgt(r, rowStart, chainShape, chainEdge, ChangeEdgeInserted, src, down0, nullptr, -1);

        for (int e = src->points[p].firstEdge; e >= 0 && e < edgeCount;) {
            dg_arete const& edge = src->edges[e];
            int next = edge.st == p ? edge.nextAtStart : edge.nextAtEnd;
            if (!isUpEdge(edge, p) && e != down0) {
                SweepTree* node = tree.add(src, e);
                if (node) {
                    src->sweepSrcData[e].treeNode = node;
                    node->InsertAt(tree, queue, this, first, p, true, true);
                    if (windingOpen) {
                        SweepTree* leftN = node->leftNode();
                        pointData[r].windingShape = leftN ? leftN->sourceShape : nullptr;
                        pointData[r].windingEdge = leftN ? leftN->sourceEdge : -1;
                        windingOpen = false;
                    }
                    testPair(node, node->rightNode());
                    testPair(node->leftNode(), node);
                    src->sweepSrcData[e].currentPoint = r;
                    AddChgt(r, rowStart, chainShape, chainEdge, ChangeEdgeInserted, src, e, nullptr, -1);
                }
            }
            e = next;
        }
    }

    CloseRow(rowStart, rowY, chainShape, chainEdge, a, b, op, true);
    treeChanges.clear();
    clearIncidenceData();

    if (op == BoolCut)
        AssembleAretes(FillNone);
    else if (op != BoolSlice)
        AssembleAretes(FillNonZero);

    if (op == BoolCut && hasBackData) {
        for (int e = numberOfEdges() - 1; e >= 0; e--) {
            if (backData[e].pathIndex != cutPathId || edges[e].st < 0 || edges[e].en < 0)
                continue;
            dg_arete const orig = edges[e];
            back_data const ob = backData[e];
            int twin = AddEdge(orig.en, orig.st);
            if (twin < 0)
                continue;
            backData[twin] = back_data{cutPathId, ob.pieceIndex, ob.tEnd, ob.tStart};
            edgeData[twin].weight = edgeData[e].weight;
        }
    }

    for (dg_point& point : points)
        point.totalDegree = point.dI + point.dO;
    edgesNeedSorting = true;

    if (op == BoolSlice) {
        for (int e = numberOfEdges() - 1; e >= 0; e--) {
            bool onCut = hasBackData && backData[e].pathIndex == cutPathId;
            if (onCut || edges[e].st < 0 || edges[e].en < 0)
                SubEdge(e);
        }
    } else if (op == BoolCut) {
        GetWindings(false);
        for (int e = 0; e < numberOfEdges();) {
            if (edges[e].st < 0 || edges[e].en < 0) {
                int last = numberOfEdges() - 1;
                SwapEdges(e, last);
                SubEdge(last);
                continue;
            }
            if (hasBackData && backData[e].pathIndex == cutPathId) {
                int l = sweepDestData[e].leftWinding % 2;
                int rw = sweepDestData[e].rightWinding % 2;
                sweepDestData[e].leftWinding = l;
                sweepDestData[e].rightWinding = rw;
                if (l < rw)
                    Inverse(e);
            }
            e++;
        }
    } else {
        GetWindings(false);
        for (int e = 0; e < numberOfEdges();) {
            int l = sweepDestData[e].leftWinding;
            int rw = sweepDestData[e].rightWinding;
            bool keep, reverse;
            if (op == BoolIntersection) {
                keep = l >= 2 && rw < 2;
                reverse = l < 2 && rw >= 2;
            } else if (op == BoolSymDiff) {
                l = std::abs(l);
                rw = std::abs(rw);
                keep = l != 0 && rw == 0;
                reverse = l == 0 && rw != 0;
            } else {
                keep = l > 0 && rw <= 0;
                reverse = l <= 0 && rw > 0;
            }
            if (keep) {
                e++;
            } else if (reverse) {
                Inverse(e);
                e++;
            } else {
                SubEdge(e);
            }
        }
    }

    delete sweepTree;
    delete sweepEvents;
    sweepTree = nullptr;
    sweepEvents = nullptr;
    MakeEdgeData(false);
    MakeSweepSrcData(false);
    MakeSweepDestData(false);
    a->MakeEdgeData(false);
    a->MakeSweepSrcData(false);
    b->MakeEdgeData(false);
    b->MakeSweepSrcData(false);

    if (!directedEulerian()) {
        Reset(0, 0);
        return SweepResultBroken;
    }
    kind = ShapeKindPolygon;
    return SweepOk;
}
