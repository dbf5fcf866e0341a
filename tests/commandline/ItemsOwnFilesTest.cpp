// Every item of a collection gets files of its own that hold its own
// drawing, the same with one worker and with many: items whose files would
// take one name are named apart, and where two jobs would still write one
// file, the earlier one's is written and the later one is named on
// standard error.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "BadInputRun.h"
#include "fixtures/LibraryFixtures.h"
#include "support/OutputColours.h"

namespace {

namespace fs = std::filesystem;

const char* const kRed = "#D83C3C";
const char* const kGreen = "#3CD83C";

std::string Item(const std::string& name, const std::string& icon, const std::string& overlay = "",
                 const std::string& position = "0", const std::string& family = "F", const std::string& set = "S")
{
    return BadInputWorld::Item(name, icon, overlay, position, family, set);
}

using ColouredFiles = std::vector<std::pair<std::string, const char*>>;

// An item's files of a run in SVG, PNG at 16 pixels, ICO and ICNS, named
// `base` (`container` for ICO and ICNS), each drawn in the colour.
ColouredFiles FilesOf(const std::string& base, const std::string& container, const char* colour)
{
    return {{"svg/" + base + ".svg", colour},
            {"png/" + base + "@16px.png", colour},
            {"ico/" + container + ".ico", colour},
            {"icns/" + container + ".icns", colour}};
}

TEST(ItemsOwnFiles, ItemsWhoseFilesWouldShareANameAreNamedApart)
{
    BadInputWorld world;
    if (world.program.empty())
        GTEST_SKIP() << "the program is not built";
    for (int corner : {1, 4})
        world.root.Write("library/F/Overlays/large/add." + std::to_string(corner) + ".vxvi",
                         fixtures::MakeVxvi(CornerOverlayDrawing(corner)));
    const struct {
        const char* what;
        std::string items;
        std::vector<ColouredFiles> files; // by item
    } cases[] = {
        {"an unnamed item, then one named after its icon",
         Colourized(Item("", "good.vxvi"), kRed) + Colourized(Item("good", "good.vxvi"), kGreen),
         {FilesOf("good", "good", kRed), FilesOf("good_2", "good_2", kGreen)}},
        {"an item named after an icon, then an unnamed one of that icon",
         Colourized(Item("good", "good.vxvi"), kGreen) + Colourized(Item("", "good.vxvi"), kRed),
         {FilesOf("good", "good", kGreen), FilesOf("good_2", "good_2", kRed)}},
        {"two unnamed items of one icon and overlay",
         Colourized(Item("", "good.vxvi", "add.vxvi", "4"), kRed) +
             Colourized(Item("", "good.vxvi", "add.vxvi", "4"), kGreen),
         {FilesOf("good-add.4", "good", kRed), FilesOf("good-add.4_2", "good-add.4_2", kGreen)}},
        // ICO and ICNS name both after the icon alone.
        {"two unnamed items of one icon, the overlay at two corners",
         Colourized(Item("", "good.vxvi", "add.vxvi", "4"), kRed) +
             Colourized(Item("", "good.vxvi", "add.vxvi", "1"), kGreen),
         {FilesOf("good-add.4", "good", kRed), FilesOf("good-add.1", "good-add.1", kGreen)}},
    };
    for (const auto& c : cases) {
        const std::string collection = world.Collection(c.items);
        for (const char* workers : {"1", "8"}) {
            SCOPED_TRACE(std::string(c.what) + ", " + workers + " workers");
            world.environment["EMBLEMIST_JOBS"] = workers;
            const std::string out = world.root.File("out");
            fs::remove_all(out);
            const ProgramRunResult run =
                world.Run({"-g", collection, "-d", out, "-svg", "-png", "-ico", "-icns", "-s16p", "-hp"});
            ASSERT_TRUE(run.finished);
            EXPECT_EQ(run.exitStatus, 0) << run.standardError;
            EXPECT_EQ(run.standardError, "");
            std::vector<std::string> written;
            for (const ColouredFiles& item : c.files)
                for (const auto& [file, colour] : item) {
                    written.push_back(file);
                    const wxColour drawn = OutputIconColour(out + "/" + file);
                    EXPECT_TRUE(NearColours(drawn, wxColour(colour))) << file << " draws " << ColourText(drawn);
                }
            std::sort(written.begin(), written.end());
            EXPECT_EQ(FilesBelow(out), written);
        }
    }
}

// An item of a set with small drawings writes "<base>_large@1x.png" for its
// large drawing; an item named so, of a set without them, would write the
// same file. The earlier item's is written, and the line of the later one
// names it, by its icon and overlay where it has no name, and the item
// whose file it would replace.
TEST(ItemsOwnFiles, AFileTwoItemsWouldStillShareIsTheEarlierItems)
{
    const struct {
        const char* what;
        std::string items; // the earlier item is red, the later one green
        std::string line;
        std::vector<std::string> written;
    } cases[] = {
        {"a named item after a named one",
         Colourized(Item("a", "x.vxvi", "", "0", "F", "T"), kRed) + Colourized(Item("a_large", "good.vxvi"), kGreen),
         "Error: \"a_large\" {root}/out/a_large@1x.png: not written: it would replace the file of \"a\"",
         {"a_large@1x.png", "a_small@1x.png"}},
        {"a named item after an unnamed one with an overlay",
         Colourized(Item("", "x.vxvi", "add.vxvi", "4", "F", "T"), kRed) +
             Colourized(Item("x-add.4_large", "good.vxvi"), kGreen),
         "Error: \"x-add.4_large\" {root}/out/x-add.4_large@1x.png: not written: it would replace the file "
         "of the item of \"x.vxvi\" with \"add.vxvi\"",
         {"x-add.4_large@1x.png", "x-add.4_small@1x.png"}},
        {"an unnamed item after a named one",
         Colourized(Item("x_large", "good.vxvi"), kRed) + Colourized(Item("", "x.vxvi", "", "0", "F", "T"), kGreen),
         "Error: the item of \"x.vxvi\" {root}/out/x_large@1x.png: not written: it would replace the file of "
         "\"x_large\"",
         {"x_large@1x.png", "x_small@1x.png"}},
        {"an unnamed item with an overlay after a named one",
         Colourized(Item("x-add.4_large", "good.vxvi"), kRed) +
             Colourized(Item("", "x.vxvi", "add.vxvi", "4", "F", "T"), kGreen),
         "Error: the item of \"x.vxvi\" with \"add.vxvi\" {root}/out/x-add.4_large@1x.png: not written: it "
         "would replace the file of \"x-add.4_large\"",
         {"x-add.4_large@1x.png", "x-add.4_small@1x.png"}},
    };
    for (const auto& c : cases)
        for (const char* workers : {"1", "8"}) {
            SCOPED_TRACE(std::string(c.what) + ", " + workers + " workers");
            CheckBadInputTry(
                {c.what,
                 [&c, workers](BadInputWorld& w) {
                     w.environment["EMBLEMIST_JOBS"] = workers;
                     const std::string square =
                         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"320\">"
                         "<rect x=\"40\" y=\"40\" width=\"240\" height=\"240\" fill=\"#3C78D8\"/></svg>";
                     w.root.Write("library/F/T/large/x.vxvi", fixtures::MakeVxvi(square));
                     w.root.Write("library/F/T/small/x.vxvi", fixtures::MakeVxvi(square));
                     for (const char* size : {"large", "small"})
                         w.root.Write(std::string("library/F/Overlays/") + size + "/add.4.vxvi",
                                      fixtures::MakeVxvi(CornerOverlayDrawing(4)));
                     return std::vector<std::string>{"-g", w.Collection(c.items), "-d", "{root}/out", "-png",
                                                     "-s1x", "-hp"};
                 },
                 1, c.line, c.written,
                 [&c](const BadInputWorld& w, const ProgramRunResult& run) {
                     EXPECT_EQ(FilesBelow(w.Out()), c.written);
                     const wxColour drawn = OutputIconColour(w.Out() + "/" + c.written[0]);
                     EXPECT_TRUE(NearColours(drawn, wxColour(kRed))) << ColourText(drawn);
                     EXPECT_EQ(Lines(run.standardError), 2u) << run.standardError;
                 }});
        }
}

} // namespace
