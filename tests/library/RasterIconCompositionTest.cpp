#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "CompositionFixtures.h"
#include "library/IconImageLoading.h"
#include "library/RasterIconComposition.h"

namespace {

using compose::Alpha;
using compose::Library;

vxIconCustomization Corner(int corner, int offset)
{
    vxIconCustomization c;
    c.StockOverlayPos = corner;
    c.OverlayOffset = offset;
    return c;
}

// The left edge of the icon's red square on row y: first opaque red pixel.
int RedLeftEdge(const wxImage& image, int y)
{
    for (int x = 0; x < image.GetWidth(); ++x)
        if (Alpha(image, x, y) > 128 && image.GetRed(x, y) > 200 && image.GetBlue(x, y) < 50)
            return x;
    return -1;
}

// The top edge of the icon's red square in column x.
int RedTopEdge(const wxImage& image, int x)
{
    for (int y = 0; y < image.GetHeight(); ++y)
        if (Alpha(image, x, y) > 128 && image.GetRed(x, y) > 200 && image.GetBlue(x, y) < 50)
            return y;
    return -1;
}

TEST(LoadAndMakeComposedIcon, LayersAtAWholeMultipleAreMovedAndCentred)
{
    Library lib;
    // The same icon through an overlay without mask, so nothing is cut.
    struct Case {
        const char* what;
        int size;
        int corner;
        int offset;
        wxPoint expectedOffset;
        int left, top; // where the red square begins
    };
    const Case cases[] = {
        {"64 at corner 2", 64, 2, 1, wxPoint(-2, 2), 8 - 2, 8 + 2},
        {"70 at corner 2: centred at 3", 70, 2, 1, wxPoint(-2, 2), 3 + 8 - 2, 3 + 8 + 2},
        {"32 at corner 1", 32, 1, 1, wxPoint(1, 1), 5, 5},
        {"320 at corner 3", 320, 3, 1, wxPoint(10, -10), 50, 30},
        {"offset 0 keeps still", 64, 4, 0, wxPoint(0, 0), 8, 8},
        {"odd size 35", 35, 4, 1, wxPoint(-1, -1), 1 + 3, 1 + 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wxSize iconSize;
        wxPoint offset(99, 99);
        wxString variant = "unset";
        const wxImage image = LoadAndMakeComposedIcon(lib.Icon("home.vxvi"), lib.Overlay("dot"), c.size,
                                                      Corner(c.corner, c.offset), &iconSize, &offset, &variant);
        ASSERT_TRUE(image.IsOk());
        EXPECT_EQ(image.GetSize(), wxSize(c.size, c.size));
        EXPECT_EQ(offset, c.expectedOffset);
        EXPECT_EQ(variant, "unset") << "no variant was used";
        const int layer = (c.size / 32) * 32;
        EXPECT_EQ(iconSize, wxSize(layer, layer));
        EXPECT_EQ(RedLeftEdge(image, c.size / 2), c.left);
        EXPECT_EQ(RedTopEdge(image, c.size / 2), c.top);
    }
}

TEST(LoadAndMakeComposedIcon, OverlayIsDrawnOverTheMaskedIcon)
{
    Library lib;
    const wxImage image = LoadAndMakeComposedIcon(lib.Icon("home.vxvi"), lib.Overlay("star"), 32,
                                                  Corner(4, 0), nullptr, nullptr, nullptr);
    ASSERT_TRUE(image.IsOk());
    // The badge (blue) in the bottom-right 12 x 12 square.
    EXPECT_EQ(Alpha(image, 25, 25), 255);
    EXPECT_EQ(image.GetBlue(25, 25), 255);
    EXPECT_EQ(image.GetRed(25, 25), 0);
    // The mask's gap around the badge (18..20) cuts the icon away.
    EXPECT_EQ(Alpha(image, 19, 26), 0);
    EXPECT_EQ(Alpha(image, 26, 19), 0);
    // Elsewhere the icon stays.
    EXPECT_EQ(Alpha(image, 10, 10), 255);
    EXPECT_EQ(image.GetRed(10, 10), 255);
    EXPECT_EQ(Alpha(image, 10, 26), 255);
}

TEST(LoadAndMakeComposedIcon, VariantPlacement)
{
    Library lib;
    const std::string variant = lib.WriteIcon("home.o.vxvi", compose::kVariantShape);
    struct Case {
        int corner;
        int offset;
        int size;
        wxPoint expected;
    };
    const Case cases[] = {{4, 2, 32, wxPoint(0, 0)}, {1, 2, 320, wxPoint(20, 20)}, {2, 1, 64, wxPoint(0, 2)},
                          {3, 1, 64, wxPoint(2, 0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.corner);
        wxPoint offset;
        wxString used;
        const wxImage image = LoadAndMakeComposedIcon(lib.Icon("home.vxvi"), lib.Overlay("dot"), c.size,
                                                      Corner(c.corner, c.offset), nullptr, &offset, &used);
        ASSERT_TRUE(image.IsOk());
        EXPECT_EQ(offset, c.expected);
        EXPECT_EQ(used.utf8_string(), variant);
        const int k = c.size / 32;
        const int x = 4 * k + c.expected.x + 1;
        const int y = 4 * k + c.expected.y + 8 * k; // clear of the badge
        EXPECT_EQ(image.GetGreen(x, y), 255);
        EXPECT_EQ(Alpha(image, x - 2, y), 0);
    }
}

TEST(LoadAndMakeComposedIcon, PlainIconCases)
{
    Library lib;
    lib.folder.Write("stock/F/S/large/p.svg", compose::Svg(32, "<rect x=\"4\" y=\"4\" width=\"24\" height=\"24\" fill=\"#FF0000\"/>"));
    wxPoint offset(5, 5);
    // A plain SVG icon is never moved.
    LoadAndMakeComposedIcon(lib.Icon("p.svg"), lib.Overlay("dot"), 64, Corner(1, 3), nullptr, &offset, nullptr);
    EXPECT_EQ(offset, wxPoint(0, 0));

    // No overlay (empty or missing): the icon alone, even with a mask file.
    lib.folder.Write("stock/F/Overlays/large/lost.1.mask.vxvi", compose::Vxvi320(compose::MaskShape(1)));
    const wxImage alone = VxLoadImage(lib.Icon("home.vxvi"), 32, 1.0, false, *wxBLACK, nullptr);
    for (const wxString& overlay : {wxString(), lib.Overlay("lost")}) {
        const wxImage image = LoadAndMakeComposedIcon(lib.Icon("home.vxvi"), overlay, 32, Corner(1, 1),
                                                      nullptr, nullptr, nullptr);
        ASSERT_TRUE(image.IsOk());
        EXPECT_EQ(0, memcmp(image.GetAlpha(), alone.GetAlpha(), 32 * 32));
    }

    EXPECT_FALSE(LoadAndMakeComposedIcon(lib.Icon("missing.vxvi"), "", 32, Corner(1, 1), nullptr, nullptr,
                                         nullptr).IsOk());
    EXPECT_FALSE(LoadAndMakeComposedIcon(lib.Icon("home.vxvi"), "", 0, Corner(1, 1), nullptr, nullptr,
                                         nullptr).IsOk());
}

// A badge, or the mask that cuts room for it, that cannot be drawn gives no
// picture (the icon alone would pass for the composition) and says it was
// the badge; a badge that declares more pixels than a canvas holds is drawn.
TEST(LoadAndMakeComposedIcon, ABadgeThatCannotBeDrawnGivesNoPicture)
{
    Library lib;
    const std::string damaged = "VXVI not a compressed drawing";
    // The badge in the bottom-right corner, declared at 20,000 pixels.
    const std::string huge = fixtures::MakeVxvi(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20000\" height=\"20000\" viewBox=\"0 0 320 320\">" +
        compose::BadgeShape(4) + "</svg>");
    struct Case {
        const char* what;
        std::string overlay, mask; // the corner 4 files ("" for none)
        bool drawn;
    };
    const Case cases[] = {
        {"damaged badge", damaged, "", false},
        {"damaged mask", compose::Vxvi320(compose::BadgeShape(4)), damaged, false},
        {"badge past the range a drawing is read in", fixtures::MakeVxvi(compose::Svg(300000, compose::BadgeShape(4))), "",
         false},
        {"badge declaring 20,000 pixels", huge, "", true},
        {"its mask declaring 20,000 pixels", compose::Vxvi320(compose::BadgeShape(4)),
         fixtures::MakeVxvi("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20000\" height=\"20000\" "
                            "viewBox=\"0 0 320 320\">" +
                            compose::MaskShape(4) + "</svg>"),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lib.folder.Write("stock/F/Overlays/large/t.4.vxvi", c.overlay);
        const std::string mask = lib.folder.Path("stock/F/Overlays/large/t.4.mask.vxvi").utf8_string();
        std::remove(mask.c_str());
        if (!c.mask.empty())
            lib.folder.Write("stock/F/Overlays/large/t.4.mask.vxvi", c.mask);
        for (const int size : {32, 64}) {
            bool badgeUndrawn = !c.drawn;
            const wxImage image = LoadAndMakeComposedIcon(lib.Icon("home.vxvi"), lib.Overlay("t"), size, Corner(4, 0),
                                                          nullptr, nullptr, nullptr, &badgeUndrawn);
            EXPECT_EQ(image.IsOk(), c.drawn) << size;
            EXPECT_EQ(badgeUndrawn, !c.drawn) << size;
            if (image.IsOk()) {
                const int k = size / 32;
                EXPECT_EQ(image.GetBlue(25 * k, 25 * k), 255) << "the badge in its corner";
                EXPECT_EQ(image.GetRed(10 * k, 10 * k), 255) << "the icon";
            }
        }
    }
    // The icon that cannot be drawn is not the badge.
    lib.folder.Write("stock/F/S/large/broken.vxvi", damaged);
    bool badgeUndrawn = true;
    EXPECT_FALSE(LoadAndMakeComposedIcon(lib.Icon("broken.vxvi"), lib.Overlay("dot"), 32, Corner(4, 0), nullptr,
                                         nullptr, nullptr, &badgeUndrawn)
                     .IsOk());
    EXPECT_FALSE(badgeUndrawn);
}

// Below the native size the icon is drawn straight at the requested size,
// whole and centred, not at its native size on a smaller canvas.
TEST(LoadAndMakeComposedIcon, RequestsBelowTheNativeSizeRenderAtThatSize)
{
    Library lib;
    const wxImage image = LoadAndMakeComposedIcon(lib.Icon("home.vxvi"), lib.Overlay("dot"), 16,
                                                  Corner(4, 1), nullptr, nullptr, nullptr);
    ASSERT_TRUE(image.IsOk());
    EXPECT_EQ(image.GetSize(), wxSize(16, 16));
    EXPECT_EQ(RedLeftEdge(image, 6), 2);
    EXPECT_EQ(RedTopEdge(image, 6), 2);
    EXPECT_EQ(image.GetBlue(14, 14), 255) << "the badge is in its corner";
}

} // namespace

// A damaged icon file gives no image, with or without overlay, and leaves
// the reported sizes alone.
TEST(LoadAndMakeComposedIcon, DamagedIconGivesNoImage)
{
    Library lib;
    lib.folder.Write("stock/F/S/large/broken.vxvi", "VXVI not a compressed drawing");
    for (const wxString& overlay : {wxString(), lib.Overlay("dot")}) {
        wxSize size(7, 7);
        wxPoint offset(7, 7);
        wxString used = "unchanged";
        EXPECT_FALSE(LoadAndMakeComposedIcon(lib.Icon("broken.vxvi"), overlay, 64, Corner(4, 1), &size,
                                             &offset, &used)
                         .IsOk());
        EXPECT_EQ(size, wxSize(7, 7));
        EXPECT_EQ(used, "unchanged");
    }
}
