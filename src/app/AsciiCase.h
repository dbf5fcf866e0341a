#pragma once

// SVG's keywords ("round", "evenodd", "hidden") are read in any letter case,
// as CSS reads its keywords: only the ASCII letters fold, so the reading
// never depends on the locale. Uses no toolkit: the SVG parser and the
// document layer read keywords with it too.

#include <cstddef>
#include <string_view>

inline char VxAsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether the text is the keyword, which is given in lower case.
inline bool VxIsKeyword(std::string_view text, std::string_view keyword)
{
    if (text.size() != keyword.size())
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (VxAsciiLower(text[i]) != keyword[i])
            return false;
    }
    return true;
}
