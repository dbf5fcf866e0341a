/*
 * Turns XML bytes into a wxXmlDocument by letting expat report events to a TreeBuilder, which
 * carries the insertion point, nesting depth and pending text from one handler to the next. The
 * file loader checks existence and size, reads the whole file and passes its bytes to the byte
 * loader. There the handlers hang nodes under a separate document node, which the document
 * receives only after a complete parse and which is deleted otherwise. Handlers that add a node or
 * change level flush the pending text first, so nodes stay in source order.
 */
#include "app/XmlLoading.h"

#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <expat.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/strconv.h>
#include <wx/xml/xml.h>

namespace {

// Names and texts of our files are mostly ASCII: those are widened in place,
// the rest goes through the UTF-8 converter.
wxString FromUtf8(const char* text, size_t length)
{
    wchar_t wide[64];
    if (length > sizeof wide / sizeof wide[0])
        return wxString::FromUTF8(text, length);
    for (size_t i = 0; i < length; ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x80)
            return wxString::FromUTF8(text, length);
        wide[i] = static_cast<wchar_t>(text[i]);
    }
    return wxString(wide, length);
}

// Null gives an empty string; OnDoctype relies on this, because expat passes null for an
// identifier the doctype lacks.
wxString FromUtf8(const char* text)
{
    return text ? FromUtf8(text, std::strlen(text)) : wxString();
}

// Builds the tree as the parser reports it. Text is gathered in one buffer
// and made a node once it ends: appending to a node's text piece by piece
// made long texts quadratic.
struct TreeBuilder {
    XML_Parser parser = nullptr;
    wxXmlDocument* document = nullptr;
    wxXmlNode* root = nullptr;     // the document node
    wxXmlNode* node = nullptr;     // the element being filled
    wxXmlNode* lastChild = nullptr;
    int depth = 0;
    bool tooDeep = false;
    wxString unknownEncoding; // the declared encoding no converter knows
    // The text run being read; a CDATA section is one run of its own.
    std::string text;
    bool inText = false;
    bool inCdata = false;
    // Elements whose text held entity references, with that text as written.
    std::vector<std::pair<wxXmlNode*, std::string>> unexpanded;
    // Maps an element to its position in unexpanded. An index stays valid when the vector grows,
    // where a pointer to an entry would not.
    std::map<const wxXmlNode*, size_t> unexpandedIndex;

    // Inserting after the remembered last child spares a walk along the siblings for each new
    // node. A null lastChild puts the child first.
    void Append(wxXmlNode* child)
    {
        node->InsertChildAfter(child, lastChild);
        lastChild = child;
    }

    int Line() const { return static_cast<int>(XML_GetCurrentLineNumber(parser)); }

    // Ends the current run, if there is one, as a node under the current element. It must run
    // before node, lastChild or inCdata changes, or the text would land in the wrong place or get
    // the wrong type.
    void FlushText()
    {
        if (!inText)
            return;
        inText = false;
        Append(new wxXmlNode(inCdata ? wxXML_CDATA_SECTION_NODE : wxXML_TEXT_NODE,
                             inCdata ? wxS("cdata") : wxS("text"), FromUtf8(text.data(), text.size()), Line()));
        text.clear();
    }

    void Stop()
    {
        XML_StopParser(parser, XML_FALSE);
    }

    // The text as written of the element being filled, when it holds an
    // entity reference; null otherwise.
    std::string* Written()
    {
        if (unexpanded.empty())
            return nullptr;
        const auto found = unexpandedIndex.find(node);
        return found == unexpandedIndex.end() ? nullptr : &unexpanded[found->second].second;
    }

    // Notes an entity reference in the element being filled.
    void NoteReference(const char* reference, size_t length)
    {
        // The first reference in an element starts its record with the text already seen; later
        // ones extend it. For "a&n;b&n;" the record starts as "a" and becomes "a&n;", OnText adds
        // "b", and the next call completes it, while the tree keeps "ab".
        std::string* written = Written();
        if (!written) {
            // Its text so far: the runs made nodes, and the run being read.
            std::string before;
            for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
                if (child->GetType() == wxXML_TEXT_NODE || child->GetType() == wxXML_CDATA_SECTION_NODE)
                    before += child->GetContent().utf8_string();
            if (inText)
                before += text;
            unexpandedIndex[node] = unexpanded.size();
            unexpanded.emplace_back(node, std::move(before));
            written = &unexpanded.back().second;
        }
        written->append(reference, length);
    }
};

