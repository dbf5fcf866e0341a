#pragma once

// Small XAML subtrees for the Canvas dialect: the render transform that
// carries an SVG matrix on a Rectangle or Ellipse, and the linear gradient
// brush of a Path filled with a gradient.

#include <wx/string.h>
#include <wx/xml/xml.h>

#include "library/SvgGradients.h"

// "<elementName>.RenderTransform" holding a "MatrixTransform" whose "Matrix"
// is the transform text with every "matrix(" and ")" removed. Never null; the
// caller owns the node until it adds it to a tree.
wxXmlNode* AddXamlMatrixTransformObject(wxString elementName, wxString transform);

// Adds to node the "LinearGradientBrush" of the first gradient whose id is
// exactly gradientId. Nothing is added when there is none or it is radial.
// The record's transform text is shortened in place to the matrix numbers.
void AddXamlGradient(wxXmlNode* node, ArrayOfGradients& gradients, wxString gradientId);
