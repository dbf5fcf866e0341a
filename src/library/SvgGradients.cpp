#include "library/SvgGradients.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <wx/arrimpl.cpp>

#include "app/AsciiCase.h"
#include "library/SvgNumberFormat.h"
#include "library/SvgXmlEdit.h"

WX_DEFINE_OBJARRAY(ArrayOfGradientStops)
WX_DEFINE_OBJARRAY(ArrayOfGradients)

vxVectorGradient::~vxVectorGradient() = default;

bool vxVectorGradient::InBoxUnits() const
{
    return gradientUnits.empty() || gradientUnits == "objectBoundingBox";
}

void vxVectorGradient::Scale(double factor)
{
    if (InBoxUnits())
        return;
    for (double* value : {&x1, &y1, &x2, &y2, &cx, &cy, &r, &fx, &fy})
        *value *= factor;
}

namespace {

// A reference chain is followed through at most this many gradients.
constexpr size_t kMaxChain = 33;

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

int GradientKind(const wxXmlNode* node)
{
    if (node->GetType() != wxXML_ELEMENT_NODE)
        return 0;
    const wxString name = node->GetName().Lower();
    return name == wxS("lineargradient") ? 1 : name == wxS("radialgradient") ? 2 : 0;
}

using GradientIds = std::map<wxString, const wxXmlNode*>;

// Every gradient element of the tree by id; the first of an id counts.
void CollectGradients(const wxXmlNode* node, GradientIds& ids)
{
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        if (GradientKind(child) != 0) {
            const wxString id = SvgGetAttribute(child, "id");
            if (!id.empty())
                ids.emplace(id, child);
        }
        CollectGradients(child, ids);
    }
}

// The gradient element and the ones it refers to, nearest first; the chain
// ends at a missing or repeated reference.
std::vector<const wxXmlNode*> ReferenceChain(const wxXmlNode* element, const GradientIds& ids)
{
    std::vector<const wxXmlNode*> chain{element};
    while (chain.size() < kMaxChain) {
        wxString reference = SvgGetAttribute(chain.back(), "xlink:href");
        if (reference.empty())
            reference = SvgGetAttribute(chain.back(), "href");
        if (!reference.StartsWith("#"))
            break;
        const auto found = ids.find(reference.Mid(1));
        if (found == ids.end() || std::find(chain.begin(), chain.end(), found->second) != chain.end())
            break;
        chain.push_back(found->second);
    }
    return chain;
}

// The first non-empty value of an attribute along the chain; coordinates only
// from gradients of the element's own kind.
wxString ChainAttribute(const std::vector<const wxXmlNode*>& chain, const char* name, bool sameKind)
{
    const int kind = GradientKind(chain.front());
    for (const wxXmlNode* node : chain) {
        if (sameKind && GradientKind(node) != kind)
            continue;
        const wxString value = SvgGetAttribute(node, name);
        if (!value.empty())
            return value;
    }
    return wxString();
}

// Stops in document order; an offset is limited to 0..1 and never below the
// one before it, so colours keep their order.
void ReadStops(const wxXmlNode* gradientNode, vxVectorGradient& gradient)
{
    double previous = 0;
    for (const wxXmlNode* child = gradientNode->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        vxGradientStop stop;
        const wxString style = SvgGetAttribute(child, "style");

        const wxString offset = SvgGetAttribute(child, "offset");
        stop.offset = offset.empty() ? 0 : ReadFraction(offset);
        stop.offset = std::max(previous, std::min(stop.offset, 1.0));

        stop.colour = SvgGetAttribute(child, "stop-color");
        if (stop.colour.empty())
            stop.colour = StyleValue(style, "stop-color:");

        wxString opacity = SvgGetAttribute(child, "stop-opacity");
        if (opacity.empty())
            opacity = StyleValue(style, "stop-opacity:");
        stop.opacity = opacity.empty() ? 1 : ReadFraction(opacity);

        if (!stop.colour.empty()) {
            gradient.stops.Add(stop);
            previous = stop.offset;
        }
    }
}

struct CoordinateSlot {
    const char* name;
    double vxVectorGradient::*value;
    unsigned bit;
    bool vertical;
};

