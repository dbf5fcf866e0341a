// The older serializer of one element: its own attributes per kind, the
// children through the minified writer, every value escaped.
#include "SvgDomTestSupport.h"
#include "WriterDocuments.h"

#include <gtest/gtest.h>

using namespace svgdom;
using namespace svgdomtest;

namespace {

// Calls the older serializer on one element for the tests here. The element is wrapped in an
// Element handle, and the list pointer is passed on as it is, so the default null means no list at
// all, which is not the same as an empty one. The last argument is fixed at 2, the value the
// direct calls to serializeCommonElementAttributes at the end also use, so both routes stay
// comparable.
std::string Old(const Document& doc, SVGElement* e, bool minify, const std::vector<uint32_t>* list = nullptr)
{
    return doc.serializeElement_Old(Element(e), list, minify, 2);
}

TEST(OldSerializer, WorkedRows)
{
    // The counter is shared by the whole process; setting it before the load keeps the ordinals of
    // this document independent of the tests that ran earlier.
    setLunaSvgGlobalOrdinal(1);
    const auto doc = Load(kWorkedExample);
    ASSERT_TRUE(doc);
    EXPECT_EQ(Old(*doc, First(*doc, ElementID::Rect), true), "<rect x=\"0\" y=\"0\" width=\"10\" height=\"5\"/>\n");
    EXPECT_EQ(Old(*doc, First(*doc, ElementID::Ellipse), true),
              "<ellipse cx=\"12\" cy=\"12\" rx=\"10\" ry=\"10\"/>\n");
    EXPECT_EQ(Old(*doc, First(*doc, ElementID::Path), true), "<path d=\"M10 20 L30.5-.25 Z\"/>\n");
    // The rect inside the group goes through the minified writer, so it has no x or y and keeps
    // rx. A rect asked for directly, as in the first row, gets x and y written as 0 and no radius.
    EXPECT_EQ(Old(*doc, First(*doc, ElementID::G), true),
              "<g fill=\"#f00\" opacity=\".5\">\n"
              "<rect width=\"10\" height=\"5\" rx=\"2.5\"/>\n"
              "<circle cx=\"12\" cy=\"12\" r=\"10\"/>\n"
              "<path d=\"M10 20 L30.5-.25 Z\"/>\n"
              "</g>\n");
    // Under minify the opacity loses its leading zero (.75), but the offset keeps it (0.5).
    EXPECT_EQ(Old(*doc, First(*doc, ElementID::Stop), true),
              "<stop offset=\"0.5\" stop-color=\"#fff\" stop-opacity=\".75\"/>\n");
    // Just the opening tag is compared, by cutting at the first newline; the children that follow
    // are left out. Without minify the width stays 24.4, while a minified root rounds its sizes.
    const std::string root = Old(*doc, doc->rootElement(), false);
    EXPECT_EQ(root.substr(0, root.find('\n')),
              "<svg version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
              "id=\"root\" width=\"24.4\" height=\"24\">");
    // The same group as in the minified row above, now with its colour and opacity unshortened:
    // #FF0000 instead of #f00 and 0.5 instead of .5.
    const std::string g = Old(*doc, First(*doc, ElementID::G), false);
    EXPECT_EQ(g.substr(0, g.find('\n')), "<g fill=\"#FF0000\" opacity=\"0.5\">");
}

// One row of the table. The element text must produce exactly the node to be written as the first
// child of the wrapping svg, and the name doubles as the test name, so it has to be unique and
// made of letters, digits or underscores.
struct OldCase
{
    const char* name;
    const char* element;
    bool minify;
    const char* expected;
};

// Missing geometry is filled with defaults, and a missing fx or fy follows cx or cy. A radius
// gives way to r when its text is zero: minify first shortens 0.0 to 0, so rx becomes 3, while
// without minify the text 0.0 is kept and just the missing ry takes 3. An empty radius counts as
// given. For a root under minify, 32.7 rounds to 33, and the added viewBox uses the rounded sizes.
// A stroke width of 1px is dropped on a group, but a root keeps its width of 1.
const OldCase kCases[] = {
    {"RectNeverWritesRadii", "<rect rx='2' width='1'/>", false, "<rect x=\"0\" y=\"0\" width=\"1\" height=\"0\"/>\n"},
    {"RectWithoutAttributes", "<rect/>", false, "<rect x=\"0\" y=\"0\" width=\"0\" height=\"0\"/>\n"},
    {"EmptyRadiusIsWritten", "<ellipse rx='' ry='1'/>", false,
     "<ellipse cx=\"0\" cy=\"0\" rx=\"\" ry=\"1\"/>\n"},
    {"ShortenedZeroRadiusTakesR", "<ellipse rx='0.0' r='3'/>", true, "<ellipse cx=\"0\" cy=\"0\" rx=\"3\" ry=\"3\"/>\n"},
    {"ZeroPointZeroKeptWithoutMinify", "<ellipse rx='0.0' r='3'/>", false,
     "<ellipse cx=\"0\" cy=\"0\" rx=\"0.0\" ry=\"3\"/>\n"},
    {"PolygonWithoutPoints", "<polygon/>", false, "<polygon points=\"\"/>\n"},
    {"PathAlwaysWritesD", "<path/>", true, "<path d=\"\"/>\n"},
    {"TextUseAndClipPathWriteNothing", "<text><tspan>a</tspan></text>", false, ""},
    {"LinearGradientDefaults", "<linearGradient/>", false,
     "<linearGradient x1=\"0%\" y1=\"0%\" x2=\"100%\" y2=\"0%\">\n</linearGradient>\n"},
    {"RadialGradientDefaults", "<radialGradient cx='10'/>", false,
     "<radialGradient cx=\"10\" cy=\"50%\" r=\"50%\" fx=\"10\" fy=\"50%\">\n</radialGradient>\n"},
    {"UnitStrokeWidthDropped", "<g id='g' stroke-width='1px' stroke='#FF0000'/>", false,
     "<g id=\"g\" stroke=\"#FF0000\">\n</g>\n"},
    {"IdDroppedUnderMinify", "<g id='g' stroke-width='2.50' stroke='#FF0000'/>", true,
     "<g stroke=\"#f00\" stroke-width=\"2.5\">\n</g>\n"},
    {"GradientKeepsItsIdUnderMinify", "<linearGradient id='lg'/>", true,
     "<linearGradient id=\"lg\" x1=\"0%\" y1=\"0%\" x2=\"100%\" y2=\"0%\">\n</linearGradient>\n"},
    {"DefsHasNoAttributes", "<defs id='d'><rect/></defs>", false,
     "<defs>\n<rect x=\"0\" y=\"0\" width=\"0\" height=\"0\"/>\n</defs>\n"},
    {"StoredQuoteIsEscaped", "<polygon points='1 2\"/&gt;&lt;script' fill='a&quot;b'/>", false,
     "<polygon fill=\"a&quot;b\" points=\"1 2&quot;/&gt;&lt;script\"/>\n"},
    {"RootSizesUnderMinify", "<svg width='48px' height='32.7'/>", true,
     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" height=\"33\" viewBox=\"0 0 48 33\">\n</svg>\n"},
    // The paint a root passes down is kept as the minified writer keeps it.
    {"RootKeepsItsPaintUnderMinify",
     "<svg width='24' height='24' id='i' class='c' fill='none' stroke='currentColor' stroke-width='2.00' "
     "stroke-linecap='round' color='#FF0000'/>",
     true,
     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\" fill=\"none\" "
     "stroke=\"currentColor\" stroke-width=\"2\" stroke-linecap=\"round\" color=\"#f00\">\n</svg>\n"},
    {"RootKeepsItsPaintAsWritten",
     "<svg width='24' height='24' id='i' class='c' fill='none' stroke='currentColor' stroke-width='1' "
     "stroke-miterlimit='2' color='#FF0000'/>",
     false,
     "<svg version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
     "id=\"i\" class=\"c\" width=\"24\" height=\"24\" fill=\"none\" stroke=\"currentColor\" stroke-width=\"1\" "
     "stroke-miterlimit=\"2\" color=\"#FF0000\">\n</svg>\n"},
};

// The case as the test listing names it.
void PrintTo(const OldCase& c, std::ostream* os)
{
    *os << c.name;
}

// The fixture holds nothing itself; it gives TEST_P its parameter. A copied row stays valid
// because its pointers refer to string literals.
class OldSerializerElement : public ::testing::TestWithParam<OldCase> {};

TEST_P(OldSerializerElement, Writes)
{
    // The three root rows become an svg nested in this outer svg, and the inner one is what gets
    // written; it still comes out with the namespace and size handling of a root.
    const auto doc = Load(std::string("<svg>") + GetParam().element + "</svg>");
    ASSERT_TRUE(doc);
    // Index 0 needs the row to yield an element node. A tag the parser does not know would leave
    // no child here, and leading text would make the cast wrong.
    EXPECT_EQ(Old(*doc, static_cast<SVGElement*>(doc->rootElement()->children()[0].get()), GetParam().minify),
              GetParam().expected);
}

// ValuesIn copies the rows, and the lambda turns each name into the suffix of the test, so a
// failing row can be run alone by its name.
INSTANTIATE_TEST_SUITE_P(Kinds, OldSerializerElement, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OldSerializer, PathDataGoesThroughUtf8RepairAndEscaping)
{
    // A byte that is no UTF-8 is read as Windows-1252.
    const auto doc = Load("<svg><path/></svg>");
    ASSERT_TRUE(doc);
    // The value is set after the load, so the bytes reach the serializer without passing the XML
    // parser. E9 opens a three-byte UTF-8 sequence, but just one continuation byte follows, so
    // each byte is converted by itself: E9 becomes C3 A9 and 80 becomes E2 82 AC.
    First(*doc, ElementID::Path)->setAttribute(PropertyID::D, "M0 0 <\xE9\x80");
    EXPECT_EQ(Old(*doc, First(*doc, ElementID::Path), false), "<path d=\"M0 0 &lt;\xC3\xA9\xE2\x82\xAC\"/>\n");
}

TEST(OldSerializer, UnlistedGroupWritesItsChildrenByTheList)
{
    setLunaSvgGlobalOrdinal(1);
    const auto doc = Load("<svg><g fill='red'><rect/><line/></g></svg>"); // g 2, rect 3, line 4
    ASSERT_TRUE(doc);
    // Neither the group (2) nor the rect (3) is listed, so the group's tags and the rect are left
    // out and the line (4) stands alone.
    const std::vector<uint32_t> list{4};
    EXPECT_EQ(Old(*doc, First(*doc, ElementID::G), false, &list), "<line x1=\"0\" y1=\"0\" x2=\"0\" y2=\"0\"/>\n");
    // An empty list selects nothing, unlike a null list, so the rect with ordinal 3 gives no text.
    const std::vector<uint32_t> none;
    EXPECT_EQ(Old(*doc, First(*doc, ElementID::Rect), false, &none), "");
    First(*doc, ElementID::Rect)->setOrdinal(0); // ordinal 0 counts as selected here
    EXPECT_EQ(Old(*doc, First(*doc, ElementID::Rect), false, &none),
              "<rect x=\"0\" y=\"0\" width=\"0\" height=\"0\"/>\n");
}

TEST(OldSerializer, UnreadableNumberUnderMinifyGivesNoText)
{
    // The first group has a readable rect before the unreadable one, which shows that a bad number
    // in one child empties the whole text, the good sibling and the group's tags included.
    const auto doc = Load("<svg><g><rect/><rect width='wide'/></g><g opacity='x'/></svg>");
    ASSERT_TRUE(doc);
    EXPECT_EQ(Old(*doc, First(*doc, ElementID::G), true), "");
    // The last argument of First counts from zero, so 1 means the second group, where the bad
    // number is in the group's own opacity.
    EXPECT_EQ(Old(*doc, First(*doc, ElementID::G, 1), true), "");
    // The attribute writer alone behaves the same way: empty under minify, where the number has to
    // be read, and the text as written without minify. Its result starts with a space, ready to
    // follow a tag name.
    EXPECT_EQ(doc->serializeCommonElementAttributes(Element(First(*doc, ElementID::G, 1)), true, 2), "");
    EXPECT_EQ(doc->serializeCommonElementAttributes(Element(First(*doc, ElementID::G, 1)), false, 2),
              " opacity=\"x\"");
}

} // namespace
