// Every writer that shortens numbers keeps them apart: numbers written as
// close together as SVG allows read back, after writing, as the same
// numbers within the writer's rounding, in every path command (arc flags
// included), in points and in the XAML writer's number lists.
#include "SvgDomTestSupport.h"
#include "support/SvgNumberReading.h"
#include "svgdom/Minify.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <regex>

using namespace svgdomtest;
using namespace svgnumbers;

namespace {

constexpr int kPrecision = 3;
constexpr double kRounding = 0.0005;

// Path data with "@" for the pair: every command, absolute and relative,
// and the arguments around the arc flags, written with and without
// separators.
const char* const kPaths[] = {
    "M@",
    "M0 0L@",
    "m0 0l1 1 @",
    "M0 0H@",
    "M0 0v@",
    "M0 0C@ 1 1 2 2",
    "M0 0c1 1 @ 2 2",
    "M0 0C1 1 2 2 @",
    "M0 0S@ 2 2",
    "M0 0q1 1 @",
    "M0 0T@",
    "M0 0A@ 0 1 0 5 5",
    "M0 0a5 5 0 1 0 @",
    "M0 0a5 5 0 10@",
    "M0 0A5 5 0 01@",
    "M0 0a5 5 0 0 1 1 1 5 5 0 10@",
    "M0 0L1 1ZM@",
};

std::string WithPair(const char* text, const char* pair)
{
    std::string s = text;
    s.replace(s.find('@'), 1, pair);
    return s;
}

// Whether the written path data reads as the source does, number for
// number within the rounding.
void ExpectSamePath(const std::string& source, const std::string& written, const std::string& where)
{
    const auto expected = ReadPathData(source);
    ASSERT_TRUE(expected) << source;
    const auto read = ReadPathData(written);
    ASSERT_TRUE(read) << where << ": " << source << " written as " << written;
    ASSERT_EQ(read->size(), expected->size()) << where << ": " << source << " written as " << written;
    for (size_t i = 0; i < read->size(); ++i) {
        EXPECT_EQ((*read)[i].letter, (*expected)[i].letter) << where << ": " << written;
        EXPECT_TRUE(WithinRounding((*expected)[i].number, (*read)[i].number, kRounding))
            << where << ": " << source << " written as " << written << ", item " << i;
    }
}

void ExpectSameNumbers(const std::vector<double>& expected, const std::string& written, const std::string& where)
{
    const auto read = ReadNumberList(written);
    ASSERT_TRUE(read) << where << ": " << written;
    ASSERT_EQ(read->size(), expected.size()) << where << ": " << written;
    for (size_t i = 0; i < read->size(); ++i)
        EXPECT_TRUE(WithinRounding(expected[i], (*read)[i], kRounding)) << where << ": " << written << ", item " << i;
}

// The value of the first attribute of that name in a written text.
std::string AttributeText(const std::string& text, const std::string& name)
{
    const std::regex re("[ \\n]" + name + "=\"([^\"]*)\"");
    std::smatch m;
    return std::regex_search(text, m, re) ? m[1].str() : std::string("(missing)");
}

std::unique_ptr<svgdom::Document> PathDocument(const std::string& d)
{
    return Load("<svg width='24' height='24'><path d='" + d + "'/></svg>");
}

TEST(WrittenNumbers, PathDataOfEveryWriter)
{
    for (const char* pair : kTouchingPairs) {
        for (const char* path : kPaths) {
            const std::string d = WithPair(path, pair);
            const auto doc = PathDocument(d);
            ASSERT_TRUE(doc) << d;
            const svgdom::Element element(First(*doc, svgdom::ElementID::Path));

            const auto rewritten = Load(doc->toSVG(nullptr, true, kPrecision));
            ASSERT_TRUE(rewritten) << d;
            ExpectSamePath(d, First(*rewritten, svgdom::ElementID::Path)->getAttribute(svgdom::PropertyID::D),
                           "minified svg");
            ExpectSamePath(d, AttributeText(doc->serializeElement_Old(element, nullptr, true, kPrecision), "d"),
                           "older svg");
            ExpectSamePath(d, AttributeText(doc->toVectorDrawable(nullptr, true, kPrecision), "android:pathData"),
                           "vector drawable");
            // WPF's path markup starts with the fill rule.
            const std::string data = AttributeText(doc->toXAML(nullptr, true, kPrecision), "Data");
            ExpectSamePath(d, std::regex_replace(data, std::regex("^F[01] "), ""), "xaml");
        }
    }
}

TEST(WrittenNumbers, PointsOfTheVectorDrawableWriter)
{
    const char* const lists[] = {"@ 20 20", "20 20 @", "1 1 @ 5 5"};
    for (const char* pair : kTouchingPairs) {
        for (const char* list : lists) {
            const std::string points = WithPair(list, pair);
            const auto expected = ReadNumberList(points);
            ASSERT_TRUE(expected) << points;
            for (const char* kind : {"polygon", "polyline"}) {
                const auto doc = Load(std::string("<svg width='24' height='24'><") + kind + " points='" + points +
                                      "'/></svg>");
                ASSERT_TRUE(doc) << points;
                for (const bool minify : {false, true}) {
                    const std::string d =
                        AttributeText(doc->toVectorDrawable(nullptr, minify, kPrecision), "android:pathData");
                    // The numbers between "M" and the closing "Z".
                    ExpectSameNumbers(*expected, std::regex_replace(d, std::regex("[MZ]"), " "),
                                      std::string(kind) + (minify ? ", minified" : ""));
                }
            }
        }
    }
}

TEST(WrittenNumbers, TransformsAndDashesOfTheXamlWriter)
{
    for (const char* pair : kTouchingPairs) {
        const auto numbers = ReadNumberList(pair);
        ASSERT_TRUE(numbers) << pair;
        // A dash list is read item by item between separators.
        std::string dashList = "1";
        for (size_t i = 0; i < std::strlen(pair);) {
            const size_t n = NumberLength(pair, i);
            if (n == 0) {
                ++i;
                continue;
            }
            dashList += ' ' + std::string(pair + i, n);
            i += n;
        }
        const auto doc = Load(std::string("<svg width='24' height='24'><g transform='matrix(1 0 0 1 ") + pair +
                              ")'><path d='M0 0h9' stroke='#000' stroke-dasharray='" + dashList + "'/></g></svg>");
        ASSERT_TRUE(doc) << pair;
        for (const bool minify : {false, true}) {
            const std::string xaml = doc->toXAML(nullptr, minify, kPrecision);
            std::vector<double> matrix = {1, 0, 0, 1};
            matrix.insert(matrix.end(), numbers->begin(), numbers->end());
            ExpectSameNumbers(matrix, AttributeText(xaml, "RenderTransform"), "RenderTransform");
            // A negative dash makes the list invalid: the stroke is solid.
            if (std::any_of(numbers->begin(), numbers->end(), [](double n) { return n < 0.0; }))
                continue;
            // Dashes are counted in stroke widths (here 1); an odd list repeats.
            std::vector<double> dashes = {1};
            dashes.insert(dashes.end(), numbers->begin(), numbers->end());
            if (dashes.size() % 2)
                dashes.insert(dashes.end(), dashes.begin(), dashes.end());
            ExpectSameNumbers(dashes, AttributeText(xaml, "StrokeDashArray"), "StrokeDashArray");
        }
    }
}

} // namespace
