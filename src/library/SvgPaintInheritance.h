#pragma once

// Presentation values that an element inherits from its ancestors, read from
// the toolkit's XML documents the way renderers read them: a declaration in
// an element's "style" wins over its attribute of the same name, and the
// nearest element that declares a value gives it.

#include <wx/string.h>
#include <wx/xml/xml.h>

#include "render/CssColours.h"

// The value the element itself declares for a property, trimmed; empty when
// it declares none, or only "inherit".
wxString SvgDeclaredValue(const wxXmlNode* element, const wxString& name);

// The value the nearest ancestor declares (the element itself not counted);
// empty when none does.
wxString SvgInheritedValue(const wxXmlNode* element, const wxString& name);

// The element's own value, else the inherited one.
wxString SvgComputedValue(const wxXmlNode* element, const wxString& name);

// The "color" property in force at the element, which "currentColor" paints
// with; black when no element up the tree gives one.
vxCssColour SvgColourInForce(const wxXmlNode* element);

// An opacity value: a number or a percentage, limited to 0..1; 1 when the
// text is empty or not a number.
double SvgReadOpacity(const wxString& text);
