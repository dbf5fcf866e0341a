#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "ui/TextRoutines.h"

namespace {

// Every character 10 pixels wide, except "W" (25) and "." (4).
int Measure(const wxString& text)
{
    int width = 0;
    for (wxUniChar c : text)
        width += c == 'W' ? 25 : c == '.' ? 4 : 10;
    return width;
}

vxTwoLineLabel Layout(const wxString& text, int width)
{
    return VxLayoutTwoLineLabel(text, width, Measure);
}

} // namespace

TEST(TwoLineLabel, TextAsWideAsTheRectangleStaysOnOneLine)
{
    const vxTwoLineLabel label = Layout("abcd", 40);
    EXPECT_FALSE(label.twoLines);
    EXPECT_EQ(label.first, "abcd");
    EXPECT_EQ(label.firstX, 0);

    const vxTwoLineLabel centred = Layout("ab", 45);
    EXPECT_EQ(centred.firstX, 12); // (45 - 20) / 2 truncated
}

TEST(TwoLineLabel, OnePixelWiderSplitsAndRejectsAPrefixExactlyAsWide)
{
    // "abcde" is 50 wide in 49: prefixes 10..40 fit, "abcde" itself is never a prefix.
    vxTwoLineLabel label = Layout("abcde", 49);
    EXPECT_TRUE(label.twoLines);
    EXPECT_EQ(label.first, "abcd");
    EXPECT_EQ(label.second, "e");
    EXPECT_EQ(label.secondX, (49 - 10) / 2);

    // In 40 the 40-wide prefix "abcd" is not accepted.
    label = Layout("abcdef", 40);
    EXPECT_EQ(label.first, "abc");
    EXPECT_EQ(label.second, "def");
}

TEST(TwoLineLabel, HyphensAreMeasuredAndDrawnAsSpaces)
{
    const vxTwoLineLabel label = Layout("arrow-left", 200);
    EXPECT_EQ(label.first, "arrow left");
}

TEST(TwoLineLabel, LongSecondLineEndsWithAnEllipsis)
{
    // 20 characters in 60: "abcde" (50) first, then 15 left of 150 > 60.
    const vxTwoLineLabel label = Layout("abcdefghijklmnopqrst", 60);
    EXPECT_EQ(label.first, "abcde");
    // Removing characters until rest + "..." (12) <= 60: "fghi" 40 + 12.
    EXPECT_EQ(label.second, "fghi");
    EXPECT_EQ(label.ellipsis, "...");
    EXPECT_EQ(label.secondX, (60 - 52) / 2);
    EXPECT_EQ(label.ellipsisX, label.secondX + 40);
}

TEST(TwoLineLabel, SingleWideCharacterKeepsItselfAndWhatFitsOfTheEllipsis)
{
    // "W" (25) in 20: no prefix, the whole text goes to the second line, which
    // keeps its one character; no dot fits beside it.
    vxTwoLineLabel label = Layout("W", 20);
    EXPECT_TRUE(label.twoLines);
    EXPECT_EQ(label.first, "");
    EXPECT_EQ(label.second, "W");
    EXPECT_EQ(label.ellipsis, "");

    // "WW" (50) in 30: "W" (25) is the first line, the second fits whole.
    label = Layout("WW", 30);
    EXPECT_EQ(label.first, "W");
    EXPECT_EQ(label.second, "W");
    EXPECT_EQ(label.ellipsis, "");
    EXPECT_EQ(label.secondX, (30 - 25) / 2);

    // "Wab" in 24: nothing fits first, "Wab" (45) trimmed to "W" (25) then
    // "..." shrinks to nothing since 25 > 24 already.
    label = Layout("Wab", 24);
    EXPECT_EQ(label.first, "");
    EXPECT_EQ(label.second, "W");
    EXPECT_EQ(label.ellipsis, "");

    // The second line keeps one character and part of the dots: "abWWW" in
    // 30 gives "ab", then "W" (25) with "." (4).
    label = Layout("abWWW", 30);
    EXPECT_EQ(label.first, "ab");
    EXPECT_EQ(label.second, "W");
    EXPECT_EQ(label.ellipsis, ".");
    EXPECT_EQ(label.secondX, 0);
    EXPECT_EQ(label.ellipsisX, 25);
}

TEST(TwoLineLabel, DrawingRestoresTheCallersClipping)
{
    wxBitmap bitmap(120, 60);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetTextForeground(*wxBLACK);
    dc.SetClippingRegion(wxRect(0, 0, 100, 50));
    DrawTextFormattedTwoLines(&dc, "a-rather-long-label-for-two-lines", wxRect(10, 10, 60, 30));
    wxRect box;
    ASSERT_TRUE(dc.GetClippingBox(box));
    EXPECT_EQ(box, wxRect(0, 0, 100, 50));
    dc.DestroyClippingRegion();
    dc.SelectObject(wxNullBitmap);

    // Something was drawn inside the label rectangle and nothing outside it.
    const wxImage image = bitmap.ConvertToImage();
    int inside = 0, outside = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 120; ++x) {
            const bool dark = image.GetRed(x, y) < 128;
            if (wxRect(10, 10, 60, 30).Contains(x, y))
                inside += dark;
            else
                outside += dark;
        }
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
}
