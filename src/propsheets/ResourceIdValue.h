#pragma once

// How the collection icon properties read the resource identifier value box.

#include <wx/string.h>

// Markers the collection understands for several items.
constexpr int kVxResourceIdValueUnchanged = -2;

// The box's text with trailing blanks removed: empty gives 0 for one item
// and "unchanged" (-2) for several; otherwise its leading decimal integer
// (leading blanks and a sign allowed, no digits 0), held to the int range,
// and any value below -2 becomes 0, so -1 and -2 pass through.
int VxResourceIdValueFromText(const wxString& text, bool severalItems);
