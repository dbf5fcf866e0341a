#include "library/SvgRescaling.h"

#include <cmath>
#include <string>

#include "app/AsciiCase.h"
#include "app/AsciiText.h"
#include "app/StringLists.h"
#include "library/SvgGradients.h"
#include "library/SvgNumberFormat.h"
#include "library/SvgNumberRescaling.h"
#include "library/SvgXmlEdit.h"

namespace {

// The presentation attributes a copy reads, in the order they are read and
// in which a "style" declaration may replace them. Display and visibility
// decide whether an element is written at all; they are not written.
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
    kStrokeDasharray,
    kStrokeDashoffset,
    kDisplay,
    kVisibility,
    kPresentationCount
};

const char* const kPresentationNames[kPresentationCount] = {
    "fill-rule",       "fill",         "stroke",         "stroke-width",
    "stroke-linecap",  "stroke-miterlimit", "stroke-linejoin", "fill-opacity",
    "stroke-opacity",  "opacity",      "transform",      "stroke-dasharray",
    "stroke-dashoffset", "display",    "visibility",
};

using PresentationValues = wxString[kPresentationCount];

bool IsCssSpace(wxUniChar c)
{
    return c.IsAscii() && VxIsCssSpace(static_cast<char>(c.GetValue()));
}

// A value as CSS reads it, without the white space around it: " 0.5 " is
// the opacity 0.5, "round " the keyword round.
wxString TrimmedValue(const wxString& text)
{
    size_t begin = 0;
    size_t end = text.length();
    while (begin < end && IsCssSpace(text[begin]))
        ++begin;
    while (end > begin && IsCssSpace(text[end - 1]))
        --end;
    if (begin == 0 && end == text.length())
        return text;
    return text.substr(begin, end - begin);
}

bool IsKeyword(const wxString& value, const char* keyword)
{
    return !value.empty() && VxIsKeyword(value.utf8_string(), keyword);
}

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
void ApplyStyle(const wxString& style, PresentationValues& values)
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
        name = TrimmedValue(name);
        for (int k = 0; k < kPresentationCount; ++k) {
            if (name == kPresentationNames[k]) {
                values[k] = TrimmedValue(value);
                break;
            }
        }
    }
}

// The element's presentation values: its attributes, then its "style".
void ReadPresentation(const wxXmlNode* element, PresentationValues& values)
{
    // One pass over the attributes, each name compared as it is stored.
    bool seen[kPresentationCount] = {};
    for (const wxXmlAttribute* a = element->GetAttributes(); a; a = a->GetNext()) {
        for (int k = 0; k < kPresentationCount; ++k) {
            if (!seen[k] && SvgNameIs(a->GetName(), kPresentationNames[k])) {
                values[k] = TrimmedValue(a->GetValue());
                seen[k] = true;
                break;
            }
        }
    }
    const wxString style = SvgGetAttribute(element, "style");
    if (!style.empty())
        ApplyStyle(style, values);
}

// "display: none" hides the element with everything it holds.
bool NotDisplayed(const PresentationValues& values)
{
    return IsKeyword(values[kDisplay], "none");
}

// Whether the element's own content is invisible: "visibility" is inherited,
// and a descendant may make itself visible again.
bool Invisible(const PresentationValues& values, bool inherited)
{
    const wxString& visibility = values[kVisibility];
    if (IsKeyword(visibility, "hidden") || IsKeyword(visibility, "collapse"))
        return true;
    if (IsKeyword(visibility, "visible"))
        return false;
    return inherited;
}

// A length multiplied as a stroke width is; a value that does not begin
// with a number ("inherit") is kept as it is.
wxString RescaleLength(const wxString& value, double scale)
{
    double number = 0;
    return SvgReadLeadingNumber(value, number) ? RescaleStringValue(value, scale) : value;
}

