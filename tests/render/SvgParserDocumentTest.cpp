// The SVG parser's lower half: tags, numbers, lengths, colours, keywords,
// dash lists, styles, transforms, matrices and curve bounds.
#include "SvgParseTestSupport.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using namespace svgtest;

namespace {

// Red sits in the lowest byte and blue in the third, so Rgb(255, 0, 0) is 0x0000FF and Rgb(0, 0,
// 255) is 0xFF0000. The top byte stays zero; packed shape colours carry alpha there and must be
// masked or written out in full to compare.
constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b)
{
    return r | (g << 8) | (b << 16);
}

// Doubles as the parser's answer for text it cannot read as a colour, so an expected kGrey does
// not tell a keyword match from the fallback.
constexpr uint32_t kGrey = Rgb(128, 128, 128);

// --- Tag splitting ------------------------------------------------------------------

struct TagRecorder
{
    std::vector<std::string> events; // "+name a=v ..." for starts, "-name" for ends
    std::vector<std::string> contents;

    // ud is the recorder that SplitTags passes as the last argument of vxsvg__parseXML; attr
    // alternates names and values.
    static void Start(void* ud, const char* el, const char** attr)
    {
        std::string e = std::string("+") + el;
        // A null name ends the list, so the value at i + 1 is read after its name is known to
        // exist.
        for (int i = 0; attr[i]; i += 2)
            e += std::string(" ") + attr[i] + "=" + attr[i + 1];
        static_cast<TagRecorder*>(ud)->events.push_back(e);
    }
    static void End(void* ud, const char* el) { static_cast<TagRecorder*>(ud)->events.push_back(std::string("-") + el); }
    // The text is copied into a string, so what was recorded outlives the buffer that SplitTags
    // parses.
    static void Content(void* ud, const char* s) { static_cast<TagRecorder*>(ud)->contents.push_back(s); }
};

// Pass a recorder to look at the contents as well; without one they are lost with the local.
// Events add up in a recorder used twice, and the result would then hold both runs.
std::vector<std::string> SplitTags(const std::string& text, TagRecorder* recorder = nullptr)
{
    TagRecorder local;
    TagRecorder& r = recorder ? *recorder : local;
    std::vector<char> copy(text.begin(), text.end());
    // The splitter takes no length, so the copy needs its own terminator.
    copy.push_back('\0');
    vxsvg__parseXML(copy.data(), TagRecorder::Start, TagRecorder::End, TagRecorder::Content, &r);
    return r.events;
}

struct TagCase
{
    const char* text;
    std::vector<std::string> events;
};

TEST(SvgTagSplitter, ReadsTagsAndAttributesAsWritten)
{
    // A self-closing tag gives a start and then an end, while an open tag gives the start alone:
    // the splitter does not balance tags. Declarations, comments and tags without a name give no
    // event.
    const TagCase cases[] = {
        {"<a x='1' y=\"2\"/>", {"+a x=1 y=2", "-a"}},
        {"<a>\n</a >", {"+a", "-a"}},
        {"<?xml version='1.0'?><!DOCTYPE svg><svg>", {"+svg"}},
        // A comment's tag runs to the first ">", even inside the comment.
        {"<!-- <path d='M0 0 L10 10'/> -->", {}},
        {"<!-- a > b --><g>", {"+g"}},
        // A name glued to "/" keeps it.
        {"<g/>", {"+g/"}},
        // Quotes are not respected by the split.
        {"<g a='x>y'>", {"+g a=x"}},
        // An attribute without a quoted value takes the next quoted value.
        {"<rect width=5 height='3'>", {"+rect width=3"}},
        {"<a b='it\"s'>", {"+a b=it\"s"}},
        {"<a b = \"1\">", {"+a b=1"}},
        // A tag still open at the end is dropped; text between tags is not read.
        {"text<a>more<b", {"+a"}},
        {"</a x='1'>", {"-a"}},
        {"< >", {}},
        {"<>", {}},
        {">>><<a>", {"+<a"}},
    };
    for (const TagCase& c : cases)
        EXPECT_EQ(SplitTags(c.text), c.events) << c.text;
}

TEST(SvgTagSplitter, HandsContentWithoutLeadingWhiteSpace)
{
    // The newline, the spaces before "hello" and the blank run between the last two tags all have
    // to vanish, leaving one call. The space after "hello" stays, as trimming is done at the
    // front.
    TagRecorder r;
    SplitTags("<a>  \n hello <b>   <c>", &r);
    ASSERT_EQ(r.contents.size(), 1u);
    EXPECT_EQ(r.contents[0], "hello ");
}

