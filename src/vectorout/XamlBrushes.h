#pragma once

// Small XAML subtrees for the Canvas dialect: the render transform that
// carries an SVG transform on a shape or group, and the linear gradient
// brush of a Path filled with a gradient.

#include <wx/string.h>
#include <wx/xml/xml.h>

#include "library/SvgGradients.h"
#include "vectorout/XamlTransforms.h"

// "<elementName>.RenderTransform" holding a "MatrixTransform" whose "Matrix"
// is the six numbers joined by blanks. Never null; the caller owns the node
// until it adds it to a tree.
wxXmlNode* AddXamlMatrixTransformObject(wxString elementName, const vxXamlMatrix& matrix);

// Adds to node the "LinearGradientBrush" of the first gradient whose id is
// exactly gradientId. Nothing is added when there is none or it is radial.
// The brush reflects or repeats as the gradient's spread method says, and
// its transform is the gradient's as a matrix (none when it cannot be read).
void AddXamlGradient(wxXmlNode* node, ArrayOfGradients& gradients, wxString gradientId);
