/*
 * Checks converted drawings by a round trip: CreateXAMLIconString or CreateXAMLGeometryIconString
 * writes XAML, xamlback::XamlToSvg turns that text back into SVG, and librsvg draws the result and
 * the source at one size so that the pictures can be compared. The first test does this for
 * transforms, compressed icons and paints. The second holds the reader itself to known faults and
 * to SVG equivalents written by hand, without which a match in the first would prove little.
 * Picture comparisons need rsvg-convert and are skipped without it; the list of faults is checked
 * before that skip.
 */
#include <string>

#include <gtest/gtest.h>

#include <wx/xml/xml.h>

#include "VectorTestLibrary.h"
#include "XamlReadBack.h"
#include "support/ReferenceRendering.h"
#include "support/TempDir.h"
#include "vectorout/XamlIconText.h"

namespace {

// Both pictures of a comparison are asked for at this size. A 24 unit drawing gets 96 / 24 = 4
// pixels to the unit, so even the thin strokes of 1.2 units cover several pixels.
constexpr int kSize = 96;

// Every kind of transform on every kind of element, in a 24 unit drawing.
const std::string kTransformedShapes =
    "<g transform=\"rotate(30 12 12)\"><rect x=\"4\" y=\"10\" width=\"16\" height=\"4\" fill=\"#FF0000\"/></g>"
    "<path d=\"M0 0h4v3H0z\" fill=\"#00A000\" transform=\"translate(14 1) scale(1.5) rotate(10)\"/>"
    "<rect x=\"2\" y=\"15\" width=\"5\" height=\"4\" fill=\"#0000FF\" transform=\"skewX(20)\"/>"
    "<circle cx=\"18\" cy=\"21\" r=\"2.5\" fill=\"#FF00FF\" transform=\"scale(1 0.9)\"/>"
    "<ellipse cx=\"6\" cy=\"6\" rx=\"3\" ry=\"1.5\" fill=\"#008080\" transform=\"rotate(-30, 6, 6)\"/>"
    "<line x1=\"2\" y1=\"22.5\" x2=\"11\" y2=\"22.5\" stroke=\"#000000\" stroke-width=\"1.5\" "
    "transform=\"rotate(-8 6 22)\"/>"
    "<polyline points=\"14,9 17,12 20,9\" fill=\"none\" stroke=\"#804000\" stroke-width=\"1.2\" "
    "stroke-linejoin=\"round\" transform=\"matrix(1 0 0 1 0 -2) skewY(10)\"/>"
    "<g transform=\"translate(0 1)\"><polygon points=\"20,14 23,14 23,17\" fill=\"#808000\" "
    "transform=\"translate(-1,0)\"/></g>";

// A compressed icon is drawn at ten times its size; its transforms are the
// ones the drawing's rescaling keeps exact (translations, rotations and
// matrices). It also holds dashes and hidden parts.
const std::string kCompressedShapes =
    "<g transform=\"matrix(10 0 0 10 0 0)\">"
    "<g transform=\"rotate(30 12 12)\"><rect x=\"4\" y=\"10\" width=\"16\" height=\"4\" fill=\"#FF0000\"/></g>"
    "<path d=\"M0 0h6v4H0z\" fill=\"#00A000\" transform=\"translate(14 1) rotate(10)\"/>"
    "<circle cx=\"18\" cy=\"19\" r=\"2.5\" fill=\"#FF00FF\" transform=\"matrix(1 0 0 0.9 0 1)\"/>"
    "<line x1=\"2\" y1=\"22.5\" x2=\"11\" y2=\"22.5\" stroke=\"#000000\" stroke-width=\"1.5\" "
    "stroke-dasharray=\"2 1\" stroke-dashoffset=\"0.5\" transform=\"rotate(-8 6 22)\"/>"
    "<g stroke-dasharray=\"0 2\"><polyline points=\"14,9 17,12 20,9\" fill=\"none\" stroke=\"#804000\" "
    "stroke-width=\"1.2\" stroke-linecap=\"round\" transform=\"translate(0 -2)\"/></g>"
    "<g style=\"display:none\"><rect width=\"24\" height=\"24\" fill=\"#000000\"/></g>"
    "<rect x=\"2\" y=\"2\" width=\"8\" height=\"8\" fill=\"#000000\" visibility=\"hidden\"/>"
    "<g visibility=\"hidden\"><rect x=\"12\" width=\"3\" height=\"3\" fill=\"#000000\"/>"
    "<rect x=\"2\" y=\"14\" width=\"4\" height=\"4\" fill=\"#0000FF\" visibility=\"visible\"/></g>"
    "</g>";

// What WPF refused or drew otherwise: paint given by groups, a gradient
// stroke, rounded and stroked rectangles, gradients in user space on paths,
// rectangles and circles, a radial gradient, and holes wound the way of
// their outline, which the non-zero rule fills.
const std::string kPaintedShapes =
    "<defs><linearGradient id=\"across\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" x2=\"24\" "
    "y2=\"0\"><stop offset=\"0\" stop-color=\"#FF0000\"/><stop offset=\"1\" stop-color=\"#0000FF\"/>"
    "</linearGradient><radialGradient id=\"glow\" cx=\"0.3\" cy=\"0.4\" r=\"0.6\" fx=\"0.2\" fy=\"0.3\">"
    "<stop offset=\"0\" stop-color=\"#FFFF00\"/><stop offset=\"1\" stop-color=\"#008000\"/></radialGradient>"
    "<linearGradient id=\"down\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"#000000\"/>"
    "<stop offset=\"1\" stop-color=\"#00FFFF\" stop-opacity=\"0.5\"/></linearGradient></defs>"
    "<g fill=\"none\" stroke=\"#800080\" stroke-width=\"1.5\" stroke-linecap=\"round\">"
    "<path d=\"M2 2L10 5\"/><rect x=\"2\" y=\"7\" width=\"6\" height=\"5\" rx=\"1.5\"/></g>"
    "<path d=\"M12 2H22V8H12Z\" fill=\"url(#across)\"/>"
    "<rect x=\"12\" y=\"10\" width=\"10\" height=\"3\" fill=\"url(#across)\" stroke=\"url(#down)\"/>"
    "<circle cx=\"6\" cy=\"18\" r=\"4\" fill=\"url(#glow)\"/>"
    "<path d=\"M12 15H22V23H12Z M14 17H20V21H14Z\" fill=\"url(#down)\"/>"
    "<g fill=\"#FF8000\"><polygon points=\"1,23 5,13 9,23 0,17 10,17\" opacity=\"0.7\"/></g>";

// The size goes into width, height and viewBox alike, so the drawing is square and one user unit
// is one unit of its stated size. Both arguments are pasted in unescaped: the size must be a plain
// number and the content well-formed markup.
std::string Drawing(const std::string& size, const std::string& content)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + size + "\" height=\"" + size +
           "\" viewBox=\"0 0 " + size + " " + size + "\">" + content + "</svg>";
}

