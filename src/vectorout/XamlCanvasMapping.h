#pragma once

// SVG drawing to Canvas XAML: groups become "Canvas" elements, the seven
// basic shapes "Path", "Line", "Polygon", "Polyline", "Ellipse" and
// "Rectangle", every coordinate and length multiplied by the factor.

#include <wx/string.h>
#include <wx/xml/xml.h>

#include "library/SvgGradients.h"

// Converts the children of svgElement, in order, and appends them to
// xamlParent. idSuffix is appended to every gradient id taken from a fill
// (the suffix the gradients were gathered with). Always true.
bool AddSvgChildrenToXaml(wxXmlNode* svgElement, wxXmlNode* xamlParent, double factor,
                          wxString idSuffix, ArrayOfGradients& gradients);
