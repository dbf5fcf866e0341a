#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "fixtures/LibraryFixtures.h"
#include "library/NanoSvgLoading.h"

namespace {

// A 32-pixel icon stored at ten times its size, with its paint in a style class.
const char* kIcon = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="320" height="320">
<style>.st0{fill:#FF0000;}</style>
<rect class="st0" x="10" y="20" width="100" height="50"/><circle cx="200" cy="200" r="40"/></svg>)svg";

} // namespace

TEST(NanoSvgLoading, LoadsSvgAndCompressedIcons)
{
    TempDir dir;
    for (const std::string& path : {dir.Write("icon.svg", kIcon), dir.Write("icon.vxvi", fixtures::MakeVxvi(kIcon))}) {
        VXSVGimage* image = loadNanoSVGImage(path);
        ASSERT_NE(image, nullptr) << path;
        EXPECT_FLOAT_EQ(image->width, 320);
        ASSERT_NE(image->shapes, nullptr);
        // The style class became the rectangle's fill; the circle got the default black.
        EXPECT_EQ(image->shapes->fill.type, VXSVG_PAINT_COLOR);
        EXPECT_EQ(image->shapes->fill.color, 0xFF0000FFu);
        ASSERT_NE(image->shapes->next, nullptr);
        EXPECT_EQ(image->shapes->next->fill.color, 0xFF000000u);
        vxsvgDelete(image);
    }
}

TEST(NanoSvgLoading, FailuresGiveNull)
{
    TempDir dir;
    EXPECT_EQ(loadNanoSVGImage(dir.File("missing.svg")), nullptr);
    EXPECT_EQ(loadNanoSVGImage(dir.Write("bad.svg", "<svg")), nullptr);
    EXPECT_EQ(loadNanoSVGImage(dir.Write("notsvg.svg", "<html/>")), nullptr);
    EXPECT_EQ(loadNanoSVGImage(dir.Write("bad.vxvi", "VXVI garbage")), nullptr);
}
