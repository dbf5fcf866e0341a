#pragma once

// WPF fills the text form of a path geometry, a Polygon and a Polyline
// even-odd unless told otherwise; SVG fills non-zero unless told otherwise.
// Most outlines paint the same area under both rules, and their XAML says
// nothing of the rule.

#include <wx/xml/xml.h>

// Whether the fill of a "path", "polygon" or "polyline" element covers a
// different area under the non-zero rule than under even-odd: some part of
// it is wound around twice the same way (a hole drawn in the direction of
// its outline, a star drawn in one stroke). True too when the outline
// cannot be measured, since writing the rule is never wrong; false for any
// other element and for an outline with no area.
bool VxXamlNonZeroFillDiffers(const wxXmlNode* element);
