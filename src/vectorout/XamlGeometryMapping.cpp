#include "vectorout/XamlGeometryMapping.h"

#include <cmath>

#include "library/SvgNumberFormat.h"
#include "library/SvgNumberRescaling.h"
#include "library/SvgXmlEdit.h"
#include "vectorout/XamlBrushes.h"
#include "vectorout/XamlFillRule.h"
#include "vectorout/XamlPaint.h"
#include "vectorout/XamlTransforms.h"

namespace {

wxXmlNode* NewElement(const wxString& name)
{
    return new wxXmlNode(wxXML_ELEMENT_NODE, name);
}

// An opacity text as an alpha byte: trunc(v x 255), kept within 0..255. A
// text without a number reads 0.
int AlphaFromOpacity(const wxString& text)
{
    double value = 0;
    if (!SvgReadLeadingNumber(text, value) || !std::isfinite(value))
        return value > 0 ? 255 : 0;
    const double alpha = std::trunc(value * 255);
    if (alpha > 255)
        return 255;
    if (alpha < 0)
        return 0;
    return int(alpha);
}

// #RRGGBB becomes #AARRGGBB when the alpha is not opaque.
wxString WithAlpha(wxString colour, int alpha)
{
    if (alpha != 255)
        colour.Replace("#", wxString::Format("#%02X", alpha));
    return colour;
}

wxString Scaled(const wxString& text, double factor)
{
    return RescaleStringValue(text, factor);
}

// The geometry element of one shape, or null when it has none (missing
// attributes, an unknown element or a path, whose geometry is an attribute).
wxXmlNode* ShapeGeometry(const wxXmlNode* child, double factor)
{
    const wxString& name = child->GetName();
    auto attr = [child](const char* attribute) { return SvgGetAttribute(child, attribute); };
    if (name == "line") {
        wxXmlNode* line = NewElement("LineGeometry");
        line->AddAttribute("StartPoint", Scaled(attr("x1"), factor) + "," + Scaled(attr("y1"), factor));
        line->AddAttribute("EndPoint", Scaled(attr("x2"), factor) + "," + Scaled(attr("y2"), factor));
        return line;
    }
    if (name == "polygon" || name == "polyline") {
        wxString points = attr("points");
        points.Trim(true).Trim(false);
        const int blank = points.Find(' ');
        if (blank == wxNOT_FOUND)
            return nullptr;
        const wxString first = points.Left(blank);
        const wxString rest = points.Mid(blank + 1);
        if (first.empty() || rest.empty())
            return nullptr;
        wxXmlNode* geometry = NewElement("PathGeometry");
        wxXmlNode* figures = NewElement("PathGeometry.Figures");
        wxXmlNode* figure = NewElement("PathFigure");
        figure->AddAttribute("StartPoint", RescalePointsData(first, factor));
        if (name == "polygon")
            figure->AddAttribute("IsClosed", "True");
        wxXmlNode* segments = NewElement("PathFigure.Segments");
        wxXmlNode* polyline = NewElement("PolyLineSegment");
        polyline->AddAttribute("Points", RescalePointsData(rest, factor));
        segments->AddChild(polyline);
        figure->AddChild(segments);
        figures->AddChild(figure);
        geometry->AddChild(figures);
        return geometry;
    }
    if (name == "circle" || name == "ellipse") {
        const bool circle = name == "circle";
        const wxString cx = attr("cx"), cy = attr("cy");
        const wxString rx = attr(circle ? "r" : "rx"), ry = attr(circle ? "r" : "ry");
        if (cx.empty() || cy.empty() || rx.empty() || ry.empty())
            return nullptr;
        wxXmlNode* ellipse = NewElement("EllipseGeometry");
        ellipse->AddAttribute("Center", Scaled(cx, factor) + "," + Scaled(cy, factor));
        ellipse->AddAttribute("RadiusX", Scaled(rx, factor));
        ellipse->AddAttribute("RadiusY", Scaled(ry, factor));
        return ellipse;
    }
    if (name == "rect") {
        wxXmlNode* rect = NewElement("RectangleGeometry");
        rect->AddAttribute("Rect", Scaled(attr("x"), factor) + "," + Scaled(attr("y"), factor) + "," +
                                       Scaled(attr("width"), factor) + "," +
                                       Scaled(attr("height"), factor));
        double width = 0, height = 0, rx = 0, ry = 0;
        SvgReadLeadingNumber(attr("width"), width);
        SvgReadLeadingNumber(attr("height"), height);
        if (VxXamlCornerRadii(child, width, height, rx, ry)) {
            rect->AddAttribute("RadiusX", Scaled(SvgFormatG(rx), factor));
            rect->AddAttribute("RadiusY", Scaled(SvgFormatG(ry), factor));
        }
        return rect;
    }
    return nullptr;
}

// The pen's dash style; null for a solid stroke.
wxXmlNode* DashStyle(const vxXamlPaint& paint, double factor)
{
    wxString dashes, offset;
    if (!VxXamlStrokeDashes(paint, factor, dashes, offset))
        return nullptr;
    wxXmlNode* holder = NewElement("Pen.DashStyle");
    wxXmlNode* style = NewElement("DashStyle");
    style->AddAttribute("Dashes", dashes);
    if (!offset.empty())
        style->AddAttribute("Offset", offset);
    holder->AddChild(style);
    return holder;
}

// What the conversion of one drawing shares.
struct Conversion {
    double factor;
    wxString idSuffix;
    ArrayOfGradients& gradients;
    double gradientScale;
};

// "<owner>.Brush" holding the brush of the gradient a paint refers to, its
// opacity the paint's alpha; null when the paint refers to none, or to one
// that is not there (which paints nothing).
wxXmlNode* GradientBrush(const wxString& owner, const wxString& paint, int alpha, const Conversion& c)
{
    const wxString id = VxXamlGradientId(paint, c.idSuffix);
    if (id.empty())
        return nullptr;
    wxXmlNode* holder = NewElement(owner + ".Brush");
    AddXamlGradient(holder, c.gradients, id, vxXamlBrushPlace{c.gradientScale, 0, 0});
    wxXmlNode* brush = holder->GetChildren();
    if (!brush) {
        delete holder;
        return nullptr;
    }
    if (alpha != 255)
        brush->AddAttribute("Opacity", SvgFormatG(alpha / 255.0));
    return holder;
}

bool RefersToGradient(const wxString& paint)
{
    return !VxXamlGradientId(paint, wxString()).empty();
}

// Converts the children of svgElement; parentVisible tells whether
// svgElement is visible (visibility is inherited), inherited is the paint
// it hands down.
void ConvertChildren(wxXmlNode* svgElement, wxXmlNode* xamlParent, const Conversion& c, bool parentVisible,
                     const vxXamlPaint& inherited)
{
    const double factor = c.factor;
    for (wxXmlNode* child = svgElement->GetChildren(); child; child = child->GetNext()) {
        // Comments and text carry no drawing.
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        vxXamlPaint paint = VxReadXamlPaint(child);
        if (VxXamlNotDisplayed(paint))
            continue;
        // A hidden group may hold a part shown again; a hidden shape draws
        // nothing.
        const bool visible = VxXamlVisible(paint, parentVisible);
        const bool group = child->GetName() == "g";
        if (!visible && !group)
            continue;

        vxXamlMatrix matrix;
        wxString transform;
        if (!paint.transform.empty() && VxXamlTransformAtScale(paint.transform, factor, matrix))
            transform = VxXamlMatrixText(matrix, ',');

        if (group) {
            wxXmlNode* drawingGroup = NewElement("DrawingGroup");
            if (!transform.empty())
                drawingGroup->AddAttribute("Transform", transform);
            const wxString opacity = paint.FirstOpacity();
            if (!opacity.empty())
                drawingGroup->AddAttribute("Opacity", opacity);
            ConvertChildren(child, drawingGroup, c, visible, VxXamlPaintHandedDown(paint, inherited));
            // Left out when nothing in it is shown again.
            if (!visible && !drawingGroup->GetChildren()) {
                delete drawingGroup;
                continue;
            }
            xamlParent->AddChild(drawingGroup);
            continue;
        }

        VxInheritXamlShapePaint(paint, inherited);
        wxXmlNode* drawing = NewElement("GeometryDrawing");
        wxXmlNode* output = drawing;
        if (!transform.empty()) {
            // The group transforms the pen with the shape, as SVG does.
            output = NewElement("DrawingGroup");
            output->AddAttribute("Transform", transform);
            output->AddChild(drawing);
        }

        // A shape without a fill of its own is filled black, as SVG fills it;
        // WPF fills even-odd unless told otherwise; the rule is written
        // where the two paint differently.
        const bool fills = paint.fill.empty() || paint.Fills();
        const bool nonZero = fills && paint.FillsNonZero() && VxXamlNonZeroFillDiffers(child);
        if (child->GetName() == "path") {
            const wxString d = SvgGetAttribute(child, "d");
            if (!d.empty())
                drawing->AddAttribute("Geometry", (nonZero ? "F1 " : "") + RescalePathData(d, factor));
        }

        int fillAlpha = 255, strokeAlpha = 255;
        if (!paint.opacity.empty()) {
            fillAlpha = strokeAlpha = AlphaFromOpacity(paint.opacity);
        } else if (!paint.fillOpacity.empty()) {
            fillAlpha = AlphaFromOpacity(paint.fillOpacity);
        } else if (!paint.strokeOpacity.empty()) {
            strokeAlpha = AlphaFromOpacity(paint.strokeOpacity);
        }
        if (wxXmlNode* brush = GradientBrush(drawing->GetName(), paint.fill, fillAlpha, c)) {
            drawing->AddChild(brush);
        } else if (paint.fill.empty() || (paint.Fills() && !RefersToGradient(paint.fill))) {
            const wxString fill = paint.fill.empty() ? wxString("#000000") : paint.fill;
            drawing->AddAttribute("Brush", WithAlpha(fill, fillAlpha));
        }

        if (wxXmlNode* geometry = ShapeGeometry(child, factor)) {
            wxXmlNode* holder = NewElement("GeometryDrawing.Geometry");
            wxXmlNode* geometryGroup = NewElement("GeometryGroup");
            const wxString& name = child->GetName();
            if (nonZero && (name == "polygon" || name == "polyline"))
                geometryGroup->AddAttribute("FillRule", "Nonzero");
            geometryGroup->AddChild(geometry);
            holder->AddChild(geometryGroup);
            drawing->AddChild(holder);
        }

        wxXmlNode* brush = paint.Strokes() ? GradientBrush("Pen", paint.stroke, strokeAlpha, c) : nullptr;
        // A stroke whose gradient is not there draws nothing.
        if (paint.Strokes() && (brush || !RefersToGradient(paint.stroke))) {
            wxXmlNode* holder = NewElement(drawing->GetName() + ".Pen");
            wxXmlNode* pen = NewElement("Pen");
            if (!brush)
                pen->AddAttribute("Brush", WithAlpha(paint.stroke, strokeAlpha));
            if (!paint.strokeWidth.empty())
                pen->AddAttribute("Thickness", Scaled(paint.strokeWidth, factor));
            if (!paint.strokeLinecap.empty()) {
                pen->AddAttribute("StartLineCap", VxXamlLineCap(paint.strokeLinecap));
                pen->AddAttribute("EndLineCap", VxXamlLineCap(paint.strokeLinecap));
            }
            if (!paint.strokeMiterlimit.empty())
                pen->AddAttribute("MiterLimit", paint.strokeMiterlimit);
            if (!paint.strokeLinejoin.empty())
                pen->AddAttribute("LineJoin", VxXamlLineJoin(paint.strokeLinejoin));
            if (brush)
                pen->AddChild(brush);
            if (wxXmlNode* dashStyle = DashStyle(paint, factor)) {
                // SVG draws every dash with the line's caps; a pen the inner
                // ends with its dash cap, which is square unless told.
                pen->AddAttribute("DashCap", VxXamlLineCap(paint.strokeLinecap));
                pen->AddChild(dashStyle);
            }
            holder->AddChild(pen);
            drawing->AddChild(holder);
        }
        xamlParent->AddChild(output);
    }
}

} // namespace

bool AddSvgChildrenToXamlGeometry(wxXmlNode* svgElement, wxXmlNode* xamlParent, double factor,
                                  wxString idSuffix, ArrayOfGradients& gradients, double gradientScale)
{
    const Conversion c{factor, idSuffix, gradients, gradientScale > 0 ? gradientScale : factor};
    ConvertChildren(svgElement, xamlParent, c, VxXamlVisibleAt(svgElement), VxXamlPaintHandedDownAt(svgElement));
    return true;
}
