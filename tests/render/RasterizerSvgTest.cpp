// The rasterizer on parsed SVG texts: what users of the renders see.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RasterTestImages.h"
#include "render/SvgParser.h"

using namespace rastertest;

namespace {

struct ImageDeleter {
    void operator()(VXSVGimage* image) const { vxsvgDelete(image); }
};
using ImagePtr = std::unique_ptr<VXSVGimage, ImageDeleter>;

ImagePtr Parse(const std::string& svg)
{
    std::vector<char> text(svg.begin(), svg.end());
    text.push_back('\0');
    return ImagePtr(vxsvgParse(text.data(), "px", 96));
}

// Renders at scale 1 into a canvas of the image's own size.
std::vector<Pixel> Render(const std::string& svg, int& width, int& height)
{
    ImagePtr image = Parse(svg);
    width = int(image->width);
    height = int(image->height);
    std::vector<unsigned char> bytes(std::size_t(width) * height * 4);
    VXSVGrasterizer* r = vxsvgCreateRasterizer();
    vxsvgRasterize(r, image.get(), 0, 0, 1, bytes.data(), width, height, width * 4);
    vxsvgDeleteRasterizer(r);
    std::vector<Pixel> pixels;
    for (std::size_t i = 0; i < bytes.size(); i += 4)
        pixels.push_back({bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]});
    return pixels;
}

// A spelling of a value inside a drawing ("@" stands for it), the spelling it
// must draw as, and one that draws differently.
struct SpellingCase {
    const char* drawing;
    const char* written;
    const char* same;
    const char* other;
};

void ExpectDrawnAsItsEquivalent(const SpellingCase& c)
{
    auto draw = [&c](const char* value) {
        std::string text = c.drawing;
        text.replace(text.find('@'), 1, value);
        int w = 0, h = 0;
        return Render(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">)" + text + "</svg>", w, h);
    };
    const std::vector<Pixel> written = draw(c.written);
    EXPECT_TRUE(written == draw(c.same)) << "[" << c.written << "] in " << c.drawing;
    EXPECT_FALSE(written == draw(c.other)) << "[" << c.written << "] in " << c.drawing;
}

} // namespace

TEST(RasterizerSvg, RectangleEdgeCoverage)
{
    int w = 0, h = 0;
    const std::vector<Pixel> px = Render(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="2">
        <rect x="10.5" y="0" width="9.5" height="2" fill="#FF0000"/></svg>)", w, h);
    ASSERT_EQ(w, 20);
    ASSERT_EQ(h, 2);
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(px[y * w + 8], (Pixel{0, 0, 0, 0}));
        EXPECT_EQ(px[y * w + 9], (Pixel{255, 0, 0, 0}));
        EXPECT_EQ(px[y * w + 10], (Pixel{255, 0, 0, 125}));
        EXPECT_EQ(px[y * w + 15], (Pixel{255, 0, 0, 255}));
        EXPECT_EQ(px[y * w + 19], (Pixel{255, 0, 0, 255}));
    }
}

TEST(RasterizerSvg, ViewBoxAlignment)
{
    struct Case {
        const char* aspect;
        int firstColumn, lastColumn; // fully covered columns
    };
    for (const Case c : {Case{"xMidYMid meet", 25, 74}, Case{"xMinYMid meet", 0, 49},
                         Case{"xMaxYMid meet", 50, 99}, Case{"none", 0, 99}}) {
        int w = 0, h = 0;
        const std::vector<Pixel> px = Render(std::string(R"(<svg xmlns="http://www.w3.org/2000/svg"
            width="100" height="50" viewBox="0 0 10 10" preserveAspectRatio=")") + c.aspect + R"(">
            <rect width="10" height="10" fill="#0000FF"/></svg>)", w, h);
        ASSERT_EQ(w, 100);
        for (int y : {0, 25, 49}) {
            for (int x = 0; x < w; ++x) {
                Pixel expected{0, 0, 0, 0};
                if (x >= c.firstColumn && x <= c.lastColumn)
                    expected = {0, 0, 255, 255};
                else if (x == c.firstColumn - 1 || x == c.lastColumn + 1)
                    expected = {0, 0, 255, 0}; // the colour bleeds, the alpha does not
                ASSERT_EQ(px[y * w + x], expected) << c.aspect << " at " << x << "," << y;
            }
        }
    }
}

