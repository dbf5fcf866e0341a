#include "vectorout/XamlBrushes.h"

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

} // namespace

wxXmlNode* AddXamlMatrixTransformObject(wxString elementName, const vxXamlMatrix& matrix)
{
    wxXmlNode* holder = new wxXmlNode(wxXML_ELEMENT_NODE, elementName + ".RenderTransform");
    holder->AddChild(NewMatrixTransform(VxXamlMatrixText(matrix, ' ')));
    return holder;
}

void AddXamlGradient(wxXmlNode* node, ArrayOfGradients& gradients, wxString gradientId)
{
    for (size_t i = 0; i < gradients.GetCount(); ++i) {
        vxVectorGradient& gradient = gradients[i];
        if (gradient.id != gradientId)
            continue;
        if (gradient.kind != 1)
            return;
        wxXmlNode* brush = new wxXmlNode(wxXML_ELEMENT_NODE, "LinearGradientBrush");
        brush->AddAttribute("StartPoint", SvgFormatNumbers("%g,%g", gradient.x1, gradient.y1));
        brush->AddAttribute("EndPoint", SvgFormatNumbers("%g,%g", gradient.x2, gradient.y2));
        if (gradient.spreadMethod == "reflect")
            brush->AddAttribute("SpreadMethod", "Reflect");
        else if (gradient.spreadMethod == "repeat")
            brush->AddAttribute("SpreadMethod", "Repeat");
        wxString matrix;
        if (GradientMatrix(gradient.gradientTransform, matrix)) {
            wxXmlNode* holder = new wxXmlNode(wxXML_ELEMENT_NODE, "LinearGradientBrush.Transform");
            holder->AddChild(NewMatrixTransform(matrix));
            brush->AddChild(holder);
        }
        for (size_t s = 0; s < gradient.stops.GetCount(); ++s) {
            wxXmlNode* stop = new wxXmlNode(wxXML_ELEMENT_NODE, "GradientStop");
            wxString colour = gradient.stops[s].colour;
            colour.Trim(true).Trim(false);
            stop->AddAttribute("Color", colour);
            stop->AddAttribute("Offset", SvgFormatG(gradient.stops[s].offset));
            brush->AddChild(stop);
        }
        node->AddChild(brush);
        return;
    }
}
