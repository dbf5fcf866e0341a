// An icon cut geometrically under its overlay's mask must show the same
// picture as the same icon clipped by the mask as a clip path. Checked on
// the composition fixtures and on generated stroke-heavy and fill-heavy sets.
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>

#include "ComposedRendering.h"
#include "app/FolderOptions.h"
#include "CompositionFixtures.h"
#include "library/GeometricCut.h"
#include "fixtures/StrokeIconSet.h"
#include "library/SvgIconComposition.h"

namespace {

using compose::Library;

// Rectangles are drawn without corner radii and curves without arcs: the
// composition's number rescaling drops a rectangle's radii and scales an
// arc's flags, so the clip path road would not draw them right.

// A mask with a curved edge: everything but a disc around the corner badge.
// The disc is drawn with cubics: the composition's number rescaling would
// also scale an arc's flags.
std::string RoundMaskShape(int corner)
{
    // Corners run 1 top left, 2 top right, 3 bottom left, 4 bottom right on the 320 unit square.
    // Corner 3, for example, puts the disc at (60, 260).
    const double cx = (corner == 2 || corner == 4) ? 260 : 60;
    const double cy = (corner == 3 || corner == 4) ? 260 : 60;
    // k is the control point distance with which one cubic approximates a quarter circle: 0.5523 *
    // 90 = 49.707. A changed radius has to go through k as well, or the disc stops being round.
    const double r = 90, k = 0.5523 * r;
    // The path prints 26 numbers: two for the start point and six for each of the four cubics. %g
    // gives at most six significant digits, so with these values the text stays well under 400
    // characters; snprintf would cut a longer one short and leave a broken path.
    char disc[400];
    std::snprintf(disc, sizeof disc,
                  "M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z",
                  cx + r, cy, cx + r, cy + k, cx + k, cy + r, cx, cy + r, cx - k, cy + r, cx - r, cy + k, cx - r, cy,
                  cx - r, cy - k, cx - k, cy - r, cx, cy - r, cx + k, cy - r, cx + r, cy - k, cx + r, cy);
    // Even-odd filling turns the disc into a hole whichever way the two contours run. With r = 90
    // the disc reaches 30 units past the canvas, for example 60 - 90 = -30, and that part lies
    // outside the square.
    return "<path fill-rule=\"evenodd\" d=\"M 0 0 L 320 0 L 320 320 L 0 320 Z " + std::string(disc) + "\"/>";
}

// Writes a badge and its mask for each corner, so that the name "round" can be used with any
// StockOverlayPos from 1 to 4. Call it before the first drawing that asks for "round".
void WriteRoundOverlay(const Library& lib)
{
    for (int corner = 1; corner <= 4; ++corner) {
        const std::string base = "stock/F/Overlays/large/round." + std::to_string(corner);
        lib.folder.Write(base + ".vxvi", compose::Vxvi320(compose::BadgeShape(corner)));
        lib.folder.Write(base + ".mask.vxvi", compose::Vxvi320(RoundMaskShape(corner)));
    }
}

// One composition drawn both ways. The text of the cut is kept so that a failed comparison can
// print the SVG behind it.
struct Drawn {
    wxImage clipped;
    wxImage cut;
    std::string cutText;
};

// Composes the same icon, overlay and settings twice, where only the last argument of
// CreateSVGIconString differs: false clips with a path, true cuts the geometry. The checks in here
// do not stop the test, so callers test both images with IsOk before comparing them.
Drawn DrawBothRoads(const Library& lib, const std::string& icon, const std::string& overlay,
                    const vxIconCustomization& custom, int size)
{
    Drawn d;
    const std::string clipped = CreateSVGIconString(lib.Icon(icon), lib.Overlay(overlay), custom, false).utf8_string();
    d.cutText = CreateSVGIconString(lib.Icon(icon), lib.Overlay(overlay), custom, true).utf8_string();
    // Without this check a mask that was not applied at all could pass, since two unclipped
    // pictures would also match. The cut text is searched for the shorter "clip", which rules out
    // a clip path under another id and a leftover clip attribute too.
    EXPECT_NE(clipped.find("clip_mask"), std::string::npos);
    EXPECT_EQ(d.cutText.find("clip"), std::string::npos) << d.cutText;
    d.clipped = composed::Render(clipped, size);
    d.cut = composed::Render(d.cutText, size);
    return d;
}

// Sets the two values that place the badge and leaves the rest of the record at its defaults.
vxIconCustomization Corner(int corner, int offset)
{
    vxIconCustomization custom;
    custom.StockOverlayPos = corner;
    custom.OverlayOffset = offset;
    return custom;
}

TEST(GeometricCutRoads, CutIsSwitchedOn)
{
    EXPECT_TRUE(VxIsGeometricCutAvailable());
    wxXmlDocument document;
    // With either document missing the call must report NotCut instead of failing.
    EXPECT_EQ(VxApplyGeometricCut(&document, nullptr, wxPoint(0, 0)), vxGeometricCut::NotCut);
    EXPECT_EQ(VxApplyGeometricCut(nullptr, &document, wxPoint(0, 0)), vxGeometricCut::NotCut);
}

TEST(GeometricCutRoads, FixtureIconsDrawAsTheClipPathRoad)
{
    Library lib;
    WriteRoundOverlay(lib);
    // var.vxvi gets a companion, var.o.vxvi, with a different shape. The companion is not in the
    // list of icons below, so it can matter only through the composition of var.vxvi.
    lib.WriteIcon("var.vxvi", compose::kIconShape);
    lib.WriteIcon("var.o.vxvi", compose::kVariantShape);
    // This one is plain SVG in much smaller coordinates than the 320 unit icons, so the mask and
    // the icon have to be brought to one scale before the cut.
    lib.folder.Write("stock/F/S/large/p.svg",
                     compose::Svg(32, "<circle cx=\"16\" cy=\"16\" r=\"11\" fill=\"#FF8000\"/>"));
    lib.WriteIcon("stroke.vxvi",
                  "<path d=\"M40 160 L280 160\" stroke=\"#00A000\" stroke-width=\"40\" fill=\"none\"/>");
    const std::vector<std::string> icons = {"home.vxvi", "var.vxvi", "p.svg", "stroke.vxvi"};
    for (const std::string& icon : icons) {
        for (const std::string overlay : {"star", "round"}) {
            for (int corner = 1; corner <= 4; ++corner) {
                // The offset follows from the corner: corners 1 to 4 get 1, 2, 0 and 1, so all
                // three offsets occur without another loop.
                vxIconCustomization custom = Corner(corner, corner % 3);
                // The stroke icon is also drawn with a changed LineStroke; the other icons keep
                // the default of 0.
                custom.LineStroke = icon == "stroke.vxvi" ? 2 : 0;
                for (int size : {32, 64}) {
                    SCOPED_TRACE(icon + " under " + overlay + " at corner " + std::to_string(corner) + ", " +
                                 std::to_string(size) + " px");
                    const Drawn d = DrawBothRoads(lib, icon, overlay, custom, size);
                    // A failed ASSERT leaves the whole test, so the comparison is not run on an
                    // invalid image.
                    ASSERT_TRUE(d.cut.IsOk());
                    ASSERT_TRUE(d.clipped.IsOk());
                    // Up to one percent of the pixels may differ, as the two roads smooth the cut
                    // edge differently. The division is in whole numbers: 1024 / 100 allows 10
                    // pixels at size 32 and 4096 / 100 allows 40 at size 64.
                    EXPECT_LE(composed::Compare(d.cut, d.clipped).pixels, size * size / 100) << d.cutText;
                }
            }
        }
    }
}

// --- generated icon sets ---

class IconDrawer {
public:
    // The seed fixes the whole sequence, so a failing icon comes back on the next run of the same
    // build. Another standard library may draw other icons from the same seed, because the
    // distribution's algorithm is not fixed by the standard.
    explicit IconDrawer(unsigned seed) : m_random(seed) {}