bool IsWhiteOnly(const char* s, int length)
{
    for (int i = 0; i < length; ++i)
        if (s[i] != ' ' && s[i] != '\t' && s[i] != '\n' && s[i] != '\r')
            return false;
    return true;
}

void XMLCALL OnStart(void* data, const XML_Char* name, const XML_Char** attributes)
{
    auto* b = static_cast<TreeBuilder*>(data);
    b->FlushText();
    // The root counts as 1, so level 1000 is accepted and 1001 stops the parse. Returning before
    // the element is created leaves no node outside the tree that the loader deletes.
    if (++b->depth > kVxMaxXmlDepth) {
        b->tooDeep = true;
        b->Stop();
        return;
    }
    auto* element = new wxXmlNode(wxXML_ELEMENT_NODE, FromUtf8(name), wxString(), b->Line());
    wxXmlAttribute* last = nullptr;
    for (const XML_Char** a = attributes; a[0] && a[1]; a += 2) {
        auto* attribute = new wxXmlAttribute(FromUtf8(a[0]), FromUtf8(a[1]));
        if (last)
            last->SetNext(attribute);
        else
            element->SetAttributes(attribute);
        last = attribute;
    }
    b->Append(element);
    b->node = element;
    // Append has just made the element itself lastChild, but inside it there are no children yet.
    b->lastChild = nullptr;
}

// Moves the insertion point back up: the closed element becomes the last child of its parent. In
// "<a><b/>x</a>", closing b leaves node at a and lastChild at b, so x is placed after b when a
// closes.
void XMLCALL OnEnd(void* data, const XML_Char*)
{
    auto* b = static_cast<TreeBuilder*>(data);
    b->FlushText();
    --b->depth;
    b->lastChild = b->node;
    b->node = b->node->GetParent();
}

void XMLCALL OnText(void* data, const XML_Char* s, int length)
{
    auto* b = static_cast<TreeBuilder*>(data);
    if (std::string* written = b->Written())
        written->append(s, static_cast<size_t>(length));
    // Expat may deliver one text in several calls, so only the start of a run is tested; a blank
    // piece that follows "a" is kept as part of the run.
    if (!b->inText) {
        // Blank pieces before any other text are dropped.
        if (!b->inCdata && IsWhiteOnly(s, length))
            return;
        b->inText = true;
    }
    b->text.append(s, static_cast<size_t>(length));
}

// The flush comes before inCdata is set, so preceding text stays an ordinary text node; OnCdataEnd
// likewise flushes before clearing it. Setting inText at once makes even an empty section yield a
// node.
void XMLCALL OnCdataStart(void* data)
{
    auto* b = static_cast<TreeBuilder*>(data);
    b->FlushText();
    b->inCdata = true;
    b->inText = true;
}

void XMLCALL OnCdataEnd(void* data)
{
    auto* b = static_cast<TreeBuilder*>(data);
    b->FlushText();
    b->inCdata = false;
}

void XMLCALL OnComment(void* data, const XML_Char* comment)
{
    auto* b = static_cast<TreeBuilder*>(data);
    b->FlushText();
    b->Append(new wxXmlNode(wxXML_COMMENT_NODE, wxS("comment"), FromUtf8(comment), b->Line()));
}

void XMLCALL OnInstruction(void* data, const XML_Char* target, const XML_Char* content)
{
    auto* b = static_cast<TreeBuilder*>(data);
    b->FlushText();
    b->Append(new wxXmlNode(wxXML_PI_NODE, FromUtf8(target), FromUtf8(content), b->Line()));
}

void XMLCALL OnDeclaration(void* data, const XML_Char* version, const XML_Char* encoding, int)
{
    auto* b = static_cast<TreeBuilder*>(data);
    if (version)
        b->document->SetVersion(FromUtf8(version));
    if (encoding)
        b->document->SetFileEncoding(FromUtf8(encoding));
}

