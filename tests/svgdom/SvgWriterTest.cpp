// The minified SVG writer: the worked example, selection by ordinals, the
// number rule and what minify changes.
#include "SvgDomTestSupport.h"
#include "ToolRun.h"
#include "WriterDocuments.h"
#include "library/CommaLocale.h"

#include <gtest/gtest.h>

using namespace svgdom;
using namespace svgdomtest;

namespace {

// Loads the worked example with its nodes numbered from 1 in document order: svg 1, defs 2,
// linearGradient 3, stop 4, g 5, rect 6, ellipse 7, path 8. Tests that pick nodes by ordinal
// depend on these numbers.
std::unique_ptr<Document> Worked()
{
    // Must come before the load, because a node has its ordinal from its creation on. The counter
    // is global, so numbers would otherwise depend on what was loaded earlier in the process.
    setLunaSvgGlobalOrdinal(1);
    return Load(kWorkedExample);
}

// A null list selects the whole document; the last argument is the precision, here 2.
TEST(SvgWriter, WorkedExampleMinified)
{
    const auto doc = Worked();
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->toSVG(nullptr, true, 2), kWorkedMinified);
    // The text is written a second time while this object is alive and must match byte for byte:
    // numbers keep their decimal point whatever the locale in force.
    CommaLocale comma;
    EXPECT_EQ(doc->toSVG(nullptr, true, 2), kWorkedMinified);
}

// Without minify, values keep the text they were stored with: 10.00, 0.750 and #FFFFFF stay as
// they are even though a precision of 2 is passed. The root also keeps width 24.4 and gets no
// viewBox.
TEST(SvgWriter, WorkedExampleAsWritten)
{
    const auto doc = Worked();
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->toSVG(nullptr, false, 2),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
              "id=\"root\" width=\"24.4\" height=\"24\">\n"
              "<defs>\n"
              "<linearGradient id=\"lg\" x1=\"0%\" y1=\"0%\" x2=\"1\" y2=\"0%\">\n"
              "<stop offset=\"0.5\" stop-color=\"#FFFFFF\" stop-opacity=\"0.750\"/>\n"
              "</linearGradient>\n"
              "</defs>\n"
              "<g opacity=\"0.5\" fill=\"#FF0000\">\n"
              "<rect x=\"0\" y=\"0\" width=\"10.00\" height=\"5\" rx=\"2.50\"/>\n"
              "<ellipse cx=\"12\" cy=\"12\" rx=\"10\" ry=\"10\"/>\n"
              "<path d=\"M 10,20 L 30.500 , -0.250 Z\"/>\n"
              "</g>\n"
              "</svg>\n");
}

// Only the rect is listed, yet the gradient is written too, while defs, the group, the ellipse and
// the path are not. The group's fill and opacity are not carried over to the rect. The root shows
// its rounded size, 24.4 becoming 24, with a viewBox made from it, and the rect loses its zero x
// and y.
TEST(SvgWriter, OrdinalListOfTheRect)
{
    const auto doc = Worked();
    ASSERT_TRUE(doc);
    const std::vector<uint32_t> rect{6};
    EXPECT_EQ(doc->toSVG(&rect, true, 2),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\">\n"
              "<linearGradient id=\"lg\" x1=\"0%\" y1=\"0%\" x2=\"1\" y2=\"0%\">\n"
              "<stop offset=\"0.5\" stop-color=\"#fff\" stop-opacity=\".75\"/>\n"
              "</linearGradient>\n"
              "<rect width=\"10\" height=\"5\" rx=\"2.5\"/>\n"
              "</svg>\n");
}

// One document body with the ordinals to select and the text expected between the root's opening
// and closing lines.
struct SelectionCase
{
    const char* name;
    const char* body; // numbered from 2 inside the root
    // An empty list is not the same as a null one: null writes everything, empty leaves out the
    // shapes and groups.
    std::vector<uint32_t> list;
    const char* expected; // between the root's lines
};

const SelectionCase kSelections[] = {
    {"EmptyListKeepsSvgGradientsAndText",
     "<g><rect/></g><text>a&amp;b</text><radialGradient><stop/></radialGradient>",
     {},
     "a&amp;b<radialGradient cx=\"50%\" cy=\"50%\" r=\"50%\" fx=\"50%\" fy=\"50%\">\n<stop offset=\"0\"/>\n"
     "</radialGradient>\n"},
    {"ListedShapeTakesTheUnlistedGroupsPlace", "<g><g><line/><rect/></g></g>", {5},
     "<rect x=\"0\" y=\"0\" width=\"0\" height=\"0\"/>\n"},
    {"ListedGroupBringsItsWholeSubtree", "<g id='a'><g><line/><rect/></g></g><path d='M0 0'/>", {2},
     "<g id=\"a\">\n<g>\n<line x1=\"0\" y1=\"0\" x2=\"0\" y2=\"0\"/>\n<rect x=\"0\" y=\"0\" width=\"0\" height=\"0\"/>\n"
     "</g>\n</g>\n"},
    {"ClipPathShapesTakeItsPlace", "<clipPath><rect width='1' height='2'/></clipPath>", {3},
     "<rect x=\"0\" y=\"0\" width=\"1\" height=\"2\"/>\n"},
    {"TextIsEscapedBareText", "<text>1 &lt; 2<tspan>&amp;</tspan></text>", {},
     "1 &lt; 2&amp;"},
};