    // Both bounds are included. Each call advances the shared generator, so an added, removed or
    // reordered call changes the icons that follow.
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_random); }
    std::string Num(int lo, int hi) { return std::to_string(Int(lo, hi)); }
    std::string Colour()
    {
        static const char* const kColours[] = {"#E53935", "#1E88E5", "#43A047", "#FDD835", "#8E24AA",
                                               "#212121", "#FB8C00", "#00ACC1"};
        // The upper bound is the last index of the table and must move with it when a colour is
        // added or removed.
        return kColours[Int(0, 7)];
    }
    // The 20 unit margin is wider than half of the thickest stroke, 32 / 2 = 16, so a round stroke
    // end on such a point still lies on the canvas.
    std::string Point() { return Num(20, 300) + "," + Num(20, 300); }
    // Picks one of the choices with equal chance. The list must not be empty, since Int(0, -1) is
    // not a valid range.
    std::string Of(std::initializer_list<const char*> choices)
    {
        const int i = Int(0, int(choices.size()) - 1);
        return *(choices.begin() + i);
    }

    // A line-art element: open and closed strokes without fill.
    std::string StrokeElement()
    {
        // The kind is drawn before the style because the allowed joins depend on it.
        const int kind = Int(0, 5);
        // Curves get no mitred joins: our rasterizer mitres the corners of
        // its flattened curves, which spikes at tight turns.
        const bool curved = kind == 1 || kind == 5;
        const std::string join = curved ? Of({"round", "bevel"}) : Of({"miter", "round", "bevel"});
        const std::string stroke = " fill=\"none\" stroke=\"" + Colour() + "\" stroke-width=\"" + Num(8, 32) +
                                   "\" stroke-linecap=\"" + Of({"butt", "round", "square"}) +
                                   "\" stroke-linejoin=\"" + join + "\"";
        switch (kind) {
        case 0:
            return "<polyline points=\"" + Point() + " " + Point() + " " + Point() + " " + Point() + "\"" + stroke +
                   "/>";
        case 1:
            // S mirrors the previous control point, so the second cubic continues the first
            // without a corner at the point where they meet.
            return "<path d=\"M " + Point() + " C " + Point() + " " + Point() + " " + Point() + " S " + Point() +
                   " " + Point() + "\"" + stroke + "/>";
        case 2:
            // A large circle may run off the canvas: a centre at 80 with radius 90 starts at -10,
            // before the stroke width is added.
            return "<circle cx=\"" + Num(80, 240) + "\" cy=\"" + Num(80, 240) + "\" r=\"" + Num(20, 90) + "\"" +
                   stroke + "/>";
        case 3:
            return "<rect x=\"" + Num(20, 140) + "\" y=\"" + Num(20, 140) + "\" width=\"" + Num(40, 160) +
                   "\" height=\"" + Num(40, 160) + "\"" + stroke + "/>";
        case 4:
            // A single segment has no corners to join and no area to fill, so it gets its own
            // attributes without those two.
            return "<line x1=\"" + Num(20, 300) + "\" y1=\"" + Num(20, 300) + "\" x2=\"" + Num(20, 300) +
                   "\" y2=\"" + Num(20, 300) + "\" stroke=\"" + Colour() + "\" stroke-width=\"" + Num(8, 32) +
                   "\" stroke-linecap=\"" + Of({"butt", "round", "square"}) + "\"/>";
        default:
            // T takes its control point by mirroring the one of Q, which can put the curve outside
            // the range that Point keeps to.
            return "<path d=\"M " + Point() + " Q " + Point() + " " + Point() + " T " + Point() + "\"" + stroke +
                   "/>";
        }
    }

    // A filled element, some with holes, opacity or a thin outline.
    std::string FillElement()
    {
        std::string paint = " fill=\"" + Colour() + "\"";
        // One filled element in four is translucent, so what lies below shows through and a wrong
        // cut there is visible as well.
        if (Int(0, 3) == 0)
            paint += " fill-opacity=\"0.6\"";
        // One element in five also gets an outline, so its fill and its stroke both have to be
        // cut.
        if (Int(0, 4) == 0)
            paint += " stroke=\"" + Colour() + "\" stroke-width=\"" + Num(4, 12) + "\"";
        switch (Int(0, 5)) {
        case 0:
            return "<circle cx=\"" + Num(60, 260) + "\" cy=\"" + Num(60, 260) + "\" r=\"" + Num(30, 110) + "\"" +
                   paint + "/>";
        case 1:
            return "<ellipse cx=\"" + Num(80, 240) + "\" cy=\"" + Num(80, 240) + "\" rx=\"" + Num(30, 120) +
                   "\" ry=\"" + Num(20, 80) + "\"" + paint + "/>";
        case 2:
            return "<polygon points=\"" + Point() + " " + Point() + " " + Point() + " " + Point() + " " + Point() +
                   "\"" + paint + "/>";
        case 3: {
            const int x = Int(20, 120), y = Int(20, 120), w = Int(100, 180);
            // The inset is at most a third of the side, so the hole keeps a positive width. With w
            // = 100 the largest inset is 33 and the hole is 100 - 66 = 34 wide; a negative width
            // would also spoil the "h -" text below.
            const int inset = Int(20, w / 3);
            const std::string outer = "M " + std::to_string(x) + " " + std::to_string(y) + " h " +
                                      std::to_string(w) + " v " + std::to_string(w) + " h -" + std::to_string(w) +
                                      " Z";
            const std::string inner = " M " + std::to_string(x + inset) + " " + std::to_string(y + inset) + " h " +
                                      std::to_string(w - 2 * inset) + " v " + std::to_string(w - 2 * inset) +
                                      " h -" + std::to_string(w - 2 * inset) + " Z";
            // Both squares run in the same direction, so it takes the even-odd rule to leave the
            // inner one open; the nonzero rule would fill it.
            return "<path fill-rule=\"evenodd\" d=\"" + outer + inner + "\"" + paint + "/>";
        }
        case 4:
            return "<rect x=\"" + Num(10, 150) + "\" y=\"" + Num(10, 150) + "\" width=\"" + Num(60, 170) +
                   "\" height=\"" + Num(60, 170) + "\"" + paint + "/>";
        default:
            return "<path d=\"M " + Point() + " Q " + Point() + " " + Point() + " T " + Point() + " Z\"" + paint +
                   "/>";
        }
    }

    // Wraps some elements in transformed groups.
    std::string Icon(bool strokes)
    {
        std::string content;
        const int count = Int(4, 8);
        for (int i = 0; i < count; ++i) {
            std::string element = strokes ? StrokeElement() : FillElement();
            // One element in five goes into a transformed group. Of the others one in six carries
            // a transform of its own, so the cut meets both inherited and direct transforms.
            if (Int(0, 4) == 0) {
                const std::string transform = Of({"translate(20 -10)", "rotate(15 160 160)",
                                                  "matrix(0.9 0 0 0.9 16 16)", "translate(-15 25) scale(1.1)"});
                element = "<g transform=\"" + transform + "\">" + element + "</g>";
            } else if (Int(0, 5) == 0) {
                // The attribute goes in front of the closing "/>", two characters from the end, so
                // each drawn element must end that way. A wrapped element ends in "</g>", which is
                // why this is the other branch.
                element = element.insert(element.size() - 2, " transform=\"rotate(" + Num(-30, 30) + " 160 160)\"");
            }
            content += element;
        }
        return content;
    }