void XMLCALL OnDoctype(void* data, const XML_Char* name, const XML_Char* systemId,
                       const XML_Char* publicId, int)
{
    auto* b = static_cast<TreeBuilder*>(data);
    b->document->SetDoctype(wxXmlDoctype(FromUtf8(name), FromUtf8(systemId), FromUtf8(publicId)));
}

// Everything else (entity references among them) is passed over: having a
// default handler keeps the parser from expanding internal entities. A
// reference in an element's text is noted, so that a reader can say so.
void XMLCALL OnOther(void* data, const XML_Char* s, int length)
{
    auto* b = static_cast<TreeBuilder*>(data);
    // Depth 0 leaves out references in the doctype, which belong to no element. The shortest
    // reference, such as "&n;", has 3 characters.
    if (b->depth > 0 && length >= 3 && s[0] == '&' && s[length - 1] == ';')
        b->NoteReference(s, static_cast<size_t>(length));
}

// Single-byte encodings the parser does not know, through the toolkit's
// converters.
int XMLCALL OnUnknownEncoding(void* data, const XML_Char* name, XML_Encoding* info)
{
    wxCSConv conv(FromUtf8(name));
    // Keeping the name lets VxXmlLoadDescription report the encoding instead of the parser's
    // general error; the error status ends the parse.
    if (!conv.IsOk()) {
        static_cast<TreeBuilder*>(data)->unknownEncoding = FromUtf8(name);
        return XML_STATUS_ERROR;
    }
    // Byte 0 is set directly, because as a C string it would be empty and convert to nothing.
    info->map[0] = 0;
    for (int i = 1; i < 256; ++i) {
        const char bytes[2] = {static_cast<char>(i), 0};
        wchar_t wide[4] = {0};
        // -1 tells expat that the byte is no character on its own, so a document that uses it is
        // refused.
        info->map[i] = conv.MB2WC(wide, bytes, 4) == wxCONV_FAILED ? -1 : static_cast<int>(wide[0]);
    }
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
}

} // namespace

const char* VxXmlLoadReason(vxXmlLoad result)
{
    switch (result) {
    case vxXmlLoad::Loaded: return "";
    case vxXmlLoad::NotFound: return "not found";
    case vxXmlLoad::Unreadable: return "cannot be read";
    case vxXmlLoad::TooLarge: return "too large";
    case vxXmlLoad::TooDeep: return "too deeply nested";
    case vxXmlLoad::NotXml: return "not an XML document";
    }
    return "";
}

wxString VxXmlLoadDescription(vxXmlLoad result, const vxXmlLoadDetails& details)
{
    switch (result) {
    case vxXmlLoad::TooLarge:
        return wxString::Format("larger than %d MB", static_cast<int>(kVxMaxXmlBytes >> 20));
    case vxXmlLoad::TooDeep:
        return wxString::Format("nested deeper than %d elements", kVxMaxXmlDepth);
    case vxXmlLoad::NotXml:
        // The order matters: for an empty input or an unknown encoding the parser also records a
        // line, so these two cases must come before the general one.
        if (details.empty)
            return "empty file";
        if (!details.encoding.empty())
            return wxString::Format("unknown encoding \"%s\"", details.encoding);
        if (details.line > 0)
            return wxString::Format("%s: %s at line %d, column %d", VxXmlLoadReason(result),
                                    details.error, details.line, details.column);
        break;
    default:
        break;
    }
    return VxXmlLoadReason(result);
}

