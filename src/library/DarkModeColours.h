#pragma once

// Dark-mode colour mapping: an icon set lists pairs of colours (a colour of
// the light drawing and its replacement on a dark background). Every fill
// and stroke of a drawing takes the replacement of the listed colour nearest
// to it, by the redmean approximation of perceived colour difference, so
// colours that are not listed map as well.

#include <wx/colour.h>
#include <wx/xml/xml.h>

#include "library/ArrayOfColour.h"

// Maps the fills and strokes below the root; nothing when from is empty.
void TransformSvgColors(wxXmlDocument* document, ArrayOfColour& from, ArrayOfColour& to);

// Maps the fills and strokes of the node's children and all their descendants.
void DoXmlChildrenAsTransformColors(wxXmlNode* node, ArrayOfColour& from, ArrayOfColour& to);

// The "to" colour of the "from" colour nearest to the colour; among equally
// near ones the first listed wins. Unchanged when there are no pairs.
wxColour ApplyColorTransformations(wxColour colour, ArrayOfColour& from, ArrayOfColour& to);

// Redmean distance of two colours, in integer arithmetic on the 8-bit
// components with a square root at the end; pure green to black is 510.
double ColourDistance(wxColour a, wxColour b);
