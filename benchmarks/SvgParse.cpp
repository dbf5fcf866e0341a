// Throughput of the SVG parser on icon-sized documents like those of the icon
// library: a view box at ten times the pixel size, groups with transforms,
// styles, gradients, arcs and curves. Reports icons parsed per second.
#include "render/SvgParser.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Keeps four significant digits and drops trailing zeros: 123.456 gives 123.5 and 95.0 gives 95.
// From 10,000 up the result turns to exponent form (12346 gives 1.235e+04), and so do tiny
// rounding remainders, such as the sine of a half turn.
std::string Num(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof(buf), "%.4g", v);
    return buf;
}

// The svg element is left open here, so each text that starts with this header has to add its own
// closing tag.
const char* kHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                      "width=\"24\" height=\"24\" viewBox=\"0 0 240 240\">\n";

// A sheet of paper with a folded corner and lines of text.
std::string DocumentIcon()
{
    std::string s = kHeader;
    s += "<defs><linearGradient id=\"paper\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
         "<stop offset=\"0\" stop-color=\"#FFFFFF\"/><stop offset=\"1\" stop-color=\"#D8DEE6\"/></linearGradient></defs>\n";
    s += "<path fill=\"url(#paper)\" stroke=\"#5A6B7F\" stroke-width=\"6\" stroke-linejoin=\"round\" "
         "d=\"M50,20h100l50,50v140c0,5.5-4.5,10-10,10H50c-5.5,0-10-4.5-10-10V30C40,24.5,44.5,20,50,20z\"/>\n";
    s += "<path fill=\"#B4C0CE\" d=\"M150,20v40c0,5.5,4.5,10,10,10h40z\"/>\n";
    // The lines start at y = 95 and step by 18, so the last one ends at 185 + 8 = 193, above the
    // lower edge of the sheet at 220. Their widths repeat as 110, 90, 70.
    for (int i = 0; i < 6; ++i)
        s += "<rect x=\"65\" y=\"" + Num(95 + i * 18) + "\" width=\"" + Num(110 - (i % 3) * 20) +
             "\" height=\"8\" rx=\"4\" style=\"fill:#7D8CA0;fill-opacity:0.8\"/>\n";
    s += "</svg>\n";
    return s;
}

// A gear: one long closed path of arcs and lines, and a hole.
std::string GearIcon()
{
    std::string s = kHeader;
    s += "<g transform=\"translate(120 120) rotate(7.5)\" fill=\"#3D7DCA\" fill-rule=\"evenodd\">\n<path d=\"";
    const int teeth = 12;
    for (int i = 0; i < teeth; ++i) {
        // One tooth takes 30 degrees. From its start a0, a1 lies at 8.25, a2 at 15 and a3 at 21.75
        // degrees, and a2 + M_PI / teeth is the a0 of the next tooth.
        const double a0 = (i * 2.0 * M_PI) / teeth;
        const double a1 = a0 + M_PI / teeth * 0.55;
        const double a2 = a0 + M_PI / teeth;
        const double a3 = a0 + M_PI / teeth * 1.45;
        const double rIn = 78, rOut = 100;
        // Only the first tooth moves the pen. The others continue from the end of the last arc,
        // which keeps the whole rim one subpath that a single Z can close.
        if (i == 0)
            s += "M" + Num(rIn * std::cos(a0)) + "," + Num(rIn * std::sin(a0));
        s += "A78,78 0 0 1 " + Num(rIn * std::cos(a1)) + "," + Num(rIn * std::sin(a1));
        // The 0.05 radians, about 2.9 degrees, are taken off both sides of the tip, so the flanks
        // slope and the tooth is narrower at the outer radius.
        s += "L" + Num(rOut * std::cos(a1 + 0.05)) + "," + Num(rOut * std::sin(a1 + 0.05));
        s += "A100,100 0 0 1 " + Num(rOut * std::cos(a3 - 0.05)) + "," + Num(rOut * std::sin(a3 - 0.05));
        s += "L" + Num(rIn * std::cos(a3)) + "," + Num(rIn * std::sin(a3));
        s += "A78,78 0 0 1 " + Num(rIn * std::cos(a2 + M_PI / teeth)) + "," + Num(rIn * std::sin(a2 + M_PI / teeth));
    }
    // The hole is a single large arc that stops 0.01 short of its start, because an SVG arc with
    // equal end points is left out. The even-odd rule of the group is what makes this second
    // subpath a hole.
    s += "Z M0,-32a32,32 0 1 0 0.01,0z\"/>\n</g>\n</svg>\n";
    return s;
}

