/*
 * Converts numbers, colours and colour pairs to and from text. Both number readers work on UTF-8
 * bytes, let SkipBlanksAndSign find the first digit and assign their output only on success.
 * Parsing and printing use from_chars and to_chars, which ignore the locale. The pair functions
 * build on the single-colour conversions.
 */
#include "library/LibraryText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include <wx/tokenzr.h>

#include "app/AsciiText.h"

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Plain comparisons also work for bytes of multi-byte characters, which may be negative as char
// and must not be passed to std::isdigit.
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Skips leading white space and an optional sign; returns the position of the
// first character after them and sets negative.
size_t SkipBlanksAndSign(const std::string& s, bool& negative)
{
    size_t i = 0;
    while (i < s.size() && IsBlank(s[i]))
        ++i;
    negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    return i;
}

} // namespace

bool VxReadLeadingInt(const wxString& text, int& value)
{
    const std::string s = text.utf8_string();
    bool negative = false;
    size_t i = SkipBlanksAndSign(s, negative);
    if (i >= s.size() || !IsDigit(s[i]))
        return false;
    long long magnitude = 0;
    // The limit is 2147483648, the magnitude of the smallest int, so "-2147483648" is read, while
    // "2147483648" passes the loop and fails the range check after it. Testing after each digit
    // keeps the long long from overflowing on long input.
    const long long limit = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
    for (; i < s.size() && IsDigit(s[i]); ++i) {
        magnitude = magnitude * 10 + (s[i] - '0');
        if (magnitude > limit)
            return false;
    }
    const long long result = negative ? -magnitude : magnitude;
    if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min())
        return false;
    value = static_cast<int>(result);
    return true;
}

bool VxReadLeadingDouble(const wxString& text, double& value)
{
    const std::string s = text.utf8_string();
    bool negative = false;
    size_t i = SkipBlanksAndSign(s, negative);
    // A number must start with a digit, or with a point followed by one; this
    // also keeps "inf" and "nan" out.
    const bool startsWithDigit =
        i < s.size() && (IsDigit(s[i]) || (s[i] == '.' && i + 1 < s.size() && IsDigit(s[i + 1])));
    if (!startsWithDigit)
        return false;
    double parsed = 0.0;
    // from_chars takes neither leading blanks nor a plus sign, so parsing starts at i and the sign
    // is applied afterwards. It stops at the first character that does not fit: "12px" gives 12. A
    // number out of range, such as "1e999", is reported as an error.
    const auto result =
        std::from_chars(s.data() + i, s.data() + s.size(), parsed, std::chars_format::general);
    if (result.ec != std::errc() || !std::isfinite(parsed))
        return false;
    value = negative ? -parsed : parsed;
    return true;
}

wxString VxFormatFixed(double value, int decimals)
{
    char buffer[400]; // the longest fixed text of a double with a few decimals
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::fixed, decimals);
    // The largest double has 309 digits before the point, so sign and point leave room for 89
    // decimals. If the text does not fit, to_chars reports an error instead of writing past the
    // buffer.
    if (result.ec != std::errc())
        return "0";
    return VxAsciiString(buffer, static_cast<size_t>(result.ptr - buffer));
}

wxString VxFormatShortest(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (result.ec != std::errc())
        return "0";
    // to_chars writes no terminating NUL, so the length comes from the end pointer.
    return VxAsciiString(buffer, static_cast<size_t>(result.ptr - buffer));
}

wxString VxColourToHtml(const wxColour& colour)
{
    if (!colour.IsOk())
        return wxString();
    return colour.GetAsString(wxC2S_HTML_SYNTAX);
}

bool VxColourFromText(const wxString& text, wxColour& colour)
{
    wxString trimmed = text;
    trimmed.Trim(true).Trim(false);
    // Parsing into a local colour keeps the caller's value when Set fails.
    wxColour parsed;
    if (trimmed.empty() || !parsed.Set(trimmed))
        return false;
    colour = parsed;
    return true;
}

void VxParseColourPairs(const wxString& text, ArrayOfColour& from, ArrayOfColour& to)
{
    from.Clear();
    to.Clear();
    wxArrayString parts;
    // With a delimiter that is not white space, the default mode returns empty fields too. They
    // keep later pairs in step: "red||blue|green" drops the first pair and still yields blue to
    // green.
    wxStringTokenizer tokenizer(text, "|", wxTOKEN_DEFAULT);
    while (tokenizer.HasMoreTokens())
        parts.Add(tokenizer.GetNextToken());
    // With five parts k takes 0 and 2, and part 4 is left over. Writing k + 1 on the left avoids
    // the wrap-around that size() - 1 would give for an empty list.
    for (size_t k = 0; k + 1 < parts.size(); k += 2) {
        wxColour a;
        wxColour b;
        if (VxColourFromText(parts[k], a) && VxColourFromText(parts[k + 1], b)) {
            from.Add(a);
            to.Add(b);
        }
    }
}

wxString VxFormatColourPairs(const ArrayOfColour& from, const ArrayOfColour& to)
{
    wxString text;
    // The shorter list sets the number of pairs, so neither is read past its end.
    const size_t n = std::min(from.size(), to.size());
    for (size_t i = 0; i < n; ++i) {
        if (i > 0)
            text += "|";
        text += VxColourToHtml(from[i]) + "|" + VxColourToHtml(to[i]);
    }
    return text;
}
