/*
 * Serialises a wxXmlDocument to UTF-8 by appending to one string. AppendDocument first runs its
 * checks, including a walk over the whole tree, and only then writes the declaration, the doctype
 * and the root, so a refusal leaves the output untouched. AppendNode works with a stack of open
 * elements and decides where line breaks go. Names and the contents of CDATA sections, comments
 * and instructions are copied as they are, while text and attribute values are escaped.
 */
#include "app/XmlWriting.h"

#include <vector>

#include <wx/xml/xml.h>

namespace {

// ASCII text, never converted through the locale.
void Put(std::string& out, const char* ascii)
{
    out += ascii;
}

// One character as UTF-8.
void AppendUtf8(std::string& out, wchar_t c)
{
    // The lead byte takes the high bits and each following byte six more. U+20AC falls in the
    // three-byte branch: 0x20AC >> 12 is 2, giving E2, then come 82 and AC.
    const auto code = static_cast<unsigned long>(c);
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

void AppendRaw(std::string& out, const wxString& text)
{
    const wchar_t* p = text.wc_str();
    const size_t length = text.length();
    for (size_t i = 0; i < length; ++i)
        AppendUtf8(out, p[i]);
}

// Text escapes "&", "<", ">" and carriage returns; attribute values also
// quotes, tabs and line feeds, so that a reader gets them back as they were.
void AppendEscaped(std::string& out, const wxString& text, bool attribute)
{
    // A parser turns a literal carriage return into a line feed and, in attribute values, tabs and
    // line feeds into spaces; character references avoid that. A quote followed by a tab becomes
    // "&quot;&#x9;" in an attribute and stays as it is in text.
    const wchar_t* p = text.wc_str();
    const size_t length = text.length();
    for (size_t i = 0; i < length; ++i) {
        const wchar_t c = p[i];
        switch (c) {
        case '&': Put(out, "&amp;"); break;
        case '<': Put(out, "&lt;"); break;
        case '>': Put(out, "&gt;"); break;
        case '\r': Put(out, "&#xD;"); break;
        case '"':
            if (attribute)
                Put(out, "&quot;");
            else
                out += '"';
            break;
        case '\t':
            if (attribute)
                Put(out, "&#x9;");
            else
                out += '\t';
            break;
        case '\n':
            if (attribute)
                Put(out, "&#xA;");
            else
                out += '\n';
            break;
        default: AppendUtf8(out, c);
        }
    }
}

// A negative step writes nothing, not even the line break; a step of 0 writes line breaks alone.
// The early return matters: with step -1 the caller's indent goes negative, and cast to size_t it
// would be a huge count.
void AppendIndentation(std::string& out, int indent, int step)
{
    if (step < 0)
        return;
    out += '\n';
    out.append(static_cast<size_t>(indent), ' ');
}

bool IsWritable(const wxXmlNode* node)
{
    switch (node->GetType()) {
    case wxXML_ELEMENT_NODE:
    case wxXML_TEXT_NODE:
    case wxXML_CDATA_SECTION_NODE:
    case wxXML_COMMENT_NODE:
    case wxXML_PI_NODE: return true;
    default: return false;
    }
}

// Walks the tree with its own stack, so deep nesting costs no call stack. It must come before
// writing, because AppendNode passes silently over types it does not know.
bool AllWritable(const wxXmlNode* root)
{
    std::vector<const wxXmlNode*> pending{root};
    while (!pending.empty()) {
        const wxXmlNode* node = pending.back();
        pending.pop_back();
        if (!IsWritable(node))
            return false;
        for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
            pending.push_back(child);
    }
    return true;
}

// Without recursion: nesting is limited when reading, not when building.
void AppendNode(std::string& out, const wxXmlNode* top, int indentStep)
{
    struct Open {
        const wxXmlNode* element;
        const wxXmlNode* next; // the next child to write
        const wxXmlNode* last; // the child written last
        int indent;
    };
    std::vector<Open> stack;
    const wxXmlNode* node = top;
    int indent = 0;
    // Each turn writes node, if there is one, then looks at the innermost open element: either its
    // next child becomes node or its end tag is written. After an end tag node is null, so the
    // next turn just continues with the parent, or returns when no element is open.
    for (;;) {
        if (node) {
            switch (node->GetType()) {
            case wxXML_ELEMENT_NODE:
                out += '<';
                AppendRaw(out, node->GetName());
                for (const wxXmlAttribute* a = node->GetAttributes(); a; a = a->GetNext()) {
                    out += ' ';
                    AppendRaw(out, a->GetName());
                    Put(out, "=\"");
                    AppendEscaped(out, a->GetValue(), true);
                    out += '"';
                }
                if (node->GetChildren()) {
                    out += '>';
                    stack.push_back({node, node->GetChildren(), nullptr, indent});
                } else {
                    Put(out, "/>");
                }
                break;
            case wxXML_TEXT_NODE: AppendEscaped(out, node->GetContent(), false); break;
            case wxXML_CDATA_SECTION_NODE:
                Put(out, "<![CDATA[");
                AppendRaw(out, node->GetContent());
                Put(out, "]]>");
                break;
            case wxXML_COMMENT_NODE:
                Put(out, "<!--");
                AppendRaw(out, node->GetContent());
                Put(out, "-->");
                break;
            case wxXML_PI_NODE:
                Put(out, "<?");
                AppendRaw(out, node->GetName());
                out += ' ';
                AppendRaw(out, node->GetContent());
                Put(out, "?>");
                break;
            default: break;
            }
        }
        if (stack.empty())
            return;
        Open& open = stack.back();
        if (open.next) {
            node = open.next;
            // Advanced before the child is written: a child with children of its own is pushed
            // onto the stack, which may move the entries and leave this reference dangling.
            open.next = node->GetNext();
            open.last = node;
            indent = open.indent + indentStep;
            // Text gets no indentation, since added blanks would become part of it. With step 2,
            // an element holding x and then an empty b puts x right after the start tag, b on a
            // new line two spaces in, and the end tag on its own line; one holding only x stays on
            // one line.
            if (node->GetType() != wxXML_TEXT_NODE)
                AppendIndentation(out, indent, indentStep);
            continue;
        }
        if (open.last && open.last->GetType() != wxXML_TEXT_NODE)
            AppendIndentation(out, open.indent, indentStep);
        Put(out, "</");
        AppendRaw(out, open.element->GetName());
        out += '>';
        stack.pop_back();
        node = nullptr;
    }
}

bool AppendDocument(const wxXmlDocument& document, int indentStep, std::string& out)
{
    const wxXmlNode* root = document.GetRoot();
    const wxXmlNode* top = document.GetDocumentNode();
    // The root must be the document node's first and only child; a comment before or after it
    // leads to refusal.
    if (!root || !top || top->GetChildren() != root || root->GetNext())
        return false;
    // Case is ignored, so "utf-8" passes and is written below in that spelling.
    if (!document.GetFileEncoding().IsSameAs("UTF-8", false) || !AllWritable(root))
        return false;
    const wxXmlDoctype& doctype = document.GetDoctype();
    const bool hasDoctype = !doctype.GetRootName().empty();
    if (hasDoctype && (doctype.GetPublicId().empty() || doctype.GetSystemId().empty()))
        return false;

    Put(out, "<?xml version=\"");
    AppendRaw(out, document.GetVersion());
    Put(out, "\" encoding=\"");
    AppendRaw(out, document.GetFileEncoding());
    Put(out, "\"?>\n");
    if (hasDoctype) {
        Put(out, "<!DOCTYPE ");
        AppendRaw(out, doctype.GetRootName());
        Put(out, " PUBLIC \"");
        AppendRaw(out, doctype.GetPublicId());
        Put(out, "\" \"");
        AppendRaw(out, doctype.GetSystemId());
        Put(out, "\">\n");
    }
    AppendNode(out, root, indentStep);
    out += '\n';
    return true;
}

} // namespace

bool VxAppendXmlText(const wxXmlDocument& document, int indentStep, std::string& bytes)
{
    return AppendDocument(document, indentStep, bytes);
}
