/*
 * Checks which icon, overlay, mask and offset a composition picks, first as file paths and then as
 * parsed drawings. The path tests run VxPlanCompositionFiles over a folder of dummy files whose
 * names carry the meaning: ".o." marks a variant, a number marks a corner and ".mask." a mask. The
 * last test needs drawings that parse, so it builds the compose library and calls
 * VxMakeCompositionPlan. Every test makes its own files, so no order between tests matters.
 */
#include <string>

#include <gtest/gtest.h>

#include "CompositionFixtures.h"
#include "library/CompositionPlan.h"
#include "support/TempDir.h"

namespace {

// Icons of every type with and without a variant drawn for use under an
// overlay, and an overlay at every corner with its mask.
class PlanFiles {
public:
    // The files hold just "x", so an expected plan can rest on names and presence but not on a
    // drawing.
    PlanFiles()
    {
        // For each type, "plain" has no ".o." sibling and "varied" has one, so a case picks its
        // variant situation by the icon name.
        for (const char* type : {"vxvi", "svg", "png"}) {
            const std::string t = type;
            m_dir.Write("icons/plain." + t, "x");
            m_dir.Write("icons/varied." + t, "x");
            m_dir.Write("icons/varied.o." + t, "x");
        }
        // Corners run 1 top left, 2 top right, 3 bottom left, 4 bottom right, as in the badge
        // shapes of the composition fixtures.
        for (int corner = 1; corner <= 4; ++corner) {
            const std::string c = std::to_string(corner);
            m_dir.Write("overlays/badge." + c + ".vxvi", "x");
            m_dir.Write("overlays/badge." + c + ".mask.vxvi", "x");
        }
        m_dir.Write("overlays/badge.vxvi", "x"); // the overlay under its plain name
        m_dir.Write("overlays/dot.svg", "x");   // an overlay of another type, no mask
        m_dir.Write("overlays/dot.png", "x");
        m_dir.Write("overlays/dot.mask.png", "x"); // only the raster road takes it
    }
    // Joins the path without looking for the file, so tests can also name files that do not exist,
    // such as "overlays/gone.vxvi".
    wxString Path(const std::string& relative) const
    {
        return wxString::FromUTF8(m_dir.Path() + "/" + relative);
    }

private:
    TempDir m_dir;
};

TEST(CompositionPlan, FilesAndOffsetByCornerVariantAndType)
{
    PlanFiles files;
    // Offsets are in x right, y down. At corner 2, the top right, a plain drawing steps left and
    // down, (-1, 1), and an offset of 2 would not lengthen the step, as the corner 4 rows show.
    // The variant gets no negative step: with offset 2 it moves (2, 2) at corner 1, (0, 2) at
    // corner 2, (2, 0) at corner 3 and stays at corner 4.
    const struct {
        const char* icon;
        int corner;
        int overlayOffset;
        const char* overlay; // expected positioned overlay, "" for none
        // True expects "badge.<corner>.mask.vxvi"; false expects an empty path, as at corner 0,
        // where no "badge.mask.vxvi" was written.
        bool mask;
        const char* loaded;  // the drawing composed
        int dx, dy;
    } cases[] = {
        // A library drawing without variant steps one pixel away from the
        // corner, when it has an overlay offset at all.
        {"plain.vxvi", 1, 1, "badge.1.vxvi", true, "plain.vxvi", 1, 1},
        {"plain.vxvi", 2, 1, "badge.2.vxvi", true, "plain.vxvi", -1, 1},
        {"plain.vxvi", 3, 1, "badge.3.vxvi", true, "plain.vxvi", 1, -1},
        {"plain.vxvi", 4, 1, "badge.4.vxvi", true, "plain.vxvi", -1, -1},
        {"plain.vxvi", 4, 2, "badge.4.vxvi", true, "plain.vxvi", -1, -1},
        {"plain.vxvi", 2, 0, "badge.2.vxvi", true, "plain.vxvi", 0, 0},
        // Its variant moves by the whole offset along the axes facing away.
        {"varied.vxvi", 1, 2, "badge.1.vxvi", true, "varied.o.vxvi", 2, 2},
        {"varied.vxvi", 2, 2, "badge.2.vxvi", true, "varied.o.vxvi", 0, 2},
        {"varied.vxvi", 3, 2, "badge.3.vxvi", true, "varied.o.vxvi", 2, 0},
        {"varied.vxvi", 4, 2, "badge.4.vxvi", true, "varied.o.vxvi", 0, 0},
        {"varied.vxvi", 3, 0, "badge.3.vxvi", true, "varied.o.vxvi", 0, 0},
        // Corner 0 keeps the plain overlay name and the icon still.
        {"plain.vxvi", 0, 1, "badge.vxvi", false, "plain.vxvi", 0, 0},
        {"varied.vxvi", 0, 1, "badge.vxvi", false, "varied.o.vxvi", 0, 0},
        // Plain SVG icons take their variant but never move.
        {"plain.svg", 2, 1, "badge.2.vxvi", true, "plain.svg", 0, 0},
        {"varied.svg", 1, 2, "badge.1.vxvi", true, "varied.o.svg", 0, 0},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.icon) + " corner " + std::to_string(c.corner) +
                                 " offset " + std::to_string(c.overlayOffset);
        const wxString icon = files.Path(std::string("icons/") + c.icon);
        // Both roads must give the same plan here, since these icons and overlays are vector
        // files. PNG files, where the roads part, have their own test.
        for (bool raster : {false, true}) {
            // The overlay goes in under its unpositioned name and the plan puts the corner in:
            // "badge.vxvi" at corner 2 comes back as "badge.2.vxvi".
            const vxCompositionFiles plan = VxPlanCompositionFiles(
                icon, files.Path("overlays/badge.vxvi"), c.corner, c.overlayOffset, raster);
            EXPECT_EQ(plan.overlay, files.Path(std::string("overlays/") + c.overlay)) << what;
            EXPECT_EQ(plan.mask, c.mask ? files.Path(std::string("overlays/badge.") +
                                                     std::to_string(c.corner) + ".mask.vxvi")
                                        : wxString())
                << what;
            EXPECT_EQ(plan.icon, files.Path(std::string("icons/") + c.loaded)) << what;
            // Ties the flag to the path: it must be set exactly when the plan swapped the icon for
            // another file.
            EXPECT_EQ(plan.variantUsed, plan.icon != icon) << what;
            EXPECT_EQ(plan.offset, wxPoint(c.dx, c.dy)) << what << (raster ? " raster" : "");
        }
    }
}