private:
    std::mt19937 m_random;
};

// The largest difference seen so far; an empty name means that nothing has been compared yet.
struct Worst {
    std::string icon;
    composed::Difference difference;
};

// Draws a generated set both ways and compares icon by icon. It returns void because the ASSERT
// macros leave the function with a plain return; after such a failure the rest of the set and the
// summary line are skipped.
void CheckSet(bool strokes, unsigned seed, const char* setName)
{
    constexpr int kIcons = 16;
    constexpr int kSize = 64;
    Library lib;
    WriteRoundOverlay(lib);
    IconDrawer drawer(seed);
    Worst worst;
    for (int i = 0; i < kIcons; ++i) {
        const std::string name = std::string(setName) + std::to_string(i) + ".vxvi";
        lib.WriteIcon(name, drawer.Icon(strokes));
        // Corner, overlay and offset all come from i. Even icons take the star at corners 1 and 3,
        // odd ones the round mask at corners 2 and 4. Corner and offset repeat after 12 icons, so
        // 16 icons meet each pairing of the two at least once.
        const int corner = i % 4 + 1;
        const std::string overlay = i % 2 ? "round" : "star";
        SCOPED_TRACE(name + " under " + overlay + " at corner " + std::to_string(corner));
        const Drawn d = DrawBothRoads(lib, name, overlay, Corner(corner, i % 3), kSize);
        ASSERT_TRUE(d.cut.IsOk());
        ASSERT_TRUE(d.clipped.IsOk());
        const composed::Difference difference = composed::Compare(d.cut, d.clipped);
        // Two limits apply together: at most 4096 / 100 = 40 differing pixels, and a mean
        // difference of at most 2.
        EXPECT_LE(difference.pixels, kSize * kSize / 100) << d.cutText;
        EXPECT_LE(difference.mean, 2.0);
        // The first icon is taken even when it does not differ at all, so the summary has a name
        // to print. Equal pixel counts are decided by the mean.
        if (worst.icon.empty() || difference.pixels > worst.difference.pixels ||
            (difference.pixels == worst.difference.pixels && difference.mean > worst.difference.mean))
            worst = {name, difference};
    }
    // Printed on success too, which shows how close a passing set came to the limits.
    std::printf("[ worst    ] %s set: %s, %d of %d pixels differ, mean difference %.3f\n", setName,
                worst.icon.c_str(), worst.difference.pixels, kSize * kSize, worst.difference.mean);
}

