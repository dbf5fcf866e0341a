/*
 * Pins down the conversions between lists and separated text, and the small text helpers beside
 * them. Integer lists use semicolons and string lists use bars. Helpers that write through an
 * output argument are given one with old content, so a function that appended instead of replacing
 * would fail. The remaining tests cover sorting, cutting at a marker, counting a character and
 * picking or splitting fields.
 */
#include <climits>

#include <gtest/gtest.h>

#include "app/StringLists.h"

namespace {

wxArrayInt Ints(std::initializer_list<int> values)
{
    wxArrayInt out;
    for (int v : values)
        out.push_back(v);
    return out;
}

wxArrayString Strings(std::initializer_list<const char*> values)
{
    wxArrayString out;
    for (const char* v : values)
        out.push_back(v);
    return out;
}

} // namespace

TEST(StringLists, IntArrayToStringJoinsWithSemicolons)
{
    const struct {
        wxArrayInt values;
        const char* text;
    } cases[] = {
        {Ints({16, 32, 48}), "16;32;48"}, {Ints({64}), "64"}, {Ints({}), ""}, {Ints({-5, 0}), "-5;0"},
    };
    for (const auto& c : cases) {
        wxString text = "stale";
        IntArrayToString(c.values, text);
        EXPECT_EQ(text, c.text);
    }
}

// An empty or non-numeric field reads as 0, so "16;;48" keeps three values, while a separator at
// the very end adds none. Numbers too large for an int stop at INT_MAX or INT_MIN, and "010" is
// decimal ten, not octal eight.
TEST(StringLists, StringToIntArrayReadsOneValuePerField)
{
    const struct {
        const char* text;
        wxArrayInt values;
    } cases[] = {
        {"16;32;48", Ints({16, 32, 48})},
        {"64", Ints({64})},
        {"", Ints({})},
        {"16;;48", Ints({16, 0, 48})},
        {"16;32;", Ints({16, 32})},
        {"x;7", Ints({0, 7})},
        {"99999999999;-99999999999", Ints({INT_MAX, INT_MIN})},
        {"010", Ints({10})},
    };
    for (const auto& c : cases) {
        // Seven old values, more than any row expects, show leftovers if the list is not emptied
        // first.
        wxArrayInt values = Ints({1, 2, 3, 4, 5, 6, 7});
        StringToIntArray(c.text, values);
        EXPECT_EQ(values, c.values) << c.text;
    }
}

// Joining {"a", "b", ""} gives "a|b|", but reading that back gives two elements because the final
// bar closes "b" and opens nothing. Empty elements at the start or in the middle survive, as "|a"
// and "a||b" show.
TEST(StringLists, StringListsRoundTripExceptTrailingEmptyElements)
{
    wxString text;
    StringArrayToString(Strings({"a", "b", ""}), text);
    EXPECT_EQ(text, "a|b|");

    const struct {
        const char* text;
        wxArrayString strings;
    } cases[] = {
        {"a|b|", Strings({"a", "b"})},
        {"a||b", Strings({"a", "", "b"})},
        {"|a", Strings({"", "a"})},
        {"", Strings({})},
        {"one", Strings({"one"})},
        {"a b|c d", Strings({"a b", "c d"})},
    };
    for (const auto& c : cases) {
        wxArrayString strings = Strings({"old", "old"});
        StringToStringArray(c.text, strings);
        EXPECT_EQ(strings, c.strings) << c.text;
    }
}

TEST(StringLists, SortFunctionsOrderIntArrays)
{
    // INT_MIN and INT_MAX are in the list because a comparison by subtraction would overflow on
    // them and could sort them wrongly. The repeated 16 must be kept.
    wxArrayInt values = Ints({48, 16, INT_MIN, 32, INT_MAX, 16});
    values.Sort(ArrayInt_CMP_Up);
    EXPECT_EQ(values, Ints({INT_MIN, 16, 16, 32, 48, INT_MAX}));
    values.Sort(ArrayInt_CMP_Down);
    EXPECT_EQ(values, Ints({INT_MAX, 48, 32, 16, 16, INT_MIN}));
}

// The marker and what follows it are dropped, including later markers. Text without the marker
// comes back whole.
TEST(StringLists, TrimAtStringCutsAtTheFirstMarker)
{
    EXPECT_EQ(vxTrimAtString("<items/>@@junk@@more", "@@"), "<items/>");
    EXPECT_EQ(vxTrimAtString("no marker", "@@"), "no marker");
    EXPECT_EQ(vxTrimAtString("@@", "@@"), "");
    EXPECT_EQ(vxTrimAtString("", "@@"), "");
}

TEST(StringLists, CountCharCountsEveryOccurrence)
{
    EXPECT_EQ(vxCountChar("translate(1,2) scale(3)", '('), 2);
    EXPECT_EQ(vxCountChar("", ','), 0);
    EXPECT_EQ(vxCountChar(",,,", ','), 3);
    // Counting goes by characters, not bytes: the text holds two accented letters of two UTF-8
    // bytes each, and the count is 2.
    EXPECT_EQ(vxCountChar(wxString::FromUTF8("\xc3\xa9t\xc3\xa9"), wxUniChar(0xE9)), 2);
}

// Columns count from 0. A column below 0 or past the end gives an empty text, the same as a field
// that is really empty, so callers cannot tell the two apart from the result.
TEST(StringLists, GetStringAtColumnPicksOneField)
{
    const struct {
        const char* text;
        int n;
        char separator;
        const char* field;
    } cases[] = {
        {"fill:red;stroke:none", 0, ';', "fill:red"},
        {"fill:red;stroke:none", 1, ';', "stroke:none"},
        {"fill:red;stroke:none", 2, ';', ""},
        {"fill:red;stroke:none", -1, ';', ""},
        {"fill:red;stroke:none;", 1, ';', "stroke:none"},
        {"fill:red;stroke:none;", 2, ';', ""},
        {"fill:red;stroke:none;", 3, ';', ""},
        {"a;;c", 1, ';', ""},
        {"a;;c", 2, ';', "c"},
        {";a", 0, ';', ""},
        {"", 0, ';', ""},
        {"whole", 0, ';', "whole"},
        {"whole", 1, ';', ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetStringAtColumn(c.text, c.n, c.separator), c.field) << c.text << " #" << c.n;
}

// Later separators stay in the second part, so "font:a:b" gives "font" and "a:b". Without a
// separator the whole text is the first part and the second is emptied.
TEST(StringLists, SplitStringSplitsAtTheFirstSeparator)
{
    const struct {
        const char* text;
        const char* before;
        const char* after;
    } cases[] = {
        {"fill:red", "fill", "red"},
        {"none", "none", ""},
        {"font:a:b", "font", "a:b"},
        {":x", "", "x"},
        {"x:", "x", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        wxString before = "stale", after = "stale";
        SplitString(c.text, ':', before, after);
        EXPECT_EQ(before, c.before) << c.text;
        EXPECT_EQ(after, c.after) << c.text;
    }
    // The outputs may be the input itself.
    wxString text = "name:value";
    wxString after;
    // Here text is both input and first output. Overwriting it with "name" before "value" has been
    // taken out would lose the second part.
    SplitString(text, ':', text, after);
    EXPECT_EQ(text, "name");
    EXPECT_EQ(after, "value");
}
