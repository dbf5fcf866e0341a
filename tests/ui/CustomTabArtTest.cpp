/*
 * Checks that tab art takes its colours from the interface mode in force when it is constructed,
 * and that a clone keeps them. Both tests paint a border onto a white off-screen bitmap and read
 * single pixels back. The mode is a global, so it has to be set before the art is built.
 */
#include <gtest/gtest.h>

#include <memory>

#include <wx/dcmemory.h>

#include "app/InterfaceOptions.h"
#include "support/InterfaceModeGuard.h"
#include "ui/CustomTabArt.h"

namespace {

wxImage DrawBorderOf(wxAuiTabArt& art)
{
    wxBitmap bitmap(100, 60, 24);
    {
        // The inner scope ends the DC, which releases the bitmap before it is converted; the white
        // fill lets unpainted pixels be recognised.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        art.DrawBorder(dc, nullptr, wxRect(0, 0, 100, 60));
    }
    return bitmap.ConvertToImage();
}

wxColour At(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

} // namespace

TEST(CustomTabArt, ColoursFollowTheInterfaceMode)
{
    struct Case {
        int mode;
        wxColour border, normal, active;
    } cases[] = {
        {1, {160, 160, 160}, {230, 230, 230}, {250, 250, 250}},
        {2, {100, 100, 100}, {40, 40, 40}, {30, 30, 30}},
    };
    for (const Case& c : cases) {
        InterfaceModeGuard mode(c.mode);
        vxCustomTabArt art;
        EXPECT_EQ(art.GetBorderColour(), c.border) << c.mode;
        EXPECT_EQ(art.GetNormalColour(), c.normal) << c.mode;
        EXPECT_EQ(art.GetActiveColour(), c.active) << c.mode;

        const wxImage image = DrawBorderOf(art);
        EXPECT_EQ(At(image, 50, 0), c.normal);   // top edge
        EXPECT_EQ(At(image, 0, 10), c.normal);   // sides above the tab strip
        EXPECT_EQ(At(image, 99, 22), c.normal);
        // Side lines start 23 below the top (the toolkit blends the end pixel).
        EXPECT_EQ(At(image, 0, 24), c.border);
        EXPECT_EQ(At(image, 99, 40), c.border);
        EXPECT_EQ(At(image, 50, 59), c.border);  // bottom line
        EXPECT_EQ(At(image, 50, 30), *wxWHITE);  // inside untouched
    }
}

TEST(CustomTabArt, CloneDrawsLikeTheOriginalWhateverTheModeNow)
{
    InterfaceModeGuard mode(2);
    vxCustomTabArt art;
    // Changed after construction: the art was built in mode 2, and its clone must not pick up mode
    // 1.
    gInterfaceColorMode = 1;
    std::unique_ptr<wxAuiTabArt> clone(art.Clone());
    ASSERT_NE(dynamic_cast<vxCustomTabArt*>(clone.get()), nullptr);
    const wxImage a = DrawBorderOf(art), b = DrawBorderOf(*clone);
    EXPECT_EQ(0, memcmp(a.GetData(), b.GetData(), 100 * 60 * 3));
    // Equal bytes would also result if both had turned light; 100 is the mode 2 border, where mode
    // 1 has 160.
    EXPECT_EQ(At(b, 0, 40), wxColour(100, 100, 100));
}