// The case as the test listing names it.
void PrintTo(const SelectionCase& c, std::ostream* os)
{
    *os << c.name;
}

class SvgWriterSelection : public ::testing::TestWithParam<SelectionCase> {};

// Runs without minify, so the expected root line carries the version and the xlink namespace, and
// shapes show their default zeros.
TEST_P(SvgWriterSelection, WritesTheSelectedElements)
{
    // The lists hold fixed numbers, so each case has to start counting at 1 again.
    setLunaSvgGlobalOrdinal(1);
    const auto doc = Load(std::string("<svg>") + GetParam().body + "</svg>");
    ASSERT_TRUE(doc);
    const std::vector<uint32_t> list = GetParam().list;
    EXPECT_EQ(doc->toSVG(&list, false, 3),
              std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" "
                          "xmlns:xlink=\"http://www.w3.org/1999/xlink\">\n") +
                  GetParam().expected + "</svg>\n");
}

// The case name becomes part of the test name, where googletest takes only letters, digits and
// underscores and wants no duplicates.
INSTANTIATE_TEST_SUITE_P(Lists, SvgWriterSelection, ::testing::ValuesIn(kSelections),
                         [](const auto& info) { return std::string(info.param.name); });

// Both nodes carry 0 and the list asks for 0, but neither is written, so 0 can serve as the number
// of a node that no list reaches. Only the root's lines remain.
TEST(SvgWriter, OrdinalZeroIsNeverSelected)
{
    setLunaSvgGlobalOrdinal(1);
    const auto doc = Load("<svg><g><rect/></g></svg>");
    ASSERT_TRUE(doc);
    First(*doc, ElementID::G)->setOrdinal(0);
    First(*doc, ElementID::Rect)->setOrdinal(0);
    const std::vector<uint32_t> list{0};
    EXPECT_EQ(doc->toSVG(&list, true, 3), "<svg xmlns=\"http://www.w3.org/2000/svg\">\n</svg>\n");
}

// One element, the mode to write it in and its exact text, without any root around it.
struct ElementCase
{
    const char* name;
    const char* element;
    bool minify;
    const char* expected;
};

// Several cases show where a missing value comes from: the ellipse without ry takes it from r, and
// the radial gradient's fx takes cx, here 10, while fy takes the default cy of 50%. Minify
// rewrites shape numbers, 1.50 becoming 1.5 and 50% becoming 50, but leaves polygon points and the
// gradient's percentages as they are.
const ElementCase kElements[] = {
    {"RectDefaultsInBothModes", "<rect width='50%' height='10px'/>", false,
     "<rect x=\"0\" y=\"0\" width=\"50%\" height=\"10px\"/>\n"},
    {"RectUnitsDroppedUnderMinify", "<rect width='50%' height='10px' ry='1.50'/>", true,
     "<rect width=\"50\" height=\"10\" ry=\"1.5\"/>\n"},
    {"EllipseZeroPointZeroKeepsItsText", "<ellipse rx='0.0' r='3'/>", false,
     "<ellipse cx=\"0\" cy=\"0\" rx=\"0.0\" ry=\"3\"/>\n"},
    {"PolygonPointsUnchanged", "<polygon points='0,0  1.50,2' fill='red'/>", true,
     "<polygon fill=\"red\" points=\"0,0  1.50,2\"/>\n"},
    {"CommonAttributesInTheirOrder",
     "<path d='M0 0' stroke='red' class='c' transform='scale(2)' font-size='3' id='p' opacity='1' "
     "clip-path='url(#c)'/>",
     false,
     "<path id=\"p\" class=\"c\" transform=\"scale(2)\" opacity=\"1\" stroke=\"red\" clip-path=\"url(#c)\" "
     "font-size=\"3\" d=\"M0 0\"/>\n"},
    {"GradientHrefBothNames", "<linearGradient href='#g'/>", false,
     "<linearGradient xlink:href=\"#g\" href=\"#g\" x1=\"0%\" y1=\"0%\" x2=\"100%\" y2=\"0%\">\n"
     "</linearGradient>\n"},
    {"GradientHrefOnlyUnderMinify", "<linearGradient href='#g' gradientUnits='userSpaceOnUse'/>", true,
     "<linearGradient href=\"#g\" x1=\"0%\" y1=\"0%\" x2=\"100%\" y2=\"0%\" gradientUnits=\"userSpaceOnUse\">\n"
     "</linearGradient>\n"},
    {"RadialFocusDefaultsToCentre", "<radialGradient cx='10' spreadMethod='pad'/>", false,
     "<radialGradient cx=\"10\" cy=\"50%\" r=\"50%\" fx=\"10\" fy=\"50%\" spreadMethod=\"pad\">\n"
     "</radialGradient>\n"},
    {"QuoteInAValueIsEscaped", "<g id='a&quot;b'/>", false, "<g id=\"a&quot;b\">\n</g>\n"},
};

