/*
 * Looks up presentation properties by walking the XML tree, without changing it. A value comes
 * from the element's "style" text first, then from its attribute of the same name, and an empty
 * result means unset, which sends the lookup on to the ancestors. Colour lookup climbs the same
 * way but also passes over values that do not parse.
 */
#include "library/SvgPaintInheritance.h"

#include <algorithm>

#include "library/SvgNumberFormat.h"
#include "library/SvgXmlEdit.h"

namespace {

// The last declaration of the property in a "style" text; names compare in
// any case, names and values are trimmed.
bool StyleDeclaration(const wxString& style, const wxString& name, wxString& value)
{
    bool found = false;
    wxString rest = style;
    while (!rest.empty()) {
        wxString piece = rest.BeforeFirst(';');
        rest = rest.Find(';') == wxNOT_FOUND ? wxString() : rest.AfterFirst(';');
        const int colon = piece.Find(':');
        if (colon == wxNOT_FOUND)
            continue;
        wxString property = piece.Left(static_cast<size_t>(colon));
        property.Trim(true).Trim(false);
        if (!property.IsSameAs(name, false))
            continue;
        value = piece.Mid(static_cast<size_t>(colon) + 1);
        value.Trim(true).Trim(false);
        found = true;
    }
    // Tells an empty declaration from a missing one: "fill:" counts as found, so the attribute is
    // not consulted.
    return found;
}

} // namespace

wxString SvgDeclaredValue(const wxXmlNode* element, const wxString& name)
{
    if (!element || element->GetType() != wxXML_ELEMENT_NODE)
        return wxString();
    wxString value;
    if (!StyleDeclaration(SvgGetAttribute(element, "style"), name, value)) {
        value = SvgGetAttribute(element, name);
        value.Trim(true).Trim(false);
    }
    // Reporting "inherit" as empty makes callers continue with the parent, just as for an unset
    // property.
    if (value.IsSameAs(wxS("inherit"), false))
        return wxString();
    return value;
}

wxString SvgInheritedValue(const wxXmlNode* element, const wxString& name)
{
    for (const wxXmlNode* node = element ? element->GetParent() : nullptr; node; node = node->GetParent()) {
        // The document node above the root element ends the climb.
        if (node->GetType() != wxXML_ELEMENT_NODE)
            break;
        const wxString value = SvgDeclaredValue(node, name);
        if (!value.empty())
            return value;
    }
    return wxString();
}

wxString SvgComputedValue(const wxXmlNode* element, const wxString& name)
{
    const wxString own = SvgDeclaredValue(element, name);
    return own.empty() ? SvgInheritedValue(element, name) : own;
}

vxCssColour SvgColourInForce(const wxXmlNode* element)
{
    for (const wxXmlNode* node = element; node && node->GetType() == wxXML_ELEMENT_NODE;
         node = node->GetParent()) {
        const wxString value = SvgDeclaredValue(node, wxS("color"));
        vxCssColour colour;
        // "currentColor" as a colour means the parent's.
        if (!value.empty() && vxParseCssColour(value.utf8_str(), &colour))
            return colour;
    }
    return vxCssColour();
}

double SvgReadOpacity(const wxString& text)
{
    double value = 1;
    if (text.empty() || !SvgReadLeadingNumber(text, value))
        return 1;
    // A percentage is scaled before clamping, so "50%" gives 0.5 and "150%" gives 1; clamping
    // first would turn "50%" into 0.01.
    if (text.Find('%') != wxNOT_FOUND)
        value /= 100;
    return std::max(0.0, std::min(value, 1.0));
}
