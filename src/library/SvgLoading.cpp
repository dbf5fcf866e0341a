#include "library/SvgLoading.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include <wx/file.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/sstream.h>

#include "app/FilePaths.h"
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
        if (IsShapeName(child->GetName())) {
            const wxString fill = SvgGetAttribute(child, "fill").Lower();
            const wxString stroke = SvgGetAttribute(child, "stroke").Lower();
            const wxString style = SvgGetAttribute(child, "style").Lower();
            bool hasFill = SvgIsPaint(fill);
            bool hasStroke = SvgIsPaint(stroke);
            if (!style.empty()) {
                hasFill = hasFill || style.Find("fill:") != wxNOT_FOUND;
                hasStroke = hasStroke || style.Find("stroke:") != wxNOT_FOUND;
            }
            // An explicit fill "none" leaves the shape unpainted; an empty
            // fill draws black anyway and is replaced, never doubled.
            if (!hasFill && !hasStroke && fill != "none")
                SvgSetAttribute(child, "fill", "#000000");
        }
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