// The case as the test listing names it.
void PrintTo(const ElementCase& c, std::ostream* os)
{
    *os << c.name;
}

class SvgWriterElement : public ::testing::TestWithParam<ElementCase> {};

// Writes a single element through serializeElement. No list is passed, so ordinals play no part
// and the counter needs no reset.
TEST_P(SvgWriterElement, Writes)
{
    const auto doc = Load(std::string("<svg>") + GetParam().element + "</svg>");
    ASSERT_TRUE(doc);
    // Takes the root's first child and casts it unchecked, so a case's text must begin with an
    // element the loader keeps, not with text. The document has to outlive this handle.
    const Element e(static_cast<SVGElement*>(doc->rootElement()->children()[0].get()));
    EXPECT_EQ(doc->serializeElement(e, nullptr, GetParam().minify, 3), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SvgWriterElement, ::testing::ValuesIn(kElements),
                         [](const auto& info) { return std::string(info.param.name); });

// Minify rounds the root's size to whole numbers, 24.6 becoming 25. A viewBox is made from the
// rounded size only if both width and height are present and the document has none of its own; an
// existing one is kept, and width alone gives none.
TEST(SvgWriter, RootSizeUnderMinify)
{
    const struct
    {
        const char* root;
        const char* line;
    } cases[] = {
        {"width='24.6' height='10'", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"25\" height=\"10\" "
                                     "viewBox=\"0 0 25 10\">"},
        {"width='24.6' height='10' viewBox='1 2 3 4'",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"25\" height=\"10\" viewBox=\"1 2 3 4\">"},
        {"width='5'", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"5\">"},
    };
    for (const auto& c : cases) {
        const auto doc = Load(std::string("<svg ") + c.root + "/>");
        ASSERT_TRUE(doc);
        // A root with no children is still written as an opening and a closing line, not as a
        // self-closing tag.
        EXPECT_EQ(doc->toSVG(nullptr, true, 5), std::string(c.line) + "\n</svg>\n") << c.root;
    }
}

// One number that cannot be read, at any depth, empties the whole minified text instead of
// dropping just that attribute. The same document still writes without minify, which copies the
// stored text and need not read it as a number.
TEST(SvgWriter, UnreadableNumberUnderMinifyGivesNoText)
{
    // The bad values are words, or numbers such as 1e99 that lie beyond the range of a float.
    for (const char* body : {"<rect width='auto'/>", "<g><circle r='1e99'/></g>", "<stop stop-opacity='high'/>",
                             "<svg width='x'/>", "<path d='M99999999999999999999999999999999999999999 0'/>"}) {
        const auto doc = Load(std::string("<svg>") + body + "</svg>");
        ASSERT_TRUE(doc) << body;
        EXPECT_EQ(doc->toSVG(nullptr, true, 3), "") << body;
        EXPECT_NE(doc->toSVG(nullptr, false, 3), "") << body;
    }
}

// Feeds both modes to xmllint, an XML parser independent of this library. The document holds
// escaped text and a gradient reference, which is written as xlink:href as well as href without
// minify, and as href alone with it.
TEST(SvgWriter, OutsideReaderAcceptsBothModes)
{
    // Checked first, since a missing xmllint would otherwise look like rejected output.
    if (!XmllintAvailable())
        GTEST_SKIP() << "xmllint not installed";
    const auto doc = Load("<svg xmlns:xlink='http://www.w3.org/1999/xlink' width='10' height='10'>"
                          "<defs><linearGradient id='a'><stop offset='0' stop-color='red'/></linearGradient>"
                          "<linearGradient id='b' xlink:href='#a' x2='0.5'/></defs>"
                          "<rect fill='url(#b)' width='10' height='10'/><text>a &lt; b &amp; c</text></svg>");
    ASSERT_TRUE(doc);
    EXPECT_TRUE(XmllintAccepts(doc->toSVG(nullptr, true, 3)));
    EXPECT_TRUE(XmllintAccepts(doc->toSVG(nullptr, false, 3)));
}

} // namespace
