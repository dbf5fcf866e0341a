#include "svgdom/Minify.h"

#include "svgdom/NumberText.h"

#include <algorithm>
#include <charconv>

namespace svgdom {

namespace {

// Beyond this many decimals the text of a float widened to double is exact
// and padded with zeros, and only its first 63 characters are kept.
constexpr int kMaxDecimals = 200;

bool isRegexSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isCommandLetter(char c)
{
    switch (c) {
    case 'M': case 'm': case 'L': case 'l': case 'H': case 'h': case 'V': case 'v': case 'C': case 'c':
    case 'S': case 's': case 'Q': case 'q': case 'T': case 't': case 'A': case 'a': case 'Z': case 'z':
        return true;
    default:
        return false;
    }
}

// Length of the match of (-?\d*\.\d+|-?\d+) at i, or 0; the first
// alternative is tried first.
size_t numberMatchAt(const std::string& s, size_t i)
{
    const size_t n = s.size();
    size_t j = i;
    if (j < n && s[j] == '-')
        ++j;
    size_t k = j;
    while (k < n && isDigit(s[k]))
        ++k;
    // -?\d*\.\d+ : backtracking into \d* cannot find another ".", so the
    // point must follow the whole digit run.
    if (k < n && s[k] == '.' && k + 1 < n && isDigit(s[k + 1])) {
        size_t m = k + 1;
        while (m < n && isDigit(s[m]))
            ++m;
        return m - i;
    }
    if (k > j)
        return k - i;
    return 0;
}

// Length of an exponent at i: "e" or "E", an optional sign and at least
// one digit; 0 when there is none.
size_t exponentAt(const std::string& s, size_t i)
{
    const size_t n = s.size();
    if (i >= n || (s[i] != 'e' && s[i] != 'E'))
        return 0;
    size_t k = i + 1;
    if (k < n && (s[k] == '+' || s[k] == '-'))
        ++k;
    const size_t digits = k;
    while (k < n && isDigit(s[k]))
        ++k;
    return k > digits ? k - i : 0;
}

// The mantissa of a number written with an exponent. Rounded at the
// precision, unless a positive exponent needs more decimals to keep the
// number itself at the precision ("0.00004e5" is 4, not 0); then no more
// than the float holds.
std::string mantissaText(float mantissa, int precision, float exponent)
{
    const std::string rounded = floatToStringMinified(mantissa, precision);
    if (exponent < 1.0f)
        return rounded;
    const int decimals = std::max(precision, 0) + static_cast<int>(std::min(exponent, 200.0f));
    const std::string finer = floatToStringMinified(mantissa, decimals);
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof(buf), mantissa, std::chars_format::fixed);
    std::string shortest(buf, r.ptr);
    if (shortest.size() >= 2 && shortest[0] == '0' && shortest[1] == '.')
        shortest.erase(0, 1);
    else if (shortest.size() >= 3 && shortest[0] == '-' && shortest[1] == '0' && shortest[2] == '.')
        shortest.erase(1, 1);
    return shortest.size() < finer.size() ? shortest : finer;
}

} // namespace

std::string floatToStringMinified(float value, int precision)
{
    const int decimals = std::min(std::max(precision, 0), kMaxDecimals);
    char buf[kMaxDecimals + 64];
    const auto r = std::to_chars(buf, buf + sizeof(buf), static_cast<double>(value), std::chars_format::fixed, decimals);
    std::string s(buf, static_cast<size_t>(std::min<std::ptrdiff_t>(r.ptr - buf, 63)));
    if (precision > 0 && s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0')
            s.pop_back();
        if (!s.empty() && s.back() == '.')
            s.pop_back();
    }
    if (s.size() >= 2 && s[0] == '0' && s[1] == '.')
        s.erase(0, 1);
    else if (s.size() >= 3 && s[0] == '-' && s[1] == '0' && s[2] == '.')
        s.erase(1, 1);
    return s;
}

std::string minifyColor(std::string color)
{
    if ((color.size() != 7 && color.size() != 9) || color[0] != '#')
        return color;
    for (char& c : color)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    for (size_t i = 1; i < color.size(); i += 2)
        if (color[i] != color[i + 1])
            return color;
    std::string shortForm = "#";
    for (size_t i = 1; i < color.size(); i += 2)
        shortForm += color[i];
    return shortForm;
}

