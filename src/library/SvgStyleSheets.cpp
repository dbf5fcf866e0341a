#include "library/SvgStyleSheets.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include <wx/tokenzr.h>

#include "app/StringLists.h"
#include "library/SvgPaintInheritance.h"
#include "library/SvgSelectors.h"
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

// The position after the block that starts at the "{" at open, nested
// blocks included; npos when it is not closed.
size_t BlockEnd(const wxString& text, size_t open)
{
    int depth = 0;
    for (size_t i = open; i < text.length(); ++i) {
        if (text[i] == '{') {
            ++depth;
        } else if (text[i] == '}' && --depth == 0) {
            return i + 1;
        }
    }
    return wxString::npos;
}

// Rules of a sheet: "selectors{body}", the selectors and the body each
// without the blanks around them (".fil { fill: green }" gives ".fil").
// At-rules ("@media print{...}") are passed over with their blocks.
void ReadSheet(wxString text, wxArrayString& selectors, wxArrayString& bodies)
{
    text.Replace("\t", "");
    text.Replace("\r", "");
    text.Replace("\n", "");
    RemoveComments(text);
    for (size_t from = 0;;) {
        const size_t open = text.find('{', from);
        if (open == wxString::npos)
            return;
        wxString prelude = text.substr(from, open - from);
        prelude.Trim(true).Trim(false);
        if (prelude.StartsWith("@")) {
            // A statement at-rule ("@import ...;") may stand before it.
            const size_t end = BlockEnd(text, open);
            if (end == wxString::npos)
                return;
            from = end;
            continue;
        }
        const size_t semicolon = prelude.rfind(';');
        if (semicolon != wxString::npos) {
            prelude = prelude.substr(semicolon + 1);
            prelude.Trim(false);
        }
        const size_t close = text.find('}', open);
        if (close == wxString::npos)
            return;
        selectors.Add(prelude);
        bodies.Add(text.substr(open + 1, close - open - 1));
        from = close + 1;
    }
}

struct Declaration {
    wxString name;
    wxString value;
    bool important = false;
};

// "name:value;name:value", each name and value without the blanks around
// them, "!important" taken off the value; a piece without a name or a
// value is dropped.
std::vector<Declaration> ReadDeclarations(const wxString& declarations)
{
    std::vector<Declaration> read;
    for (size_t start = 0; start < declarations.length();) {
        size_t end = declarations.find(';', start);
        if (end == wxString::npos)
            end = declarations.length();
        Declaration d;
        SplitString(declarations.substr(start, end - start), ':', d.name, d.value);
        start = end + 1;
        d.name.Trim(true).Trim(false);
        d.value.Trim(true).Trim(false);
        const size_t bang = d.value.rfind('!');
        if (bang != wxString::npos) {
            wxString flag = d.value.substr(bang + 1);
            flag.Trim(true).Trim(false);
            if (flag.IsSameAs("important", false)) {
                d.important = true;
                d.value = d.value.substr(0, bang);
                d.value.Trim(true);
            }
        }
        if (d.name.empty() || d.value.empty())
            continue;
        read.push_back(d);
    }
    return read;
}

// Each declaration replaces the attribute of its name, moving it to the end
// of the attribute list; of several declarations of a name the last counts.
// The attribute list is rebuilt once, so a long declaration list costs
// n log n, not n^2.
void ApplyDeclarations(wxXmlNode* element, const std::vector<Declaration>& list)
{
    std::vector<std::pair<wxString, wxString>> declared;
    std::map<wxString, size_t> latest;
    for (const Declaration& d : list) {
        // A later declaration of the same name moves it further back.
        auto found = latest.find(d.name);
        if (found != latest.end())
            declared[found->second].first.clear();
        latest[d.name] = declared.size();
        declared.emplace_back(d.name, d.value);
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
    wxArrayString selectors;
    wxArrayString bodies;
    GetSvgStyles(document->GetRoot(), selectors, bodies);
    VxApplySvgStylesToChildren(document->GetRoot(), selectors, bodies);
}

void GetSvgStyles(wxXmlNode* node, wxArrayString& selectors, wxArrayString& bodies)
{
    if (!node)
        return;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        if (child->GetName() == wxS("defs")) {
            GetSvgStyles(child, selectors, bodies);
        } else if (child->GetName() == wxS("style")) {
            ReadSheet(SheetText(child), selectors, bodies);
            return;
        }
    }
}

