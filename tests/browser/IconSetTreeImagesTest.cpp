/*
 * Draws opaque squares of several sizes into a tree image cell and measures where the opaque
 * pixels end up, which shows the centring, the one-pixel lift and the scaling.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/image.h>

#include "browser/IconSetTree.h"

namespace {

// An opaque square of one colour.
wxBitmapBundle Square(int size)
{
    wxImage image(size, size);
    image.SetRGB(wxRect(0, 0, size, size), 200, 10, 10);
    // Adds a fully opaque alpha channel; OpaqueArea counts nothing in an image without one.
    image.InitAlpha();
    return wxBitmapBundle(wxBitmap(image, 32));
}

// The rows and columns of the cell that hold anything opaque.
wxRect OpaqueArea(const wxImage& image)
{
    // The bounds start inverted, so right stays -1 when no opaque pixel is found and the result is
    // an empty rectangle.
    int left = image.GetWidth(), top = image.GetHeight(), right = -1, bottom = -1;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.HasAlpha() && image.GetAlpha(x, y) > 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    // Both corners belong to the rectangle: columns 4 to 19 make a width of 16.
    return right < 0 ? wxRect() : wxRect(wxPoint(left, top), wxPoint(right, bottom));
}

} // namespace

TEST(IconSetTreeImages, BitmapsAreCentredOnePixelHighInTheirCell)
{
    struct Case {
        const char* what;
        wxBitmapBundle bundle;
        int size;
        int cell;
        wxRect opaque;
    };
    // For 16 in 24 the margin is 4, and the lift makes the top 3. For 15 the margin of 4.5 is cut
    // to 4. A 32-pixel image fills the cell, so the lift costs it one row.
    const Case cases[] = {
        {"smaller than the cell", Square(16), 16, 24, wxRect(4, 3, 16, 16)},
        {"odd margins round toward the top left", Square(15), 15, 24, wxRect(4, 3, 15, 15)},
        {"larger ones are scaled down to the cell, the top row lifted out", Square(32), 32, 24,
         wxRect(0, 0, 24, 23)},
        {"no image leaves the cell empty", wxBitmapBundle(), 16, 24, wxRect()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const wxBitmap cell = VxFitBitmapInCell(c.bundle, c.size, c.cell, 1);
        ASSERT_TRUE(cell.IsOk());
        EXPECT_EQ(cell.GetSize(), wxSize(c.cell, c.cell));
        EXPECT_EQ(OpaqueArea(cell.ConvertToImage()), c.opaque);
    }
}
