#pragma once

// Drawings may carry their paint in an internal style sheet (class rules such
// as .st0{fill:#FFFFFF;}) and in "style" attributes. The later passes read
// plain presentation attributes only, so these are turned into attributes of
// their elements when a drawing is loaded.

#include <wx/arrstr.h>
#include <wx/xml/xml.h>

// Applies the document's class rules and "style" attributes to every element
// below the root, and gives every element with a stroke a stroke width.
void VxApplySvgStyles(wxXmlDocument* document);

// Appends the class rules of the style sheet that belongs to the node (its
// first "style" child, with "defs" children searched before it) to the lists.
void GetSvgStyles(wxXmlNode* node, wxArrayString& classNames, wxArrayString& classBodies);

// Rewrites every descendant of the node (not the node itself).
void VxApplySvgStylesToChildren(wxXmlNode* node, wxArrayString& classNames, wxArrayString& classBodies);
