// What the glyphs of a generated icon font look like: drawings made of
// strokes and even-odd holes must come out as the icon shows them. Each
// glyph is drawn by FontForge from the font file and compared with the
// source drawing drawn by our own rasterizer.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <wx/image.h>

#include "IconFontTestSupport.h"
#include "library/GeometricCut.h"
#include "render/SvgParser.h"
#include "render/SvgRasterizer.h"

namespace {

using fonttest::FontRun;
using fonttest::Output;

constexpr int kSize = 64;

struct Drawing {
    const char* name;
    const char* content;
    // Points (in drawing units, 320 square) that must be empty: the holes.
    std::vector<std::pair<int, int>> holes;
    // Points that must be covered.
    std::vector<std::pair<int, int>> ink;
};

const Drawing kDrawings[] = {
    // Lines and a ring drawn only with strokes (the library's drawings carry
    // their paint on each shape).
    {"strokes",
     "<path d=\"M70 70 L250 250 M250 70 L70 250\" fill=\"none\" stroke=\"#336699\" stroke-width=\"36\" "
     "stroke-linecap=\"round\"/>"
     "<circle cx=\"160\" cy=\"160\" r=\"120\" fill=\"none\" stroke=\"#336699\" stroke-width=\"24\"/>",
     {{160, 60}, {60, 160}},
     {{160, 160}, {100, 100}, {160, 40}, {280, 160}}},
    // Both squares run the same way: only the even-odd rule makes a hole.
    {"frame",
     "<path fill-rule=\"evenodd\" fill=\"#000\" d=\"M40 40 H280 V280 H40 Z M110 110 H210 V210 H110 Z\"/>",
     {{160, 160}},
     {{70, 70}, {245, 160}}},
    // A self-crossing star: its centre is crossed twice and stays empty.
    {"star",
     "<path fill-rule=\"evenodd\" fill=\"#000\" "
     "d=\"M160 20 L242 272 L28 116 L292 116 L78 272 Z\"/>",
     {{160, 170}},
     {{160, 60}, {60, 125}, {260, 125}}},
    // A lid and its handle, both strokes: the outlines overlap each other and
    // the handle's inner corners fold back on themselves.
    {"lid",
     "<path d=\"M50 80 H270 M120 80 V40 H200 V80\" fill=\"none\" stroke=\"#000\" stroke-width=\"25\" "
     "stroke-linejoin=\"round\"/>",
     {{160, 60}, {160, 200}},
     {{160, 40}, {60, 80}, {120, 60}, {200, 60}}},
};

std::string Svg(const Drawing& drawing)
{
    return vectortest::Svg(drawing.content);
}

// Coverage (0..255) per pixel, row by row.
using Coverage = std::vector<int>;

Coverage DrawSource(const std::string& text)
{
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    VXSVGimage* parsed = vxsvgParse(buffer.data(), "px", 96);
    if (parsed == nullptr)
        return Coverage();
    VXSVGrasterizer* rasterizer = vxsvgCreateRasterizer();
    std::vector<unsigned char> rgba(size_t(kSize) * kSize * 4);
    vxsvgRasterize(rasterizer, parsed, 0, 0, float(kSize / parsed->width), rgba.data(), kSize, kSize, kSize * 4);
    vxsvgDeleteRasterizer(rasterizer);
    vxsvgDelete(parsed);
    Coverage coverage(size_t(kSize) * kSize);
    for (size_t i = 0; i < coverage.size(); ++i)
        coverage[i] = rgba[i * 4 + 3];
    return coverage;
}

// FontForge's own drawing of a glyph: black on white, the em square plus
// one row; returned as coverage, empty when it cannot be read.
Coverage ReadGlyphPicture(const std::string& path, int* width, int* height)
{
    wxImage image;
    if (!image.LoadFile(wxString::FromUTF8(path)))
        return Coverage();
    *width = image.GetWidth();
    *height = image.GetHeight();
    Coverage coverage(size_t(*width) * *height);
    for (int y = 0; y < *height; ++y)
        for (int x = 0; x < *width; ++x)
            coverage[size_t(y) * *width + x] = 255 - image.GetRed(x, y);
    return coverage;
}

// Share of pixels on which the two pictures clearly disagree, with the glyph
// picture moved by (dx, dy).
double Mismatch(const Coverage& source, const Coverage& glyph, int width, int height, int dx, int dy)
{
    int differing = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const int gx = x + dx;
            const int gy = y + dy;
            const int g = gx >= 0 && gy >= 0 && gx < width && gy < height ? glyph[size_t(gy) * width + gx] : 0;
            // Edge pixels may differ by their share of coverage; a pixel
            // that is ink in one picture and empty in the other may not.
            if (std::abs(source[size_t(y) * kSize + x] - g) > 160)
                ++differing;
        }
    return double(differing) / (kSize * kSize);
}

// One font, built once per suite from the drawings listed, in that order.
class FontOfDrawings : public ::testing::Test {
protected:
    static void Build(const std::vector<size_t>& drawings)
    {
        if (!fonttest::HaveFontForge())
            return;
        s_run = new FontRun;
        for (size_t i : drawings)
            s_run->AddIcon(kDrawings[i].name, kDrawings[i].content);
        s_built = s_run->Run();
    }
    static void TearDownTestSuite()
    {
        delete s_run;
        s_run = nullptr;
        s_built = false;
    }
    void SetUp() override
    {
        if (s_run == nullptr)
            GTEST_SKIP() << "FontForge is not installed";
        ASSERT_TRUE(s_built);
    }