TEST(SvgTagSplitter, KeepsTheFirst127Attributes)
{
    // Attributes are a0 to a129, each valued with its own number, so a126 is the 127th and a127
    // the first to be dropped.
    std::string tag = "<e";
    for (int i = 0; i < 130; ++i)
        tag += " a" + std::to_string(i) + "='" + std::to_string(i) + "'";
    tag += "/>";
    const auto events = SplitTags(tag);
    // Reading stops before the "/", so the tag is not seen as self-closing.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].find(" a126=126"), std::string::npos);
    // The search includes the "=" and the leading space so that it can match a whole attribute
    // name and nothing longer.
    EXPECT_EQ(events[0].find(" a127="), std::string::npos);
}

// --- Numbers and lengths --------------------------------------------------------------

struct NumberCase
{
    const char* text;
    double value;
    const char* rest; // what follows the number
};

TEST(SvgNumbers, ReadNumberTextAndValue)
{
    // An "e" followed by "m" or "x" belongs to a unit, which is why "3em" leaves "em" behind.
    // Otherwise it starts an exponent even without digits: "1e" is used up and still worth 1. A
    // second sign or a second point ends the number, as in "10-5" and "0.5.5".
    const NumberCase cases[] = {
        {"1.5e2", 150.0, ""},       {"3em", 3.0, "em"},        {"3ex", 3.0, "ex"},
        {".5", 0.5, ""},            {"-.5e-1", -0.05, ""},     {"5.", 5.0, ""},
        {"e5", 0.0, ""},          {"+7", 7.0, ""},           {"10-5", 10.0, "-5"},
        {"0.5.5", 0.5, ".5"},       {"2E+2px", 200.0, "px"},   {"-", 0.0, ""},
        {"12abc", 12.0, "abc"},     {"1e", 1.0, ""},           {"4e-", 4.0, ""},
        {"0e999", 0.0, ""},         {"1.25%", 1.25, "%"},
    };
    for (const NumberCase& c : cases) {
        char buf[64];
        // Reading takes two steps: vxsvg__parseNumber copies the number's characters into buf and
        // returns the place after them, then vxsvg__atof converts the copy.
        const char* rest = vxsvg__parseNumber(c.text, buf, 64);
        EXPECT_STREQ(rest, c.rest) << c.text;
        EXPECT_NEAR(vxsvg__atof(buf), c.value, 1e-12) << c.text;
    }
}

TEST(SvgNumbers, LongNumbersAreCutButPassedOver)
{
    const std::string digits(100, '1');
    const std::string text = digits + "px";
    char buf[64];
    const char* rest = vxsvg__parseNumber(text.c_str(), buf, 64);
    EXPECT_STREQ(rest, "px");
    // The buffer of 64 holds 63 digits and the terminator. The returned pointer still skips all
    // 100, or the unit would be read from the middle of the number.
    EXPECT_EQ(std::string(buf), std::string(63, '1'));

    // Integer parts beyond 64 bits saturate; long fractions stay exact.
    EXPECT_GT(vxsvg__atof(digits.c_str()), 9e18);
    EXPECT_NEAR(vxsvg__atof("0.333333333333333333333333333333"), 1.0 / 3.0, 1e-15);
    // Exponents far outside the range of a double must end in infinity or zero, not in a wrapped
    // exponent.
    EXPECT_TRUE(std::isinf(vxsvg__atof("1e99999999")));
    EXPECT_EQ(vxsvg__atof("1e-99999999"), 0.0);
}

TEST(SvgNumbers, IgnoreTheNumericLocale)
{
    // A null locale name queries the setting without changing it.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Kept as a string because the next setlocale call may overwrite the storage behind the
    // returned pointer.
    const std::string saved = previous ? previous : "C";
    // The second locale is tried if the first is not installed. Both write a decimal comma, which
    // a conversion that follows the locale would expect instead of the point.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    // A conversion bound to the locale would stop at the point and give 1.
    EXPECT_DOUBLE_EQ(vxsvg__atof("1.5"), 1.5);
    // The locale belongs to the whole process, so it is put back for the tests that follow. The
    // check above does not abort on failure, so this line is reached either way.
    ASSERT_NE(std::setlocale(LC_NUMERIC, saved.c_str()), nullptr);
}

struct LengthCase
{
    const char* text;
    float expected;
};