TEST(GeometricCutRoads, StrokeHeavyIconsDrawAsTheClipPathRoad)
{
    CheckSet(true, 20261216u, "stroke");
}

TEST(GeometricCutRoads, FillHeavyIconsDrawAsTheClipPathRoad)
{
    CheckSet(false, 1216u, "fill");
}

// The sample library's line icons under each of its overlays, when the
// samples were built: real drawings of strokes with caps and joins.
TEST(GeometricCutRoads, SampleLineIconsDrawAsTheClipPathRoad)
{
    const wxString root = wxString::FromUTF8(EMBLEMIST_BINARY_DIR) + "/samples/Stock Icons";
    const wxString icons = root + "/Essentials/Line/large";
    const wxString overlays = root + "/Essentials/Overlays/large";
    if (!wxDir::Exists(icons) || !wxDir::Exists(overlays))
        GTEST_SKIP() << "the sample library is not built";
    // Puts the global root back when the test ends, also when an ASSERT returns early. The old
    // value is saved as the guard is created, so the guard must stand before the assignment below.
    struct RootGuard {
        wxString saved = gsStockIconsRootPathname;
        ~RootGuard() { gsStockIconsRootPathname = saved; }
    } guard;
    gsStockIconsRootPathname = root;

    wxArrayString files;
    // wxDIR_FILES alone keeps the search out of subfolders. The files come in no promised order,
    // and sorting gives each one the same corners on each run.
    wxDir::GetAllFiles(icons, &files, "*.vxvi", wxDIR_FILES);
    files.Sort();
    constexpr int kSize = 64;
    Worst worst;
    int index = 0;
    for (const wxString& file : files) {
        for (const char* overlay : {"add", "check", "warning"}) {
            // The index is raised here, before the offset below uses it. The first three drawings
            // get corners 1, 2, 3 with offsets 1, 2, 0. Each overlay thus keeps one offset, and
            // four files take it through all four corners.
            const int corner = index++ % 4 + 1;
            const std::string name =
                wxFileName(file).GetName().utf8_string() + " under " + overlay + " at corner " + std::to_string(corner);
            SCOPED_TRACE(name);
            vxIconCustomization custom = Corner(corner, index % 3);
            const wxString overlayPath = overlays + "/" + overlay + ".vxvi";
            const std::string clipped = CreateSVGIconString(file, overlayPath, custom, false).utf8_string();
            const std::string cut = CreateSVGIconString(file, overlayPath, custom, true).utf8_string();
            // These are ASSERTs, so a sample that was not clipped or not cut ends the test before
            // its pictures are compared.
            ASSERT_NE(clipped.find("clip_mask"), std::string::npos);
            ASSERT_EQ(cut.find("clip_mask"), std::string::npos);
            const composed::Difference difference =
                composed::Compare(composed::Render(cut, kSize), composed::Render(clipped, kSize));
            EXPECT_LE(difference.pixels, kSize * kSize / 100) << cut;
            EXPECT_LE(difference.mean, 2.0);
            if (worst.icon.empty() || difference.pixels > worst.difference.pixels)
                worst = {name, difference};
        }
    }
    std::printf("[ worst    ] sample line icons: %s, %d of %d pixels differ, mean difference %.3f\n",
                worst.icon.c_str(), worst.difference.pixels, kSize * kSize, worst.difference.mean);
}

