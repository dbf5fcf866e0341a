// Element kinds (numbers, factory) and the attributes a document keeps.
#include "SvgDomTestSupport.h"

#include <gtest/gtest.h>

using namespace svgdom;
using namespace svgdomtest;

namespace {

TEST(ElementKinds, TagsHaveTheFactoryTablesNumbers)
{
    // Matching is case-sensitive, so "Rect" is as unknown as "foo" and gives 0. Two tags may share
    // a number: "a" is treated as a group and gives 6 like "g".
    const struct
    {
        const char* tag;
        int number;
    } cases[] = {
        {"circle", 2},  {"clipPath", 3}, {"defs", 4},       {"ellipse", 5},         {"g", 6},        {"a", 6},
        {"image", 7},   {"line", 8},     {"linearGradient", 9}, {"marker", 10},     {"mask", 11},    {"path", 12},
        {"pattern", 13}, {"polygon", 14}, {"polyline", 15}, {"radialGradient", 16}, {"rect", 17},    {"stop", 18},
        {"style", 19},  {"svg", 20},     {"symbol", 21},    {"text", 22},           {"tspan", 23},   {"use", 24},
        {"foo", 0},     {"Rect", 0},     {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<int>(elementIdFromTag(c.tag)), c.number) << c.tag;
}

// Asking for a circle gives an element that reports the ellipse kind, so code that looks for
// circles by id() must look for Ellipse. Kinds the factory does not build come back as nullptr,
// not as a generic element.
TEST(ElementKinds, FactoryBuildsCirclesAsEllipsesAndRefusesOtherKinds)
{
    const auto doc = Load("<svg/>");
    ASSERT_TRUE(doc);
    EXPECT_EQ(SVGElement::create(doc.get(), ElementID::Circle)->id(), ElementID::Ellipse);
    EXPECT_EQ(SVGElement::create(doc.get(), ElementID::Polyline)->id(), ElementID::Polyline);
    EXPECT_EQ(SVGElement::create(doc.get(), ElementID::Unknown), nullptr);
    EXPECT_EQ(SVGElement::create(doc.get(), ElementID::Star), nullptr);
    // The circle class of its own is of the ellipse kind as well.
    SVGCircleElement circle(doc.get());
    EXPECT_EQ(circle.id(), ElementID::Ellipse);
}

TEST(Attributes, OnlyRegisteredNamesAreKept)
{
    // Of the eight attributes only x and fill survive, in the order they were written; the others
    // are dropped without making the load fail.
    const auto doc = Load("<svg><rect x='1' foo='2' filter='url(#f)' pointer-events='none' "
                          "dominant-baseline='middle' version='1.1' data-x='3' fill='red'/></svg>");
    ASSERT_TRUE(doc);
    EXPECT_EQ(Attributes(*First(*doc, ElementID::Rect)), "x=\"1\" fill=\"red\"");
}

TEST(Attributes, HrefAndXlinkHrefAreOneAttribute)
{
    const auto doc = Load("<svg xmlns:xlink='http://www.w3.org/1999/xlink'>"
                          "<use xlink:href='#a'/><use href='#b'/></svg>");
    ASSERT_TRUE(doc);
    // The first use is written with xlink:href and the second with plain href, so each spelling is
    // checked as the source of the other.
    for (int i = 0; i < 2; ++i) {
        const Element use(First(*doc, ElementID::Use, i));
        EXPECT_TRUE(use.hasAttribute("href"));
        EXPECT_TRUE(use.hasAttribute("xlink:href"));
        EXPECT_EQ(use.getAttribute("href"), use.getAttribute("xlink:href"));
    }
    EXPECT_EQ(Element(First(*doc, ElementID::Use, 1)).getAttribute("xlink:href"), "#b");
}

TEST(Attributes, StyleIsFoldedAndNeverStored)
{
    const auto doc = Load("<svg><rect x='1' style='fill: red; stroke:blue'/></svg>");
    ASSERT_TRUE(doc);
    const Element rect(First(*doc, ElementID::Rect));
    // Each declaration becomes an attribute of its own after x, with the space after the colon
    // trimmed: "fill: red" gives fill="red".
    EXPECT_EQ(Attributes(*rect.get()), "x=\"1\" fill=\"red\" stroke=\"blue\"");
    EXPECT_FALSE(rect.hasAttribute("style"));
    // Setting it later folds it too.
    Element(rect).setAttribute("style", "opacity:0.5");
    // The value was set through a temporary copy of the handle; reading it through rect shows that
    // both refer to the same element.
    EXPECT_EQ(rect.getAttribute("opacity"), "0.5");
    EXPECT_FALSE(rect.hasAttribute("style"));
}

} // namespace
