#include "library/SvgLoading.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include <wx/file.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/sstream.h>

#include "app/FilePaths.h"
#include "library/SvgNumberFormat.h"
#include "library/SvgPaintInheritance.h"
#include "library/SvgRescaling.h"
#include "library/SvgStyleSheets.h"
#include "library/SvgXmlEdit.h"
#include "render/IconFileTypes.h"

namespace {

struct FreeDeleter {
    void operator()(unsigned char* data) const { std::free(data); }
};

// The SVG text bytes of a compressed vector icon file; false for a file that
// cannot be opened, a wrong magic or a block that does not inflate.
bool ReadVxviBytes(const wxString& path, std::unique_ptr<unsigned char, FreeDeleter>& data, uint32_t& length)
{
    wxFile file;
    if (!file.Open(path, wxFile::read))
        return false;
    char magic[4];
    if (file.Read(magic, 4) != 4 || std::memcmp(magic, "VXVI", 4) != 0)
        return false;
    unsigned char* raw = nullptr;
    length = vxUncompressFromFile(&raw, &file);
    if (length == 0)
        return false;
    data.reset(raw);
    return true;
}

// Parses the inflated bytes as they are, so a drawing reads the same whether
// it comes from a ".vxvi" or from the SVG file it was packed from.
bool ParseVxvi(const wxString& path, wxXmlDocument& document)
{
    std::unique_ptr<unsigned char, FreeDeleter> data;
    uint32_t length = 0;
    if (!ReadVxviBytes(path, data, length))
        return false;
    wxMemoryInputStream stream(data.get(), length);
    return document.Load(stream);
}

bool IsShapeName(const wxString& name)
{
    static const char* const kShapes[] = {"rect", "circle", "ellipse", "line", "polyline",
                                          "polygon", "path", "text", "image"};
    const wxString lower = name.Lower();
    for (const char* shape : kShapes) {
        if (lower == shape)
            return true;
    }
    return false;
}

// Inherited properties a shape draws its stroke or its fill with. Each is
// written on a shape that draws with it and does not give its own, so that
// the passes and writers that read single elements see what renderers draw.
const char* const kStrokeProperties[] = {"stroke-width", "stroke-linecap", "stroke-linejoin",
                                         "stroke-miterlimit", "stroke-opacity"};
const char* const kFillProperties[] = {"fill-rule", "fill-opacity"};

bool IsHexColourText(const wxString& value)
{
    if (!value.StartsWith("#") || (value.length() != 4 && value.length() != 7))
        return false;
    for (size_t i = 1; i < value.length(); ++i) {
        if (!wxIsxdigit(value[i]))
            return false;
    }
    return true;
}

// Takes a declaration out of the element's "style", so that the attribute
// written in its place is what counts.
void DropStyleDeclaration(wxXmlNode* element, const wxString& name)
{
    const wxString style = SvgGetAttribute(element, "style");
    if (style.empty())
        return;
    wxString kept;
    wxString rest = style;
    while (!rest.empty()) {
        const wxString piece = rest.BeforeFirst(';');
        rest = rest.Find(';') == wxNOT_FOUND ? wxString() : rest.AfterFirst(';');
        wxString property = piece.BeforeFirst(':');
        property.Trim(true).Trim(false);
        if (property.IsSameAs(name, false) || piece.Strip(wxString::both).empty())
            continue;
        kept += (kept.empty() ? "" : ";") + piece;
    }
    if (kept.empty())
        element->DeleteAttribute("style");
    else
        SvgSetAttribute(element, "style", kept);
}

void WriteValue(wxXmlNode* element, const wxString& name, const wxString& value)
{
    DropStyleDeclaration(element, name);
    SvgSetAttribute(element, name, value);
}

void CopyInherited(wxXmlNode* shape, const char* const* names, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        if (!SvgDeclaredValue(shape, names[i]).empty())
            continue;
        const wxString inherited = SvgInheritedValue(shape, names[i]);
        if (!inherited.empty())
            WriteValue(shape, names[i], inherited);
    }
}

// The colour a paint or stop colour value stands for; false for "none", a
// reference and any other text that is no colour.
bool PaintColour(const wxXmlNode* element, const wxString& value, vxCssColour& colour)
{
    if (vxIsCssCurrentColor(value.utf8_str())) {
        colour = SvgColourInForce(element);
        return true;
    }
    return vxParseCssColour(value.utf8_str(), &colour);
}

// Writes a colour as "#RRGGBB", with the alpha written in the colour itself
// multiplied into the opacity property.
void WriteColour(wxXmlNode* element, const char* name, const char* opacityName, const vxCssColour& colour,
                 double opacity)
{
    WriteValue(element, name, SvgColourText(colour.red, colour.green, colour.blue));
    if (colour.alpha < 1)
        WriteValue(element, opacityName, SvgFormatG(opacity * colour.alpha));
}

