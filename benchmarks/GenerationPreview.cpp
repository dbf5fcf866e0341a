// One repaint of the generation preview, on a cache hit (the stored bitmaps
// drawn again; the four drawings are parsed at every paint) and on a miss
// (composed again, over the grid, with or without anchor and control points):
// with the sample library's icons and with drawings of 10,000 path segments.
// Needs a display: run it under xvfb-run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>

#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "BenchmarkDisplay.h"
#include "app/FilePaths.h"
#include "app/GenerationPaneOptions.h"
#include "fixtures/LibraryFixtures.h"
#include "generation/CurrentSelection.h"
#include "generation/GenerationReportCtrl.h"
#include "library/IconsetInfo.h"
#include "ui/InterfaceFonts.h"

namespace {

// The preview's pane at its usual width.
const wxSize kClient(340, 560);

std::string Num(double v)
{
    // Two fixed decimals keep neighbouring points of the ring apart. With 10,000 segments they can
    // be as close as 100 * 2 * pi / 10000 = 0.06 units, which a single decimal would often round
    // to the same place.
    char buf[32];
    std::snprintf(buf, sizeof(buf), "%.2f", v);
    return buf;
}

// A closed wavy ring of that many cubic segments, drawn at 320.
std::string SegmentsDrawing(int segments, int size)
{
    std::string d;
    // The loop runs one step past the count because i = 0 only sets the starting point, 280.00
    // 160.00; each later step adds one cubic, so the path has exactly the requested number. The
    // last step comes back to the start, and the closing Z adds no visible edge.
    for (int i = 0; i <= segments; ++i) {
        const double a = 2 * M_PI * i / segments;
        // The radius swings between 100 and 140, 97 times a turn. A whole number of waves is what
        // makes the two ends of the ring meet.
        const double r = 120 + 20 * std::sin(a * 97);
        const double x = 160 + r * std::cos(a), y = 160 + r * std::sin(a);
        if (i == 0) {
            d += "M" + Num(x) + " " + Num(y);
            continue;
        }
        // The angle halfway between the previous point and this one. Both control points lie on
        // that ray, 6 units outside and 6 inside the radius of the end point, so every segment is
        // a real curve.
        const double b = 2 * M_PI * (i - 0.5) / segments;
        d += "C" + Num(160 + (r + 6) * std::cos(b)) + " " + Num(160 + (r + 6) * std::sin(b)) + " " +
             Num(160 + (r - 6) * std::cos(b)) + " " + Num(160 + (r - 6) * std::sin(b)) + " " + Num(x) +
             " " + Num(y);
    }
    // The size goes only into width and height. The view box stays at 320, so the 160 variant is
    // the same drawing, with as many segments, at half the scale.
    const std::string s = std::to_string(size);
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + s + "' height='" + s +
           "' viewBox='0 0 320 320'><path fill='#3D7DCA' stroke='#203050' stroke-width='4' d='" + d +
           "Z'/></svg>";
}

std::string OverlayDrawing(int size, int corner)
{
    const std::string s = std::to_string(size);
    // Corner 4 puts the disc at 250,250; the corners 1 to 3 all get it at 70,70.
    const std::string c = corner == 4 ? "250" : "70";
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + s + "' height='" + s +
           "' viewBox='0 0 320 320'><circle cx='" + c + "' cy='" + c + "' r='60' fill='#2EA043'/></svg>";
}

// The 10,000-segment library in a temporary folder.
struct SegmentsLibrary {
    wxString root;
    SegmentsLibrary()
    {
        const std::string base = VxMakeBenchFolder("preview");
        root = wxString::FromUTF8(base);
        fixtures::WriteBytes(base + "/Fam/Set/large/ring.vxvi", fixtures::MakeVxvi(SegmentsDrawing(10000, 320)));
        fixtures::WriteBytes(base + "/Fam/Set/small/ring.vxvi", fixtures::MakeVxvi(SegmentsDrawing(10000, 160)));
        // One overlay file is written for each corner, add.1 to add.4, in both sizes, while
        // Select() names the overlay as plain add.vxvi.
        for (int corner = 1; corner <= 4; ++corner) {
            fixtures::WriteBytes(base + "/Fam/Overlays/large/add." + std::to_string(corner) + ".vxvi",
                                 fixtures::MakeVxvi(OverlayDrawing(320, corner)));
            fixtures::WriteBytes(base + "/Fam/Overlays/small/add." + std::to_string(corner) + ".vxvi",
                                 fixtures::MakeVxvi(OverlayDrawing(160, corner)));
        }
    }
    ~SegmentsLibrary() { vxRemoveFolder(root); }
};

SegmentsLibrary& Segments()
{
    // Built when library 1 is first selected, so a run filtered to the sample library never writes
    // these large drawings.
    static SegmentsLibrary library;
    return library;
}

// Selects the icon (large and small) with the overlay "add" of library 0
// (the sample library) or 1 (10,000 segments).
void Select(int library)
{
    wxString root, family, set, icon;
    if (library == 0) {
        root = EMBLEMIST_SAMPLE_LIBRARY;
        family = "Essentials";
        set = "Line";
        icon = "home.vxvi";
    } else {
        root = Segments().root;
        family = "Fam";
        set = "Set";
        icon = "ring.vxvi";
    }
    const wxString setFolder = root + "/" + family + "/" + set;
    const wxString overlays = root + "/" + family + "/Overlays";
    // The lists are globals that outlive a benchmark. Without clearing them, the icon of the
    // library selected before would stay in front of the new one.
    gsaSelectedIconFiles.Clear();
    gsaSelectedSmallIconFiles.Clear();
    gsaSelectedOverlayFiles.Clear();
    gsaSelectedSmallOverlayFiles.Clear();
    gsaSelectedIconFiles.Add(setFolder + "/large/" + icon);
    gsaSelectedSmallIconFiles.Add(setFolder + "/small/" + icon);
    gsaSelectedOverlayFiles.Add(overlays + "/large/add.vxvi");
    gsaSelectedSmallOverlayFiles.Add(overlays + "/small/add.vxvi");
    VxCalculateGeneratedIconCount();
    // The sizes are set by hand, as SegmentsLibrary writes no set description to read them from.
    gIconSetInfo.Size = 32;
    gIconSetInfo.SizeSmall = 16;
}

// Holds the window, the preview and a bitmap to paint into. Painting calls the preview directly
// and needs no paint event. The frame is a plain pointer that this class does not release: main()
// destroys it, and the preview goes with it as its child window.
class Bench {
public:
    Bench()
    {
        frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(400, 600));
        preview = new vxGenerationReportCtrl(frame, wxID_ANY, wxPoint(0, 0), kClient, nullptr);
        bitmap = wxBitmap(kClient.x, kClient.y, 24);
    }
    void Paint()
    {
        // The bitmap is selected into a new device context at each paint and released at the end
        // of the scope; that small cost is part of the measured time.
        wxMemoryDC dc(bitmap);
        preview->PaintPreview(dc, kClient);
    }
    wxFrame* frame;
    vxGenerationReportCtrl* preview;
    wxBitmap bitmap;
};

