#pragma once

// SVG transform lists as the six numbers of a WPF matrix. WPF reads a
// transform only as numbers (a "MatrixTransform" or a "Transform" attribute),
// never SVG's function syntax, so every list is multiplied out here.

#include <wx/string.h>

// The affine matrix (a b c d e f) that maps (x, y) to (a x + c y + e,
// b x + d y + f), the order of SVG's matrix() and of WPF's Matrix.
struct vxXamlMatrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
};

// Reads an SVG transform list: matrix, translate, scale, rotate (with or
// without a centre), skewX and skewY, in any number, separated by white space
// and at most one comma. False when the text is not such a list (a misspelt
// name, a missing parenthesis, a wrong number of arguments, stray text) or
// holds no transform at all: a renderer then draws the element untransformed.
bool VxReadSvgTransform(const wxString& text, vxXamlMatrix& matrix);

// The transform of an element of a drawing written at the factor: the list
// is rescaled as the drawing's rescaling rescales it (RescaleTransformData:
// translations, rotation centres, scale factors and skew angles), so that a
// drawing enlarged by ten for composition and written at 0.1 gets its own
// numbers back. False when the element has no readable transform.
bool VxXamlTransformAtScale(const wxString& transform, double factor, vxXamlMatrix& matrix);

// The six numbers printed with "%g" and joined by the separator ("1 0 0 1 5
// 5" for a MatrixTransform's Matrix, "1,0,0,1,5,5" for a Transform attribute).
wxString VxXamlMatrixText(const vxXamlMatrix& matrix, char separator);
