#include "library/SvgRescaling.h"

#include <vector>

#include "app/AsciiText.h"
#include "app/StringLists.h"
#include "library/SvgGradients.h"
#include "library/SvgNumberFormat.h"
#include "library/SvgNumberRescaling.h"
#include "library/SvgXmlEdit.h"

namespace {

// The presentation attributes a copy keeps, in the order they are read and
// in which a "style" declaration may replace them.
enum Presentation {
    kFillRule,
    kFill,
    kStroke,
    kStrokeWidth,
    kStrokeLinecap,
    kStrokeMiterlimit,
    kStrokeLinejoin,
    kFillOpacity,
    kStrokeOpacity,
    kOpacity,
    kTransform,
    kPresentationCount
};

const char* const kPresentationNames[kPresentationCount] = {
    "fill-rule",       "fill",         "stroke",         "stroke-width",
    "stroke-linecap",  "stroke-miterlimit", "stroke-linejoin", "fill-opacity",
    "stroke-opacity",  "opacity",      "transform",
};

// An editor's duplicate-name form ("c1_2_", "b_1_") names the same tag as its
// first part; other ids stay as they are.
wxString ApplyTagRule(const wxString& id)
{
    if (id.empty() || id.Freq('_') != 2)
        return id;
    const size_t first = static_cast<size_t>(id.Find('_'));
    if (first + 1 < id.length() && id[first + 1] >= '0' && id[first + 1] <= '9')
        return id.Left(first);
    return id;
}

// Declarations of a "style" attribute replace the matching presentation
// attributes; the scan ends at the first empty declaration.
void ApplyStyle(const wxString& style, wxString (&values)[kPresentationCount])
{
    // One pass over the text: asking for each column anew was quadratic.
    for (size_t start = 0; start <= style.length();) {
        size_t end = style.find(';', start);
        if (end == wxString::npos)
            end = style.length();
        wxString field = style.substr(start, end - start);
        start = end + 1;
        if (field.empty())
            break;
        field.MakeLower();
        wxString name, value;
        SplitString(field, ':', name, value);
        for (int k = 0; k < kPresentationCount; ++k) {
            if (name == kPresentationNames[k]) {
                values[k] = value;
                break;
            }
        }
    }
}

// url(#grad) becomes url(#grad<suffix>), so icon and overlay gradients keep
// distinct ids in one composed document.
void AppendIdSuffix(wxString& paint, const wxString& suffix)
{
    if (suffix.empty() || paint.Find("url(#") == wxNOT_FOUND)
        return;
    paint.Replace(")", suffix);
    paint += ")";
}

void AddScaled(wxXmlNode* element, const wxXmlNode* source, const char* name, double scale)
{
    const wxString value = SvgGetAttribute(source, name);
    if (!value.empty())
        element->AddAttribute(VxAsciiString(name), RescaleStringValue(value, scale));
}

wxXmlNode* CopyElement(const wxXmlNode* child, double scale, const wxString& idSuffix)
{
    const wxString& name = child->GetName();
    enum Kind { kGroup, kPath, kLine, kPoly, kCircle, kEllipse, kRect } kind;
    if (SvgNameIs(name, "g"))
        kind = kGroup;
    else if (SvgNameIs(name, "path"))
        kind = kPath;
    else if (SvgNameIs(name, "line"))
        kind = kLine;
    else if (SvgNameIs(name, "polygon") || SvgNameIs(name, "polyline"))
        kind = kPoly;
    else if (SvgNameIs(name, "circle"))
        kind = kCircle;
    else if (SvgNameIs(name, "ellipse"))
        kind = kEllipse;
    else if (SvgNameIs(name, "rect"))
        kind = kRect;
    else
        return nullptr;
    const bool isPoly = kind == kPoly;

    wxString id = ApplyTagRule(SvgGetAttribute(child, "id"));
    // One pass over the attributes, each name compared as it is stored.
    wxString values[kPresentationCount];
    bool seen[kPresentationCount] = {};
    for (const wxXmlAttribute* a = child->GetAttributes(); a; a = a->GetNext()) {
        for (int k = 0; k < kPresentationCount; ++k) {
            if (!seen[k] && SvgNameIs(a->GetName(), kPresentationNames[k])) {
                values[k] = a->GetValue();
                seen[k] = true;
                break;
            }
        }
    }
    const wxString style = SvgGetAttribute(child, "style");
    if (!style.empty())
        ApplyStyle(style, values);
    AppendIdSuffix(values[kFill], idSuffix);
    AppendIdSuffix(values[kStroke], idSuffix);

    wxXmlNode* element = new wxXmlNode(wxXML_ELEMENT_NODE, name);
    if (kind == kGroup) {
        AddSvgChildrenToSvg(const_cast<wxXmlNode*>(child), element, scale, idSuffix);
    } else if (kind == kPath) {
        const wxString d = SvgGetAttribute(child, "d");
        if (!d.empty())
            element->AddAttribute(wxS("d"), RescalePathData(d, scale));
    } else if (kind == kLine) {
        for (const char* a : {"x1", "y1", "x2", "y2"})
            AddScaled(element, child, a, scale);
    } else if (isPoly) {
        const wxString points = SvgGetAttribute(child, "points");
        if (!points.empty())
            element->AddAttribute(wxS("points"), RescalePointsData(points, scale));
    } else if (kind == kCircle) {
        for (const char* a : {"cx", "cy", "r"})
            AddScaled(element, child, a, scale);
    } else if (kind == kEllipse) {
        for (const char* a : {"cx", "cy", "rx", "ry"})
            AddScaled(element, child, a, scale);
    } else { // rect, its corner radii included
        for (const char* a : {"x", "y", "width", "height", "rx", "ry"})
            AddScaled(element, child, a, scale);
    }

    if (isPoly && values[kStrokeLinejoin].empty())
        values[kStrokeLinejoin] = "miter";
    if (id.empty()) {
        if (SvgNameIs(values[kFill], "#FFFFFF"))
            id = "b";
        else if (SvgNameIs(values[kFill], "#212121"))
            id = "c1";
    }

    auto add = [element](const char* attribute, const wxString& value) {
        if (!value.empty())
            element->AddAttribute(VxAsciiString(attribute), value);
    };
    add("id", id);
    add("fill-rule", values[kFillRule]);
    add("fill", values[kFill]);
    add("stroke", values[kStroke]);
    if (!values[kStrokeWidth].empty())
        element->AddAttribute(wxS("stroke-width"), RescaleStringValue(values[kStrokeWidth], scale));
    add("stroke-linecap", values[kStrokeLinecap]);
    add("stroke-miterlimit", values[kStrokeMiterlimit]);
    add("stroke-linejoin", values[kStrokeLinejoin]);
    add("opacity", values[kOpacity]);
    add("fill-opacity", values[kFillOpacity]);
    add("stroke-opacity", values[kStrokeOpacity]);
    if (!values[kTransform].empty())
        element->AddAttribute(wxS("transform"), scale != 1 ? RescaleTransformData(values[kTransform], scale)
                                                      : values[kTransform]);
    return element;
}

// The root's view box times the scale; a missing or unreadable one gives the
// fallback, which is not scaled.
vxSvgViewBox ReadViewBox(const wxXmlNode* root, double scale, double fallbackSize)
{
    const wxString text = SvgGetAttribute(root, "viewBox");
    std::vector<double> numbers;
    if (!text.empty()) {
        const std::string ascii(text.utf8_str());
        const char* p = ascii.c_str();
        while (numbers.size() < 4) {
            while (*p == ' ' || *p == ',' || *p == '\t' || *p == '\n' || *p == '\r')
                ++p;
            const size_t length = SvgNumberLength(p);
            if (length == 0)
                break;
            numbers.push_back(SvgStrtod(std::string(p, length).c_str(), nullptr));
            p += length;
        }
    }
    if (numbers.size() < 4)
        return {0, 0, fallbackSize, fallbackSize};
    return {numbers[0] * scale, numbers[1] * scale, numbers[2] * scale, numbers[3] * scale};
}

} // namespace

