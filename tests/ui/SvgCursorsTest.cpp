// Icons and cursors drawn from SVG text: their pictures, hot spots and
// sizes, and that the window system takes them.

#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <wx/bitmap.h>
#include <wx/image.h>

#include "ui/SvgCursors.h"

namespace {

// A square whose left half is opaque red.
const char* const kHalfRedSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='5' height='10' fill='#FF0000'/></svg>";

// Pairs the two properties so that a test can compare them from a single reading of the image.
struct CursorPicture {
    wxSize size;
    wxPoint hotSpot;
};

// The picture's size and the hot spot it hands to the cursor.
CursorPicture PictureOf(const wxImage& image)
{
    // The hot spot travels as two integer options on the image. An option that was not set reads
    // as 0, so a (0, 0) result alone does not prove that it was stored.
    return {image.GetSize(), wxPoint(image.GetOptionInt(wxIMAGE_OPTION_CUR_HOTSPOT_X),
                                     image.GetOptionInt(wxIMAGE_OPTION_CUR_HOTSPOT_Y))};
}

// A cursor the window system has taken.
bool IsMade(const wxCursor& cursor)
{
    // IsOk covers the wx object; the GDK check also requires a real native cursor behind it.
    return cursor.IsOk() && GDK_IS_CURSOR(cursor.GetCursor());
}

} // namespace

TEST(SvgIcons, IconHasTheAskedSizeAndThePicture)
{
    const wxIcon icon = CreateIconFromSvgResource(kHalfRedSvg, 32);
    ASSERT_TRUE(icon.IsOk());
    EXPECT_EQ(icon.GetWidth(), 32);
    EXPECT_EQ(icon.GetHeight(), 32);
    wxBitmap bitmap;
    bitmap.CopyFromIcon(icon);
    const wxImage image = bitmap.ConvertToImage();
    // At 32 pixels the red half covers columns 0 to 15, so column 4 must be red and column 28
    // clear.
    EXPECT_EQ(image.GetRed(4, 16), 255);
    EXPECT_EQ(image.GetAlpha(4, 16), 255);
    EXPECT_EQ(image.GetAlpha(28, 16), 0);
    EXPECT_FALSE(CreateIconFromSvgResource("<nothing", 32).IsOk());
}

TEST(SvgCursors, CursorHasItsSizeAndHotSpot)
{
    const struct {
        int x, y;
        wxPoint expected;
    } cases[] = {
        {5, 7, wxPoint(5, 7)},
        {0, 0, wxPoint(0, 0)},
        {40, -3, wxPoint(31, 0)}, // brought to the nearest edge
    };
    // Valid positions run from 0 to 31 on a 32-pixel cursor, so 40 becomes 31 and -3 becomes 0.
    for (const auto& c : cases) {
        const wxImage image = VxCursorImageFromSvgResource(kHalfRedSvg, 32, c.x, c.y);
        const CursorPicture picture = PictureOf(image);
        EXPECT_EQ(picture.size, wxSize(32, 32));
        EXPECT_EQ(picture.hotSpot, c.expected);
        EXPECT_EQ(image.GetRed(4, 16), 255);
        EXPECT_EQ(image.GetAlpha(28, 16), 0);
        EXPECT_TRUE(IsMade(CreateCursorFromSvgResource(kHalfRedSvg, 32, c.x, c.y)));
    }
    EXPECT_FALSE(VxCursorImageFromSvgResource("<nothing", 32, 0, 0).IsOk());
    EXPECT_FALSE(CreateCursorFromSvgResource("<nothing", 32, 0, 0).IsOk());
}

TEST(SvgCursors, HiDpiCursorIsDrawnForEachScale)
{
    // Size and hot spot are given for scale 1.0; the other scales are derived from them.
    const HiDpiCursor cursor = CreateHiDpiCursorFromSvgResource(kHalfRedSvg, 24, 4, 6);
    ASSERT_TRUE(cursor.IsOk());
    EXPECT_EQ(cursor.GetSize(), 24);
    EXPECT_EQ(cursor.GetHotSpot(), wxPoint(4, 6));
    const struct {
        double scale;
        int pixels;
        wxPoint hotSpot;
    } cases[] = {
        {1.0, 24, wxPoint(4, 6)},
        {1.5, 36, wxPoint(6, 9)},
        {2.0, 48, wxPoint(8, 12)},
        {0.5, 24, wxPoint(4, 6)}, // never drawn below its own size
    };
    // At 1.5 the side is 24 x 1.5 = 36 and the hot spot (4 x 1.5, 6 x 1.5) = (6, 9), so it stays
    // on the same point of the picture.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        const wxImage image = cursor.GetImage(c.scale);
        const CursorPicture picture = PictureOf(image);
        EXPECT_EQ(picture.size, wxSize(c.pixels, c.pixels));
        EXPECT_EQ(picture.hotSpot, c.hotSpot);
        // The probes sit at a quarter and three quarters of the width. At 36 pixels that is
        // columns 9 and 27, on either side of the edge at 18.
        EXPECT_EQ(image.GetRed(c.pixels / 4, c.pixels / 2), 255);
        EXPECT_EQ(image.GetAlpha(c.pixels * 3 / 4, c.pixels / 2), 0);
        // Held by reference because the check below compares addresses; a copy would have an
        // address of its own.
        const wxCursor& drawn = cursor.GetCursor(c.scale);
        EXPECT_TRUE(IsMade(drawn));
        // Made once per scale and kept.
        EXPECT_EQ(&cursor.GetCursor(c.scale), &drawn);
    }
    // Without a window to take a scale from, the cursor for 1.0 is used, and it is the same cached
    // object.
    EXPECT_EQ(&cursor.GetCursorFor(nullptr), &cursor.GetCursor(1.0));

    // Text that cannot be parsed still gives an object that can be queried at any of these scales,
    // with invalid results.
    const HiDpiCursor broken = CreateHiDpiCursorFromSvgResource("<nothing", 24, 0, 0);
    EXPECT_FALSE(broken.IsOk());
    EXPECT_FALSE(broken.GetCursor(2.0).IsOk());
    EXPECT_FALSE(broken.GetImage(1.0).IsOk());
}
