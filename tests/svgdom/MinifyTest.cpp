// Shortest number, colour and path-data texts, XML escaping and UTF-8
// repair; the same results under a locale with a decimal comma, and the
// same results as printf and the ECMAScript patterns they stand for.
#include "SvgDomTestSupport.h"
#include "library/CommaLocale.h"
#include "svgdom/Minify.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <regex>
#include <stdexcept>

using namespace svgdom;

namespace {

// Runs the body once in the C locale and once under a decimal comma.
template <typename F>
void InBothLocales(F&& body)
{
    body("C");
    CommaLocale comma;
    if (comma.Active())
        body("comma");
    else
        ADD_FAILURE() << "no locale with a decimal comma available";
}

TEST(FloatToStringMinified, Table)
{
    const struct
    {
        float value;
        int precision;
        const char* expected;
    } cases[] = {
        {0.5f, 3, ".5"},
        {-0.5f, 3, "-.5"},
        {1.0f, 3, "1"},
        {12.3456f, 2, "12.35"},
        {100.0f, 0, "100"},
        {3.14159f, -1, "3"},
        {3.14159f, 0, "3"},
        {-0.0001f, 3, "-0"},
        {0.0000001f, 3, "0"},
        {0.1f, 12, ".10000000149"},
        {0.1f, 100, ".100000001490116119384765625"},
        {-0.0f, 0, "-0"},
        {-0.0f, 3, "-0"},
        {0.0f, 3, "0"},
        {FLT_MAX, 30, "340282346638528859811704183484516925440"},
        {2.5f, 0, "2"}, // ties go to even, as printf rounds
        {0.125f, 2, ".12"},
        {-1234.5f, 1, "-1234.5"},
        {7.0f, 1000000, "7"},
    };
    InBothLocales([&](const char* locale) {
        for (const auto& c : cases)
            EXPECT_EQ(floatToStringMinified(c.value, c.precision), c.expected)
                << c.value << " at " << c.precision << " in " << locale;
    });
}

// What the writer must match: printf "%.*f" into 64 bytes, then trailing
// zeros, a bare point and a leading zero dropped.
std::string PrintfReference(float value, int precision)
{
    char buf[64];
    std::snprintf(buf, sizeof(buf), "%.*f", precision < 0 ? 0 : precision, static_cast<double>(value));
    std::string s = buf;
    if (precision > 0 && s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0')
            s.pop_back();
        if (!s.empty() && s.back() == '.')
            s.pop_back();
    }
    if (s.size() >= 2 && s[0] == '0' && s[1] == '.')
        s.erase(0, 1);
    else if (s.size() >= 3 && s.compare(0, 3, "-0.") == 0)
        s.erase(1, 1);
    return s;
}

TEST(FloatToStringMinified, SameAsPrintfInTheCLocale)
{
    std::mt19937 rng(20240517);
    std::uniform_int_distribution<uint32_t> bits;
    std::uniform_int_distribution<int> small(-2000, 2000);
    const int precisions[] = {-3, 0, 1, 2, 3, 4, 6, 9, 12, 20, 45, 60, 100};
    for (int i = 0; i < 4000; ++i) {
        float v;
        if (i % 2) {
            const uint32_t b = bits(rng);
            std::memcpy(&v, &b, sizeof(v));
            if (std::isnan(v))
                continue;
        } else {
            v = static_cast<float>(small(rng)) / 64.0f; // many exact ties
        }
        for (int p : precisions)
            ASSERT_EQ(floatToStringMinified(v, p), PrintfReference(v, p)) << v << " at " << p;
    }
}

TEST(MinifyColor, Table)
{
    const struct
    {
        const char* in;
        const char* out;
    } cases[] = {
        {"#AABBCC", "#abc"}, {"#AABBCD", "#aabbcd"}, {"#FF0000FF", "#f00f"}, {"#DDEEFF00", "#def0"},
        {"#ABC", "#ABC"},    {"Red", "Red"},         {"#aabbccdd", "#abcd"}, {"#AABBCCDE", "#aabbccde"},
        {"none", "none"},    {"#GGHHII", "#ghi"},    {"url(#g)", "url(#g)"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(minifyColor(c.in), c.out) << c.in;
}

TEST(MinifyPathData, Table)
{
    const struct
    {
        const char* in;
        int precision;
        const char* out;
    } cases[] = {
        {"M 10,20 L 30.500 , -0.250 Z", 2, "M10 20 L30.5-.25 Z"},
        {"M 0 0 C 0.333333 0.666667 1 1 2 2 z", 3, "M0 0 C.333 .667 1 1 2 2 z"},
        {"M10.5.5 0.75-1", 2, "M10.5.5 .75-1"},
        {" m0,0 l 1e-5,2.50 ", 2, "m0 0 l1e-5 2.5"},
        {"", 3, ""},
        {" ,\t,\n ", 3, ""},
        {"1 2", 3, "1 2"},
        {"1 -2", 3, "1-2"},
        {"M10 0.5", 3, "M10 .5"},
        {"M1.23456 7", 0, "M1 7"},
        {"M-0.0001 5", 3, "M-0 5"},
        {"M1 +2", 3, "M1+2"},
    };
    InBothLocales([&](const char* locale) {
        for (const auto& c : cases) {
            const std::optional<std::string> r = minifyPathData(c.in, c.precision);
            ASSERT_TRUE(r) << c.in;
            EXPECT_EQ(*r, c.out) << c.in << " in " << locale;
        }
    });
}

// A number that loses its point, or that rounds up to a whole one, must not
// run into the number after it; an arc flag is one character, so flags
// written without separators stay flags; an exponent is part of its number.
TEST(MinifyPathData, NumbersStayApart)
{
    const struct
    {
        const char* in;
        int precision;
        const char* out;
    } cases[] = {
        {"M2.9995.5H20V20H3z", 3, "M3 .5H20V20H3z"},
        {"M 2.9995.5 20 .5 20 20 Z", 3, "M3 .5 20 .5 20 20 Z"},
        {"M0.00004.5 1 1", 3, "M0 .5 1 1"},
        {"M-0.0001.5 1", 3, "M-0 .5 1"},
        {"M1.5.9999 1", 3, "M1.5 1 1"},
        {"M.9999.5", 3, "M1 .5"},
        {"M9.9996.5", 3, "M10 .5"},
        {"M1.25.5", 1, "M1.2.5"},  // still a point: no separator needed
        {"M1.25.5", 0, "M1 0"},    // .5 rounds to 0, a digit
        {"M2.9995-.5", 3, "M3-.5"}, // a sign separates
        {"M1e-7.5", 3, "M1e-7.5"},  // an exponent ends at its digits
        {"M1e2.5", 0, "M1e2 0"},
        {"M1e2.9999", 3, "M1e2 1"},
        {"M0.00004e5 1", 3, "M.00004e5 1"}, // the mantissa keeps what the number needs
        {"M2.5e1 1", 0, "M2.5e1 1"},
        {"M1.23456789e1 1", 3, "M1.2346e1 1"},
        {"M1.2345e-1 1", 3, "M1.235e-1 1"},
        {"M1.1e10 0", 3, "M1.1e10 0"},
        {"M0 0a5 5 0 011 1", 3, "M0 0a5 5 0 011 1"},
        {"M0 0a5 5 0 00.5.5", 3, "M0 0a5 5 0 00.5.5"},
        {"M0 0A5 5 0 1 0 2.9995.5", 3, "M0 0A5 5 0 1 0 3 .5"},
        {"M0 0a5 5 0 102.9995.5", 3, "M0 0a5 5 0 103 .5"},
        {"M0 0a5 5 0 10.9999.5", 3, "M0 0a5 5 0 101 .5"},
        {"M0 0a2.9995.5 0 1 0 1 1", 3, "M0 0a3 .5 0 1 0 1 1"},
        {"M0 0a1 1 0 0 1 1 1 1 1 0 1 0 2 2", 3, "M0 0a1 1 0 0 1 1 1 1 1 0 1 0 2 2"},
        {"M0 0a1 1 0 0 1 1 1 1 1 0 10.9999.5", 3, "M0 0a1 1 0 0 1 1 1 1 1 0 101 .5"},
    };
    InBothLocales([&](const char* locale) {
        for (const auto& c : cases) {
            const std::optional<std::string> r = minifyPathData(c.in, c.precision);
            ASSERT_TRUE(r) << c.in;
            EXPECT_EQ(*r, c.out) << c.in << " in " << locale;
        }
    });
}

TEST(MinifyPathData, OutOfRangeDigitRunsAreReportedNotThrown)
{
    EXPECT_FALSE(minifyPathData("M" + std::string(45, '9') + " 0", 3));
    EXPECT_FALSE(minifyPathData("M0." + std::string(60, '0') + "1 0", 3));
    EXPECT_TRUE(minifyPathData("M" + std::string(30, '9') + " 0", 3));
}

// The minifier's steps done the slow, obvious way: ECMAScript patterns for
// the separators and numbers, each number read by std::stof and written by
// printf. The hand-written scanner must give the same text.
std::optional<std::string> RegexReference(const std::string& in, int precision)
{
    std::string s = in;
    for (char& c : s)
        if (c == ',')
            c = ' ';
    s = std::regex_replace(s, std::regex("\\s+"), " ");
    const size_t b = s.find_first_not_of(" \t\n\v\f\r");
    s = b == std::string::npos ? std::string() : s.substr(b, s.find_last_not_of(" \t\n\v\f\r") - b + 1);
    s = std::regex_replace(s, std::regex("([MmLlHhVvCcSsQqTtAaZz]) "), "$1");
    s = std::regex_replace(s, std::regex(" ([+-])"), "$1");
    static const std::regex numRe("(-?\\d*\\.\\d+|-?\\d+)");
    std::string out;
    auto last = s.cbegin();
    std::string previous; // the number written last, when nothing followed it yet
    try {
        for (std::sregex_iterator it(s.begin(), s.end(), numRe), end; it != end; ++it) {
            out.append(last, (*it)[0].first);
            const std::string number = PrintfReference(std::stof(it->str()), precision);
            // Numbers that touch are kept apart where the reader would join them.
            if ((*it)[0].first == last && !previous.empty() && number[0] != '-' &&
                (number[0] != '.' || previous.find('.') == std::string::npos))
                out += ' ';
            out += number;
            previous = number;
            last = (*it)[0].second;
        }
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
    out.append(last, s.cend());
    return out;
}

// Without arcs and exponents, whose flags and digits the patterns cannot
// tell from numbers, the scanner gives the patterns' text, with a separator
// between numbers that would otherwise run together.
TEST(MinifyPathData, SameAsTheRegularExpressions)
{
    const std::string alphabet = "MmLlCcZzHhQqTtVvSs.-+,0123456789  \t\n\r.9";
    std::mt19937 rng(77);
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 60);
    for (int i = 0; i < 3000; ++i) {
        std::string s;
        const int n = length(rng);
        for (int k = 0; k < n; ++k)
            s += alphabet[pick(rng)];
        const int precision = i % 5;
        ASSERT_EQ(minifyPathData(s, precision), RegexReference(s, precision)) << "[" << s << "]";
    }
}

TEST(XmlEscape, FiveCharactersOnly)
{
    EXPECT_EQ(xml_escape("a<b & 'd' >"), "a&lt;b &amp; &apos;d&apos; &gt;");
    EXPECT_EQ(xml_escape("\"q\""), "&quot;q&quot;");
    EXPECT_EQ(xml_escape("plain \x01\xC3\xA9 text"), "plain \x01\xC3\xA9 text");
    EXPECT_EQ(xml_escape(""), "");
}

TEST(ToUtf8BestEffort, Table)
{
    const struct
    {
        std::string in;
        std::string out;
    } cases[] = {
        {"\x43\x61\x66\xE9", "\x43\x61\x66\xC3\xA9"},
        {"\x80", "\xE2\x82\xAC"},
        {"\x81", "\xC2\x81"},
        {"\x9D", "\xC2\x9D"},
        {"\xC3\xA9\xE9", "\xC3\x83\xC2\xA9\xC3\xA9"},
        {"\x6E\x61\xC3\xAF\x76\x65", "\x6E\x61\xC3\xAF\x76\x65"},
        {"\xED\xA0\x80", "\xED\xA0\x80"},
        {"\xE2\x82", "\xC3\xA2\xE2\x80\x9A"},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"\xC0\x80", "\xC3\x80\xE2\x82\xAC"},
        {"ascii only", "ascii only"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(to_utf8_best_effort(c.in), c.out);
}

TEST(Cp1252, DefinedAndUndefinedBytes)
{
    EXPECT_EQ(cp1252_to_unicode(0x80), 0x20AC);
    EXPECT_EQ(cp1252_to_unicode(0x9F), 0x0178);
    for (unsigned char b : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_EQ(cp1252_to_unicode(b), b);
    EXPECT_EQ(cp1252_to_unicode(0x41), 0x41);
    EXPECT_EQ(cp1252_to_unicode(0xE9), 0xE9);
}

} // namespace
