// Shapes built at layout: circles as ellipses that accept "r", rects,
// lines and polygons, with their fill and paint boxes.
#include "SvgDomTestSupport.h"

#include <gtest/gtest.h>

using namespace svgdom;
using namespace svgdomtest;

namespace {

// The body is placed in a 100 by 100 view box, and fillBox reads as x, y, width and height.
// Whether a path exists is checked separately, because the box cannot tell: the horizontal line
// has height 0 and is still drawn.
struct ShapeCase
{
    const char* name;
    const char* body; // the element under test has id "t"
    const char* fillBox;
    bool drawn;
};

// The radius r is used when rx and ry are both zero or missing. With r 5 and rx 3, ry stays 0 and
// nothing is drawn. A percentage radius refers to the square root of (100² + 100²) / 2, which is
// 100, so 10% is 10 and the box runs from -10 with size 20. One inch is 96 units. Path data with
// an error draws nothing, not even the part before the error.
const ShapeCase kCases[] = {
    {"CircleIsEllipseWithBothRadiiR", "<circle id='t' cx='10' cy='10' r='5'/>", "5 5 10 10", true},
    {"OneZeroRadiusDrawsNothing", "<circle id='t' r='5' rx='3'/>", "0 0 0 0", false},
    {"ZeroRadiiTakeR", "<circle id='t' r='5' rx='0' ry='0'/>", "-5 -5 10 10", true},
    {"EllipseAcceptsR", "<ellipse id='t' r='4'/>", "-4 -4 8 8", true},
    {"EllipseRadiiBeatR", "<ellipse id='t' rx='3' ry='2' r='9'/>", "-3 -2 6 4", true},
    {"NegativeRadiusIsRefused", "<circle id='t' r='-5'/>", "0 0 0 0", false},
    {"PercentRadiusOfTheNormalisedDiagonal", "<circle id='t' r='10%'/>", "-10 -10 20 20", true},
    {"RadiusWithUnits", "<circle id='t' r='1in'/>", "-96 -96 192 192", true},
    {"RectPercentWidth", "<rect id='t' x='10' width='50%' height='10'/>", "10 0 50 10", true},
    {"RectWithoutSizeDrawsNothing", "<rect id='t' x='5' y='5'/>", "0 0 0 0", false},
    {"RoundedRect", "<rect id='t' width='10' height='6' rx='2'/>", "0 0 10 6", true},
    {"Line", "<line id='t' x1='8' y1='3' x2='0' y2='3'/>", "0 3 8 0", true},
    {"PolygonPoints", "<polygon id='t' points='0,0 10,0 5,8'/>", "0 0 10 8", true},
    {"PathControlPointsCountInTheFillBox", "<path id='t' d='M0 0 C0 10 10 10 10 0'/>", "0 0 10 10", true},
    {"RejectedPathDataDrawsNothing", "<path id='t' d='M0 0 L10 10 oops'/>", "0 0 0 0", false},
};

// The case as the test listing names it.
void PrintTo(const ShapeCase& c, std::ostream* os)
{
    *os << c.name;
}

class Shapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(Shapes, FillBoxAndPath)
{
    // The view box is what percentages resolve against: a width of 50% becomes 50.
    const auto doc = Load(std::string("<svg viewBox='0 0 100 100'>") + GetParam().body + "</svg>");
    ASSERT_TRUE(doc);
    const SVGElement* t = ById(*doc, "t");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(BoxText(t->fillBoundingBox()), GetParam().fillBox);
    // An element that draws nothing must have an empty path, not merely an empty box.
    EXPECT_EQ(!t->path().empty(), GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Shapes, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EllipseShape, CircleDrawsLikeTheCircleClass)
{
    const auto doc = Load("<svg><circle cx='10' cy='10' r='5'/></svg>");
    ASSERT_TRUE(doc);
    // Parsing a circle yields an ellipse element, so the circle class is built by hand here. It is
    // given the document but is not added to the tree.
    SVGCircleElement own(doc.get());
    own.setAttribute(PropertyID::Cx, "10");
    own.setAttribute(PropertyID::Cy, "10");
    own.setAttribute(PropertyID::R, "5");
    // Since the element is outside the tree, its shape has to be built by this direct call, after
    // the attributes are set.
    own.layout(LayoutState{});
    const SVGElement* circle = First(*doc, ElementID::Ellipse);
    // Equal sizes are asserted first so that the index in the loop is valid for both paths. The
    // coordinates are then compared exactly, with no tolerance.
    ASSERT_EQ(circle->path().points().size(), own.path().points().size());
    for (size_t i = 0; i < own.path().points().size(); ++i) {
        EXPECT_EQ(circle->path().points()[i].x, own.path().points()[i].x);
        EXPECT_EQ(circle->path().points()[i].y, own.path().points()[i].y);
    }
    EXPECT_EQ(circle->path().commands(), own.path().commands());
}

TEST(EllipseShape, ChangedRadiusDrawsAfterTheNextLayout)
{
    const auto doc = Load("<svg><circle id='c' r='5'/></svg>");
    ASSERT_TRUE(doc);
    SVGElement* c = ById(*doc, "c");
    // Setting the attribute does not touch the built shape; the box still shows radius 5 until the
    // layout is updated, and then runs from -7 with size 14.
    c->setAttribute(PropertyID::R, "7");
    EXPECT_EQ(BoxText(c->fillBoundingBox()), "-5 -5 10 10");
    doc->updateLayout();
    EXPECT_EQ(BoxText(c->fillBoundingBox()), "-7 -7 14 14");
    // "r" never turns into "rx" or "ry".
    EXPECT_EQ(Attributes(*c), "id=\"c\" r=\"7\"");
}

TEST(PaintBox, FillBoxPlusHalfTheInheritedStroke)
{
    // Half the stroke width is added on each side. Rect a inherits 4, so its box starts at -2 and
    // grows by 4 to 14; c overrides the width with 2 and grows to 12. For b and d the width has no
    // effect, because no stroke colour applies.
    const auto doc = Load("<svg><g stroke='red' stroke-width='4'>"
                          "<rect id='a' width='10' height='10'/>"
                          "<rect id='b' width='10' height='10' stroke='none'/>"
                          "<rect id='c' width='10' height='10' stroke-width='2'/></g>"
                          "<rect id='d' width='10' height='10' stroke-width='6'/></svg>");
    ASSERT_TRUE(doc);
    EXPECT_EQ(BoxText(ById(*doc, "a")->paintBoundingBox()), "-2 -2 14 14");
    EXPECT_EQ(BoxText(ById(*doc, "b")->paintBoundingBox()), "0 0 10 10");
    EXPECT_EQ(BoxText(ById(*doc, "c")->paintBoundingBox()), "-1 -1 12 12");
    EXPECT_EQ(BoxText(ById(*doc, "d")->paintBoundingBox()), "0 0 10 10"); // no stroke painted
}

TEST(PaintBox, GroupsUniteTheirChildrenThroughTheirTransforms)
{
    // The first rect covers 0 to 10 by 0 to 5, and the moved one 20 to 30 by 10 to 15, which
    // unites to 30 by 15. The hidden rect, the contents of defs and the gradient must not count,
    // or the box would grow to 100 or 500. The inherited stroke of 2 then adds 1 on each side,
    // giving 32 by 17.
    const auto doc = Load("<svg><g id='g' stroke='#000' stroke-width='2'>"
                          "<rect width='10' height='5'/>"
                          "<rect width='10' height='5' transform='translate(20,10)'/>"
                          "<rect width='100' height='100' display='none'/>"
                          "<defs><rect width='500' height='500'/></defs>"
                          "<linearGradient/></g></svg>");
    ASSERT_TRUE(doc);
    const SVGElement* g = ById(*doc, "g");
    EXPECT_EQ(BoxText(g->fillBoundingBox()), "0 0 30 15");
    EXPECT_EQ(BoxText(g->paintBoundingBox()), "-1 -1 32 17");
}

} // namespace