// A round badge with a radial gradient and a check mark.
std::string BadgeIcon()
{
    std::string s = kHeader;
    s += "<defs><radialGradient id=\"glow\" cx=\"40%\" cy=\"35%\" r=\"70%\">"
         "<stop offset=\"0\" stop-color=\"#8FE388\"/><stop offset=\"0.6\" stop-color=\"#3FA33A\"/>"
         "<stop offset=\"1\" stop-color=\"#1E6B1B\"/></radialGradient></defs>\n";
    // The gradient percentages refer to the box of this circle, 20 to 220 both ways: the centre
    // falls on x = 100, y = 90 and the radius is 140.
    s += "<circle cx=\"120\" cy=\"120\" r=\"100\" fill=\"url(#glow)\" stroke=\"#1E6B1B\" stroke-width=\"4\"/>\n";
    s += "<ellipse cx=\"110\" cy=\"70\" rx=\"60\" ry=\"28\" fill=\"white\" opacity=\"0.35\"/>\n";
    s += "<polyline points=\"70,125 105,160 172,88\" fill=\"none\" stroke=\"white\" stroke-width=\"22\" "
         "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
    s += "</svg>\n";
    return s;
}

// A folder built from curves, with nested groups and a dashed outline.
std::string FolderIcon()
{
    std::string s = kHeader;
    // The second gradient has no stops or coordinates of its own and takes them from the first
    // through the link. Its transform shortens the inherited y range from 80..210 to 64..168.
    s += "<defs><linearGradient id=\"front\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"80\" x2=\"0\" y2=\"210\">"
         "<stop offset=\"0\" stop-color=\"#FFD36B\"/><stop offset=\"1\" stop-color=\"#E8A317\"/></linearGradient>"
         "<linearGradient id=\"back\" xlink:href=\"#front\" gradientTransform=\"scale(1 0.8)\"/></defs>\n";
    s += "<g style=\"stroke:#9C6A00;stroke-width:3\">\n<g transform=\"translate(0,4)\">\n";
    s += "<path fill=\"url(#back)\" d=\"M20,50C20,44.5 24.5,40 30,40H90Q100,40 106,48L114,58Q118,64 126,64H210"
         "C215.5,64 220,68.5 220,74V190C220,195.5 215.5,200 210,200H30C24.5,200 20,195.5 20,190Z\"/>\n";
    s += "<path fill=\"url(#front)\" d=\"M14,96C12.9,90.5 16.5,86 22,86H218c5.5,0 9.1,4.5 8,10l-16,96"
         "c-0.9,4.4-4.9,8-9.4,8H39.4c-4.5,0-8.5-3.6-9.4-8z\"/>\n";
    // The inner group is closed first, so the dashed rect is not moved down by 4, but it still
    // inherits the stroke of the outer group.
    s += "</g>\n<rect x=\"40\" y=\"110\" width=\"160\" height=\"70\" rx=\"6\" fill=\"none\" "
         "stroke-dasharray=\"8 6\" stroke-opacity=\"0.6\"/>\n</g>\n</svg>\n";
    return s;
}