TEST(SvgLengths, ConvertUnitsAt96Dpi)
{
    auto p = NewParser(96.0f);
    ASSERT_TRUE(p);
    // Gives the font-relative units a known base: 2em is 2 × 8 = 16, and 1ex is 0.52 × 8 = 4.16.
    vxsvg__getAttr(p.get())->fontSize = 8.0f;
    // The call below passes an origin of 10 and a length of 200, which matter for percentages
    // alone: 50% is 10 + 0.5 × 200 = 110 and -25% is 10 - 50 = -40. An unknown unit such as "qq"
    // counts as user units, and text without a number gives 0.
    const LengthCase cases[] = {
        {"1in", 96.0f},  {"72pt", 96.0f},     {"25.4mm", 96.0f}, {"6pc", 96.0f}, {"2.54cm", 96.0f},
        {"10px", 10.0f}, {"10", 10.0f},       {"2em", 16.0f},    {"1ex", 4.16f}, {"10qq", 10.0f},
        {"50%", 110.0f}, {"-25%", -40.0f},    {"", 0.0f},        {"px", 0.0f},
    };
    for (const LengthCase& c : cases)
        EXPECT_NEAR(vxsvg__parseCoordinate(p.get(), c.text, 10.0f, 200.0f), c.expected, 1e-4f) << c.text;
}

