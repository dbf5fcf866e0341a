#pragma once

// The selectors of a drawing's internal style sheet: compounds of a type or
// "*", "#id", ".class" and "[attribute]" / "[attribute=value]", joined by
// descendant (" ") and child (">") combinators, with their specificity.

#include <vector>

#include <wx/string.h>
#include <wx/xml/xml.h>

struct SvgSelectorCompound
{
    enum class Join { None, Descendant, Child }; // how it joins the compound before it
    struct Attribute {
        wxString name;
        wxString value;
        bool valueGiven = false;
    };
    Join join = Join::None;
    wxString type; // empty: any element
    wxString id;
    // A class selector matches an element whose whole "class" value is the
    // name: a drawing's own sheets name one class per element.
    std::vector<wxString> classes;
    std::vector<Attribute> attributes;
};

struct SvgSelector
{
    std::vector<SvgSelectorCompound> compounds; // the last one is the subject
    // Ids, then classes and attributes, then types: compared in that order.
    int specificity[3] = {0, 0, 0};
};

// Reads one selector (no commas); false for a selector of another kind
// (pseudo-classes, other combinators), which then matches nothing.
bool SvgParseSelector(const wxString& text, SvgSelector& selector);

// Whether the element is what the selector names, among its ancestors.
bool SvgSelectorMatches(const SvgSelector& selector, const wxXmlNode* element);

// Specificity order: true when a ranks below b.
bool SvgSpecificityBelow(const SvgSelector& a, const SvgSelector& b);