    static void ExpectFontsPassFontLint()
    {
        for (const char* font : {"Icons.ttf", "Icons.otf"}) {
            int status = 0;
            const std::string report = Output("fontlint " + vectortest::Quoted(s_run->out.File(font)), &status);
            EXPECT_EQ(status, 0) << font << "\n" << report;
        }
    }

    static FontRun* s_run;
    static bool s_built;
};

FontRun* FontOfDrawings::s_run = nullptr;
bool FontOfDrawings::s_built = false;

// FontForge's picture of the glyph at the position in the font against our
// rasterizer's picture of its drawing: they agree on nearly every pixel, and
// on every probe point.
void CompareGlyph(const FontRun& run, size_t drawingIndex, size_t position)
{
    const Drawing& drawing = kDrawings[drawingIndex];
    SCOPED_TRACE(drawing.name);
    const std::string picture = run.data.File(drawing.name) + ".png";
    fonttest::Python(run.data, "import fontforge\n"
                               "f = fontforge.open('" + run.out.File("Icons.ttf") + "')\n"
                               "f[" + std::to_string(0xE000 + position) + "].export('" + picture + "', " +
                                   std::to_string(kSize) + ", 8)\n");
    const Coverage source = DrawSource(Svg(drawing));
    int width = 0;
    int height = 0;
    const Coverage glyph = ReadGlyphPicture(picture, &width, &height);
    ASSERT_FALSE(source.empty());
    ASSERT_FALSE(glyph.empty());

    // FontForge's picture may sit a pixel off: take the best placement.
    double best = 1.0;
    int bestX = 0;
    int bestY = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const double mismatch = Mismatch(source, glyph, width, height, dx, dy);
            if (mismatch < best) {
                best = mismatch;
                bestX = dx;
                bestY = dy;
            }
        }
    EXPECT_LT(best, 0.01);

    const auto at = [&](const Coverage& c, int w, int h, std::pair<int, int> point, int dx, int dy) {
        const int px = point.first * kSize / 320 + dx;
        const int py = point.second * kSize / 320 + dy;
        return px >= 0 && py >= 0 && px < w && py < h ? c[size_t(py) * w + px] : 0;
    };
    for (const auto& point : drawing.holes) {
        SCOPED_TRACE("hole at " + std::to_string(point.first) + "," + std::to_string(point.second));
        EXPECT_LT(at(source, kSize, kSize, point, 0, 0), 128);
        EXPECT_LT(at(glyph, width, height, point, bestX, bestY), 128);
    }
    for (const auto& point : drawing.ink) {
        SCOPED_TRACE("ink at " + std::to_string(point.first) + "," + std::to_string(point.second));
        EXPECT_GE(at(source, kSize, kSize, point, 0, 0), 128);
        EXPECT_GE(at(glyph, width, height, point, bestX, bestY), 128);
    }
}

class IconFontOutlines : public FontOfDrawings {
protected:
    static void SetUpTestSuite() { Build({0, 1}); }
};

TEST_F(IconFontOutlines, FontsPassFontLintAndTheBrowserSanitizer)
{
    ExpectFontsPassFontLint();
    for (const char* font : {"Icons.ttf", "Icons.otf", "Icons.woff", "Icons.woff2"}) {
        int status = 0;
        const std::string report = Output("ots-sanitize " + vectortest::Quoted(s_run->out.File(font)), &status);
        EXPECT_EQ(status, 0) << font << "\n" << report;
    }
}

TEST_F(IconFontOutlines, StrokesGiveFilledGlyphs)
{
    CompareGlyph(*s_run, 0, 0);
}

TEST_F(IconFontOutlines, EvenOddHoleBetweenTwoContoursStaysAHole)
{
    CompareGlyph(*s_run, 1, 1);
}

// FontForge merges overlaps by the nonzero rule and cannot untangle every
// stroke outline, so these drawings come out right only when composition has
// already uncrossed the glyph sources (the geometric cut does that).
class UncrossedFontOfDrawings : public FontOfDrawings {
protected:
    static void BuildWhenUncrossed(const std::vector<size_t>& drawings)
    {
        if (VxIsGeometricCutAvailable())
            Build(drawings);
    }
    void SetUp() override
    {
        if (!VxIsGeometricCutAvailable())
            GTEST_SKIP() << "the geometric cut is not built in: glyph sources keep crossing outlines";
        FontOfDrawings::SetUp();
    }
};

class IconFontOverlappingStrokes : public UncrossedFontOfDrawings {
protected:
    static void SetUpTestSuite() { BuildWhenUncrossed({3}); }
};

TEST_F(IconFontOverlappingStrokes, FontsPassFontLint)
{
    ExpectFontsPassFontLint();
}

TEST_F(IconFontOverlappingStrokes, GlyphIsOneShapeWithItsHoles)
{
    CompareGlyph(*s_run, 3, 0);
}

// Its uncrossed points touch at their corners, which font validators call
// self-intersecting: only its picture is checked.
class IconFontSelfCrossingStar : public UncrossedFontOfDrawings {
protected:
    static void SetUpTestSuite() { BuildWhenUncrossed({2}); }
};

TEST_F(IconFontSelfCrossingStar, EvenOddCentreStaysAHole)
{
    CompareGlyph(*s_run, 2, 0);
}

} // namespace
