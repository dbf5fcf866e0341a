#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "ShapeTestSupport.h"
#include "clipping/Shape.h"

using Geom::Point;

namespace {

// Many components (enough edges for the walks to run side by side, and a
// few for walks in turn), of many sizes, nested and side by side, some
// reversed, in an order unrelated to their positions, their edges mixed: the windings are the
// reference's, and the walk data is that of one walk per component in the
// order of the components' first points: each component's first edge starts
// its walk, and the walk orders count on from one walk to the next.
TEST(WindingWalks, ManyComponentsWalkInTurn)
{
    struct Layout {
        const char* name;
        int rings;
        bool nested;
        int fewestPoints; // per ring, up to 40 more
    };
    const Layout layouts[] = {
        {"side by side", 1000, false, 20},
        {"nested in pairs", 1000, true, 20},
        {"few side by side", 150, false, 3},
        {"one ring", 1, false, 3},
    };
    for (Layout const& layout : layouts) {
        // Nested rings come in pairs: an outer ring and one inside it.
        const int columns = 40;
        std::vector<shapetest::Ring> rings;
        for (int i = 0; i < layout.rings; i++) {
            const int slot = ((layout.nested ? i / 2 : i) * 37) % layout.rings;
            const double cx = (slot % columns) * 10.0, cy = (slot / columns) * 10.0;
            const int count = layout.fewestPoints + (i * 7) % 41;
            const double radius = layout.nested && i % 2 == 1 ? 2.0 : 4.0;
            shapetest::Ring ring;
            for (int k = 0; k < count; k++) {
                const double a = 2 * M_PI * (k + 0.3) / count * (i % 3 == 0 ? -1 : 1);
                ring.push_back(Shape::RoundToGrid(Point(cx + radius * std::cos(a), cy + radius * std::sin(a))));
            }
            rings.push_back(ring);
        }
        Shape s;
        s.MakePointData(true);
        s.MakeEdgeData(true);
        s.MakeSweepSrcData(true);
        s.MakeSweepDestData(true);
        // The edges in an order unrelated to the rings, as a sweep leaves
        // the edges of many rings met in the same rows.
        struct Link {
            int from, to, ring;
        };
        std::vector<Link> links;
        for (size_t r = 0; r < rings.size(); r++) {
            const int base = s.numberOfPoints();
            const int n = static_cast<int>(rings[r].size());
            for (Point const& p : rings[r])
                s.AddPoint(p);
            for (int k = 0; k < n; k++)
                links.push_back({base + k, base + (k + 1) % n, static_cast<int>(r)});
        }
        const size_t linkCount = links.size();
        ASSERT_NE(linkCount % 7919, 0u) << layout.name;
        std::vector<int> ringOf;
        for (size_t i = 0; i < linkCount; i++) {
            Link const& link = links[(i * 7919) % linkCount];
            s.AddEdge(link.from, link.to);
            ringOf.push_back(link.ring);
        }
        s.SortPoints();
        // Without a sweep's winding requests, every start is counted.
        s.GetWindings(true);

        auto segments = shapetest::Segments(s);
        // Each ring's first point in the shape's order, and the rings in
        // the order of those points.
        std::vector<int> firstPoint(rings.size(), s.numberOfPoints());
        for (int e = 0; e < s.numberOfEdges(); e++)
            firstPoint[ringOf[e]] = std::min({firstPoint[ringOf[e]], s.getEdge(e).st, s.getEdge(e).en});
        std::map<int, int> turnOf; // first point: turn of the ring's walk
        for (int p : firstPoint)
            turnOf[p] = 0;
        int turn = 0;
        for (auto& entry : turnOf)
            entry.second = turn++;
        std::vector<std::pair<int, int>> orders; // (walk order, turn) of every edge but the first ones
        std::vector<int> firstEdges(rings.size(), 0);
        for (int e = 0; e < s.numberOfEdges(); e++) {
            Shape::sweep_dest_data const& d = s.getSweepDestData(e);
            ASSERT_EQ(d.visited, 1) << layout.name << ", edge " << e;
            if (e % 37 == 0) {
                // The reference reads every edge: a sample of the edges.
                auto [left, right] = shapetest::ReferenceSideWindings(segments, s, e, 0.001);
                EXPECT_EQ(d.leftWinding, left) << layout.name << ", edge " << e;
                EXPECT_EQ(d.rightWinding, right) << layout.name << ", edge " << e;
            }
            if (d.prevInWalk < 0) {
                firstEdges[ringOf[e]]++;
                EXPECT_EQ(s.getPoint(firstPoint[ringOf[e]]).firstEdge, e) << layout.name << ", edge " << e;
            } else {
                EXPECT_EQ(ringOf[d.prevInWalk], ringOf[e]) << layout.name << ", edge " << e;
                orders.emplace_back(d.walkOrder, turnOf[firstPoint[ringOf[e]]]);
            }
        }
        for (size_t r = 0; r < rings.size(); r++)
            EXPECT_EQ(firstEdges[r], 1) << layout.name << ", ring " << r;
        std::sort(orders.begin(), orders.end());
        for (size_t k = 0; k < orders.size(); k++) {
            ASSERT_EQ(orders[k].first, static_cast<int>(k)) << layout.name;
            if (k > 0) {
                ASSERT_LE(orders[k - 1].second, orders[k].second) << layout.name << ", walk order " << k;
            }
        }
    }
}

} // namespace
