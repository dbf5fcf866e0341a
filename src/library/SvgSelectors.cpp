/*
 * Turns a selector's text into compounds from left to right, then tests elements against them from
 * right to left. SvgParseSelector moves one Reader through the text; ReadCompound and
 * ReadAttribute take their parts from it and add to the specificity as they go, so the selector is
 * only meaningful after a true result. Matching starts at the last compound and climbs through
 * parent elements. Names and values are compared case-sensitively.
 */
#include "library/SvgSelectors.h"

#include "library/SvgXmlEdit.h"

namespace {

bool IsSpace(wxUniChar c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// A digit may start a name, so "#1a" reads as the id "1a". There are no escapes: a backslash ends
// the name.
bool IsNameChar(wxUniChar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c.GetValue() >= 0x80;
}

// A forward-only cursor. It keeps a reference, so the text must outlive it.
class Reader
{
public:
    explicit Reader(const wxString& text) : m_text(text) {}

    bool AtEnd() const { return m_at >= m_text.length(); }
    // Gives 0 at the end, which is neither a space nor a name character, so callers can compare
    // without testing AtEnd first.
    wxUniChar Peek() const { return AtEnd() ? wxUniChar(0) : m_text[m_at]; }
    void Skip() { ++m_at; }
    bool SkipSpace()
    {
        const size_t from = m_at;
        while (!AtEnd() && IsSpace(Peek()))
            ++m_at;
        return m_at > from;
    }
    wxString Name()
    {
        const size_t from = m_at;
        while (!AtEnd() && IsNameChar(Peek()))
            ++m_at;
        return m_text.substr(from, m_at - from);
    }
    // A value in an attribute selector: quoted, or a name.
    bool Value(wxString& value)
    {
        // A quoted value runs to the next quote of the same kind and may be empty or hold "]"; an
        // unquoted one must not be empty.
        const wxUniChar quote = Peek();
        if (quote != '"' && quote != '\'') {
            value = Name();
            return !value.empty();
        }
        const size_t end = m_text.find(quote, m_at + 1);
        if (end == wxString::npos)
            return false;
        value = m_text.substr(m_at + 1, end - m_at - 1);
        m_at = end + 1;
        return true;
    }

private:
    const wxString& m_text;
    size_t m_at = 0;
};

// Entered just after the "[" and leaves the reader after the "]". Forms such as "[a~=b]" fail,
// since "~" is neither "=" nor "]".
bool ReadAttribute(Reader& in, SvgSelectorCompound::Attribute& attribute)
{
    in.SkipSpace();
    attribute.name = in.Name();
    if (attribute.name.empty())
        return false;
    in.SkipSpace();
    if (in.Peek() == '=') {
        in.Skip();
        in.SkipSpace();
        if (!in.Value(attribute.value))
            return false;
        // Tells [x=""], which needs an empty value, from [x], which accepts any.
        attribute.valueGiven = true;
        in.SkipSpace();
    }
    if (in.Peek() != ']')
        return false;
    in.Skip();
    return true;
}

// "g#a.b" gives type "g", id "a", class "b" and adds 1 to each specificity count; "*" adds
// nothing.
bool ReadCompound(Reader& in, SvgSelectorCompound& compound, SvgSelector& selector)
{
    bool any = false;
    if (in.Peek() == '*') {
        in.Skip();
        any = true;
    } else if (IsNameChar(in.Peek())) {
        compound.type = in.Name();
        selector.specificity[2]++;
        any = true;
    }
    for (;;) {
        const wxUniChar c = in.Peek();
        if (c == '#' || c == '.') {
            in.Skip();
            const wxString name = in.Name();
            if (name.empty())
                return false;
            if (c == '#') {
                // Two different ids can never both match.
                if (!compound.id.empty() && compound.id != name)
                    return false;
                compound.id = name;
                selector.specificity[0]++;
            } else {
                compound.classes.push_back(name);
                selector.specificity[1]++;
            }
        } else if (c == '[') {
            in.Skip();
            SvgSelectorCompound::Attribute attribute;
            if (!ReadAttribute(in, attribute))
                return false;
            compound.attributes.push_back(attribute);
            selector.specificity[1]++;
        } else {
            // The end of the compound, or something no rule of ours reads
            // (pseudo-classes, namespaces).
            return any && (in.AtEnd() || IsSpace(c) || c == '>');
        }
        any = true;
    }
}

bool CompoundMatches(const SvgSelectorCompound& compound, const wxXmlNode* element)
{
    if (!compound.type.empty() && element->GetName() != compound.type)
        return false;
    if (!compound.id.empty() && SvgGetAttribute(element, "id") != compound.id)
        return false;
    if (!compound.classes.empty()) {
        const wxString value = SvgGetAttribute(element, "class");
        // Each name must equal the whole value, so ".a.b" does not match even class="a b".
        for (const wxString& name : compound.classes)
            if (value != name)
                return false;
    }
    for (const SvgSelectorCompound::Attribute& attribute : compound.attributes) {
        wxString value;
        if (!element->GetAttribute(attribute.name, &value))
            return false;
        if (attribute.valueGiven && value != attribute.value)
            return false;
    }
    return true;
}

// A parent that is not an element, such as the document node, ends the climb.
const wxXmlNode* ParentElement(const wxXmlNode* node)
{
    const wxXmlNode* parent = node->GetParent();
    return parent && parent->GetType() == wxXML_ELEMENT_NODE ? parent : nullptr;
}

// Compounds 0..index against the element and its ancestors.
bool MatchesFrom(const SvgSelector& selector, size_t index, const wxXmlNode* element)
{
    const SvgSelectorCompound& compound = selector.compounds[index];
    if (!CompoundMatches(compound, element))
        return false;
    if (index == 0)
        return true;
    if (compound.join == SvgSelectorCompound::Join::Child) {
        const wxXmlNode* parent = ParentElement(element);
        return parent && MatchesFrom(selector, index - 1, parent);
    }
    // The nearest fitting ancestor may fail further up, so the others are tried too. For "svg > g
    // rect" with a rect in two nested groups, the inner g fails because its parent is g, and the
    // outer one matches.
    for (const wxXmlNode* up = ParentElement(element); up; up = ParentElement(up))
        if (MatchesFrom(selector, index - 1, up))
            return true;
    return false;
}

} // namespace

// "g > rect .x" gives three compounds joined None, Child, Descendant, with specificity {0, 1, 2}.
bool SvgParseSelector(const wxString& text, SvgSelector& selector)
{
    selector = SvgSelector();
    Reader in(text);
    in.SkipSpace();
    SvgSelectorCompound::Join join = SvgSelectorCompound::Join::None;
    while (!in.AtEnd()) {
        SvgSelectorCompound compound;
        compound.join = join;
        if (!ReadCompound(in, compound, selector))
            return false;
        selector.compounds.push_back(compound);
        // Blanks may also stand before ">", so they count as a descendant join only when no ">"
        // follows.
        const bool space = in.SkipSpace();
        if (in.AtEnd())
            break;
        if (in.Peek() == '>') {
            in.Skip();
            in.SkipSpace();
            join = SvgSelectorCompound::Join::Child;
        } else if (space) {
            join = SvgSelectorCompound::Join::Descendant;
        } else {
            return false;
        }
        // A combinator needs a compound after it: "g >" is refused, while "g " has already left
        // the loop.
        if (in.AtEnd())
            return false;
    }
    return !selector.compounds.empty();
}

bool SvgSelectorMatches(const SvgSelector& selector, const wxXmlNode* element)
{
    // Without the empty check, size() - 1 would wrap around.
    return !selector.compounds.empty() && MatchesFrom(selector, selector.compounds.size() - 1, element);
}

// The first differing count decides: {0, 1, 0} ranks above {0, 0, 12}. Equal ones give false both
// ways, leaving the tie to the caller.
bool SvgSpecificityBelow(const SvgSelector& a, const SvgSelector& b)
{
    for (int i = 0; i < 3; ++i)
        if (a.specificity[i] != b.specificity[i])
            return a.specificity[i] < b.specificity[i];
    return false;
}
