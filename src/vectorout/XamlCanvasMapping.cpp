#include "vectorout/XamlCanvasMapping.h"

#include "library/SvgNumberFormat.h"
#include "library/SvgNumberRescaling.h"
#include "library/SvgXmlEdit.h"
#include "vectorout/XamlBrushes.h"
#include "vectorout/XamlPaint.h"
#include "vectorout/XamlTransforms.h"

namespace {

double ReadNumber(const wxString& text)
{
    double value = 0;
    if (!SvgReadLeadingNumber(text, value))
        return 0;
    return value;
}

void AddScaled(wxXmlNode* element, const char* xamlName, const wxString& text, double factor)
{
    if (!text.empty())
        element->AddAttribute(xamlName, RescaleStringValue(text, factor));
}

// The position of the SVG origin in the element's relative coordinates; a
// degenerate box has none, and the origin is then its corner.
wxString RenderTransformOrigin(double left, double top, double width, double height)
{
    if (width == 0 || height == 0)
        return "0 0";
    // + 0.0 writes an origin on the corner as "0", not "-0".
    return SvgFormatNumbers("%g %g", -left / width + 0.0, -top / height + 0.0);
}

// Bounds of a circle or ellipse, enlarged by half the stroke: left, top,
// width, height in drawing units. False when an attribute is missing.
bool EllipseBounds(const wxXmlNode* child, bool circle, const wxString& strokeWidth, double box[4])
{
    const wxString cx = SvgGetAttribute(child, "cx");
    const wxString cy = SvgGetAttribute(child, "cy");
    const wxString rx = SvgGetAttribute(child, circle ? "r" : "rx");
    const wxString ry = SvgGetAttribute(child, circle ? "r" : "ry");
    if (cx.empty() || cy.empty() || rx.empty() || ry.empty())
        return false;
    double radiusX = ReadNumber(rx);
    double radiusY = ReadNumber(ry);
    if (!strokeWidth.empty()) {
        radiusX += ReadNumber(strokeWidth) / 2;
        radiusY += ReadNumber(strokeWidth) / 2;
    }
    box[0] = ReadNumber(cx) - radiusX;
    box[1] = ReadNumber(cy) - radiusY;
    box[2] = 2 * radiusX;
    box[3] = 2 * radiusY;
    return true;
}

void AddPaint(wxXmlNode* element, const wxXmlNode* child, const vxXamlPaint& paint, double factor)
{
    if (!paint.fill.empty() && paint.fill != "none")
        element->AddAttribute("Fill", paint.fill);
    const bool strokes = !paint.stroke.empty() && paint.stroke != "none";
    if (strokes)
        element->AddAttribute("Stroke", paint.stroke);
    AddScaled(element, "StrokeThickness", paint.strokeWidth, factor);
    if (!paint.strokeLinecap.empty()) {
        element->AddAttribute("StrokeStartLineCap", VxXamlLineCap(paint.strokeLinecap));
        element->AddAttribute("StrokeEndLineCap", VxXamlLineCap(paint.strokeLinecap));
    }
    if (!paint.strokeMiterlimit.empty())
        element->AddAttribute("StrokeMiterLimit", paint.strokeMiterlimit);
    if (!paint.strokeLinejoin.empty())
        element->AddAttribute("StrokeLineJoin", VxXamlLineJoin(paint.strokeLinejoin));
    wxString dashes, offset;
    // A group's Canvas draws no stroke: its pattern reaches its shapes.
    if (strokes && element->GetName() != "Canvas" && VxXamlStrokeDashes(child, paint, factor, dashes, offset)) {
        element->AddAttribute("StrokeDashArray", dashes);
        if (!offset.empty())
            element->AddAttribute("StrokeDashOffset", offset);
        // SVG draws every dash with the line's caps; WPF the inner ends with
        // the dash cap, which is said even when flat.
        element->AddAttribute("StrokeDashCap", VxXamlLineCap(paint.strokeLinecap));
    }
    const wxString opacity = paint.FirstOpacity();
    if (!opacity.empty())
        element->AddAttribute("Opacity", opacity);
}

// "<Element>.RenderTransform" holding the matrix of the element's transform,
// or null when it has no readable one.
wxXmlNode* RenderTransform(const wxString& elementName, const wxString& transform, double factor)
{
    vxXamlMatrix matrix;
    if (transform.empty() || !VxXamlTransformAtScale(transform, factor, matrix))
        return nullptr;
    return AddXamlMatrixTransformObject(elementName, matrix);
}

// Converts the children of svgElement; parentVisible tells whether
// svgElement is visible (visibility is inherited).
void ConvertChildren(wxXmlNode* svgElement, wxXmlNode* xamlParent, double factor,
                     const wxString& idSuffix, ArrayOfGradients& gradients, bool parentVisible)
{
    for (wxXmlNode* child = svgElement->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        vxXamlPaint paint = VxReadXamlPaint(child);
        if (VxXamlNotDisplayed(paint))
            continue;
        const wxString& name = child->GetName();
        // A hidden group may hold a part shown again; a hidden shape draws
        // nothing.
        const bool visible = VxXamlVisible(paint, parentVisible);
        if (!visible && name != "g")
            continue;

        wxString gradientId;
        if (paint.fill.Contains("url(#")) {
            gradientId = paint.fill;
            gradientId.Replace("url(#", wxString());
            gradientId.Replace(")", wxString());
            gradientId += idSuffix;
            paint.fill.clear();
        }

        wxXmlNode* element = nullptr;
        if (name == "g") {
            element = new wxXmlNode(wxXML_ELEMENT_NODE, "Canvas");
            if (wxXmlNode* transform = RenderTransform("Canvas", paint.transform, factor))
                element->AddChild(transform);
            const wxXmlNode* before = element->GetChildren();
            ConvertChildren(child, element, factor, idSuffix, gradients, visible);
            // Left out when nothing in it is shown again.
            wxXmlNode* first = element->GetChildren();
            if (!visible && (!first || (first == before && !first->GetNext()))) {
                delete element;
                continue;
            }
        } else if (name == "path") {
            element = new wxXmlNode(wxXML_ELEMENT_NODE, "Path");
            const wxString d = SvgGetAttribute(child, "d");
            if (!d.empty()) {
                element->AddAttribute("Data", RescalePathData(d, factor));
                if (!gradientId.empty()) {
                    wxXmlNode* fill = new wxXmlNode(wxXML_ELEMENT_NODE, "Path.Fill");
                    AddXamlGradient(fill, gradients, gradientId);
                    element->AddChild(fill);
                }
            }
            // Shapes placed at the canvas origin turn about it, as SVG does.
            if (wxXmlNode* transform = RenderTransform("Path", paint.transform, factor))
                element->AddChild(transform);
        } else if (name == "line") {
            element = new wxXmlNode(wxXML_ELEMENT_NODE, "Line");
            AddScaled(element, "X1", SvgGetAttribute(child, "x1"), factor);
            AddScaled(element, "Y1", SvgGetAttribute(child, "y1"), factor);
            AddScaled(element, "X2", SvgGetAttribute(child, "x2"), factor);
            AddScaled(element, "Y2", SvgGetAttribute(child, "y2"), factor);
            if (wxXmlNode* transform = RenderTransform("Line", paint.transform, factor))
                element->AddChild(transform);
        } else if (name == "polygon" || name == "polyline") {
            element = new wxXmlNode(wxXML_ELEMENT_NODE, name == "polygon" ? "Polygon" : "Polyline");
            const wxString points = SvgGetAttribute(child, "points");
            if (!points.empty())
                element->AddAttribute("Points", RescalePointsData(points, factor));
            if (paint.strokeLinejoin.empty())
                paint.strokeLinejoin = "miter";
            if (wxXmlNode* transform = RenderTransform(element->GetName(), paint.transform, factor))
                element->AddChild(transform);
        } else if (name == "circle" || name == "ellipse" || name == "rect") {
            double box[4] = {0, 0, 0, 0};
            if (name == "rect") {
                element = new wxXmlNode(wxXML_ELEMENT_NODE, "Rectangle");
                AddScaled(element, "Canvas.Left", SvgGetAttribute(child, "x"), factor);
                AddScaled(element, "Canvas.Top", SvgGetAttribute(child, "y"), factor);
                AddScaled(element, "Width", SvgGetAttribute(child, "width"), factor);
                AddScaled(element, "Height", SvgGetAttribute(child, "height"), factor);
                box[0] = ReadNumber(SvgGetAttribute(child, "x"));
                box[1] = ReadNumber(SvgGetAttribute(child, "y"));
                box[2] = ReadNumber(SvgGetAttribute(child, "width"));
                box[3] = ReadNumber(SvgGetAttribute(child, "height"));
            } else {
                if (!EllipseBounds(child, name == "circle", paint.strokeWidth, box))
                    continue;
                element = new wxXmlNode(wxXML_ELEMENT_NODE, "Ellipse");
                static const char* const names[4] = {"Canvas.Left", "Canvas.Top", "Width", "Height"};
                for (int i = 0; i < 4; ++i)
                    element->AddAttribute(names[i], RescaleStringValue(SvgFormatG(box[i]), factor));
            }
            // Placed by Canvas.Left and Canvas.Top, the shape turns about the
            // canvas origin only when that is its transform origin.
            if (wxXmlNode* transform = RenderTransform(element->GetName(), paint.transform, factor)) {
                element->AddChild(transform);
                element->AddAttribute("RenderTransformOrigin",
                                      RenderTransformOrigin(box[0], box[1], box[2], box[3]));
            }
        } else {
            continue;
        }
        AddPaint(element, child, paint, factor);
        xamlParent->AddChild(element);
    }
}

} // namespace

bool AddSvgChildrenToXaml(wxXmlNode* svgElement, wxXmlNode* xamlParent, double factor,
                          wxString idSuffix, ArrayOfGradients& gradients)
{
    ConvertChildren(svgElement, xamlParent, factor, idSuffix, gradients, VxXamlVisibleAt(svgElement));
    return true;
}
