/*
 * Checks the code that copies and rescales SVG shapes, at three levels: copying children into
 * another node, rebuilding a whole document, and removing what is not drawn. Input markup is
 * parsed, one library call transforms it, and the result is turned back into text for an exact
 * comparison. The copy tests collect their output in a detached g node, while the document tests
 * look at the root the call leaves behind. Style sheets have to be applied as attributes before a
 * copy can respect them, and two tests show that both steps work together. The last test repeats a
 * rescale under a locale with a decimal comma.
 */
#include <gtest/gtest.h>

#include <wx/sstream.h>

#include "CommaLocale.h"
#include "SvgTestDocuments.h"
#include "library/SvgRescaling.h"
#include "library/SvgStyleSheets.h"

namespace {

// Returns the markup of the copied children joined without separators, leaving out the g that
// collected them. A copy that drops everything therefore gives an empty string, as the row with
// Path and RECT expects.
std::string Copy(const std::string& body, double scale, const wxString& suffix = wxString())
{
    auto document = svgtest::Svg(body);
    // EXPECT is used because the ASSERT macros return without a value and so do not compile in a
    // function that returns a string.
    EXPECT_TRUE(document);
    // A stack node is enough: it belongs to no document, and its destructor deletes the children
    // that were added to it.
    wxXmlNode destination(wxXML_ELEMENT_NODE, "g");
    AddSvgChildrenToSvg(document->GetRoot(), &destination, scale, suffix);
    std::string text;
    // Walks the sibling chain, so the text also checks that shapes keep their document order.
    for (const wxXmlNode* child = destination.GetChildren(); child; child = child->GetNext())
        text += svgtest::Markup(child);
    return text;
}

struct CopyCase {
    const char* body;
    // Multiplies lengths and coordinates; opacities and the miter limit are copied as they are.
    double scale;
    // Appended to the ids inside url(#...) references but not to the id attribute, so the url(#s)
    // of a stroke becomes url(#s_OV) for _OV.
    const char* suffix;
    const char* expected;
};

// The case as the test listing names it: the element copied and the scale.
void PrintTo(const CopyCase& c, std::ostream* os)
{
    *os << c.body << " x " << c.scale;
}

class SvgChildCopy : public ::testing::TestWithParam<CopyCase> {};

// The suffix converts from const char* to wxString at the call, so rows can hold plain literals.
TEST_P(SvgChildCopy, KeepsShapesAndPresentation)
{
    const CopyCase& c = GetParam();
    EXPECT_EQ(Copy(c.body, c.scale, c.suffix), c.expected);
}

// Numbers are reprinted without units or needless zeros: 40px at scale 2 gives 80. An id ending in
// a number between underscores loses that ending, so c1_2_ becomes c1, but Layer_1 stays.
// References are not shortened, hence url(#SVGID_1_) turns into url(#SVGID_1__OV). The tags b and
// c1 go only to shapes without an id and depend on the exact text of the fill: #ffffff in lower
// case gets none, and a white taken from a style is written in lower case first. A polygon without
// stroke-linejoin is given miter.
INSTANTIATE_TEST_SUITE_P(
    Table, SvgChildCopy,
    ::testing::Values(
        CopyCase{"<path d=\"M10 20 L30,40 Z\" fill=\"#FF0000\"/>", 0.1, "",
                 "<path d=\"M1,2L3,4Z\" fill=\"#FF0000\"/>"},
        // Scale 1 still reprints numbers; only the transform keeps its text.
        CopyCase{"<rect x=\"1.0\" y=\"2\" width=\"3\" height=\"4\" stroke-width=\"1.0\" transform=\"translate(1.0, 2)\"/>",
                 1, "", "<rect x=\"1\" y=\"2\" width=\"3\" height=\"4\" stroke-width=\"1\" transform=\"translate(1.0, 2)\"/>"},
        // Rounded rectangles keep their corner radii, scaled like the sides.
        CopyCase{"<rect x=\"10\" y=\"10\" width=\"30\" height=\"30\" rx=\"5\" ry=\"5\" transform=\"translate(10 20)\"/>",
                 0.1, "",
                 "<rect x=\"1\" y=\"1\" width=\"3\" height=\"3\" rx=\"0.5\" ry=\"0.5\" transform=\"translate(1 2)\"/>"},
        CopyCase{"<rect ry=\"2px\" width=\"8\" height=\"6\" rx=\"3\"/>", 10, "",
                 "<rect width=\"80\" height=\"60\" rx=\"30\" ry=\"20\"/>"},
        CopyCase{"<rect width=\"8\" height=\"6\" rx=\"1.5\"/><rect width=\"8\" height=\"6\" rx=\"\" ry=\"4\"/>", 10, "",
                 "<rect width=\"80\" height=\"60\" rx=\"15\"/><rect width=\"80\" height=\"60\" ry=\"40\"/>"},
        CopyCase{"<line x1=\"10\" y1=\"20\" x2=\"30\" y2=\"40px\"/>", 2, "",
                 "<line x1=\"20\" y1=\"40\" x2=\"60\" y2=\"80\"/>"},
        CopyCase{"<circle cx=\"10\" cy=\"20\" r=\"5\"/><ellipse cx=\"1\" cy=\"2\" rx=\"3\" ry=\"4\"/>", 10, "",
                 "<circle cx=\"100\" cy=\"200\" r=\"50\"/><ellipse cx=\"10\" cy=\"20\" rx=\"30\" ry=\"40\"/>"},
        CopyCase{"<polygon points=\"10,20 30,40\"/><polyline points=\"1 2 3 4\" stroke-linejoin=\"round\"/>", 0.1, "",
                 "<polygon points=\"1,2 3,4\" stroke-linejoin=\"miter\"/>"
                 "<polyline points=\"0.1,0.2 0.3,0.4\" stroke-linejoin=\"round\"/>"},
        CopyCase{"<path d=\"M0 0\"/>", 1, "", "<path d=\"M0,0\"/>"},
        // Tags: plain white is background, #212121 the first colour.
        CopyCase{"<path fill=\"#212121\"/><path fill=\"#FFFFFF\"/><path fill=\"#ffffff\"/>"
                 "<path style=\"fill:#FFFFFF\"/><path id=\"x\" fill=\"#FFFFFF\"/>",
                 1, "",
                 "<path id=\"c1\" fill=\"#212121\"/><path id=\"b\" fill=\"#FFFFFF\"/><path fill=\"#ffffff\"/>"
                 "<path fill=\"#ffffff\"/><path id=\"x\" fill=\"#FFFFFF\"/>"},
        CopyCase{"<path id=\"c1_2_\"/><path id=\"b_1_\"/><path id=\"Layer_1\"/><path id=\"a_b_c\"/>", 1, "",
                 "<path id=\"c1\"/><path id=\"b\"/><path id=\"Layer_1\"/><path id=\"a_b_c\"/>"},
        CopyCase{"<path id=\"SVGID_2_\" fill=\"url(#SVGID_1_)\" stroke=\"url(#s)\"/>", 1, "_OV",
                 "<path id=\"SVGID\" fill=\"url(#SVGID_1__OV)\" stroke=\"url(#s_OV)\"/>"},
        CopyCase{"<path id=\"p\" fill=\"url(#g)\"/>", 1, "", "<path id=\"p\" fill=\"url(#g)\"/>"},
        // The style scan ends at the first empty declaration.
        CopyCase{"<path fill=\"#00FF00\" stroke=\"#000000\" style=\"fill:#FF0000;;stroke:#0000FF\"/>", 1, "",
                 "<path fill=\"#ff0000\" stroke=\"#000000\"/>"},
        CopyCase{"<path fill=\"#00FF00\" stroke=\"#000000\" style=\"fill:;stroke-width:20\"/>", 0.1, "",
                 "<path stroke=\"#000000\" stroke-width=\"2\"/>"},
        // Attribute order of the copy is fixed; everything else is dropped.
        CopyCase{"<path transform=\"scale(2)\" stroke-opacity=\"0.1\" fill-opacity=\"0.2\" opacity=\"0.3\" "
                 "stroke-dashoffset=\"1\" stroke-linejoin=\"bevel\" stroke-miterlimit=\"4\" "
                 "stroke-linecap=\"round\" stroke-width=\"2\" stroke=\"#000000\" fill=\"#FF0000\" "
                 "fill-rule=\"evenodd\" id=\"z\" class=\"st0\" clip-path=\"url(#c)\" stroke-dasharray=\"1 2\" "
                 "display=\"inline\" visibility=\"visible\" d=\"M1 1\"/>",
                 10, "",
                 "<path d=\"M10,10\" id=\"z\" fill-rule=\"evenodd\" fill=\"#FF0000\" stroke=\"#000000\" "
                 "stroke-width=\"20\" stroke-linecap=\"round\" stroke-miterlimit=\"4\" stroke-linejoin=\"bevel\" "
                 "stroke-dasharray=\"10,20\" stroke-dashoffset=\"10\" "
                 "opacity=\"0.3\" fill-opacity=\"0.2\" stroke-opacity=\"0.1\" transform=\"scale(20)\"/>"},
        // What is not displayed is not written, with all it holds: by
        // attribute or style declaration, keywords in any case and with
        // white space around them.
        CopyCase{"<path d=\"M1 1\" display=\"none\"/><g display=\" NONE \" fill=\"#FF0000\"><path d=\"M2 2\"/></g>"
                 "<g style=\"fill:#FF0000;display:none\"><g><rect width=\"3\"/></g></g>"
                 "<circle r=\"4\" style=\"display : None\"/><path d=\"M5 5\" display=\"inline\"/>",
                 1, "", "<path d=\"M5,5\"/>"},
        // An invisible group keeps only the descendants that show again,
        // through nested groups; hidden and collapse hide, inherit and
        // unknown values inherit.
        CopyCase{"<g id=\"layer\" visibility=\"hidden\" fill=\"#0000FF\"><path d=\"M1 1\"/>"
                 "<g transform=\"translate(1 2)\"><rect width=\"2\" visibility=\"inherit\"/>"
                 "<circle r=\"3\" visibility=\"Visible \"/><line x2=\"1\" visibility=\"bogus\"/></g>"
                 "<ellipse rx=\"1\" visibility=\"visible\" style=\"visibility:collapse\"/></g>"
                 "<g visibility=\"collapse\"><path d=\"M9 9\"/><g visibility=\"visible\"/></g>"
                 "<g visibility=\"hidden\"><path d=\"M8 8\"/><g><path d=\"M7 7\"/></g></g>",
                 10, "",
                 "<g id=\"layer\" fill=\"#0000FF\"><g transform=\"translate(10 20)\"><circle r=\"30\"/></g></g>"
                 "<g><g/></g>"},
        // Dashes are rescaled like stroke widths, in lists of any
        // separators, from a style declaration too; keywords stay.
        CopyCase{"<path d=\"M0 0\" stroke-dasharray=\" 4, 2 1.5px \" stroke-dashoffset=\"3px\"/>"
                 "<g style=\"stroke-dasharray: 8 4; stroke-dashoffset :-2\"><path d=\"M0 0\"/></g>"
                 "<path d=\"M0 0\" stroke-dasharray=\"None \" stroke-dashoffset=\"inherit\"/>",
                 0.5, "",
                 "<path d=\"M0,0\" stroke-dasharray=\"2,1,0.75\" stroke-dashoffset=\"1.5\"/>"
                 "<g stroke-dasharray=\"4,2\" stroke-dashoffset=\"-1\"><path d=\"M0,0\"/></g>"
                 "<path d=\"M0,0\" stroke-dasharray=\"None\" stroke-dashoffset=\"inherit\"/>"},
        // Values are read without the white space around them, from
        // attributes and from style declarations.
        CopyCase{"<path d=\"M0 0\" stroke-linecap=\"round \" opacity=\" 0.5 \" stroke-width=\" 16 \" "
                 "fill=\" #FFFFFF\" stroke=\"url(#s) \" transform=\" scale(2) \"/>"
                 "<path d=\"M0 0\" style=\" fill : #212121 ; stroke-linejoin: round \"/>",
                 1, "_OV",
                 "<path d=\"M0,0\" id=\"b\" fill=\"#FFFFFF\" stroke=\"url(#s_OV)\" stroke-width=\"16\" "
                 "stroke-linecap=\"round\" opacity=\"0.5\" transform=\"scale(2)\"/>"
                 "<path d=\"M0,0\" id=\"c1\" fill=\"#212121\" stroke-linejoin=\"round\"/>"},
        // Groups keep their supported children only; other elements vanish.
        CopyCase{"<g id=\"grp\" fill=\"#FF0000\"><use href=\"#a\"/><path d=\"M1 2\"/><text>t</text></g>"
                 "<defs><path d=\"M5 5\"/></defs><clipPath><rect/></clipPath><use/><image/>",
                 1, "", "<g id=\"grp\" fill=\"#FF0000\"><path d=\"M1,2\"/></g>"},
        // Element names are compared exactly.
        CopyCase{"<Path d=\"M1 1\"/><RECT/>", 1, "", ""}));

// Serialises the whole document, including the doctype and comments that stand outside the root
// and so do not show up in the markup of the root node.
std::string Saved(const wxXmlDocument& document)
{
    // With a null target the stream writes to a string of its own, which GetString returns. The
    // converter matches the UTF-8 encoding of the text.
    wxStringOutputStream stream(nullptr, wxConvUTF8);
    document.Save(stream, 2);
    return stream.GetString().utf8_string();
}

// At scale 0.1 the box of 240 becomes 24 and the path coordinates shrink alike. The gradient's x2
// goes from 240 to 24 because it is given in user space, while the stop offset is a fraction and
// stays. The root is written anew with a fixed attribute list, so the old fill and transform are
// gone, and the shapes move into a g with the id icon.
TEST(SvgResizeXml, RebuildsDocumentWithDefsAndIconGroup)
{
    auto document = svgtest::Parse(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- editor -->\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 240 240\" fill=\"#FF0000\" transform=\"scale(2)\">"
        "<defs><linearGradient id=\"g1\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" x2=\"240\"><stop offset=\"0\" stop-color=\"#000000\"/></linearGradient></defs>"
        "<path d=\"M10 20 L30,40 Z\" fill=\"url(#g1)\"/>"
        "</svg>");
    ASSERT_TRUE(document);
    EXPECT_TRUE(ResizeSvgXml(document.get(), 0.1));
    EXPECT_EQ(svgtest::Markup(document->GetRoot()),
              "<svg version=\"1.1\" id=\"Layer_1\" xmlns=\"http://www.w3.org/2000/svg\" "
              "xmlns:xlink=\"http://www.w3.org/1999/xlink\" x=\"0px\" y=\"0px\" width=\"24px\" height=\"24px\" "
              "viewBox=\"0 0 24 24\" enable-background=\"new 0 0 24 24\" xml:space=\"preserve\">"
              "<defs><linearGradient id=\"g1\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" x2=\"24\">"
              "<stop offset=\"0\" stop-color=\"#000000\"/></linearGradient></defs>"
              "<g id=\"icon\"><path d=\"M1,2L3,4Z\" fill=\"url(#g1)\"/></g></svg>");
    // The doctype and the editor comment can only be checked in the saved text: the first must
    // have been added, the second dropped.
    const std::string text = Saved(*document);
    EXPECT_NE(text.find("<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
                        "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("editor"), std::string::npos);
}

// Covers where the box comes from when viewBox, width and height are missing, incomplete or in
// conflict. The order is a complete viewBox, then a usable width and height, then 32 by 32.
TEST(SvgResizeXml, ViewBoxFallbacks)
{
    struct Case {
        // Only the opening tag; the loop adds one shape and the closing tag.
        const char* root;
        double scale;
        // Selects the function under test: true runs ResizeSvgXml, false TransformSvgResize.
        bool resizeXml;
        // Also serves for enable-background, which must hold the same four numbers after the word
        // new.
        const char* viewBox;
        const char* width;
        const char* height;
    };
    // The two functions differ when no size can be found: ResizeSvgXml keeps the default of 32
    // whatever the scale, while TransformSvgResize multiplies it, giving 320 at scale 10. A box or
    // size that was found is scaled by both. The unit rows are chosen to meet at 48: 0.5in is 0.5
    // * 96, 36pt is 36 * 96 / 72, 3pc is 3 * 16, and 1.27cm is half an inch. An origin is scaled
    // like the sides, so -1.5 2 becomes -15 20.
    const Case cases[] = {
        {"<svg>", 0.1, true, "0 0 32 32", "32px", "32px"},
        {"<svg>", 10, true, "0 0 32 32", "32px", "32px"},
        {"<svg>", 10, false, "0 0 320 320", "320px", "320px"},
        {"<svg viewBox=\"0 0 32 32\">", 10, false, "0 0 320 320", "320px", "320px"},
        {"<svg viewBox=\"-1.5 2 24.5 24.5\">", 10, false, "-15 20 245 245", "245px", "245px"},
        // Commas between the numbers read too; an incomplete box counts as none.
        {"<svg viewBox=\"0,0,16,16\">", 10, true, "0 0 160 160", "160px", "160px"},
        {"<svg viewBox=\"0 0 16\">", 10, true, "0 0 32 32", "32px", "32px"},
        // The view box wins over the size.
        {"<svg viewBox=\"0 0 16 16\" width=\"48\" height=\"48\">", 1, true, "0 0 16 16", "16px", "16px"},
        // Without a readable view box the size gives the box, in pixels at
        // 96 to the inch.
        {"<svg width=\"20\" height=\"10\">", 10, false, "0 0 200 100", "200px", "100px"},
        {"<svg width=\"48px\" height=\" 48px \">", 0.1, true, "0 0 4.8 4.8", "4.8px", "4.8px"},
        {"<svg viewBox=\"0 0 16\" width=\"24\" height=\"24\">", 1, true, "0 0 24 24", "24px", "24px"},
        {"<svg width=\"0.5in\" height=\"36pt\">", 1, false, "0 0 48 48", "48px", "48px"},
        {"<svg width=\"3pc\" height=\"1.27cm\">", 1, true, "0 0 48 48", "48px", "48px"},
        {"<svg width=\"25.4mm\" height=\"25.4mm\">", 1, true, "0 0 96 96", "96px", "96px"},
        // A size that gives no area, or only in relation to what holds the
        // drawing, is no size.
        {"<svg width=\"100%\" height=\"100%\">", 10, false, "0 0 320 320", "320px", "320px"},
        {"<svg width=\"2em\" height=\"2em\">", 1, true, "0 0 32 32", "32px", "32px"},
        {"<svg width=\"20\">", 10, false, "0 0 320 320", "320px", "320px"},
        {"<svg width=\"20\" height=\"0\">", 1, true, "0 0 32 32", "32px", "32px"},
        {"<svg width=\"-20\" height=\"20\">", 1, true, "0 0 32 32", "32px", "32px"},
        {"<svg width=\"20 px\" height=\"20\">", 1, true, "0 0 32 32", "32px", "32px"},
    };
    for (const Case& c : cases) {
        auto document = svgtest::Parse(std::string(c.root) + "<rect width=\"1\"/></svg>");
        // A parse failure ends the whole test, not just this row, because the pointer is needed
        // below.
        ASSERT_TRUE(document);
        if (c.resizeXml)
            ResizeSvgXml(document.get(), c.scale);
        else
            TransformSvgResize(document.get(), c.scale);
        // Fetched after the resize, so the checks see the root the document holds now, whether it
        // was edited or replaced.
        const wxXmlNode* root = document->GetRoot();
        EXPECT_EQ(root->GetAttribute("viewBox"), c.viewBox) << c.root;
        EXPECT_EQ(root->GetAttribute("width"), c.width) << c.root;
        EXPECT_EQ(root->GetAttribute("height"), c.height) << c.root;
        // The wxString makes this a string concatenation; two plain char pointers cannot be added.
        EXPECT_EQ(root->GetAttribute("enable-background"), wxString("new ") + c.viewBox) << c.root;
    }
}

// The parts of a drawing that are not drawn are removed before the later
// passes (the cut under a mask, the XAML writers) see it; what is left
// copies as the whole drawing does.
TEST(SvgUndrawnElements, AreRemovedAsTheCopyLeavesThemOut)
{
    // Each row gives two views of one drawing: what is left in the source tree after the removal,
    // and what a copy at scale 1 produces from it.
    struct Case {
        const char* svg;
        // Keeps source spelling and attributes, such as visibility on a group that still holds
        // something visible.
        const char* remaining;
        // Expected both before and after the removal, which is what shows that the removal takes
        // away nothing the copy would have written.
        const char* copied;
    };
    // In the second row the hidden group survives for its visible rect, and the text element stays
    // in the tree though the copy never writes it. In the row with display none on the root, the
    // path goes in spite of its visibility, since a descendant cannot undo display, but defs is
    // left in place.
    const Case cases[] = {
        {"<svg><path d=\"M1 1\" display=\"none\"/><g style=\"display:none\"><rect/></g><circle r=\"1\"/></svg>",
         "<circle r=\"1\"/>", "<circle r=\"1\"/>"},
        {"<svg><g visibility=\"hidden\"><path d=\"M1 1\"/><rect visibility=\"visible\"/><text>t</text></g>"
         "<g visibility=\"hidden\"><path d=\"M2 2\"/></g></svg>",
         "<g visibility=\"hidden\"><rect visibility=\"visible\"/><text>t</text></g>", "<g><rect/></g>"},
        // Elements of other kinds stay whatever they say.
        {"<svg><linearGradient id=\"g\" display=\"none\"/><text visibility=\"hidden\">t</text></svg>",
         "<linearGradient id=\"g\" display=\"none\"/><text visibility=\"hidden\">t</text>", ""},
        // A root that is not displayed shows nothing; an invisible one what
        // shows again.
        {"<svg display=\"none\"><path d=\"M1 1\" visibility=\"visible\"/><defs/></svg>", "<defs/>", ""},
        {"<svg visibility=\"hidden\"><path d=\"M1 1\"/><path d=\"M2 2\" visibility=\"visible\"/></svg>",
         "<path d=\"M2 2\" visibility=\"visible\"/>", "<path d=\"M2,2\"/>"},
    };
    // Does the work of Copy on a tree that is already parsed, so it can be run twice on the same
    // document. Each call starts with an empty destination, and results cannot pile up.
    const auto copied = [](wxXmlNode* root) {
        wxXmlNode destination(wxXML_ELEMENT_NODE, "g");
        AddSvgChildrenToSvg(root, &destination, 1, wxString());
        std::string text;
        for (const wxXmlNode* child = destination.GetChildren(); child; child = child->GetNext())
            text += svgtest::Markup(child);
        return text;
    };
    for (const Case& c : cases) {
        // Adds the source markup to the failure messages of this round, since the checks below
        // stream no text of their own.
        SCOPED_TRACE(c.svg);
        auto document = svgtest::Parse(c.svg);
        ASSERT_TRUE(document);
        // The order matters: the first copy has to see the untouched tree, and the check of the
        // remaining body then also shows that copying left the source as it was.
        EXPECT_EQ(copied(document->GetRoot()), c.copied);
        // Works in place on the root's descendants; the root itself stays, even when it is not
        // displayed.
        VxRemoveUndrawnElements(document->GetRoot());
        EXPECT_EQ(svgtest::Body(*document), c.remaining);
        EXPECT_EQ(copied(document->GetRoot()), c.copied);
    }
}

// Style sheets land as attributes when a drawing is loaded; what they hide
// is not copied either (Inkscape writes hidden layers with a style).
TEST(SvgChildCopy, LeavesOutWhatAStyleSheetHides)
{
    // Three ways of hiding meet here. The class off removes the first path. The id ghost hides its
    // group, but the rule for paths inside g.dim makes the path visible again, so only the rect is
    // lost. The group layer1 is hidden by its own style attribute and goes with its content.
    auto document = svgtest::Svg(
        "<style>.off{display:none} #ghost{visibility:hidden} g.dim path{visibility:visible}</style>"
        "<path class=\"off\" d=\"M1 1\"/><g id=\"ghost\" class=\"dim\"><rect width=\"1\"/><path d=\"M2 2\"/></g>"
        "<g style=\"display:none\" id=\"layer1\"><path d=\"M3 3\"/></g><circle r=\"4\"/>");
    ASSERT_TRUE(document);
    // Has to come before the copy, which reads attributes and style declarations on the elements
    // but does not evaluate the style element.
    VxApplySvgStyles(document.get());
    wxXmlNode destination(wxXML_ELEMENT_NODE, "g");
    AddSvgChildrenToSvg(document->GetRoot(), &destination, 1, wxString());
    std::string text;
    for (const wxXmlNode* child = destination.GetChildren(); child; child = child->GetNext())
        text += svgtest::Markup(child);
    // The group is written without its visibility and class, and the style element leaves no trace
    // in the copy.
    EXPECT_EQ(text, "<g id=\"ghost\"><path d=\"M2,2\"/></g><circle r=\"4\"/>");
}

// A gradient without stops has nothing to paint with, so no defs element is written, not even an
// empty one. The icon group is there all the same, and the path is reprinted with a comma even at
// scale 1.
TEST(SvgResizeXml, NoDefsWithoutGradientStops)
{
    auto document = svgtest::Svg("<linearGradient id=\"a\"/><path d=\"M1 1\"/>");
    ResizeSvgXml(document.get(), 1);
    EXPECT_EQ(svgtest::Body(*document), "<g id=\"icon\"><path d=\"M1,1\"/></g>");
}

// Unlike ResizeSvgXml, this function puts the shapes straight into the root, with no icon group
// around them, and leaves gradients out even if they have stops.
TEST(SvgTransformResize, CopiesShapesIntoRootWithoutGradients)
{
    auto document = svgtest::Parse(
        "<svg viewBox=\"0 0 32 32\" fill=\"#FF0000\"><defs><linearGradient id=\"a\"><stop stop-color=\"#000000\"/>"
        "</linearGradient></defs><g transform=\"rotate(45 16 16)\"><circle cx=\"16\" cy=\"16\" r=\"8\"/></g></svg>");
    TransformSvgResize(document.get(), 10);
    // The second argument is returned only when the attribute is missing, so this passes once the
    // red fill of the old root is gone.
    EXPECT_EQ(document->GetRoot()->GetAttribute("fill", "none"), "none");
    // In the rotation the angle of 45 stays and only the centre is scaled, from 16 16 to 160 160.
    EXPECT_EQ(svgtest::Body(*document),
              "<g transform=\"rotate(45 160 160)\"><circle cx=\"160\" cy=\"160\" r=\"80\"/></g>");
    EXPECT_NE(Saved(*document).find("<!DOCTYPE svg"), std::string::npos);
}

// Both directions are at risk under a decimal comma: reading 0.5 could stop at the point and give
// 0, and printing 2.5 could give 2,5, which SVG takes as two numbers.
TEST(SvgResizeXml, NumbersKeepThePointUnderAnotherLocale)
{
    // In force before the document is parsed, so that reading and writing both happen under it.
    // The test is skipped on systems where no such locale is installed.
    CommaLocale comma;
    if (!comma.Active())
        GTEST_SKIP() << "no locale with a decimal comma available";
    // The values are picked so that fractions occur on input and output: 25 * 0.1 prints as 2.5,
    // the radius 2.5 as 0.25, and the offset 0.5 passes through unscaled.
    auto document = svgtest::Parse("<svg viewBox=\"0 0 25 25\"><linearGradient id=\"g\" gradientUnits=\"userSpaceOnUse\" x2=\"25\">"
                                   "<stop offset=\"0.5\" stop-color=\"#000000\"/></linearGradient>"
                                   "<circle r=\"2.5\"/></svg>");
    ResizeSvgXml(document.get(), 0.1);
    EXPECT_EQ(svgtest::Markup(document->GetRoot()),
              "<svg version=\"1.1\" id=\"Layer_1\" xmlns=\"http://www.w3.org/2000/svg\" "
              "xmlns:xlink=\"http://www.w3.org/1999/xlink\" x=\"0px\" y=\"0px\" width=\"2.5px\" "
              "height=\"2.5px\" viewBox=\"0 0 2.5 2.5\" enable-background=\"new 0 0 2.5 2.5\" "
              "xml:space=\"preserve\"><defs><linearGradient id=\"g\" gradientUnits=\"userSpaceOnUse\" x2=\"2.5\">"
              "<stop offset=\"0.5\" stop-color=\"#000000\"/></linearGradient></defs>"
              "<g id=\"icon\"><circle r=\"0.25\"/></g></svg>");
}

} // namespace
