#pragma once

// Drawings may carry their paint in an internal style sheet (rules such as
// .st0{fill:#FFFFFF;} or g > rect{stroke:none}) and in "style" attributes.
// The later passes read plain presentation attributes only, so these are
// turned into attributes of their elements when a drawing is loaded, in the
// order of the cascade: presentation attributes, rules by specificity and
// order, the "style" attribute, then "!important" rules and declarations.

#include <wx/arrstr.h>
#include <wx/xml/xml.h>

// Applies the document's style rules and "style" attributes to every element
// below the root, and gives every element with a stroke a stroke width.
void VxApplySvgStyles(wxXmlDocument* document);

// Appends the rules of the style sheet that belongs to the node (its first
// "style" child, with "defs" children searched before it) to the lists: the
// selector list of each rule (".st0", "g > rect, #a") and its body.
void GetSvgStyles(wxXmlNode* node, wxArrayString& selectors, wxArrayString& bodies);

// Rewrites every descendant of the node (not the node itself). A class
// selector matches an element whose whole "class" value is its name; an
// element that a rule naming a class applies to loses its "class".
void VxApplySvgStylesToChildren(wxXmlNode* node, wxArrayString& selectors, wxArrayString& bodies);
