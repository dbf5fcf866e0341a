/*
 * Tests the steps around a sweep one at a time: filling a shape from a flattened path, giving
 * edges their side windings, merging duplicate edges into weights, ordering and merging the points
 * of a row, and carrying path parameters through uncrossing. Small cases state exact indices and
 * values, while large layouts are compared with a slower reference: a count over all segments for
 * windings, the general point sort for rows. The winding tests start from a shape whose point,
 * edge and sweep blocks already exist, since the passes read and write their results there.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "ShapeTestSupport.h"
#include "clipping/Path.h"
#include "clipping/Shape.h"
#include "clipping/SweepTree.h"

using Geom::Point;

namespace {

// Flattening gives five points for four corners, because closing the path repeats (0,0) at the
// end. The fill tests depend on that extra point.
void ClosedSquare(Path& path)
{
    path.MoveTo(Point(0, 0));
    path.LineTo(Point(0, 1));
    path.LineTo(Point(1, 1));
    path.LineTo(Point(1, 0));
    path.Close();
    path.Convert(1.0);
}

// Pairs come in edge index order, so comparing the lists fixes the numbering and the direction of
// the edges as well as their ends.
std::vector<std::pair<int, int>> EdgeList(Shape const& s)
{
    std::vector<std::pair<int, int>> out;
    for (int e = 0; e < s.numberOfEdges(); e++)
        out.emplace_back(s.getEdge(e).st, s.getEdge(e).en);
    return out;
}

TEST(PathFill, ClosedSquareReconnectsTheLastEdge)
{
    Path path;
    ClosedSquare(path);
    ASSERT_EQ(path.polyline.size(), 5u);
    Shape s;
    // The three flags mean, in order: add to what the shape already holds, close runs left open,
    // and reverse the edges.
    path.Fill(&s, -1, false, true, false);
    EXPECT_EQ(s.numberOfPoints(), 5);
    // The fourth edge goes back to point 0 and not to point 4, which has the same position.
    // Otherwise the outline would be open at that corner by index, with points 0 and 4 both
    // unbalanced.
    EXPECT_EQ(EdgeList(s), (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 3}, {3, 0}}));
    EXPECT_EQ(s.getPoint(4).dI + s.getPoint(4).dO, 0);

    Shape r;
    path.Fill(&r, -1, false, true, true);
    // Each edge keeps its index and only swaps its ends: edge 3 was 3 to 0 and is now 0 to 3.
    EXPECT_EQ(EdgeList(r), (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {3, 2}, {0, 3}}));
}

TEST(PathFill, OpenRunsAreClosedOnRequest)
{
    Path path;
    // The second argument starts a new run; points added without it continue the current one.
    path.AddPoint(Point(0, 0), true);
    path.AddPoint(Point(1, 0));
    path.AddPoint(Point(1, 1));
    Shape closed, open;
    path.Fill(&closed, -1, false, true, false);
    path.Fill(&open, -1, false, false, false);
    EXPECT_EQ(EdgeList(closed), (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 0}}));
    EXPECT_EQ(EdgeList(open), (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}}));
}

TEST(PathFill, NearPointsAddNoEdgeAndRunsStaySeparate)
{
    Path path;
    path.AddPoint(Point(0, 0), true);
    path.AddPoint(Point(1, 0));
    // One millionth away from the point before it: the point is still added to the shape, so
    // indices match the polyline, but the next edge runs from 1 to 3 and passes over 2.
    path.AddPoint(Point(1, 0.000001));
    path.AddPoint(Point(1, 1));
    path.AddPoint(Point(5, 5), true);
    path.AddPoint(Point(6, 5));
    path.AddPoint(Point(6, 6));
    Shape s;
    path.Fill(&s, -1, false, true, false);
    EXPECT_EQ(s.numberOfPoints(), 7);
    EXPECT_EQ(EdgeList(s), (std::vector<std::pair<int, int>>{{0, 1}, {1, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 4}}));
    // Appending to the filled shape doubles it to 7 + 7 points and 6 + 6 edges. The new edges must
    // refer to the new points; the balance check covers the whole shape.
    path.Fill(&s, -1, true, true, false);
    EXPECT_EQ(s.numberOfPoints(), 14);
    EXPECT_EQ(s.numberOfEdges(), 12);
    EXPECT_TRUE(s.directedEulerian());

    Path single;
    single.AddPoint(Point(0, 0), true);
    // A run of one point has no edge to give. As this call doesn't append, the 14 points from
    // before are gone too.
    single.Fill(&s, -1, false, true, false);
    EXPECT_EQ(s.numberOfPoints(), 0);
}

TEST(PathFill, BackDataCarriesPiecesAndParameters)
{
    Path path;
    path.SetBackData(true);
    // The arguments after the position are the piece, the parameter on it and whether a run starts
    // here.
    path.AddPoint(Point(0, 0), 0, 0.0, true);
    path.AddPoint(Point(1, 0), 1, 0.25);
    path.AddPoint(Point(2, 0), 1, 0.5);
    path.AddPoint(Point(2, 1), 2, 1.0);
    Shape s;
    path.Fill(&s, 7, false, true, false);
    ASSERT_TRUE(s.keepsBackData());
    ASSERT_EQ(s.numberOfEdges(), 4);
    EXPECT_EQ(s.getBackData(1).pathIndex, 7);
    // Both ends of edge 1 lie on piece 1, so its range is theirs, 0.25 to 0.5. Edge 2 starts at a
    // point of piece 1 but ends on piece 2, so it belongs to piece 2 and starts at 0 there, not at
    // 0.5. The closing edge has no piece of its own and takes that of the run's first point, with
    // the full range 0 to 1.
    EXPECT_EQ(s.getBackData(1).pieceIndex, 1);
    EXPECT_EQ(s.getBackData(1).tStart, 0.25);
    EXPECT_EQ(s.getBackData(1).tEnd, 0.5);
    EXPECT_EQ(s.getBackData(2).pieceIndex, 2);
    EXPECT_EQ(s.getBackData(2).tStart, 0.0); // the end lies on the next command
    EXPECT_EQ(s.getBackData(3).pieceIndex, 0);
    EXPECT_EQ(s.getBackData(3).tStart, 0.0);
    EXPECT_EQ(s.getBackData(3).tEnd, 1.0);
}

// A shape with the blocks the winding passes use, as a sweep leaves them.
Shape WithWindingBlocks(std::vector<shapetest::Ring> const& rings)
{
    // The blocks are made while the shape is still empty. Tests that pass no rings add their
    // points and edges afterwards and find the blocks in place.
    Shape s;
    s.MakePointData(true);
    s.MakeEdgeData(true);
    s.MakeSweepSrcData(true);
    s.MakeSweepDestData(true);
    shapetest::AddRings(s, rings);
    return s;
}

TEST(Windings, UnitSquareHasWindingOneInside)
{
    for (bool ccw : {true, false}) {
        shapetest::Ring ring{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        if (!ccw)
            std::reverse(ring.begin(), ring.end());
        Shape s = WithWindingBlocks({ring});
        s.SortPoints();
        s.GetWindings(false);
        for (int e = 0; e < 4; e++) {
            // Crossing an edge from its right to its left raises the winding by one in both
            // directions of the ring: from 0 to 1 when the inside is on the left, from -1 to 0
            // when it is on the right.
            EXPECT_EQ(s.getSweepDestData(e).leftWinding, ccw ? 1 : 0);
            EXPECT_EQ(s.getSweepDestData(e).rightWinding, ccw ? 0 : -1);
        }
        EXPECT_EQ(s.Winding(Point(0.5, 0.5)), ccw ? 1 : -1);
        EXPECT_EQ(s.Winding(Point(2, 0.5)), 0);
        EXPECT_EQ(s.Winding(Point(0.5, -1)), 0);
        // The vertical line through a corner counts its two edges half each.
        EXPECT_EQ(s.Winding(Point(1, 2)), 0);
    }
}

TEST(Windings, TwoSquaresAreWalkedOncePerSquare)
{
    Shape s = WithWindingBlocks({{{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {{3, 0}, {3, 1}, {4, 1}, {4, 0}}});
    s.GetWindings(false);
    // A negative prevInWalk marks the edge a walk started from. The squares share no point, so
    // each needs a start of its own, which makes two, and no edge may be visited twice.
    int firstEdges = 0;
    for (int e = 0; e < s.numberOfEdges(); e++) {
        EXPECT_EQ(s.getSweepDestData(e).visited, 1);
        firstEdges += s.getSweepDestData(e).prevInWalk < 0;
    }
    EXPECT_EQ(firstEdges, 2);
}

// Walk starts counted from the column index (every one, as a forced count
// does) against the count over all edges, on layouts where many components
// share the x of their corners, with holes, nested rings and long slanted
// edges that cross many columns.
TEST(Windings, IndexCountsMatchTheWholeShape)
{
    // A tile whose top and bottom sides fall by slant across its width.
    auto tile = [](double x, double y, double size, double slant, bool ccw) {
        // The slant moves both right-hand corners by the same amount, so the height of the tile is
        // the same at every x.
        shapetest::Ring r{{x, y}, {x, y + size}, {x + size, y + size + slant}, {x + size, y + slant}};
        if (!ccw)
            std::reverse(r.begin(), r.end());
        return r;
    };
    struct Layout {
        char const* name;
        bool frame;   // one ring around the grid
        bool diamond; // a slanted ring around the grid
        bool holes;   // a reversed ring inside some tiles
        double slant; // of the tiles' top and bottom sides
    };
    const Layout layouts[] = {
        {"bare grid", false, false, false, 0},
        {"grid in a frame, with holes", true, false, true, 0},
        {"grid in a diamond", false, true, false, 0},
        {"grid in a frame in a diamond, with holes", true, true, true, 0},
        {"slanted grid in a frame, with holes", true, false, true, 0.5},
        {"slanted grid in a diamond", false, true, false, 0.5},
    };
    for (Layout const& layout : layouts) {
        std::vector<shapetest::Ring> rings;
        for (int row = 0; row < 9; row++) {
            for (int col = 0; col < 9; col++) {
                // Tiles 1.5 wide at a distance of 2 never touch, and this holds for the slanted
                // ones too, as neighbouring rows fall alike. Each tile is thus a separate
                // component with its own walk start. The remainder mixes directions: tile (0,0)
                // gives 0 and is drawn clockwise, tile (0,1) gives 1 and is not.
                rings.push_back(tile(col * 2.0, row * 2.0, 1.5, layout.slant, (row * 3 + col) % 4 != 0));
                // The condition for the direction is the opposite of the tile's, so the winding
                // inside the hole returns to that around the tile. The hole spans 0.5 to 1.0 in
                // the tile and stays clear of its slanted sides.
                if (layout.holes && (row + col) % 3 == 0)
                    rings.push_back(tile(col * 2.0 + 0.5, row * 2.0 + 0.5, 0.5, 0, (row * 3 + col) % 4 == 0));
            }
        }
        // The frame reaches from -1 to 18.5, while the tiles end at 17.5 in x and, slanted, at 18
        // in y.
        if (layout.frame)
            rings.push_back(tile(-1, -1, 19.5, 0, true));
        // The diamond is centred on (8.75,8.75) and reaches 20.75 along each axis. A corner of the
        // frame is 9.75 + 9.75 = 19.5 away by that measure, so the frame fits inside without
        // touching.
        if (layout.diamond)
            rings.push_back({{8.75, -12}, {-12, 8.75}, {8.75, 29.5}, {29.5, 8.75}});
        Shape s = WithWindingBlocks(rings);
        s.SortPoints();
        s.GetWindings(true);
        auto segments = shapetest::Segments(s);
        for (int e = 0; e < s.numberOfEdges(); e++) {
            auto [left, right] = shapetest::ReferenceSideWindings(segments, s, e, 0.01);
            EXPECT_EQ(s.getSweepDestData(e).leftWinding, left) << layout.name << ", edge " << e;
            EXPECT_EQ(s.getSweepDestData(e).rightWinding, right) << layout.name << ", edge " << e;
        }
    }
}

// Walk starts counted in one scan of the edges (few components of many edges
// each, every start counted as a forced count does) against the count over
// all edges: rings whose corners share x with other rings' first points, so
// that edges end exactly on the counted rays, nested and side by side.
TEST(Windings, OneScanCountsMatchTheWholeShape)
{
    // A rectangle with every side cut into steps of the given length.
    auto rectangle = [](double x0, double y0, double x1, double y1, double step, bool ccw) {
        shapetest::Ring r;
        // Each loop stops one step before the corner where the next begins, so no corner is added
        // twice. The steps used are powers of two and add up exactly: 64 / 0.5 gives 128 points
        // for each side of the first rectangle.
        for (double x = x0; x < x1; x += step)
            r.push_back({x, y0});
        for (double y = y0; y < y1; y += step)
            r.push_back({x1, y});
        for (double x = x1; x > x0; x -= step)
            r.push_back({x, y1});
        for (double y = y1; y > y0; y -= step)
            r.push_back({x0, y});
        if (!ccw)
            std::reverse(r.begin(), r.end());
        return r;
    };
    auto circle = [](double cx, double cy, double radius, int count, bool ccw) {
        shapetest::Ring r;
        for (int i = 0; i < count; i++) {
            const double a = 2 * M_PI * i / count * (ccw ? -1 : 1);
            r.push_back(Shape::RoundToGrid(Point(cx + radius * std::cos(a), cy + radius * std::sin(a))));
        }
        return r;
    };
    struct Layout {
        char const* name;
        double shift; // of every ring, in x
        bool innerCcw;
    };
    const Layout layouts[] = {
        {"nested, holes reversed", 0, false},
        {"nested, all one way", 0, true},
        {"shifted off whole units", 3.0 / 512, false},
    };
    for (Layout const& layout : layouts) {
        // Six components of 128 to 640 edges, 2348 in all. The first three rings are nested, the
        // fourth stands apart and the last two are concentric; none of them touch.
        std::vector<shapetest::Ring> rings = {
            rectangle(0, 0, 64, 64, 0.5, true),
            rectangle(16, 16, 48, 48, 0.25, layout.innerCcw),
            circle(32, 32, 9, 300, true),
            rectangle(70, 10, 90, 30, 0.125, !layout.innerCcw),
            circle(80, 60, 8, 256, layout.innerCcw),
            circle(80, 60, 4, 128, true),
        };
        // The shift is applied after the circles were rounded and moves every ring alike, so the
        // expected windings stay the same while the x values leave the whole and half units.
        for (auto& ring : rings)
            for (Point& p : ring)
                p += Point(layout.shift, 0);
        Shape s = WithWindingBlocks(rings);
        s.SortPoints();
        s.GetWindings(true);
        auto segments = shapetest::Segments(s);
        for (int e = 0; e < s.numberOfEdges(); e++) {
            auto [left, right] = shapetest::ReferenceSideWindings(segments, s, e, 0.001);
            // Stops at the first difference. One wrong walk start would pass its error on to the
            // whole ring and could report hundreds of edges.
            ASSERT_EQ(s.getSweepDestData(e).leftWinding, left) << layout.name << ", edge " << e;
            ASSERT_EQ(s.getSweepDestData(e).rightWinding, right) << layout.name << ", edge " << e;
        }
    }
}

// Spokes around a centre, some of them doubled (the same way or the other),
// in lists of up to eight edges and longer: every centre–tip pair keeps one
// edge, weighted with the net count of its copies (an edge pointing in
// gives -1 from the tip's side), and edges at other points are untouched.
TEST(Windings, SpokesMergeIntoOneEdgePerTip)
{
    struct Case {
        const char* name;
        int tips;
        std::vector<std::pair<int, bool>> extra; // another edge to tip, outward
    };
    const Case cases[] = {
        {"three spokes, none doubled", 3, {}},
        {"four spokes, none doubled", 4, {}},
        {"four spokes, one doubled outward", 4, {{2, true}}},
        {"four spokes, one doubled inward", 4, {{0, false}}},
        {"eight spokes, none doubled", 8, {}},
        {"seven spokes, the last doubled", 7, {{6, true}}},
        {"nine spokes, none doubled", 9, {}},
        {"nine spokes, the first and the last doubled", 9, {{0, false}, {8, true}}},
        {"twelve spokes, one tripled", 12, {{5, true}, {5, false}}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        Shape s = WithWindingBlocks({});
        s.AddPoint(Point(0, 0));
        // Every tip starts with one outward spoke. Extra copies add or subtract one, so the
        // tripled tip ends at 1 + 1 - 1 = 1 and the one doubled inward at 0.
        std::vector<int> net(c.tips, 1);
        for (int t = 0; t < c.tips; t++) {
            const double a = 2 * M_PI * t / c.tips;
            s.AddPoint(Point(std::cos(a), std::sin(a)));
            // The centre is point 0, so tip t is point t + 1; the lookup after the merge undoes
            // this.
            s.AddEdge(0, t + 1);
        }
        for (auto const& [tip, outward] : c.extra) {
            if (outward)
                s.AddEdge(0, tip + 1);
            else
                s.AddEdge(tip + 1, 0);
            net[tip] += outward ? 1 : -1;
        }
        s.AssembleAretes(FillNonZero);
        // A tip whose copies cancel still keeps an edge, with weight 0, so the count is the number
        // of tips in every case.
        ASSERT_EQ(s.numberOfEdges(), c.tips);
        std::vector<int> seen(c.tips, 0);
        for (int e = 0; e < s.numberOfEdges(); e++) {
            Shape::dg_arete const& edge = s.getEdge(e);
            const int tip = (edge.st == 0 ? edge.en : edge.st) - 1;
            ASSERT_TRUE(tip >= 0 && tip < c.tips);
            seen[tip]++;
            // Negative weights are turned into reversed edges.
            const int weight = edge.st == 0 ? s.getEdgeData(e).weight : -s.getEdgeData(e).weight;
            EXPECT_EQ(weight, net[tip]) << "tip " << tip;
        }
        // Together with the edge count this shows that no merge joined spokes of different tips or
        // left a copy behind.
        for (int t = 0; t < c.tips; t++)
            EXPECT_EQ(seen[t], 1) << "tip " << t;
    }
}

TEST(Windings, DuplicateEdgesMergeIntoNetWeights)
{
    Shape opposite = WithWindingBlocks({});
    opposite.AddPoint(Point(0, 0));
    opposite.AddPoint(Point(1, 0));
    opposite.AddEdge(0, 1);
    opposite.AddEdge(1, 0);
    opposite.AssembleAretes(FillNonZero);
    ASSERT_EQ(opposite.numberOfEdges(), 1);
    // Cancelled edges aren't removed by the merge: one stays with weight 0, and whoever reads the
    // result has to look at the weight.
    EXPECT_EQ(opposite.getEdgeData(0).weight, 0);

    Shape same = WithWindingBlocks({});
    same.AddPoint(Point(0, 0));
    same.AddPoint(Point(1, 0));
    same.AddEdge(0, 1);
    same.AddEdge(0, 1);
    same.AssembleAretes(FillNonZero);
    ASSERT_EQ(same.numberOfEdges(), 1);
    EXPECT_EQ(same.getEdgeData(0).weight, 2);

    Shape negative = WithWindingBlocks({});
    negative.AddPoint(Point(0, 0));
    negative.AddPoint(Point(1, 0));
    negative.AddPoint(Point(2, 0));
    negative.AddEdge(0, 1);
    negative.AddEdge(1, 0);
    negative.AddEdge(1, 0);
    negative.AddEdge(1, 2);
    negative.AssembleAretes(FillNonZero);
    ASSERT_EQ(negative.numberOfEdges(), 2);
    // Between points 0 and 1 there is one edge forward and two back, a net of -1 seen from 0. It
    // is stored as an edge from 1 to 0 with weight 1. The edge from 1 to 2 has no copy and keeps
    // its weight.
    for (int e = 0; e < 2; e++) {
        EXPECT_EQ(negative.getEdgeData(e).weight, 1);
    }
    EXPECT_EQ(negative.getEdge(0).st, 1);
    EXPECT_EQ(negative.getEdge(0).en, 0);
}

TEST(SweepRows, AdjacencyIsAboutHalfAGridStep)
{
    Shape src;
    src.AddPoint(Point(0, 0));
    src.AddPoint(Point(1, 0));
    src.AddPoint(Point(1, 1));
    src.AddEdge(0, 1);
    src.AddEdge(1, 2);
    src.MakePointData(true);
    src.MakeEdgeData(true);
    src.MakeSweepSrcData(true);
    src.initialisePointData();
    src.initialiseEdgeData();
    // Ties the ends of source edge 0 to points 0 and 1 of the result, since the adjacency test
    // runs on the result's points and the source's edge.
    ShapeTestAccess::sweepSrcData(src)[0].startPoint = 0;
    ShapeTestAccess::sweepSrcData(src)[0].endPoint = 1;
    Shape result;
    result.MakePointData(true);
    result.AddPoint(Point(0, 0));
    result.AddPoint(Point(1, 0));
    // The two points lie over the middle of the edge, 0.0005 and 0.004 away from it, one on each
    // side of the limit.
    int near = result.AddPoint(Point(0.5, 0.0005));
    int far = result.AddPoint(Point(0.5, 0.004));
    EXPECT_TRUE(result.TesteAdjacency(&src, 0, result.getPoint(near).x, near, false));
    EXPECT_FALSE(result.TesteAdjacency(&src, 0, result.getPoint(far).x, far, false));
    // Both ends are at distance 0 from the edge, so distance alone would accept them; a point
    // counts as adjacent only if it isn't an end.
    EXPECT_FALSE(result.TesteAdjacency(&src, 0, result.getPoint(0).x, 0, false));
    EXPECT_FALSE(result.TesteAdjacency(&src, 0, result.getPoint(1).x, 1, false));
}

TEST(SweepRows, AssemblePointsMergesAndMapsIndices)
{
    Shape s;
    s.MakePointData(true);
    s.AddPoint(Point(2, 0));
    s.AddPoint(Point(1, 0));
    s.AddPoint(Point(2, 0));
    s.AddPoint(Point(0, 0));
    Shape other;
    // Only the second copy of (2,0) carries a winding edge. The merge has to hand it to the point
    // that remains, whichever copy that is.
    ShapeTestAccess::pointData(s)[2].windingShape = &other;
    ShapeTestAccess::pointData(s)[2].windingEdge = 5;
    // The range excludes its end. Four points shrink to three, and the return value is the new end
    // of the row.
    int end = s.AssemblePoints(0, 4);
    EXPECT_EQ(end, 3);
    EXPECT_EQ(s.getPoint(0).x, Point(0, 0));
    EXPECT_EQ(s.getPoint(1).x, Point(1, 0));
    EXPECT_EQ(s.getPoint(2).x, Point(2, 0));
    // These are read by the old index and give the new one: both copies of (2,0), old 0 and 2, map
    // to 2, and (0,0), old 3, maps to 0. Edges still holding old indices need this map.
    EXPECT_EQ(s.getPointData(0).assembledIndex, 2);
    EXPECT_EQ(s.getPointData(1).assembledIndex, 1);
    EXPECT_EQ(s.getPointData(2).assembledIndex, 2);
    EXPECT_EQ(s.getPointData(3).assembledIndex, 0);
    EXPECT_EQ(s.getPointData(2).windingShape, &other);
    EXPECT_EQ(s.getPointData(2).windingEdge, 5);
    // An empty range returns its end unchanged.
    EXPECT_EQ(s.AssemblePoints(3, 3), 3);
}

// Rows come to be closed as a few runs in order; the row sort must give the
// order of the general point sort on (y, x, index), duplicates included.
TEST(SweepRows, RowOrderMatchesTheGeneralPointSort)
{
    struct Case {
        const char* name;
        std::vector<Point> points;
        int first; // points before it stay where they are
    };
    std::vector<Point> shuffled;
    // There are only 101 different x values for 300 points, so duplicates are certain: points 1
    // and 203 both land on (18.5, 2). The points fall into two rows.
    for (int i = 0; i < 300; i++)
        shuffled.emplace_back((i * 37) % 101 * 0.5, (i * 11) % 3 == 0 ? 1.0 : 2.0);
    std::vector<Point> reversed;
    // Falling x values make every point a run of its own, the opposite of the few long runs a row
    // usually has.
    for (int i = 0; i < 200; i++)
        reversed.emplace_back(200 - i, 4);
    const std::vector<Case> cases = {
        {"in order", {Point(0, 1), Point(1, 1), Point(2, 1)}, 0},
        {"single point", {Point(3, 1)}, 0},
        {"crossings then sources", {Point(5, 1), Point(2, 1), Point(1, 1), Point(3, 1), Point(4, 1), Point(6, 1)}, 0},
        {"late crossings", {Point(1, 1), Point(2, 1), Point(4, 1), Point(3, 1), Point(0, 1), Point(2.5, 1)}, 0},
        {"duplicates keep index order", {Point(2, 1), Point(1, 1), Point(2, 1), Point(1, 1), Point(2, 1)}, 0},
        {"several rows", {Point(1, 2), Point(0, 2), Point(5, 1), Point(1, 1), Point(0, 2)}, 0},
        {"range after other points", {Point(9, 0), Point(8, 0), Point(3, 1), Point(1, 1), Point(2, 1)}, 2},
        {"many runs with duplicates", shuffled, 0},
        {"reversed", reversed, 0},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        Shape row, reference;
        for (Shape* s : {&row, &reference}) {
            s->MakePointData(true);
            for (Point const& p : c.points)
                s->AddPoint(p);
            // Equal positions can't be told apart afterwards, so each point carries its original
            // index, which is also what breaks ties in the order.
            for (int i = 0; i < s->numberOfPoints(); i++)
                ShapeTestAccess::pointData(*s)[i].previousIndex = i;
        }
        const int end = static_cast<int>(c.points.size());
        ASSERT_TRUE(row.orderRowPoints(c.first, end));
        // The row sort takes an end that is excluded, the general sort the last index itself,
        // hence end - 1 for the same range.
        reference.SortPointsByOldInd(c.first, end - 1);
        // Starts at 0 and not at c.first, so points before the range are checked to be still in
        // place.
        for (int i = 0; i < end; i++) {
            EXPECT_EQ(row.getPoint(i).x, reference.getPoint(i).x) << i;
            EXPECT_EQ(row.getPointData(i).previousIndex, reference.getPointData(i).previousIndex) << i;
        }
    }
}

TEST(SweepRows, RowOrderLeavesPointsWithEdgesToTheGeneralSort)
{
    Shape s;
    s.MakePointData(true);
    s.AddPoint(Point(2, 1));
    s.AddPoint(Point(1, 1));
    s.AddPoint(Point(0, 1));
    // Edges name their ends by index, so moving points 0 and 2 would make this one point
    // elsewhere. The row sort must refuse before it has moved anything.
    s.AddEdge(0, 2);
    EXPECT_FALSE(s.orderRowPoints(0, 3));
    EXPECT_EQ(s.getPoint(0).x, Point(2, 1));
    EXPECT_EQ(s.getPoint(2).x, Point(0, 1));
}

TEST(Uncross, BackDataIsInterpolatedAlongSplitEdges)
{
    // The square's left edge (piece 1) is crossed at y = 1.5 and 2.5 by a
    // triangle, so its pieces end at parameters 0.375 and 0.625.
    Path path;
    path.SetBackData(true);
    path.AddPoint(Point(0, 0), 0, 0.0, true);
    path.AddPoint(Point(0, 4), 1, 1.0);
    path.AddPoint(Point(4, 4), 2, 1.0);
    path.AddPoint(Point(4, 0), 3, 1.0);
    path.AddPoint(Point(0, 0), 4, 1.0);
    // A second run in the same path. Its closing edge, from (1,3) to (-1,2), makes the crossing at
    // y = 2.5.
    path.AddPoint(Point(-1, 2), 5, 0.0, true);
    path.AddPoint(Point(1, 1), 6, 1.0);
    path.AddPoint(Point(1, 3), 7, 1.0);
    Shape source;
    path.Fill(&source, 0, false, true, false);
    Shape result;
    ASSERT_EQ(result.ConvertToShape(&source, FillNonZero), SweepOk);
    ASSERT_TRUE(result.keepsBackData());
    bool sawHalf = false;
    for (int e = 0; e < result.numberOfEdges(); e++) {
        Shape::back_data const& b = result.getBackData(e);
        EXPECT_EQ(b.pathIndex, 0);
        // The crossing is the end of one piece and the start of the next, so either counts. 1.5 /
        // 4 = 0.375 is exact in a double, which allows the comparison without a tolerance.
        if (b.pieceIndex == 1 && (b.tStart == 0.375 || b.tEnd == 0.375))
            sawHalf = true;
    }
    EXPECT_TRUE(sawHalf);
}

} // namespace
