// The two forms of a composed icon must show the same picture: the composed
// SVG text, drawn by our own rasterizer, against the raster composition.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ComposedRendering.h"
#include "CompositionFixtures.h"
#include "SvgTestDocuments.h"
#include "library/RasterIconComposition.h"
#include "library/SvgIconComposition.h"
#include "render/ImageCompositing.h"
#include "render/ImageMasks.h"
#include "render/SvgParser.h"
#include "render/SvgRasterizer.h"

namespace {

using compose::Library;

wxImage RenderComposed(const std::string& text, int size) { return composed::Render(text, size); }

// Counts pixels whose alpha differs by more than 64, or whose colour does where both alphas exceed
// 192. Softer edge differences pass.
int DifferingPixels(const wxImage& a, const wxImage& b) { return composed::Compare(a, b).pixels; }

TEST(CompositionRoads, SvgTextDrawsLikeTheRasterComposition)
{
    Library lib;
    // The two shapes differ in colour and size, red from 4 to 28 and green from 4 to 20 nominal
    // pixels, so a road that takes the wrong one exceeds the tolerance.
    lib.WriteIcon("var.vxvi", compose::kIconShape);
    lib.WriteIcon("var.o.vxvi", compose::kVariantShape);
    // Written directly, since WriteIcon would wrap the drawing as a ".vxvi" file of 320 units.
    lib.folder.Write("stock/F/S/large/p.svg",
                     compose::Svg(32, "<circle cx=\"16\" cy=\"16\" r=\"11\" fill=\"#FF8000\"/>"));
    lib.WriteIcon("stroke.vxvi", "<path d=\"M40 160 L280 160\" stroke=\"#00A000\" stroke-width=\"40\" fill=\"none\"/>");

    struct Case {
        std::string what;
        std::string icon;
        std::string overlay; // "" for none
        int corner;
        int offset;
        bool colorize;
    };
    std::vector<Case> cases = {
        {"icon alone", "home.vxvi", "", 0, 0, false},
        {"no mask", "home.vxvi", "dot", 1, 1, false},
        {"variant", "var.vxvi", "star", 1, 2, false},
        {"plain SVG icon", "p.svg", "star", 2, 1, false},
        {"colorized", "home.vxvi", "star", 3, 1, true},
        {"stroked", "stroke.vxvi", "star", 4, 1, false},
    };
    // An offset of 1 also moves the icon away from the corner, so these rows compare the shift and
    // the mask cut together.
    for (int corner = 1; corner <= 4; ++corner)
        cases.push_back({"mask at corner " + std::to_string(corner), "home.vxvi", "star", corner, 1, false});

    for (const Case& c : cases) {
        // The nominal size and its double, so an offset or mask that fails to scale with the icon
        // shows up at 64.
        for (int size : {32, 64}) {
            SCOPED_TRACE(c.what + " at " + std::to_string(size));
            vxIconCustomization custom;
            custom.StockOverlayPos = c.corner;
            custom.OverlayOffset = c.offset;
            custom.Colorize = c.colorize;
            custom.ColorizeColor = wxColour(0, 128, 255);
            custom.ColorizeOverlay = c.colorize;
            custom.ColorizeOverlayColor = wxColour(255, 255, 0);
            // The stroke setting goes to the stroked icon alone; the other cases pass 0.
            custom.LineStroke = c.icon == "stroke.vxvi" ? 2 : 0;
            const wxString overlay = c.overlay.empty() ? wxString() : lib.Overlay(c.overlay);
            const std::string text = CreateSVGIconString(lib.Icon(c.icon), overlay, custom, false).utf8_string();
            ASSERT_FALSE(text.empty());
            const wxImage vector = RenderComposed(text, size);
            const wxImage raster =
                LoadAndMakeComposedIcon(lib.Icon(c.icon), overlay, size, custom, nullptr, nullptr, nullptr);
            ASSERT_TRUE(vector.IsOk());
            ASSERT_TRUE(raster.IsOk());
            // Must come before the comparison, which walks the first image's width and height and
            // reads the second at the same coordinates.
            ASSERT_EQ(raster.GetSize(), vector.GetSize());
            // One percent of the pixels may differ, rounded down: 10 of 1024 at size 32 and 40 of
            // 4096 at size 64. The SVG text is printed on failure to show what was drawn.
            EXPECT_LE(DifferingPixels(vector, raster), size * size / 100) << text;
        }
    }
}

} // namespace
