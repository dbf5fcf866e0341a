#include "vectorout/XamlBrushes.h"

#include "library/SvgNumberFormat.h"

namespace {

wxString MatrixNumbers(wxString transform)
{
    transform.Replace("matrix(", wxString());
    transform.Replace(")", wxString());
    return transform;
}

wxXmlNode* NewMatrixTransform(const wxString& matrix)
{
    wxXmlNode* node = new wxXmlNode(wxXML_ELEMENT_NODE, "MatrixTransform");
    node->AddAttribute("Matrix", matrix);
    return node;
}

} // namespace

wxXmlNode* AddXamlMatrixTransformObject(wxString elementName, wxString transform)
{
    wxXmlNode* holder = new wxXmlNode(wxXML_ELEMENT_NODE, elementName + ".RenderTransform");
    holder->AddChild(NewMatrixTransform(MatrixNumbers(transform)));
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
        if (!gradient.gradientTransform.empty()) {
            gradient.gradientTransform = MatrixNumbers(gradient.gradientTransform);
            wxXmlNode* holder = new wxXmlNode(wxXML_ELEMENT_NODE, "LinearGradientBrush.Transform");
            holder->AddChild(NewMatrixTransform(gradient.gradientTransform));
            brush->AddChild(holder);
        }
        for (size_t s = 0; s < gradient.stops.GetCount(); ++s) {
            wxXmlNode* stop = new wxXmlNode(wxXML_ELEMENT_NODE, "GradientStop");
            stop->AddAttribute("Color", gradient.stops[s].colour);
            stop->AddAttribute("Offset", SvgFormatG(gradient.stops[s].offset));
            brush->AddChild(stop);
        }
        node->AddChild(brush);
        return;
    }
}
