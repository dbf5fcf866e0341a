// The XAML and VectorDrawable writers read paint keywords in any letter case,
// as SVG's CSS keywords are read: a drawing spelled with capitals is written
// as the one spelled in lower case.
#include "SvgDomTestSupport.h"

#include <gtest/gtest.h>

using namespace svgdomtest;

namespace {

// Three spellings of one drawing. The first two must be written alike; the last must come out
// differently, or the test would also pass with a writer that ignores the attribute.
struct KeywordCase {
    const char* drawing; // "@" stands for the keyword
    const char* written;
    const char* lower;
    const char* other; // written differently
};

// Each template holds a single "@", as Drawing replaces the first one it finds and leaves others
// in the text.
const char* const kCap = "<svg width='12' height='12'><path d='M2 2h8' stroke='#000' stroke-width='2' "
                         "stroke-linecap='@'/></svg>";
const char* const kJoin = "<svg width='12' height='12'><polyline points='2 8 5 2 8 8' fill='none' stroke='#000' "
                          "stroke-linejoin='@'/></svg>";

// In the last drawing the display keyword decides the size: with "none" what shows ends at 10,
// with "inline" the second rect reaches 50 + 10 = 60.
const KeywordCase kCases[] = {
    {kCap, "Round", "round", "butt"},
    {kCap, "SQUARE", "square", "butt"},
    {kJoin, "Round", "round", "miter"},
    {kJoin, "Bevel", "bevel", "miter"},
    {"<svg width='12' height='12'><path d='M0 0h10v10h-10z' fill-rule='@'/></svg>", "EvenOdd", "evenodd", "nonzero"},
    {"<svg width='12' height='12'><g style='stroke-linecap: @'><path d='M2 2h8' stroke='#000'/></g></svg>", "Round",
     "round", "butt"},
    // Without a size of its own the drawing is as large as what it shows.
    {"<svg><rect width='10' height='10'/><rect x='50' width='10' height='10' display='@'/></svg>", "None", "none",
     "inline"},
};

// The drawing must contain an "@". Without one, find gives npos and replace throws
// std::out_of_range.
std::string Drawing(const char* drawing, const char* keyword)
{
    std::string text = drawing;
    text.replace(text.find('@'), 1, keyword);
    return text;
}

TEST(WriterKeywords, CapitalsAreWrittenAsLowerCase)
{
    // The equality checks compare whole outputs, so a capital that slips through unchanged fails
    // even where a reader would accept it. The inequality checks show that each writer really
    // reads the attribute in question.
    for (const KeywordCase& c : kCases) {
        const auto written = Load(Drawing(c.drawing, c.written));
        const auto lower = Load(Drawing(c.drawing, c.lower));
        const auto other = Load(Drawing(c.drawing, c.other));
        ASSERT_TRUE(written && lower && other) << c.drawing;
        for (const bool minify : {false, true}) {
            const std::string xaml = written->toXAML(nullptr, minify, 3);
            EXPECT_EQ(xaml, lower->toXAML(nullptr, minify, 3)) << c.written << " in " << c.drawing;
            EXPECT_NE(xaml, other->toXAML(nullptr, minify, 3)) << c.written << " in " << c.drawing;
            const std::string vd = written->toVectorDrawable(nullptr, minify, 3);
            EXPECT_EQ(vd, lower->toVectorDrawable(nullptr, minify, 3)) << c.written << " in " << c.drawing;
            EXPECT_NE(vd, other->toVectorDrawable(nullptr, minify, 3)) << c.written << " in " << c.drawing;
        }
    }
}

} // namespace

namespace {

// Every writer's text of a value with white space around it, as an
// attribute and in a style declaration.
std::string AllWriters(const svgdom::Document& doc)
{
    // The outputs are joined in a fixed order, so two documents give equal text when each writer
    // agrees on both, minified or not.
    std::string out;
    for (const bool minify : {false, true}) {
        out += doc.toSVG(nullptr, minify, 3);
        // The older writer starts at the shape itself here, not at the root. The drawings below
        // have either a path or a rect, so the lookup for the other kind finds nothing and is
        // skipped.
        for (svgdom::SVGElement* e : {First(doc, svgdom::ElementID::Path), First(doc, svgdom::ElementID::Rect)})
            if (e)
                out += doc.serializeElement_Old(svgdom::Element(e), nullptr, minify, 3);
        out += doc.toXAML(nullptr, minify, 3);
        out += doc.toVectorDrawable(nullptr, minify, 3);
    }
    return out;
}

TEST(WriterKeywords, ValuesWithWhiteSpaceAroundThemAreWrittenAsWithout)
{
    // Here the "@" stands where a whole attribute goes, so a case can choose its name as well as
    // its value.
    const char* const path = "<svg width='12' height='12'><path d='M2 2h8' stroke='#000' @/></svg>";
    const char* const rect = "<svg width='12' height='12'><rect x='1' y='1' width='8' height='8' @/></svg>";
    // The fields are used in a second sense: the spaced attribute, the same one trimmed, and one
    // with another value. The escapes put a real tab, line feed or carriage return into the value,
    // so more than plain blanks are covered.
    const KeywordCase cases[] = {
        {path, "stroke-linecap='round '", "stroke-linecap='round'", "stroke-linecap='butt'"},
        {path, "stroke-linejoin='\tbevel\n'", "stroke-linejoin='bevel'", "stroke-linejoin='miter'"},
        {path, "stroke-width=' 4 '", "stroke-width='4'", "stroke-width='1'"},
        {path, "stroke-dasharray=' 2 1 '", "stroke-dasharray='2 1'", "stroke-dasharray='none'"},
        {rect, "stroke=' #ff0000 '", "stroke='#ff0000'", "stroke='#000'"},
        {rect, "display='none '", "display='none'", "display='inline'"},
        {rect, "opacity=' 0.5 '", "opacity='0.5'", "opacity='1'"},
        {rect, "style='opacity: 0.5 '", "style='opacity:0.5'", "style='opacity:1'"},
        {rect, "fill=' #FF0000 '", "fill='#FF0000'", "fill='#000'"},
        {path, "fill-rule=' evenodd'", "fill-rule='evenodd'", "fill-rule='nonzero'"},
        {rect, "visibility='hidden\r'", "visibility='hidden'", "visibility='visible'"},
        {rect, "transform=' rotate(30) '", "transform='rotate(30)'", "transform='rotate(0)'"},
        {rect, "rx=' 2 '", "rx='2'", "rx='0'"},
    };
    // Spaced and trimmed are compared over the joined text of the writers, while the check that
    // the value counts uses the XAML writer alone. The brackets in the message make blanks at the
    // ends visible.
    for (const KeywordCase& c : cases) {
        const auto spaced = Load(Drawing(c.drawing, c.written));
        const auto trimmed = Load(Drawing(c.drawing, c.lower));
        const auto other = Load(Drawing(c.drawing, c.other));
        ASSERT_TRUE(spaced && trimmed && other) << c.written;
        EXPECT_EQ(AllWriters(*spaced), AllWriters(*trimmed)) << "[" << c.written << "]";
        // The XAML writer reads each of them: the value counts.
        EXPECT_NE(trimmed->toXAML(nullptr, false, 3), other->toXAML(nullptr, false, 3)) << c.lower;
    }
}

} // namespace