wxXmlNode* VxNewSvg11Root(const vxSvgViewBox& box)
{
    const wxString viewBox = SvgFormatNumbers("%g %g %g %g", box.x, box.y, box.width, box.height);
    wxXmlNode* root = new wxXmlNode(wxXML_ELEMENT_NODE, wxS("svg"));
    root->AddAttribute(wxS("version"), wxS("1.1"));
    root->AddAttribute(wxS("id"), wxS("Layer_1"));
    root->AddAttribute(wxS("xmlns"), wxS("http://www.w3.org/2000/svg"));
    root->AddAttribute(wxS("xmlns:xlink"), wxS("http://www.w3.org/1999/xlink"));
    root->AddAttribute(wxS("x"), wxS("0px"));
    root->AddAttribute(wxS("y"), wxS("0px"));
    root->AddAttribute(wxS("width"), SvgFormatNumbers("%gpx", box.width));
    root->AddAttribute(wxS("height"), SvgFormatNumbers("%gpx", box.height));
    root->AddAttribute(wxS("viewBox"), viewBox);
    root->AddAttribute(wxS("enable-background"), wxS("new ") + viewBox);
    root->AddAttribute(wxS("xml:space"), wxS("preserve"));
    return root;
}

namespace {

// Replaces everything in the document (declaration, doctype, prolog, root)
// by the SVG 1.1 doctype and the new root.
void ReplaceDocument(wxXmlDocument* document, wxXmlNode* newRoot)
{
    *document = wxXmlDocument();
    document->SetDoctype(wxXmlDoctype(wxS("svg"), wxS("http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd"),
                                      wxS("-//W3C//DTD SVG 1.1//EN")));
    document->SetRoot(newRoot);
}

} // namespace

