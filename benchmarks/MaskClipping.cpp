// Cutting a whole icon drawing under an overlay's mask, as the composition
// does it (ten-times units, keep what lies inside the mask).
#include <benchmark/benchmark.h>

#include <string>

#include <wx/init.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include "clipping/SvgMaskClipping.h"

namespace {

std::string Svg(const std::string& content)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 320 320\">" + content + "</svg>";
}

// A filled icon: overlapping shapes, a hole, curves and a transformed group.
const std::string kFillIcon = Svg(
    "<rect x=\"20\" y=\"40\" width=\"280\" height=\"240\" rx=\"30\" fill=\"#1E88E5\"/>"
    "<circle cx=\"160\" cy=\"160\" r=\"90\" fill=\"#FDD835\" fill-opacity=\"0.8\"/>"
    "<path fill-rule=\"evenodd\" fill=\"#E53935\" d=\"M 60 60 h 120 v 120 h -120 Z M 90 90 h 60 v 60 h -60 Z\"/>"
    "<g transform=\"rotate(20 160 160)\"><ellipse cx=\"200\" cy=\"220\" rx=\"80\" ry=\"40\" fill=\"#43A047\"/></g>"
    "<path fill=\"#8E24AA\" d=\"M 40 300 C 80 200 240 200 280 300 Q 160 260 40 300 Z\"/>");

// A line-art icon: strokes with caps and joins over curves.
const std::string kStrokeIcon = Svg(
    "<g fill=\"none\">"
    "<rect x=\"40\" y=\"40\" width=\"240\" height=\"240\" rx=\"40\" fill=\"none\" stroke=\"#212121\" "
    "stroke-width=\"20\"/>"
    "<polyline points=\"80,200 140,120 190,170 240,90\" fill=\"none\" stroke=\"#E53935\" stroke-width=\"20\" "
    "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>"
    "<circle cx=\"160\" cy=\"160\" r=\"100\" fill=\"none\" stroke=\"#1E88E5\" stroke-width=\"16\"/>"
    "<path d=\"M 60 260 C 120 180 200 340 260 240\" fill=\"none\" stroke=\"#43A047\" stroke-width=\"24\" "
    "stroke-linecap=\"square\" stroke-linejoin=\"miter\"/>"
    "</g>");

// The corner mask of a badge at the bottom right: two bands.
const std::string kMask = Svg("<rect x=\"0\" y=\"0\" width=\"180\" height=\"320\"/>"
                              "<rect x=\"0\" y=\"0\" width=\"320\" height=\"180\"/>");

bool Load(const std::string& text, wxXmlDocument& document)
{
    wxStringInputStream stream(wxString::FromUTF8(text.c_str()));
    return document.Load(stream);
}

void CutIcon(benchmark::State& state, const std::string& icon, bool withMask)
{
    wxInitializer initializer;
    wxXmlDocument mask;
    if (withMask)
        Load(kMask, mask);
    size_t paths = 0;
    for (auto _ : state) {
        state.PauseTiming();
        wxXmlDocument target;
        Load(icon, target);
        state.ResumeTiming();
        VxLivarotApplySvgMask(&target, &mask, 1, wxPoint(10, 10), wxPoint(0, 0), false);
        paths = 0;
        for (wxXmlNode* n = target.GetRoot()->GetChildren(); n; n = n->GetNext())
            ++paths;
    }
    state.counters["topElements"] = double(paths);
}

void BM_CutFillIconUnderMask(benchmark::State& state)
{
    CutIcon(state, kFillIcon, true);
}
BENCHMARK(BM_CutFillIconUnderMask)->Unit(benchmark::kMillisecond);

void BM_CutStrokeIconUnderMask(benchmark::State& state)
{
    CutIcon(state, kStrokeIcon, true);
}
BENCHMARK(BM_CutStrokeIconUnderMask)->Unit(benchmark::kMillisecond);

// Flattening to paths without a mask (glyph sources of icon fonts).
void BM_FlattenStrokeIconWithoutMask(benchmark::State& state)
{
    CutIcon(state, kStrokeIcon, false);
}
BENCHMARK(BM_FlattenStrokeIconWithoutMask)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