// Writes the paint a shape draws with: an inherited paint as it is given,
// "currentColor" as the colour in force, and every colour as "#RRGGBB".
void WritePaint(wxXmlNode* shape, const char* name, const char* opacityName, const wxString& value, bool own)
{
    vxCssColour colour;
    if (!PaintColour(shape, value, colour)) {
        if (!own)
            WriteValue(shape, name, value);
        return;
    }
    if (own && colour.alpha >= 1 && IsHexColourText(value) && SvgGetAttribute(shape, name) == value)
        return;
    WriteColour(shape, name, opacityName, colour, SvgReadOpacity(SvgComputedValue(shape, opacityName)));
}

void ResolveShapePaint(wxXmlNode* shape)
{
    const wxString ownFill = SvgDeclaredValue(shape, "fill");
    const wxString ownStroke = SvgDeclaredValue(shape, "stroke");
    const wxString fill = ownFill.empty() ? SvgInheritedValue(shape, "fill") : ownFill;
    const wxString stroke = ownStroke.empty() ? SvgInheritedValue(shape, "stroke") : ownStroke;
    const bool strokes = !stroke.empty() && !stroke.IsSameAs("none", false);
    // Nothing up the tree gives a fill or a stroke: the default black is
    // written out (an empty "fill" attribute is replaced, never doubled).
    if (fill.empty() && !strokes) {
        WriteValue(shape, "fill", "#000000");
        return;
    }
    if (strokes)
        CopyInherited(shape, kStrokeProperties, WXSIZEOF(kStrokeProperties));
    if (!fill.IsSameAs("none", false))
        CopyInherited(shape, kFillProperties, WXSIZEOF(kFillProperties));
    if (!fill.empty())
        WritePaint(shape, "fill", "fill-opacity", fill, !ownFill.empty());
    if (!stroke.empty())
        WritePaint(shape, "stroke", "stroke-opacity", stroke, !ownStroke.empty());
}

// A stop's colour as "#RRGGBB" ("currentColor" resolved), its alpha moved
// into the stop opacity.
void ResolveStopColour(wxXmlNode* stop)
{
    const wxString value = SvgDeclaredValue(stop, "stop-color");
    vxCssColour colour;
    if (value.empty() || !PaintColour(stop, value, colour))
        return;
    if (colour.alpha >= 1 && IsHexColourText(value) && SvgGetAttribute(stop, "stop-color") == value)
        return;
    WriteColour(stop, "stop-color", "stop-opacity", colour, SvgReadOpacity(SvgDeclaredValue(stop, "stop-opacity")));
}

} // namespace

bool VxLoadSvgSource(wxString path, wxXmlDocument* document)
{
    if (!document || !VxFileExists(path))
        return false;
    wxLogNull quiet; // failures are the caller's to report
    if (DetermineImageType(path) == vxIMAGE_TYPE_VXVI) {
        if (!ParseVxvi(path, *document))
            return false;
    } else if (!document->Load(path)) {
        return false;
    }
    wxXmlNode* root = document->GetRoot();
    if (!root || root->GetName() != "svg")
        return false;
    VxApplySvgStyles(document);
    VxEnsureSvgDefaultColorsOnNode(root);
    return true;
}

void VxEnsureSvgDefaultColorsOnNode(wxXmlNode* node)
{
    if (!node)
        return;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        if (IsShapeName(child->GetName()))
            ResolveShapePaint(child);
        else if (child->GetName().Lower() == "stop")
            ResolveStopColour(child);
        if (SvgHasChildren(child))
            VxEnsureSvgDefaultColorsOnNode(child);
    }
}

void VxEnsureSvgDefaultColors(wxXmlDocument* document)
{
    if (document && document->GetRoot())
        VxEnsureSvgDefaultColorsOnNode(document->GetRoot());
}

bool ExtractVxviToSvg(wxString sourcePath, wxString targetPath)
{
    wxLogNull quiet;
    wxXmlDocument document;
    if (!ParseVxvi(sourcePath, document) || !document.GetRoot())
        return false;
    ResizeSvgXml(&document, 0.1);

    wxStringOutputStream text(nullptr, wxConvUTF8);
    if (!document.Save(text, 2))
        return false;
    const wxScopedCharBuffer bytes = text.GetString().utf8_str();

    // Created exclusively: an existing file of that name is never touched.
    wxFile file;
    if (!file.Create(targetPath, false, wxS_IRUSR | wxS_IWUSR | wxS_IRGRP | wxS_IWGRP | wxS_IROTH | wxS_IWOTH))
        return false;
    const bool written = file.Write(bytes.data(), bytes.length()) == bytes.length();
    const bool closed = file.Close();
    if (!written || !closed) {
        wxRemoveFile(targetPath);
        return false;
    }
    return true;
}