void AddSvgChildrenToSvg(wxXmlNode* source, wxXmlNode* destination, double scale, wxString idSuffix)
{
    if (!source || !destination)
        return;
    // Appending after the known last child: AddChild walks the whole list,
    // which made copying a drawing of many shapes quadratic.
    wxXmlNode* last = destination->GetChildren();
    while (last && last->GetNext())
        last = last->GetNext();
    for (const wxXmlNode* child = source->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        if (wxXmlNode* copy = CopyElement(child, scale, idSuffix)) {
            destination->InsertChildAfter(copy, last);
            last = copy;
        }
    }
}

bool ResizeSvgXml(wxXmlDocument* document, double scale)
{
    if (!document || !document->GetRoot())
        return false;
    ArrayOfGradients gradients;
    LoadSvgGradients(document, gradients, wxString(), nullptr);

    wxXmlNode* oldRoot = document->GetRoot();
    wxXmlNode* root = VxNewSvg11Root(ReadViewBox(oldRoot, scale, 32));
    if (!gradients.IsEmpty()) {
        wxXmlNode* defs = new wxXmlNode(wxXML_ELEMENT_NODE, "defs");
        root->AddChild(defs);
        AddSvgGradientsToXml(defs, gradients, scale);
    }
    wxXmlNode* icon = new wxXmlNode(wxXML_ELEMENT_NODE, "g");
    icon->AddAttribute("id", "icon");
    root->AddChild(icon);
    AddSvgChildrenToSvg(oldRoot, icon, scale, wxString());

    ReplaceDocument(document, root);
    return true;
}

void TransformSvgResize(wxXmlDocument* document, double scale)
{
    if (!document || !document->GetRoot())
        return;
    wxXmlNode* oldRoot = document->GetRoot();
    wxXmlNode* root = VxNewSvg11Root(ReadViewBox(oldRoot, scale, 320));
    AddSvgChildrenToSvg(oldRoot, root, scale, wxString());
    ReplaceDocument(document, root);
}
