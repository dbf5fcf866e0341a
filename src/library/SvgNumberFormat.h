#pragma once

// Number text for the SVG rewriting: numbers are always written and read with
// a point as decimal separator, whatever locale the process runs under, so
// that documents written on one machine read back the same on every other.

#include <string>

#include <wx/string.h>

// printf-style formatting of doubles in the "C" numeric locale ("%g",
// "%lf", "%gpx", "%g %g %g %g", ...). Only double arguments are allowed.
wxString SvgFormatNumbers(const char* format, ...);

// "%g" of one value: at most six significant digits, no trailing zeros.
wxString SvgFormatG(double value);

// strtod in the "C" numeric locale: reads the longest valid prefix of text
// and stores where it stopped in end (may be null); 0 when nothing is read.
double SvgStrtod(const char* text, const char** end);

// Length of the SVG number at the start of text: optional sign, digits, at
// most one point with digits after it, an optional exponent ("e"/"E",
// optional sign, at least one digit). 0 when no digit is there.
size_t SvgNumberLength(const char* text);

// The number at the start of a text (leading white space skipped, trailing
// text such as a unit ignored); false when the text does not begin with one.
bool SvgReadLeadingNumber(const wxString& text, double& value);
