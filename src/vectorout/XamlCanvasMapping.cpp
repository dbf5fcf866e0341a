#include "vectorout/XamlCanvasMapping.h"

#include <algorithm>

#include "library/SvgNumberFormat.h"
#include "library/SvgNumberRescaling.h"
#include "library/SvgXmlEdit.h"
#include "vectorout/XamlBrushes.h"
#include "vectorout/XamlFillRule.h"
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

// Bounds of a circle or ellipse, enlarged by half the stroke WPF draws
// inside them: left, top, width, height in drawing units. False when an
// attribute is missing.
bool EllipseBounds(const wxXmlNode* child, bool circle, double thickness, double box[4])
{
    const wxString cx = SvgGetAttribute(child, "cx");
    const wxString cy = SvgGetAttribute(child, "cy");
    const wxString rx = SvgGetAttribute(child, circle ? "r" : "rx");
    const wxString ry = SvgGetAttribute(child, circle ? "r" : "ry");
    if (cx.empty() || cy.empty() || rx.empty() || ry.empty())
        return false;
    const double radiusX = ReadNumber(rx) + thickness / 2;
    const double radiusY = ReadNumber(ry) + thickness / 2;
    box[0] = ReadNumber(cx) - radiusX;
    box[1] = ReadNumber(cy) - radiusY;
    box[2] = 2 * radiusX;
    box[3] = 2 * radiusY;
    return true;
}

void AddPrinted(wxXmlNode* element, const char* xamlName, double value, double factor)
{
    element->AddAttribute(xamlName, RescaleStringValue(SvgFormatG(value), factor));
}

