// Exact boxes: curves at their true extremes, elements measured from their
// attribute texts, each level mapped through its own transform.
#include "SvgDomTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace svgdom;
using namespace svgdomtest;

namespace {

TEST(PathExactBox, Table)
{
    // Boxes are written as x, y, width, height. In the first case the inner control points have y
    // = 10, so y(t) = 30t(1-t), which peaks at t = 0.5 with 7.5, not at 10. The quadratic gives
    // 40t(1-t), so 10. In the last case the lone move to 10,10 stretches the box from 1..2 to
    // 1..10, hence 9 by 9.
    const struct
    {
        const char* data;
        const char* box;
    } cases[] = {
        {"M0 0 C0 10 10 10 10 0", "0 0 10 7.5"},
        {"M0 0 C10 10 20 10 30 0", "0 0 30 7.5"},
        {"M10 10 L20 5 Z", "10 5 10 5"},
        {"M5 5", "5 5 0 0"},
        // A coordinate linear along the curve has no extremum inside it.
        {"M0 0 C1 1 2 2 3 3", "0 0 3 3"},
        {"M0 0 Q10 20 20 0", "0 0 20 10"},
        {"M1 1 L2 2 M10 10 Z", "1 1 9 9"},
    };
    for (const auto& c : cases) {
        Path path;
        ASSERT_TRUE(path.parse(c.data)) << c.data;
        EXPECT_EQ(BoxText(path.exactBoundingBox()), c.box) << c.data;
    }
    // A path without any commands gives a zero box, not an inverted or infinite one.
    EXPECT_EQ(BoxText(Path().exactBoundingBox()), "0 0 0 0");
}

TEST(PathExactBox, HoldsTheCurveAndTouchesIt)
{
    // The fixed seed repeats the same curves on each run, so the index printed with a failure
    // leads back to its curve.
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> coord(-50.0f, 50.0f);
    for (int i = 0; i < 500; ++i) {
        float p[8];
        for (float& v : p)
            v = std::round(coord(rng));
        Path path;
        path.moveTo(p[0], p[1]);
        path.cubicTo(p[2], p[3], p[4], p[5], p[6], p[7]);
        const Rect box = path.exactBoundingBox();
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        // An extreme lies at most 1/4000 in t from a sample. With coordinates within 50 of zero
        // the second derivative stays within 1200, so sampling misses less than 0.0001, far below
        // the tolerance of 0.01.
        for (int k = 0; k <= 2000; ++k) {
            const double t = k / 2000.0, m = 1.0 - t;
            // The cubic's Bernstein form, with even indices of p holding x and odd ones y.
            const double x = m * m * m * p[0] + 3 * m * m * t * p[2] + 3 * m * t * t * p[4] + t * t * t * p[6];
            const double y = m * m * m * p[1] + 3 * m * m * t * p[3] + 3 * m * t * t * p[5] + t * t * t * p[7];
            minX = std::min(minX, static_cast<float>(x));
            minY = std::min(minY, static_cast<float>(y));
            maxX = std::max(maxX, static_cast<float>(x));
            maxY = std::max(maxY, static_cast<float>(y));
        }
        // Sampling can only miss a little of the extremes.
        EXPECT_NEAR(box.x, minX, 0.01f) << i;
        EXPECT_NEAR(box.y, minY, 0.01f) << i;
        EXPECT_NEAR(box.x + box.w, maxX, 0.01f) << i;
        EXPECT_NEAR(box.y + box.h, maxY, 0.01f) << i;
    }
}

struct ElementCase
{
    const char* name;
    const char* body; // the element measured has id "t"
    const char* box;
};

// In the first case the rect spans 0..10 by 0..5 and the line adds -5..0, so the union is -5 0 15
// 5 and the translation moves it to 5 20. A flat or single-point child thus widens a union, yet a
// group whose whole union is flat gives zeros, and its transform is then not applied. Point lists
// drop unreadable tokens first and pair what is left: "a 1 2 3" gives the point 1,2 and a spare 3.
// In "10-5,3 4" the first token reads as 10, so the point is 10,3.
const ElementCase kElements[] = {
    {"GroupOfRectAndLine",
     "<g id='t' transform='translate(10,20)'><rect width='10' height='5'/><line x1='-5' y1='0' x2='0' y2='0'/></g>",
     "5 20 15 5"},
    {"GroupOfAFlatLineIsEmpty", "<g id='t'><line x1='0' y1='3' x2='8' y2='3'/></g>", "0 0 0 0"},
    {"FlatLineAlone", "<line id='t' x1='0' y1='3' x2='8' y2='3'/>", "0 3 8 0"},
    {"PolygonPoints", "<polygon id='t' points='0,0 10,0 5,8'/>", "0 0 10 8"},
    {"Circle", "<circle id='t' cx='5' cy='5' r='2'/>", "3 3 4 4"},
    {"ScaledCurve", "<path id='t' d='M0 0 C0 10 10 10 10 0' transform='scale(2)'/>", "0 0 20 15"},
    {"TranslatedPoint", "<path id='t' d='M5 5' transform='translate(3,4)'/>", "8 9 0 0"},
    {"PointCountsInTheUnion", "<g id='t'><path d='M5 5' transform='translate(3,4)'/><rect width='1' height='1'/></g>",
     "0 0 8 9"},
    {"NegativeWidthIsInvalid", "<rect id='t' width='-5'/>", "0 0 -1 -1"},
    {"PointsSkipUnreadableTokens", "<polyline id='t' points='a 1 2 3'/>", "1 2 0 0"},
    {"OddPointIsDropped", "<polyline id='t' points='0 0 10'/>", "0 0 0 0"},
    {"TokenKeepsItsLeadingNumber", "<polyline id='t' points='10-5,3 4'/>", "10 3 0 0"},
    {"EllipseRadiusFromR", "<ellipse id='t' rx='4' r='2'/>", "-4 -2 8 4"},
    {"EmptyRadiusDoesNotFallBack", "<ellipse id='t' rx='' r='3'/>", "0 -3 0 6"},
    {"GroupWithPathDataIsThatPath", "<g id='t' d='M0 0 L4 4'><rect width='100' height='100'/></g>", "0 0 4 4"},
    {"RejectedPathData", "<path id='t' d='M0 0 L1 1 x'/>", "0 0 0 0"},
    {"RectWithoutAttributesStillCounts",
     "<g id='t'><rect transform='translate(10,10)'/><rect x='2' y='3' width='1' height='1'/></g>", "2 3 8 7"},
    {"EmptyChildrenIgnoreTheTransform", "<g id='t' transform='translate(5,5)'><g/><rect/></g>", "0 0 0 0"},
    {"DefsContentCounts", "<g id='t'><defs><clipPath><rect width='2' height='3'/></clipPath></defs></g>", "0 0 2 3"},
    {"TextAndGradientsCountNothing",
     "<g id='t'><text>abc</text><linearGradient><stop/></linearGradient><rect width='1' height='1'/></g>",
     "0 0 1 1"},
    {"UnitsAndPercentIgnored", "<rect id='t' width='10px' height='50%'/>", "0 0 10 50"},
    {"UseCopyIsMeasuredWithTheOffset", "<rect id='a' width='2' height='2'/><use id='t' href='#a' x='5' y='6'/>",
     "5 6 2 2"},
};

// The case as the test listing names it.
void PrintTo(const ElementCase& c, std::ostream* os)
{
    *os << c.name;
}

class ElementExactBox : public ::testing::TestWithParam<ElementCase> {};

TEST_P(ElementExactBox, Measures)
{
    const auto doc = Load(std::string("<svg>") + GetParam().body + "</svg>");
    ASSERT_TRUE(doc);
    // A null element also measures as "0 0 0 0", so without this check a lost id would pass the
    // cases that expect zeros.
    ASSERT_NE(ById(*doc, "t"), nullptr);
    EXPECT_EQ(BoxText(doc->getElementById("t").exactBoundingBox()), GetParam().box);
}

// GoogleTest needs these names to be unique and made of letters, digits and underscores, which
// binds the name field of each case.
INSTANTIATE_TEST_SUITE_P(Elements, ElementExactBox, ::testing::ValuesIn(kElements),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ElementExactBox, RootIncludesItsViewBoxMapping)
{
    // The view box maps 10 units onto 20, a scale of 2, so the curve's 10 by 7.5 becomes 20 by 15.
    const auto doc = Load("<svg width='20' height='20' viewBox='0 0 10 10'><path d='M0 0 C0 10 10 10 10 0'/></svg>");
    ASSERT_TRUE(doc);
    EXPECT_EQ(BoxText(doc->documentElement().exactBoundingBox()), "0 0 20 15");
    EXPECT_EQ(BoxText(Element().exactBoundingBox()), "0 0 0 0");
}

// ById gives the model element, whose own method is tested here. Without path data it returns the
// fill box and leaves out the translation, so x stays 1; with a d attribute the translation counts
// and x becomes 100.
TEST(ElementExactBox, ModelElementVariantFallsBackToTheFillBoxUntransformed)
{
    const auto doc = Load("<svg><g id='g' transform='translate(100,0)'><rect x='1' y='2' width='3' height='4'/></g>"
                          "<g id='d' transform='translate(100,0)' d='M0 0 L2 2'/></svg>");
    ASSERT_TRUE(doc);
    EXPECT_EQ(BoxText(ById(*doc, "g")->exactBoundingBox()), "1 2 3 4");
    EXPECT_EQ(BoxText(ById(*doc, "d")->exactBoundingBox()), "100 0 2 2");
}

} // namespace