// A star and small sparkles: polygons and transformed copies.
std::string StarIcon()
{
    std::string s = kHeader;
    s += "<polygon fill=\"#F5B301\" stroke=\"#B07F00\" stroke-width=\"5\" stroke-linejoin=\"miter\" points=\"";
    // Outer and inner corners alternate, 36 degrees apart, starting straight up: i = 0 gives the
    // point 120,25.
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2) ? 42 : 100;
        const double a = -M_PI / 2 + i * M_PI / 5;
        s += Num(120 + r * std::cos(a)) + "," + Num(125 + r * std::sin(a)) + " ";
    }
    s += "\"/>\n";
    for (int i = 0; i < 4; ++i)
        s += "<path transform=\"translate(" + Num(30 + i * 55) + "," + Num(20 + (i % 2) * 180) +
             ") scale(0.5)\" fill=\"#FFE9A8\" d=\"M0,-20Q2,-2 20,0Q2,2 0,20Q-2,2 -20,0Q-2,-2 0,-20z\"/>\n";
    s += "</svg>\n";
    return s;
}

// An overlay badge as the library stores them: a small plus sign in a disc.
std::string OverlayIcon()
{
    std::string s = kHeader;
    // The white disc is 8 units larger than the red one, which leaves a white rim around it.
    s += "<g id=\"b\"><circle cx=\"180\" cy=\"180\" r=\"56\" fill=\"#FFFFFF\"/>"
         "<circle cx=\"180\" cy=\"180\" r=\"48\" fill=\"#D93025\"/></g>\n";
    s += "<path fill=\"#FFFFFF\" d=\"M172,150h16v22h22v16h-22v22h-16v-22h-22v-16h22z\"/>\n</svg>\n";
    return s;
}

std::vector<std::string> MakeIcons()
{
    return {DocumentIcon(), GearIcon(), BadgeIcon(), FolderIcon(), StarIcon(), OverlayIcon()};
}

void BM_ParseIcons(benchmark::State& state)
{
    const std::vector<std::string> icons = MakeIcons();
    size_t longest = 0;
    size_t bytes = 0;
    for (const std::string& icon : icons) {
        // The buffer has to hold the longest icon and its terminating zero, so that one allocation
        // serves every parse and none is timed here.
        longest = std::max(longest, icon.size());
        bytes += icon.size();
    }
    std::vector<char> buffer(longest + 1);

    for (auto _ : state) {
        for (const std::string& icon : icons) {
            // The parser consumes its input, so each parse gets a fresh copy.
            std::memcpy(buffer.data(), icon.c_str(), icon.size() + 1);
            VXSVGimage* image = vxsvgParse(buffer.data(), "px", 96.0f);
            benchmark::DoNotOptimize(image);
            // The image is released within the loop, so the measured time includes freeing it as
            // well as the copy of the text.
            vxsvgDelete(image);
        }
    }
    // An item is one icon, six per pass, which makes the reported item rate icons per second.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(icons.size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
    state.counters["icons"] = static_cast<double>(icons.size());
}
BENCHMARK(BM_ParseIcons);

// One long path: the cost per segment, anchors included.
void BM_ParseLongPath(benchmark::State& state)
{
    std::string text = std::string(kHeader) + "<path d=\"M0,0";
    const int segments = static_cast<int>(state.range(0));
    // Curves and lines alternate, beginning with a curve. The end points wrap at 240 to stay
    // within the view box: i = 100 ends at 100,220.
    for (int i = 0; i < segments; ++i)
        text += (i % 2 ? " L" : " C1,2 3,4 ") + Num(i % 240) + "," + Num((i * 7) % 240);
    text += "\"/></svg>";
    std::vector<char> buffer(text.size() + 1);
    for (auto _ : state) {
        std::memcpy(buffer.data(), text.c_str(), text.size() + 1);
        VXSVGimage* image = vxsvgParse(buffer.data(), "px", 96.0f);
        benchmark::DoNotOptimize(image);
        vxsvgDelete(image);
    }
    // Here an item is one segment, so equal rates for the three lengths mean that the cost grows
    // in line with the length.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * segments);
}
BENCHMARK(BM_ParseLongPath)->Arg(1000)->Arg(10000)->Arg(100000);

} // namespace

BENCHMARK_MAIN();