// The paint attributes of a shape; a Canvas has none, its paint reaches its
// shapes.
void AddPaint(wxXmlNode* element, const vxXamlPaint& paint, double factor)
{
    // A gradient's brush is a property element of its own.
    if (paint.Fills() && VxXamlGradientId(paint.fill, wxString()).empty())
        element->AddAttribute("Fill", paint.fill);
    const bool strokes = paint.Strokes();
    if (strokes && VxXamlGradientId(paint.stroke, wxString()).empty())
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
    if (strokes && VxXamlStrokeDashes(paint, factor, dashes, offset)) {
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

// What the conversion of one drawing shares.
struct Conversion {
    double factor;
    wxString idSuffix;
    ArrayOfGradients& gradients;
    double gradientScale;
};

// "<Element>.Fill" and "<Element>.Stroke" holding the brushes of gradient
// paints. An element placed by Canvas.Left and Canvas.Top at (left, top)
// has its own origin there.
void AddGradientBrushes(wxXmlNode* element, const vxXamlPaint& paint, const Conversion& c, double left = 0,
                        double top = 0)
{
    const vxXamlBrushPlace place{c.gradientScale, left, top};
    const struct {
        bool paints;
        const wxString& text;
        const char* property;
    } paints[] = {{paint.Fills(), paint.fill, ".Fill"}, {paint.Strokes(), paint.stroke, ".Stroke"}};
    for (const auto& p : paints) {
        const wxString id = VxXamlGradientId(p.text, c.idSuffix);
        if (!p.paints || id.empty())
            continue;
        wxXmlNode* holder = new wxXmlNode(wxXML_ELEMENT_NODE, element->GetName() + p.property);
        AddXamlGradient(holder, c.gradients, id, place);
        // A gradient that is not there paints nothing; a path's fill has
        // always kept its empty holder.
        if (!holder->GetChildren() && holder->GetName() != "Path.Fill") {
            delete holder;
            continue;
        }
        element->AddChild(holder);
    }
}

// Converts the children of svgElement; parentVisible tells whether
// svgElement is visible (visibility is inherited), inherited is the paint
// it hands down.
void ConvertChildren(wxXmlNode* svgElement, wxXmlNode* xamlParent, const Conversion& c, bool parentVisible,
                     const vxXamlPaint& inherited)
{
    const double factor = c.factor;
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

        if (name == "g") {
            wxXmlNode* element = new wxXmlNode(wxXML_ELEMENT_NODE, "Canvas");
            if (wxXmlNode* transform = RenderTransform("Canvas", paint.transform, factor))
                element->AddChild(transform);
            const wxXmlNode* before = element->GetChildren();
            ConvertChildren(child, element, c, visible, VxXamlPaintHandedDown(paint, inherited));
            // Left out when nothing in it is shown again.
            wxXmlNode* first = element->GetChildren();
            if (!visible && (!first || (first == before && !first->GetNext()))) {
                delete element;
                continue;
            }
            const wxString opacity = paint.FirstOpacity();
            if (!opacity.empty())
                element->AddAttribute("Opacity", opacity);
            xamlParent->AddChild(element);
            continue;
        }

        VxInheritXamlShapePaint(paint, inherited);
        const bool fills = paint.Fills();
        // WPF fills even-odd unless told otherwise; the rule is written
        // where the two paint differently.
        const bool nonZero = fills && paint.FillsNonZero() && VxXamlNonZeroFillDiffers(child);
        wxXmlNode* element = nullptr;
        if (name == "path") {
            element = new wxXmlNode(wxXML_ELEMENT_NODE, "Path");
            const wxString d = SvgGetAttribute(child, "d");
            if (!d.empty()) {
                element->AddAttribute("Data", (nonZero ? "F1 " : "") + RescalePathData(d, factor));
                AddGradientBrushes(element, paint, c);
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
            AddGradientBrushes(element, paint, c);
            if (wxXmlNode* transform = RenderTransform("Line", paint.transform, factor))
                element->AddChild(transform);
        } else if (name == "polygon" || name == "polyline") {
            element = new wxXmlNode(wxXML_ELEMENT_NODE, name == "polygon" ? "Polygon" : "Polyline");
            const wxString points = SvgGetAttribute(child, "points");
            if (!points.empty())
                element->AddAttribute("Points", RescalePointsData(points, factor));
            if (nonZero)
                element->AddAttribute("FillRule", "Nonzero");
            if (paint.strokeLinejoin.empty())
                paint.strokeLinejoin = "miter";
            AddGradientBrushes(element, paint, c);
            if (wxXmlNode* transform = RenderTransform(element->GetName(), paint.transform, factor))
                element->AddChild(transform);
        } else if (name == "circle" || name == "ellipse" || name == "rect") {
            // WPF draws the stroke of a Rectangle or Ellipse inside its box:
            // the box grows by half the stroke all round.
            const double thickness = paint.Strokes() ? std::max(0.0, VxXamlStrokeThickness(paint, factor)) : 0;
            double box[4] = {0, 0, 0, 0};
            if (name == "rect") {
                element = new wxXmlNode(wxXML_ELEMENT_NODE, "Rectangle");
                box[0] = ReadNumber(SvgGetAttribute(child, "x"));
                box[1] = ReadNumber(SvgGetAttribute(child, "y"));
                box[2] = ReadNumber(SvgGetAttribute(child, "width"));
                box[3] = ReadNumber(SvgGetAttribute(child, "height"));
                const double width = box[2], height = box[3];
                if (thickness > 0 && width > 0 && height > 0) {
                    box[0] -= thickness / 2;
                    box[1] -= thickness / 2;
                    box[2] += thickness;
                    box[3] += thickness;
                    static const char* const names[4] = {"Canvas.Left", "Canvas.Top", "Width", "Height"};
                    for (int i = 0; i < 4; ++i)
                        AddPrinted(element, names[i], box[i], factor);
                } else {
                    AddScaled(element, "Canvas.Left", SvgGetAttribute(child, "x"), factor);
                    AddScaled(element, "Canvas.Top", SvgGetAttribute(child, "y"), factor);
                    AddScaled(element, "Width", SvgGetAttribute(child, "width"), factor);
                    AddScaled(element, "Height", SvgGetAttribute(child, "height"), factor);
                }
                // WPF rounds the corners of the inner box by the radii as given.
                double rx = 0, ry = 0;
                if (VxXamlCornerRadii(child, width, height, rx, ry)) {
                    AddPrinted(element, "RadiusX", rx, factor);
                    AddPrinted(element, "RadiusY", ry, factor);
                }
            } else {
                if (!EllipseBounds(child, name == "circle", thickness, box))
                    continue;
                element = new wxXmlNode(wxXML_ELEMENT_NODE, "Ellipse");
                static const char* const names[4] = {"Canvas.Left", "Canvas.Top", "Width", "Height"};
                for (int i = 0; i < 4; ++i)
                    AddPrinted(element, names[i], box[i], factor);
            }
            AddGradientBrushes(element, paint, c, box[0] * factor, box[1] * factor);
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
        AddPaint(element, paint, factor);
        xamlParent->AddChild(element);
    }
}

} // namespace

bool AddSvgChildrenToXaml(wxXmlNode* svgElement, wxXmlNode* xamlParent, double factor,
                          wxString idSuffix, ArrayOfGradients& gradients, double gradientScale)
{
    const Conversion c{factor, idSuffix, gradients, gradientScale > 0 ? gradientScale : factor};
    ConvertChildren(svgElement, xamlParent, c, VxXamlVisibleAt(svgElement), VxXamlPaintHandedDownAt(svgElement));
    return true;
}
