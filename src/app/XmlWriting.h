#pragma once

// The text of an XML document exactly as the toolkit saves it, written in one
// pass into UTF-8 bytes: the toolkit's own writer converts and copies every
// small piece on its way out, which made saving a drawing of many shapes cost
// more than composing it.

#include <string>

class wxXmlDocument;

// Appends the document's text, indented by indentStep spaces per level (-1
// for none), to bytes. False, with bytes unchanged, for a document this writer
// does not take (an encoding other than UTF-8, a doctype without both
// identifiers, nodes besides the root at the top, node types other than
// elements, text, CDATA sections, comments and processing instructions):
// such a document is saved by the toolkit.
bool VxAppendXmlText(const wxXmlDocument& document, int indentStep, std::string& bytes);
