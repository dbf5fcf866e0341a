// The crossing budget of a job: the sweeps, whole or split into bands and
// clusters on the clipping threads, give up exactly when the job's crossings
// pass its limit, and change nothing below it; a cut past the limit is
// refused, naming the drawing that crossed too often.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "ShapeTestSupport.h"
#include "SvgPathFixtures.h"
#include "UncrossSplitSupport.h"
#include "clipping/CrossingBudget.h"
#include "clipping/Shape.h"
#include "clipping/SvgMaskClipping.h"

using namespace shapetest;
using namespace splittest;

namespace {

constexpr int kNoSplit = 1 << 30;

struct BudgetCase {
    const char* name;
    std::vector<Ring> rings;
    int bandsFrom, clustersFrom;
};

std::vector<BudgetCase> Cases()
{
    std::mt19937 rng(11);
    std::vector<Ring> stacked, apart;
    for (int i = 0; i < 4; i++) {
        stacked.push_back(RandomRing(rng, 0, i * 100.0, 50, 60));
        apart.push_back(RandomRing(rng, i * 100.0, 0, 50, 60));
    }
    return {{"Whole", {RandomRing(rng, 0, 0, 100, 150)}, kNoSplit, kNoSplit},
            {"Bands", stacked, 1, kNoSplit},
            {"Clusters", apart, kNoSplit, 1}};
}

int Uncross(std::vector<Ring> const& rings, Shape& result, CrossingBudget* budget)
{
    Shape source = FromRings(rings);
    result.setCrossingBudget(budget);
    return result.ConvertToShape(&source, FillNonZero);
}

TEST(CrossingBudget, SweepsGiveUpExactlyPastTheLimit)
{
    for (BudgetCase const& c : Cases()) {
        SCOPED_TRACE(c.name);
        SplitFrom split(c.bandsFrom, c.clustersFrom);
        Shape unlimited;
        ASSERT_EQ(Uncross(c.rings, unlimited, nullptr), SweepOk);

        // The crossings of the whole job, however it was split.
        CrossingBudget counted(1LL << 40);
        Shape measured;
        ASSERT_EQ(Uncross(c.rings, measured, &counted), SweepOk);
        const long long crossings = counted.taken();
        ASSERT_GT(crossings, 0);

        CrossingBudget enough(crossings);
        Shape within;
        EXPECT_EQ(Uncross(c.rings, within, &enough), SweepOk);
        EXPECT_FALSE(enough.exceeded());
        EXPECT_EQ(within.numberOfPoints(), unlimited.numberOfPoints());
        EXPECT_EQ(within.numberOfEdges(), unlimited.numberOfEdges());
        EXPECT_DOUBLE_EQ(InsideArea(within), InsideArea(unlimited));

        CrossingBudget short1(crossings - 1);
        Shape refused;
        EXPECT_EQ(Uncross(c.rings, refused, &short1), SweepResultBroken);
        EXPECT_TRUE(short1.exceeded());
        EXPECT_EQ(refused.numberOfPoints(), 0);
        EXPECT_EQ(refused.numberOfEdges(), 0);
    }
}

TEST(CrossingBudget, BooleansCountTheirCrossings)
{
    std::mt19937 rng(5);
    Shape a, b;
    ASSERT_EQ(Uncross({RandomRing(rng, 0, 0, 100, 80)}, a, nullptr), SweepOk);
    ASSERT_EQ(Uncross({RandomRing(rng, 0, 0, 100, 80)}, b, nullptr), SweepOk);
    CrossingBudget budget(1);
    Shape result;
    result.setCrossingBudget(&budget);
    EXPECT_EQ(result.Booleen(&a, &b, BoolIntersection, -1), SweepResultBroken);
    EXPECT_TRUE(budget.exceeded());
    EXPECT_EQ(result.numberOfEdges(), 0);
}

// A path through random points, crossing itself some 0.12 n squared times.
std::string Scribble(int n)
{
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> coord(10.0, 310.0);
    std::string d = "M";
    for (int i = 0; i < n; i++) {
        const double x = coord(rng);
        d += " " + std::to_string(x) + " " + std::to_string(coord(rng));
    }
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 320 320\"><path d=\"" + d + "Z\"/></svg>";
}

TEST(CrossingBudget, ACutPastTheLimitIsRefused)
{
    // Some 670,000 crossings, more than one cut may take.
    const std::string scribble = Scribble(2400);
    const std::string square =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 320 320\"><rect width=\"200\" height=\"200\"/></svg>";
    struct Case {
        const char* what;
        const std::string& target;
        const std::string& mask;
        vxMaskCut expected;
    };
    const Case cases[] = {{"scribbled target", scribble, square, vxMaskCut::TargetTooComplex},
                          {"scribbled mask", square, scribble, vxMaskCut::MaskTooComplex},
                          {"plain drawings", square, square, vxMaskCut::Done}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        wxXmlDocument target, mask;
        ASSERT_TRUE(clipfixtures::LoadSvg(c.target, target));
        ASSERT_TRUE(clipfixtures::LoadSvg(c.mask, mask));
        EXPECT_EQ(VxCutSvgUnderMask(&target, &mask, 1, wxPoint(0, 0), wxPoint(0, 0)), c.expected);
        // A refused mask leaves the target as it was.
        if (c.expected == vxMaskCut::MaskTooComplex) {
            EXPECT_EQ(target.GetRoot()->GetChildren()->GetName(), "rect");
        }
    }
}

} // namespace
