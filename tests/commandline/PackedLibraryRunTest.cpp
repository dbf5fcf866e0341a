// Command-line runs over a library whose files are still packed: an item
// whose icon is only in its set's "_data", or whose overlay is only in its
// family's overlays "_data", is unpacked before the items are looked for and
// drawn with what the archive held.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "BadInputRun.h"
#include "fixtures/LibraryFixtures.h"

namespace {

namespace fs = std::filesystem;

// Drawings in colours no other drawing of the ground has.
const char* const kPackedIcon =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"320\" viewBox=\"0 0 320 320\">"
    "<rect x=\"20\" y=\"20\" width=\"280\" height=\"280\" fill=\"#1B9E4B\"/></svg>";
const char* const kPackedOverlay =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"320\" viewBox=\"0 0 320 320\">"
    "<circle cx=\"160\" cy=\"160\" r=\"100\" fill=\"#D81B60\"/></svg>";

// The text of a written drawing from one mark to the next ("" when the
// first is missing; to the end when the second is).
std::string Between(const std::string& svg, const std::string& from, const std::string& to)
{
    const size_t start = svg.find(from);
    if (start == std::string::npos)
        return std::string();
    const size_t end = svg.find(to, start);
    return svg.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

TEST(PackedLibraryRun, AnIconOrOverlayOnlyInAPendingArchiveIsUnpackedAndDrawn)
{
    const std::string icon = fixtures::MakeVxvi(kPackedIcon);
    const std::string overlay = fixtures::MakeVxvi(kPackedOverlay);
    const struct {
        const char* what;
        std::string iconFile, overlayFile;
        std::map<std::string, std::vector<fixtures::DataEntry>> archives; // below "library/F"
        std::string iconColour, overlayColour;                            // in the drawing
    } cases[] = {
        {"overlay packed in the family's overlays folder",
         "good.vxvi",
         "star.vxvi",
         {{"Overlays", {{"large\\star.4.vxvi", overlay}}}},
         "#3C78D8",
         "#D81B60"},
        {"icon packed in its set",
         "new.vxvi",
         "add.vxvi",
         {{"S", {{"large/new.vxvi", icon}}}},
         "#1B9E4B",
         "#3C78D8"},
        {"both packed",
         "new.vxvi",
         "star.vxvi",
         {{"S", {{"large/new.vxvi", icon}}}, {"Overlays", {{"large/star.4.vxvi", overlay}}}},
         "#1B9E4B",
         "#D81B60"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BadInputWorld world;
        if (world.program.empty())
            GTEST_SKIP() << "the program is not built";
        for (const auto& [folder, entries] : c.archives)
            world.root.Write("library/F/" + folder + "/_data", fixtures::MakeDataArchive(entries));
        const ProgramRunResult run =
            world.Run({"-g", world.Collection(BadInputWorld::Item("Packed", c.iconFile, c.overlayFile)), "-d",
                       world.Out(), "-svg", "-hp"});
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitStatus, 0) << run.standardError;
        EXPECT_EQ(run.standardError, "");

        const std::string svg = TempDir::Read(world.Out() + "/Packed.svg");
        const std::string iconPart = Between(svg, "<g id=\"icon\">", "<g id=\"overlay\">");
        const std::string overlayPart = Between(svg, "<g id=\"overlay\">", "</svg>");
        EXPECT_NE(iconPart.find("fill=\"" + c.iconColour + "\""), std::string::npos) << svg;
        EXPECT_NE(overlayPart.find("fill=\"" + c.overlayColour + "\""), std::string::npos) << svg;
        // The archives are used up, their files in place.
        for (const auto& [folder, entries] : c.archives)
            EXPECT_FALSE(fs::exists(world.root.File("library/F/" + folder + "/_data"))) << folder;
    }
}

} // namespace
