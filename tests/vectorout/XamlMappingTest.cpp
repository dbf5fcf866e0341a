#include <string>

#include <gtest/gtest.h>

#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include "vectorout/XamlBrushes.h"
#include "vectorout/XamlCanvasMapping.h"
#include "vectorout/XamlGeometryMapping.h"

namespace {

// The converted children of <svg>content</svg> as XML text, one element per
// line, without declaration.
std::string Convert(const std::string& content, double factor, bool geometry,
                    ArrayOfGradients* gradients = nullptr, const wxString& suffix = wxString())
{
    wxXmlDocument svg;
    wxStringInputStream input(wxString::FromUTF8("<svg>" + content + "</svg>"));
    if (!svg.Load(input))
        return "unreadable";
    ArrayOfGradients none;
    ArrayOfGradients& list = gradients ? *gradients : none;
    wxXmlDocument xaml;
    xaml.SetRoot(new wxXmlNode(wxXML_ELEMENT_NODE, "R"));
    if (geometry)
        AddSvgChildrenToXamlGeometry(svg.GetRoot(), xaml.GetRoot(), factor, suffix, list);
    else
        AddSvgChildrenToXaml(svg.GetRoot(), xaml.GetRoot(), factor, suffix, list);
    wxString text;
    wxStringOutputStream out(&text, wxConvUTF8);
    xaml.Save(out, wxXML_NO_INDENTATION);
    std::string s = text.utf8_string();
    const std::string open = "<R>", close = "</R>";
    const size_t begin = s.find(open);
    const size_t end = s.rfind(close);
    if (begin == std::string::npos || end == std::string::npos)
        return "";
    return s.substr(begin + open.size(), end - begin - open.size());
}

struct Case {
    const char* svg;
    double factor;
    const char* xaml;
};

TEST(XamlCanvasMapping, ShapesGroupsAndPaint)
{
    const Case cases[] = {
        {"<circle cx=\"16\" cy=\"16\" r=\"8\" stroke-width=\"2\"/>", 0.1,
         "<Ellipse Canvas.Left=\"0.7\" Canvas.Top=\"0.7\" Width=\"1.8\" Height=\"1.8\" "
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
        {"<g fill=\"#000\"><rect width=\"10\" height=\"10\"/></g>", 1,
         "<Canvas Fill=\"#000\"><Rectangle Width=\"10\" Height=\"10\"/></Canvas>"},
        {"<!-- note --><text>t</text><linearGradient/><image/><rect fill=\"url(#g)\"/>", 1,
         "<Rectangle/>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Convert(c.svg, c.factor, false), c.xaml) << c.svg;
}

ArrayOfGradients TwoGradients()
{
    ArrayOfGradients gradients;
    vxVectorGradient linear;
    linear.kind = 1;
    linear.id = "g1_OV";
    linear.x2 = 1;
    linear.gradientTransform = "matrix(1 0 0 1 0.5 0.5)";
    for (double offset : {0.0, 1.0}) {
        vxGradientStop stop;
        stop.colour = offset == 0 ? "#FF0000" : "#0000FF";
        stop.offset = offset;
        stop.opacity = 0.2;
        linear.stops.Add(stop);
    }
    gradients.Add(linear);
    vxVectorGradient radial;
    radial.kind = 2;
    radial.id = "r";
    gradients.Add(radial);
    return gradients;
}

TEST(XamlCanvasMapping, GradientFillOfAPathIsALinearBrush)
{
    ArrayOfGradients gradients = TwoGradients();
    const std::string brush =
        "<Path Data=\"M0,0\"><Path.Fill><LinearGradientBrush StartPoint=\"0,0\" EndPoint=\"1,0\">"
        "<LinearGradientBrush.Transform><MatrixTransform Matrix=\"1 0 0 1 0.5 0.5\"/>"
        "</LinearGradientBrush.Transform><GradientStop Color=\"#FF0000\" Offset=\"0\"/>"
        "<GradientStop Color=\"#0000FF\" Offset=\"1\"/></LinearGradientBrush></Path.Fill></Path>";
    EXPECT_EQ(Convert("<path d=\"M0 0\" fill=\"url(#g1)\"/>", 1, false, &gradients, "_OV"), brush);
    // The record keeps its shortened transform; a second brush is the same.
    EXPECT_EQ(gradients[0].gradientTransform, "1 0 0 1 0.5 0.5");
    EXPECT_EQ(Convert("<path d=\"M0 0\" fill=\"url(#g1)\"/>", 1, false, &gradients, "_OV"), brush);
    // Radial gradients, unknown ids and ids of another case give an empty fill.
    EXPECT_EQ(Convert("<path d=\"M0 0\" fill=\"url(#r)\"/>", 1, false, &gradients),
              "<Path Data=\"M0,0\"><Path.Fill/></Path>");
    EXPECT_EQ(Convert("<path d=\"M0 0\" fill=\"url(#G1)\"/>", 1, false, &gradients, "_OV"),
              "<Path Data=\"M0,0\"><Path.Fill/></Path>");
}

TEST(XamlBrushes, MatrixTransformKeepsTheNumbersAsWritten)
{
    const std::pair<const char*, const char*> cases[] = {
        {"matrix(1 0 0 1 0.5 0.5)", "1 0 0 1 0.5 0.5"},
        {"matrix(1,0,0,1,5,5)", "1,0,0,1,5,5"},
        {"translate(10 20)", "translate(10 20"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<wxXmlNode> node(AddXamlMatrixTransformObject("Rectangle", c.first));
        EXPECT_EQ(node->GetName(), "Rectangle.RenderTransform");
        ASSERT_TRUE(node->GetChildren());
        EXPECT_EQ(node->GetChildren()->GetAttribute("Matrix"), c.second);
    }
}

TEST(XamlGeometryMapping, DrawingsBrushesAndPens)
{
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
         "</GeometryDrawing><GeometryDrawing Brush=\"#00000000\"/><GeometryDrawing Brush=\"#000000\"/>"},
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
        const char* other; // converted differently
    } cases[] = {
        {"stroke-linecap", "Round", "round", "butt"},
        {"stroke-linecap", "SQUARE", "square", "butt"},
        {"stroke-linejoin", "Round", "round", "miter"},
        {"stroke-linejoin", "Bevel", "bevel", "miter"},
    };
    auto path = [](const char* attribute, const char* keyword) {
        return std::string("<path d=\"M0 0L10 0\" stroke=\"#000\" ") + attribute + "=\"" + keyword + "\"/>";
    };
    for (const auto& c : cases) {
        for (const bool geometry : {false, true}) {
            const std::string written = Convert(path(c.attribute, c.written), 1, geometry);
            EXPECT_EQ(written, Convert(path(c.attribute, c.lower), 1, geometry)) << c.written;
            EXPECT_NE(written, Convert(path(c.attribute, c.other), 1, geometry)) << c.written;
        }
    }
}

} // namespace
