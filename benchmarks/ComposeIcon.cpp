// Composing one library icon with an overlay at a corner and its mask: into
// the composed SVG text (the vector road of the SVG writers and the code
// commands) and into a 256 pixel image (the raster road of thumbnails,
// previews and the bitmap commands). The library is a small one written to a
// temporary folder at start.
#include <benchmark/benchmark.h>

#include "BenchmarkSupport.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <wx/init.h>

#include "app/FilePaths.h"
#include "app/FolderOptions.h"
#include "fixtures/LibraryFixtures.h"
#include "library/RasterIconComposition.h"
#include "library/SvgIconComposition.h"

namespace {

// Four significant digits are enough for the cog, whose coordinates run from 40 to 280: 160 + 95 *
// cos(30°) = 242.27 is written as "242.3", and whole values such as 255 get no decimals.
std::string Num(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof(buf), "%.4g", v);
    return buf;
}

// The root tag is left open here, so each drawing has to append its own content and the closing
// tag. Sharing it keeps icon, overlay and mask on one 320 unit grid, where the same coordinates
// mean the same place.
const char* kHeader = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"320\" "
                      "viewBox=\"0 0 320 320\">";

// A cog with a hole, a gradient backplate and a stroked outline: a drawing as
// detailed as a typical library icon.
std::string IconDrawing()
{
    std::string s = kHeader;
    s += "<defs><linearGradient id=\"plate\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" "
         "x2=\"0\" y2=\"320\"><stop offset=\"0\" stop-color=\"#E8EEF6\"/>"
         "<stop offset=\"1\" stop-color=\"#9FB0C6\"/></linearGradient></defs>";
    s += "<rect x=\"20\" y=\"20\" width=\"280\" height=\"280\" rx=\"40\" fill=\"url(#plate)\" "
         "stroke=\"#44546A\" stroke-width=\"10\"/>";
    s += "<path fill=\"#3D7DCA\" fill-rule=\"evenodd\" d=\"";
    const int teeth = 12;
    // Each tooth takes 30 degrees of the circle. It leaves radius 95 at a0, is on radius 120 from
    // a1 (+9 degrees) to a2 (+15) and is back on 95 at a3 (+24); for i = 1 that is 30, 39, 45 and
    // 54 degrees. The line to the next tooth's a0 forms the gap.
    for (int i = 0; i < teeth; ++i) {
        const double a0 = i * 2.0 * M_PI / teeth;
        const double a1 = a0 + M_PI / teeth * 0.6;
        const double a2 = a0 + M_PI / teeth;
        const double a3 = a0 + M_PI / teeth * 1.6;
        auto point = [](double r, double a) {
            return Num(160 + r * std::cos(a)) + "," + Num(160 + r * std::sin(a));
        };
        // Only the first tooth starts with a move. A move at a later tooth would begin a new
        // subpath and break the outline apart.
        s += (i == 0 ? "M" : "L") + point(95, a0) + "L" + point(120, a1) + "L" + point(120, a2) +
             "L" + point(95, a3);
    }
    // After the outline is closed, a second subpath draws a circle of radius 35 around the centre,
    // which the even-odd rule turns into the hole. The arc ends at 160.01 and not at 160 because
    // SVG leaves out an arc whose two end points are equal.
    s += "Z M160,125 A35,35 0 1 0 160.01,125 Z\"/>";
    s += "<circle cx=\"160\" cy=\"160\" r=\"60\" fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"8\"/>";
    s += "</svg>";
    return s;
}

// A round badge with a plus in the bottom-right corner, and its mask: all
// but a slightly larger disc.
std::string OverlayDrawing()
{
    return std::string(kHeader) +
           "<circle cx=\"250\" cy=\"250\" r=\"64\" fill=\"#2EA043\"/>"
           "<path d=\"M240 205h20v35h35v20h-35v35h-20v-35h-35v-20h35z\" fill=\"#FFFFFF\"/></svg>";
}

