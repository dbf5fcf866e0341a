// Throughput of the scanline rasterizer and of image resampling.
//
// BM_Rasterize draws a set of realistic icons (filled curves, round-joined and
// dashed strokes, linear and radial gradients, even-odd holes, opacity) at
// 16, 32, 64, 256 and 1024 pixels with one reused rasterizer and reports
// icons per second; BM_RasterizeFlat draws the same icons less the one whose
// group has an opacity of its own (drawn as a layer of its own).
// BM_RenderToImage adds the conversion to a toolkit image, as the vector
// image helpers do. BM_Resample measures the shrink and enlarge
// paths of ResampleRgbaImage on rendered icons.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "render/ImageResampling.h"
#include "render/SvgImageHelpers.h"
#include "render/SvgParser.h"
#include "render/SvgRasterizer.h"

namespace {

// Formats a coordinate for path data and attributes with three decimals, so 50 becomes "50.000".
std::string N(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof(buf), "%.3f", v);
    return buf;
}

// The view box is ten times the nominal size, so shapes are written in tenths of a pixel: a stroke
// width of 10 is one pixel at 48 x 48.
const char* kOpen = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" height=\"48\" viewBox=\"0 0 480 480\">\n";

// A folder with a gradient body, a tab and a rounded outline.
std::string FolderIcon()
{
    std::string s = kOpen;
    // With no gradientUnits, the coordinates are fractions of the filled shape's bounding box, so
    // this gradient runs from the top of the body to its bottom.
    s += "<defs><linearGradient id=\"body\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
         "<stop offset=\"0\" stop-color=\"#FFD772\"/><stop offset=\"0.6\" stop-color=\"#F4B62F\"/>"
         "<stop offset=\"1\" stop-color=\"#D9931A\"/></linearGradient></defs>\n";
    s += "<path fill=\"#C98A1B\" d=\"M40,90c0-16.6,13.4-30,30-30h110c10,0,19.4,5,25,13.3l17,25.4c2.8,4.2,7.5,6.7,12.5,6.7"
         "H410c16.6,0,30,13.4,30,30v235c0,16.6-13.4,30-30,30H70c-16.6,0-30-13.4-30-30z\"/>\n";
    s += "<path fill=\"url(#body)\" stroke=\"#9A6510\" stroke-width=\"8\" stroke-linejoin=\"round\" "
         "d=\"M30,170c0-16.6,13.4-30,30-30h360c16.6,0,30,13.4,30,30l-20,210c-1.5,16.5-15.4,30-32,30H82"
         "c-16.6,0-30.5-13.5-32-30z\"/>\n";
    s += "<path fill=\"none\" stroke=\"#FFFFFF\" stroke-opacity=\"0.6\" stroke-width=\"10\" stroke-linecap=\"round\" "
         "d=\"M70,180H410\"/>\n";
    s += "</svg>\n";
    return s;
}

// A globe: radial gradient disc, meridians and parallels as stroked curves.
std::string GlobeIcon()
{
    std::string s = kOpen;
    s += "<defs><radialGradient id=\"sea\" cx=\"200\" cy=\"180\" r=\"240\" gradientUnits=\"userSpaceOnUse\">"
         "<stop offset=\"0\" stop-color=\"#8FD3FF\"/><stop offset=\"1\" stop-color=\"#1D5FA8\"/></radialGradient></defs>\n";
    s += "<circle cx=\"240\" cy=\"240\" r=\"200\" fill=\"url(#sea)\" stroke=\"#123E6E\" stroke-width=\"10\"/>\n";
    // The opacity sits on the group, so the crossing curves have to be blended as one picture.
    // This is what sets this icon apart from the other four, which FlatIcons() keeps.
    s += "<g fill=\"none\" stroke=\"#E8F6FF\" stroke-width=\"6\" opacity=\"0.8\">\n";
    // Meridians at a quarter, a half and three quarters of the radius: rx is 50, 100 and 150.
    for (int k = 1; k <= 3; ++k)
        s += "<ellipse cx=\"240\" cy=\"240\" rx=\"" + N(200.0 * k / 4) + "\" ry=\"200\"/>\n";
    for (int k = -2; k <= 2; ++k) {
        const double y = 240 + k * 70;
        // Half the chord of the disc at this height. For k = -2, y is 100 and half is sqrt(40000 -
        // 19600), about 142.8. The offset never exceeds 140, so the root stays real. The control
        // point moves 12 units per step away from the middle, leaving the parallel at k = 0
        // straight.
        const double half = std::sqrt(200.0 * 200.0 - (y - 240) * (y - 240));
        s += "<path d=\"M" + N(240 - half) + "," + N(y) + "Q240," + N(y + k * 12) + " " + N(240 + half) + "," + N(y) + "\"/>\n";
    }
    s += "</g>\n";
    s += "<path fill=\"#5CB85C\" fill-opacity=\"0.9\" d=\"M150,120c40-30,90-20,110,10s-10,60-40,70s-30,50-60,40"
         "s-50-40-40-70s10-40,30-50zM300,260c30-10,60,10,70,40s-20,60-50,60s-40-30-40-60s0-30,20-40z\"/>\n";
    s += "</svg>\n";
    return s;
}