TEST(SvgLengths, UnitCodes)
{
    // The codes are compared as plain numbers, so reordering the parser's unit constants fails
    // here. Matching respects case, and an unknown unit shares code 0 with a missing one.
    const std::pair<const char*, int> cases[] = {
        {"px", 1}, {"pt", 2}, {"pc", 3}, {"mm", 4}, {"cm", 5}, {"in", 6},
        {"%", 7},  {"em", 8}, {"ex", 9}, {"", 0},   {"p", 0},  {"PX", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vxsvg__parseUnits(c.first), c.second) << c.first;
}

// --- Colours -------------------------------------------------------------------------------

struct ColorCase
{
    const char* text;
    uint32_t color;
};

TEST(SvgColors, ReadHexRgbAndKeywords)
{
    // Short hex digits are doubled, so "#abc" is aa, bb, cc. Percentages scale to 255 and round:
    // 10.5% is 26.775 and gives 27. Values out of range are clamped, as 300 to 255 and -1 to 0.
    // The three rgb() channels must agree on percentages or plain numbers; a mix falls back to
    // grey, and so does a point with no digit after it.
    const ColorCase cases[] = {
        {"#f00", Rgb(255, 0, 0)},
        {"#ff0000", Rgb(255, 0, 0)},
        {"red", Rgb(255, 0, 0)},
        {"rgb(255, 0, 0)", Rgb(255, 0, 0)},
        {"rgb(255,0,0)", Rgb(255, 0, 0)},
        {"rgb( 255,0,  0 )", Rgb(255, 0, 0)},
        {"rgb( 255 ,0 , 0 )", Rgb(255, 0, 0)},
        {"rgb(100%, 0%, 0%)", Rgb(255, 0, 0)},
        {"rgb(20%,40%,60%)", Rgb(51, 102, 153)},
        {"rgb( +10.5% , 0%,0% )", Rgb(27, 0, 0)},
        {"  blue", Rgb(0, 0, 255)},
        {"#abc", Rgb(0xaa, 0xbb, 0xcc)},
        {"#A0b1C2", Rgb(0xa0, 0xb1, 0xc2)},
        {"#123456789", Rgb(0x12, 0x34, 0x56)},
        {"rgb(300, 20, 20)", Rgb(255, 20, 20)},
        {"rgb(-1, 0, 0)", Rgb(0, 0, 0)},
        {"rgb(200%, 0%, 0%)", Rgb(255, 0, 0)},
        {"green", Rgb(0, 128, 0)},
        {"grey", kGrey},
        {"gray", kGrey},
        {"aliceblue", Rgb(240, 248, 255)},
        {"yellowgreen", Rgb(154, 205, 50)},
        {"lightgoldenrodyellow", Rgb(250, 250, 210)},
        {"white", Rgb(255, 255, 255)},
        {"black", Rgb(0, 0, 0)},
        // Keywords in any case and the other colour syntaxes of style sheets
        // (their alpha is applied as opacity, see below).
        {"Red", Rgb(255, 0, 0)},
        {"DarkSlateGray", Rgb(47, 79, 79)},
        {"rgb(-50%, 0%, 0%)", Rgb(0, 0, 0)},
        {"rgb(12.6, 0.4, 255.5)", Rgb(13, 0, 255)},
        {"rgba(255,0,0,0.5)", Rgb(255, 0, 0)},
        {"hsl(0, 100%, 50%)", Rgb(255, 0, 0)},
        {"hsla(120, 100%, 25%, 0.3)", Rgb(0, 128, 0)},
        {"#0f08", Rgb(0, 255, 0)},
        {"#0000ff80", Rgb(0, 0, 255)},
        {"transparent", Rgb(0, 0, 0)},
        // Everything else is grey.
        {"rgb(100%,0,0)", kGrey},
        {"rgb(5.%, 0%, 0%)", kGrey},
        {"rgb(", kGrey},
        {"#12", kGrey},
        {"#", kGrey},
        {"none", kGrey},
        {"currentColor", kGrey},
        {"inherit", kGrey},
        {"rebeccapurple", kGrey},
        {"", kGrey},
    };
    for (const ColorCase& c : cases)
        EXPECT_EQ(vxsvg__parseColor(c.text), c.color) << c.text;
}

TEST(SvgColors, AlphaWrittenInTheColour)
{
    // Four- and eight-digit hex carry alpha last, the short form doubled: "#f008" gives 0x88 /
    // 255. Nine digits are not read as having alpha, and colours without alpha or unreadable text
    // count as opaque.
    const struct
    {
        const char* text;
        float alpha;
    } cases[] = {
        {"red", 1.0f},           {"rgba(255,0,0,0.5)", 0.5f}, {"rgba(255,0,0,25%)", 0.25f},
        {"hsla(0,100%,50%,0)", 0}, {"#f008", 0x88 / 255.0f}, {"#ff000040", 0x40 / 255.0f},
        {"transparent", 0.0f},   {"#123456789", 1.0f},        {"bogus", 1.0f},
    };
    for (const auto& c : cases) {
        // Starts outside the valid range, so a parser that leaves the output untouched fails the
        // check.
        float alpha = -1.0f;
        vxsvg__parseColorWithAlpha(c.text, &alpha);
        EXPECT_FLOAT_EQ(alpha, c.alpha) << c.text;
    }
}

// --- Keywords, opacities and references -----------------------------------------------------

TEST(SvgValues, KeywordsAndClampedNumbers)
{
    EXPECT_EQ(vxsvg__parseLineCap("butt"), 0);
    EXPECT_EQ(vxsvg__parseLineCap("round"), 1);
    EXPECT_EQ(vxsvg__parseLineCap("square"), 2);
    // Keywords match in any case, unlike units and attribute names.
    EXPECT_EQ(vxsvg__parseLineCap("Round"), 1);
    EXPECT_EQ(vxsvg__parseLineJoin("miter"), 0);
    EXPECT_EQ(vxsvg__parseLineJoin("round"), 1);
    EXPECT_EQ(vxsvg__parseLineJoin("bevel"), 2);
    // A join that is not known falls back to 0, the same as "miter"; the fill rule below treats
    // "inherit" likewise.
    EXPECT_EQ(vxsvg__parseLineJoin("arcs"), 0);
    EXPECT_EQ(vxsvg__parseFillRule("nonzero"), 0);
    EXPECT_EQ(vxsvg__parseFillRule("evenodd"), 1);
    EXPECT_EQ(vxsvg__parseFillRule("inherit"), 0);

    EXPECT_FLOAT_EQ(vxsvg__parseOpacity("0.25"), 0.25f);
    EXPECT_FLOAT_EQ(vxsvg__parseOpacity("1.5"), 1.0f);
    EXPECT_FLOAT_EQ(vxsvg__parseOpacity("-2"), 0.0f);
    // Text without a number reads as 0, which means fully transparent and not the opaque default.
    EXPECT_FLOAT_EQ(vxsvg__parseOpacity("x"), 0.0f);
    EXPECT_FLOAT_EQ(vxsvg__parseOpacity("50%"), 0.5f);
    // The clamp covers percentages too: 150% is 1.5 and ends at 1.
    EXPECT_FLOAT_EQ(vxsvg__parseOpacity("150%"), 1.0f);
    // The miter limit is clamped at zero from below, but values above 1 pass unchanged.
    EXPECT_FLOAT_EQ(vxsvg__parseMiterLimit("-1"), 0.0f);
    EXPECT_FLOAT_EQ(vxsvg__parseMiterLimit("10"), 10.0f);
}

TEST(SvgValues, UrlReferences)
{
    // One leading "#" is dropped and the rest is taken as it stands up to ")" or the end of the
    // text. Spaces and quotes stay in the id, so a quoted reference keeps its quotes.
    const std::pair<const char*, const char*> cases[] = {
        {"url(#grad)", "grad"},
        {"url(grad)", "grad"},
        {"url(#a b)", "a b"},
        {"url( '#g' )", " '#g' "},
        {"url(#open", "open"},
        {"url(##x)", "#x"},
    };
    for (const auto& c : cases) {
        char id[64];
        // The return value is the length of the id as stored, after any cut.
        EXPECT_EQ(vxsvg__parseUrl(id, c.first), static_cast<int>(std::strlen(c.second))) << c.first;
        EXPECT_STREQ(id, c.second) << c.first;
    }
    const std::string longRef = "url(#" + std::string(100, 'x') + ")";
    char id[64];
    // The id buffer holds 64 characters with the terminator, so 63 of the 100 remain.
    EXPECT_EQ(vxsvg__parseUrl(id, longRef.c_str()), 63);
    EXPECT_EQ(std::string(id), std::string(63, 'x'));
}

TEST(SvgValues, DashLists)
{
    auto p = NewParser();
    ASSERT_TRUE(p);
    // Percentages in a dash list refer to the normalised diagonal, √(100² + 100²) / √2 = 100 here,
    // so 10% becomes 10.
    p->viewWidth = 100.0f;
    p->viewHeight = 100.0f;
    struct DashCase
    {
        const char* text;
        std::vector<float> dashes;
    };
    // At most eight dashes are kept, but the reading goes on: the -1 in ninth place still voids
    // the whole list. A list that adds up to zero also counts as solid, and a run of commas and
    // spaces is one separator.
    const DashCase cases[] = {
        {"5,5", {5, 5}},
        {"0 0", {}},
        {"none", {}},
        {"1 2 3 4 5 6 7 8 9", {1, 2, 3, 4, 5, 6, 7, 8}},
        // A negative length makes the list invalid: the stroke is solid.
        {"-3, 4", {}},
        {"3 4 5 6 7 8 9 10 -1", {}},
        {" 2 ,, 1 ", {2, 1}},
        {"10%", {10}},
        {"1in", {96}},
        {"", {}},
    };
    for (const DashCase& c : cases) {
        float dashes[8] = {};
        const int count = vxsvg__parseStrokeDashArray(p.get(), c.text, dashes);
        // Must stop the test on a mismatch, because the loop below indexes the expected list by
        // count.
        ASSERT_EQ(count, static_cast<int>(c.dashes.size())) << c.text;
        for (int i = 0; i < count; ++i)
            EXPECT_NEAR(dashes[i], c.dashes[static_cast<size_t>(i)], 1e-4f) << c.text;
    }
}

// --- Styles and presentation attributes -------------------------------------------------------

TEST(SvgStyles, DeclarationsApplyInOrder)
{
    auto p = NewParser();
    ASSERT_TRUE(p);
    vxsvg__parseStyle(p.get(), "fill: red ; stroke:blue;");
    // Styles write into the current attribute entry, so this one pointer shows the effect of each
    // later call in the test.
    VXSVGattrib* a = vxsvg__getAttr(p.get());
    EXPECT_EQ(a->hasFill, 1);
    EXPECT_EQ(a->fillColor, Rgb(255, 0, 0));
    EXPECT_EQ(a->hasStroke, 1);
    EXPECT_EQ(a->strokeColor, Rgb(0, 0, 255));

    // Empty declarations, an unknown name and a name without a value are mixed in; the known ones
    // around them must still apply. "none" takes hasFill from 1 back to 0.
    vxsvg__parseStyle(p.get(), ";;  stroke-width :3;fill:none;;fill-opacity:0.5; bogus: 1; opacity");
    EXPECT_FLOAT_EQ(a->strokeWidth, 3.0f);
    EXPECT_EQ(a->hasFill, 0);
    EXPECT_FLOAT_EQ(a->fillOpacity, 0.5f);

    // "!important" is no part of the value; a value that is no colour is ignored.
    vxsvg__parseStyle(p.get(), "stroke: green !important");
    EXPECT_EQ(a->strokeColor, Rgb(0, 128, 0));
    vxsvg__parseStyle(p.get(), "stroke: #qqq; fill: bogus");
    EXPECT_EQ(a->strokeColor, Rgb(0, 128, 0));
    // Still 0 from the earlier "fill:none": an unreadable colour neither changes the paint nor
    // switches it on.
    EXPECT_EQ(a->hasFill, 0);

    // A declaration may itself be a style.
    vxsvg__parseStyle(p.get(), "style:style:stroke-linecap:round");
    // The name ends at the first colon, so the value "style:stroke-linecap:round" is parsed as a
    // style again, twice in all.
    EXPECT_EQ(a->strokeLineCap, 1);

    // Overlong names and values are cut at 511 characters without harm.
    const std::string longStyle = std::string(600, 'n') + ":" + std::string(600, 'v');
    vxsvg__parseStyle(p.get(), longStyle.c_str());
}

TEST(SvgStyles, LaterAttributesOverrideEarlierStyles)
{
    auto first = ParseBody("<path style='fill:red' fill='blue' d='M0 0 L10 0 L10 10 Z'/>");
    auto second = ParseBody("<path fill='blue' style='fill:red' d='M0 0 L10 0 L10 10 Z'/>");
    ASSERT_TRUE(first && first->shapes && second && second->shapes);
    // The mask removes the alpha byte, since Rgb leaves it zero.
    EXPECT_EQ(first->shapes->fill.color & 0xFFFFFFu, Rgb(0, 0, 255));
    EXPECT_EQ(second->shapes->fill.color & 0xFFFFFFu, Rgb(255, 0, 0));
}

TEST(SvgStyles, CurrentColorInheritAndColourAlphaReachTheShape)
{
    struct PaintCase
    {
        const char* body; // the last shape is checked
        uint32_t fill;    // packed with alpha; 1 for no fill
        uint32_t stroke;  // likewise
    };
    // Zero could not mark a missing paint, because "transparent" is a real paint that packs to 0.
    // No case expects the colour 0x00000001.
    constexpr uint32_t kNone = 1;
    // Packed values read as alpha, blue, green, red from the top byte down. Alpha is cut, not
    // rounded: 0.5 × 255 = 127.5 gives 0x7F, and 0.5 × 0.5 × 255 = 63.75 gives 0x3F.
    const PaintCase cases[] = {
        // "currentColor" takes the "color" in force, black when none is given.
        {"<path fill='currentColor' d='M0 0 L9 9'/>", 0xFF000000u, kNone},
        {"<g color='red'><path fill='currentColor' stroke='currentColor' d='M0 0 L9 9'/></g>", 0xFF0000FFu,
         0xFF0000FFu},
        {"<g style='color:#00f' stroke='currentColor'><path fill='none' d='M0 0 L9 9'/></g>", kNone, 0xFFFF0000u},
        // The "color" where the shape is drawn counts, also given after the paint.
        {"<g fill='currentColor' color='red'><path color='lime' d='M0 0 L9 9'/></g>", 0xFF00FF00u, kNone},
        {"<path fill='CurrentColor' color='rgba(0,0,255,0.5)' d='M0 0 L9 9'/>", 0x7FFF0000u, kNone},
        // "inherit" keeps what the parent gives.
        {"<g fill='red' stroke='blue' color='lime'><path fill='inherit' stroke='inherit' color='inherit' "
         "d='M0 0 L9 9'/></g>",
         0xFF0000FFu, 0xFFFF0000u},
        // The colour's own alpha and percentage opacities multiply.
        {"<path fill='rgba(255,0,0,0.5)' fill-opacity='50%' d='M0 0 L9 9'/>", 0x3F0000FFu, kNone},
        {"<path fill='#ff000080' stroke='hsla(240,100%,50%,25%)' stroke-opacity='1' d='M0 0 L9 9'/>", 0x800000FFu,
         0x3FFF0000u},
        {"<path fill='transparent' d='M0 0 L9 9'/>", 0x00000000u, kNone},
    };
    for (const PaintCase& c : cases) {
        auto image = ParseBody(c.body);
        ASSERT_TRUE(image && image->shapes) << c.body;
        const VXSVGshape* shape = image->shapes;
        while (shape->next)
            shape = shape->next;
        if (c.fill == kNone) {
            // The colour is left unchecked here, as it has no meaning without a paint.
            EXPECT_EQ(shape->fill.type, VXSVG_PAINT_NONE) << c.body;
        } else {
            EXPECT_EQ(shape->fill.type, VXSVG_PAINT_COLOR) << c.body;
            EXPECT_EQ(shape->fill.color, c.fill) << c.body;
        }
        if (c.stroke == kNone) {
            EXPECT_EQ(shape->stroke.type, VXSVG_PAINT_NONE) << c.body;
        } else {
            EXPECT_EQ(shape->stroke.type, VXSVG_PAINT_COLOR) << c.body;
            EXPECT_EQ(shape->stroke.color, c.stroke) << c.body;
        }
    }
}

TEST(SvgStyles, PresentationAttributes)
{
    auto p = NewParser();
    ASSERT_TRUE(p);
    p->viewWidth = 30.0f;
    p->viewHeight = 40.0f; // normalised diagonal: √(900 + 1600) / √2 = 35.355
    VXSVGattrib* a = vxsvg__getAttr(p.get());

    // The result tells whether the name was recognised, so the 1 here pairs with the 0 for "Fill"
    // and "d" at the end: names respect case, and path data is no presentation attribute.
    EXPECT_EQ(vxsvg__parseAttr(p.get(), "fill", "url(#g1)"), 1);
    // hasFill and hasStroke have three states: 0 for none, 1 for a colour and 2 for a reference
    // whose id is kept beside it.
    EXPECT_EQ(a->hasFill, 2);
    EXPECT_STREQ(a->fillGradient, "g1");
    EXPECT_EQ(vxsvg__parseAttr(p.get(), "stroke", "url(#g2)"), 1);
    EXPECT_EQ(a->hasStroke, 2);
    EXPECT_STREQ(a->strokeGradient, "g2");
    vxsvg__parseAttr(p.get(), "stroke-width", "10%");
    EXPECT_NEAR(a->strokeWidth, 3.5355f, 1e-3f);
    vxsvg__parseAttr(p.get(), "font-size", "large");
    // Size keywords hold no number and so give 0.
    EXPECT_FLOAT_EQ(a->fontSize, 0.0f);
    vxsvg__parseAttr(p.get(), "offset", "50%");
    EXPECT_FLOAT_EQ(a->stopOffset, 0.5f);
    vxsvg__parseAttr(p.get(), "stroke-dashoffset", "2");
    EXPECT_FLOAT_EQ(a->strokeDashOffset, 2.0f);
    vxsvg__parseAttr(p.get(), "stop-color", "#00ff00");
    EXPECT_EQ(a->stopColor, Rgb(0, 255, 0));
    vxsvg__parseAttr(p.get(), "stop-opacity", "2");
    EXPECT_FLOAT_EQ(a->stopOpacity, 1.0f);

    const std::string longId(80, 'i');
    vxsvg__parseAttr(p.get(), "id", longId.c_str());
    EXPECT_EQ(std::string(a->id), std::string(63, 'i'));

    // "display" can hide but never show again.
    vxsvg__parseAttr(p.get(), "display", "inline");
    EXPECT_EQ(a->visible, 1);
    vxsvg__parseAttr(p.get(), "display", "none");
    EXPECT_EQ(a->visible, 0);
    vxsvg__parseAttr(p.get(), "display", "inline");
    EXPECT_EQ(a->visible, 0);

    EXPECT_EQ(vxsvg__parseAttr(p.get(), "Fill", "red"), 0);
    EXPECT_EQ(vxsvg__parseAttr(p.get(), "d", "M0 0"), 0);
}

TEST(SvgStyles, AttributeStackDepthIsBounded)
{
    // 130 nested groups, each moving by one unit; the last three share the
    // top entry and keep changing it.
    std::string text = "<svg width='1000' height='1000' viewBox='0 0 1000 1000'>";
    for (int i = 0; i < 130; ++i)
        text += "<g transform='translate(1,0)'>";
    text += "<path d='M0 0 L10 0'/>";
    for (int i = 0; i < 130; ++i)
        text += "</g>";
    text += "<path d='M0 0 L10 0'/></svg>";

    auto p = NewParser();
    ASSERT_TRUE(p);
    std::vector<char> copy(text.begin(), text.end());
    copy.push_back('\0');
    // Calls the splitter with the element handlers directly, so that the parser and its stack can
    // still be looked at afterwards. No content handler is needed.
    vxsvg__parseXML(copy.data(), vxsvg__startElement, vxsvg__endElement, nullptr, p.get());
    EXPECT_EQ(p->attrTop, 0);
    ASSERT_NE(p->image->shapes, nullptr);
    // All 130 moves count, including those of groups that got no entry of their own.
    EXPECT_FLOAT_EQ(p->image->shapes->paths->pts[0], 130.0f);
    ASSERT_NE(p->image->shapes->next, nullptr);
    // After as many closing tags no translation may be left over. Groups beyond the limit must
    // therefore not take away an entry that belongs to an outer group when they close.
    EXPECT_FLOAT_EQ(p->image->shapes->next->paths->pts[0], 0.0f);
}

// --- Transforms and matrices -------------------------------------------------------------------

struct TransformCase
{
    const char* text;
    float x, y;   // point mapped
    float ex, ey; // expected result
};

TEST(SvgTransforms, MapPointsAsListed)
{
    // The rightmost item acts on the point first: "translate(10,0) scale(2)" maps x = 1 to 1 × 2 +
    // 10 = 12, the reverse order to (1 + 10) × 2 = 22. Turning (20, 10) by 90 degrees about (10,
    // 10) takes the offset (10, 0) to (0, 10), hence (10, 20). rotate takes one number or three,
    // so two leave it out.
    const TransformCase cases[] = {
        {"translate(10)", 1, 2, 11, 2},
        {"translate(10, -3)", 1, 2, 11, -1},
        {"scale(2)", 1, 2, 2, 4},
        {"scale(2 3)", 1, 2, 2, 6},
        {"rotate(90)", 1, 0, 0, 1},
        {"rotate(90 10 10)", 20, 10, 10, 20},
        {"translate(10,0) scale(2)", 1, 0, 12, 0},
        {"scale(2) translate(10,0)", 1, 0, 22, 0},
        {"matrix(2,0,0,2,3,4)", 1, 1, 5, 6},
        {"skewX(45)", 0, 1, 1, 1},
        {"skewY(45)", 1, 0, 1, 1},
        // Too many numbers: the item is dropped, the rest still read.
        {"matrix(1 0 0 1 0 0 7) translate(5)", 0, 0, 5, 0},
        {"translate(1 2 3) scale(2)", 1, 1, 2, 2},
        // Too few numbers or missing parentheses: the item is left out.
        {"translate", 1, 1, 1, 1},
        {"translate()", 1, 1, 1, 1},
        {"scale(2", 1, 1, 1, 1},
        {"rotate(30 5)", 1, 1, 1, 1},
        {"matrix(1 2 3)", 1, 1, 1, 1},
        {"skewX()", 1, 1, 1, 1},
        // Names are found anywhere.
        {"xtranslate(3)", 0, 0, 3, 0},
        {"", 4, 5, 4, 5},
        {"translate(1e1,-.5e1)", 0, 0, 10, -5},
    };
    for (const TransformCase& c : cases) {
        // Left unset on purpose of the check: vxsvg__parseTransform has to start from the identity
        // itself, which the empty text relies on.
        float t[6];
        vxsvg__parseTransform(t, c.text);
        float x, y;
        vxsvg__xformPoint(&x, &y, c.x, c.y, t);
        EXPECT_NEAR(x, c.ex, 1e-4f) << c.text;
        EXPECT_NEAR(y, c.ey, 1e-4f) << c.text;
    }
}

TEST(SvgMatrices, InverseAndComposition)
{
    float t[6], inv[6];
    vxsvg__parseTransform(t, "translate(3,4) scale(2) rotate(30)");
    vxsvg__xformInverse(inv, t);
    float x, y, bx, by;
    vxsvg__xformPoint(&x, &y, 7.0f, -2.0f, t);
    // Mapping the result back must return the starting point, whatever order the three items are
    // combined in.
    vxsvg__xformPoint(&bx, &by, x, y, inv);
    EXPECT_NEAR(bx, 7.0f, 1e-4f);
    EXPECT_NEAR(by, -2.0f, 1e-4f);

    // A singular matrix has the identity as its inverse and stays as it is.
    vxsvg__parseTransform(t, "scale(0)");
    vxsvg__xformInverse(inv, t);
    const float identity[6] = {1, 0, 0, 1, 0, 0};
    const float zero[6] = {0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 6; ++i) {
        // Exact comparison is fine here, since the fallback is assigned and not computed.
        EXPECT_EQ(inv[i], identity[i]);
        EXPECT_EQ(t[i], zero[i]);
    }

    // Multiply: t becomes s after t; Premultiply: t after s.
    float a[6], b[6], m[6];
    vxsvg__xformSetTranslation(a, 5, 0);
    vxsvg__xformSetScale(b, 2, 2);
    // Both functions change their first argument in place, so m is filled from a again before the
    // second one.
    std::memcpy(m, a, sizeof(m));
    vxsvg__xformMultiply(m, b);
    vxsvg__xformPoint(&x, &y, 1, 0, m);
    // Moved first, then scaled: (1 + 5) × 2 = 12.
    EXPECT_FLOAT_EQ(x, 12.0f);
    std::memcpy(m, a, sizeof(m));
    vxsvg__xformPremultiply(m, b);
    vxsvg__xformPoint(&x, &y, 1, 0, m);
    // Scaled first, then moved: 1 × 2 + 5 = 7.
    EXPECT_FLOAT_EQ(x, 7.0f);
    vxsvg__xformVec(&x, &y, 1, 0, m);
    // A vector ignores the translation, so the same matrix gives 2 and not 7.
    EXPECT_FLOAT_EQ(x, 2.0f);
}

// --- Curve bounds --------------------------------------------------------------------------------

TEST(SvgCurveBounds, AreTheCurvesNotTheControlPolygons)
{
    struct BoundsCase
    {
        // Start point, two control points and end point, each as x and y; bounds are the smallest
        // x and y, then the largest.
        float curve[8];
        float bounds[4];
    };
    // The first curve peaks at 7.5 although its control points reach 10. The others are a straight
    // line, a flat curve that turns back in x, one that overshoots both its ends in x, and a
    // single point, where no extremum exists to solve for.
    const BoundsCase cases[] = {
        {{0, 0, 0, 10, 10, 10, 10, 0}, {0, 0, 10, 7.5f}},
        {{0, 0, 3, 1, 6, 2, 9, 3}, {0, 0, 9, 3}},
        {{0, 0, 10, 0, 10, 0, 0, 0}, {0, 0, 7.5f, 0}},
        {{0, 0, -5, 5, 15, 5, 10, 0}, {-0.809475f, 0, 10.809475f, 3.75f}},
        {{5, 5, 5, 5, 5, 5, 5, 5}, {5, 5, 5, 5}},
    };
    for (const BoundsCase& c : cases) {
        float b[4];
        vxsvg__curveBounds(b, c.curve);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(b[i], c.bounds[i], 1e-3f) << "case starting " << c.curve[2] << "," << c.curve[3];
    }
    // The midpoint weights are 1/8, 3/8, 3/8 and 1/8, so 3/8 × 10 + 3/8 × 10 = 7.5, the height
    // found for the first curve above.
    EXPECT_NEAR(vxsvg__evalBezier(0.5, 0, 10, 10, 0), 7.5, 1e-12);
}

} // namespace
