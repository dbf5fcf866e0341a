#pragma once

// Reading the program's XML files (collections, drawings, set descriptions)
// into the toolkit's document model with limits: a file that is too large or
// nested too deeply is refused before any tree is built, so neither a slow
// parse nor a recursive walk or destructor ever sees it. Internal entities
// are never expanded and nothing outside the text is fetched.

#include <cstddef>
#include <vector>

#include <wx/string.h>

class wxXmlDocument;
class wxXmlNode;

// The largest XML text read, inflated drawings included (32 MB).
constexpr size_t kVxMaxXmlBytes = 32u * 1024u * 1024u;
// The deepest element nesting read (the root is level 1).
constexpr int kVxMaxXmlDepth = 1000;

enum class vxXmlLoad {
    Loaded,
    NotFound,   // no such file
    Unreadable, // the file cannot be read
    TooLarge,   // more than kVxMaxXmlBytes
    TooDeep,    // elements nested more than kVxMaxXmlDepth deep
    NotXml,     // no well-formed XML document
};

// The reason as it is reported: "not found", "cannot be read", "too large",
// "too deeply nested", "not an XML document"; "" for Loaded.
const char* VxXmlLoadReason(vxXmlLoad result);

// An element whose text held entity references. Entities are never
// expanded: the element's text in the tree lacks what they stand for.
struct vxXmlUnexpandedEntity {
    const wxXmlNode* element = nullptr;
    wxString written; // its text as written, the references in place: "&n;"
};

// What a load knows beyond its result.
struct vxXmlLoadDetails {
    bool empty = false;  // no byte at all
    int line = 0;        // where the parser stopped (NotXml), from 1
    int column = 0;      // from 1
    wxString error;      // the parser's reason (NotXml): "mismatched tag"...
    wxString encoding;   // the declared encoding that no converter knows
    // Of a loaded document, in document order; the elements belong to the
    // document's tree.
    std::vector<vxXmlUnexpandedEntity> unexpanded;
};

// The reason with what the details add, for a user who must mend the file:
// "empty file", "not an XML document: mismatched tag at line 3, column 7",
// "unknown encoding "x-none"", "larger than 32 MB", "nested deeper than 1000
// elements", "not found", "cannot be read".
wxString VxXmlLoadDescription(vxXmlLoad result, const vxXmlLoadDetails& details);

// Replaces the document by the one in the bytes (UTF-8 unless its declaration
// names another encoding). Whitespace-only text between elements is dropped,
// as the toolkit's own reader does. On failure the document is empty, and
// *details, when given, says more.
vxXmlLoad VxLoadXmlBytes(const void* data, size_t length, wxXmlDocument& document,
                         vxXmlLoadDetails* details = nullptr);
vxXmlLoad VxLoadXmlFile(const wxString& path, wxXmlDocument& document,
                        vxXmlLoadDetails* details = nullptr);
