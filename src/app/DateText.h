#pragma once

#include <wx/string.h>

// A date text "day month year" (three integers separated by white space, as
// icon-set descriptions hold it) written as "%B %d, %Y" in the C library's
// time locale, e.g. "15 3 2024" gives "March 15, 2024". Out-of-range values
// roll over ("31 4 2024" gives "May 01, 2024"). A text without three numbers
// is given back unchanged.
wxString vxDateAsString(const wxString& date);

// The same from three numbers.
wxString vxDateAsString(int day, int month, int year);