// A dash list with every length multiplied, as a stroke width is; a value
// that does not begin with a number ("none", "inherit") is kept as it is.
wxString RescaleDashArray(const wxString& value, double scale)
{
    double first = 0;
    if (!SvgReadLeadingNumber(value, first))
        return value;
    wxString result;
    const size_t count = value.length();
    for (size_t i = 0; i < count;) {
        while (i < count && (value[i] == ',' || IsCssSpace(value[i])))
            ++i;
        size_t end = i;
        while (end < count && value[end] != ',' && !IsCssSpace(value[end]))
            ++end;
        if (end == i)
            break;
        if (!result.empty())
            result += ',';
        result += RescaleStringValue(value.substr(i, end - i), scale);
        i = end;
    }
    return result;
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

// The elements a copy keeps; every other element is left out with all it
// holds.
enum Kind { kOther, kGroup, kPath, kLine, kPoly, kCircle, kEllipse, kRect };

Kind KindOf(const wxString& name)
{
    if (SvgNameIs(name, "g"))
        return kGroup;
    if (SvgNameIs(name, "path"))
        return kPath;
    if (SvgNameIs(name, "line"))
        return kLine;
    if (SvgNameIs(name, "polygon") || SvgNameIs(name, "polyline"))
        return kPoly;
    if (SvgNameIs(name, "circle"))
        return kCircle;
    if (SvgNameIs(name, "ellipse"))
        return kEllipse;
    if (SvgNameIs(name, "rect"))
        return kRect;
    return kOther;
}

void CopyChildren(const wxXmlNode* source, wxXmlNode* destination, double scale, const wxString& idSuffix,
                  bool invisible);

// The element the copy makes of one child of the source; null for an element
// that is not copied or not drawn. invisibleParent: the element inherits a
// hidden visibility.
wxXmlNode* CopyElement(const wxXmlNode* child, double scale, const wxString& idSuffix, bool invisibleParent)
{
    const wxString& name = child->GetName();
    const Kind kind = KindOf(name);
    if (kind == kOther)
        return nullptr;
    const bool isPoly = kind == kPoly;

    PresentationValues values;
    ReadPresentation(child, values);
    // Inkscape's export ignores "visibility", so what is not drawn is not
    // written; an invisible group is kept only for what it shows again.
    if (NotDisplayed(values))
        return nullptr;
    const bool invisible = Invisible(values, invisibleParent);
    if (invisible && kind != kGroup)
        return nullptr;

    wxString id = ApplyTagRule(SvgGetAttribute(child, "id"));
    AppendIdSuffix(values[kFill], idSuffix);
    AppendIdSuffix(values[kStroke], idSuffix);

    wxXmlNode* element = new wxXmlNode(wxXML_ELEMENT_NODE, name);
    if (kind == kGroup) {
        CopyChildren(child, element, scale, idSuffix, invisible);
        if (invisible && !element->GetChildren()) {
            delete element;
            return nullptr;
        }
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
    if (!values[kStrokeDasharray].empty())
        element->AddAttribute(wxS("stroke-dasharray"), RescaleDashArray(values[kStrokeDasharray], scale));
    if (!values[kStrokeDashoffset].empty())
        element->AddAttribute(wxS("stroke-dashoffset"), RescaleLength(values[kStrokeDashoffset], scale));
    add("opacity", values[kOpacity]);
    add("fill-opacity", values[kFillOpacity]);
    add("stroke-opacity", values[kStrokeOpacity]);
    if (!values[kTransform].empty())
        element->AddAttribute(wxS("transform"), scale != 1 ? RescaleTransformData(values[kTransform], scale)
                                                      : values[kTransform]);
    return element;
}

// The root's view box or, without one, its size, times the scale; neither
// gives the fallback, which is not scaled.
vxSvgViewBox ReadViewBox(const wxXmlNode* root, double scale, double fallbackSize)
{
    vxSvgViewBox box;
    if (!VxReadSvgDrawingBox(root, box))
        return {0, 0, fallbackSize, fallbackSize};
    return {box.x * scale, box.y * scale, box.width * scale, box.height * scale};
}

// Pixels per unit of the absolute lengths an SVG size may be given in, at
// 96 pixels to the inch as the renderer draws.
struct LengthUnit {
    const char* name;
    double pixels;
};
const LengthUnit kLengthUnits[] = {
    {"", 1}, {"px", 1}, {"pt", 96.0 / 72}, {"pc", 96.0 / 6}, {"mm", 96 / 25.4}, {"cm", 96 / 2.54}, {"in", 96},
};

// A root's "width" or "height" in pixels; false for a size that gives no
// area (missing, zero or negative, relative to what is outside the drawing).
bool ReadSize(const wxXmlNode* root, const char* name, double& pixels)
{
    const std::string text(TrimmedValue(SvgGetAttribute(root, name)).utf8_str());
    const size_t length = SvgNumberLength(text.c_str());
    if (length == 0)
        return false;
    const double number = SvgStrtod(text.substr(0, length).c_str(), nullptr);
    const std::string unit = text.substr(length);
    for (const LengthUnit& u : kLengthUnits) {
        if (unit == u.name) {
            pixels = number * u.pixels;
            return std::isfinite(pixels) && pixels > 0;
        }
    }
    return false;
}

} // namespace

bool VxReadSvgDrawingBox(const wxXmlNode* root, vxSvgViewBox& box)
{
    if (!root)
        return false;
    const wxString text = SvgGetAttribute(root, "viewBox");
    if (!text.empty()) {
        const std::string ascii(text.utf8_str());
        const char* p = ascii.c_str();
        double numbers[4];
        int read = 0;
        for (; read < 4; ++read) {
            while (*p == ' ' || *p == ',' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f')
                ++p;
            const size_t length = SvgNumberLength(p);
            if (length == 0)
                break;
            numbers[read] = SvgStrtod(std::string(p, length).c_str(), nullptr);
            p += length;
        }
        if (read == 4) {
            box = {numbers[0], numbers[1], numbers[2], numbers[3]};
            return true;
        }
    }
    double width = 0, height = 0;
    if (!ReadSize(root, "width", width) || !ReadSize(root, "height", height))
        return false;
    box = {0, 0, width, height};
    return true;
}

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

void CopyChildren(const wxXmlNode* source, wxXmlNode* destination, double scale, const wxString& idSuffix,
                  bool invisible)
{
    // Appending after the known last child: AddChild walks the whole list,
    // which made copying a drawing of many shapes quadratic.
    wxXmlNode* last = destination->GetChildren();
    while (last && last->GetNext())
        last = last->GetNext();
    for (const wxXmlNode* child = source->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        if (wxXmlNode* copy = CopyElement(child, scale, idSuffix, invisible)) {
            destination->InsertChildAfter(copy, last);
            last = copy;
        }
    }
}

// Whether the source node (a drawing's root) hides what it holds, and
// whether what it holds inherits an invisible visibility.
bool SourceHides(const wxXmlNode* source, bool& invisible)
{
    invisible = false;
    if (source->GetType() != wxXML_ELEMENT_NODE)
        return false;
    PresentationValues values;
    ReadPresentation(source, values);
    invisible = Invisible(values, false);
    return NotDisplayed(values);
}

// Removes the children of the node that are not drawn; true when any
// element the copy keeps is left under it.
bool RemoveUndrawnChildren(wxXmlNode* node, bool invisible)
{
    bool kept = false;
    for (wxXmlNode* child = node->GetChildren(); child;) {
        wxXmlNode* const next = child->GetNext();
        const Kind kind = child->GetType() == wxXML_ELEMENT_NODE ? KindOf(child->GetName()) : kOther;
        if (kind != kOther) {
            PresentationValues values;
            ReadPresentation(child, values);
            const bool childInvisible = Invisible(values, invisible);
            bool remove = NotDisplayed(values);
            if (!remove && kind == kGroup)
                remove = !RemoveUndrawnChildren(child, childInvisible) && childInvisible;
            else if (!remove)
                remove = childInvisible;
            if (remove) {
                node->RemoveChild(child);
                delete child;
            } else {
                kept = true;
            }
        }
        child = next;
    }
    return kept;
}

} // namespace

void AddSvgChildrenToSvg(wxXmlNode* source, wxXmlNode* destination, double scale, wxString idSuffix)
{
    if (!source || !destination)
        return;
    bool invisible = false;
    if (!SourceHides(source, invisible))
        CopyChildren(source, destination, scale, idSuffix, invisible);
}

void VxRemoveUndrawnElements(wxXmlNode* root)
{
    if (!root)
        return;
    bool invisible = false;
    if (!SourceHides(root, invisible)) {
        RemoveUndrawnChildren(root, invisible);
        return;
    }
    // Under a root that is not displayed nothing shows, whatever its visibility.
    for (wxXmlNode* child = root->GetChildren(); child;) {
        wxXmlNode* const next = child->GetNext();
        if (child->GetType() == wxXML_ELEMENT_NODE && KindOf(child->GetName()) != kOther) {
            root->RemoveChild(child);
            delete child;
        }
        child = next;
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
