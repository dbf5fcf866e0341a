#pragma once

// Small XAML subtrees for both dialects: the render transform that carries
// an SVG transform on a shape or group, and the gradient brush of a fill or
// a stroke that refers to a gradient.

#include <wx/string.h>
#include <wx/xml/xml.h>

#include "library/SvgGradients.h"
#include "vectorout/XamlTransforms.h"

// "<elementName>.RenderTransform" holding a "MatrixTransform" whose "Matrix"
// is the six numbers joined by blanks. Never null; the caller owns the node
// until it adds it to a tree.
wxXmlNode* AddXamlMatrixTransformObject(wxString elementName, const vxXamlMatrix& matrix);

// Where a brush paints. A gradient in the shape's box units maps to the
// shape's bounding box as WPF's relative mapping does; one in user space is
// placed in absolute coordinates: its coordinates and the translations of
// its transform multiplied by scale (the gradient's units to the XAML
// text's), then moved by (-left, -top) for an element whose own origin
// Canvas.Left and Canvas.Top place away from its canvas's.
struct vxXamlBrushPlace {
    double scale = 1;
    double left = 0, top = 0;
};

// The id a paint refers to ("url(#id)" gives id), followed by the suffix;
// empty when the paint refers to none.
wxString VxXamlGradientId(const wxString& paint, const wxString& idSuffix);

// Adds to node the brush of the first gradient whose id is exactly
// gradientId: a "LinearGradientBrush" (start and end points) or a
// "RadialGradientBrush" (centre, focus as its gradient origin, the radius on
// both axes). Nothing is added when there is none. The brush reflects or
// repeats as the gradient's spread method says; its transform is the
// gradient's as a matrix (none when it cannot be read), a relative
// transform for a gradient in box units.
void AddXamlGradient(wxXmlNode* node, ArrayOfGradients& gradients, wxString gradientId,
                     const vxXamlBrushPlace& place = vxXamlBrushPlace());