Bench& TheBench()
{
    // Created on first use and not as a global object, because a frame can only be made once the
    // toolkit is running.
    static Bench bench;
    return bench;
}

// range(0): library (0 sample, 1 10,000 segments); range(1): anchor and
// control points shown.
void Setup(const benchmark::State& state)
{
    Select(int(state.range(0)));
    gbShowGenerationPanelGrid = true;
    gbShowGenerationPanelAnchorPoints = state.range(1) != 0;
    gbShowGenerationPanelControlPoints = state.range(1) != 0;
}

void BM_RepaintCacheHit(benchmark::State& state)
{
    Setup(state);
    Bench& bench = TheBench();
    // The forced redraw and the first paint come before the count is read, so that a composition
    // they cause is neither timed nor mistaken for a miss.
    bench.preview->ForceRedrawNow();
    bench.Paint();
    const int compositions = bench.preview->GetCompositionCount();
    for (auto _ : state)
        bench.Paint();
    // An unchanged count alone would also fit a preview that never composed anything, so the
    // stored large bitmap has to be valid as well.
    if (bench.preview->GetCompositionCount() != compositions || !bench.preview->m_bmpLarge.IsOk())
        state.SkipWithError("not a cache hit");
}

void BM_RepaintCacheMiss(benchmark::State& state)
{
    Setup(state);
    Bench& bench = TheBench();
    const int compositions = bench.preview->GetCompositionCount();
    for (auto _ : state) {
        // Marked again before every paint, since a paint that composes fills the cache anew. The
        // check below expects one composition an iteration: 20 iterations have to raise the count
        // by exactly 20.
        bench.preview->m_nCachedOverlayPos = -1;   // as a colour control marks it
        bench.Paint();
    }
    if (bench.preview->GetCompositionCount() - compositions != int(state.iterations()) ||
        !bench.preview->m_bmpSmall.IsOk())
        state.SkipWithError("not composed");
}

// Two runs, one for each library, with the points hidden; the miss benchmark below also varies the
// points and so has four.
BENCHMARK(BM_RepaintCacheHit)->ArgsProduct({{0, 1}, {0}})->ArgNames({"tenk", "points"})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintCacheMiss)->ArgsProduct({{0, 1}, {0, 1}})->ArgNames({"tenk", "points"})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return VxRunDisplayBenchmarks(
        argc, argv,
        [] {
            // The fonts are assigned in a callback and not at the top of main(), since wxWidgets
            // fonts need an initialised toolkit.
            gBoldFont = wxFont(wxFontInfo(wxSize(0, 14)).Bold());
            gNormalFont = wxFont(wxFontInfo(wxSize(0, 14)));
        },
        [] { TheBench().frame->Destroy(); });
}
