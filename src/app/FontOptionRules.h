#pragma once

// What an icon font's name and first code may be. The export dialog and the
// command line both accept exactly these; callers trim trailing white space
// first, as the dialog stores the values trimmed.

#include <wx/string.h>

// The highest code a glyph may have (the last Unicode code point).
constexpr long kVxHighestFontCode = 0x10FFFF;

// The name is the base name of every font file and the family name inside
// the fonts, the style sheet and the demo page: it must not be empty and
// must hold no path separator ("/" or "\"), no quote (" or ') and no
// control character.
bool VxIsValidFontName(const wxString& name);

// The first code: "x" or "X" followed by at least one hexadecimal digit, or
// decimal digits only; no sign, no white space, no "0x". Its value is at
// most kVxHighestFontCode.
bool VxIsValidFontCharStartIndex(const wxString& index);
