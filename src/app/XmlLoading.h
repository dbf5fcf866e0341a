#pragma once

// Reading the program's XML files (collections, drawings, set descriptions)
// into the toolkit's document model with limits: a file that is too large or
// nested too deeply is refused before any tree is built, so neither a slow
// parse nor a recursive walk or destructor ever sees it. Internal entities
// are never expanded and nothing outside the text is fetched.

#include <cstddef>

#include <wx/string.h>

class wxXmlDocument;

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

// Replaces the document by the one in the bytes (UTF-8 unless its declaration
// names another encoding). Whitespace-only text between elements is dropped,
// as the toolkit's own reader does. On failure the document is empty.
vxXmlLoad VxLoadXmlBytes(const void* data, size_t length, wxXmlDocument& document);
vxXmlLoad VxLoadXmlFile(const wxString& path, wxXmlDocument& document);