std::optional<std::string> minifyPathData(std::string_view pathData, int precision)
{
    // Steps 1 to 3: commas become spaces, runs of white space one space,
    // and the ends are trimmed.
    std::string a;
    a.reserve(pathData.size());
    bool inSpace = false;
    for (char c : pathData) {
        if (c == ',')
            c = ' ';
        if (isRegexSpace(c)) {
            if (!inSpace)
                a += ' ';
            inSpace = true;
        } else {
            a += c;
            inSpace = false;
        }
    }
    const size_t b = a.find_first_not_of(' ');
    if (b == std::string::npos)
        return std::string();
    a = a.substr(b, a.find_last_not_of(' ') - b + 1);

    // Steps 4 and 5: no space after a command letter or before a sign.
    // Spaces are single here, so neither removal makes a new match.
    std::string c;
    c.reserve(a.size());
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] == ' ' && i > 0 && isCommandLetter(a[i - 1]))
            continue;
        c += a[i];
    }
    std::string d;
    d.reserve(c.size());
    for (size_t i = 0; i < c.size(); ++i) {
        if (c[i] == ' ' && i + 1 < c.size() && (c[i + 1] == '+' || c[i + 1] == '-'))
            continue;
        d += c[i];
    }

    // Step 6: every number rewritten, the text between them copied. Arc
    // flags are single characters ("a5 5 0 011 1" holds the flags 0 and 1);
    // an exponent belongs to its number and is written as a whole number.
    std::string out;
    out.reserve(d.size() + d.size() / 8);
    char command = 0;
    int argument = 0; // of the current command's group of arguments
    // What the text written last ends with, when it is a number or a flag.
    enum class Last {
        Other,
        Flag,
        Integer,  // a number written without a point or exponent
        Fraction, // a number with a point or an exponent
    } last = Last::Other;
    size_t i = 0;
    while (i < d.size()) {
        const char ch = d[i];
        if (isCommandLetter(ch)) {
            out += ch;
            command = ch;
            argument = 0;
            last = Last::Other;
            ++i;
            continue;
        }
        const bool flag = (command == 'A' || command == 'a') && (argument % 7 == 3 || argument % 7 == 4);
        if (flag && (ch == '0' || ch == '1')) {
            out += ch;
            ++argument;
            last = Last::Flag;
            ++i;
            continue;
        }
        const size_t len = numberMatchAt(d, i);
        if (len == 0) {
            out += ch;
            last = Last::Other;
            ++i;
            continue;
        }
        float v = 0.0f;
        if (toFloatC(d.substr(i, len), v) != NumberStatus::Ok)
            return std::nullopt;
        i += len;
        std::string number;
        const size_t expLen = exponentAt(d, i);
        const bool exponent = expLen > 0;
        if (!exponent) {
            number = floatToStringMinified(v, precision);
        } else {
            // The letter and a sign as written, the digits as a number.
            size_t k = i + 1;
            std::string power(1, d[i]);
            const bool negative = d[k] == '-';
            if (d[k] == '+' || d[k] == '-')
                power += d[k++];
            float e = 0.0f;
            if (toFloatC(d.substr(k, i + expLen - k), e) != NumberStatus::Ok)
                return std::nullopt;
            power += floatToStringMinified(e, precision);
            number = mantissaText(v, precision, negative ? 0.0f : e) + power;
            i += expLen;
        }
        // A separator wherever the reader would take this number as part of
        // the one before: digits always continue a number, a point only one
        // that has neither point nor exponent yet. A sign always separates.
        if ((last == Last::Integer || last == Last::Fraction) &&
            (isDigit(number[0]) || (number[0] == '.' && last == Last::Integer)))
            out += ' ';
        out += number;
        ++argument;
        last = exponent || number.find('.') != std::string::npos ? Last::Fraction : Last::Integer;
    }
    return out;
}

std::string xml_escape(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 16);
    for (char c : text) {
        switch (c) {
        case '"': out += "&quot;"; break;
        case '&': out += "&amp;"; break;
        case '\'': out += "&apos;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c; break;
        }
    }
    return out;
}

uint16_t cp1252_to_unicode(unsigned char byte)
{
    static const uint16_t kTable[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    if (byte >= 0x80 && byte <= 0x9F)
        return kTable[byte - 0x80];
    return byte;
}

std::string to_utf8_best_effort(std::string_view text)
{
    if (text.empty())
        return std::string();
    const size_t n = text.size();
    bool valid = true;
    for (size_t i = 0; i < n && valid;) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        size_t follow;
        if (c < 0x80)
            follow = 0;
        else if (c >= 0xC2 && c <= 0xDF)
            follow = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            follow = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            follow = 3;
        else {
            valid = false;
            break;
        }
        if (follow > 0 && i + follow >= n) { // runs past the end
            valid = false;
            break;
        }
        for (size_t k = 1; k <= follow; ++k) {
            const unsigned char f = static_cast<unsigned char>(text[i + k]);
            if (f < 0x80 || f > 0xBF) {
                valid = false;
                break;
            }
        }
        i += follow + 1;
    }
    if (valid)
        return std::string(text);

    std::string out;
    out.reserve(n + n / 4);
    for (char ch : text) {
        const unsigned char byte = static_cast<unsigned char>(ch);
        const uint16_t cp = cp1252_to_unicode(byte);
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

} // namespace svgdom
