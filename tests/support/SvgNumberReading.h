// Reads numbers back out of written SVG texts the way an SVG reader must:
// path data by the path grammar (arc flags are single characters) and
// number lists separated by white space and commas. The tests of the
// writers compare what they read here with the numbers they wrote.
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace svgnumbers {

// One item of path data: a command letter, or a number (letter 0).
struct PathItem
{
    char letter = 0;
    double number = 0.0;
};

inline bool IsWsp(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

inline bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// number ::= sign? (digits ("." digits?)? | "." digits) (("e"|"E") sign? digits)?
// Its length at i, 0 when none starts there.
inline size_t NumberLength(std::string_view s, size_t i)
{
    size_t k = i;
    if (k < s.size() && (s[k] == '+' || s[k] == '-'))
        ++k;
    size_t digits = 0;
    while (k < s.size() && IsDigit(s[k]))
        ++k, ++digits;
    if (k < s.size() && s[k] == '.') {
        size_t f = k + 1;
        size_t fraction = 0;
        while (f < s.size() && IsDigit(s[f]))
            ++f, ++fraction;
        if (digits + fraction > 0)
            k = f;
        digits += fraction;
    }
    if (digits == 0)
        return 0;
    if (k < s.size() && (s[k] == 'e' || s[k] == 'E')) {
        size_t e = k + 1;
        if (e < s.size() && (s[e] == '+' || s[e] == '-'))
            ++e;
        if (e < s.size() && IsDigit(s[e])) {
            while (e < s.size() && IsDigit(s[e]))
                ++e;
            k = e;
        }
    }
    return k - i;
}

inline double NumberValue(std::string_view text)
{
    if (!text.empty() && text[0] == '+')
        text.remove_prefix(1);
    double v = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

// White space with at most one comma.
inline void SkipCommaWsp(std::string_view s, size_t& i)
{
    while (i < s.size() && IsWsp(s[i]))
        ++i;
    if (i < s.size() && s[i] == ',') {
        ++i;
        while (i < s.size() && IsWsp(s[i]))
            ++i;
    }
}

inline int ArgumentCount(char c)
{
    switch (c) {
    case 'M': case 'm': case 'L': case 'l': case 'T': case 't': return 2;
    case 'H': case 'h': case 'V': case 'v': return 1;
    case 'C': case 'c': return 6;
    case 'S': case 's': case 'Q': case 'q': return 4;
    case 'A': case 'a': return 7;
    case 'Z': case 'z': return 0;
    default: return -1;
    }
}

// The items of path data; none when it breaks the grammar anywhere
// (numbers without a command, a group cut short, an arc flag other than 0
// or 1, a character that is neither).
inline std::optional<std::vector<PathItem>> ReadPathData(std::string_view d)
{
    std::vector<PathItem> items;
    size_t i = 0;
    char command = 0;
    int argument = 0;
    while (i < d.size() && IsWsp(d[i]))
        ++i;
    while (i < d.size()) {
        if (ArgumentCount(d[i]) >= 0) {
            if (command && argument % std::max(ArgumentCount(command), 1) != 0)
                return std::nullopt;
            command = d[i++];
            argument = 0;
            items.push_back({command, 0.0});
            while (i < d.size() && IsWsp(d[i]))
                ++i;
            continue;
        }
        const int count = ArgumentCount(command);
        if (count <= 0)
            return std::nullopt;
        const int position = argument % count;
        if ((command == 'A' || command == 'a') && (position == 3 || position == 4)) {
            if (d[i] != '0' && d[i] != '1')
                return std::nullopt;
            items.push_back({0, d[i] == '1' ? 1.0 : 0.0});
            ++i;
        } else {
            const size_t n = NumberLength(d, i);
            if (n == 0)
                return std::nullopt;
            items.push_back({0, NumberValue(d.substr(i, n))});
            i += n;
        }
        ++argument;
        SkipCommaWsp(d, i);
    }
    if (command && ArgumentCount(command) > 0 && argument % ArgumentCount(command) != 0)
        return std::nullopt;
    return items;
}

// Numbers separated by white space and commas; none when anything else
// stands between them.
inline std::optional<std::vector<double>> ReadNumberList(std::string_view text)
{
    std::vector<double> numbers;
    size_t i = 0;
    while (i < text.size() && IsWsp(text[i]))
        ++i;
    while (i < text.size()) {
        const size_t n = NumberLength(text, i);
        if (n == 0)
            return std::nullopt;
        numbers.push_back(NumberValue(text.substr(i, n)));
        i += n;
        SkipCommaWsp(text, i);
    }
    return numbers;
}

// Whether b lies within the given rounding of a (and a float's own error).
inline bool WithinRounding(double a, double b, double rounding)
{
    return std::fabs(a - b) <= rounding + 1e-6 * std::fabs(a);
}

// Two numbers written as close together as SVG allows: each pair, once a
// writer has shortened its numbers, must still read back as two numbers.
inline constexpr const char* kTouchingPairs[] = {
    "2.9995.5", // rounds to a whole number, then a fraction
    "0.00004.5", "1e-7.5", "-0 .5", "-0.0004.5", "3-.5", "1.5.5", "10 .5",
    ".9999.5",  // a fraction that rounds up to a whole number
    "1.5.9999", "2.9995-.5", "9.99996 1",
};

} // namespace svgnumbers