// Values that hold a function, as SVG writes transforms ("rotate(30 6 4"),
// and WPF cannot read where it expects numbers.
void ExpectNoFunctions(const wxXmlNode* node, std::string& found)
{
    // Offending values are appended to the caller's string, which must start empty, instead of
    // stopping at the first. A leftover transform shows as MatrixTransform.Matrix="rotate(30 6 4",
    // so a failure names the element and attribute to look at. The test is for an opening
    // parenthesis alone, in whatever attribute it stands.
    for (const wxXmlAttribute* a = node->GetAttributes(); a; a = a->GetNext())
        if (a->GetValue().Contains("("))
            found += (node->GetName() + "." + a->GetName() + "=\"" + a->GetValue() + "\" ").utf8_string();
    // Text and comment nodes come up here too, but they hold neither attributes nor children, so
    // the recursion ends on them without a special case.
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        ExpectNoFunctions(child, found);
}

// The check: a drawing with transforms on groups, paths and shapes
// gives XAML whose every transform is WPF's own syntax and that, read back
// as WPF reads it, draws like its source.
TEST(XamlDrawing, TransformedDrawingsReadBackAsTheirSource)
{
    if (!reference::LibrsvgAvailable())
        GTEST_SKIP() << "rsvg-convert is not installed";
    vectortest::Library lib;
    // The source is kept as plain SVG also for compressed rows, because the reference picture is
    // drawn from it. The two painted rows show one picture: a matrix of 10 in a 240 unit drawing
    // gives 10 * 96 / 240 = 4 pixels to the inner unit, the same as the 24 unit drawing has.
    const struct {
        const char* file;
        std::string source;
        bool compressed;
    } icons[] = {
        {"stock/F/S/large/shapes.svg", Drawing("24", kTransformedShapes), false},
        {"stock/F/S/large/packed.vxvi", Drawing("240", kCompressedShapes), true},
        {"stock/F/S/large/painted.svg", Drawing("24", kPaintedShapes), false},
        {"stock/F/S/large/painted.vxvi", Drawing("240", "<g transform=\"matrix(10 0 0 10 0 0)\">" + kPaintedShapes + "</g>"),
         true},
    };
    TempDir scratch;
    for (const auto& icon : icons) {
        // The file name's ending and the bytes must agree: a row marked compressed is named .vxvi
        // and goes through MakeVxvi, the others are written as they are.
        const wxString path = wxString::FromUTF8(
            lib.folder.Write(icon.file, icon.compressed ? fixtures::MakeVxvi(icon.source) : icon.source));
        // Drawn once for each icon and compared with both XAML forms. It comes straight from the
        // SVG text and not through the XAML writers, so a mistake of theirs cannot show up in the
        // reference too.
        const wxImage source = reference::DrawWithLibrsvg(icon.source, kSize, scratch);
        ASSERT_TRUE(source.IsOk());
        // Default customization, an empty overlay path and no cutting leave the icon alone in the
        // text, so the picture must match the bare source.
        const vxIconCustomization plain;
        for (const bool geometry : {false, true}) {
            const std::string xaml = (geometry ? CreateXAMLGeometryIconString(path, "", plain, false)
                                               : CreateXAMLIconString(path, "", plain, false))
                                         .utf8_string();
            // Adds the file, the form and the whole XAML text to failures in this pass; the loops
            // would otherwise leave open which of the eight combinations failed.
            SCOPED_TRACE(std::string(icon.file) + (geometry ? " as geometry" : " as Canvas") + "\n" + xaml);
            const auto document = vectortest::Parse(xaml);
            // Fatal, because the root is dereferenced next and Parse returns null for text that is
            // not well-formed.
            ASSERT_TRUE(document);
            std::string functions;
            ExpectNoFunctions(document->GetRoot(), functions);
            EXPECT_EQ(functions, "");

            // An empty SVG ends the test, as there would be nothing to draw. Faults do not: the
            // picture is still compared, so one run reports both what the reader refused and how
            // far the drawing is off.
            const xamlback::SvgReading reading = xamlback::XamlToSvg(xaml);
            ASSERT_NE(reading.svg, "");
            EXPECT_EQ(reading.faults, std::vector<std::string>());
            const wxImage back = reference::DrawWithLibrsvg(reading.svg, kSize, scratch);
            ASSERT_TRUE(back.IsOk()) << reading.svg;
            // At most half a percent may differ. Exact equality would be too strict, since
            // coordinates pass through text and shapes can come back as other elements, which can
            // shift the shading of edge pixels.
            EXPECT_LE(reference::DifferingShareOnWhite(source, back), 0.005) << reading.svg;
        }
    }
}

