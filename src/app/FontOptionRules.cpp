/*
 * Checks an icon font's name and its first glyph code character by character, without changing or
 * trimming the input.
 */
#include "app/FontOptionRules.h"

namespace {

bool IsControl(wxUniChar c)
{
    // Covers the control codes below the space, and DEL with the range after it up to 0x9F.
    const wxUint32 code = c.GetValue();
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

// Digit value in the given base (10 or 16), or -1; ASCII digits only.
int DigitValue(wxUniChar c, int base)
{
    const wxUint32 code = c.GetValue();
    if (code >= '0' && code <= '9')
        return static_cast<int>(code - '0');
    if (base == 16 && code >= 'a' && code <= 'f')
        return static_cast<int>(code - 'a' + 10);
    if (base == 16 && code >= 'A' && code <= 'F')
        return static_cast<int>(code - 'A' + 10);
    return -1;
}

} // namespace

bool VxIsValidFontName(const wxString& name)
{
    if (name.empty())
        return false;
    for (const wxUniChar c : name) {
        if (IsControl(c) || c == '/' || c == '\\' || c == '"' || c == '\'')
            return false;
    }
    return true;
}

bool VxIsValidFontCharStartIndex(const wxString& index)
{
    size_t start = 0;
    int base = 10;
    if (!index.empty() && (index[0] == 'x' || index[0] == 'X')) {
        start = 1;
        base = 16;
    }
    // Refuses an empty text and a lone "x", which leave no digit to read.
    if (start >= index.length())
        return false;
    long value = 0;
    for (size_t i = start; i < index.length(); ++i) {
        const int digit = DigitValue(index[i], base);
        if (digit < 0)
            return false;
        // The cap keeps value at 1114112 or less before each step, so 1114112 * 16 + 15 = 17825807
        // fits even a 32-bit long. "x110000" reaches 1114112 and is refused; "x10FFFF" passes.
        value = value * base + digit;
        // Leading zeros are fine; stop growing once past the limit.
        if (value > kVxHighestFontCode)
            value = kVxHighestFontCode + 1;
    }
    return value <= kVxHighestFontCode;
}
