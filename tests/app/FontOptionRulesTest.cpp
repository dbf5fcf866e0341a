/*
 * Runs tables of good and bad input through the two checks on font options, the font name and the
 * first character index. An index is either decimal digits or an x of either case followed by
 * hexadecimal digits, with nothing before, between or after them.
 */
#include <gtest/gtest.h>

#include "app/FontOptionRules.h"

namespace {

TEST(FontOptionRules, FontNamesThatCanNameFilesAndFamilies)
{
    struct Case {
        wxString name;
        bool valid;
    };
    // Blanks, dots and accented letters pass. Path separators, quotes and control characters do
    // not, including 7F and 85, which lie above the ASCII blanks.
    const Case cases[] = {
        {"Icons", true},
        {"My Icons 2", true},
        {" Leading space", true},
        {wxString::FromUTF8("Ic\xC3\xB4nes"), true},
        {"a-b_c.d", true},
        {"", false},
        {"a/b", false},
        {"../up", false},
        {"a\\b", false},
        {"say \"hi\"", false},
        {"it's", false},
        {"tab\there", false},
        {"line\nbreak", false},
        {wxString("nul") + wxUniChar(0x7F), false},
        {wxString("c1") + wxUniChar(0x85), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VxIsValidFontName(c.name), c.valid) << c.name;
}

TEST(FontOptionRules, FirstIndexFormsAndRange)
{
    struct Case {
        wxString index;
        bool valid;
    };
    // 1114111 equals x10FFFF, the last Unicode code point, and one more is refused. The 20-digit
    // values exceed 64 bits and must not wrap round into the range.
    const Case cases[] = {
        {"xE000", true},
        {"XE000", true},
        {"xe000", true},
        {"57344", true},
        {"0", true},
        {"x0", true},
        {"x10FFFF", true},
        {"1114111", true},
        {"x0000000000010FFFF", true}, // leading zeros do not count against the range
        {"x110000", false},
        {"1114112", false},
        {"xFFFFFFFFFFFFFFFFFFFF", false},
        {"99999999999999999999", false},
        {"", false},
        {"x", false},
        {"X", false},
        {" 57344", false},
        {"x E000", false},
        {"0x10", false},
        {"x0x10", false},
        {"12a", false},
        {"-1", false},
        {"+5", false},
        {"x-1", false},
        {"xG", false},
        {wxString("x") + wxUniChar(0xFF10), false}, // a full-width digit is no digit here
    };
    for (const Case& c : cases)
        EXPECT_EQ(VxIsValidFontCharStartIndex(c.index), c.valid) << c.index;
}

} // namespace