// Icons whose paint and stroke style sit on the root (the open stroke icon
// sets): turned into filled paths, as for icon font glyphs, each stroke
// becomes its outline, open subpaths and dots included, and the picture stays
// the icon's own.
TEST(GeometricCutRoads, StrokesGivenOnTheRootBecomeOutlines)
{
    Library lib;
    vxIconCustomization flatten;
    flatten.FlattenToPaths = true;
    constexpr int kSize = 48;
    // Each icon is composed without an overlay, so flattening is the only thing asked of the
    // composition.
    for (const fixtures::StrokeIcon& icon : fixtures::StrokeIconSet()) {
        // The cut draws dash patterns solid.
        if (icon.dashed)
            continue;
        SCOPED_TRACE(icon.name);
        const wxString path = wxString::FromUTF8(lib.folder.Write("stock/F/S/large/" + icon.name + ".svg", icon.svg));
        const std::string flat = CreateSVGIconString(path, wxString(), flatten, true).utf8_string();
        ASSERT_FALSE(flat.empty());
        // No element strokes any more (a transparent placeholder stays as it is).
        EXPECT_EQ(flat.find("stroke=\"#"), std::string::npos) << flat;
        const wxImage drawn = composed::Render(flat, kSize);
        // The reference is the untouched source text, rasterized without going through the
        // composition.
        const wxImage source = composed::RasterizeText(icon.svg, kSize);
        ASSERT_TRUE(drawn.IsOk());
        ASSERT_TRUE(source.IsOk());
        const composed::Difference difference = composed::Compare(drawn, source);
        // Half the tolerance of the overlay tests, as there is no cut edge here: 2304 / 200 allows
        // 11 pixels.
        EXPECT_LE(difference.pixels, kSize * kSize / 200) << flat;
    }
}

} // namespace
