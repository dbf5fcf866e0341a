#pragma once

// SVG drawing to WPF geometry XAML: every shape becomes a "GeometryDrawing"
// with its brush and pen, every group a "DrawingGroup"; coordinates and
// lengths are multiplied by the factor. A group's paint reaches the shapes
// it holds; fills and strokes that refer to a gradient get its brush.

#include <wx/string.h>
#include <wx/xml/xml.h>

#include "library/SvgGradients.h"

// Converts the children of svgElement, in order, and appends them to
// xamlParent. idSuffix is appended to every gradient id taken from a paint;
// gradientScale takes the coordinates of gradients in user space to the
// XAML text's units, 0 standing for the factor. Always true.
bool AddSvgChildrenToXamlGeometry(wxXmlNode* svgElement, wxXmlNode* xamlParent, double factor,
                                  wxString idSuffix, ArrayOfGradients& gradients, double gradientScale = 0);
