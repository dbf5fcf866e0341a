#include <string>

#include <gtest/gtest.h>

#include "vectorout/XamlTransforms.h"

namespace {

// The matrix of a transform list as "a b c d e f", or "unreadable".
std::string Matrix(const std::string& text)
{
    vxXamlMatrix matrix;
    if (!VxReadSvgTransform(wxString::FromUTF8(text), matrix))
        return "unreadable";
    return VxXamlMatrixText(matrix, ' ').utf8_string();
}

TEST(XamlTransforms, EveryKindAndListIsOneMatrix)
{
    const std::pair<const char*, const char*> cases[] = {
        {"matrix(1 2 3 4 5 6)", "1 2 3 4 5 6"},
        {"matrix(1,0,0,1,-0.5,1e2)", "1 0 0 1 -0.5 100"},
        {"translate(5)", "1 0 0 1 5 0"},
        {"translate(5,-6)", "1 0 0 1 5 -6"},
        {"translate(5-6)", "1 0 0 1 5 -6"},
        {"scale(2)", "2 0 0 2 0 0"},
        {"scale(2 3)", "2 0 0 3 0 0"},
        {"rotate(90)", "0 1 -1 0 0 0"},
        {"rotate(90 10 20)", "0 1 -1 0 30 10"},
        {"rotate(30)", "0.866025 0.5 -0.5 0.866025 0 0"},
        {"skewX(45)", "1 0 1 1 0 0"},
        {"skewY(45)", "1 1 0 1 0 0"},
        // Lists apply right to left: the last function acts first.
        {"translate(10 20) scale(2)", "2 0 0 2 10 20"},
        {"scale(2) translate(10 20)", "2 0 0 2 20 40"},
        {"translate(10)rotate(90)", "0 1 -1 0 10 0"},
        {"\n translate(10,20) ,\tscale( 2 )\n", "2 0 0 2 10 20"},
        {"rotate(45 , 10 , 20)", "0.707107 0.707107 -0.707107 0.707107 17.0711 -1.2132"},
        {"translate(1 1) translate(-1 -1)", "1 0 0 1 0 0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Matrix(c.first), c.second) << c.first;
}

// What a renderer refuses is left untransformed, never written half-read.
TEST(XamlTransforms, TextsThatAreNoTransformListAreUnreadable)
{
    const char* const cases[] = {
        "",
        "   ",
        "rotate(30 6 4",    // no closing parenthesis
        "rotate(30 6)",     // two arguments
        "translate()",      // none
        "translate(1 2 3)", // three
        "matrix(1 0 0 1 0)",
        "skewX(1 2)",
        "foo(1)",
        "Rotate(30)", // names are case-sensitive
        "translate(1,)",
        "translate(,1)",
        "translate(1) junk",
        "translate(1),",
        ", translate(1)",
        "translate(1)) scale(2)",
        "translate(1px)",
        "rotate(30deg)",
        "translate (1 ) scale",
    };
    for (const char* text : cases)
        EXPECT_EQ(Matrix(text), "unreadable") << '"' << text << '"';
}

// The output factor multiplies what the drawing's rescaling multiplies, so a
// drawing enlarged by ten and written at 0.1 keeps its own numbers.
TEST(XamlTransforms, TheFactorMovesTranslationsAndCentres)
{
    const struct {
        const char* text;
        double factor;
        const char* matrix;
    } cases[] = {
        {"matrix(1 0 0 1 125 -30)", 0.1, "1 0 0 1 12.5 -3"},
        {"translate(100 200)", 0.1, "1 0 0 1 10 20"},
        {"rotate(90 100 100)", 0.1, "0 1 -1 0 20 0"},
        {"rotate(30 60 40)", 0.1, "0.866025 0.5 -0.5 0.866025 2.80385 -2.4641"},
        {"translate(50 0) rotate(90)", 0.1, "0 1 -1 0 5 0"},
        {"translate(10 20)", 1, "1 0 0 1 10 20"},
        {"translate(10 20", 0.1, "unreadable"},
    };
    for (const auto& c : cases) {
        vxXamlMatrix matrix;
        const bool read = VxXamlTransformAtScale(c.text, c.factor, matrix);
        EXPECT_EQ(read ? VxXamlMatrixText(matrix, ' ').utf8_string() : std::string("unreadable"), c.matrix)
            << c.text;
    }
    // A drawing enlarged by ten for composition (its scale arguments with it)
    // comes back with the scale it was drawn with.
    vxXamlMatrix matrix;
    ASSERT_TRUE(VxXamlTransformAtScale("translate(100 200) scale(20)", 0.1, matrix));
    EXPECT_EQ(VxXamlMatrixText(matrix, ','), "2,0,0,2,10,20");
}

} // namespace
