// Node ordinals: taken from one process-wide counter in document order, by
// every element and text node a parse builds and by every copy made after.
#include "SvgDomTestSupport.h"

#include <gtest/gtest.h>

using namespace svgdom;
using namespace svgdomtest;

namespace {

// "ordinal tag" per node, "ordinal #text" plus the text for text nodes.
std::vector<std::string> Numbered(const Document& doc)
{
    std::vector<std::string> out;
    // Lines keep the order in which Nodes walks the tree and are not sorted by number. Copies made
    // for a use therefore show up as a jump: 10 to 13 stand between 7 and 8 in the test on use
    // copies.
    for (const SVGNode* n : Nodes(doc)) {
        std::string line = std::to_string(n->ordinal()) + " ";
        // The test for a text node decides which cast is valid. Elements are named by their id and
        // not by the tag in the source, so a circle prints as ellipse and an a as g.
        if (n->isTextNode())
            line += "#text " + static_cast<const SVGTextNode*>(n)->data();
        else
            line += elementTagName(static_cast<const SVGElement*>(n)->id());
        out.push_back(line);
    }
    return out;
}

// Unlike the tables that hold one element, svg here is a complete document, and expected lists its
// nodes from the root on.
struct OrdinalCase
{
    const char* name;
    const char* svg;
    std::vector<std::string> expected;
};

// Dropped content leaves no gap in the count: foo vanishes with its g and text, so the rect after
// it is 2. A style element does take a number, while its text takes none. A single space inside
// text is still a node.
const OrdinalCase kCases[] = {
    {"CircleIsAnEllipse", "<svg><g><circle r='5'/></g></svg>", {"1 svg", "2 g", "3 ellipse"}},
    {"TextNodesAfterTheirElement", "<svg><text>Hi<tspan>there</tspan></text></svg>",
     {"1 svg", "2 text", "3 #text Hi", "4 tspan", "5 #text there"}},
    {"UnknownTagTakesNoOrdinalNorItsChildren", "<svg><foo><g/><text>x</text></foo><rect/></svg>", {"1 svg", "2 rect"}},
    {"StyleTextIsNoNode", "<svg><style>rect{fill:red}</style><rect/></svg>", {"1 svg", "2 style", "3 rect"}},
    {"EntitiesAndCdataStayInOneRun", "<svg><text>a&amp;b<![CDATA[<c>]]>\nd</text></svg>",
     {"1 svg", "2 text", "3 #text a&b<c>\nd"}},
    {"TextOutsideTextElementsIsDropped", "<svg>hello<g>world</g><text> </text></svg>",
     {"1 svg", "2 g", "3 text", "4 #text  "}},
    {"AIsAGroup", "<svg><a><line/></a></svg>", {"1 svg", "2 g", "3 line"}},
};

// The case as the test listing names it.
void PrintTo(const OrdinalCase& c, std::ostream* os)
{
    *os << c.name;
}

class Ordinals : public ::testing::TestWithParam<OrdinalCase> {};

TEST_P(Ordinals, NumberNodesInDocumentOrder)
{
    // Must come before the load, since the parse takes its numbers from this counter; otherwise
    // the expected values would depend on which tests ran before.
    setLunaSvgGlobalOrdinal(1);
    const auto doc = Load(GetParam().svg);
    ASSERT_TRUE(doc);
    EXPECT_EQ(Numbered(*doc), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Documents, Ordinals, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OrdinalCounter, SetValueIsTheNextOrdinal)
{
    setLunaSvgGlobalOrdinal(100);
    const auto doc = Load("<svg><g/></svg>");
    ASSERT_TRUE(doc);
    EXPECT_EQ(Numbered(*doc), (std::vector<std::string>{"100 svg", "101 g"}));
}

TEST(OrdinalCounter, SecondParseContinuesTheCount)
{
    // The first document uses up 1 to 3 for svg, g and ellipse, so the second begins at 4. A new
    // parse does not restart the count.
    setLunaSvgGlobalOrdinal(1);
    const auto first = Load("<svg><g><circle r='5'/></g></svg>");
    const auto second = Load("<svg><rect/></svg>");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(Numbered(*second), (std::vector<std::string>{"4 svg", "5 rect"}));
}

TEST(OrdinalCounter, WrapsFromTheLargestValueToZero)
{
    // The largest 32-bit unsigned value goes to the root, and the next step overflows to 0. Zero
    // is thus an ordinal a real element can have, although an empty handle also reports it.
    setLunaSvgGlobalOrdinal(4294967295u);
    const auto doc = Load("<svg><g/></svg>");
    ASSERT_TRUE(doc);
    EXPECT_EQ(Numbered(*doc), (std::vector<std::string>{"4294967295 svg", "0 g"}));
}

TEST(OrdinalCounter, UseCopiesComeAfterAllParsedNodes)
{
    setLunaSvgGlobalOrdinal(1);
    const auto doc = Load("<svg><defs><g id='a'><circle r='1'/><text>t</text></g></defs>"
                          "<use href='#a'/><use href='#a'/><rect/></svg>");
    ASSERT_TRUE(doc);
    // Parsing numbers nine nodes first, the last being the rect after both uses. Then each use
    // takes four numbers for its copy of g, ellipse, text and text node: 10 to 13 for the first
    // and 14 to 17 for the second.
    EXPECT_EQ(Numbered(*doc), (std::vector<std::string>{"1 svg", "2 defs", "3 g", "4 ellipse", "5 text", "6 #text t",
                                                        "7 use", "10 g", "11 ellipse", "12 text", "13 #text t",
                                                        "8 use", "14 g", "15 ellipse", "16 text", "17 #text t",
                                                        "9 rect"}));
    // The copy of a circle is an ellipse element too, and is marked a copy.
    const SVGElement* copy = static_cast<const SVGElement*>(First(*doc, ElementID::Use)->children()[0].get());
    EXPECT_TRUE(copy->isUseCopy());
    EXPECT_EQ(static_cast<const SVGElement*>(copy->children()[0].get())->id(), ElementID::Ellipse);
}

TEST(OrdinalHandle, ReadsAndSetsTheElementsOrdinal)
{
    setLunaSvgGlobalOrdinal(1);
    const auto doc = Load("<svg><g/></svg>");
    ASSERT_TRUE(doc);
    Element g(First(*doc, ElementID::G));
    EXPECT_EQ(g.getOrdinal(), 2u);
    // The handle works on the element itself, so the new value is seen both through the handle and
    // through a fresh lookup.
    g.setOrdinal(42);
    EXPECT_EQ(g.getOrdinal(), 42u);
    EXPECT_EQ(First(*doc, ElementID::G)->ordinal(), 42u);

    // A default handle refers to no element. The value 7 is not kept in the handle either, so
    // reading it back gives 0.
    Element none;
    none.setOrdinal(7); // does nothing
    EXPECT_EQ(none.getOrdinal(), 0u);
}

} // namespace
