// Local transforms (transform lists, the svg view box, use offsets), the
// document's size and lookup by id.
#include "SvgDomTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace svgdom;
using namespace svgdomtest;

namespace {

std::string TransformText(const Transform& t)
{
    // A rotation by 90 degrees leaves a tiny cosine instead of 0; values this small, and negative
    // zero, are written as plain 0 so that the texts compare equal.
    auto n = [](float v) { return formatGeneral(std::fabs(v) < 1e-6f ? 0.0f : v); };
    return n(t.a) + " " + n(t.b) + " " + n(t.c) + " " + n(t.d) + " " + n(t.e) + " " + n(t.f);
}

struct TransformCase
{
    const char* name;
    const char* svg; // the element under test has id "t"
    const char* expected;
};

// The six numbers are a b c d e f, with x' = ax + cy + e and y' = bx + dy + f. Fitting 10 by 10
// into 100 by 50 takes the smaller scale, 5, and centres the spare 50 as an offset of 25. With
// slice it takes the larger, 10, and the end alignment shifts y by 50 - 100 = -50. List items
// apply from the right: scale(2) translate(5,6) doubles the offset to 10 12, and a use offset
// behaves like such a last translate.
const TransformCase kTransforms[] = {
    {"RootViewBoxScales", "<svg id='t' width='48' height='48' viewBox='0 0 24 24'/>", "2 0 0 2 0 0"},
    {"RootViewBoxMeetsInTheMiddle", "<svg id='t' width='100' height='50' viewBox='0 0 10 10'/>", "5 0 0 5 25 0"},
    {"RootViewBoxSlicesAtTheEnd",
     "<svg id='t' width='100' height='50' viewBox='0 0 10 10' preserveAspectRatio='xMaxYMax slice'/>",
     "10 0 0 10 0 -50"},
    {"RootViewBoxStretched",
     "<svg id='t' width='100' height='50' viewBox='10 10 10 10' preserveAspectRatio='none'/>", "10 0 0 5 -100 -50"},
    {"RootWithoutSizeKeepsTheViewBox", "<svg id='t' viewBox='0 0 24 24'/>", "1 0 0 1 0 0"},
    {"TransformList", "<svg><g id='t' transform='translate(10 20) rotate(90)'/></svg>", "0 1 -1 0 10 20"},
    {"TransformListOrder", "<svg><g id='t' transform='scale(2) translate(5,6)'/></svg>", "2 0 0 2 10 12"},
    {"UseOffsetAfterItsTransform",
     "<svg><rect id='a'/><use id='t' href='#a' x='5' y='6' transform='scale(2)'/></svg>", "2 0 0 2 10 12"},
    {"UseOffsetInPercent", "<svg viewBox='0 0 200 100'><use id='t' x='10%' y='10%'/></svg>", "1 0 0 1 20 10"},
    {"NestedSvgPlacesItsViewBox",
     "<svg><svg id='t' x='5' y='5' width='20' height='20' viewBox='0 0 10 10'/></svg>", "2 0 0 2 5 5"},
    {"UnreadableItemsAreLeftOut", "<svg><g id='t' transform='translate(3) skewQ(4) scale(2'/></svg>",
     "1 0 0 1 3 0"},
};

// The case as the test listing names it.
void PrintTo(const TransformCase& c, std::ostream* os)
{
    *os << c.name;
}

class LocalTransform : public ::testing::TestWithParam<TransformCase> {};

TEST_P(LocalTransform, OfTheElement)
{
    const auto doc = Load(GetParam().svg);
    ASSERT_TRUE(doc);
    ASSERT_NE(ById(*doc, "t"), nullptr);
    EXPECT_EQ(TransformText(ById(*doc, "t")->localTransform()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Elements, LocalTransform, ::testing::ValuesIn(kTransforms),
                         [](const auto& info) { return std::string(info.param.name); });

struct SizeCase
{
    const char* root;
    float width;
    float height;
};

TEST(DocumentSize, PxOrViewBoxOrZero)
{
    // Lengths convert at 96 px per inch, so 72pt, 2.54cm and 6pc all give 96. A percentage is not
    // resolved on the root: 50% with a view box 30 wide gives 30, not 15. Width and height fall
    // back separately, and a negative view box width also voids the height of 4.
    const SizeCase cases[] = {
        {"width='24.4' height='24'", 24.4f, 24.0f},
        {"width='1in' height='72pt'", 96.0f, 96.0f},
        {"width='2.54cm' height='6pc'", 96.0f, 96.0f},
        {"width='50%' height='10' viewBox='0 0 30 20'", 30.0f, 10.0f},
        {"viewBox='0 0 30 20'", 30.0f, 20.0f},
        {"width='auto' height='' viewBox='0 0 7 8'", 7.0f, 8.0f},
        {"", 0.0f, 0.0f},
        {"width='50%' height='50%'", 0.0f, 0.0f},
        {"viewBox='0 0 -3 4'", 0.0f, 0.0f},
    };
    for (const SizeCase& c : cases) {
        const auto doc = Load(std::string("<svg ") + c.root + "/>");
        ASSERT_TRUE(doc) << c.root;
        EXPECT_FLOAT_EQ(doc->width(), c.width) << c.root;
        EXPECT_FLOAT_EQ(doc->height(), c.height) << c.root;
    }
}

TEST(DocumentSize, PercentagesReferToTheViewBox)
{
    // Half of the view box's 200 by 100 is 100 by 50; taking the root's width and height instead
    // would give 200 by 100.
    const auto doc = Load("<svg width='400' height='200' viewBox='0 0 200 100'><rect id='r' width='50%' "
                          "height='50%'/></svg>");
    ASSERT_TRUE(doc);
    EXPECT_EQ(BoxText(ById(*doc, "r")->fillBoundingBox()), "0 0 100 50");
}

TEST(ElementLookup, FirstElementWithAnIdKeepsIt)
{
    // Both x elements stay in the document, but lookup returns the group, which comes first.
    // Content of defs is found too, while an unknown or empty id gives a null element, not an
    // error.
    const auto doc = Load("<svg><g id='x'/><rect id='x'/><defs><path id='p'/></defs></svg>");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->getElementById("x").id(), ElementID::G);
    EXPECT_EQ(doc->getElementById("p").id(), ElementID::Path);
    EXPECT_TRUE(doc->getElementById("nope").isNull());
    EXPECT_TRUE(doc->getElementById("").isNull());
}

TEST(ElementLookup, CopiesOfUseTargetsAreNotRegistered)
{
    const auto doc = Load("<svg><g id='a'><rect id='r'/></g><use href='#a'/></svg>");
    ASSERT_TRUE(doc);
    // The use holds a copy of the group with its own r inside; the parent shows that lookup
    // returned the original.
    EXPECT_EQ(doc->getElementById("r").get()->parentElement(), ById(*doc, "a"));
}

} // namespace
