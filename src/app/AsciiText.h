#pragma once

// Text the program makes itself (numbers, attribute names) is plain ASCII:
// it is widened into a string directly. The toolkit's FromAscii goes through
// a write buffer that cost more than the formatting of the number.

#include <cstddef>
#include <cstring>

#include <wx/string.h>

inline wxString VxAsciiString(const char* text, size_t length)
{
    wchar_t wide[128];
    if (length > sizeof wide / sizeof wide[0])
        return wxString::FromAscii(text, length);
    for (size_t i = 0; i < length; ++i)
        wide[i] = static_cast<wchar_t>(static_cast<unsigned char>(text[i]));
    return wxString(wide, length);
}

inline wxString VxAsciiString(const char* text)
{
    return VxAsciiString(text, std::strlen(text));
}