// The reader itself: it sees what WPF refuses and draws WPF's rules, so that
// the check above can fail.
TEST(XamlDrawing, ReaderNamesWhatWpfRefusesAndDrawsItsRules)
{
    // Three things are wrong here: the matrix, the dash list and the Image element. The reader
    // must go on after each, and the whole list is compared, so a missing fault, an additional one
    // or another order fails as well. This part needs no renderer.
    const std::string refused =
        "<Viewbox><Canvas Width=\"24\" Height=\"24\"><Rectangle Width=\"4\" Height=\"4\" "
        "RenderTransformOrigin=\"0 0\"><Rectangle.RenderTransform><MatrixTransform Matrix=\"rotate(30 6 4\"/>"
        "</Rectangle.RenderTransform></Rectangle><Path Data=\"M0,0\" StrokeDashArray=\"2 x\"/><Image/>"
        "</Canvas></Viewbox>";
    EXPECT_EQ(xamlback::XamlToSvg(refused).faults,
              (std::vector<std::string>{"MatrixTransform: Matrix=\"rotate(30 6 4\" is not 6 numbers",
                                        "Path: StrokeDashArray=\"2 x\" is not a list of numbers",
                                        "Image: is no element the reader knows"}));

    if (!reference::LibrsvgAvailable())
        GTEST_SKIP() << "rsvg-convert is not installed";
    TempDir scratch;
    // A stroked Rectangle keeps its stroke inside its box; path data fills
    // even-odd; a shape without Fill is not filled.
    const struct {
        const char* xaml;
        const char* svg;
    } cases[] = {
        {"<Rectangle Canvas.Left=\"4\" Canvas.Top=\"4\" Width=\"16\" Height=\"16\" Stroke=\"#000000\" "
         "StrokeThickness=\"4\"/>",
         "<rect x=\"6\" y=\"6\" width=\"12\" height=\"12\" fill=\"none\" stroke=\"#000000\" stroke-width=\"4\"/>"},
        {"<Path Data=\"M2,2H22V22H2Z M6,6H18V18H6Z\" Fill=\"#FF0000\"/>",
         "<path d=\"M2 2H22V22H2Z M6 6H18V18H6Z\" fill=\"#FF0000\" fill-rule=\"evenodd\"/>"},
        {"<Path Data=\"F1 M2,2H22V22H2Z M6,6H18V18H6Z\" Fill=\"#FF0000\"/>",
         "<rect x=\"2\" y=\"2\" width=\"20\" height=\"20\" fill=\"#FF0000\"/>"},
        {"<Ellipse Canvas.Left=\"2\" Canvas.Top=\"2\" Width=\"20\" Height=\"20\" Stroke=\"#0000FF\"/>",
         "<circle cx=\"12\" cy=\"12\" r=\"9.5\" fill=\"none\" stroke=\"#0000FF\"/>"},
    };
    for (const auto& c : cases) {
        // The Canvas has the same 24 units as the drawing expected below, so both are drawn to one
        // scale and the numbers of a row can be compared directly.
        const xamlback::SvgReading reading =
            xamlback::XamlToSvg(std::string("<Viewbox><Canvas Width=\"24\" Height=\"24\">") + c.xaml +
                                "</Canvas></Viewbox>");
        EXPECT_EQ(reading.faults, std::vector<std::string>()) << c.xaml;
        const wxImage expected = reference::DrawWithLibrsvg(Drawing("24", c.svg), kSize, scratch);
        const wxImage back = reference::DrawWithLibrsvg(reading.svg, kSize, scratch);
        EXPECT_LE(reference::DifferingShareOnWhite(expected, back), 0.005) << c.xaml << "\n"
                                                                           << reading.svg;
    }
}

} // namespace
