#pragma once

// Text rewriters that multiply the coordinates inside SVG attribute texts by
// a factor and print every number back with "%g" (C locale). Composed
// drawings live at ten times the icon's pixel size; these functions move
// drawings into and out of that scale. They know the shape of each kind of
// attribute, not the meaning of every number: path data has its coordinates
// and arc radii scaled (arc rotations and flags are kept), and scale()/skew
// arguments are scaled too, so that a drawing scaled by 10 and later by 0.1
// gets its text back.

#include <wx/string.h>

// The number at the start of the text times the factor; a unit or other
// trailing text is dropped. "0" when the text does not begin with a number.
wxString RescaleStringValue(wxString value, double scale);

// Path data with every number multiplied: "M10 20 L30,40 Z" at 0.1 gives
// "M1,2L3,4Z" (numbers joined by one comma, no blanks, letters unchanged).
// Of each arc segment the rotation and both flags are written unscaled; a
// flag is read as one character, as in "a5 5 0 011 1".
wxString RescalePathData(wxString pathData, double scale);

// A points list ("x,y x,y ..."; any mix of commas and white space is read)
// written as "x,y" pairs joined by one blank; reading stops at the first pair
// that has no second number.
wxString RescalePointsData(wxString points, double scale);

// A transform list: matrix translations, rotate centres and every argument of
// translate, scale, skewX and skewY are multiplied; items are written
// "name(a b c)" separated by one blank.
wxString RescaleTransformData(wxString transform, double scale);