// A gear with an even-odd hole and a bevelled outline.
std::string GearIcon()
{
    std::string s = kOpen;
    s += "<path fill=\"#5B6D82\" fill-rule=\"evenodd\" stroke=\"#2E3A48\" stroke-width=\"8\" stroke-linejoin=\"bevel\" d=\"";
    const int teeth = 10;
    for (int i = 0; i < teeth; ++i) {
        const double a = i * 2 * M_PI / teeth;
        // Half the pitch between teeth: 18 degrees for ten teeth. A tooth spans 9 degrees either
        // side of its centre at radius 170 and narrows to 5.4 degrees at radius 215.
        const double w = M_PI / teeth;
        const double pts[4][2] = {{170, a - w * 0.5}, {215, a - w * 0.3}, {215, a + w * 0.3}, {170, a + w * 0.5}};
        for (int k = 0; k < 4; ++k) {
            // Only the very first point opens the subpath; the other teeth continue it, so the rim
            // is one closed contour.
            s += (i == 0 && k == 0) ? "M" : "L";
            s += N(240 + pts[k][0] * std::cos(pts[k][1])) + "," + N(240 + pts[k][0] * std::sin(pts[k][1]));
        }
        // The middle of the gap to the next tooth. The curve ends at a + 1.5 w, exactly where the
        // next tooth starts, so that tooth's first line has no length.
        const double b = a + w;
        s += "Q" + N(240 + 185 * std::cos(b)) + "," + N(240 + 185 * std::sin(b)) + " " +
             N(240 + 170 * std::cos(b + w * 0.5)) + "," + N(240 + 170 * std::sin(b + w * 0.5));
    }
    // The hole is a nearly full circle of radius 70: its end lies 0.1 beside its start, because
    // SVG drops an arc whose ends coincide, and "z" closes the rest. The even-odd rule cuts it out
    // whatever its direction.
    s += "ZM240,170a70,70 0 1 0 0.1,0z\"/>\n";
    s += "</svg>\n";
    return s;
}

// A chart: gradient bars, axes, a dashed grid and a round-joined polyline.
std::string ChartIcon()
{
    std::string s = kOpen;
    s += "<defs><linearGradient id=\"bar\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\">"
         "<stop offset=\"0\" stop-color=\"#6BC1FF\"/><stop offset=\"1\" stop-color=\"#2476C9\"/></linearGradient></defs>\n";
    s += "<g stroke=\"#9AA7B5\" stroke-width=\"4\" stroke-dasharray=\"12 8\">\n";
    for (int k = 0; k < 4; ++k)
        s += "<line x1=\"60\" y1=\"" + N(100 + k * 80) + "\" x2=\"440\" y2=\"" + N(100 + k * 80) + "\"/>\n";
    s += "</g>\n";
    const double heights[] = {120, 220, 170, 300, 250};
    // The bars stand on y = 420 and grow upwards: the one of height 300 starts at y = 120. The
    // shared gradient is fitted to each bar's own bounding box.
    for (int k = 0; k < 5; ++k)
        s += "<rect x=\"" + N(80 + k * 72) + "\" y=\"" + N(420 - heights[k]) + "\" width=\"48\" height=\"" +
             N(heights[k]) + "\" rx=\"6\" fill=\"url(#bar)\"/>\n";
    s += "<path fill=\"none\" stroke=\"#E4572E\" stroke-width=\"14\" stroke-linejoin=\"round\" stroke-linecap=\"round\" "
         "d=\"M100,330L175,240L250,280L320,150L400,190\"/>\n";
    s += "<path fill=\"none\" stroke=\"#2E3A48\" stroke-width=\"10\" stroke-linecap=\"square\" d=\"M50,40V430H450\"/>\n";
    s += "</svg>\n";
    return s;
}

// A user silhouette with translucent overlapping shapes and a badge.
std::string UserIcon()
{
    std::string s = kOpen;
    s += "<circle cx=\"220\" cy=\"150\" r=\"90\" fill=\"#7C5CBF\"/>\n";
    // This opacity belongs to a single path, not to a group, so the icon stays in the flat set.
    s += "<path fill=\"#7C5CBF\" opacity=\"0.85\" d=\"M60,430c0-100,70-170,160-170s160,70,160,170z\"/>\n";
    s += "<circle cx=\"370\" cy=\"370\" r=\"80\" fill=\"#2FB36B\" stroke=\"#FFFFFF\" stroke-width=\"14\"/>\n";
    s += "<path fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"18\" stroke-linecap=\"round\" stroke-linejoin=\"miter\" "
         "d=\"M330,372l28,28l50,-58\"/>\n";
    s += "</svg>\n";
    return s;
}