vxXmlLoad VxLoadXmlBytes(const void* data, size_t length, wxXmlDocument& document,
                         vxXmlLoadDetails* details)
{
    document = wxXmlDocument();
    vxXmlLoadDetails unused;
    if (details == nullptr)
        details = &unused;
    *details = vxXmlLoadDetails();
    details->empty = length == 0;
    // Besides limiting the work, this keeps length within the int that XML_Parse takes.
    if (length > kVxMaxXmlBytes)
        return vxXmlLoad::TooLarge;

    TreeBuilder builder;
    builder.document = &document;
    // Owned here until SetDocumentNode hands it over, so the returns in between must delete it.
    builder.root = new wxXmlNode(wxXML_DOCUMENT_NODE, wxString());
    builder.node = builder.root;
    builder.parser = XML_ParserCreate(nullptr);
    if (!builder.parser) {
        delete builder.root;
        return vxXmlLoad::NotXml;
    }
    XML_SetUserData(builder.parser, &builder);
    XML_SetElementHandler(builder.parser, OnStart, OnEnd);
    XML_SetCharacterDataHandler(builder.parser, OnText);
    XML_SetCdataSectionHandler(builder.parser, OnCdataStart, OnCdataEnd);
    XML_SetCommentHandler(builder.parser, OnComment);
    XML_SetProcessingInstructionHandler(builder.parser, OnInstruction);
    XML_SetXmlDeclHandler(builder.parser, OnDeclaration);
    XML_SetStartDoctypeDeclHandler(builder.parser, OnDoctype);
    XML_SetDefaultHandler(builder.parser, OnOther);
    XML_SetUnknownEncodingHandler(builder.parser, OnUnknownEncoding, &builder);
    XML_SetParamEntityParsing(builder.parser, XML_PARAM_ENTITY_PARSING_NEVER);

    const bool parsed = XML_Parse(builder.parser, static_cast<const char*>(data),
                                  static_cast<int>(length), XML_TRUE) == XML_STATUS_OK;
    // After a stop for depth the parser's error would only say that parsing was aborted, so
    // TooDeep leaves position and error unset.
    if (!parsed && !builder.tooDeep) {
        details->line = static_cast<int>(XML_GetCurrentLineNumber(builder.parser));
        // Expat counts columns from 0: its 6 becomes 7.
        details->column = static_cast<int>(XML_GetCurrentColumnNumber(builder.parser)) + 1;
        details->error = FromUtf8(XML_ErrorString(XML_GetErrorCode(builder.parser)));
        details->encoding = builder.unknownEncoding;
    }
    XML_ParserFree(builder.parser);

    // A refused tree is at most kVxMaxXmlDepth deep: deleting it is safe.
    if (!parsed || builder.tooDeep) {
        delete builder.root;
        document = wxXmlDocument();
        return builder.tooDeep ? vxXmlLoad::TooDeep : vxXmlLoad::NotXml;
    }
    document.SetDocumentNode(builder.root);
    if (!document.GetRoot()) {
        document = wxXmlDocument();
        details->error = "no element found";
        return vxXmlLoad::NotXml;
    }
    // Filled only on success, since the pointers refer to elements of the tree the document now
    // owns; they are valid only as long as those elements live.
    for (const auto& [element, written] : builder.unexpanded)
        details->unexpanded.push_back({element, FromUtf8(written.data(), written.size())});
    return vxXmlLoad::Loaded;
}

vxXmlLoad VxLoadXmlFile(const wxString& path, wxXmlDocument& document, vxXmlLoadDetails* details)
{
    document = wxXmlDocument();
    // Needed here too, because the early returns below do not reach VxLoadXmlBytes, which resets
    // the details itself.
    if (details)
        *details = vxXmlLoadDetails();
    if (path.empty() || !wxFileName::FileExists(path))
        return vxXmlLoad::NotFound;
    wxFile file;
    if (!file.Open(path, wxFile::read))
        return vxXmlLoad::Unreadable;
    const wxFileOffset size = file.Length();
    // A failed length is negative; cast to unsigned it would pass for a huge file and be reported
    // as TooLarge.
    if (size < 0)
        return vxXmlLoad::Unreadable;
    if (static_cast<unsigned long long>(size) > kVxMaxXmlBytes)
        return vxXmlLoad::TooLarge;
    std::string bytes(static_cast<size_t>(size), '\0');
    // A short read is a failure, not a shorter document. An empty file skips the read and ends as
    // NotXml with empty set in the details.
    if (size > 0 && file.Read(&bytes[0], bytes.size()) != static_cast<ssize_t>(bytes.size()))
        return vxXmlLoad::Unreadable;
    return VxLoadXmlBytes(bytes.data(), bytes.size(), document, details);
}
