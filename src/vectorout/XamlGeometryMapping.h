#pragma once

// SVG drawing to WPF geometry XAML: every shape becomes a "GeometryDrawing"
// with its brush and pen, every group a "DrawingGroup"; coordinates and
// lengths are multiplied by the factor. Gradient paints are not carried in
// this dialect (a gradient fill is drawn black).

#include <wx/string.h>
#include <wx/xml/xml.h>

#include "library/SvgGradients.h"

// Converts the children of svgElement, in order, and appends them to
// xamlParent. idSuffix and gradients are only handed to nested groups.
// Always true.
bool AddSvgChildrenToXamlGeometry(wxXmlNode* svgElement, wxXmlNode* xamlParent, double factor,
                                  wxString idSuffix, ArrayOfGradients& gradients);
