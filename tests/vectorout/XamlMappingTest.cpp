/*
 * Short SVG snippets are converted to XAML in two forms, WPF shapes on a Canvas and
 * GeometryDrawing trees, and the result is compared with expected text. The conversions run
 * through one helper, Convert, which parses the snippet, calls the mapping for the chosen form and
 * returns the children it wrote. Most tests are tables of cases walked by a loop, with small
 * structs pairing a snippet with its expected output in one or both forms. Gradients do not come
 * from the snippet: a test builds the records itself, and a url(#id) paint is looked up among
 * them. Most comparisons are of whole strings, so attribute order, separators and number
 * formatting are part of what is checked.
 */
#include <string>

#include <gtest/gtest.h>

#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include "vectorout/XamlBrushes.h"
#include "vectorout/XamlCanvasMapping.h"
#include "vectorout/XamlGeometryMapping.h"

namespace {

// The converted children of <svg>content</svg> (or of the content when it is
// a whole <svg> element) as XML text without declaration.
std::string Convert(const std::string& content, double factor, bool geometry,
                    ArrayOfGradients* gradients = nullptr, const wxString& suffix = wxString())
{
    wxXmlDocument svg;
    // A snippet that is itself an svg element is taken as it stands, so a test can put attributes
    // such as visibility on the element converted from. The match is on the very first four
    // characters: a leading blank would send the snippet down the wrapping path. A shorter content
    // compares unequal and is wrapped.
    const bool whole = content.compare(0, 4, "<svg") == 0;
    // An XML document has exactly one root, while many snippets are several siblings in a row, so
    // these need the svg element around them to load at all.
    wxStringInputStream input(wxString::FromUTF8(whole ? content : "<svg>" + content + "</svg>"));
    // A snippet that does not parse comes back as a plain word, so that an exact comparison shows
    // the snippet was at fault and not the mapping.
    if (!svg.Load(input))
        return "unreadable";
    // Stands in when the caller passes no gradients. The list is empty, so every url(#id) paint is
    // then a reference that finds nothing.
    ArrayOfGradients none;
    // Binds to the caller's own array, not to a copy, so the mapping works on the very records the
    // test holds. That is what lets a test check afterwards that they were left unchanged.
    ArrayOfGradients& list = gradients ? *gradients : none;
    wxXmlDocument xaml;
    // A throwaway parent for the converted elements, which may be none, one or several. The
    // document owns the node and deletes it. Its one-letter tag is searched for below, so renaming
    // it means changing the open and close strings as well.
    xaml.SetRoot(new wxXmlNode(wxXML_ELEMENT_NODE, "R"));
    // Both mappings take the same arguments and add to the same parent; only this flag picks the
    // form. They convert the children of the SVG root, so the root itself leaves no element in the
    // output, though what it hands down still counts.
    if (geometry)
        AddSvgChildrenToXamlGeometry(svg.GetRoot(), xaml.GetRoot(), factor, suffix, list);
    else
        AddSvgChildrenToXaml(svg.GetRoot(), xaml.GetRoot(), factor, suffix, list);
    wxString text;
    wxStringOutputStream out(&text, wxConvUTF8);
    // Without indentation no line breaks or blanks come between the elements, which is why the
    // expected strings can be written as one unbroken run of tags.
    xaml.Save(out, wxXML_NO_INDENTATION);
    std::string s = text.utf8_string();
    const std::string open = "<R>", close = "</R>";
    // The search starts from the opening tag rather than from the start of the text because Save
    // writes an XML declaration first.
    const size_t begin = s.find(open);
    // Searched from the back, since the parent's closing tag is the last thing written.
    const size_t end = s.rfind(close);
    // A parent without children is saved as a single self-closing tag, so neither string is found.
    // The empty result therefore means that the snippet produced no element.
    if (begin == std::string::npos || end == std::string::npos)
        return "";
    // Cuts out what lies between the two tags. If the text were <R><Path/></R>, begin would be 0
    // and end 10, and 10 - 0 - 3 leaves the 7 characters of <Path/>.
    return s.substr(begin + open.size(), end - begin - open.size());
}

// A snippet with its expected text in one form only. The table does not say which form: that is
// decided by the flag the test's loop passes to Convert.
struct Case {
    const char* svg;
    // Multiplies lengths and coordinates, including the translation part of a matrix. Ratios stay
    // as they are: opacities, miter limits and the other four numbers of a matrix.
    double factor;
    const char* xaml;
};

// The circle at 16,16 with radius 8 shows the box growing by its stroke: its left edge is 16 - 8 =
// 8, less half the stroke of 2 gives 7, and the width is 16 + 2 = 18, so at factor 0.1 the output
// has 0.7 and 1.8. The same circle with a width but no stroke paint keeps 0.8 and 1.6. A circle
// without a radius gives no element at all.
TEST(XamlCanvasMapping, ShapesGroupsAndPaint)
{
    // RenderTransformOrigin is a fraction of the shape's own box, while an SVG transform acts
    // about the canvas origin. For the rect at 10,20 sized 40 by 80 that origin lies at -10/40 and
    // -20/80, hence -0.25 for both. A box with a zero side would mean dividing by zero, so 0 0 is
    // written there. Further down, a style declaration wins over the attribute of the same name,
    // opacity wins over fill-opacity, and text, images, comments and gradient elements leave
    // nothing behind.
    const Case cases[] = {
        // WPF strokes inside the box: it grows by half the stroke all round,
        // but only where there is a stroke.
        {"<circle cx=\"16\" cy=\"16\" r=\"8\" stroke=\"red\" stroke-width=\"2\"/>", 0.1,
         "<Ellipse Canvas.Left=\"0.7\" Canvas.Top=\"0.7\" Width=\"1.8\" Height=\"1.8\" Stroke=\"red\" "
         "StrokeThickness=\"0.2\"/>"},
        {"<circle cx=\"16\" cy=\"16\" r=\"8\" stroke-width=\"2\"/>", 0.1,
         "<Ellipse Canvas.Left=\"0.8\" Canvas.Top=\"0.8\" Width=\"1.6\" Height=\"1.6\" "
         "StrokeThickness=\"0.2\"/>"},
        {"<rect x=\"10\" y=\"20\" width=\"40\" height=\"80\" transform=\"matrix(1,0,0,1,5,5)\"/>", 0.1,
         "<Rectangle Canvas.Left=\"1\" Canvas.Top=\"2\" Width=\"4\" Height=\"8\" "
         "RenderTransformOrigin=\"-0.25 -0.25\"><Rectangle.RenderTransform>"
         "<MatrixTransform Matrix=\"1 0 0 1 0.5 0.5\"/></Rectangle.RenderTransform></Rectangle>"},
        {"<ellipse cx=\"1\" cy=\"1\" rx=\"1\" ry=\"1\" transform=\"matrix(1 0 0 1 0 0)\"/>", 1,
         "<Ellipse Canvas.Left=\"0\" Canvas.Top=\"0\" Width=\"2\" Height=\"2\" "
         "RenderTransformOrigin=\"0 0\"><Ellipse.RenderTransform><MatrixTransform Matrix=\"1 0 0 1 0 "
         "0\"/></Ellipse.RenderTransform></Ellipse>"},
        // A degenerate box has no relative origin.
        {"<rect width=\"0\" height=\"5\" transform=\"matrix(1 0 0 1 0 0)\"/>", 1,
         "<Rectangle Width=\"0\" Height=\"5\" RenderTransformOrigin=\"0 0\"><Rectangle.RenderTransform>"
         "<MatrixTransform Matrix=\"1 0 0 1 0 0\"/></Rectangle.RenderTransform></Rectangle>"},
        {"<circle cx=\"1\" cy=\"1\"/><line x1=\"10\" y2=\"20px\"/>", 0.1, "<Line X1=\"1\" Y2=\"2\"/>"},
        {"<path d=\"M 10 20 L 30 -40 z\" fill=\"none\" stroke=\"none\" stroke-width=\"\"/>", 0.5,
         "<Path Data=\"M5,10L15,-20z\"/>"},
        {"<path/>", 1, "<Path/>"},
        {"<polyline points=\"10,20 30,40\"/><polygon points=\"0,0\" stroke-linejoin=\"round\"/>", 0.1,
         "<Polyline Points=\"1,2 3,4\" StrokeLineJoin=\"Miter\"/>"
         "<Polygon Points=\"0,0\" StrokeLineJoin=\"Round\"/>"},
        {"<line stroke=\"red\" stroke-linecap=\"butt\" stroke-miterlimit=\"4\" "
         "stroke-linejoin=\"bevel\" fill-opacity=\"0.5\" opacity=\"0.3\"/>",
         1,
         "<Line Stroke=\"red\" StrokeStartLineCap=\"Flat\" StrokeEndLineCap=\"Flat\" "
         "StrokeMiterLimit=\"4\" StrokeLineJoin=\"Bevel\" Opacity=\"0.3\"/>"},
        // Style declarations: names lower-cased, both parts trimmed; an
        // empty declaration ends the scan.
        {"<path d=\"M0 0\" fill=\"#000\" style=\"FILL: #FF0000 ; stroke:blue\"/>", 1,
         "<Path Data=\"M0,0\" Fill=\"#FF0000\" Stroke=\"blue\"/>"},
        {"<path style=\"fill:red;;stroke:blue\"/><path style=\";fill:red\"/>", 1,
         "<Path Fill=\"red\"/><Path/>"},
        // A Canvas has no paint: the group's reaches its shapes.
        {"<g fill=\"#000\"><rect width=\"10\" height=\"10\"/></g>", 1,
         "<Canvas><Rectangle Width=\"10\" Height=\"10\" Fill=\"#000\"/></Canvas>"},
        {"<!-- note --><text>t</text><linearGradient/><image/><rect fill=\"url(#g)\"/>", 1,
         "<Rectangle/>"},
    };
    // EXPECT rather than ASSERT lets the remaining cases run after a mismatch, and the snippet
    // streamed at the end tells which row of the table failed.
    for (const Case& c : cases)
        EXPECT_EQ(Convert(c.svg, c.factor, false), c.xaml) << c.svg;
}

// Shared by the tests that need a brush with a transform and translucent stops. The expected
// strings in those tests depend on every number set here, so a change must be carried over to
// them.
ArrayOfGradients TwoGradients()
{
    ArrayOfGradients gradients;
    vxVectorGradient linear;
    linear.kind = 1;
    // The id carries the suffix that the tests pass to Convert. A snippet names only g1, and the
    // lookup finds this record as g1 followed by _OV.
    linear.id = "g1_OV";
    // Only the end point's x is set, which makes a vector from 0,0 to 1,0: across the width of the
    // shape's box, since no units are given.
    linear.x2 = 1;
    linear.gradientTransform = "matrix(1 0 0 1 0.5 0.5)";
    for (double offset : {0.0, 1.0}) {
        vxGradientStop stop;
        stop.colour = offset == 0 ? "#FF0000" : "#0000FF";
        stop.offset = offset;
        // Becomes the alpha byte in front of the stop's colour: 0.2 * 255 = 51, which is 33 in
        // hexadecimal, so red is expected as #33FF0000.
        stop.opacity = 0.2;
        linear.stops.Add(stop);
    }
    gradients.Add(linear);
    // A second record with another id. No snippet refers to it; it makes sure the list holds more
    // than the gradient looked for.
    vxVectorGradient radial;
    radial.kind = 2;
    radial.id = "r";
    gradients.Add(radial);
    return gradients;
}

// A gradient in box units keeps them (WPF maps a brush to the shape's box
// unless told otherwise) and its transform acts before that mapping; a
// stop's opacity is its colour's alpha.
TEST(XamlCanvasMapping, GradientFillOfAPathIsItsBrush)
{
    ArrayOfGradients gradients = TwoGradients();
    // The transform is expected under RelativeTransform and not Transform because the gradient is
    // in box units: 0.5 0.5 means half of the box, not half a drawing unit. No MappingMode is
    // written, since mapping to the box is what WPF does by default.
    const std::string brush =
        "<Path Data=\"M0,0\"><Path.Fill><LinearGradientBrush StartPoint=\"0,0\" EndPoint=\"1,0\">"
        "<LinearGradientBrush.RelativeTransform><MatrixTransform Matrix=\"1 0 0 1 0.5 0.5\"/>"
        "</LinearGradientBrush.RelativeTransform><GradientStop Color=\"#33FF0000\" Offset=\"0\"/>"
        "<GradientStop Color=\"#330000FF\" Offset=\"1\"/></LinearGradientBrush></Path.Fill></Path>";
    EXPECT_EQ(Convert("<path d=\"M0 0\" fill=\"url(#g1)\"/>", 1, false, &gradients, "_OV"), brush);
    // The record is read, not changed: a second brush is the same.
    EXPECT_EQ(gradients[0].gradientTransform, "matrix(1 0 0 1 0.5 0.5)");
    // A conversion that had edited the shared record, for instance by adding to its transform,
    // would show here as different text for the same snippet.
    EXPECT_EQ(Convert("<path d=\"M0 0\" fill=\"url(#g1)\"/>", 1, false, &gradients, "_OV"), brush);
    // Unknown ids and ids of another case give an empty fill.
    EXPECT_EQ(Convert("<path d=\"M0 0\" fill=\"url(#G1)\"/>", 1, false, &gradients, "_OV"),
              "<Path Data=\"M0,0\"><Path.Fill/></Path>");
}

// A brush reflects or repeats as its gradient spreads, and its transform is
// numbers whatever form the gradient gives it in.
TEST(XamlBrushes, SpreadMethodAndTransformOfTheBrush)
{
    const struct {
        // An empty value expects no SpreadMethod attribute, because padding with the end colours
        // is the default in SVG and in WPF alike.
        const char* spread;
        // In a list the rightmost transform acts first. For translate(10 20) scale(2) the scaling
        // comes before the shift, so the shift is not doubled and the matrix ends in 10 20, not 20
        // 40. For rotate(90) the cosine must come out as a plain 0, not as a tiny remainder.
        const char* transform;
        // Begins inside the brush's start tag, which is why each entry supplies the closing
        // bracket itself, after the SpreadMethod attribute if there is one.
        const char* brush; // between the brush's points and its stops
    } cases[] = {
        {"", "", ">"},
        {"reflect", "", " SpreadMethod=\"Reflect\">"},
        {"repeat", "", " SpreadMethod=\"Repeat\">"},
        // A single matrix keeps its numbers as written.
        {"", "matrix(1,0,0,1,5,5)",
         "><LinearGradientBrush.RelativeTransform><MatrixTransform Matrix=\"1,0,0,1,5,5\"/>"
         "</LinearGradientBrush.RelativeTransform>"},
        {"reflect", "rotate(90)",
         " SpreadMethod=\"Reflect\"><LinearGradientBrush.RelativeTransform><MatrixTransform "
         "Matrix=\"0 1 -1 0 0 0\"/></LinearGradientBrush.RelativeTransform>"},
        {"", "translate(10 20) scale(2)",
         "><LinearGradientBrush.RelativeTransform><MatrixTransform Matrix=\"2 0 0 2 10 20\"/>"
         "</LinearGradientBrush.RelativeTransform>"},
        // Unreadable: drawn untransformed, as renderers draw it.
        {"", "rotate(30", ">"},
    };
    // A new list and a new record for every case, so that no spread or transform is carried over
    // from the row before.
    for (const auto& c : cases) {
        ArrayOfGradients gradients;
        vxVectorGradient linear;
        linear.kind = 1;
        linear.id = "g";
        linear.x2 = 1;
        linear.spreadMethod = c.spread;
        linear.gradientTransform = c.transform;
        vxGradientStop stop;
        // The blanks are deliberate: the expected stop has the bare colour, so this also checks
        // that a stop's colour is trimmed. Offset and opacity are left at their initial values,
        // which the expected text shows as offset 0 and a colour without an alpha byte.
        stop.colour = " #FF0000 ";
        linear.stops.Add(stop);
        gradients.Add(linear);
        // The factor is 0.1, yet the expected end point stays 1,0 and the translation stays 10 20.
        // Numbers in box units are fractions of the shape, so they must not shrink with the
        // drawing.
        EXPECT_EQ(Convert("<path d=\"M0 0\" fill=\"url(#g)\"/>", 0.1, false, &gradients),
                  std::string("<Path Data=\"M0,0\"><Path.Fill><LinearGradientBrush StartPoint=\"0,0\" "
                              "EndPoint=\"1,0\"") +
                      c.brush + "<GradientStop Color=\"#FF0000\" Offset=\"0\"/></LinearGradientBrush></Path.Fill></Path>")
            << c.spread << " " << c.transform;
    }
}

// In this form a shape has no opacity attribute of its own, so opacity goes into the brush's
// alpha: 0.5 * 255 = 127.5 is cut to 127, written 7F. The general opacity affects brush and pen,
// fill-opacity only the brush. A value of 2 counts as fully opaque and adds no alpha byte, while
// -1 and abc both give 00.
TEST(XamlGeometryMapping, DrawingsBrushesAndPens)
{
    // SVG fills black when no fill is given and a GeometryDrawing does not, so #000000 is written
    // out, unlike in the Canvas form, where Fill is left off. A circle without cy still gives its
    // drawing but no geometry, as does a polygon of one point. Numbers are written with six
    // significant digits, so a radius of 12.3456789 reads 12.3457. A transform becomes a
    // DrawingGroup around the drawing, with its translation scaled: 100 and 200 at factor 0.1 read
    // 10 and 20.
    const Case cases[] = {
        {"<path d=\"M0 0L10 0\" fill=\"#FF0000\" fill-opacity=\"0.5\"/>", 0.1,
         "<GeometryDrawing Geometry=\"M0,0L1,0\" Brush=\"#7FFF0000\"/>"},
        {"<path d=\"M0 0\" opacity=\"0.5\" stroke=\"#00FF00\"/>", 1,
         "<GeometryDrawing Geometry=\"M0,0\" Brush=\"#7F000000\"><GeometryDrawing.Pen>"
         "<Pen Brush=\"#7F00FF00\"/></GeometryDrawing.Pen></GeometryDrawing>"},
        {"<path d=\"M0 0\" fill=\"none\" stroke=\"none\"/>", 1, "<GeometryDrawing Geometry=\"M0,0\"/>"},
        {"<path fill=\"#112233\" opacity=\"2\"/><path fill=\"#112233\" opacity=\"abc\"/>"
         "<path fill=\"#112233\" opacity=\"-1\"/>",
         1,
         "<GeometryDrawing Brush=\"#112233\"/><GeometryDrawing Brush=\"#00112233\"/>"
         "<GeometryDrawing Brush=\"#00112233\"/>"},
        {"<path style=\"fill:#AABBCC;stroke:red;stroke-width:2\"/>", 0.1,
         "<GeometryDrawing Brush=\"#AABBCC\"><GeometryDrawing.Pen><Pen Brush=\"red\" "
         "Thickness=\"0.2\"/></GeometryDrawing.Pen></GeometryDrawing>"},
        {"<line/>", 1,
         "<GeometryDrawing Brush=\"#000000\"><GeometryDrawing.Geometry><GeometryGroup>"
         "<LineGeometry StartPoint=\"0,0\" EndPoint=\"0,0\"/></GeometryGroup>"
         "</GeometryDrawing.Geometry></GeometryDrawing>"},
        {"<circle cx=\"1\" r=\"2\" stroke=\"red\"/><polygon points=\"1,1\"/>", 1,
         "<GeometryDrawing Brush=\"#000000\"><GeometryDrawing.Pen><Pen Brush=\"red\"/>"
         "</GeometryDrawing.Pen></GeometryDrawing><GeometryDrawing Brush=\"#000000\"/>"},
        {"<circle cx=\"1\" cy=\"2\" r=\"12.3456789\" fill=\"none\"/>", 1,
         "<GeometryDrawing><GeometryDrawing.Geometry><GeometryGroup><EllipseGeometry Center=\"1,2\" "
         "RadiusX=\"12.3457\" RadiusY=\"12.3457\"/></GeometryGroup></GeometryDrawing.Geometry>"
         "</GeometryDrawing>"},
        {"<rect x=\"10\" width=\"40\" height=\"80\" fill=\"none\"/>", 0.1,
         "<GeometryDrawing><GeometryDrawing.Geometry><GeometryGroup>"
         "<RectangleGeometry Rect=\"1,0,4,8\"/></GeometryGroup></GeometryDrawing.Geometry>"
         "</GeometryDrawing>"},
        {"<polygon points=\" 10,20 30,40 50,60 \" fill=\"none\"/>", 0.1,
         "<GeometryDrawing><GeometryDrawing.Geometry><GeometryGroup><PathGeometry>"
         "<PathGeometry.Figures><PathFigure StartPoint=\"1,2\" IsClosed=\"True\">"
         "<PathFigure.Segments><PolyLineSegment Points=\"3,4 5,6\"/></PathFigure.Segments>"
         "</PathFigure></PathGeometry.Figures></PathGeometry></GeometryGroup>"
         "</GeometryDrawing.Geometry></GeometryDrawing>"},
        {"<path d=\"M0 0\" fill=\"none\" transform=\"matrix(1 0 0 1 100 200)\"/>", 0.1,
         "<DrawingGroup Transform=\"1,0,0,1,10,20\"><GeometryDrawing Geometry=\"M0,0\"/></DrawingGroup>"},
        {"<g transform=\"matrix(1,0,0,1,100,200)\" opacity=\"0.4\" fill=\"red\">"
         "<path d=\"M0 0\" fill=\"none\"/></g>",
         1,
         "<DrawingGroup Transform=\"1,0,0,1,100,200\" Opacity=\"0.4\">"
         "<GeometryDrawing Geometry=\"M0,0\"/></DrawingGroup>"},
        {"<path fill=\"none\" stroke=\"#000\" stroke-linecap=\"Round\" stroke-linejoin=\"miter\" "
         "stroke-miterlimit=\"4\"/><path fill=\"url(#g)\" fill-opacity=\"0\"/><text>t</text>",
         1,
         "<GeometryDrawing><GeometryDrawing.Pen><Pen Brush=\"#000\" StartLineCap=\"Round\" "
         "EndLineCap=\"Round\" MiterLimit=\"4\" LineJoin=\"Miter\"/></GeometryDrawing.Pen>"
         "</GeometryDrawing><GeometryDrawing/><GeometryDrawing Brush=\"#000000\"/>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Convert(c.svg, c.factor, true), c.xaml) << c.svg;
}

// Both dialects read caps and joins in any letter case, as the renderer
// does: capitals give what the lower-case words give.
TEST(XamlMapping, CapsAndJoinsInAnyLetterCase)
{
    const struct {
        const char* attribute;
        const char* written;
        const char* lower;
        // Guards against a hollow pass. If a keyword were simply ignored, the written and the
        // lower-case form would agree as well; the output must also differ from that of this other
        // keyword.
        const char* other; // converted differently
    } cases[] = {
        {"stroke-linecap", "Round", "round", "butt"},
        {"stroke-linecap", "SQUARE", "square", "butt"},
        {"stroke-linejoin", "Round", "round", "miter"},
        {"stroke-linejoin", "Bevel", "bevel", "miter"},
    };
    // The path has a stroke because caps and joins sit on the Pen in the geometry form, and a Pen
    // is written only for a shape that strokes.
    auto path = [](const char* attribute, const char* keyword) {
        return std::string("<path d=\"M0 0L10 0\" stroke=\"#000\" ") + attribute + "=\"" + keyword + "\"/>";
    };
    for (const auto& c : cases) {
        for (const bool geometry : {false, true}) {
            const std::string written = Convert(path(c.attribute, c.written), 1, geometry);
            // The expected value is a conversion too, not fixed text, so this test holds whatever
            // attribute names the two forms use. What those names are is checked by the tables of
            // the other tests.
            EXPECT_EQ(written, Convert(path(c.attribute, c.lower), 1, geometry)) << c.written;
            EXPECT_NE(written, Convert(path(c.attribute, c.other), 1, geometry)) << c.written;
        }
    }
}

// Both forms of one drawing.
struct FormsCase {
    const char* svg;
    double factor;
    const char* canvas;
    const char* geometry;
};

// Converts the snippet twice from scratch, so the order of the two checks does not matter and a
// failure in one form does not hide the other.
void ExpectBothForms(const FormsCase& c)
{
    EXPECT_EQ(Convert(c.svg, c.factor, false), c.canvas) << c.svg;
    EXPECT_EQ(Convert(c.svg, c.factor, true), c.geometry) << c.svg;
}

// Every element kind carries its transform as a WPF matrix: the Canvas of a
// group and a shape placed at the canvas origin by their render transform
// (which turns about their own origin), a Rectangle or Ellipse placed by
// Canvas.Left and Canvas.Top by a render transform about the canvas origin;
// in the geometry form a DrawingGroup with its Transform.
TEST(XamlMapping, TransformsOfEveryElementAreMatrices)
{
    // A turn about a point becomes a matrix with a translation. For rotate(90 5 5) that is 5 + 5 =
    // 10 and 5 - 5 = 0, hence 0 1 -1 0 10 0. For rotate(30 60 40) at factor 0.1 the centre shrinks
    // to 6,4 while the angle stays: 6 - 0.866025 * 6 + 0.5 * 4 = 2.80385 and 4 - 0.5 * 6 -
    // 0.866025 * 4 = -2.4641. Nested transforms are scaled one by one and not multiplied together:
    // 100 -30 reads 10 -3 on the group, and the 50 inside it reads 5.
    const FormsCase cases[] = {
        {"<g transform=\"translate(5 6)\"><path d=\"M0 0\"/></g>", 1,
         "<Canvas><Canvas.RenderTransform><MatrixTransform Matrix=\"1 0 0 1 5 6\"/>"
         "</Canvas.RenderTransform><Path Data=\"M0,0\"/></Canvas>",
         "<DrawingGroup Transform=\"1,0,0,1,5,6\"><GeometryDrawing Geometry=\"M0,0\" Brush=\"#000000\"/>"
         "</DrawingGroup>"},
        {"<path d=\"M0 0\" fill=\"none\" transform=\"scale(2 3)\"/>", 1,
         "<Path Data=\"M0,0\"><Path.RenderTransform><MatrixTransform Matrix=\"2 0 0 3 0 0\"/>"
         "</Path.RenderTransform></Path>",
         "<DrawingGroup Transform=\"2,0,0,3,0,0\"><GeometryDrawing Geometry=\"M0,0\"/></DrawingGroup>"},
        {"<rect x=\"10\" y=\"20\" width=\"40\" height=\"80\" fill=\"none\" transform=\"rotate(90)\"/>", 1,
         "<Rectangle Canvas.Left=\"10\" Canvas.Top=\"20\" Width=\"40\" Height=\"80\" "
         "RenderTransformOrigin=\"-0.25 -0.25\"><Rectangle.RenderTransform><MatrixTransform "
         "Matrix=\"0 1 -1 0 0 0\"/></Rectangle.RenderTransform></Rectangle>",
         "<DrawingGroup Transform=\"0,1,-1,0,0,0\"><GeometryDrawing><GeometryDrawing.Geometry><GeometryGroup>"
         "<RectangleGeometry Rect=\"10,20,40,80\"/></GeometryGroup></GeometryDrawing.Geometry>"
         "</GeometryDrawing></DrawingGroup>"},
        {"<line x1=\"0\" y1=\"0\" x2=\"10\" y2=\"0\" fill=\"none\" transform=\"skewX(45)\"/>", 1,
         "<Line X1=\"0\" Y1=\"0\" X2=\"10\" Y2=\"0\"><Line.RenderTransform><MatrixTransform "
         "Matrix=\"1 0 1 1 0 0\"/></Line.RenderTransform></Line>",
         "<DrawingGroup Transform=\"1,0,1,1,0,0\"><GeometryDrawing><GeometryDrawing.Geometry><GeometryGroup>"
         "<LineGeometry StartPoint=\"0,0\" EndPoint=\"10,0\"/></GeometryGroup></GeometryDrawing.Geometry>"
         "</GeometryDrawing></DrawingGroup>"},
        {"<polyline points=\"0,0 10,0\" fill=\"none\" transform=\"skewY(45)\"/>", 1,
         "<Polyline Points=\"0,0 10,0\" StrokeLineJoin=\"Miter\"><Polyline.RenderTransform>"
         "<MatrixTransform Matrix=\"1 1 0 1 0 0\"/></Polyline.RenderTransform></Polyline>",
         "<DrawingGroup Transform=\"1,1,0,1,0,0\"><GeometryDrawing><GeometryDrawing.Geometry><GeometryGroup>"
         "<PathGeometry><PathGeometry.Figures><PathFigure StartPoint=\"0,0\"><PathFigure.Segments>"
         "<PolyLineSegment Points=\"10,0\"/></PathFigure.Segments></PathFigure></PathGeometry.Figures>"
         "</PathGeometry></GeometryGroup></GeometryDrawing.Geometry></GeometryDrawing></DrawingGroup>"},
        {"<circle cx=\"5\" cy=\"5\" r=\"5\" fill=\"none\" transform=\"rotate(90 5 5)\"/>", 1,
         "<Ellipse Canvas.Left=\"0\" Canvas.Top=\"0\" Width=\"10\" Height=\"10\" "
         "RenderTransformOrigin=\"0 0\"><Ellipse.RenderTransform><MatrixTransform "
         "Matrix=\"0 1 -1 0 10 0\"/></Ellipse.RenderTransform></Ellipse>",
         "<DrawingGroup Transform=\"0,1,-1,0,10,0\"><GeometryDrawing><GeometryDrawing.Geometry><GeometryGroup>"
         "<EllipseGeometry Center=\"5,5\" RadiusX=\"5\" RadiusY=\"5\"/></GeometryGroup>"
         "</GeometryDrawing.Geometry></GeometryDrawing></DrawingGroup>"},
        // Lists, commas and white space.
        {"<path d=\"M0 0\" fill=\"none\" transform=\" translate(10,20) ,\n rotate(90) \"/>", 1,
         "<Path Data=\"M0,0\"><Path.RenderTransform><MatrixTransform Matrix=\"0 1 -1 0 10 20\"/>"
         "</Path.RenderTransform></Path>",
         "<DrawingGroup Transform=\"0,1,-1,0,10,20\"><GeometryDrawing Geometry=\"M0,0\"/></DrawingGroup>"},
        // At the composers' factor translations and centres shrink with the
        // drawing: the issue's rectangle, ten times larger.
        {"<rect x=\"10\" y=\"20\" width=\"40\" height=\"80\" fill=\"none\" transform=\"rotate(30 60 40)\"/>",
         0.1,
         "<Rectangle Canvas.Left=\"1\" Canvas.Top=\"2\" Width=\"4\" Height=\"8\" "
         "RenderTransformOrigin=\"-0.25 -0.25\"><Rectangle.RenderTransform><MatrixTransform "
         "Matrix=\"0.866025 0.5 -0.5 0.866025 2.80385 -2.4641\"/></Rectangle.RenderTransform></Rectangle>",
         "<DrawingGroup Transform=\"0.866025,0.5,-0.5,0.866025,2.80385,-2.4641\"><GeometryDrawing>"
         "<GeometryDrawing.Geometry><GeometryGroup><RectangleGeometry Rect=\"1,2,4,8\"/></GeometryGroup>"
         "</GeometryDrawing.Geometry></GeometryDrawing></DrawingGroup>"},
        {"<g transform=\"matrix(2 0 0 2 100 -30)\"><line x2=\"100\" fill=\"none\" transform=\"translate(50)\"/></g>",
         0.1,
         "<Canvas><Canvas.RenderTransform><MatrixTransform Matrix=\"2 0 0 2 10 -3\"/>"
         "</Canvas.RenderTransform><Line X2=\"10\"><Line.RenderTransform><MatrixTransform "
         "Matrix=\"1 0 0 1 5 0\"/></Line.RenderTransform></Line></Canvas>",
         "<DrawingGroup Transform=\"2,0,0,2,10,-3\"><DrawingGroup Transform=\"1,0,0,1,5,0\"><GeometryDrawing>"
         "<GeometryDrawing.Geometry><GeometryGroup><LineGeometry StartPoint=\"0,0\" EndPoint=\"10,0\"/>"
         "</GeometryGroup></GeometryDrawing.Geometry></GeometryDrawing></DrawingGroup></DrawingGroup>"},
        // Unreadable lists: drawn untransformed, as a renderer draws them.
        {"<rect width=\"10\" height=\"10\" fill=\"none\" transform=\"rotate(30 6 4\"/>"
         "<g transform=\"Rotate(30)\"><path d=\"M0 0\" fill=\"none\" transform=\"translate(1) x\"/></g>",
         1, "<Rectangle Width=\"10\" Height=\"10\"/><Canvas><Path Data=\"M0,0\"/></Canvas>",
         "<GeometryDrawing><GeometryDrawing.Geometry><GeometryGroup><RectangleGeometry Rect=\"0,0,10,10\"/>"
         "</GeometryGroup></GeometryDrawing.Geometry></GeometryDrawing><DrawingGroup>"
         "<GeometryDrawing Geometry=\"M0,0\"/></DrawingGroup>"},
    };
    // The last row of the table fixes what unreadable means: a missing bracket, a function name
    // with a capital, or anything left over after a valid transform discards the whole list. A
    // group still gives its Canvas or DrawingGroup then, only without a matrix.
    for (const FormsCase& c : cases)
        ExpectBothForms(c);
}

// Parts not displayed are left out with all they hold; invisible parts are
// left out unless a part inside is made visible again.
TEST(XamlMapping, HiddenPartsAreLeftOut)
{
    // The two properties differ in reach. Under display none nothing comes back, so the inner path
    // that says inline stays out. Under visibility hidden or collapse a part inside that says
    // visible is written, and its group is kept around it. A group left with nothing to show
    // disappears entirely instead of leaving an empty Canvas. Keywords are matched trimmed and in
    // any letter case, and may come from a style declaration.
    const FormsCase cases[] = {
        {"<rect display=\"none\"/><g style=\"fill:red; display: NONE \"><rect/></g>"
         "<path d=\"M0 0\" display=\" none\"/><g display=\"none\"><path d=\"M9 9\" display=\"inline\"/></g>"
         "<path d=\"M1 1\" display=\"inline\"/>",
         1, "<Path Data=\"M1,1\"/>", "<GeometryDrawing Geometry=\"M1,1\" Brush=\"#000000\"/>"},
        {"<path d=\"M0 0\" visibility=\"hidden\"/><g visibility=\"collapse\"><path d=\"M1 1\"/>"
         "<path d=\"M2 2\" visibility=\"Visible \"/></g><g style=\"visibility:hidden\"><path d=\"M3 3\"/>"
         "<g><path d=\"M5 5\"/></g></g><path d=\"M4 4\" visibility=\"inherit\"/>",
         1, "<Canvas><Path Data=\"M2,2\"/></Canvas><Path Data=\"M4,4\"/>",
         "<DrawingGroup><GeometryDrawing Geometry=\"M2,2\" Brush=\"#000000\"/></DrawingGroup>"
         "<GeometryDrawing Geometry=\"M4,4\" Brush=\"#000000\"/>"},
        // Visibility is inherited from the element converted from.
        {"<svg visibility=\"hidden\"><path d=\"M0 0\"/><path d=\"M1 1\" visibility=\"visible\"/></svg>", 1,
         "<Path Data=\"M1,1\"/>", "<GeometryDrawing Geometry=\"M1,1\" Brush=\"#000000\"/>"},
        // A hidden group's transform still places what it shows.
        {"<g visibility=\"hidden\" transform=\"translate(1)\"><circle cx=\"1\" cy=\"1\" r=\"1\"/></g>"
         "<g visibility=\"hidden\" transform=\"translate(2)\"><path d=\"M0 0\" visibility=\"visible\"/></g>",
         1,
         "<Canvas><Canvas.RenderTransform><MatrixTransform Matrix=\"1 0 0 1 2 0\"/></Canvas.RenderTransform>"
         "<Path Data=\"M0,0\"/></Canvas>",
         "<DrawingGroup Transform=\"1,0,0,1,2,0\"><GeometryDrawing Geometry=\"M0,0\" Brush=\"#000000\"/>"
         "</DrawingGroup>"},
    };
    for (const FormsCase& c : cases)
        ExpectBothForms(c);
}

// WPF measures dashes and their offset in stroke thicknesses; SVG in the
// drawing's units.
TEST(XamlMapping, DashesInUnitsOfTheThickness)
{
    // Dash lengths are divided by the thickness, and the factor cancels out because both shrink:
    // 40 20 with a width of 20 gives 2 1, and the offset of 10 gives 0.5. An odd list is written
    // twice so that dashes and gaps keep alternating: 3 1 2 with a width of 2 gives 1.5 0.5 1 1.5
    // 0.5 1. Where no width is given the unit is one output unit, so there the factor does count:
    // 20 10 at 0.1 gives 2 1.
    const FormsCase cases[] = {
        {"<path d=\"M0 0\" fill=\"none\" stroke=\"#000\" stroke-width=\"20\" stroke-dasharray=\"40 20\" "
         "stroke-dashoffset=\"10\"/>",
         0.1,
         "<Path Data=\"M0,0\" Stroke=\"#000\" StrokeThickness=\"2\" StrokeDashArray=\"2 1\" "
         "StrokeDashOffset=\"0.5\" StrokeDashCap=\"Flat\"/>",
         "<GeometryDrawing Geometry=\"M0,0\"><GeometryDrawing.Pen><Pen Brush=\"#000\" Thickness=\"2\" "
         "DashCap=\"Flat\"><Pen.DashStyle><DashStyle Dashes=\"2 1\" Offset=\"0.5\"/></Pen.DashStyle></Pen>"
         "</GeometryDrawing.Pen></GeometryDrawing>"},
        // An odd list repeats; commas, blanks and px; round caps on every dash.
        {"<line fill=\"none\" stroke=\"red\" stroke-width=\"2\" stroke-linecap=\"round\" "
         "style=\"stroke-dasharray: 3, 1px ,2 \"/>",
         1,
         "<Line Stroke=\"red\" StrokeThickness=\"2\" StrokeStartLineCap=\"Round\" "
         "StrokeEndLineCap=\"Round\" StrokeDashArray=\"1.5 0.5 1 1.5 0.5 1\" StrokeDashCap=\"Round\"/>",
         "<GeometryDrawing><GeometryDrawing.Geometry><GeometryGroup><LineGeometry StartPoint=\"0,0\" "
         "EndPoint=\"0,0\"/></GeometryGroup></GeometryDrawing.Geometry><GeometryDrawing.Pen><Pen "
         "Brush=\"red\" Thickness=\"2\" StartLineCap=\"Round\" EndLineCap=\"Round\" DashCap=\"Round\">"
         "<Pen.DashStyle><DashStyle Dashes=\"1.5 0.5 1 1.5 0.5 1\"/></Pen.DashStyle></Pen>"
         "</GeometryDrawing.Pen></GeometryDrawing>"},
        // Without a width WPF draws one output unit thick; a group's pattern
        // reaches its shapes.
        {"<g stroke-dasharray=\"20 10\" stroke-dashoffset=\"-5\"><path d=\"M0 0\" fill=\"none\" "
         "stroke=\"#000\"/></g>",
         0.1, "<Canvas><Path Data=\"M0,0\" Stroke=\"#000\" StrokeDashArray=\"2 1\" StrokeDashOffset=\"-0.5\" "
              "StrokeDashCap=\"Flat\"/></Canvas>",
         "<DrawingGroup><GeometryDrawing Geometry=\"M0,0\"><GeometryDrawing.Pen><Pen Brush=\"#000\" DashCap=\"Flat\">"
         "<Pen.DashStyle><DashStyle Dashes=\"2 1\" Offset=\"-0.5\"/></Pen.DashStyle></Pen>"
         "</GeometryDrawing.Pen></GeometryDrawing></DrawingGroup>"},
    };
    for (const FormsCase& c : cases)
        ExpectBothForms(c);

    // Solid strokes: a pattern that is empty, negative or no list of
    // lengths, no thickness, an own "none" under a dashed group.
    const char* const solid[] = {
        "<path d=\"M0 0\" stroke=\"#000\" stroke-dasharray=\"none\"/>",
        "<path d=\"M0 0\" stroke=\"#000\" stroke-dasharray=\"0 0\"/>",
        "<path d=\"M0 0\" stroke=\"#000\" stroke-dasharray=\"4 -1\"/>",
        "<path d=\"M0 0\" stroke=\"#000\" stroke-dasharray=\"4 abc\"/>",
        "<path d=\"M0 0\" stroke=\"#000\" stroke-dasharray=\"5%\"/>",
        "<path d=\"M0 0\" stroke=\"#000\" stroke-dasharray=\"4,,2\"/>",
        "<path d=\"M0 0\" stroke=\"#000\" stroke-dasharray=\"4 2,\"/>",
        "<path d=\"M0 0\" stroke=\"#000\" stroke-dashoffset=\"3\"/>",
        "<path d=\"M0 0\" stroke=\"#000\" stroke-width=\"0\" stroke-dasharray=\"4\"/>",
        "<g stroke-dasharray=\"4\"><path d=\"M0 0\" stroke=\"#000\" stroke-dasharray=\"none\"/></g>",
    };
    // A width of 0 belongs in this list because dashes are measured in thicknesses, and a
    // thickness of zero gives nothing to divide by.
    for (const char* svg : solid) {
        // Only the absence of the word Dash is checked, which covers the dash attributes of a
        // shape as well as the DashCap and DashStyle of a Pen. The rest of the output is left to
        // the other tests.
        for (const bool geometry : {false, true})
            EXPECT_EQ(Convert(svg, 1, geometry).find("Dash"), std::string::npos) << svg;
    }
    // No stroke, no pattern.
    EXPECT_EQ(Convert("<path d=\"M0 0\" stroke=\"none\" stroke-dasharray=\"4 2\"/>", 1, false),
              "<Path Data=\"M0,0\"/>");
}

// Values are read without the white space around them, as CSS reads them.
TEST(XamlMapping, ValuesAreTrimmed)
{
    ArrayOfGradients gradients = TwoGradients();
    // Nearly every value is padded, the keyword, the transform and the paint reference included,
    // so that one snippet exercises each reader of a value.
    const std::string svg = "<path d=\"M0 0\" fill=\" #FF0000 \" stroke=\"\t#000 \" stroke-width=\" 16 \" "
                            "fill-opacity=\" 0.5 \" stroke-miterlimit=\" 4 \" stroke-linejoin=\" round\" "
                            "transform=\" translate(10 0) \"/><path d=\"M1 1\" fill=\" url(#g1) \"/>";
    // Of the padded numbers only the lengths shrink: the width of 16 reads 1.6 and the translation
    // of 10 reads 1, while the miter limit, a ratio, stays 4. In the Canvas form fill-opacity
    // turns into the Opacity of the whole shape.
    EXPECT_EQ(Convert(svg, 0.1, false, &gradients, "_OV"),
              "<Path Data=\"M0,0\" Fill=\"#FF0000\" Stroke=\"#000\" StrokeThickness=\"1.6\" "
              "StrokeMiterLimit=\"4\" StrokeLineJoin=\"Round\" Opacity=\"0.5\"><Path.RenderTransform>"
              "<MatrixTransform Matrix=\"1 0 0 1 1 0\"/></Path.RenderTransform></Path><Path Data=\"M0.1,0.1\">"
              "<Path.Fill><LinearGradientBrush StartPoint=\"0,0\" EndPoint=\"1,0\">"
              "<LinearGradientBrush.RelativeTransform><MatrixTransform Matrix=\"1 0 0 1 0.5 0.5\"/>"
              "</LinearGradientBrush.RelativeTransform><GradientStop Color=\"#33FF0000\" Offset=\"0\"/>"
              "<GradientStop Color=\"#330000FF\" Offset=\"1\"/></LinearGradientBrush></Path.Fill></Path>");
    // No gradients are passed here, so the second path's reference finds nothing. Its drawing has
    // no Brush at all: the black default applies to a missing fill, not to a reference that leads
    // nowhere. The 7F shows fill-opacity going into the brush alone, as the Pen keeps its plain
    // #000.
    EXPECT_EQ(Convert(svg, 0.1, true),
              "<DrawingGroup Transform=\"1,0,0,1,1,0\"><GeometryDrawing Geometry=\"M0,0\" Brush=\"#7FFF0000\">"
              "<GeometryDrawing.Pen><Pen Brush=\"#000\" Thickness=\"1.6\" MiterLimit=\"4\" LineJoin=\"Round\"/>"
              "</GeometryDrawing.Pen></GeometryDrawing></DrawingGroup>"
              "<GeometryDrawing Geometry=\"M0.1,0.1\"/>");
}

} // namespace

namespace {

// Cases written in both dialects.
struct BothCase {
    const char* svg;
    const char* canvas;
    const char* geometry;
};

// Takes the table as a pair of pointers, the second one past the last case, so tables of any
// length can share it. The gradients may be null, and the snippets then find no gradient for their
// references.
void ExpectBoth(const BothCase* begin, const BothCase* end, ArrayOfGradients* gradients = nullptr,
                const wxString& suffix = wxString())
{
    for (const BothCase* c = begin; c != end; ++c) {
        EXPECT_EQ(Convert(c->svg, 1, false, gradients, suffix), c->canvas) << c->svg;
        EXPECT_EQ(Convert(c->svg, 1, true, gradients, suffix), c->geometry) << c->svg;
    }
}

} // namespace

// A Canvas or DrawingGroup has no paint: what a group gives reaches the
// shapes that give none of their own, and the group keeps its opacity.
TEST(XamlMapping, GroupPaintReachesItsShapes)
{
    // The group's dash of 4 reaches both shapes, but each divides it by its own thickness: 4 / 2
    // gives 2 2 on the path, and 4 / 4 gives 1 1 on the rect, which sets its own width of 4. That
    // rect has no fill of its own to lose, since its none counts as given. The stroke of none on
    // the inner group stops the blue from reaching the line, while the red fill still passes
    // through. Opacity stays on the group only; copying it to the shapes would apply it twice.
    const BothCase cases[] = {
        {"<g fill=\"red\" stroke=\"blue\" stroke-width=\"2\" stroke-dasharray=\"4\" opacity=\"0.5\">"
         "<path d=\"M0 0L10 0\"/><rect width=\"10\" height=\"10\" fill=\"none\" stroke-width=\"4\"/>"
         "<g stroke=\"none\"><line x2=\"10\"/></g></g>",
         "<Canvas Opacity=\"0.5\">"
         "<Path Data=\"M0,0L10,0\" Fill=\"red\" Stroke=\"blue\" StrokeThickness=\"2\" StrokeDashArray=\"2 2\" StrokeDashCap=\"Flat\"/>"
         "<Rectangle Canvas.Left=\"-2\" Canvas.Top=\"-2\" Width=\"14\" Height=\"14\" Stroke=\"blue\" StrokeThickness=\"4\" StrokeDashArray=\"1 1\" StrokeDashCap=\"Flat\"/>"
         "<Canvas><Line X2=\"10\" Fill=\"red\"/></Canvas></Canvas>",
         "<DrawingGroup Opacity=\"0.5\"><GeometryDrawing Geometry=\"M0,0L10,0\" Brush=\"red\">"
         "<GeometryDrawing.Pen><Pen Brush=\"blue\" Thickness=\"2\" DashCap=\"Flat\"><Pen.DashStyle>"
         "<DashStyle Dashes=\"2 2\"/></Pen.DashStyle></Pen></GeometryDrawing.Pen></GeometryDrawing>"
         "<GeometryDrawing><GeometryDrawing.Geometry><GeometryGroup>"
         "<RectangleGeometry Rect=\"0,0,10,10\"/></GeometryGroup></GeometryDrawing.Geometry>"
         "<GeometryDrawing.Pen><Pen Brush=\"blue\" Thickness=\"4\" DashCap=\"Flat\"><Pen.DashStyle>"
         "<DashStyle Dashes=\"1 1\"/></Pen.DashStyle></Pen></GeometryDrawing.Pen></GeometryDrawing>"
         "<DrawingGroup><GeometryDrawing Brush=\"red\"><GeometryDrawing.Geometry><GeometryGroup>"
         "<LineGeometry StartPoint=\"0,0\" EndPoint=\"10,0\"/></GeometryGroup></GeometryDrawing.Geometry>"
         "</GeometryDrawing></DrawingGroup></DrawingGroup>"},
        // Stroke properties come along only where the shape strokes.
        {"<g stroke-width=\"3\" stroke-linecap=\"round\" fill-rule=\"evenodd\"><path d=\"M0 0\" fill=\"none\"/>"
         "<path d=\"M0 0\" fill=\"none\" stroke=\"#000\"/></g>",
         "<Canvas><Path Data=\"M0,0\"/>"
         "<Path Data=\"M0,0\" Stroke=\"#000\" StrokeThickness=\"3\" StrokeStartLineCap=\"Round\" StrokeEndLineCap=\"Round\"/>"
         "</Canvas>",
         "<DrawingGroup><GeometryDrawing Geometry=\"M0,0\"/><GeometryDrawing Geometry=\"M0,0\">"
         "<GeometryDrawing.Pen>"
         "<Pen Brush=\"#000\" Thickness=\"3\" StartLineCap=\"Round\" EndLineCap=\"Round\"/>"
         "</GeometryDrawing.Pen></GeometryDrawing></DrawingGroup>"},
        // "inherit" takes the group's; the group's own inherit from above.
        {"<g fill=\"#00F\"><g><path d=\"M0 0\" fill=\"inherit\"/></g></g>",
         "<Canvas><Canvas><Path Data=\"M0,0\" Fill=\"#00F\"/></Canvas></Canvas>",
         "<DrawingGroup><DrawingGroup><GeometryDrawing Geometry=\"M0,0\" Brush=\"#00F\"/></DrawingGroup>"
         "</DrawingGroup>"},
    };
    ExpectBoth(std::begin(cases), std::end(cases));
}

// A rect's corners stay rounded as SVG rounds them, and a Rectangle's box
// grows by its stroke, which WPF draws inside the box.
TEST(XamlMapping, RoundedAndStrokedRectangles)
{
    // One given radius serves for both axes, and each is then limited to half its side: with a
    // width of 10, rx 8 becomes 5. For the rect at 1,2 sized 10 by 6 with a stroke of 2, the box
    // starts at 0,1 and measures 12 by 8, but the radius stays 1. Without a width the stroke
    // counts as 1, so the box grows by 0.5 on each side. The RectangleGeometry keeps the SVG
    // numbers in all cases, because a Pen is centred on the outline.
    const BothCase cases[] = {
        {"<rect x=\"1\" y=\"2\" width=\"10\" height=\"6\" rx=\"2\"/>",
         "<Rectangle Canvas.Left=\"1\" Canvas.Top=\"2\" Width=\"10\" Height=\"6\" RadiusX=\"2\" RadiusY=\"2\"/>",
         "<GeometryDrawing Brush=\"#000000\"><GeometryDrawing.Geometry><GeometryGroup>"
         "<RectangleGeometry Rect=\"1,2,10,6\" RadiusX=\"2\" RadiusY=\"2\"/></GeometryGroup>"
         "</GeometryDrawing.Geometry></GeometryDrawing>"},
        {"<rect width=\"10\" height=\"6\" ry=\"2\"/>",
         "<Rectangle Width=\"10\" Height=\"6\" RadiusX=\"2\" RadiusY=\"2\"/>",
         "<GeometryDrawing Brush=\"#000000\"><GeometryDrawing.Geometry><GeometryGroup>"
         "<RectangleGeometry Rect=\"0,0,10,6\" RadiusX=\"2\" RadiusY=\"2\"/></GeometryGroup>"
         "</GeometryDrawing.Geometry></GeometryDrawing>"},
        // At most half a side; "auto", negative and 0 give square corners.
        {"<rect width=\"10\" height=\"6\" rx=\"8\" ry=\"1\"/><rect width=\"10\" height=\"6\" rx=\"auto\"/>"
         "<rect width=\"10\" height=\"6\" rx=\"-1\"/><rect width=\"10\" height=\"6\" rx=\"0\" ry=\"2\"/>",
         "<Rectangle Width=\"10\" Height=\"6\" RadiusX=\"5\" RadiusY=\"1\"/>"
         "<Rectangle Width=\"10\" Height=\"6\"/><Rectangle Width=\"10\" Height=\"6\"/>"
         "<Rectangle Width=\"10\" Height=\"6\"/>",
         "<GeometryDrawing Brush=\"#000000\"><GeometryDrawing.Geometry><GeometryGroup>"
         "<RectangleGeometry Rect=\"0,0,10,6\" RadiusX=\"5\" RadiusY=\"1\"/></GeometryGroup>"
         "</GeometryDrawing.Geometry></GeometryDrawing><GeometryDrawing Brush=\"#000000\">"
         "<GeometryDrawing.Geometry><GeometryGroup><RectangleGeometry Rect=\"0,0,10,6\"/></GeometryGroup>"
         "</GeometryDrawing.Geometry></GeometryDrawing><GeometryDrawing Brush=\"#000000\">"
         "<GeometryDrawing.Geometry><GeometryGroup><RectangleGeometry Rect=\"0,0,10,6\"/></GeometryGroup>"
         "</GeometryDrawing.Geometry></GeometryDrawing><GeometryDrawing Brush=\"#000000\">"
         "<GeometryDrawing.Geometry><GeometryGroup><RectangleGeometry Rect=\"0,0,10,6\"/></GeometryGroup>"
         "</GeometryDrawing.Geometry></GeometryDrawing>"},
        {"<rect x=\"1\" y=\"2\" width=\"10\" height=\"6\" rx=\"1\" stroke=\"#000\" stroke-width=\"2\"/>",
         "<Rectangle Canvas.Left=\"0\" Canvas.Top=\"1\" Width=\"12\" Height=\"8\" RadiusX=\"1\" RadiusY=\"1\" Stroke=\"#000\" StrokeThickness=\"2\"/>",
         "<GeometryDrawing Brush=\"#000000\"><GeometryDrawing.Geometry><GeometryGroup>"
         "<RectangleGeometry Rect=\"1,2,10,6\" RadiusX=\"1\" RadiusY=\"1\"/></GeometryGroup>"
         "</GeometryDrawing.Geometry><GeometryDrawing.Pen><Pen Brush=\"#000\" Thickness=\"2\"/>"
         "</GeometryDrawing.Pen></GeometryDrawing>"},
        // Without a stroke width WPF draws one unit; without a stroke the box stays.
        {"<rect x=\"1\" y=\"2\" width=\"10\" height=\"6\" stroke=\"#000\"/>"
         "<rect x=\"1\" y=\"2\" width=\"10\" height=\"6\" stroke-width=\"2\"/>",
         "<Rectangle Canvas.Left=\"0.5\" Canvas.Top=\"1.5\" Width=\"11\" Height=\"7\" Stroke=\"#000\"/>"
         "<Rectangle Canvas.Left=\"1\" Canvas.Top=\"2\" Width=\"10\" Height=\"6\" StrokeThickness=\"2\"/>",
         "<GeometryDrawing Brush=\"#000000\"><GeometryDrawing.Geometry><GeometryGroup>"
         "<RectangleGeometry Rect=\"1,2,10,6\"/></GeometryGroup></GeometryDrawing.Geometry>"
         "<GeometryDrawing.Pen><Pen Brush=\"#000\"/></GeometryDrawing.Pen></GeometryDrawing>"
         "<GeometryDrawing Brush=\"#000000\"><GeometryDrawing.Geometry><GeometryGroup>"
         "<RectangleGeometry Rect=\"1,2,10,6\"/></GeometryGroup></GeometryDrawing.Geometry>"
         "</GeometryDrawing>"},
    };
    ExpectBoth(std::begin(cases), std::end(cases));
}

namespace {

// Builds a red to blue gradient from a plain list of coordinates. For kind 1 these are x1, y1, x2,
// y2; for the other kind cx, cy, r, fx, fy. A caller must keep to that order and pass no more
// numbers than the kind has.
vxVectorGradient MakeGradient(const char* id, int kind, const char* units, std::initializer_list<double> numbers,
                              unsigned given = vxVectorGradient::kAllCoordinates)
{
    vxVectorGradient g;
    g.kind = kind;
    g.id = id;
    g.gradientUnits = units;
    // Tells the mapping which coordinates the gradient really states, so that a number merely
    // stored can be told from one that was written. By default all count as stated.
    g.given = given;
    // Pointers into the local record, in the order the coordinates are listed. The first four
    // belong to a linear gradient, the remaining five to a radial one.
    double* const slots[] = {&g.x1, &g.y1, &g.x2, &g.y2, &g.cx, &g.cy, &g.r, &g.fx, &g.fy};
    // Picks the starting slot: x1 at index 0 for a linear gradient, cx at index 4 otherwise. A
    // list shorter than the kind allows leaves the later coordinates at their initial values.
    size_t i = kind == 1 ? 0 : 4;
    for (double n : numbers)
        *slots[i++] = n;
    for (const char* colour : {"#FF0000", "#0000FF"}) {
        vxGradientStop stop;
        stop.colour = colour;
        // The number of stops already added is the offset, so red lands at 0 and blue at 1. It has
        // to be read before the Add below. A third colour would get the offset 2, beyond the end
        // of the gradient.
        stop.offset = g.stops.GetCount();
        g.stops.Add(stop);
    }
    return g;
}

} // namespace

// Gradients reach every shape, fill or stroke, as linear or radial brushes:
// box units map to the shape's box as WPF maps by default, user space is
// given in absolute coordinates of the element (a Rectangle's or Ellipse's
// own start at its Canvas.Left and Canvas.Top).
TEST(XamlMapping, GradientBrushesOfEveryShape)
{
    ArrayOfGradients gradients;
    // Absolute coordinates, so the expected brushes have MappingMode Absolute and the same points
    // on every shape, however large the shape is.
    gradients.Add(MakeGradient("user", 1, "userSpaceOnUse", {0, 0, 20, 10}));
    // The units are left empty, which means box units. The focus at 0.25,0.5 differs from the
    // centre, so the test can tell GradientOrigin from Center.
    gradients.Add(MakeGradient("round", 2, "", {0.5, 0.5, 0.5, 0.25, 0.5}, vxVectorGradient::kAllCoordinates));
    // The last two numbers are stored as the focus 0,0 but left out of the mask. The focus must
    // then fall back to the centre, so GradientOrigin is expected as 10,10 and not 0,0.
    gradients.Add(MakeGradient("spot", 2, "userSpaceOnUse", {10, 10, 5, 0, 0},
                               vxVectorGradient::kCx | vxVectorGradient::kCy | vxVectorGradient::kR));
    // Addresses the spot gradient by its position, so it depends on the order of the three
    // additions above.
    gradients[2].gradientTransform = "translate(1 2)";
    // The brush of a Rectangle or Ellipse counts from the corner of its box, so user space has to
    // be shifted back: the rect at 4,2 gets a translation of -4 -2. For the circle the box starts
    // at 10 - 5 - 0.5 = 4.5, half its default stroke included, and the gradient's own translate(1
    // 2) leaves 1 - 4.5 = -3.5 and 2 - 4.5 = -2.5. The geometry form draws in user space and keeps
    // 1 2. There a fill-opacity of 0.5 becomes the brush's Opacity, 127/255 = 0.498039.
    const BothCase cases[] = {
        {"<path d=\"M0 0L20 10\" stroke=\"url(#user)\" fill=\"none\"/>",
         "<Path Data=\"M0,0L20,10\"><Path.Stroke>"
         "<LinearGradientBrush StartPoint=\"0,0\" EndPoint=\"20,10\" MappingMode=\"Absolute\">"
         "<GradientStop Color=\"#FF0000\" Offset=\"0\"/><GradientStop Color=\"#0000FF\" Offset=\"1\"/>"
         "</LinearGradientBrush></Path.Stroke></Path>",
         "<GeometryDrawing Geometry=\"M0,0L20,10\"><GeometryDrawing.Pen><Pen><Pen.Brush>"
         "<LinearGradientBrush StartPoint=\"0,0\" EndPoint=\"20,10\" MappingMode=\"Absolute\">"
         "<GradientStop Color=\"#FF0000\" Offset=\"0\"/><GradientStop Color=\"#0000FF\" Offset=\"1\"/>"
         "</LinearGradientBrush></Pen.Brush></Pen></GeometryDrawing.Pen></GeometryDrawing>"},
        {"<rect x=\"4\" y=\"2\" width=\"10\" height=\"6\" fill=\"url(#user)\"/>",
         "<Rectangle Canvas.Left=\"4\" Canvas.Top=\"2\" Width=\"10\" Height=\"6\"><Rectangle.Fill>"
         "<LinearGradientBrush StartPoint=\"0,0\" EndPoint=\"20,10\" MappingMode=\"Absolute\">"
         "<LinearGradientBrush.Transform><MatrixTransform Matrix=\"1 0 0 1 -4 -2\"/>"
         "</LinearGradientBrush.Transform><GradientStop Color=\"#FF0000\" Offset=\"0\"/>"
         "<GradientStop Color=\"#0000FF\" Offset=\"1\"/></LinearGradientBrush></Rectangle.Fill>"
         "</Rectangle>",
         "<GeometryDrawing><GeometryDrawing.Brush>"
         "<LinearGradientBrush StartPoint=\"0,0\" EndPoint=\"20,10\" MappingMode=\"Absolute\">"
         "<GradientStop Color=\"#FF0000\" Offset=\"0\"/><GradientStop Color=\"#0000FF\" Offset=\"1\"/>"
         "</LinearGradientBrush></GeometryDrawing.Brush><GeometryDrawing.Geometry><GeometryGroup>"
         "<RectangleGeometry Rect=\"4,2,10,6\"/></GeometryGroup></GeometryDrawing.Geometry>"
         "</GeometryDrawing>"},
        {"<circle cx=\"10\" cy=\"10\" r=\"5\" fill=\"url(#round)\" stroke=\"url(#spot)\"/>",
         "<Ellipse Canvas.Left=\"4.5\" Canvas.Top=\"4.5\" Width=\"11\" Height=\"11\"><Ellipse.Fill>"
         "<RadialGradientBrush Center=\"0.5,0.5\" GradientOrigin=\"0.25,0.5\" RadiusX=\"0.5\" RadiusY=\"0.5\">"
         "<GradientStop Color=\"#FF0000\" Offset=\"0\"/><GradientStop Color=\"#0000FF\" Offset=\"1\"/>"
         "</RadialGradientBrush></Ellipse.Fill><Ellipse.Stroke>"
         "<RadialGradientBrush Center=\"10,10\" GradientOrigin=\"10,10\" RadiusX=\"5\" RadiusY=\"5\" MappingMode=\"Absolute\">"
         "<RadialGradientBrush.Transform><MatrixTransform Matrix=\"1 0 0 1 -3.5 -2.5\"/>"
         "</RadialGradientBrush.Transform><GradientStop Color=\"#FF0000\" Offset=\"0\"/>"
         "<GradientStop Color=\"#0000FF\" Offset=\"1\"/></RadialGradientBrush></Ellipse.Stroke></Ellipse>",
         "<GeometryDrawing><GeometryDrawing.Brush>"
         "<RadialGradientBrush Center=\"0.5,0.5\" GradientOrigin=\"0.25,0.5\" RadiusX=\"0.5\" RadiusY=\"0.5\">"
         "<GradientStop Color=\"#FF0000\" Offset=\"0\"/><GradientStop Color=\"#0000FF\" Offset=\"1\"/>"
         "</RadialGradientBrush></GeometryDrawing.Brush><GeometryDrawing.Geometry><GeometryGroup>"
         "<EllipseGeometry Center=\"10,10\" RadiusX=\"5\" RadiusY=\"5\"/></GeometryGroup>"
         "</GeometryDrawing.Geometry><GeometryDrawing.Pen><Pen><Pen.Brush>"
         "<RadialGradientBrush Center=\"10,10\" GradientOrigin=\"10,10\" RadiusX=\"5\" RadiusY=\"5\" MappingMode=\"Absolute\">"
         "<RadialGradientBrush.Transform><MatrixTransform Matrix=\"1 0 0 1 1 2\"/>"
         "</RadialGradientBrush.Transform><GradientStop Color=\"#FF0000\" Offset=\"0\"/>"
         "<GradientStop Color=\"#0000FF\" Offset=\"1\"/></RadialGradientBrush></Pen.Brush></Pen>"
         "</GeometryDrawing.Pen></GeometryDrawing>"},
        {"<polygon points=\"0,0 10,0 10,10\" fill=\"url(#spot)\" fill-opacity=\"0.5\"/>",
         "<Polygon Points=\"0,0 10,0 10,10\" StrokeLineJoin=\"Miter\" Opacity=\"0.5\"><Polygon.Fill>"
         "<RadialGradientBrush Center=\"10,10\" GradientOrigin=\"10,10\" RadiusX=\"5\" RadiusY=\"5\" MappingMode=\"Absolute\">"
         "<RadialGradientBrush.Transform><MatrixTransform Matrix=\"1 0 0 1 1 2\"/>"
         "</RadialGradientBrush.Transform><GradientStop Color=\"#FF0000\" Offset=\"0\"/>"
         "<GradientStop Color=\"#0000FF\" Offset=\"1\"/></RadialGradientBrush></Polygon.Fill></Polygon>",
         "<GeometryDrawing><GeometryDrawing.Brush>"
         "<RadialGradientBrush Center=\"10,10\" GradientOrigin=\"10,10\" RadiusX=\"5\" RadiusY=\"5\" MappingMode=\"Absolute\" Opacity=\"0.498039\">"
         "<RadialGradientBrush.Transform><MatrixTransform Matrix=\"1 0 0 1 1 2\"/>"
         "</RadialGradientBrush.Transform><GradientStop Color=\"#FF0000\" Offset=\"0\"/>"
         "<GradientStop Color=\"#0000FF\" Offset=\"1\"/></RadialGradientBrush></GeometryDrawing.Brush>"
         "<GeometryDrawing.Geometry><GeometryGroup><PathGeometry><PathGeometry.Figures>"
         "<PathFigure StartPoint=\"0,0\" IsClosed=\"True\"><PathFigure.Segments>"
         "<PolyLineSegment Points=\"10,0 10,10\"/></PathFigure.Segments></PathFigure>"
         "</PathGeometry.Figures></PathGeometry></GeometryGroup></GeometryDrawing.Geometry>"
         "</GeometryDrawing>"},
        // A gradient that is not there paints nothing.
        {"<line x2=\"10\" stroke=\"url(#none)\"/><rect width=\"4\" height=\"4\" fill=\"url(#none)\"/>",
         "<Line X2=\"10\"/><Rectangle Width=\"4\" Height=\"4\"/>",
         "<GeometryDrawing Brush=\"#000000\"><GeometryDrawing.Geometry><GeometryGroup>"
         "<LineGeometry StartPoint=\"0,0\" EndPoint=\"10,0\"/></GeometryGroup></GeometryDrawing.Geometry>"
         "</GeometryDrawing><GeometryDrawing><GeometryDrawing.Geometry><GeometryGroup>"
         "<RectangleGeometry Rect=\"0,0,4,4\"/></GeometryGroup></GeometryDrawing.Geometry>"
         "</GeometryDrawing>"},
    };
    // No suffix is passed, so the ids in the snippets are those of the records as they stand.
    ExpectBoth(std::begin(cases), std::end(cases), &gradients);
}

// WPF fills path text and polygons even-odd; the non-zero rule is written
// where the two paint differently, and only there.
TEST(XamlMapping, NonZeroFillWhereTheRulesDiffer)
{
    // The first path winds its inner square in the same direction as the outer one, so a point in
    // the middle has the winding number 2. Non-zero fills it and even-odd leaves a hole, hence the
    // F1 in front of the path text. Wound the other way the sum is 1 - 1 = 0 and both rules leave
    // the hole, so nothing is written. The star crosses itself and has a middle wound twice. Point
    // lists have no F1, so the rule goes on the Polygon or Polyline, or on the GeometryGroup
    // around the figure.
    const BothCase cases[] = {
        // A hole wound as its outline: non-zero fills it.
        {"<path d=\"M0 0H10V10H0Z M2 2H8V8H2Z\" fill=\"#000\"/>",
         "<Path Data=\"F1 M0,0H10V10H0ZM2,2H8V8H2Z\" Fill=\"#000\"/>",
         "<GeometryDrawing Geometry=\"F1 M0,0H10V10H0ZM2,2H8V8H2Z\" Brush=\"#000\"/>"},
        // Wound against it, or even-odd, or no fill: the same either way.
        {"<path d=\"M0 0H10V10H0Z M2 2V8H8V2Z\" fill=\"#000\"/>"
         "<path d=\"M0 0H10V10H0Z M2 2H8V8H2Z\" fill=\"#000\" fill-rule=\"evenodd\"/>"
         "<path d=\"M0 0H10V10H0Z M2 2H8V8H2Z\" fill=\"none\" stroke=\"#000\"/>",
         "<Path Data=\"M0,0H10V10H0ZM2,2V8H8V2Z\" Fill=\"#000\"/>"
         "<Path Data=\"M0,0H10V10H0ZM2,2H8V8H2Z\" Fill=\"#000\"/>"
         "<Path Data=\"M0,0H10V10H0ZM2,2H8V8H2Z\" Stroke=\"#000\"/>",
         "<GeometryDrawing Geometry=\"M0,0H10V10H0ZM2,2V8H8V2Z\" Brush=\"#000\"/>"
         "<GeometryDrawing Geometry=\"M0,0H10V10H0ZM2,2H8V8H2Z\" Brush=\"#000\"/>"
         "<GeometryDrawing Geometry=\"M0,0H10V10H0ZM2,2H8V8H2Z\"><GeometryDrawing.Pen>"
         "<Pen Brush=\"#000\"/></GeometryDrawing.Pen></GeometryDrawing>"},
        // A star in one stroke, and the rule a group hands down.
        {"<polygon points=\"5,0 8,10 0,4 10,4 2,10\" fill=\"#000\"/><g fill-rule=\"evenodd\"><polygon "
         "points=\"5,0 8,10 0,4 10,4 2,10\" fill=\"#000\"/></g><polyline points=\"5,0 8,10 0,4 10,4 2,10\" "
         "fill=\"red\"/>",
         "<Polygon Points=\"5,0 8,10 0,4 10,4 2,10\" FillRule=\"Nonzero\" Fill=\"#000\" StrokeLineJoin=\"Miter\"/>"
         "<Canvas><Polygon Points=\"5,0 8,10 0,4 10,4 2,10\" Fill=\"#000\" StrokeLineJoin=\"Miter\"/>"
         "</Canvas>"
         "<Polyline Points=\"5,0 8,10 0,4 10,4 2,10\" FillRule=\"Nonzero\" Fill=\"red\" StrokeLineJoin=\"Miter\"/>",
         "<GeometryDrawing Brush=\"#000\"><GeometryDrawing.Geometry><GeometryGroup FillRule=\"Nonzero\">"
         "<PathGeometry><PathGeometry.Figures><PathFigure StartPoint=\"5,0\" IsClosed=\"True\">"
         "<PathFigure.Segments><PolyLineSegment Points=\"8,10 0,4 10,4 2,10\"/></PathFigure.Segments>"
         "</PathFigure></PathGeometry.Figures></PathGeometry></GeometryGroup></GeometryDrawing.Geometry>"
         "</GeometryDrawing><DrawingGroup><GeometryDrawing Brush=\"#000\"><GeometryDrawing.Geometry>"
         "<GeometryGroup><PathGeometry><PathGeometry.Figures>"
         "<PathFigure StartPoint=\"5,0\" IsClosed=\"True\"><PathFigure.Segments>"
         "<PolyLineSegment Points=\"8,10 0,4 10,4 2,10\"/></PathFigure.Segments></PathFigure>"
         "</PathGeometry.Figures></PathGeometry></GeometryGroup></GeometryDrawing.Geometry>"
         "</GeometryDrawing></DrawingGroup><GeometryDrawing Brush=\"red\"><GeometryDrawing.Geometry>"
         "<GeometryGroup FillRule=\"Nonzero\"><PathGeometry><PathGeometry.Figures>"
         "<PathFigure StartPoint=\"5,0\"><PathFigure.Segments>"
         "<PolyLineSegment Points=\"8,10 0,4 10,4 2,10\"/></PathFigure.Segments></PathFigure>"
         "</PathGeometry.Figures></PathGeometry></GeometryGroup></GeometryDrawing.Geometry>"
         "</GeometryDrawing>"},
    };
    ExpectBoth(std::begin(cases), std::end(cases));
}
