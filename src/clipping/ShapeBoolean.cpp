// Boolean operations on two uncrossed polygons: the uncrossing sweep run over
// the points of both shapes at once, then a choice of edges by winding.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "clipping/Shape.h"
#include "clipping/SweepEvents.h"
#include "clipping/SweepTree.h"

namespace {

// Works on the operand itself, not on a copy, so Booleen changes the work data of both its inputs.
void prepareOperand(Shape* s)
{
    s->fitBlocks(0, 0);
    s->MakePointData(true);
    s->MakeEdgeData(true);
    s->MakeSweepSrcData(true);
    s->initialisePointData();
    s->initialiseEdgeData();
    s->SortPointsRounded();
}

} // namespace

// Runs after Booleen has reset this shape, so returning without a copy leaves an empty result.
int Shape::keepOperand(Shape* a, Shape* b, BooleanOp op, bool emptyA, bool emptyB)
{
    // With nothing to combine, the union, the difference and the symmetric
    // difference are what is left of the other operand; intersections,
    // cuts and slices are empty.
    Shape* kept = nullptr;
    if (op == BoolUnion || op == BoolSymDiff)
        kept = !emptyA ? a : (!emptyB ? b : nullptr);
    else if (op == BoolDifference)
        kept = !emptyA ? a : nullptr;
    if (kept == nullptr)
        return SweepOk;
    // Booleen checks the kinds only after this path, so the operand to be copied is checked here.
    if (kept->kind != ShapeKindPolygon)
        return SweepInputRejected;
    Copy(kept);
    MakePointData(true);
    initialisePointData();
    // Back data needs both operands to have it, the same rule as in the full sweep.
    if (a->hasBackData && b->hasBackData) {
        MakeBackData(true);
        std::copy(kept->backData.begin(), kept->backData.begin() + kept->numberOfEdges(), backData.begin());
    }
    kind = ShapeKindPolygon;
    return SweepOk;
}

// Builds the result in this shape: the sweep over both operands fills it, GetWindings then gives
// each edge its left and right winding, and op decides which edges stay. Slices need no windings.
int Shape::Booleen(Shape* a, Shape* b, BooleanOp op, int cutPathId)
{
    if (a == nullptr || b == nullptr || a == b)
        return SweepInputRejected;
    Reset(0, 0);
    // A closed directed ring needs at least two points and two edges; anything smaller counts as
    // empty.
    bool emptyA = a->numberOfPoints() < 2 || a->numberOfEdges() < 2;
    bool emptyB = b->numberOfPoints() < 2 || b->numberOfEdges() < 2;
    if (emptyA || emptyB)
        return keepOperand(a, b, op, emptyA, emptyB);
    if (op != BoolCut && op != BoolSlice && (a->kind != ShapeKindPolygon || b->kind != ShapeKindPolygon))
        return SweepInputRejected;

    prepareOperand(a);
    prepareOperand(b);
    int capacity = a->numberOfEdges() + b->numberOfEdges();
    if (sweepTree == nullptr)
        sweepTree = new SweepTreeList(capacity);
    if (sweepEvents == nullptr)
        sweepEvents = new SweepEventQueue(capacity);
    int pointCount = a->numberOfPoints() + b->numberOfPoints();
    // Leaves room for points and edges added at crossings. Two operands with 100 points and 100
    // edges each get 241 points and 266 edges.
    fitBlocks(pointCount + pointCount / 8 + 16, capacity + capacity / 4 + 16);
    MakePointData(true);
    MakeEdgeData(true);
    MakeSweepSrcData(true);
    MakeSweepDestData(true);
    MakeBackData(a->hasBackData && b->hasBackData);

    if (!sweepRows(a, b, op))
        return SweepResultBroken;

    if (op == BoolCut)
        AssembleAretes(FillNone);
    else if (op != BoolSlice)
        AssembleAretes(FillNonZero);

    // Each edge of the cut path gets a reversed twin, so the parts on both sides can have it in
    // their outline. Counting down from the old last edge keeps the appended twins from being
    // visited.
    if (op == BoolCut && hasBackData) {
        for (int e = numberOfEdges() - 1; e >= 0; e--) {
            if (backData[e].pathIndex != cutPathId || edges[e].st < 0 || edges[e].en < 0)
                continue;
            // Copied by value, because AddEdge may move the edge records when it grows their
            // storage.
            dg_arete const orig = edges[e];
            back_data const ob = backData[e];
            int twin = AddEdge(orig.en, orig.st);
            if (twin < 0)
                continue;
            backData[twin] = back_data{cutPathId, ob.pieceIndex, ob.tEnd, ob.tStart};
            edgeData[twin].weight = edgeData[e].weight;
        }
    }

    // AddEdge updates dI and dO but not totalDegree.
    for (dg_point& point : points)
        point.totalDegree = point.dI + point.dO;
    edgesNeedSorting = true;

    if (op == BoolSlice) {
        // Going backwards is needed: SubEdge fills the freed slot with the last edge, which has
        // already been looked at.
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
                // The former last edge now sits at e, so e must not advance.
                continue;
            }
            if (hasBackData && backData[e].pathIndex == cutPathId) {
                // Only the parity counts here. Windings of 2 and 1 become 0 and 1, and the edge is
                // reversed to put the odd side on its left.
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
        // Each edge is kept, reversed or dropped on its own windings alone.
        std::vector<char> drop(numberOfEdges(), 0);
        for (int e = 0; e < numberOfEdges(); e++) {
            int l = sweepDestData[e].leftWinding;
            int rw = sweepDestData[e].rightWinding;
            bool keep, reverse;
            // A winding of 2 means inside both operands. Left 2 and right 1 is kept, 1 and 2 is
            // reversed, 1 and 0 is dropped.
            if (op == BoolIntersection) {
                keep = l >= 2 && rw < 2;
                reverse = l < 2 && rw >= 2;
            } else if (op == BoolSymDiff) {
                l = std::abs(l);
                rw = std::abs(rw);
                keep = l != 0 && rw == 0;
                reverse = l == 0 && rw != 0;
            } else {
                // Positive means inside. Left 1 and right 0 is kept, 0 and 1 is reversed, while 2
                // and 1 lies within the result and is dropped.
                keep = l > 0 && rw <= 0;
                reverse = l <= 0 && rw > 0;
            }
            if (!keep && reverse)
                Inverse(e);
            else if (!keep)
                drop[e] = 1;
        }
        // Removal waits until the loop is done, so that edge indices stay valid in it.
        SubEdges(drop);
    }

    endSweep(a, b);

    // In closed outlines as many edges enter a point as leave it. A result that fails this is
    // emptied rather than handed out.
    if (!directedEulerian()) {
        Reset(0, 0);
        return SweepResultBroken;
    }
    kind = ShapeKindPolygon;
    return SweepOk;
}
