/*
 * Reads a typed number leniently: leading blanks, one sign, then digits up to the first other
 * character, so "12ab" gives 12 and "ab" gives 0. Blank text means unchanged for several items and
 * 0 for one.
 */
#include "propsheets/ResourceIdValue.h"

#include <climits>

int VxResourceIdValueFromText(const wxString& text, bool severalItems)
{
    wxString trimmed = text;
    trimmed.Trim(true);
    if (trimmed.empty())
        return severalItems ? kVxResourceIdValueUnchanged : 0;

    size_t i = 0;
    const auto isBlank = [](wxUniChar c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    };
    while (i < trimmed.length() && isBlank(trimmed[i]))
        ++i;
    bool negative = false;
    if (i < trimmed.length() && (trimmed[i] == '-' || trimmed[i] == '+'))
        negative = trimmed[i++] == '-';
    // Held to the int range while reading, so a long number never wraps
    // round to one of the markers.
    long long value = 0;
    for (; i < trimmed.length() && trimmed[i] >= '0' && trimmed[i] <= '9'; ++i) {
        value = value * 10 + (trimmed[i] - '0');
        // The limit is one above INT_MAX so that a negative number can reach INT_MIN; a positive
        // one is cut to INT_MAX below.
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        value = INT_MAX;
    return value < kVxResourceIdValueUnchanged ? 0 : static_cast<int>(value);
}
