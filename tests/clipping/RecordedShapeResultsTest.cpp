// The sweeps' results on a table of operations (touching rings, collinear
// overlaps, tiles sharing rows, holes, every fill rule and boolean operation)
// compared with the results recorded in data/recorded-shape-results.txt:
// ring counts exactly, areas within what moving the result's points inside
// their 1/512 grid cells can change. The file was written by this test with
// EMBLEMIST_RECORD_SHAPE_RESULTS=1 in the environment; rewrite it that way
// only for a deliberate change of what the engine computes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ShapeTestSupport.h"
#include "clipping/ClippingThresholds.h"
#include "clipping/Path.h"
#include "clipping/Shape.h"

using Geom::Point;
using namespace shapetest;

namespace {

const char* const kResultsFile = EMBLEMIST_SOURCE_DIR "/tests/clipping/data/recorded-shape-results.txt";

// Counter-clockwise on the screen (y down) unless reversed.
Ring Rect(double x0, double y0, double x1, double y1, bool ccw = true)
{
    Ring r{{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
    if (!ccw)
        std::reverse(r.begin(), r.end());
    return r;
}

Ring Square(double x, double y, double size, bool ccw = true)
{
    return Rect(x, y, x + size, y + size, ccw);
}

Ring Circle(double cx, double cy, double r, int n, bool ccw = true)
{
    Ring ring;
    for (int i = 0; i < n; i++) {
        double a = 2 * M_PI * i / n;
        ring.emplace_back(cx + r * std::cos(a), cy + (ccw ? -r : r) * std::sin(a));
    }
    return ring;
}

// Every k-th of n points on a circle: a self-crossing star.
Ring StarPolygon(int n, int k)
{
    Ring ring;
    for (int i = 0; i < n; i++) {
        double a = 2 * M_PI * ((i * k) % n) / n;
        ring.emplace_back(5 + 4 * std::cos(a), 5 - 4 * std::sin(a));
    }
    return ring;
}

Ring RandomRing(int n, unsigned seed, double size)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> coord(0.0, size);
    Ring ring;
    for (int i = 0; i < n; i++) {
        double x = coord(rng);
        ring.emplace_back(x, coord(rng));
    }
    return ring;
}

// A simple star with a jittered radius.
Ring NoisyStar(int n, double cx, double cy, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> noise(-0.3, 0.3);
    Ring ring;
    for (int i = 0; i < n; i++) {
        double a = 2 * M_PI * i / n;
        double r = (i % 2 == 0 ? 8 : 6) + noise(rng);
        ring.emplace_back(cx + r * std::cos(a), cy - r * std::sin(a));
    }
    return ring;
}

std::vector<Ring> Tiles(int perSide, double step, double size)
{
    std::vector<Ring> tiles;
    for (int row = 0; row < perSide; row++)
        for (int col = 0; col < perSide; col++)
            tiles.push_back(Square(1 + col * step, 1 + row * step, size));
    return tiles;
}

// The canvas minus a round badge (drawn clockwise: a hole under non-zero).
std::vector<Ring> CanvasMinusBadge()
{
    return {Square(0, 0, 32), Circle(25, 25, 9, 48, false)};
}

// A comb whose teeth share the rows of their corners.
Ring Comb(int teeth)
{
    Ring ring{{0, 0}, {0, 4}};
    for (int t = 0; t < teeth; t++) {
        double x = 1 + 2 * t;
        ring.insert(ring.end(), {{x, 4}, {x, 8}, {x + 1, 8}, {x + 1, 4}});
    }
    ring.insert(ring.end(), {{2.0 * teeth + 1, 4}, {2.0 * teeth + 1, 0}});
    return ring;
}

struct Figure {
    const char* name;
    std::vector<Ring> rings;
};

std::vector<Figure> const& UncrossFigures()
{
    static std::vector<Figure> const figures = {
        {"touching_corners", {Square(0, 0, 2), Square(2, 2, 2)}},
        {"shared_side", {Square(0, 0, 2), Square(2, 0, 2)}},
        {"collinear_overlap", {Rect(0, 0, 4, 2), Rect(2, 0, 6, 2)}},
        {"collinear_part_of_side", {Rect(0, 0, 4, 2), Rect(2, 2, 6, 4)}},
        {"hole_same_direction", {Square(0, 0, 4), Square(1, 1, 2)}},
        {"hole_opposite_direction", {Square(0, 0, 4), Square(1, 1, 2, false)}},
        {"figure_eight", {{{0, 0}, {2, 2}, {2, 0}, {0, 2}}}},
        {"pentagram", {StarPolygon(5, 2)}},
        {"overlapping_circles",
         {Circle(3, 3, 2.2, 24), Circle(6, 3, 2.2, 24), Circle(3, 6, 2.2, 24), Circle(6, 6, 2.2, 24, false)}},
        {"tiles_sharing_rows", Tiles(4, 3, 2)},
        {"comb_sharing_rows", {Comb(5)}},
        {"random_crossings", {RandomRing(40, 11, 10)}},
        {"off_grid_thirds", {Rect(1.0 / 3, 0.1, 10.0 / 3, 2.7), Rect(0.7, 1.0 / 7, 2.9, 3.3, false)}},
        {"nearly_coincident", {Square(0.3, 0, 1), Square(0.3 + 1.0 / 2048, 1.0 / 4096, 1)}},
        {"spikes_in_one_cell", {{{0, 0}, {1.0 / 512, 3.0 / 512}, {2.0 / 512, 0}, {3.0 / 512, 1.0 / 512}}}},
    };
    return figures;
}

struct Pair {
    const char* name;
    std::vector<Ring> a, b;
};

std::vector<Pair> const& BooleanPairs()
{
    static std::vector<Pair> const pairs = {
        {"overlapping_squares", {Square(0, 0, 10)}, {Square(5, 5, 10)}},
        {"touching_corners", {Square(0, 0, 2)}, {Square(2, 2, 2)}},
        {"shared_side", {Square(0, 0, 2)}, {Square(2, 0, 2)}},
        {"collinear_overlap", {Rect(0, 0, 4, 2)}, {Rect(2, 0, 6, 3)}},
        {"identical", {Square(0, 0, 3)}, {Square(0, 0, 3)}},
        {"contained", {Square(0, 0, 4)}, {Square(1, 1, 1)}},
        {"hole_and_bar", {Square(0, 0, 6), Square(2, 2, 2, false)}, {Rect(1, 2.5, 5, 3.5)}},
        {"tiles_under_badge", Tiles(6, 5, 3), CanvasMinusBadge()},
        {"noisy_stars", {NoisyStar(300, 10, 10, 3)}, {NoisyStar(300, 14, 12, 4)}},
        {"random_crossings", {RandomRing(25, 21, 10)}, {RandomRing(25, 22, 10)}},
        {"off_grid", {Square(0.1, 0.1, 2)}, {Square(1.1, 0.6, 2)}},
    };
    return pairs;
}

struct Outcome {
    double area = 0;
    int rings = 0;
    double perimeter = 0;
};

Outcome Measure(Shape& s)
{
    Outcome o;
    o.area = InsideArea(s);
    for (auto const& [a, b] : Segments(s))
        o.perimeter += Geom::distance(a, b);
    Path path;
    s.ConvertToForme(&path);
    for (auto const& command : path.commands)
        if (command->kind() == CmdMoveTo)
            o.rings++;
    return o;
}

struct Rule {
    const char* name;
    FillRule rule;
    bool invert;
};

const Rule kRules[] = {{"oddeven", FillOddEven, false},
                       {"nonzero", FillNonZero, false},
                       {"positive", FillPositive, false},
                       {"negative", FillPositive, true},
                       {"none", FillNone, false}};

struct Op {
    const char* name;
    BooleanOp op;
};

const Op kOps[] = {{"union", BoolUnion},
                   {"intersection", BoolIntersection},
                   {"difference", BoolDifference},
                   {"symdiff", BoolSymDiff}};

// Every case of the table with what the engine computes for it now.
std::vector<std::pair<std::string, Outcome>> RunTable()
{
    std::vector<std::pair<std::string, Outcome>> out;
    for (Figure const& f : UncrossFigures()) {
        for (Rule const& r : kRules) {
            Shape source = FromRings(f.rings);
            Shape result;
            EXPECT_EQ(result.ConvertToShape(&source, r.rule, r.invert), SweepOk) << f.name << " " << r.name;
            out.emplace_back(std::string("uncross/") + f.name + "/" + r.name, Measure(result));
        }
    }
    for (Pair const& p : BooleanPairs()) {
        for (Op const& op : kOps) {
            Shape drawnA = FromRings(p.a), drawnB = FromRings(p.b);
            Shape a, b, result;
            EXPECT_EQ(a.ConvertToShape(&drawnA, FillNonZero), SweepOk) << p.name;
            EXPECT_EQ(b.ConvertToShape(&drawnB, FillNonZero), SweepOk) << p.name;
            EXPECT_EQ(result.Booleen(&a, &b, op.op, -1), SweepOk) << p.name << " " << op.name;
            out.emplace_back(std::string("boolean/") + p.name + "/" + op.name, Measure(result));
        }
    }
    return out;
}

// The recorded results, by case name.
std::map<std::string, Outcome> Recorded()
{
    std::map<std::string, Outcome> recorded;
    std::ifstream file(kResultsFile);
    EXPECT_TRUE(file.is_open()) << kResultsFile;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string name;
        Outcome o;
        fields >> name >> o.area >> o.rings;
        EXPECT_FALSE(fields.fail()) << line;
        recorded[name] = o;
    }
    return recorded;
}

void ExpectRecorded(std::vector<std::pair<std::string, Outcome>> const& table, const char* road)
{
    std::map<std::string, Outcome> const recorded = Recorded();
    EXPECT_EQ(recorded.size(), table.size()) << road;
    for (auto const& [name, now] : table) {
        auto it = recorded.find(name);
        if (it == recorded.end()) {
            ADD_FAILURE() << name << " has no recorded result";
            continue;
        }
        // Each point may move within its grid cell: the area changes by less
        // than the perimeter times a grid step.
        double tolerance = now.perimeter / 512 + 1e-9;
        EXPECT_NEAR(now.area, it->second.area, tolerance) << name << " (" << road << ")";
        EXPECT_EQ(now.rings, it->second.rings) << name << " (" << road << ")";
    }
}

} // namespace