// Images from vxsvgParse are released through vxsvgDelete, not with the plain delete unique_ptr
// would use by default.
struct ImageDeleter {
    void operator()(VXSVGimage* image) const { vxsvgDelete(image); }
};
using ImagePtr = std::unique_ptr<VXSVGimage, ImageDeleter>;

// The globe goes in at index 1, giving folder, globe, gear, chart, user; without it the other four
// keep their order. BM_Resample relies on that position.
std::vector<ImagePtr> ParseIcons(bool withGroupOpacity = true)
{
    std::vector<ImagePtr> icons;
    std::vector<std::string> texts{FolderIcon(), GearIcon(), ChartIcon(), UserIcon()};
    if (withGroupOpacity)
        texts.insert(texts.begin() + 1, GlobeIcon());
    for (const std::string& text : texts) {
        // The parser gets a writable buffer and no length, so each text is copied and given its
        // own terminating zero, which the iterator range leaves out.
        std::vector<char> buffer(text.begin(), text.end());
        buffer.push_back('\0');
        icons.emplace_back(vxsvgParse(buffer.data(), "px", 96));
    }
    return icons;
}

const std::vector<ImagePtr>& Icons()
{
    // Parsed on first use and kept until the program ends. The benchmarks first call this before
    // their loops, so parsing is not timed.
    static const std::vector<ImagePtr> icons = ParseIcons();
    return icons;
}

const std::vector<ImagePtr>& FlatIcons()
{
    static const std::vector<ImagePtr> icons = ParseIcons(false);
    return icons;
}

void Rasterize(benchmark::State& state, const std::vector<ImagePtr>& icons)
{
    const int size = int(state.range(0));
    std::vector<unsigned char> buffer(std::size_t(size) * size * 4);
    VXSVGrasterizer* r = vxsvgCreateRasterizer();
    std::size_t drawn = 0;
    for (auto _ : state) {
        // Passes take the icons in turn, so the rate is an average over the set; a run of few
        // passes may draw some icons more often than others.
        VXSVGimage* image = icons[drawn % icons.size()].get();
        // The scale comes from the width alone, which fits these square icons: 32 pixels from a
        // width of 48 gives about 0.667. The last argument is the row stride, four bytes per
        // pixel.
        vxsvgRasterize(r, image, 0, 0, size / image->width, buffer.data(), size, size, size * 4);
        benchmark::DoNotOptimize(buffer.data());
        ++drawn;
    }
    vxsvgDeleteRasterizer(r);
    state.counters["icons/s"] = benchmark::Counter(double(drawn), benchmark::Counter::kIsRate);
}

void BM_Rasterize(benchmark::State& state)
{
    Rasterize(state, Icons());
}
BENCHMARK(BM_Rasterize)->Arg(16)->Arg(32)->Arg(64)->Arg(256)->Arg(1024);

// Uses the same sizes as BM_Rasterize so that rows can be compared. The average is over four icons
// instead of five, so a difference reflects the whole globe, its gradient and curves included, not
// just the layer.
void BM_RasterizeFlat(benchmark::State& state)
{
    Rasterize(state, FlatIcons());
}
BENCHMARK(BM_RasterizeFlat)->Arg(16)->Arg(32)->Arg(64)->Arg(256)->Arg(1024);

void BM_RenderToImage(benchmark::State& state)
{
    const int size = int(state.range(0));
    const auto& icons = Icons();
    std::size_t drawn = 0;
    for (auto _ : state) {
        // Each pass creates and frees its own image, so allocation is part of the figure, whereas
        // Rasterize() reuses one buffer.
        wxImage image = renderNanoSVGAsImage(icons[drawn % icons.size()].get(), size, size);
        benchmark::DoNotOptimize(image.GetData());
        ++drawn;
    }
    state.counters["icons/s"] = benchmark::Counter(double(drawn), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderToImage)->Arg(16)->Arg(32)->Arg(64)->Arg(256)->Arg(1024);

void BM_Resample(benchmark::State& state)
{
    const int from = int(state.range(0));
    const int to = int(state.range(1));
    // Rendered once before the loop, so only the resampling is timed. Index 1 is the globe.
    const wxImage source = renderNanoSVGAsImage(Icons()[1].get(), from, from);
    for (auto _ : state) {
        wxImage result = ResampleRgbaImage(source, to, to);
        benchmark::DoNotOptimize(result.GetData());
    }
    state.counters["images/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
// Arguments are the source and target sides. The first four pairs shrink, from 4:1 (1024 to 256)
// to 20:1 (320 to 16), with 320 to 48 as a ratio that is not whole; the last two enlarge by 2 and
// 4.
BENCHMARK(BM_Resample)
    ->Args({320, 16})
    ->Args({320, 32})
    ->Args({320, 48})
    ->Args({1024, 256})
    ->Args({32, 64})
    ->Args({256, 1024});

} // namespace

BENCHMARK_MAIN();
