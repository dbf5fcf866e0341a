/*
 * Checks how Shape keeps a directed graph: points and edges lie in arrays, and a point's edges
 * form a doubly linked list threaded through the edge records by index, with -1 for no edge. Many
 * tests build a small graph, change it by one operation and then hand it to ExpectConsistentLists,
 * which compares links, list ends and degree counts. SubEdges and SwapEdges are further compared
 * with a slower, plainer way of getting the same result. Records attached to edges get distinct
 * values beforehand, so a test can tell whether they moved with their edge.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ShapeTestSupport.h"
#include "clipping/Shape.h"

using Geom::Point;

namespace {

// Edges of p's incidence list, in list order.
std::vector<int> Incidence(Shape const& s, int p)
{
    // An edge has two pairs of links, one for its start's list and one for its end's. The walk
    // picks the pair by asking which end p is, so p must be an end of the edges it meets. The cap
    // of 100 ends the walk when broken links form a cycle; such a list then fails a comparison
    // instead of hanging the test.
    std::vector<int> out;
    for (int e = s.getPoint(p).firstEdge; e >= 0 && out.size() < 100;) {
        out.push_back(e);
        Shape::dg_arete const& edge = s.getEdge(e);
        e = edge.st == p ? edge.nextAtStart : edge.nextAtEnd;
    }
    return out;
}

// Every list is consistent in both directions and counts match the degrees.
void ExpectConsistentLists(Shape const& s)
{
    // The walk goes forward and checks the backward links as it passes. prev starts at -1, so the
    // first edge must have no predecessor, and after the loop prev is the edge that lastEdge must
    // name. For a point without edges the loop is skipped, and lastEdge must be -1 with both
    // degrees 0.
    for (int p = 0; p < s.numberOfPoints(); p++) {
        std::vector<int> list = Incidence(s, p);
        int in = 0, out = 0, prev = -1;
        for (int e : list) {
            Shape::dg_arete const& edge = s.getEdge(e);
            // An edge foreign to p would make the choice of links below meaningless, so this check
            // is fatal. It returns from this helper only; the calling test goes on.
            ASSERT_TRUE(edge.st == p || edge.en == p);
            EXPECT_EQ(edge.st == p ? edge.prevAtStart : edge.prevAtEnd, prev);
            out += edge.st == p;
            in += edge.en == p;
            prev = e;
        }
        EXPECT_EQ(s.getPoint(p).lastEdge, prev);
        EXPECT_EQ(s.getPoint(p).dI, in);
        EXPECT_EQ(s.getPoint(p).dO, out);
    }
}

TEST(ShapeGraph, NewShapeIsAnEmptyEulerianPolygon)
{
    Shape s;
    EXPECT_EQ(s.getKind(), ShapeKindPolygon);
    EXPECT_EQ(s.numberOfPoints(), 0);
    // With no points there is none whose in and out degrees could differ.
    EXPECT_TRUE(s.directedEulerian());
}

TEST(ShapeGraph, AddEdgeRefusesLoopsAndMissingPoints)
{
    Shape s;
    for (int i = 0; i < 4; i++)
        s.AddPoint(Point(i, 0));
    // A refused edge returns -1 and leaves both the edge count and the kind as they were. The kind
    // turns to graph only with the first edge that is really added.
    EXPECT_EQ(s.AddEdge(3, 3), -1);
    EXPECT_EQ(s.AddEdge(-1, 2), -1);
    EXPECT_EQ(s.numberOfEdges(), 0);
    EXPECT_EQ(s.getKind(), ShapeKindPolygon);
    EXPECT_EQ(s.AddEdge(0, 1), 0);
    // The two-argument form accepts a duplicate, so edges 0 and 1 both run from point 0 to point
    // 1, which gives the degrees of 2 below.
    EXPECT_EQ(s.AddEdge(0, 1), 1);
    EXPECT_EQ(s.getKind(), ShapeKindGraph);
    EXPECT_TRUE(ShapeTestAccess::edgesNeedSorting(s));
    EXPECT_EQ(s.getPoint(0).dO, 2);
    EXPECT_EQ(s.getPoint(1).dI, 2);
    // Both existing edges run from 0 to 1 while this one asks for 1 to 0, so a match in either
    // direction is enough to refuse it.
    EXPECT_EQ(s.AddEdge(1, 0, 0, 0), -1); // the checking form sees the existing edge
    ExpectConsistentLists(s);
}

// Small graphs whose edges share points, run between the same two points
// either way, fan out of one point, lie apart or leave a point unconnected.
struct GraphCase {
    // Shown through SCOPED_TRACE, so that a failure tells which graph it came from.
    const char* name;
    int points;
    // Start and end point indices, from 0 to points - 1. An edge's place here is also its index in
    // the built shape, which the tests rely on; a loop would be refused by AddEdge and shift the
    // later indices.
    std::vector<std::pair<int, int>> edges;
};

const GraphCase kGraphs[] = {
    {"triangle", 3, {{0, 1}, {1, 2}, {2, 0}}},
    {"two edges each way between two points", 2, {{0, 1}, {1, 0}, {0, 1}, {1, 0}}},
    {"fan out of one point, in and out", 5, {{0, 1}, {2, 0}, {0, 3}, {4, 0}, {1, 0}, {0, 2}}},
    {"star through one point", 5, {{0, 1}, {1, 0}, {0, 2}, {2, 0}, {0, 3}, {3, 0}, {0, 4}, {4, 0}}},
    {"bow tie sharing a point", 5, {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {3, 4}, {4, 0}}},
    {"two rings apart", 6, {{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 3}}},
    {"path with a point unconnected", 4, {{0, 1}, {1, 2}}},
};

Shape GraphOf(GraphCase const& c)
{
    // Points go in before edges, since AddEdge refuses an end that doesn't exist. The y of p % 2
    // sets neighbouring points on two rows, so they don't all lie on one line.
    Shape s;
    for (int p = 0; p < c.points; p++)
        s.AddPoint(Point(p, p % 2));
    for (auto const& [from, to] : c.edges)
        s.AddEdge(from, to);
    return s;
}

// Each new edge goes last in the lists of both its points, whatever the
// lists held.
TEST(ShapeGraph, AddEdgeAppendsToBothLists)
{
    for (GraphCase const& c : kGraphs) {
        SCOPED_TRACE(c.name);
        Shape s = GraphOf(c);
        for (int p = 0; p < c.points; p++) {
            // Appending in index order makes the expected list the ascending indices of the edges
            // touching p. In the fan, point 1 gets {0, 4} and point 2 gets {1, 5}; in the path,
            // point 3 gets an empty list and a firstEdge of -1.
            std::vector<int> expected;
            for (int e = 0; e < static_cast<int>(c.edges.size()); e++)
                if (c.edges[e].first == p || c.edges[e].second == p)
                    expected.push_back(e);
            EXPECT_EQ(Incidence(s, p), expected) << "point " << p;
            EXPECT_EQ(s.getPoint(p).firstEdge, expected.empty() ? -1 : expected.front());
        }
        for (int e = 0; e < static_cast<int>(c.edges.size()); e++) {
            EXPECT_EQ(s.getEdge(e).st, c.edges[e].first);
            EXPECT_EQ(s.getEdge(e).en, c.edges[e].second);
            EXPECT_EQ(s.getEdge(e).dx, s.getPoint(c.edges[e].second).x - s.getPoint(c.edges[e].first).x);
        }
        ExpectConsistentLists(s);
    }
}

TEST(ShapeGraph, SubEdgeMovesTheLastEdgeIntoTheFreedSlot)
{
    Shape s = shapetest::FromRings({{{0, 0}, {1, 0}, {1, 1}}});
    // Edge 2, running from point 2 to point 0, takes over index 0. It keeps its place in the lists
    // and only its name changes: point 2 had {1, 2} and now has {1, 0}, which is no longer in
    // ascending order.
    s.SubEdge(0);
    ASSERT_EQ(s.numberOfEdges(), 2);
    EXPECT_EQ(s.getEdge(0).st, 2);
    EXPECT_EQ(s.getEdge(0).en, 0);
    EXPECT_EQ(Incidence(s, 0), std::vector<int>{0});
    EXPECT_EQ(Incidence(s, 2), (std::vector<int>{1, 0}));
    ExpectConsistentLists(s);
}

// Removing a set of edges at once leaves the shape exactly as removing them
// one by one does: the same edges in the same slots, the same incidence
// lists, and each edge's own records with it.
TEST(ShapeGraph, SubEdgesLeavesWhatOneByOneRemovalLeaves)
{
    // A square and a triangle sharing corner 2 (edges 1, 2, 4 and 6 meet
    // there), and a triangle apart.
    auto build = [](Shape& s) {
        for (Point p : {Point(0, 0), Point(4, 0), Point(4, 4), Point(0, 4), Point(8, 4), Point(8, 8), Point(10, 0),
                        Point(12, 0), Point(11, 2)})
            s.AddPoint(p);
        for (auto [from, to] : {std::pair{0, 1}, {1, 2}, {2, 3}, {3, 0}, {2, 4}, {4, 5}, {5, 2}, {6, 7}, {7, 8}, {8, 6}})
            s.AddEdge(from, to);
        // The back data is made once the edges exist, and each edge's pieceIndex is set to its
        // first index. After the removals that number still tells which edge sits in a slot.
        s.MakeBackData(true);
        for (int e = 0; e < s.numberOfEdges(); e++)
            ShapeTestAccess::backData(s)[e].pieceIndex = e;
    };
    struct Case {
        const char* name;
        std::vector<int> dropped;
    };
    const Case cases[] = {
        {"none", {}},
        {"first", {0}},
        {"last", {9}},
        {"every other", {0, 2, 4, 6, 8}},
        {"a block at the end, moved edges dropped too", {6, 7, 8, 9}},
        {"first and the last three", {0, 7, 8, 9}},
        {"all at the shared corner", {1, 2, 4, 6}},
        {"all", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        Shape one, all;
        build(one);
        build(all);

        // Flags go by the index an edge had before any removal, which is how SubEdges takes them.
        // The one-by-one loop therefore has to track where the edges have gone.
        std::vector<char> drop(one.numberOfEdges(), 0);
        for (int e : c.dropped)
            drop[e] = 1;
        // One by one as the filters did: a dropped slot takes the last edge,
        // which is looked at next.
        std::vector<int> original(one.numberOfEdges());
        for (int e = 0; e < one.numberOfEdges(); e++)
            original[e] = e;
        // original[e] is the first index of the edge now in slot e, and it shrinks in step with
        // the shape. After a removal e stays put, because the edge moved in may be dropped too.
        // With {0, 7, 8, 9} dropped, slot 0 takes 9, then 8, then 7, then 6, which stays, so the
        // slots end as 6, 1, 2, 3, 4, 5.
        for (int e = 0; e < one.numberOfEdges();) {
            if (drop[original[e]]) {
                original[e] = original.back();
                original.pop_back();
                one.SubEdge(e);
            } else {
                e++;
            }
        }
        all.SubEdges(drop);

        // Fatal, because the loops below index both shapes by the count of one.
        ASSERT_EQ(all.numberOfEdges(), one.numberOfEdges());
        for (int e = 0; e < one.numberOfEdges(); e++) {
            Shape::dg_arete const& a = all.getEdge(e);
            Shape::dg_arete const& b = one.getEdge(e);
            EXPECT_EQ(a.st, b.st) << e;
            EXPECT_EQ(a.en, b.en) << e;
            // The raw links are compared, not just the walked lists, so a stale backward link
            // shows up as well.
            EXPECT_EQ(a.nextAtStart, b.nextAtStart) << e;
            EXPECT_EQ(a.prevAtStart, b.prevAtStart) << e;
            EXPECT_EQ(a.nextAtEnd, b.nextAtEnd) << e;
            EXPECT_EQ(a.prevAtEnd, b.prevAtEnd) << e;
            EXPECT_EQ(all.getBackData(e).pieceIndex, one.getBackData(e).pieceIndex) << e;
        }
        for (int p = 0; p < one.numberOfPoints(); p++) {
            EXPECT_EQ(all.getPoint(p).firstEdge, one.getPoint(p).firstEdge) << p;
            EXPECT_EQ(all.getPoint(p).lastEdge, one.getPoint(p).lastEdge) << p;
            EXPECT_EQ(Incidence(all, p), Incidence(one, p)) << p;
        }
        ExpectConsistentLists(all);
    }
}

TEST(ShapeGraph, SwapEdgesKeepsListsOfNeighbouringEdges)
{
    Shape s = shapetest::FromRings({{{0, 0}, {1, 0}, {1, 1}, {0, 1}}});
    s.MakeBackData(true);
    ShapeTestAccess::backData(s)[1].pieceIndex = 11;
    ShapeTestAccess::backData(s)[2].pieceIndex = 22;
    // Edges 1 and 2 follow each other in point 2's list, so they link to one another. Redirecting
    // links without care for that case would leave an edge linked to itself.
    s.SwapEdges(1, 2);
    EXPECT_EQ(s.getEdge(1).st, 2);
    EXPECT_EQ(s.getEdge(2).st, 1);
    EXPECT_EQ(s.getBackData(1).pieceIndex, 22);
    ExpectConsistentLists(s);
    // The same at point 0, where edge 0 starts and edge 3 ends, so the links joining them belong
    // to different ends.
    s.SwapEdges(0, 3);
    ExpectConsistentLists(s);
}

// The exchange of two edges' names over the whole graph, done the plain way:
// every link of every edge and point is looked at.
void SwapEdgesEverywhere(Shape& s, int a, int b)
{
    // The else matters: two separate tests would turn a into b and straight back again. A link of
    // -1 matches neither index and stays.
    auto exchange = [a, b](int& link) {
        if (link == a)
            link = b;
        else if (link == b)
            link = a;
    };
    for (int e = 0; e < s.numberOfEdges(); e++) {
        exchange(ShapeTestAccess::edges(s)[e].nextAtStart);
        exchange(ShapeTestAccess::edges(s)[e].prevAtStart);
        exchange(ShapeTestAccess::edges(s)[e].nextAtEnd);
        exchange(ShapeTestAccess::edges(s)[e].prevAtEnd);
    }
    for (int p = 0; p < s.numberOfPoints(); p++) {
        exchange(ShapeTestAccess::points(s)[p].firstEdge);
        exchange(ShapeTestAccess::points(s)[p].lastEdge);
    }
    // The records move after their links were renamed, which also settles edges that link to each
    // other. Swapping 0 and 1 where edge 0 has next 1: the link becomes 0, then the record moves
    // to slot 1, so slot 1 is followed by slot 0. The shape must already have back data.
    std::swap(ShapeTestAccess::edges(s)[a], ShapeTestAccess::edges(s)[b]);
    std::swap(ShapeTestAccess::backData(s)[a], ShapeTestAccess::backData(s)[b]);
}

void ExpectSameGraph(Shape const& s, Shape const& t)
{
    // Fatal, so that the edge indices below are valid in both shapes.
    ASSERT_EQ(s.numberOfEdges(), t.numberOfEdges());
    for (int e = 0; e < s.numberOfEdges(); e++) {
        SCOPED_TRACE(e);
        Shape::dg_arete const& u = s.getEdge(e);
        Shape::dg_arete const& v = t.getEdge(e);
        EXPECT_EQ(u.st, v.st);
        EXPECT_EQ(u.en, v.en);
        EXPECT_EQ(u.nextAtStart, v.nextAtStart);
        EXPECT_EQ(u.prevAtStart, v.prevAtStart);
        EXPECT_EQ(u.nextAtEnd, v.nextAtEnd);
        EXPECT_EQ(u.prevAtEnd, v.prevAtEnd);
        EXPECT_EQ(s.getBackData(e).pieceIndex, t.getBackData(e).pieceIndex);
    }
    for (int p = 0; p < s.numberOfPoints(); p++) {
        EXPECT_EQ(s.getPoint(p).firstEdge, t.getPoint(p).firstEdge) << "point " << p;
        EXPECT_EQ(s.getPoint(p).lastEdge, t.getPoint(p).lastEdge) << "point " << p;
    }
}

// Every pair of edges of the small graphs (list neighbours at one or both
// ends, sharing points, between the same points both ways, or apart): the
// swap renames exactly what the plain exchange renames.
TEST(ShapeGraph, SwapEdgesRenamesAsTheWholeGraphExchange)
{
    for (GraphCase const& c : kGraphs) {
        SCOPED_TRACE(c.name);
        Shape base = GraphOf(c);
        base.MakeBackData(true);
        for (int e = 0; e < base.numberOfEdges(); e++)
            ShapeTestAccess::backData(base)[e].pieceIndex = 100 + e;
        for (int a = 0; a < base.numberOfEdges(); a++) {
            // Both orders of a pair are tried, and a == b as well, where plain stays untouched and
            // SwapEdges must therefore change nothing.
            for (int b = 0; b < base.numberOfEdges(); b++) {
                SCOPED_TRACE(testing::Message() << "swap " << a << " and " << b);
                // Fresh copies for each pair keep one swap from affecting the next. Copy() would
                // not do here, as it drops the back data that is swapped and compared.
                Shape swapped = base;
                Shape plain = base;
                swapped.SwapEdges(a, b);
                if (a != b)
                    SwapEdgesEverywhere(plain, a, b);
                ExpectSameGraph(swapped, plain);
                ExpectConsistentLists(swapped);
            }
        }
    }
}

TEST(ShapeGraph, InverseTwiceRestoresTheEdge)
{
    Shape s = shapetest::FromRings({{{0, 0}, {2, 0}, {2, 2}}});
    s.MakeEdgeData(true);
    s.MakeSweepDestData(true);
    s.MakeBackData(true);
    // The paired values differ from each other, 3 and 2, 0.25 and 0.5, so an exchange that didn't
    // happen is noticed.
    ShapeTestAccess::edgeData(s)[0].weight = 1;
    ShapeTestAccess::sweepDestData(s)[0].leftWinding = 3;
    ShapeTestAccess::sweepDestData(s)[0].rightWinding = 2;
    ShapeTestAccess::backData(s)[0].tStart = 0.25;
    ShapeTestAccess::backData(s)[0].tEnd = 0.5;
    // Reversing an edge exchanges its ends, negates dx and weight, and exchanges left with right
    // winding and tStart with tEnd.
    s.Inverse(0);
    EXPECT_EQ(s.getEdge(0).st, 1);
    EXPECT_EQ(s.getEdge(0).dx, Point(-2, 0));
    EXPECT_EQ(s.getEdgeData(0).weight, -1);
    EXPECT_EQ(s.getSweepDestData(0).leftWinding, 2);
    EXPECT_EQ(s.getBackData(0).tStart, 0.5);
    // Edge 0 now arrives at point 0 as edge 2 already did, so the in degree rises from 1 to 2.
    EXPECT_EQ(s.getPoint(0).dI, 2);
    ExpectConsistentLists(s);
    s.Inverse(0);
    EXPECT_EQ(s.getEdge(0).st, 0);
    EXPECT_EQ(s.getEdgeData(0).weight, 1);
    EXPECT_EQ(s.getSweepDestData(0).leftWinding, 3);
    EXPECT_EQ(s.getBackData(0).tStart, 0.25);
    EXPECT_EQ(s.getPoint(0).dO, 1);
    ExpectConsistentLists(s);
}

TEST(ShapeGraph, SortEdgesOrdersByAngleFromStraightUp)
{
    Shape s;
    s.AddPoint(Point(0, 0));
    Point targets[] = {{1, 0}, {0, -1}, {0, 1}, {-1, 0}};
    for (Point const& t : targets)
        s.AddEdge(0, s.AddPoint(t));
    s.SortEdges();
    std::vector<Point> order;
    for (int e : Incidence(s, 0))
        order.push_back(s.getEdge(e).dx);
    // y grows downwards, so (0, -1) is straight up at angle 0, followed by right at 90 degrees,
    // down at 180 and left at 270.
    EXPECT_EQ(order, (std::vector<Point>{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}));
    ExpectConsistentLists(s);

    // Same direction: the incoming edge comes first.
    Shape t;
    t.AddPoint(Point(0, 0));
    t.AddPoint(Point(1, 0));
    t.AddPoint(Point(-1, 0));
    int out = t.AddEdge(0, 1);
    int in = t.AddEdge(2, 0); // arrives going right, so points away towards (-1, 0)
    // Edge in2 arrives from (1, 0), so seen from point 0 it lies in the same direction as out. It
    // was added after out, so coming first can't be a leftover of the adding order.
    int in2 = t.AddEdge(1, 0);
    (void)in;
    t.SortEdges();
    std::vector<int> list = Incidence(t, 0);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], in2);
    EXPECT_EQ(list[1], out);
}

// A point with two edges, every pair of directions among the axes and the
// diagonals and steep and flat slants, each edge leaving or entering, added
// in both orders: the sort lists first the edge whose direction away from
// the point turns less from straight up (clockwise on the screen, y down),
// and of two edges on one line away from the point, the one that ends there.
TEST(ShapeGraph, SortEdgesOrdersTwoEdgesByAngleFromStraightUp)
{
    const Point directions[] = {{0, -1}, {1, -3}, {1, -1}, {3, -1}, {1, 0}, {3, 1},
                                {1, 1},  {0, 1},  {-1, 3}, {-1, 0}, {-2, -1}, {-1, -1}};
    // With x first and -y second, atan2 is 0 straight up and grows clockwise: (1, 0) gives pi / 2,
    // and (-1, 0) gives -pi / 2, lifted to 3 pi / 2 to keep the range from 0 to 2 pi.
    auto angle = [](Point d) {
        double a = std::atan2(d[Geom::X], -d[Geom::Y]);
        return a < 0 ? a + 2 * M_PI : a;
    };
    for (Point const& u : directions) {
        for (Point const& v : directions) {
            // The three bits of flags cover the eight combinations; 5, for example, has u leaving,
            // v entering and v added first.
            for (int flags = 0; flags < 8; flags++) {
                const bool uLeaves = flags & 1, vLeaves = flags & 2, vFirst = flags & 4;
                SCOPED_TRACE(testing::Message() << "u " << u << (uLeaves ? " leaving" : " entering") << ", v " << v
                                                << (vLeaves ? " leaving" : " entering") << (vFirst ? ", v added first" : ""));
                Shape s;
                s.AddPoint(Point(0, 0));
                // The factors 2 and 3 keep the far points apart even when u and v are the same
                // direction, so the edges then differ in length, which must not affect their
                // order.
                s.AddPoint(u * 2);
                s.AddPoint(v * 3);
                auto add = [&s](int far, bool leaves) { return leaves ? s.AddEdge(0, far) : s.AddEdge(far, 0); };
                int eu, ev;
                if (vFirst) {
                    ev = add(2, vLeaves);
                    eu = add(1, uLeaves);
                } else {
                    eu = add(1, uLeaves);
                    ev = add(2, vLeaves);
                }
                s.SortEdges();
                // The angles can be compared exactly: no two entries of the table share a
                // direction, so equality means that u and v are the same entry. Then the entering
                // edge goes first, and if both enter or both leave, the order of adding must
                // survive the sort.
                int expectedFirst;
                if (angle(u) != angle(v))
                    expectedFirst = angle(u) < angle(v) ? eu : ev;
                else if (uLeaves != vLeaves)
                    expectedFirst = uLeaves ? ev : eu;
                else
                    expectedFirst = vFirst ? ev : eu; // the same: the order they had
                EXPECT_EQ(s.getPoint(0).firstEdge, expectedFirst);
                EXPECT_EQ(s.getPoint(0).lastEdge, expectedFirst == eu ? ev : eu);
                ExpectConsistentLists(s);
            }
        }
    }
}

TEST(ShapeGraph, PointSortsKeepEdgesAttached)
{
    Shape s;
    s.AddPoint(Point(1, 2));
    s.AddPoint(Point(0, 2));
    s.AddPoint(Point(5, 1));
    s.AddEdge(0, 1);
    s.AddEdge(1, 2);
    s.AddEdge(2, 0);
    s.SortPoints();
    // Points are ordered by y first and by x among equal y: (5, 1) leads despite its large x, then
    // (0, 2) comes before (1, 2).
    EXPECT_EQ(s.getPoint(0).x, Point(5, 1));
    EXPECT_EQ(s.getPoint(1).x, Point(0, 2));
    EXPECT_EQ(s.getPoint(2).x, Point(1, 2));
    // The sort renumbers points, so st and en must follow. Recomputing the vector from the new
    // indices and comparing it with the stored dx shows whether they did.
    for (int e = 0; e < 3; e++)
        EXPECT_EQ(s.getPoint(s.getEdge(e).en).x - s.getPoint(s.getEdge(e).st).x, s.getEdge(e).dx);
    ExpectConsistentLists(s);
}

TEST(ShapeGraph, RoundingGridTiesToEven)
{
    // Counted in steps of 1/512, this value is 256.5 and goes down to the even 256, while the next
    // is 257.5 and goes up to 258. The last two are no ties: 153.6 and about 153.85 both go to
    // 154, which is 0.30078125.
    EXPECT_EQ(Shape::RoundToGrid(0.5 + 1.0 / 1024), 0.5);
    EXPECT_EQ(Shape::RoundToGrid(0.5 + 3.0 / 1024), 0.5 + 1.0 / 256);
    EXPECT_EQ(Shape::RoundToGrid(0.3), 0.30078125);
    EXPECT_EQ(Shape::RoundToGrid(0.3 + 1.0 / 2048), 0.30078125);
}

TEST(ShapeGraph, CopyDropsDataBlocks)
{
    Shape s = shapetest::FromRings({{{0, 0}, {1, 0}, {1, 1}}});
    s.MakeBackData(true);
    Shape c;
    c.Copy(&s);
    EXPECT_FALSE(c.keepsBackData());
    EXPECT_EQ(c.numberOfEdges(), 3);
    EXPECT_EQ(c.getKind(), ShapeKindGraph);
    // c still holds the triangle here, so a null source is seen to empty the shape rather than
    // leave it alone.
    c.Copy(nullptr);
    EXPECT_EQ(c.numberOfPoints(), 0);
    EXPECT_EQ(c.numberOfEdges(), 0);
}

TEST(ShapeGraph, CapacitiesGrowAsTwiceThePlusOne)
{
    Shape s;
    // Turned on before any point exists, so the growth below has to enlarge this block too.
    s.MakePointData(true);
    s.AddPoint(Point(0, 0));
    EXPECT_EQ(ShapeTestAccess::pointCapacity(s), 1);
    s.AddPoint(Point(1, 0));
    // A full array grows from n to 2n + 1: 0 to 1 for the first point, 1 to 3 for the second. The
    // point data follows the capacity, not the count, hence 3 entries for 2 points.
    EXPECT_EQ(ShapeTestAccess::pointCapacity(s), 3);
    EXPECT_EQ(static_cast<int>(ShapeTestAccess::pointData(s).size()), 3);
    s.Reset(10, 4);
    EXPECT_EQ(ShapeTestAccess::pointCapacity(s), 10);
    EXPECT_EQ(ShapeTestAccess::edgeCapacity(s), 4);
    // A smaller request than the present capacity doesn't shrink it, so 10 remains.
    s.Reset(2, 2);
    EXPECT_EQ(ShapeTestAccess::pointCapacity(s), 10);
}

} // namespace
