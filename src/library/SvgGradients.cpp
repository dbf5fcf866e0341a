#include "library/SvgGradients.h"

#include <wx/arrimpl.cpp>

#include "library/SvgNumberFormat.h"
#include "library/SvgXmlEdit.h"

WX_DEFINE_OBJARRAY(ArrayOfGradientStops)
WX_DEFINE_OBJARRAY(ArrayOfGradients)

vxVectorGradient::~vxVectorGradient() = default;

namespace {

// A coordinate attribute: the number at the start of its text ("50%" reads
// as 50); 0 when absent, empty or not a number.
double ReadCoordinate(const wxXmlNode* node, const char* name)
{
    double value = 0;
    const wxString text = SvgGetAttribute(node, name);
    if (text.empty() || !SvgReadLeadingNumber(text, value))
        return 0;
    return value;
}

// An offset or opacity: a text holding "%" is a percentage.
double ReadFraction(wxString text)
{
    const bool percent = text.Replace("%", "") > 0;
    double value = 0;
    if (!SvgReadLeadingNumber(text, value))
        value = 0;
    return percent ? value / 100 : value;
}

// The value of a declaration inside a "style" text: at most seven characters
// after the property name, cut at the next ";" so that a short colour such as
// "red" is not followed by the start of the next declaration.
wxString StyleValue(const wxString& style, const wxString& property)
{
    const int at = style.Find(property);
    if (at == wxNOT_FOUND)
        return wxString();
    wxString value = style.Mid(static_cast<size_t>(at) + property.length(), 7);
    const int semicolon = value.Find(';');
    if (semicolon != wxNOT_FOUND)
        value.Truncate(static_cast<size_t>(semicolon));
    return value;
}

void ReadStops(const wxXmlNode* gradientNode, vxVectorGradient& gradient)
{
    for (const wxXmlNode* child = gradientNode->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        vxGradientStop stop;
        const wxString style = SvgGetAttribute(child, "style");

        const wxString offset = SvgGetAttribute(child, "offset");
        stop.offset = offset.empty() ? 0 : ReadFraction(offset);

        stop.colour = SvgGetAttribute(child, "stop-color");
        if (stop.colour.empty())
            stop.colour = StyleValue(style, "stop-color:");

        wxString opacity = SvgGetAttribute(child, "stop-opacity");
        if (opacity.empty())
            opacity = StyleValue(style, "stop-opacity:");
        stop.opacity = opacity.empty() ? 1 : ReadFraction(opacity);

        if (!stop.colour.empty())
            gradient.stops.Add(stop);
    }
}

} // namespace

void LoadSvgGradients(wxXmlDocument* document, ArrayOfGradients& gradients, wxString idSuffix,
                      wxRect* rectangle)
{
    if (!document || !document->GetRoot())
        return;
    LoadSvgGradientsFromChildren(document->GetRoot(), gradients, idSuffix, rectangle);
}

void LoadSvgGradientsFromChildren(wxXmlNode* node, ArrayOfGradients& gradients, wxString idSuffix,
                                  wxRect* rectangle)
{
    if (!node)
        return;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const wxString name = child->GetName().Lower();
        // Editors keep their gradients in "defs"; groups may hold them too.
        if (name == "g" || name == "defs") {
            LoadSvgGradientsFromChildren(child, gradients, idSuffix, rectangle);
            continue;
        }
        int kind = 0;
        if (name == "lineargradient")
            kind = 1;
        else if (name == "radialgradient")
            kind = 2;
        else
            continue;

        vxVectorGradient gradient;
        gradient.kind = kind;
        gradient.id = SvgGetAttribute(child, "id") + idSuffix;
        gradient.gradientUnits = SvgGetAttribute(child, "gradientUnits");
        gradient.gradientTransform = SvgGetAttribute(child, "gradientTransform");
        gradient.x1 = ReadCoordinate(child, "x1");
        gradient.y1 = ReadCoordinate(child, "y1");
        gradient.x2 = ReadCoordinate(child, "x2");
        gradient.y2 = ReadCoordinate(child, "y2");
        gradient.cx = ReadCoordinate(child, "cx");
        gradient.cy = ReadCoordinate(child, "cy");
        gradient.r = ReadCoordinate(child, "r");
        gradient.fx = ReadCoordinate(child, "fx");
        gradient.fy = ReadCoordinate(child, "fy");

        // A rectangle without width or height would turn every value into
        // infinity; its coordinates are then kept as read.
        if (rectangle && rectangle->width != 0) {
            gradient.x1 /= rectangle->width;
            gradient.x2 /= rectangle->width;
            gradient.cx /= rectangle->width;
            gradient.r /= rectangle->width;
            gradient.fx /= rectangle->width;
        }
        if (rectangle && rectangle->height != 0) {
            gradient.y1 /= rectangle->height;
            gradient.y2 /= rectangle->height;
            gradient.cy /= rectangle->height;
            gradient.fy /= rectangle->height;
        }

        ReadStops(child, gradient);
        // A gradient that only refers to another one's stops draws nothing
        // of its own.
        if (!gradient.stops.IsEmpty())
            gradients.Add(gradient);
    }
}

void AddSvgGradientsToXml(wxXmlNode* parent, ArrayOfGradients& gradients, double scale)
{
    if (!parent)
        return;
    for (size_t i = 0; i < gradients.GetCount(); ++i) {
        const vxVectorGradient& gradient = gradients[i];
        const bool radial = gradient.kind == 2;
        wxXmlNode* element = new wxXmlNode(wxXML_ELEMENT_NODE, radial ? "radialGradient" : "linearGradient");
        element->AddAttribute("id", gradient.id);
        if (!gradient.gradientUnits.empty())
            element->AddAttribute("gradientUnits", gradient.gradientUnits);
        if (!gradient.gradientTransform.empty())
            element->AddAttribute("gradientTransform", gradient.gradientTransform);
        if (radial) {
            element->AddAttribute("cx", SvgFormatG(gradient.cx * scale));
            element->AddAttribute("cy", SvgFormatG(gradient.cy * scale));
            element->AddAttribute("r", SvgFormatG(gradient.r * scale));
            // A focus the source did not give reads as (0, 0); left out, it
            // falls back to the centre as it did in the source.
            if (gradient.fx != 0 || gradient.fy != 0) {
                element->AddAttribute("fx", SvgFormatG(gradient.fx * scale));
                element->AddAttribute("fy", SvgFormatG(gradient.fy * scale));
            }
        } else {
            element->AddAttribute("x1", SvgFormatG(gradient.x1 * scale));
            element->AddAttribute("y1", SvgFormatG(gradient.y1 * scale));
            element->AddAttribute("x2", SvgFormatG(gradient.x2 * scale));
            element->AddAttribute("y2", SvgFormatG(gradient.y2 * scale));
        }
        for (size_t s = 0; s < gradient.stops.GetCount(); ++s) {
            const vxGradientStop& stop = gradient.stops[s];
            wxXmlNode* stopNode = new wxXmlNode(wxXML_ELEMENT_NODE, "stop");
            stopNode->AddAttribute("offset", SvgFormatG(stop.offset));
            stopNode->AddAttribute("stop-color", stop.colour);
            element->AddChild(stopNode);
        }
        parent->AddChild(element);
    }
}