TEST(RasterizerSvg, StrokeOverFillAndGroupOpacity)
{
    int w = 0, h = 0;
    const std::vector<Pixel> px = Render(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">
        <rect x="2" y="2" width="16" height="16" fill="#00FF00" stroke="#000000" stroke-width="2"/>
        <circle cx="10" cy="10" r="3" fill="#FF0000" opacity="0.5"/></svg>)", w, h);
    EXPECT_EQ(px[2 * w + 10], (Pixel{0, 0, 0, 255}));  // on the stroke
    EXPECT_EQ(px[1 * w + 10], (Pixel{0, 0, 0, 255}));  // the outer half of the stroke
    EXPECT_EQ(px[5 * w + 5], (Pixel{0, 255, 0, 255})); // inside the fill
    const Pixel centre = px[10 * w + 10];
    EXPECT_EQ(centre.a, 255);
    EXPECT_NEAR(centre.r, 127, 1); // half red over green
    EXPECT_NEAR(centre.g, 128, 1);
}

// Icon sets draw dots as subpaths or dashes of length zero: their caps are
// what is drawn, a disc for round caps and a square for square caps.
TEST(RasterizerSvg, ZeroLengthSubpathsAndDashesDrawTheirCaps)
{
    struct DotCase {
        const char* element;
        int dots;        // expected number of dots of width 6
        float dotArea;   // area of one dot in pixels
        int centreX;     // the first dot's centre pixel, y 10
    };
    const float disc = 3.14159265f * 9.0f;
    const DotCase cases[] = {
        {R"(<path d="M10 10h0" stroke-linecap="round"/>)", 1, disc, 10},
        {R"(<path d="M10 10h.001" stroke-linecap="round"/>)", 1, disc, 10},
        {R"(<path d="M10 10Z" stroke-linecap="round"/>)", 1, disc, 10},
        {R"(<path d="M10 10 L10 10" stroke-linecap="square"/>)", 1, 36.0f, 10},
        {R"(<circle cx="10" cy="10" r="0.0001" stroke-linecap="round"/>)", 1, disc, 10},
        {R"(<path d="M10 10h0" stroke-linecap="butt"/>)", 0, 0.0f, 10},
        {R"(<path d="M5 10h30" stroke-linecap="round" stroke-dasharray="0 10"/>)", 4, disc, 5},
        {R"(<path d="M5 10h30" stroke-linecap="square" stroke-dasharray="0,10"/>)", 4, 36.0f, 5},
        {R"(<path d="M5 10h30" stroke-dasharray="0 10"/>)", 0, 0.0f, 5},
    };
    for (const DotCase& c : cases) {
        int w = 0, h = 0;
        const std::string svg = std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"
            fill="none" stroke="#000000" stroke-width="6">)") + c.element + "</svg>";
        const std::vector<Pixel> px = Render(svg, w, h);
        ASSERT_EQ(w, 40) << c.element;
        double coverage = 0;
        for (const Pixel& p : px)
            coverage += p.a / 255.0;
        // Round caps are polygons within the flattening tolerance.
        EXPECT_LE(coverage, c.dots * c.dotArea * 1.02 + 0.01) << c.element;
        EXPECT_GE(coverage, c.dots * c.dotArea * 0.8) << c.element;
        if (c.dots > 0) {
            EXPECT_EQ(px[10 * w + c.centreX].a, 255) << c.element;
            EXPECT_EQ(px[10 * w + c.centreX - 1].a, 255) << c.element;
        }
    }
}

// Keywords of paint properties are read in any letter case, as CSS reads
// them: each spelling draws as the lower-case word, and not as the default
// that a keyword the parser passed over would give.
TEST(RasterizerSvg, PaintKeywordsInAnyLetterCase)
{
    const char* const cap = R"(<path d="M6 10h8" stroke="#000000" stroke-width="6" stroke-linecap="@"/>)";
    const char* const join = R"(<path d="M4 17L10 5L16 17" fill="none" stroke="#000000" stroke-width="4"
        stroke-linejoin="@"/>)";
    const char* const rule = R"(<path d="M2 2h16v16h-16zM6 6h8v8h-8z" fill-rule="@"/>)";
    const char* const gradient = R"svg(<linearGradient id="g" x2="0.25" spreadMethod="@">
        <stop offset="0" stop-color="#FF0000"/><stop offset="1" stop-color="#0000FF"/></linearGradient>
        <rect width="20" height="20" fill="url(#g)"/>)svg";
    const SpellingCase cases[] = {
        {cap, "Round", "round", "butt"},
        {cap, "SQUARE", "square", "butt"},
        {join, "Round", "round", "miter"},
        {join, "Bevel", "bevel", "miter"},
        {rule, "EvenOdd", "evenodd", "nonzero"},
        {R"(<path d="M2 2h16v16h-16zM6 6h8v8h-8z" style="fill-rule: @"/>)", "EVENODD", "evenodd", "nonzero"},
        {R"(<rect width="10" height="10" display="@"/>)", "None", "none", "inline"},
        {R"(<rect width="10" height="10" visibility="@"/>)", "Hidden", "hidden", "visible"},
        {R"(<rect width="10" height="10" visibility="@"/>)", "COLLAPSE", "collapse", "visible"},
        {R"(<g visibility="hidden"><rect width="10" height="10" visibility="@"/></g>)", "Visible", "visible",
         "inherit"},
        {gradient, "Reflect", "reflect", "pad"},
        {gradient, "Repeat", "repeat", "pad"},
    };
    for (const SpellingCase& c : cases)
        ExpectDrawnAsItsEquivalent(c);
}