const CoordinateSlot kCoordinates[] = {
    {"x1", &vxVectorGradient::x1, vxVectorGradient::kX1, false},
    {"y1", &vxVectorGradient::y1, vxVectorGradient::kY1, true},
    {"x2", &vxVectorGradient::x2, vxVectorGradient::kX2, false},
    {"y2", &vxVectorGradient::y2, vxVectorGradient::kY2, true},
    {"cx", &vxVectorGradient::cx, vxVectorGradient::kCx, false},
    {"cy", &vxVectorGradient::cy, vxVectorGradient::kCy, true},
    {"r", &vxVectorGradient::r, vxVectorGradient::kR, false},
    {"fx", &vxVectorGradient::fx, vxVectorGradient::kFx, false},
    {"fy", &vxVectorGradient::fy, vxVectorGradient::kFy, true},
};

// The coordinates along the chain. In box units a percentage is a fraction
// and a coordinate nobody gives takes its default; in user space it is left
// out (and reads 0).
void ReadCoordinates(const std::vector<const wxXmlNode*>& chain, vxVectorGradient& gradient)
{
    const bool box = gradient.InBoxUnits();
    gradient.given = 0;
    for (const CoordinateSlot& slot : kCoordinates) {
        const wxString text = ChainAttribute(chain, slot.name, true);
        double value = 0;
        if (text.empty() || !SvgReadLeadingNumber(text, value))
            continue;
        if (box && text.Find('%') != wxNOT_FOUND)
            value /= 100;
        gradient.*slot.value = value;
        gradient.given |= slot.bit;
    }
    if (!box)
        return;
    const auto fallback = [&gradient](unsigned bit, double vxVectorGradient::*value, double def) {
        if (!(gradient.given & bit)) {
            gradient.*value = def;
            gradient.given |= bit;
        }
    };
    if (gradient.kind == 1) {
        fallback(vxVectorGradient::kX1, &vxVectorGradient::x1, 0);
        fallback(vxVectorGradient::kY1, &vxVectorGradient::y1, 0);
        fallback(vxVectorGradient::kX2, &vxVectorGradient::x2, 1);
        fallback(vxVectorGradient::kY2, &vxVectorGradient::y2, 0);
    } else {
        fallback(vxVectorGradient::kCx, &vxVectorGradient::cx, 0.5);
        fallback(vxVectorGradient::kCy, &vxVectorGradient::cy, 0.5);
        fallback(vxVectorGradient::kR, &vxVectorGradient::r, 0.5);
        fallback(vxVectorGradient::kFx, &vxVectorGradient::fx, gradient.cx);
        fallback(vxVectorGradient::kFy, &vxVectorGradient::fy, gradient.cy);
    }
}

// How the gradient paints beyond its ends, as a keyword the writers name;
// empty for the default (pad) and for a text that is no such keyword.
wxString SpreadMethod(const wxString& text)
{
    const std::string value = text.utf8_string();
    if (VxIsKeyword(value, "reflect"))
        return wxS("reflect");
    if (VxIsKeyword(value, "repeat"))
        return wxS("repeat");
    return wxString();
}

} // namespace

void LoadSvgGradients(wxXmlDocument* document, ArrayOfGradients& gradients, wxString idSuffix,
                      wxRect* rectangle)
{
    if (!document || !document->GetRoot())
        return;
    LoadSvgGradientsFromChildren(document->GetRoot(), gradients, idSuffix, rectangle);
}

