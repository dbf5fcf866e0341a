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

// CSS's white space: space, tab, line feed, carriage return and form feed.
inline bool VxIsCssSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// The text without the white space around it: a presentation attribute's
// value is read as CSS reads a declaration's ("round ", " 0.5").
inline std::string_view VxTrimCssSpace(std::string_view text)
{
    while (!text.empty() && VxIsCssSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && VxIsCssSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Whether the text, without the white space around it, is the keyword,
// which is given in lower case.
inline bool VxIsKeyword(std::string_view text, std::string_view keyword)
{
    text = VxTrimCssSpace(text);
    if (text.size() != keyword.size())
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (VxAsciiLower(text[i]) != keyword[i])
            return false;
    }
    return true;
}
