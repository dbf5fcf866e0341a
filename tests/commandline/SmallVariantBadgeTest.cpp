// Items of a set with small drawings whose overlay has no small drawing for
// the item's corner (the family has no small overlays, its small overlays
// lack this one, or hold it at another corner only): the command line
// writes them as items without a small variant, every file drawn from the
// large icon and the large overlay, and each of those files, opened as its
// readers open it, shows the badge. An item whose overlay has its small
// drawing keeps its small variant, badge included.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "BadInputRun.h"
#include "fixtures/LibraryFixtures.h"
#include "support/BadgeColour.h"
#include "support/ReferenceRendering.h"

namespace {

const char* const kBadge = "#C62828"; // the icon is blue

std::string Drawing(int size, const std::string& body)
{
    const std::string s = std::to_string(size);
    return fixtures::MakeVxvi("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + s + "\" height=\"" + s +
                              "\" viewBox=\"0 0 320 320\">" + body + "</svg>");
}

std::string Icon(int size)
{
    return Drawing(size, "<rect x=\"40\" y=\"40\" width=\"240\" height=\"240\" fill=\"#3C78D8\"/>");
}

// The badge in the bottom-right corner, wherever its file says it goes.
std::string Badge(int size)
{
    return Drawing(size, "<rect x=\"170\" y=\"170\" width=\"150\" height=\"150\" fill=\"" + std::string(kBadge) +
                             "\"/>");
}

// The files of an item without a small variant for the run's formats.
std::vector<std::string> SingleVariantFiles(const std::string& name, bool pdf)
{
    std::vector<std::string> files = {"svg/" + name + ".svg", "xaml/" + name + ".xaml", "ico/" + name + ".ico",
                                      "icns/" + name + ".icns"};
    if (pdf)
        files.push_back("pdf/" + name + ".pdf");
    const std::pair<const char*, const char*> rasters[] = {
        {"png", ".png"}, {"bmp32", ".bmp"}, {"bmp24", ".bmp"}, {"jpeg", ".jpg"}};
    for (const auto& [folder, extension] : rasters)
        for (const char* size : {"@1x", "@2x", "@16px", "@32px"})
            files.push_back(std::string(folder) + "/" + name + size + extension);
    std::sort(files.begin(), files.end());
    return files;
}

// The items, named after their families; "plain" has no overlay.
const char* const kItems[] = {"bare", "partial", "cornered", "full", "plain"};

// The index in kItems of the item a written file belongs to (the names share
// no beginning), or -1.
int ItemOf(const std::string& file)
{
    const std::string name = file.substr(file.rfind('/') + 1);
    for (int i = 0; i < 5; ++i)
        if (name.rfind(kItems[i], 0) == 0)
            return i;
    return -1;
}

TEST(SmallVariantBadge, AnOverlayWithoutItsSmallDrawingIsDrawnFromTheLargeOnes)
{
    BadInputWorld world;
    if (world.program.empty())
        GTEST_SKIP() << "the program is not built";
    if (!reference::LibrsvgAvailable() || ::access("/usr/bin/icotool", X_OK) != 0 ||
        ::access("/usr/bin/icns2png", X_OK) != 0)
        GTEST_SKIP() << "rsvg-convert, icotool or icns2png is not installed";
    // Every family's set has small drawings and the overlay "badge" at
    // corner 4; the small overlays differ.
    const struct {
        const char* family;
        std::vector<std::string> smallOverlays;
    } families[] = {
        {"Bare", {}},                   // no Overlays/small
        {"Partial", {"other.4.vxvi"}},  // Overlays/small without the badge
        {"Cornered", {"badge.1.vxvi"}}, // the badge's small drawing at another corner
        {"Full", {"badge.4.vxvi"}},
    };
    std::string items;
    for (const auto& f : families) {
        const std::string family = std::string("library/") + f.family;
        world.root.Write(family + "/Set/large/home.vxvi", Icon(320));
        world.root.Write(family + "/Set/small/home.vxvi", Icon(160));
        world.root.Write(family + "/Overlays/large/badge.4.vxvi", Badge(320));
        for (const std::string& overlay : f.smallOverlays)
            world.root.Write(family + "/Overlays/small/" + overlay, Badge(160));
        std::string name = f.family;
        name[0] = char(std::tolower(name[0]));
        items += BadInputWorld::Item(name, "home.vxvi", "badge.vxvi", "4", f.family, "Set");
    }
    // Without an overlay nothing is missing: the small variant stays.
    items += BadInputWorld::Item("plain", "home.vxvi", "", "0", "Bare", "Set");

    std::vector<std::string> arguments = {"-g", world.Collection(items), "-d", world.Out(), "-svg", "-xaml",
                                          "-png", "-bmp", "-bmp24", "-jpg", "-ico", "-icns",
                                          "-s1x", "-s2x", "-s16p", "-s32p", "-hp"};
    const bool pdf = ::access("/usr/bin/inkscape", X_OK) == 0 && ::access("/usr/bin/pdftoppm", X_OK) == 0;
    if (pdf)
        arguments.push_back("-pdf");
    const ProgramRunResult run = world.Run(arguments);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, 0) << run.standardError;
    EXPECT_EQ(run.standardError, "");

    const std::vector<std::string> files = FilesBelow(world.Out());
    std::vector<std::string> byItem[5];
    for (const std::string& file : files) {
        const int item = ItemOf(file);
        ASSERT_GE(item, 0) << file;
        byItem[item].push_back(file);
        if (item != 4) {
            EXPECT_EQ(MissingColourIn(world.Out() + "/" + file, wxColour(kBadge), world.root), "");
        }
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(byItem[i], SingleVariantFiles(kItems[i], pdf)) << kItems[i];
    // Items with all their drawings keep both variants.
    for (int i = 3; i < 5; ++i)
        for (const std::string& file : {"svg/small/" + std::string(kItems[i]) + ".svg",
                                        "xaml/small/" + std::string(kItems[i]) + ".xaml"})
            EXPECT_NE(std::find(byItem[i].begin(), byItem[i].end(), file), byItem[i].end()) << file;
}

} // namespace
