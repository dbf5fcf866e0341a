#pragma once

// SVG drawing to Canvas XAML: groups become "Canvas" elements, the seven
// basic shapes "Path", "Line", "Polygon", "Polyline", "Ellipse" and
// "Rectangle", every coordinate and length multiplied by the factor.

#include <wx/string.h>
#include <wx/xml/xml.h>

#include "library/SvgGradients.h"

// Converts the children of svgElement, in order, and appends them to
// xamlParent. A group's paint reaches the shapes it holds; a Canvas carries
// only its transform and opacity. Fills and strokes that refer to a gradient
// get its brush; idSuffix is appended to every gradient id taken from them
// (the suffix the gradients were gathered with). gradientScale takes the
// coordinates of gradients in user space to the XAML text's units; 0 stands
// for the factor, for gradients gathered in the drawing's own units.
// Always true.
bool AddSvgChildrenToXaml(wxXmlNode* svgElement, wxXmlNode* xamlParent, double factor,
                          wxString idSuffix, ArrayOfGradients& gradients, double gradientScale = 0);
