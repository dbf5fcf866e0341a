// Writers of the SVG document layer (src/svgdom) on a generated document of
// 10,000 shapes in 100 groups, a tenth of them filled with gradients; the
// target is under 0.5 s per call.
#include "svgdom/Document.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Builds ten gradients, g0 to g9, and then 100 rows of 100 shapes. The shapes have no ids; only
// the gradients are referred to by name.
std::string ShapeDocument()
{
    std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                    "width=\"1000\" height=\"1000\" viewBox=\"0 0 1000 1000\">\n<defs>\n";
    // Odd numbers become linear gradients and even ones radial, so both kinds are present in equal
    // shares for the fills below.
    for (int g = 0; g < 10; ++g) {
        const std::string id = std::to_string(g);
        if (g % 2)
            s += "<linearGradient id=\"g" + id + "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\" spreadMethod=\"reflect\">"
                 "<stop offset=\"0\" stop-color=\"#FFFFFF\"/><stop offset=\"100%\" stop-color=\"#203040\" "
                 "stop-opacity=\"0.5\"/></linearGradient>\n";
        else
            s += "<radialGradient id=\"g" + id + "\" cx=\"50%\" cy=\"50%\" r=\"50%\">"
                 "<stop offset=\"0.2\" stop-color=\"rgb(255,128,0)\"/><stop offset=\"1\" stop-color=\"#00F\"/>"
                 "</radialGradient>\n";
    }
    s += "</defs>\n";
    int n = 0;
    for (int row = 0; row < 100; ++row) {
        // The .5 is joined on as text, which gives a fractional offset without formatting a
        // double: row 3 starts at 30.5. The rotation runs through 0 to 6 degrees and then repeats.
        s += "<g transform=\"translate(" + std::to_string(row * 10) + ".5 0) rotate(" + std::to_string(row % 7) +
             ")\" stroke=\"#102030\" stroke-width=\"1.50\">\n";
        for (int k = 0; k < 100; ++k, ++n) {
            const std::string x = std::to_string(k * 10) + ".25", y = std::to_string(row * 10) + ".75";
            // The gradient test comes first, so n = 30 gets url(#g3) although it is also divisible
            // by 3. Of the others, multiples of 3 get none and the rest a plain colour. A multiple
            // of 10 also has k % 5 == 0, so all 1,000 gradient fills land on rects, 100 for each
            // gradient.
            const std::string fill =
                n % 10 == 0 ? "url(#g" + std::to_string(n / 10 % 10) + ")" : (n % 3 ? "#E04040" : "none");
            switch (k % 5) {
            case 0:
                s += "<rect x=\"" + x + "\" y=\"" + y + "\" width=\"8.000\" height=\"8\" rx=\"2\" fill=\"" + fill +
                     "\"/>\n";
                break;
            case 1:
                s += "<circle cx=\"" + x + "\" cy=\"" + y + "\" r=\"4.0\" fill=\"" + fill + "\" opacity=\"0.8\"/>\n";
                break;
            case 2:
                s += "<path d=\"M " + x + "," + y + " c 0,5.000 5,5 5,0 q 2.5,-4 5,0 a 2,2 0 0 1 -10,0 z\" fill=\"" +
                     fill + "\" stroke-linecap=\"round\"/>\n";
                break;
            case 3:
                s += "<ellipse cx=\"" + x + "\" cy=\"" + y + "\" rx=\"4\" ry=\"2.5\" fill=\"" + fill + "\"/>\n";
                break;
            default:
                s += "<polygon points=\"" + x + "," + y + "  " + x + ",8 4,4\" fill=\"" + fill +
                     "\" fill-rule=\"evenodd\"/>\n";
                break;
            }
        }
        s += "</g>\n";
    }
    return s + "</svg>\n";
}

// The document is parsed on the first call, which each benchmark makes before its timed loop, and
// then lives until the program ends. Only const access is handed out, since all three writers work
// on the same tree.
const svgdom::Document& SharedDocument()
{
    static const std::unique_ptr<svgdom::Document> doc = svgdom::Document::loadFromData(ShapeDocument());
    return *doc;
}

void BM_ToSvgMinified(benchmark::State& state)
{
    const svgdom::Document& doc = SharedDocument();
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = doc.toSVG(nullptr, true, 3);
        // Kept outside the loop for the label; it holds the size from the last pass.
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetLabel("10,000 shapes, " + std::to_string(bytes / 1024) + " KiB out");
}
BENCHMARK(BM_ToSvgMinified)->Unit(benchmark::kMillisecond);

void BM_ToXaml(benchmark::State& state)
{
    const svgdom::Document& doc = SharedDocument();
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = doc.toXAML(nullptr, false, 3);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetLabel("10,000 shapes, " + std::to_string(bytes / 1024) + " KiB out");
}
BENCHMARK(BM_ToXaml)->Unit(benchmark::kMillisecond);

void BM_ToVectorDrawable(benchmark::State& state)
{
    const svgdom::Document& doc = SharedDocument();
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = doc.toVectorDrawable(nullptr, false, 3);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    // The 1,000 is fixed text that follows from the n % 10 test in ShapeDocument, so the two have
    // to be changed together.
    state.SetLabel("10,000 shapes, 1,000 with gradients, " + std::to_string(bytes / 1024) + " KiB out");
}
BENCHMARK(BM_ToVectorDrawable)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
