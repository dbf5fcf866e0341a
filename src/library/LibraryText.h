#pragma once

// Reading and writing the values that the icon library's XML elements hold:
// numbers at the start of a text, read the same under every locale, and the
// "from|to|from|to" colour-pair lists.

#include <wx/colour.h>
#include <wx/string.h>

#include "library/ArrayOfColour.h"

// The decimal integer at the start of the text (leading white space and a
// sign allowed; it ends at the first other character). False, with value
// untouched, when the text does not begin with a number or it does not fit.
bool VxReadLeadingInt(const wxString& text, int& value);

// The same for a number with a point as decimal separator and an optional
// exponent. Infinities and NaN are not numbers here.
bool VxReadLeadingDouble(const wxString& text, double& value);

// Numbers written with a point whatever the locale: fixed with the given
// number of decimals ("%.*f"), and the shortest text that reads back to the
// same value (for the configuration file).
wxString VxFormatFixed(double value, int decimals);
wxString VxFormatShortest(double value);

// "#RRGGBB", or "#RRGGBBAA" for a colour that is not fully opaque; "" for a
// colour without a value.
wxString VxColourToHtml(const wxColour& colour);

// The toolkit's colour-from-text conversion of the trimmed text; false, with
// colour untouched, when the text names no colour.
bool VxColourFromText(const wxString& text, wxColour& colour);

// Splits a pair list at every "|" (an empty field between two bars counts, a
// bar at the end adds none) and replaces both lists: parts 2k and 2k+1 make
// pair k, a last odd part is ignored. A pair with a part that names no colour
// is dropped as a whole, so the lists stay paired.
void VxParseColourPairs(const wxString& text, ArrayOfColour& from, ArrayOfColour& to);

// "from0|to0|from1|to1", no bar at the end; only whole pairs are written.
wxString VxFormatColourPairs(const ArrayOfColour& from, const ArrayOfColour& to);