namespace {

struct Rule {
    SvgSelector selector;
    std::vector<Declaration> declarations;
    size_t order; // reading order, the last tie-breaker
    bool namesClass; // its subject names a class
};

// The rules of the lists, each selector of a list ("a, b") a rule of its
// own; selectors of kinds not read are left out.
std::vector<Rule> ReadRules(const wxArrayString& selectors, const wxArrayString& bodies)
{
    std::vector<Rule> rules;
    for (size_t i = 0; i < selectors.size() && i < bodies.size(); ++i) {
        const std::vector<Declaration> declarations = ReadDeclarations(bodies[i]);
        if (declarations.empty())
            continue;
        wxStringTokenizer list(selectors[i], ",", wxTOKEN_RET_EMPTY_ALL);
        while (list.HasMoreTokens()) {
            Rule rule;
            if (!SvgParseSelector(list.GetNextToken(), rule.selector))
                continue;
            rule.declarations = declarations;
            rule.order = rules.size();
            rule.namesClass = !rule.selector.compounds.back().classes.empty();
            rules.push_back(std::move(rule));
        }
    }
    return rules;
}

// What the rules and the "style" attribute declare for one element, in
// rising precedence: rules by specificity and order, the "style" attribute,
// then the same again for "!important" declarations.
struct Cascade {
    std::vector<Declaration> declarations;
    bool classRule = false;
};

Cascade CascadeFor(const std::vector<const Rule*>& matching, const wxString& style)
{
    Cascade cascade;
    const std::vector<Declaration> inline_ = ReadDeclarations(style);
    for (bool important : {false, true}) {
        for (const Rule* rule : matching)
            for (const Declaration& d : rule->declarations)
                if (d.important == important)
                    cascade.declarations.push_back(d);
        for (const Declaration& d : inline_)
            if (d.important == important)
                cascade.declarations.push_back(d);
    }
    for (const Rule* rule : matching)
        cascade.classRule = cascade.classRule || rule->namesClass;
    return cascade;
}

} // namespace

void VxApplySvgStylesToChildren(wxXmlNode* node, wxArrayString& selectors, wxArrayString& bodies)
{
    if (!node)
        return;
    const std::vector<Rule> rules = ReadRules(selectors, bodies);
    // Rules by the id, class value or element name their subject needs, so
    // that an element is tried only against the rules that may match it.
    std::map<wxString, std::vector<const Rule*>> byId, byClass, byType;
    std::vector<const Rule*> anyElement;
    for (const Rule& rule : rules) {
        const SvgSelectorCompound& subject = rule.selector.compounds.back();
        if (!subject.id.empty())
            byId[subject.id].push_back(&rule);
        else if (!subject.classes.empty())
            byClass[subject.classes.front()].push_back(&rule);
        else if (!subject.type.empty())
            byType[subject.type].push_back(&rule);
        else
            anyElement.push_back(&rule);
    }
    const auto candidates = [](const std::map<wxString, std::vector<const Rule*>>& index, const wxString& key,
                               std::vector<const Rule*>& out) {
        if (key.empty())
            return;
        const auto found = index.find(key);
        if (found != index.end())
            out.insert(out.end(), found->second.begin(), found->second.end());
    };

    // Depth first, parents before their children, without recursion: a
    // deeply nested drawing must not exhaust the stack. Rules are matched
    // against the document as it was read, before any element changes.
    std::vector<wxXmlNode*> order;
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
        order.push_back(child);
        children.clear();
        for (wxXmlNode* grandchild = child->GetChildren(); grandchild; grandchild = grandchild->GetNext())
            children.push_back(grandchild);
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }

    std::vector<std::vector<const Rule*>> matched(order.size());
    if (!rules.empty()) {
        std::vector<const Rule*> tried;
        for (size_t i = 0; i < order.size(); ++i) {
            const wxXmlNode* element = order[i];
            tried.clear();
            candidates(byId, SvgGetAttribute(element, "id"), tried);
            candidates(byClass, SvgGetAttribute(element, "class"), tried);
            candidates(byType, element->GetName(), tried);
            tried.insert(tried.end(), anyElement.begin(), anyElement.end());
            for (const Rule* rule : tried)
                if (SvgSelectorMatches(rule->selector, element))
                    matched[i].push_back(rule);
            std::stable_sort(matched[i].begin(), matched[i].end(), [](const Rule* a, const Rule* b) {
                if (SvgSpecificityBelow(a->selector, b->selector))
                    return true;
                if (SvgSpecificityBelow(b->selector, a->selector))
                    return false;
                return a->order < b->order;
            });
        }
    }

    for (size_t i = 0; i < order.size(); ++i) {
        wxXmlNode* child = order[i];
        const wxString style = SvgGetAttribute(child, "style");
        if (!matched[i].empty() || !style.empty()) {
            const Cascade cascade = CascadeFor(matched[i], style);
            if (cascade.classRule)
                child->DeleteAttribute("class");
            ApplyDeclarations(child, cascade.declarations);
            if (!style.empty())
                child->DeleteAttribute("style");
        }

        // The later passes rewrite stroke widths; an element that strokes
        // must state its width for them to find: the width it inherits, or
        // the default 1.
        if (!SvgGetAttribute(child, "stroke").empty() && SvgGetAttribute(child, "stroke-width").empty()) {
            const wxString inherited = SvgInheritedValue(child, "stroke-width");
            SvgSetAttribute(child, "stroke-width", inherited.empty() ? wxString("1.0") : inherited);
        }
    }
}
