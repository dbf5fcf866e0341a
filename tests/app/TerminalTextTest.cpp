/*
 * Checks how text from outside is made fit to print: argument bytes that are not UTF-8 stay
 * recognisable after conversion to wxString, and they and control characters are shown as \x and
 * two hex digits. Valid non-ASCII text passes unchanged.
 */
#include <gtest/gtest.h>

#include "app/TerminalText.h"

namespace {

// Each byte of a bad sequence is escaped by itself, while good text around it stays: "a\xE2\x86"
// keeps its "a". The last row would decode to 0x110000, one past the highest Unicode value.
TEST(TerminalText, ArgumentBytesThatAreNotUtf8AreKeptApart)
{
    const struct {
        const char* bytes;
        const char* escaped; // as a message shows the text
        bool notUtf8;
    } cases[] = {
        {"plain/path", "plain/path", false},
        {"caf\xC3\xA9/\xE2\x86\x92/\xF0\x9F\x98\x80", "caf\xC3\xA9/\xE2\x86\x92/\xF0\x9F\x98\x80", false},
        {"caf\xE9", "caf\\xE9", true},
        {"out\xFF\xFE", "out\\xFF\\xFE", true},
        // Overlong forms, surrogates and cut sequences are no UTF-8.
        {"\xC0\xAF", "\\xC0\\xAF", true},
        {"\xED\xA0\x80", "\\xED\\xA0\\x80", true},
        {"a\xE2\x86", "a\\xE2\\x86", true},
        {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80", true},
    };
    for (const auto& c : cases) {
        const wxString text = VxTextFromArgumentBytes(c.bytes);
        EXPECT_EQ(VxHasBytesNotUtf8(text), c.notUtf8) << c.escaped;
        EXPECT_EQ(VxEscapeControlCharacters(text).utf8_string(), c.escaped);
    }
}

TEST(TerminalText, EveryControlCharacterIsEscaped)
{
    // The literal is split after some escapes because a hex escape takes in every hex digit that
    // follows, so "\x7F" and "d" must not touch.
    const wxString text = wxString::FromUTF8("a\x1B[2J\tb\nc\x7F"
                                             "d\xC2\x9B"
                                             "e\xC2\x85"
                                             "f\xC2\xA0g");
    EXPECT_EQ(VxEscapeControlCharacters(text).utf8_string(),
              "a\\x1B[2J\\x09b\\x0Ac\\x7Fd\\x9Be\\x85f\xC2\xA0g");
    // With the second argument true the line feed stays as it is, while the tab is still escaped.
    EXPECT_EQ(VxEscapeControlCharacters(text, true).utf8_string(),
              "a\\x1B[2J\\x09b\nc\\x7Fd\\x9Be\\x85f\xC2\xA0g");
}

} // namespace