TEST(RecordedShapeResults, AreasAndRingCountsAreUnchanged)
{
    auto table = RunTable();
    if (std::getenv("EMBLEMIST_RECORD_SHAPE_RESULTS")) {
        std::ofstream file(kResultsFile);
        file << "# case, area, rings (see RecordedShapeResultsTest.cpp)\n";
        file.precision(17);
        for (auto const& [name, o] : table)
            file << name << ' ' << o.area << ' ' << o.rings << '\n';
        ASSERT_TRUE(file.good()) << kResultsFile;
        GTEST_SKIP() << "recorded " << table.size() << " results in " << kResultsFile;
    }
    ExpectRecorded(table, "plain");
}

// The roads taken for speed, opened by their thresholds down to the smallest
// inputs, give the recorded results too. The winding counts take one road or
// the other: one scan for few components, the column index for many.
TEST(RecordedShapeResults, SameOnEveryRoad)
{
    if (std::getenv("EMBLEMIST_RECORD_SHAPE_RESULTS"))
        GTEST_SKIP() << "recording";
    for (bool oneScan : {true, false}) {
        ClippingThresholdsOverride thresholds;
        thresholds->bandsFromEdges = 0;
        thresholds->pointsPerBandGap = 1;
        thresholds->clustersFromEdges = 0;
        thresholds->prefetchFromRecords = 0;
        thresholds->sideBySideWalksFromEdges = 0;
        thresholds->farEdges = -1;
        thresholds->rankedOrderFromPoints = 0;
        thresholds->edgesPerPointForOneScan = oneScan ? 0 : 1 << 30;
        thresholds->countsBeforeIndexing = 0;
        ExpectRecorded(RunTable(), oneScan ? "every road, one-scan counts" : "every road, indexed counts");
    }
}