// Two calls that differ in the last argument alone, so a change in the result comes from the road
// taken.
TEST(CompositionPlan, RasterDrawingsHaveVariantsAndMasksOnlyOnTheRasterRoad)
{
    PlanFiles files;
    const wxString png = files.Path("icons/varied.png");
    // The vector road keeps the PNG as given, although "varied.o.png" and "dot.mask.png" both
    // exist.
    const vxCompositionFiles vector =
        VxPlanCompositionFiles(png, files.Path("overlays/dot.png"), 2, 1, false);
    EXPECT_EQ(vector.icon, png);
    EXPECT_TRUE(vector.mask.empty());
    const vxCompositionFiles raster =
        VxPlanCompositionFiles(png, files.Path("overlays/dot.png"), 2, 1, true);
    EXPECT_EQ(raster.icon, files.Path("icons/varied.o.png"));
    // The mask is expected under its unpositioned name despite corner 2, because the folder has no
    // numbered "dot" files.
    EXPECT_EQ(raster.mask, files.Path("overlays/dot.mask.png"));
    // A raster variant stays in place; "plain.vxvi" with the same corner and offset moves by (-1,
    // 1).
    EXPECT_EQ(raster.offset, wxPoint(0, 0));
}

// FileExists drops an overlay whose file is missing, while Named accepts it by its path alone. An
// empty path counts as no overlay under both rules.
TEST(CompositionPlan, OverlayPresence)
{
    PlanFiles files;
    // An icon with a variant is needed here: whether the variant was used then shows whether the
    // plan counted the overlay as present.
    const wxString icon = files.Path("icons/varied.vxvi");
    const struct {
        const char* what;
        wxString overlay;
        vxOverlayPresence presence;
        bool taken;
    } cases[] = {
        {"no overlay", wxString(), vxOverlayPresence::FileExists, false},
        {"no overlay, named rule", wxString(), vxOverlayPresence::Named, false},
        {"missing file", files.Path("overlays/gone.vxvi"), vxOverlayPresence::FileExists, false},
        {"missing file, named rule", files.Path("overlays/gone.vxvi"), vxOverlayPresence::Named,
         true},
        {"existing file", files.Path("overlays/dot.svg"), vxOverlayPresence::FileExists, true},
    };
    for (const auto& c : cases) {
        const vxCompositionFiles plan = VxPlanCompositionFiles(icon, c.overlay, 1, 1, true,
                                                               c.presence);
        EXPECT_EQ(!plan.overlay.empty(), c.taken) << c.what;
        // Without an overlay the icon is composed as it is, where it is.
        EXPECT_EQ(plan.variantUsed, c.taken) << c.what;
        // Corner 1 with offset 1 moves the variant one pixel right and down, but not when the
        // overlay was dropped.
        EXPECT_EQ(plan.offset, c.taken ? wxPoint(1, 1) : wxPoint(0, 0)) << c.what;
        // Holds for "dot.svg" on the raster road too, since the mask beside it is a PNG and not of
        // the overlay's type.
        EXPECT_TRUE(plan.mask.empty()) << c.what;
    }
}

// cutDone reports what happened, not what was asked for: asking for a geometric cut without a mask
// leaves it false, while flattening sets it even without a mask.
TEST(CompositionPlan, VectorPlanSaysWhetherTheCutWasMade)
{
    compose::Library lib;
    const wxString icon = lib.Icon("home.vxvi");
    const struct {
        const char* what;
        std::string overlay;
        bool cutGeometrically, flatten;
        bool cut;
    } cases[] = {
        {"clip road", "star", false, false, false},
        {"cut under the mask", "star", true, false, true},
        {"no mask: nothing to cut", "dot", true, false, false},
        {"flattened without mask", "dot", false, true, true},
    };
    for (const auto& c : cases) {
        vxIconCustomization custom;
        // At the top right corner "star" has a mask file and "dot" has none, which is the
        // difference the rows build on.
        custom.StockOverlayPos = 2;
        custom.FlattenToPaths = c.flatten;
        vxCompositionPlan plan;
        // Stops the test on failure, because the checks below read the documents this call fills
        // in.
        ASSERT_TRUE(VxMakeCompositionPlan(plan, icon, lib.Overlay(c.overlay), custom,
                                          c.cutGeometrically, vxGradientFrame::Composed))
            << c.what;
        EXPECT_EQ(plan.cutDone, c.cut) << c.what;
        EXPECT_TRUE(plan.overlay.GetRoot() != nullptr) << c.what;
        // The mask document stays in the plan even when the cut was already made, as in the second
        // row, so its presence does not tell whether clipping is still to be done; cutDone does.
        EXPECT_EQ(plan.mask.GetRoot() != nullptr, c.overlay == "star") << c.what;
    }
}

} // namespace