std::string MaskDrawing()
{
    // The even-odd rule leaves the disc unpainted inside the full square. Its radius is 78 around
    // 250,250 (the arc starts at 250 - 78 = 172), so a ring of 14 units stays free around the
    // badge of radius 64.
    return std::string(kHeader) +
           "<path fill-rule=\"evenodd\" fill=\"#000000\" d=\"M0 0H320V320H0Z"
           "M250 172A78 78 0 1 0 250.01 172Z\"/></svg>";
}

struct BenchLibrary {
    std::string root;
    wxString icon;
    wxString overlay;

    BenchLibrary()
    {
        // mkdtemp writes the final name over the six X characters, so this has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/emblemist-bench-XXXXXX";
        const char* made = mkdtemp(pattern);
        root = made ? made : "/tmp";
        const std::string set = root + "/stock/F/S";
        const std::string overlays = root + "/stock/F/Overlays/large";
        fixtures::WriteBytes(set + "/_iconset",
                             fixtures::MakeIconset("<IconSet><Name>S</Name><Family>F</Family>"
                                                   "<Size>32</Size></IconSet>"));
        fixtures::WriteBytes(set + "/large/cog.vxvi", fixtures::MakeVxvi(IconDrawing()));
        fixtures::WriteBytes(overlays + "/plus.4.vxvi", fixtures::MakeVxvi(OverlayDrawing()));
        fixtures::WriteBytes(overlays + "/plus.4.mask.vxvi", fixtures::MakeVxvi(MaskDrawing()));
        // The constructor also points the global stock root at the new folder, so Library() has to
        // be called before anything is composed.
        gsStockIconsRootPathname = wxString::FromUTF8(root + "/stock");
        icon = wxString::FromUTF8(set + "/large/cog.vxvi");
        // This path carries no corner number, and no file of that name is written: only
        // plus.4.vxvi and its mask exist. The 4 has to agree with StockOverlayPos in
        // Customization().
        overlay = wxString::FromUTF8(overlays + "/plus.vxvi");
    }
    ~BenchLibrary() { vxRemoveFolder(wxString::FromUTF8(root)); }
};

BenchLibrary& Library()
{
    // Built at the first call, which both benchmarks make ahead of their timed loop, so writing
    // the files is not measured. Later calls reuse the same library.
    static BenchLibrary library;
    return library;
}

vxIconCustomization Customization()
{
    vxIconCustomization c;
    c.StockOverlayPos = 4;
    c.OverlayOffset = 1;
    c.Colorize = true;
    c.ColorizeColor = wxColour(200, 60, 20);
    c.ColorizeMode = 1;
    return c;
}

void BM_ComposeSvgText(benchmark::State& state)
{
    BenchLibrary& lib = Library();
    const vxIconCustomization c = Customization();
    size_t bytes = 0;
    for (auto _ : state) {
        const wxString text = CreateSVGIconString(lib.icon, lib.overlay, c, false);
        // Overwritten at every pass, so the check after the loop sees the length of the last
        // composition.
        bytes = text.length();
        benchmark::DoNotOptimize(bytes);
    }
    if (bytes == 0)
        state.SkipWithError("composition failed");
    // A rate counter is divided by the measured time: 200 iterations in half a second are reported
    // as 400 icons per second.
    state.counters["icons/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ComposeSvgText)->Unit(benchmark::kMillisecond);

void BM_ComposeImage(benchmark::State& state)
{
    BenchLibrary& lib = Library();
    const vxIconCustomization c = Customization();
    const int size = int(state.range(0));
    bool ok = true;
    for (auto _ : state) {
        const wxImage image = LoadAndMakeComposedIcon(lib.icon, lib.overlay, size, c, nullptr, nullptr, nullptr);
        // Once false it stays false, so a single failed image among many is still reported after
        // the loop.
        ok = ok && image.IsOk();
        benchmark::DoNotOptimize(image.GetData());
    }
    if (!ok)
        state.SkipWithError("composition failed");
    state.counters["icons/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
// Registers two runs, 256 and then 32 pixels; the argument reaches the benchmark as range(0).
BENCHMARK(BM_ComposeImage)->Arg(256)->Arg(32)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return VxRunBenchmarksWithToolkit(argc, argv);
}