// A value with white space around it is read as CSS reads it, as an
// attribute and in a style declaration: it draws as the value without the
// white space, not as the default that an unread value would give.
TEST(RasterizerSvg, ValuesWithWhiteSpaceAroundThem)
{
    const char* const stroke = R"(<path d="M4 10h12" stroke="#000000" stroke-width="4" stroke-linecap="@"/>)";
    const char* const rect = R"(<rect x="2" y="2" width="10" height="10" fill="#0000FF" @/>)";
    const char* const gradient = R"svg(<linearGradient id="g" x2="0.25" gradientUnits="@" spreadMethod="reflect">
        <stop offset="0" stop-color="#FF0000"/><stop offset="1" stop-color="#0000FF"/></linearGradient>
        <rect width="20" height="20" fill="url(#g)"/>)svg";
    const SpellingCase cases[] = {
        {stroke, "round ", "round", "butt"},
        {stroke, "\tsquare\n", "square", "butt"},
        {rect, R"(display="none ")", R"(display="none")", R"(display="inline")"},
        {rect, R"(visibility=" hidden")", R"(visibility="hidden")", R"(visibility="visible")"},
        {rect, R"(opacity=" 0.5 ")", R"(opacity="0.5")", R"(opacity="1")"},
        {rect, "fill-opacity=\"\f0.5\r\"", R"(fill-opacity="0.5")", R"(fill-opacity="1")"},
        {rect, R"(style="opacity: 0.5 ")", R"(style="opacity:0.5")", R"(style="opacity:1")"},
        {rect, R"(stroke=" #FF0000 " stroke-width=" 3 ")", R"(stroke="#FF0000" stroke-width="3")",
         R"(stroke="#FF0000" stroke-width="1")"},
        {rect, R"(stroke="#000000" stroke-width="2" stroke-dasharray=" 2 1 ")",
         R"(stroke="#000000" stroke-width="2" stroke-dasharray="2 1")", R"(stroke="#000000" stroke-width="2")"},
        {rect, R"t(transform=" translate(5 0) ")t", R"t(transform="translate(5 0)")t", R"t(transform="translate(0 0)")t"},
        {rect, R"(x=" 6 " rx=" 3 ")", R"(x="6" rx="3")", R"(x="0" rx="0")"},
        {R"(<path d="M2 18L10 2L18 18" fill="none" stroke="#000000" stroke-width="4" stroke-miterlimit="@"/>)",
         " 10 ", "10", "1"},
        {R"(<rect width="20" height="20" fill="@"/>)", " #FF0000 ", "#FF0000", "#000000"},
        {R"(<rect width="20" height="20" fill="@"/><linearGradient id="h"><stop offset="0"
            stop-color="#00FF00"/></linearGradient>)", " url(#h) ", "url(#h)", "#000000"},
        {R"svg(<linearGradient id="g"><stop offset="@" stop-color="#FF0000"/>
            <stop offset="1" stop-color="#0000FF"/></linearGradient><rect width="20" height="20" fill="url(#g)"/>)svg",
         " 0.5 ", "0.5", "0"},
        {gradient, " objectBoundingBox ", "objectBoundingBox", "userSpaceOnUse"},
        {gradient, "userSpaceOnUse ", "userSpaceOnUse", "objectBoundingBox"},
    };
    for (const SpellingCase& c : cases)
        ExpectDrawnAsItsEquivalent(c);
}
