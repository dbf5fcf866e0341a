#include "library/SvgLoading.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <expat.h>

#include <wx/file.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/sstream.h>

#include "app/Compression.h"
#include "app/FilePaths.h"
#include "app/XmlLoading.h"
#include "library/SvgLoadFailure.h"
#include "library/SvgNumberFormat.h"
#include "library/SvgPaintInheritance.h"
#include "library/SvgRescaling.h"
#include "library/SvgStyleSheets.h"
#include "library/SvgXmlEdit.h"
#include "render/IconFileTypes.h"

const char* const kVxNotSvgReason = "not an SVG drawing";
const char* const kVxTooManyPointsReason = "too many path points";

namespace {

struct FreeDeleter {
    void operator()(unsigned char* data) const { std::free(data); }
};

// The whole file in one read: the drawing of every item is read anew, and
// reading it field by field cost a dozen system calls each time.
bool ReadWholeFile(const wxString& path, std::string& bytes)
{
    const wxCharBuffer name = path.fn_str();
    if (!name.data())
        return false;
    const int fd = ::open(name.data(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info;
    const bool opened = ::fstat(fd, &info) == 0;
    if (opened) {
        // No drawing within the limit deflates to more than twice its size:
        // a longer file is read that far and then found damaged.
        const size_t most = 2 * kVxMaxXmlBytes + 12;
        bytes.resize(std::min(static_cast<size_t>(std::max<off_t>(info.st_size, 0)), most));
        size_t at = 0;
        while (at < bytes.size()) {
            const ssize_t got = ::read(fd, &bytes[at], bytes.size() - at);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            at += static_cast<size_t>(got);
        }
        // A file that shrank meanwhile is read as far as it goes.
        bytes.resize(at);
    }
    ::close(fd);
    return opened;
}

// The SVG text bytes of a compressed vector icon file ("VXVI" and one
// block); the reason ("cannot be read", "too large", "damaged") when the file
// cannot be opened, has a wrong magic, announces too large a text or holds a
// block that does not inflate.
bool ReadVxviBytes(const wxString& path, std::unique_ptr<unsigned char, FreeDeleter>& data, uint32_t& length,
                   wxString& reason)
{
    std::string file;
    if (!ReadWholeFile(path, file)) {
        reason = VxXmlLoadReason(vxXmlLoad::Unreadable);
        return false;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    if (file.size() < 4 || std::memcmp(bytes, "VXVI", 4) != 0) {
        reason = "not a vector icon file";
        return false;
    }
    if (file.size() >= 12 && vxReadLE32(bytes + 8) > kVxMaxXmlBytes) {
        reason = VxXmlLoadReason(vxXmlLoad::TooLarge);
        return false;
    }
    // The block: its length N, then N bytes (the raw length and the stream).
    length = 0;
    const size_t blockLength = file.size() >= 8 ? vxReadLE32(bytes + 4) : 0;
    if (blockLength >= 4 && blockLength <= file.size() - 8) {
        size_t inflated = 0;
        unsigned char* raw = vxUncompress(bytes + 8, blockLength, &inflated);
        if (raw && inflated > 0) {
            data.reset(raw);
            length = static_cast<uint32_t>(inflated);
        } else {
            std::free(raw);
        }
    }
    if (length == 0) {
        reason = "damaged";
        return false;
    }
    return true;
}

// Parses the inflated bytes as they are, so a drawing reads the same whether
// it comes from a ".vxvi" or from the SVG file it was packed from.
bool ParseVxvi(const wxString& path, wxXmlDocument& document, wxString& reason)
{
    std::unique_ptr<unsigned char, FreeDeleter> data;
    uint32_t length = 0;
    if (!ReadVxviBytes(path, data, length, reason))
        return false;
    const vxXmlLoad loaded = VxLoadXmlBytes(data.get(), length, document);
    reason = VxXmlLoadReason(loaded);
    return loaded == vxXmlLoad::Loaded;
}

// Whether a name is the given lower-case ASCII text in any case.
bool IsAsciiNoCase(const wxString& name, const char* lower)
{
    const wchar_t* text = name.wc_str();
    const size_t length = name.length();
    for (size_t i = 0; i < length; ++i) {
        const wchar_t c = text[i] >= 'A' && text[i] <= 'Z' ? text[i] - 'A' + 'a' : text[i];
        if (lower[i] == '\0' || c != static_cast<wchar_t>(lower[i]))
            return false;
    }
    return lower[length] == '\0';
}

bool IsShapeName(const wxString& name)
{
    static const char* const kShapes[] = {"rect", "circle", "ellipse", "line", "polyline",
                                          "polygon", "path", "text", "image"};
    for (const char* shape : kShapes) {
        if (IsAsciiNoCase(name, shape))
            return true;
    }
    return false;
}

// Inherited properties a shape draws its stroke or its fill with. Each is
// written on a shape that draws with it and does not give its own, so that
// the passes and writers that read single elements see what renderers draw.
const wchar_t* const kStrokeProperties[] = {L"stroke-width", L"stroke-linecap", L"stroke-linejoin",
                                            L"stroke-miterlimit", L"stroke-opacity"};
const wchar_t* const kFillProperties[] = {L"fill-rule", L"fill-opacity"};

bool IsHexColourText(const wxString& value)
{
    if ((value.length() != 4 && value.length() != 7) || value[0] != '#')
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

void CopyInherited(wxXmlNode* shape, const wchar_t* const* names, size_t count)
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
void WriteColour(wxXmlNode* element, const wxString& name, const wxString& opacityName, const vxCssColour& colour,
                 double opacity)
{
    WriteValue(element, name, SvgColourText(colour.red, colour.green, colour.blue));
    if (colour.alpha < 1)
        WriteValue(element, opacityName, SvgFormatG(opacity * colour.alpha));
}

// Writes the paint a shape draws with: an inherited paint as it is given,
// "currentColor" as the colour in force, and every colour as "#RRGGBB".
void WritePaint(wxXmlNode* shape, const wxString& name, const wxString& opacityName, const wxString& value, bool own)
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
    const wxString fillName = wxS("fill");
    const wxString strokeName = wxS("stroke");
    const wxString ownFill = SvgDeclaredValue(shape, fillName);
    const wxString ownStroke = SvgDeclaredValue(shape, strokeName);
    const wxString fill = ownFill.empty() ? SvgInheritedValue(shape, fillName) : ownFill;
    const wxString stroke = ownStroke.empty() ? SvgInheritedValue(shape, strokeName) : ownStroke;
    const bool strokes = !stroke.empty() && !stroke.IsSameAs(wxS("none"), false);
    // Nothing up the tree gives a fill or a stroke: the default black is
    // written out (an empty "fill" attribute is replaced, never doubled).
    if (fill.empty() && !strokes) {
        WriteValue(shape, fillName, wxS("#000000"));
        return;
    }
    if (strokes)
        CopyInherited(shape, kStrokeProperties, WXSIZEOF(kStrokeProperties));
    if (!fill.IsSameAs(wxS("none"), false))
        CopyInherited(shape, kFillProperties, WXSIZEOF(kFillProperties));
    if (!fill.empty())
        WritePaint(shape, fillName, wxS("fill-opacity"), fill, !ownFill.empty());
    if (!stroke.empty())
        WritePaint(shape, strokeName, wxS("stroke-opacity"), stroke, !ownStroke.empty());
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

// The coordinate numbers in a path's "d" or a shape's "points", as
// characters or as UTF-8 bytes (only ASCII characters count).
template <typename Text>
size_t CountNumbers(const Text& text)
{
    size_t count = 0;
    bool inNumber = false;
    for (const auto c : text) {
        const bool part = (c >= '0' && c <= '9') || c == '.';
        // A sign or a second dot starts a new number ("1-2", "1.5.5").
        if (part && !inNumber)
            ++count;
        inNumber = part || ((c == 'e' || c == 'E') && inNumber);
    }
    return count;
}

// The count of HasTooManyPoints below, made while the text is read.
struct PointCount {
    XML_Parser parser = nullptr;
    size_t numbers = 0;
    bool over = false;
};

void XMLCALL CountElementPoints(void* data, const XML_Char*, const XML_Char** attributes)
{
    auto* count = static_cast<PointCount*>(data);
    for (const XML_Char** a = attributes; a[0] && !count->over; a += 2) {
        if (std::strcmp(a[0], "d") != 0 && std::strcmp(a[0], "points") != 0)
            continue;
        count->numbers += CountNumbers(std::string_view(a[1]));
        if (count->numbers > 2 * kVxMaxDrawingPoints) {
            count->over = true;
            XML_StopParser(count->parser, XML_FALSE);
        }
    }
}

// Whether the drawing's paths and polygons hold more points than one drawing
// may; counted on the text, before any pass works on the geometry.
bool HasTooManyPoints(const wxXmlNode* root)
{
    const size_t limit = 2 * kVxMaxDrawingPoints;
    size_t numbers = 0;
    std::vector<const wxXmlNode*> pending{root};
    while (!pending.empty()) {
        const wxXmlNode* node = pending.back();
        pending.pop_back();
        for (const wxXmlAttribute* a = node->GetAttributes(); a; a = a->GetNext()) {
            if (SvgNameIs(a->GetName(), "d") || SvgNameIs(a->GetName(), "points")) {
                numbers += CountNumbers(a->GetValue());
                if (numbers > limit)
                    return true;
            }
        }
        for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
            if (child->GetType() == wxXML_ELEMENT_NODE)
                pending.push_back(child);
    }
    return false;
}

// A root written with the SVG namespace under a prefix ("<svg:svg
// xmlns:svg=...>"): the elements of that prefix lose it, so that every pass
// finds them by their plain names, and the namespace becomes the default.
void DropSvgPrefix(wxXmlNode* root)
{
    const wxString name = root->GetName();
    const int colon = name.Find(':');
    if (colon == wxNOT_FOUND || name.substr(colon + 1) != "svg")
        return;
    const wxString prefix = name.substr(0, colon + 1);
    if (SvgGetAttribute(root, "xmlns:" + name.substr(0, colon)) != "http://www.w3.org/2000/svg")
        return;
    std::vector<wxXmlNode*> pending{root};
    while (!pending.empty()) {
        wxXmlNode* node = pending.back();
        pending.pop_back();
        if (node->GetName().StartsWith(prefix))
            node->SetName(node->GetName().substr(prefix.length()));
        for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
            if (child->GetType() == wxXML_ELEMENT_NODE)
                pending.push_back(child);
    }
    if (SvgGetAttribute(root, "xmlns").empty())
        SvgSetAttribute(root, "xmlns", "http://www.w3.org/2000/svg");
}

} // namespace

bool VxLoadSvgSource(wxString path, wxXmlDocument* document)
{
    wxString reason;
    return VxLoadSvgSource(path, document, reason);
}

namespace {

thread_local vxSvgLoadFailure tLastFailure;

bool LoadSvgSource(const wxString& path, wxXmlDocument* document, wxString& reason);

} // namespace

vxSvgLoadFailure VxLastSvgLoadFailure()
{
    return tLastFailure;
}

void VxClearSvgLoadFailure()
{
    tLastFailure = vxSvgLoadFailure();
}

bool VxSvgTextHasTooManyPoints(const std::string& text)
{
    PointCount count;
    count.parser = XML_ParserCreate(nullptr);
    if (!count.parser)
        return false;
    XML_SetUserData(count.parser, &count);
    XML_SetStartElementHandler(count.parser, CountElementPoints);
    XML_SetParamEntityParsing(count.parser, XML_PARAM_ENTITY_PARSING_NEVER);
    XML_Parse(count.parser, text.data(), static_cast<int>(std::min<size_t>(text.size(), INT_MAX)), XML_TRUE);
    XML_ParserFree(count.parser);
    return count.over;
}

void VxNoteSvgLoadFailure(const wxString& file, const wxString& reason)
{
    tLastFailure = {file, reason};
}

bool VxReadSvgFileBytes(const wxString& path, std::string& bytes, wxString& reason)
{
    bytes.clear();
    reason.clear();
    const wxCharBuffer name = path.fn_str();
    const int fd = name.data() && *name.data() ? ::open(name.data(), O_RDONLY | O_CLOEXEC) : -1;
    struct stat info;
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        reason = VxXmlLoadReason(fd < 0 && errno == ENOENT ? vxXmlLoad::NotFound : vxXmlLoad::Unreadable);
        if (fd >= 0)
            ::close(fd);
    } else if (static_cast<unsigned long long>(info.st_size) > kVxMaxXmlBytes) {
        reason = VxXmlLoadReason(vxXmlLoad::TooLarge);
        ::close(fd);
    } else {
        // Read no further than the limit, also when the file grew meanwhile.
        bytes.resize(static_cast<size_t>(info.st_size) + 1);
        size_t at = 0;
        while (at < bytes.size()) {
            const ssize_t got = ::read(fd, &bytes[at], bytes.size() - at);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                reason = VxXmlLoadReason(vxXmlLoad::Unreadable);
            if (got <= 0)
                break;
            at += static_cast<size_t>(got);
            if (at == bytes.size() && at <= kVxMaxXmlBytes)
                bytes.resize(std::min<size_t>(2 * at, kVxMaxXmlBytes + 1));
        }
        bytes.resize(at);
        if (reason.empty() && at > kVxMaxXmlBytes)
            reason = VxXmlLoadReason(vxXmlLoad::TooLarge);
        ::close(fd);
    }
    if (reason.empty())
        return true;
    bytes.clear();
    tLastFailure = {path, reason};
    return false;
}

bool VxLoadSvgSource(wxString path, wxXmlDocument* document, wxString& reason)
{
    const bool loaded = LoadSvgSource(path, document, reason);
    if (!loaded && !reason.empty())
        tLastFailure = {path, reason};
    return loaded;
}

namespace {

bool LoadSvgSource(const wxString& path, wxXmlDocument* document, wxString& reason)
{
    reason.clear();
    if (!document)
        return false;
    if (!VxFileExists(path)) {
        reason = VxXmlLoadReason(vxXmlLoad::NotFound);
        return false;
    }
    wxLogNull quiet; // failures are the caller's to report
    if (DetermineImageType(path) == vxIMAGE_TYPE_VXVI) {
        if (!ParseVxvi(path, *document, reason)) {
            if (reason == VxXmlLoadReason(vxXmlLoad::NotXml))
                reason = kVxNotSvgReason;
            return false;
        }
    } else {
        const vxXmlLoad loaded = VxLoadXmlFile(path, *document);
        if (loaded != vxXmlLoad::Loaded) {
            reason = loaded == vxXmlLoad::NotXml ? kVxNotSvgReason : VxXmlLoadReason(loaded);
            return false;
        }
    }
    wxXmlNode* root = document->GetRoot();
    if (root)
        DropSvgPrefix(root);
    if (!root || root->GetName() != "svg") {
        reason = kVxNotSvgReason;
        return false;
    }
    if (HasTooManyPoints(root)) {
        *document = wxXmlDocument();
        reason = kVxTooManyPointsReason;
        return false;
    }
    VxApplySvgStyles(document);
    VxEnsureSvgDefaultColorsOnNode(root);
    return true;
}

} // namespace

void VxEnsureSvgDefaultColorsOnNode(wxXmlNode* node)
{
    if (!node)
        return;
    // Without recursion, in document order: parents are resolved before
    // their children, whose inherited paint they give.
    std::vector<wxXmlNode*> pending;
    std::vector<wxXmlNode*> children;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        children.push_back(child);
    pending.assign(children.rbegin(), children.rend());
    while (!pending.empty()) {
        wxXmlNode* child = pending.back();
        pending.pop_back();
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        if (IsShapeName(child->GetName()))
            ResolveShapePaint(child);
        else if (IsAsciiNoCase(child->GetName(), "stop"))
            ResolveStopColour(child);
        children.clear();
        for (wxXmlNode* grandchild = child->GetChildren(); grandchild; grandchild = grandchild->GetNext())
            children.push_back(grandchild);
        pending.insert(pending.end(), children.rbegin(), children.rend());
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
    wxString reason;
    if (!ParseVxvi(sourcePath, document, reason) || !document.GetRoot())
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
