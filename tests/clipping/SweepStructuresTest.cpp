/*
 * Exercises the balanced tree with its threaded neighbour list, the sweep status built on it, and
 * the queue of crossing events, each without running a whole sweep. Recursive helpers verify
 * parent links, balance and list order after changes, and the random tests compare against a plain
 * vector or the sorted order. A fixture of three vertical edges supplies the shape data that
 * status nodes and events refer to. That data has to be allocated and initialised before any node
 * is added.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "ShapeTestSupport.h"
#include "clipping/AVLTree.h"
#include "clipping/Shape.h"
#include "clipping/SweepEvents.h"
#include "clipping/SweepTree.h"

using Geom::Point;

namespace {

// Height of a subtree, checking parent links and balance factors on the way.
int CheckedHeight(AVLTree* node, AVLTree* parent)
{
    if (node == nullptr)
        return 0;
    EXPECT_EQ(node->parentNode, parent);
    int l = CheckedHeight(node->leftChild, node);
    int r = CheckedHeight(node->rightChild, node);
    // The factor is left height minus right height, so it is positive when the left side is
    // deeper, and a valid tree has it within -1 to 1.
    EXPECT_EQ(node->balanceFactor, l - r);
    EXPECT_LE(std::abs(l - r), 1);
    return 1 + std::max(l, r);
}

void InOrder(AVLTree* node, std::vector<AVLTree*>& out)
{
    if (node == nullptr)
        return;
    InOrder(node->leftChild, out);
    out.push_back(node);
    InOrder(node->rightChild, out);
}

// The threaded list must list the tree's in-order, in both directions.
void ExpectListMatchesTree(AVLTree* root)
{
    // The order is taken from the child links alone, so a wrong neighbour link can't hide itself.
    // The first and last nodes must have null on their outer sides.
    std::vector<AVLTree*> order;
    InOrder(root, order);
    for (size_t i = 0; i < order.size(); i++) {
        EXPECT_EQ(order[i]->leftNeighbour, i > 0 ? order[i - 1] : nullptr);
        EXPECT_EQ(order[i]->rightNeighbour, i + 1 < order.size() ? order[i + 1] : nullptr);
    }
}

TEST(AVLTree, EmptyTreeTakesAnyKind)
{
    // The first node becomes the root whatever position is asked for; 17 stands for no known
    // position at all.
    for (int kind : std::initializer_list<int>{PositionNone, PositionSame, PositionLeftmost, PositionBetween, 17}) {
        AVLTree node;
        AVLTree* root = nullptr;
        EXPECT_EQ(node.Insert(root, kind, nullptr, nullptr, true), TreeOk);
        EXPECT_EQ(root, &node);
    }
}

TEST(AVLTree, UnusablePositionChangesNothing)
{
    AVLTree a, b, c;
    AVLTree* root = nullptr;
    a.Insert(root, PositionNone, nullptr, nullptr, true);
    b.Insert(root, PositionLeftmost, nullptr, &a, true);
    // The left place of a is already taken by b, so c can't be linked there. The insertion has to
    // fail before it touches any link, which the following lines confirm for the tree, the list
    // and c itself.
    EXPECT_EQ(c.Insert(root, PositionLeftmost, nullptr, &a, true), TreeInsertError);
    EXPECT_EQ(c.parentNode, nullptr);
    EXPECT_EQ(a.leftChild, &b);
    ExpectListMatchesTree(root);
}

// Random insertions and removals at random positions keep the tree balanced
// and the list in its in-order.
TEST(AVLTree, RandomInsertionsAndRemovalsStayBalanced)
{
    std::mt19937 rng(7);
    // Sized once, so the nodes' addresses never change while tree and list point to them.
    std::vector<AVLTree> pool(300);
    std::vector<AVLTree*> order; // the expected left-to-right order
    AVLTree* root = nullptr;
    size_t next = 0;
    for (int step = 0; step < 600; step++) {
        // Nodes aren't reused after removal. The order can be empty with the pool used up only
        // after 300 insertions and 300 removals, and by then the 600 steps are over, so the index
        // stays within the pool.
        bool insert = order.empty() || (next < pool.size() && rng() % 3 != 0);
        if (insert) {
            AVLTree* node = &pool[next++];
            // One more slot than there are nodes: 0 is before the first and the size is after the
            // last.
            size_t at = rng() % (order.size() + 1);
            AVLTree* left = at > 0 ? order[at - 1] : nullptr;
            AVLTree* right = at < order.size() ? order[at] : nullptr;
            int kind = order.empty() ? PositionNone
                       : !left       ? PositionLeftmost
                       : !right      ? PositionRightmost
                                     : PositionBetween;
            if (kind == PositionBetween && rng() % 2 == 0)
                kind = PositionSame; // directly right of left, as for an equal node
            ASSERT_EQ(node->Insert(root, kind, left, right, true), TreeOk);
            // The vector repeats each change of the tree, so it holds the expected order without
            // relying on any tree code.
            order.insert(order.begin() + static_cast<long>(at), node);
        } else {
            size_t at = rng() % order.size();
            ASSERT_EQ(order[at]->Remove(root, true), TreeOk);
            order.erase(order.begin() + static_cast<long>(at));
        }
        CheckedHeight(root, nullptr);
        std::vector<AVLTree*> inOrder;
        InOrder(root, inOrder);
        ASSERT_EQ(inOrder, order) << "step " << step;
        ExpectListMatchesTree(root);
    }
}

// Vertical source edges x = 1, 2, 3 from y = 0 down to y = 1.
struct ThreeVerticals {
    // Edge e stands at x = e + 1 and joins points 2e and 2e + 1, the upper one first. Edge numbers
    // therefore rise from left to right, which makes the expected status order 0, 1, 2.
    Shape shape;
    Shape result;
    ThreeVerticals()
    {
        for (int x = 1; x <= 3; x++) {
            int a = shape.AddPoint(Point(x, 0));
            int b = shape.AddPoint(Point(x, 1));
            shape.AddEdge(a, b);
        }
        // The Make calls provide the arrays that the initialise calls fill, so they come first.
        shape.MakePointData(true);
        shape.MakeEdgeData(true);
        shape.MakeSweepSrcData(true);
        shape.initialisePointData();
        shape.initialiseEdgeData();
        result.MakePointData(true);
        // Point e of the result is the upper end of edge e, so the edge number can also be passed
        // as the insertion point.
        for (int x = 1; x <= 3; x++)
            result.AddPoint(Point(x, 0));
    }
};

TEST(SweepTree, InsertsInStatusOrderAndCompactsOnRemoval)
{
    // Applying next_permutation zero to five times to 0, 1, 2 runs through all six insertion
    // orders; three times gives 1, 2, 0.
    for (int perm = 0; perm < 6; perm++) {
        ThreeVerticals f;
        SweepTreeList list(3);
        SweepEventQueue queue(3);
        int order[3] = {0, 1, 2};
        for (int i = 0; i < perm; i++)
            std::next_permutation(order, order + 3);
        for (int e : order) {
            SweepTree* node = list.add(&f.shape, e);
            // The edge has to know its node, because removal can move nodes to other slots and the
            // shape is then where their current address is found.
            ShapeTestAccess::sweepSrcData(f.shape)[e].treeNode = node;
            EXPECT_EQ(node->Insert(list, queue, &f.result, e, true, true), TreeOk);
        }
        std::vector<int> edges;
        for (AVLTree* n = list.root->Leftmost(); n; n = n->rightNeighbour)
            edges.push_back(static_cast<SweepTree*>(n)->sourceEdge);
        EXPECT_EQ(edges, (std::vector<int>{0, 1, 2}));
        CheckedHeight(list.root, nullptr);

        SweepTree* middle = f.shape.getSweepSrcData(1).treeNode;
        // Cleared before the removal, since afterwards the slot may hold the node of another edge.
        ShapeTestAccess::sweepSrcData(f.shape)[1].treeNode = nullptr;
        middle->Remove(list, queue, true);
        EXPECT_EQ(list.nodeCount, 2);
        // Fetched again after the removal, because pointers from before it may refer to a slot
        // that has been refilled.
        SweepTree* first = f.shape.getSweepSrcData(0).treeNode;
        SweepTree* last = f.shape.getSweepSrcData(2).treeNode;
        EXPECT_EQ(first->rightNeighbour, last);
        EXPECT_EQ(last->leftNeighbour, first);
        EXPECT_EQ(first->sourceEdge, 0);
        EXPECT_EQ(last->sourceEdge, 2);
        // The two remaining nodes must occupy slots 0 and 1, whichever slot was freed.
        EXPECT_LT(first - list.nodes, 2);
        EXPECT_LT(last - list.nodes, 2);
        CheckedHeight(list.root, nullptr);
    }
}

TEST(SweepTree, FindUsesDirectionsForPointsOnAnEdge)
{
    // N: vertical edge (0,0)-(0,1); new edge from (0,0.5) towards (1,1).
    for (double length : {1.0, 10.0}) {
        Shape s;
        s.AddPoint(Point(0, 0));
        s.AddPoint(Point(0, length));
        // The same offset of 0.0000005 counts as lying on the edge when that is 1 long, but as
        // clearly right of it when it is 10 long.
        s.AddPoint(Point(0.0000005, 0.5));
        s.AddPoint(Point(1.0000005, 1.5));
        s.AddEdge(0, 1);
        s.AddEdge(2, 3);
        s.MakePointData(true);
        s.MakeEdgeData(true);
        s.MakeSweepSrcData(true);
        s.initialisePointData();
        s.initialiseEdgeData();
        // Use the exact offset: rounding would put the point on the edge.
        ShapeTestAccess::pointData(s)[2].roundedPos = Point(0.0000005, 0.5);
        SweepTreeList list(2);
        SweepTree* n = list.add(&s, 0);
        // The tree holds this one node. The new edge's node is used for the search and is never
        // inserted.
        list.root = n;
        SweepTree* fresh = list.add(&s, 1);
        for (bool sense : {true, false}) {
            SweepTree* left = nullptr;
            SweepTree* right = nullptr;
            int kind = n->Find(s.getPointData(2).roundedPos, fresh, left, right, sense);
            if (length == 1.0) {
                // For a point on the edge the directions of both edges decide, and the sense flag
                // reverses the answer. A point clearly to one side gives the same answer for
                // either flag.
                EXPECT_EQ(kind, sense ? PositionLeftmost : PositionRightmost);
            } else {
                EXPECT_EQ(kind, PositionRightmost); // clearly right of the longer edge
            }
        }
    }
}

TEST(SweepEventQueue, YieldsInPositionOrderAndTracksPendingCounts)
{
    ThreeVerticals f;
    SweepTreeList list(3);
    SweepTree* nodes[3];
    for (int e = 0; e < 3; e++)
        nodes[e] = list.add(&f.shape, e);
    // Slots of events only need distinct node pairs here.
    SweepTree extra[3];
    for (SweepTree& x : extra)
        x.MakeNew(&f.shape, 0);
    SweepEventQueue queue(3);
    Point a(5, 1), b(0, 2), c(1, 2);
    queue.add(nodes[0], nodes[1], a, 0, 0);
    SweepEvent* middle = queue.add(nodes[1], nodes[2], b, 0, 0);
    queue.add(&extra[0], &extra[1], c, 0, 0);
    // The upper point of each edge was added first, so the larger index is the lower end. Edge 1
    // takes part in the first two events, hence a count of 2 there.
    int lower1 = std::max(f.shape.getEdge(1).st, f.shape.getEdge(1).en);
    EXPECT_EQ(f.shape.getPointData(lower1).pendingEvents, 2);
    queue.remove(middle);
    EXPECT_EQ(f.shape.getPointData(lower1).pendingEvents, 1);
    // Removing an event must also clear the links its nodes hold to it.
    EXPECT_EQ(nodes[2]->leftEvent, nullptr);
    std::vector<Point> out;
    SweepTree *l, *r;
    Point p;
    double lt, rt;
    while (queue.extract(l, r, p, lt, rt))
        out.push_back(p);
    // Lower y comes first and x decides ties, so a at (5, 1) precedes c at (1, 2) although it lies
    // further right.
    EXPECT_EQ(out, (std::vector<Point>{a, c}));
    for (int i = 0; i < f.shape.numberOfPoints(); i++)
        EXPECT_EQ(f.shape.getPointData(i).pendingEvents, 0);
    EXPECT_EQ(nodes[0]->rightEvent, nullptr);
}

TEST(SweepEventQueue, RandomRemovalsKeepTheHeapOrder)
{
    ThreeVerticals f;
    const int n = 200;
    // Every event gets its own pair of nodes, because a node holds a single event on each side and
    // a shared one would lose its first link.
    std::vector<SweepTree> nodes(2 * n);
    for (SweepTree& x : nodes)
        x.MakeNew(&f.shape, 0);
    SweepEventQueue queue(n);
    std::mt19937 rng(3);
    std::vector<SweepEvent*> live;
    for (int i = 0; i < n; i++) {
        // There are 100 possible positions for 200 events, so equal points are certain to occur.
        Point p(rng() % 10, rng() % 10);
        queue.add(&nodes[2 * i], &nodes[2 * i + 1], p, 0, 0);
    }
    for (int i = 0; i < n / 2; i++) {
        // The same node can be drawn twice. Its event is then already gone, so at most half of the
        // events are removed.
        SweepTree& node = nodes[2 * (rng() % n)];
        if (node.rightEvent)
            queue.remove(node.rightEvent);
    }
    // Removal may move events within the storage. The heap entry and the node's link must both
    // follow, or a later removal would act on the wrong event.
    for (int i = 0; i < queue.eventCount; i++) {
        SweepEvent& e = queue.events[i];
        EXPECT_EQ(queue.heapOrder[e.heapIndex], i);
        EXPECT_EQ(e.leftNode->rightEvent, &e);
    }
    Point previous(-1, -1);
    SweepTree *l, *r;
    Point p;
    double lt, rt;
    while (queue.extract(l, r, p, lt, rt)) {
        // Equal points may follow each other in any order, so x is allowed to stay the same. The
        // start value of (-1, -1) comes before every possible event.
        EXPECT_TRUE(p[Geom::Y] > previous[Geom::Y] ||
                    (p[Geom::Y] == previous[Geom::Y] && p[Geom::X] >= previous[Geom::X]));
        previous = p;
    }
}

} // namespace
