#include "library/SvgStyleSheets.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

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
    wxString kept;
    kept.reserve(text.length());
    for (size_t from = 0;;) {
        const size_t start = text.find("/*", from);
        if (start == wxString::npos) {
            kept.append(text, from, wxString::npos);
            break;
        }
        kept.append(text, from, start - from);
        const size_t end = text.find("*/", start + 2);
        if (end == wxString::npos)
            break;
        from = end + 2;
    }
    text.swap(kept);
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
    for (size_t from = 0;;) {
        const size_t dot = text.find('.', from);
        const size_t open = text.find('{', from);
        const size_t close = text.find('}', from);
        if (dot == wxString::npos || open == wxString::npos || close == wxString::npos)
            return;
        if (open < dot || close < open) {
            from = close + 1;
            continue;
        }
        wxString name = text.substr(dot + 1, open - dot - 1);
        name.Trim(true).Trim(false);
        classNames.Add(name);
        classBodies.Add(text.substr(open + 1, close - open - 1));
        from = close + 1;
    }
}

// "name:value;name:value": each declaration with a name and a value replaces
// the attribute of that name, moving it to the end of the attribute list.
// Blanks around names and values are no part of them. The attribute list is
// rebuilt once, so a long declaration list costs n log n, not n^2.
void ApplyDeclarations(wxXmlNode* element, const wxString& declarations)
{
    std::vector<std::pair<wxString, wxString>> declared;
    std::map<wxString, size_t> latest;
    for (size_t start = 0; start < declarations.length();) {
        size_t end = declarations.find(';', start);
        if (end == wxString::npos)
            end = declarations.length();
        wxString name, value;
        SplitString(declarations.substr(start, end - start), ':', name, value);
        start = end + 1;
        name.Trim(true).Trim(false);
        value.Trim(true).Trim(false);
        if (name.empty() || value.empty())
            continue;
        // A later declaration of the same name moves it further back.
        auto found = latest.find(name);
        if (found != latest.end())
            declared[found->second].first.clear();
        latest[name] = declared.size();
        declared.emplace_back(name, value);
    }
    if (declared.empty())
        return;
    if (declared.size() == 1) {
        SvgSetAttribute(element, declared[0].first, declared[0].second);
        return;
    }

    // The element's own attributes that no declaration names keep their
    // place (only the first of each name is replaced, as one by one would).
    std::vector<std::pair<wxString, wxString>> kept;
    std::set<wxString> replaced;
    for (const wxXmlAttribute* a = element->GetAttributes(); a; a = a->GetNext()) {
        if (latest.count(a->GetName()) && replaced.insert(a->GetName()).second)
            continue;
        kept.emplace_back(a->GetName(), a->GetValue());
    }
    while (element->GetAttributes())
        element->DeleteAttribute(element->GetAttributes()->GetName());
    wxXmlAttribute* last = nullptr;
    auto append = [&](const wxString& name, const wxString& value) {
        auto* attribute = new wxXmlAttribute(name, value);
        if (last)
            last->SetNext(attribute);
        else
            element->SetAttributes(attribute);
        last = attribute;
    };
    for (const auto& attribute : kept)
        append(attribute.first, attribute.second);
    for (const auto& declaration : declared)
        if (!declaration.first.empty())
            append(declaration.first, declaration.second);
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
        if (child->GetName() == wxS("defs")) {
            GetSvgStyles(child, classNames, classBodies);
        } else if (child->GetName() == wxS("style")) {
            ReadSheet(SheetText(child), classNames, classBodies);
            return;
        }
    }
}

void VxApplySvgStylesToChildren(wxXmlNode* node, wxArrayString& classNames, wxArrayString& classBodies)
{
    if (!node)
        return;
    // The first rule of a name is the one that applies.
    std::map<wxString, size_t> rules;
    for (size_t i = 0; i < classNames.size(); ++i)
        rules.emplace(classNames[i], i);

    // Depth first, parents before their children, without recursion: a
    // deeply nested drawing must not exhaust the stack.
    std::vector<wxXmlNode*> pending;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        pending.push_back(child);
    std::reverse(pending.begin(), pending.end());
    std::vector<wxXmlNode*> children;
    while (!pending.empty()) {
        wxXmlNode* child = pending.back();
        pending.pop_back();
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;

        const wxString className = SvgGetAttribute(child, "class");
        if (!className.empty()) {
            const auto rule = rules.find(className);
            if (rule != rules.end() && !classBodies[rule->second].empty()) {
                child->DeleteAttribute("class");
                ApplyDeclarations(child, classBodies[rule->second]);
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

        children.clear();
        for (wxXmlNode* grandchild = child->GetChildren(); grandchild; grandchild = grandchild->GetNext())
            children.push_back(grandchild);
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
}
