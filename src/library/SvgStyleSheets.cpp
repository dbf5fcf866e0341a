#include "library/SvgStyleSheets.h"

#include "app/StringLists.h"
#include "library/SvgPaintInheritance.h"
#include "library/SvgXmlEdit.h"

namespace {

// The sheet's text: its first text or character-data child.
wxString SheetText(const wxXmlNode* style)
{
    for (const wxXmlNode* child = style->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() == wxXML_TEXT_NODE || child->GetType() == wxXML_CDATA_SECTION_NODE)
            return child->GetContent();
    }
    return wxString();
}

// Comments may hold dots and braces of their own; they carry no rules.
void RemoveComments(wxString& text)
{
    for (;;) {
        const int start = text.Find("/*");
        if (start == wxNOT_FOUND)
            return;
        const size_t from = static_cast<size_t>(start);
        const size_t end = text.find("*/", from + 2);
        if (end == wxString::npos) {
            text.Truncate(from);
            return;
        }
        text.erase(from, end + 2 - from);
    }
}

// Class rules of a sheet: ".name{body}". Names are taken without the blanks
// around them (".fil { fill: green }" names "fil"). A rule whose "{" comes
// before the next "." (an element selector, an at-rule) is passed over.
void ReadSheet(wxString text, wxArrayString& classNames, wxArrayString& classBodies)
{
    text.Replace("\t", "");
    text.Replace("\r", "");
    text.Replace("\n", "");
    RemoveComments(text);
    for (;;) {
        const int dot = text.Find('.');
        const int open = text.Find('{');
        const int close = text.Find('}');
        if (dot == wxNOT_FOUND || open == wxNOT_FOUND || close == wxNOT_FOUND)
            return;
        if (open < dot || close < open) {
            text = text.Mid(static_cast<size_t>(close) + 1);
            continue;
        }
        wxString name = text.Mid(static_cast<size_t>(dot) + 1, static_cast<size_t>(open - dot - 1));
        name.Trim(true).Trim(false);
        classNames.Add(name);
        classBodies.Add(text.Mid(static_cast<size_t>(open) + 1, static_cast<size_t>(close - open - 1)));
        text = text.Mid(static_cast<size_t>(close) + 1);
    }
}

// "name:value;name:value": each declaration with a name and a value replaces
// the attribute of that name, moving it to the end of the attribute list.
// Blanks around names and values are no part of them.
void ApplyDeclarations(wxXmlNode* element, const wxString& declarations)
{
    wxString rest = declarations;
    while (!rest.empty()) {
        const wxString piece = rest.BeforeFirst(';');
        rest = rest.Find(';') == wxNOT_FOUND ? wxString() : rest.AfterFirst(';');
        wxString name, value;
        SplitString(piece, ':', name, value);
        name.Trim(true).Trim(false);
        value.Trim(true).Trim(false);
        if (name.empty() || value.empty())
            continue;
        SvgSetAttribute(element, name, value);
    }
}

} // namespace

void VxApplySvgStyles(wxXmlDocument* document)
{
    if (!document || !document->GetRoot())
        return;
    wxArrayString classNames;
    wxArrayString classBodies;
    GetSvgStyles(document->GetRoot(), classNames, classBodies);
    VxApplySvgStylesToChildren(document->GetRoot(), classNames, classBodies);
}

void GetSvgStyles(wxXmlNode* node, wxArrayString& classNames, wxArrayString& classBodies)
{
    if (!node)
        return;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        if (child->GetName() == "defs") {
            GetSvgStyles(child, classNames, classBodies);
        } else if (child->GetName() == "style") {
            ReadSheet(SheetText(child), classNames, classBodies);
            return;
        }
    }
}

void VxApplySvgStylesToChildren(wxXmlNode* node, wxArrayString& classNames, wxArrayString& classBodies)
{
    if (!node)
        return;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;

        const wxString className = SvgGetAttribute(child, "class");
        if (!className.empty()) {
            const int index = classNames.Index(className, true);
            if (index != wxNOT_FOUND && !classBodies[static_cast<size_t>(index)].empty()) {
                child->DeleteAttribute("class");
                ApplyDeclarations(child, classBodies[static_cast<size_t>(index)]);
            }
        }

        const wxString style = SvgGetAttribute(child, "style");
        if (!style.empty()) {
            ApplyDeclarations(child, style);
            child->DeleteAttribute("style");
        }

        // The later passes rewrite stroke widths; an element that strokes
        // must state its width for them to find: the width it inherits, or
        // the default 1.
        if (!SvgGetAttribute(child, "stroke").empty() && SvgGetAttribute(child, "stroke-width").empty()) {
            const wxString inherited = SvgInheritedValue(child, "stroke-width");
            SvgSetAttribute(child, "stroke-width", inherited.empty() ? wxString("1.0") : inherited);
        }

        if (SvgHasChildren(child))
            VxApplySvgStylesToChildren(child, classNames, classBodies);
    }
}
