// Style sheets and style declarations, folded into attributes when a
// document is read: a presentation attribute loses to a sheet rule, which
// loses to the element's style attribute (!important reverses the last two
// steps as in CSS). Type selectors match by element kind.
#pragma once

#include "svgdom/ElementKinds.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace svgdom {

class SVGElement;

struct Declaration
{
    PropertyID id;
    std::string value;
    bool important = false;
};

// The declarations of a style attribute or rule block whose names style may
// set; others are dropped.
std::vector<Declaration> parseDeclarations(std::string_view text);

struct SelectorPart;

// One compound selector (a kind and its tests) and how it relates to the
// compound on its left.
struct CompoundSelector
{
    enum class Combinator : uint8_t
    {
        None,       // leftmost
        Descendant, // " "
        Child,      // ">"
        Adjacent,   // "+"
        Sibling,    // "~"
    };
    ElementID type = ElementID::Star;
    std::vector<SelectorPart> parts;
    Combinator combinator = Combinator::None;
};

struct Selector
{
    std::vector<CompoundSelector> compounds; // left to right
    uint32_t specificity = 0;
};

struct SelectorPart
{
    enum class Kind : uint8_t
    {
        Id,
        Class,
        AttrExists,
        AttrEquals,
        AttrIncludes, // ~=
        AttrDash,     // |=
        AttrPrefix,   // ^=
        AttrSuffix,   // $=
        AttrContains, // *=
        FirstChild,
        LastChild,
        OnlyChild,
        FirstOfType,
        LastOfType,
        OnlyOfType,
        NthChild,
        NthLastChild,
        NthOfType,
        NthLastOfType,
        Root,
        Empty,
        Not,
        Never, // states such as :hover, which a document never is in
    };
    Kind kind;
    PropertyID attribute = PropertyID::Unknown;
    std::string value;
    bool ignoreCase = false;
    int a = 0, b = 0; // an+b
    std::vector<Selector> selectors; // of :not
};

bool selectorMatches(const Selector& selector, const SVGElement& element);

class StyleSheet {
public:
    // Adds the rules of a sheet text; rules with selectors it cannot read
    // and at-rules are skipped.
    void parse(std::string_view text);
    bool empty() const { return m_entries.empty(); }

    // The declarations of the matching rules in cascade order: normal ones
    // first, then the important ones, each by specificity and source order.
    void collect(const SVGElement& element, std::vector<const Declaration*>& normal,
                 std::vector<const Declaration*>& important) const;

private:
    struct Entry
    {
        Selector selector;
        uint32_t rule;
    };
    void addRule(std::vector<Selector> selectors, std::vector<Declaration> declarations);

    std::vector<std::vector<Declaration>> m_rules;
    std::vector<Entry> m_entries;
    // Entries by what their rightmost compound requires.
    std::unordered_map<std::string, std::vector<uint32_t>> m_byId;
    std::unordered_map<std::string, std::vector<uint32_t>> m_byClass;
    std::unordered_map<uint8_t, std::vector<uint32_t>> m_byType;
    std::vector<uint32_t> m_universal;
};

} // namespace svgdom
