// Loading a document into the SVG document layer (src/svgdom): 10,000
// shapes in 100 groups, with a style sheet, style attributes, transforms and
// path data; the target is under 100 ms per load.
#include "svgdom/Document.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Writes every shape with its own id and position, so the loader has 10,000 distinct ids to handle
// when called with 100 and 100.
std::string ShapeDocument(int groups, int shapesPerGroup)
{
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"1000\" viewBox=\"0 0 1000 1000\">\n"
                    "<style>.filled{fill:#E04040} .outlined{stroke:#2060C0;stroke-width:2} "
                    "g.row > rect:first-child{opacity:0.5} ellipse{fill-opacity:0.8} #shape-77{fill:#00FF00} "
                    "g path:not(.outlined){stroke-linecap:round}</style>\n";
    // Counts on across the groups and never restarts, which keeps the ids unique: shape 7 of group
    // 3 becomes shape-307.
    int n = 0;
    for (int g = 0; g < groups; ++g) {
        s += "<g class=\"row\" transform=\"translate(" + std::to_string(g * 10) + " 0) scale(0.5)\">\n";
        for (int k = 0; k < shapesPerGroup; ++k, ++n) {
            const std::string id = "shape-" + std::to_string(n);
            const std::string x = std::to_string(k * 10), y = std::to_string(g * 10);
            // The kinds take turns, 20 of each in a group of 100. As k = 0 gives a rect, the rule
            // with rect:first-child matches once in each row.
            switch (k % 5) {
            case 0:
                s += "<rect id=\"" + id + "\" class=\"filled\" x=\"" + x + "\" y=\"" + y + "\" width=\"8\" height=\"8\" rx=\"2\"/>\n";
                break;
            case 1:
                s += "<circle id=\"" + id + "\" class=\"outlined\" cx=\"" + x + "\" cy=\"" + y + "\" r=\"4\"/>\n";
                break;
            case 2:
                // No class here, so the :not(.outlined) rule applies to each path. The style
                // attribute outranks the sheet: shape-77 is a path (77 % 5 = 2) and stays #808080
                // despite its id rule.
                s += "<path id=\"" + id + "\" d=\"M" + x + " " + y + " c0 5 5 5 5 0 q2.5-4 5 0 a2 2 0 0 1 -10 0z\" "
                     "style=\"fill:#808080;stroke:#000\"/>\n";
                break;
            case 3:
                s += "<ellipse id=\"" + id + "\" cx=\"" + x + "\" cy=\"" + y + "\" rx=\"4\" ry=\"2\"/>\n";
                break;
            default:
                s += "<polygon id=\"" + id + "\" class=\"filled outlined\" points=\"" + x + "," + y + " " + x +
                     ",8 4,4\"/>\n";
                break;
            }
        }
        s += "</g>\n";
    }
    return s + "</svg>\n";
}

void BM_LoadShapesWithStyleSheet(benchmark::State& state)
{
    const std::string text = ShapeDocument(100, 100);
    for (auto _ : state) {
        // The document is freed at the end of each pass, so the time covers loading and destroying
        // it.
        auto doc = svgdom::Document::loadFromData(text);
        if (!doc)
            state.SkipWithError("document not loaded");
        benchmark::DoNotOptimize(doc.get());
    }
    state.SetLabel("10,000 shapes in 100 groups, " + std::to_string(text.size() / 1024) + " KiB");
}
BENCHMARK(BM_LoadShapesWithStyleSheet)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