namespace {

void ReadGradientsOf(wxXmlNode* node, const GradientIds& ids, ArrayOfGradients& gradients,
                     const wxString& idSuffix, const wxRect* rectangle)
{
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const wxString name = child->GetName().Lower();
        // Editors keep their gradients in "defs"; groups may hold them too.
        if (name == wxS("g") || name == wxS("defs")) {
            ReadGradientsOf(child, ids, gradients, idSuffix, rectangle);
            continue;
        }
        const int kind = GradientKind(child);
        if (kind == 0)
            continue;

        const std::vector<const wxXmlNode*> chain = ReferenceChain(child, ids);
        vxVectorGradient gradient;
        gradient.kind = kind;
        gradient.id = SvgGetAttribute(child, "id") + idSuffix;
        gradient.gradientUnits = ChainAttribute(chain, "gradientUnits", false);
        gradient.gradientTransform = ChainAttribute(chain, "gradientTransform", false);
        gradient.spreadMethod = SpreadMethod(ChainAttribute(chain, "spreadMethod", false));
        ReadCoordinates(chain, gradient);

        // Only coordinates in user space are lengths of the drawing; a
        // rectangle without width or height would make them infinite, so
        // they are then kept as read.
        if (rectangle && !gradient.InBoxUnits()) {
            for (const CoordinateSlot& slot : kCoordinates) {
                const int side = slot.vertical ? rectangle->height : rectangle->width;
                if (side != 0)
                    gradient.*slot.value /= side;
            }
        }

        for (const wxXmlNode* source : chain) {
            ReadStops(source, gradient);
            if (!gradient.stops.IsEmpty())
                break;
        }
        // A gradient without stops anywhere along its chain paints nothing.
        if (!gradient.stops.IsEmpty())
            gradients.Add(gradient);
    }
}

} // namespace

void LoadSvgGradientsFromChildren(wxXmlNode* node, ArrayOfGradients& gradients, wxString idSuffix,
                                  wxRect* rectangle)
{
    if (!node)
        return;
    // References may point anywhere in the document.
    const wxXmlNode* top = node;
    while (top->GetParent())
        top = top->GetParent();
    GradientIds ids;
    CollectGradients(top, ids);
    ReadGradientsOf(node, ids, gradients, idSuffix, rectangle);
}

void AddSvgGradientsToXml(wxXmlNode* parent, ArrayOfGradients& gradients, double scale)
{
    if (!parent)
        return;
    for (size_t i = 0; i < gradients.GetCount(); ++i) {
        const vxVectorGradient& gradient = gradients[i];
        const bool radial = gradient.kind == 2;
        // Box fractions do not follow the drawing's scale.
        const double factor = gradient.InBoxUnits() ? 1.0 : scale;
        wxXmlNode* element = new wxXmlNode(wxXML_ELEMENT_NODE, radial ? "radialGradient" : "linearGradient");
        element->AddAttribute("id", gradient.id);
        if (!gradient.gradientUnits.empty())
            element->AddAttribute("gradientUnits", gradient.gradientUnits);
        if (!gradient.gradientTransform.empty())
            element->AddAttribute("gradientTransform", gradient.gradientTransform);
        if (!gradient.spreadMethod.empty())
            element->AddAttribute("spreadMethod", gradient.spreadMethod);
        const auto add = [&](const char* name, double value, unsigned bit) {
            if (gradient.given & bit)
                element->AddAttribute(name, SvgFormatG(value * factor));
        };
        if (radial) {
            add("cx", gradient.cx, vxVectorGradient::kCx);
            add("cy", gradient.cy, vxVectorGradient::kCy);
            add("r", gradient.r, vxVectorGradient::kR);
            // A focus at (0, 0) is how a record without one reads; left out,
            // it falls back to the centre as it did in the source.
            if (gradient.fx != 0 || gradient.fy != 0) {
                add("fx", gradient.fx, vxVectorGradient::kFx);
                add("fy", gradient.fy, vxVectorGradient::kFy);
            }
        } else {
            add("x1", gradient.x1, vxVectorGradient::kX1);
            add("y1", gradient.y1, vxVectorGradient::kY1);
            add("x2", gradient.x2, vxVectorGradient::kX2);
            add("y2", gradient.y2, vxVectorGradient::kY2);
        }
        for (size_t s = 0; s < gradient.stops.GetCount(); ++s) {
            const vxGradientStop& stop = gradient.stops[s];
            wxXmlNode* stopNode = new wxXmlNode(wxXML_ELEMENT_NODE, "stop");
            stopNode->AddAttribute("offset", SvgFormatG(stop.offset));
            stopNode->AddAttribute("stop-color", stop.colour);
            // A stop that is not opaque stays so.
            if (stop.opacity < 1)
                stopNode->AddAttribute("stop-opacity", SvgFormatG(std::max(stop.opacity, 0.0)));
            element->AddChild(stopNode);
        }
        parent->AddChild(element);
    }
}
