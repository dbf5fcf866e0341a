#include "vectorout/XamlBrushes.h"

#include <algorithm>
#include <cmath>

#include "library/SvgNumberFormat.h"

namespace {

wxXmlNode* NewMatrixTransform(const wxString& matrix)
{
    wxXmlNode* node = new wxXmlNode(wxXML_ELEMENT_NODE, "MatrixTransform");
    node->AddAttribute("Matrix", matrix);
    return node;
}

// The "Matrix" of a gradient transform. A single matrix() keeps its numbers
// as the drawing writes them; any other list is multiplied out.
bool GradientMatrix(const wxString& transform, wxString& text)
{
    vxXamlMatrix matrix;
    if (!VxReadSvgTransform(transform, matrix))
        return false;
    wxString trimmed = transform;
    trimmed.Trim(true).Trim(false);
    if (trimmed.StartsWith("matrix") && trimmed.Freq('(') == 1) {
        text = trimmed.AfterFirst('(').BeforeLast(')');
        return true;
    }
    text = VxXamlMatrixText(matrix, ' ');
    return true;
}

// A stop's colour with its opacity as the colour's alpha (#AARRGGBB), which
// WPF reads where SVG has a separate stop opacity; a colour that is not
// #RRGGBB or #RGB is written as it is.
wxString StopColour(const vxGradientStop& stop)
{
    wxString colour = stop.colour;
    colour.Trim(true).Trim(false);
    const double opacity = std::max(0.0, std::min(stop.opacity, 1.0));
    if (!(opacity < 1) || colour.empty() || colour[0] != '#' || (colour.length() != 7 && colour.length() != 4))
        return colour;
    wxString digits;
    for (size_t i = 1; i < colour.length(); ++i) {
        if (!wxIsxdigit(colour[i]))
            return colour;
        digits += colour.length() == 4 ? wxString(2, colour[i]) : wxString(colour[i]);
    }
    return wxString::Format("#%02X", int(std::lround(opacity * 255))) + digits;
}

} // namespace

wxXmlNode* AddXamlMatrixTransformObject(wxString elementName, const vxXamlMatrix& matrix)
{
    wxXmlNode* holder = new wxXmlNode(wxXML_ELEMENT_NODE, elementName + ".RenderTransform");
    holder->AddChild(NewMatrixTransform(VxXamlMatrixText(matrix, ' ')));
    return holder;
}

wxString VxXamlGradientId(const wxString& paint, const wxString& idSuffix)
{
    if (!paint.Contains("url(#"))
        return wxString();
    wxString id = paint;
    id.Replace("url(#", wxString());
    id.Replace(")", wxString());
    return id + idSuffix;
}

void AddXamlGradient(wxXmlNode* node, ArrayOfGradients& gradients, wxString gradientId,
                     const vxXamlBrushPlace& place)
{
    for (size_t i = 0; i < gradients.GetCount(); ++i) {
        const vxVectorGradient& gradient = gradients[i];
        if (gradient.id != gradientId)
            continue;
        const bool linear = gradient.kind == 1;
        if (!linear && gradient.kind != 2)
            return;
        // Box fractions map to the shape's box as they are; user space is
        // the XAML text's own coordinates.
        const bool absolute = !gradient.InBoxUnits();
        const double scale = absolute ? place.scale : 1.0;
        const wxString name = linear ? "LinearGradientBrush" : "RadialGradientBrush";
        wxXmlNode* brush = new wxXmlNode(wxXML_ELEMENT_NODE, name);
        if (linear) {
            brush->AddAttribute("StartPoint", SvgFormatNumbers("%g,%g", gradient.x1 * scale, gradient.y1 * scale));
            brush->AddAttribute("EndPoint", SvgFormatNumbers("%g,%g", gradient.x2 * scale, gradient.y2 * scale));
        } else {
            // The focus is the centre unless the gradient gives one.
            const double fx = gradient.given & vxVectorGradient::kFx ? gradient.fx : gradient.cx;
            const double fy = gradient.given & vxVectorGradient::kFy ? gradient.fy : gradient.cy;
            brush->AddAttribute("Center", SvgFormatNumbers("%g,%g", gradient.cx * scale, gradient.cy * scale));
            brush->AddAttribute("GradientOrigin", SvgFormatNumbers("%g,%g", fx * scale, fy * scale));
            brush->AddAttribute("RadiusX", SvgFormatG(gradient.r * scale));
            brush->AddAttribute("RadiusY", SvgFormatG(gradient.r * scale));
        }
        if (absolute)
            brush->AddAttribute("MappingMode", "Absolute");
        if (gradient.spreadMethod == "reflect")
            brush->AddAttribute("SpreadMethod", "Reflect");
        else if (gradient.spreadMethod == "repeat")
            brush->AddAttribute("SpreadMethod", "Repeat");
        if (absolute) {
            // WPF transforms the brush in the element's own coordinates.
            vxXamlMatrix matrix;
            if (gradient.gradientTransform.empty() ||
                !VxXamlTransformAtScale(gradient.gradientTransform, scale, matrix))
                matrix = vxXamlMatrix();
            matrix.e -= place.left;
            matrix.f -= place.top;
            const vxXamlMatrix identity;
            if (matrix.a != identity.a || matrix.b != identity.b || matrix.c != identity.c ||
                matrix.d != identity.d || matrix.e != identity.e || matrix.f != identity.f) {
                wxXmlNode* holder = new wxXmlNode(wxXML_ELEMENT_NODE, name + ".Transform");
                holder->AddChild(NewMatrixTransform(VxXamlMatrixText(matrix, ' ')));
                brush->AddChild(holder);
            }
        } else {
            // In box units the transform acts before the mapping to the box.
            wxString matrix;
            if (GradientMatrix(gradient.gradientTransform, matrix)) {
                wxXmlNode* holder = new wxXmlNode(wxXML_ELEMENT_NODE, name + ".RelativeTransform");
                holder->AddChild(NewMatrixTransform(matrix));
                brush->AddChild(holder);
            }
        }
        for (size_t s = 0; s < gradient.stops.GetCount(); ++s) {
            wxXmlNode* stop = new wxXmlNode(wxXML_ELEMENT_NODE, "GradientStop");
            stop->AddAttribute("Color", StopColour(gradient.stops[s]));
            stop->AddAttribute("Offset", SvgFormatG(gradient.stops[s].offset));
            brush->AddChild(stop);
        }
        node->AddChild(brush);
        return;
    }
}
