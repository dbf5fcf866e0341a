/*
 * Runs the style pass over small SVG texts and compares the resulting markup exactly, so attribute
 * order and sheet text count as much as values. The table rows go through one parameterized test:
 * the body is wrapped in an svg root, parsed, rewritten in place by VxApplySvgStyles and written
 * back as compact text. The tests after the table build their own root, because the root is
 * treated differently from the elements below it. The last one looks at GetSvgStyles alone, which
 * lists selectors and bodies without changing the tree.
 */
#include <gtest/gtest.h>

#include "SvgTestDocuments.h"
#include "library/SvgStyleSheets.h"

namespace {

// Plain pointers are enough because the rows hold string literals, which outlive every copy gtest
// makes of a row. Style elements stay in the document, so the expected text must repeat the sheet
// as the XML reader returns it.
struct Case {
    const char* name;
    const char* body;     // inside the svg root
    const char* expected; // the root's children afterwards
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it a failing row would be shown as the raw bytes of three pointers instead of by its
// name.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class SvgStyleSheetRewrite : public ::testing::TestWithParam<Case> {};

TEST_P(SvgStyleSheetRewrite, TurnsDeclarationsIntoAttributes)
{
    const Case& c = GetParam();
    // The root made here carries nothing but its namespace, so a width inherited in a row must
    // come from the row's own body.
    auto document = svgtest::Svg(c.body);
    // Parse gives null for text that is not well-formed, so a mistyped row stops here instead of
    // being dereferenced below.
    ASSERT_TRUE(document);
    VxApplySvgStyles(document.get());
    // Only the root's children are compared; what happens to the root itself is checked by the
    // tests after the table.
    EXPECT_EQ(svgtest::Body(*document), c.expected);
}

// A declared attribute is taken out and put at the end. With fill between a and b and the style
// stroke:red, fill:blue, stroke:green, the result is a, b, fill, stroke, since stroke was declared
// last; the added stroke-width follows. An element with a stroke but no usable width gets the
// inherited one, or 1.0. In these rows class goes once a class rule has supplied a declaration,
// and stays when nothing matched or the body was empty. The universal selector reaches the style
// element too, hence its opacity. New rows belong at the end, because gtest numbers them by
// position.
INSTANTIATE_TEST_SUITE_P(
    Table, SvgStyleSheetRewrite,
    ::testing::Values(
        Case{"class rule replaces attribute",
             "<style>.st0{fill:#FFFFFF;}</style><path class=\"st0\" fill=\"#000000\" d=\"M0 0\"/>",
             "<style>.st0{fill:#FFFFFF;}</style><path d=\"M0 0\" fill=\"#FFFFFF\"/>"},
        Case{"inline style beats class rule",
             "<style>.st0{fill:#FFFFFF;}</style><path class=\"st0\" fill=\"#000000\" style=\"fill:#FF0000\"/>",
             "<style>.st0{fill:#FFFFFF;}</style><path fill=\"#FF0000\"/>"},
        Case{"two class names match nothing",
             "<style>.st0{fill:#FFFFFF;}.st1{stroke:none;}</style><path class=\"st0 st1\" fill=\"#000000\"/>",
             "<style>.st0{fill:#FFFFFF;}.st1{stroke:none;}</style><path class=\"st0 st1\" fill=\"#000000\"/>"},
        Case{"blanks around names and values are no part of them",
             "<style>.a {fill:red} .fil { fill: green ; stroke : #000 }</style><path class=\"a\"/>"
             "<path class=\"fil\"/><path class=\"fil \"/>",
             "<style>.a {fill:red} .fil { fill: green ; stroke : #000 }</style><path fill=\"red\"/>"
             "<path fill=\"green\" stroke=\"#000\" stroke-width=\"1.0\"/><path class=\"fil \"/>"},
        Case{"of equal selectors the later rule wins; later declarations win within a body",
             "<style>\n\t.a{fill:#111111;stroke:#222222;stroke:#444444}\r\n.a{fill:#333333}</style><path class=\"a\"/>",
             // (the XML reader itself drops the first line end and the carriage return)
             "<style>\t.a{fill:#111111;stroke:#222222;stroke:#444444}\n.a{fill:#333333}</style>"
             "<path stroke=\"#444444\" fill=\"#333333\" stroke-width=\"1.0\"/>"},
        Case{"each declared attribute moves behind the others, in the order last declared",
             "<path a=\"1\" fill=\"#000\" b=\"2\" style=\" stroke:red;fill : blue;;x;stroke:green; \"/>",
             "<path a=\"1\" b=\"2\" fill=\"blue\" stroke=\"green\" stroke-width=\"1.0\"/>"},
        Case{"empty body leaves the class",
             "<style>.e{}</style><path class=\"e\"/>",
             "<style>.e{}</style><path class=\"e\"/>"},
        Case{"stroke width is stated for every stroke",
             "<path stroke=\"#000000\"/><path stroke=\"none\"/><path stroke=\"#000000\" stroke-width=\"3\"/>"
             "<g stroke=\"#FF0000\"><path/></g><path stroke=\"#000000\" stroke-width=\"\"/>",
             "<path stroke=\"#000000\" stroke-width=\"1.0\"/><path stroke=\"none\" stroke-width=\"1.0\"/>"
             "<path stroke=\"#000000\" stroke-width=\"3\"/>"
             "<g stroke=\"#FF0000\" stroke-width=\"1.0\"><path/></g><path stroke=\"#000000\" stroke-width=\"1.0\"/>"},
        Case{"sheet in nested defs is read",
             "<defs><defs><style>.x{fill:#00FF00}</style></defs></defs><rect class=\"x\"/>",
             "<defs><defs><style>.x{fill:#00FF00}</style></defs></defs><rect fill=\"#00FF00\"/>"},
        Case{"sheet in a group is not read",
             "<g><style>.x{fill:#00FF00}</style></g><rect class=\"x\"/>",
             "<g><style>.x{fill:#00FF00}</style></g><rect class=\"x\"/>"},
        Case{"only the first style element of a level",
             "<style>.x{fill:#00FF00}</style><style>.y{fill:#0000FF}</style><rect class=\"x\"/><rect class=\"y\"/>",
             "<style>.x{fill:#00FF00}</style><style>.y{fill:#0000FF}</style><rect fill=\"#00FF00\"/><rect class=\"y\"/>"},
        Case{"defs rules are read first, so the level's own sheet wins over them",
             "<defs><style>.x{fill:#111111}</style></defs><style>.x{fill:#222222}</style><rect class=\"x\"/>",
             "<defs><style>.x{fill:#111111}</style></defs><style>.x{fill:#222222}</style><rect fill=\"#222222\"/>"},
        Case{"empty declaration value is dropped, style removed",
             "<path style=\"fill:;stroke:#0000FF\"/>",
             "<path stroke=\"#0000FF\" stroke-width=\"1.0\"/>"},
        Case{"malformed pieces are dropped",
             "<path style=\";;nonsense;:x;fill: #FFFFFF\"/>",
             "<path fill=\"#FFFFFF\"/>"},
        Case{"a stroke states the width it inherits",
             "<g stroke-width=\"3\"><path stroke=\"#000000\"/><g style=\"stroke-width:4\"><g stroke=\"#FF0000\">"
             "<path/></g></g></g>",
             "<g stroke-width=\"3\"><path stroke=\"#000000\" stroke-width=\"3\"/><g stroke-width=\"4\">"
             "<g stroke=\"#FF0000\" stroke-width=\"4\"><path/></g></g></g>"},
        Case{"gradient stops get their attributes",
             "<linearGradient><stop style=\"stop-color:#FF8000;stop-opacity:0.5\"/></linearGradient>",
             "<linearGradient><stop stop-color=\"#FF8000\" stop-opacity=\"0.5\"/></linearGradient>"},
        Case{"character data reads as text",
             "<style><![CDATA[.c{fill:#ABCDEF}]]></style><circle class=\"c\"/>",
             "<style>.c{fill:#ABCDEF}</style><circle fill=\"#ABCDEF\"/>"},
        Case{"element selectors, comments and at-rules do not disturb class rules",
             "<style>/* .x{fill:#000000} */svg{fill:red}@media print{.p{fill:#000000}}.st1{fill:#0000FF}</style>"
             "<path class=\"st1\"/><path class=\"x\"/>",
             "<style>/* .x{fill:#000000} */svg{fill:red}@media print{.p{fill:#000000}}.st1{fill:#0000FF}</style>"
             "<path fill=\"#0000FF\"/><path class=\"x\"/>"},
        Case{"id beats class beats type, whatever their order",
             "<style>rect{fill:#0000FF}#a{fill:#00FF00}.c{fill:#FF0000}</style>"
             "<rect id=\"a\" class=\"c\"/><rect class=\"c\"/><rect/>",
             "<style>rect{fill:#0000FF}#a{fill:#00FF00}.c{fill:#FF0000}</style>"
             "<rect id=\"a\" fill=\"#00FF00\"/><rect fill=\"#FF0000\"/><rect fill=\"#0000FF\"/>"},
        Case{"child and descendant combinators",
             "<style>g > rect{fill:#00FF00} svg rect{stroke:#000000}</style><g><rect/><a><rect/></a></g>",
             "<style>g > rect{fill:#00FF00} svg rect{stroke:#000000}</style>"
             "<g><rect fill=\"#00FF00\" stroke=\"#000000\" stroke-width=\"1.0\"/>"
             "<a><rect stroke=\"#000000\" stroke-width=\"1.0\"/></a></g>"},
        Case{"attribute selectors match the attributes as written",
             "<style>[fill]{stroke:#FF0000}[fill=none]{stroke:#0000FF}</style>"
             "<rect fill=\"none\"/><rect fill=\"#000\"/><rect/>",
             "<style>[fill]{stroke:#FF0000}[fill=none]{stroke:#0000FF}</style>"
             "<rect fill=\"none\" stroke=\"#0000FF\" stroke-width=\"1.0\"/>"
             "<rect fill=\"#000\" stroke=\"#FF0000\" stroke-width=\"1.0\"/><rect/>"},
        Case{"important rules beat the style attribute, which beats other rules",
             "<style>#a{fill:#FF0000 !important}rect{fill:#0000FF}</style>"
             "<rect id=\"a\" fill=\"#000000\" style=\"fill:#00FF00\"/><rect style=\"fill:#00FF00\"/>"
             "<rect style=\"fill:#00FF00!important\" id=\"a\"/>",
             "<style>#a{fill:#FF0000 !important}rect{fill:#0000FF}</style>"
             "<rect id=\"a\" fill=\"#FF0000\"/><rect fill=\"#00FF00\"/><rect id=\"a\" fill=\"#00FF00\"/>"},
        Case{"universal selector and selector lists",
             "<style>*{opacity:0.5} .a, #b{fill:#00FF00}</style><g><rect class=\"a\"/><rect id=\"b\"/></g>",
             "<style opacity=\"0.5\">*{opacity:0.5} .a, #b{fill:#00FF00}</style><g opacity=\"0.5\">"
             "<rect opacity=\"0.5\" fill=\"#00FF00\"/><rect id=\"b\" opacity=\"0.5\" fill=\"#00FF00\"/></g>"},
        Case{"selectors of other kinds apply to nothing",
             "<style>rect:first-child{fill:#FF0000} g + rect{fill:#FF0000} svg|rect{fill:#FF0000}</style>"
             "<g/><rect/>",
             "<style>rect:first-child{fill:#FF0000} g + rect{fill:#FF0000} svg|rect{fill:#FF0000}</style>"
             "<g/><rect/>"},
        Case{"deep descendants are rewritten",
             "<style>.d{stroke:#123456}</style><g><g><path class=\"d\"/></g></g>",
             "<style>.d{stroke:#123456}</style><g><g><path stroke=\"#123456\" stroke-width=\"1.0\"/></g></g>"}));

// The root matches .r, has a style and has a stroke without a width, yet nothing on it changes.
// The path below it with the same class is rewritten. It gains no stroke-width, because it has no
// stroke attribute of its own, only one it would inherit.
TEST(SvgStyleSheetRoot, RootKeepsOwnClassAndStyle)
{
    // Parsed directly, because the Svg helper gives no way to put attributes on the root.
    auto document = svgtest::Parse("<svg class=\"r\" style=\"fill:#FF0000\" stroke=\"#000000\">"
                                   "<style>.r{fill:#00FF00}</style><path class=\"r\"/></svg>");
    ASSERT_TRUE(document);
    VxApplySvgStyles(document.get());
    // Markup on the root, not Body, since the root's own attributes are what matters here.
    EXPECT_EQ(svgtest::Markup(document->GetRoot()),
              "<svg class=\"r\" style=\"fill:#FF0000\" stroke=\"#000000\">"
              "<style>.r{fill:#00FF00}</style><path fill=\"#00FF00\"/></svg>");
}

// Although the root is not rewritten, its width still counts for inheritance, whether it is given
// as an attribute or as a style declaration.
TEST(SvgStyleSheetRoot, AStrokeBelowTheRootTakesTheRootsWidth)
{
    auto document = svgtest::Parse("<svg stroke-width=\"2\"><path stroke=\"#000000\"/></svg>");
    ASSERT_TRUE(document);
    VxApplySvgStyles(document.get());
    EXPECT_EQ(svgtest::Body(*document), "<path stroke=\"#000000\" stroke-width=\"2\"/>");
    // A fresh document is needed because the pass changes the tree in place; the assignment frees
    // the first one. The blank after the colon must not reach the value, so the path gets 1.5
    // exactly.
    document = svgtest::Parse("<svg style=\"stroke-width: 1.5\"><path stroke=\"#000000\"/></svg>");
    ASSERT_TRUE(document);
    VxApplySvgStyles(document.get());
    EXPECT_EQ(svgtest::Body(*document), "<path stroke=\"#000000\" stroke-width=\"1.5\"/>");
}

// The two arrays run in parallel: names[i] is the selector of the rule whose declarations are
// bodies[i].
TEST(SvgStyleSheetRoot, ListsHoldRulesInReadingOrder)
{
    auto document = svgtest::Svg("<style>.a{fill:red}.a,.b{x:y}.c {z:w}</style>");
    wxArrayString names, bodies;
    GetSvgStyles(document->GetRoot(), names, bodies);
    // Fatal, because the lines below index the arrays and need all three entries.
    ASSERT_EQ(names.GetCount(), 3u);
    EXPECT_EQ(names[0], ".a");
    // A selector list stays one entry with its comma; it is not split into one entry for each
    // selector.
    EXPECT_EQ(names[1], ".a,.b");
    // The blank between the selector and the brace is no part of the name.
    EXPECT_EQ(names[2], ".c");
    // The body comes without its braces.
    EXPECT_EQ(bodies[1], "x:y");
}

} // namespace
