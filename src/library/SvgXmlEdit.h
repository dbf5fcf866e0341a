#pragma once

// Small editing helpers shared by the SVG rewriting passes, which change the
// toolkit's XML documents in place.

#include <wx/colour.h>
#include <wx/string.h>
#include <wx/xml/xml.h>

// The value of an attribute, empty when the element does not carry it.
inline wxString SvgGetAttribute(const wxXmlNode* node, const wxString& name)
{
    return node->GetAttribute(name, wxString());
}

// Whether a name is the given ASCII text, compared as it is stored: making a
// string of the text for each comparison cost more than the comparison.
inline bool SvgNameIs(const wxString& name, const char* ascii)
{
    const wchar_t* text = name.wc_str();
    const size_t length = name.length();
    for (size_t i = 0; i < length; ++i) {
        if (ascii[i] == '\0' || text[i] != static_cast<wchar_t>(static_cast<unsigned char>(ascii[i])))
            return false;
    }
    return ascii[length] == '\0';
}

// The same lookup for an attribute named by an ASCII text (the first
// attribute of that name, as the toolkit finds it).
inline wxString SvgGetAttribute(const wxXmlNode* node, const char* name)
{
    for (const wxXmlAttribute* a = node->GetAttributes(); a; a = a->GetNext()) {
        if (SvgNameIs(a->GetName(), name))
            return a->GetValue();
    }
    return wxString();
}

// Sets an attribute the way all rewriting passes do: the first attribute of
// that name is deleted and a new one appended, so a changed attribute moves
// to the end of the element's attribute list.
inline void SvgSetAttribute(wxXmlNode* node, const wxString& name, const wxString& value)
{
    node->DeleteAttribute(name);
    node->AddAttribute(name, value);
}

// The element children of a node that has any.
inline bool SvgHasChildren(const wxXmlNode* node)
{
    return node->GetChildren() != nullptr;
}

// "#RRGGBB" in upper-case hexadecimal.
wxString SvgColourText(unsigned char red, unsigned char green, unsigned char blue);

// A paint value read as style sheets write colours (keywords in any case,
// "#rgb", "rgb()", "hsl()" and their forms with alpha, whose alpha is left
// out); a text that is no colour (a gradient reference, "none", an unknown
// name) reads as black.
wxColour SvgReadColour(const wxString& text);

// A paint that is neither empty nor "none".
inline bool SvgIsPaint(const wxString& value)
{
    return !value.empty() && value != "none";
}

// The colour itself, or black for a colour object that holds no colour.
inline wxColour SvgValidColour(const wxColour& colour)
{
    return colour.IsOk() ? colour : wxColour(0, 0, 0);
}
