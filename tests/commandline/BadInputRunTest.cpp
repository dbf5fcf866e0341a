// Command-line runs over collections with one bad item among good ones: the
// bad item is named on standard error with its file and the reason, the run
// ends with status 1, every other item's files are written and nothing is
// written outside the destination. The bad inputs are made at run time.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "fixtures/LibraryFixtures.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

const char* const kDrawing =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"320\" viewBox=\"0 0 320 320\">"
    "<rect x=\"40\" y=\"40\" width=\"240\" height=\"240\" fill=\"#3C78D8\"/></svg>";

std::string Nested(int depth)
{
    std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"320\">";
    for (int i = 0; i < depth; ++i)
        text += "<g>";
    text += "<rect width=\"10\" height=\"10\"/>";
    for (int i = 0; i < depth; ++i)
        text += "</g>";
    return text + "</svg>";
}

std::string ManyPoints(int points)
{
    std::string d = "M0 0";
    for (int i = 1; i < points; ++i)
        d += " L" + std::to_string(i % 300) + " 1";
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"320\"><path d=\"" + d +
           "\"/></svg>";
}

// Files below the folder, as paths relative to it, sorted.
std::vector<std::string> FilesBelow(const std::string& folder)
{
    std::vector<std::string> files;
    if (!fs::exists(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (!entry.is_directory())
            files.push_back(fs::relative(entry.path(), folder).string());
    std::sort(files.begin(), files.end());
    return files;
}

// The files a run must leave alone: the test folder's own and the library's.
std::vector<std::string> OutsideTheDestination(std::vector<std::string> files)
{
    files.erase(std::remove_if(files.begin(), files.end(),
                               [](const std::string& f) {
                                   return f.find('/') != std::string::npos &&
                                          f.rfind("library/", 0) != 0 &&
                                          f.rfind("custom/", 0) != 0;
                               }),
                files.end());
    return files;
}

size_t Lines(const std::string& text)
{
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

// A stock library of one family and set, and the user's custom icons, each
// run as a new user whose configuration points at them.
class BadInputRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_program = EmblemistProgramPath();
        if (m_program.empty())
            GTEST_SKIP() << "the program is not built";
        m_environment = PrivateUserEnvironment(m_root.Path());
        m_root.Write("config/Emblemist.ini",
                     "[Folders]\nStockIconsRootPathname=" + m_root.File("library") +
                         "\nCustomIconsRootPathname=" + m_root.File("custom") + "\n");
        m_root.Write("library/F/S/large/good.vxvi", fixtures::MakeVxvi(kDrawing));
        m_root.Write("library/F/Overlays/large/add.4.vxvi", fixtures::MakeVxvi(kDrawing));
        fs::create_directories(m_root.File("custom/F/S/large"));
    }

    static std::string Item(const std::string& name, const std::string& icon,
                            const std::string& overlay = "")
    {
        return "<Icon><Name>" + name + "</Name><StockIconName>" + icon +
               "</StockIconName><StockIconFamily>F</StockIconFamily><StockIconSet>S</StockIconSet>"
               "<StockOverlayName>" + overlay +
               "</StockOverlayName><StockOverlayPos>4</StockOverlayPos></Icon>";
    }

    std::string Collection(const std::string& items)
    {
        return m_root.Write("c.vxicp", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                       "<VendrumIconCollection><Name>c</Name>" +
                                           items + "</VendrumIconCollection>\n");
    }

    ProgramRunResult Run(const std::vector<std::string>& arguments)
    {
        return RunProgram(m_program, arguments, m_environment, 60000);
    }

    TempDir m_root;
    std::string m_program;
    std::map<std::string, std::string> m_environment;
};

TEST_F(BadInputRun, EveryBadItemIsNamedAndTheOthersAreWritten)
{
    const std::string longName(5000, 'n');
    struct Case {
        const char* what;
        std::function<void(TempDir&)> make; // the bad drawing, where it is looked for
        std::string name;                   // of the bad item
        std::string icon, overlay;
        std::string file; // what the line names, relative to the test folder ("" for the icon name)
        std::string reason;
    };
    const Case cases[] = {
        {"missing icon", [](TempDir&) {}, "Gone", "gone.vxvi", "", "library/F/S/large/gone.vxvi",
         "not found"},
        {"damaged icon",
         [](TempDir& d) {
             d.Write("library/F/S/large/cut.vxvi", fixtures::MakeVxvi(kDrawing).substr(0, 24));
         },
         "Cut", "cut.vxvi", "", "library/F/S/large/cut.vxvi", "damaged"},
        {"custom drawing that is no SVG",
         [](TempDir& d) { d.Write("custom/F/S/large/mine.svg", "%PDF-1.4 not a drawing"); }, "Mine",
         "mine.svg", "", "custom/F/S/large/mine.svg", "not an SVG drawing"},
        {"nested 10,000 deep", [](TempDir& d) { d.Write("custom/F/S/large/deep.svg", Nested(10000)); },
         "Deep", "deep.svg", "", "custom/F/S/large/deep.svg", "too deeply nested"},
        {"inflates beyond 32 MB",
         [](TempDir& d) {
             d.Write("library/F/S/large/bomb.vxvi",
                     fixtures::MakeVxvi("<svg>" + std::string(40 << 20, ' ') + "</svg>"));
         },
         "Bomb", "bomb.vxvi", "", "library/F/S/large/bomb.vxvi", "too large"},
        {"a million and one path points",
         [](TempDir& d) {
             d.Write("library/F/S/large/dense.vxvi", fixtures::MakeVxvi(ManyPoints(1000001)));
         },
         "Dense", "dense.vxvi", "", "library/F/S/large/dense.vxvi", "too many path points"},
        {"missing overlay", [](TempDir&) {}, "Badge", "good.vxvi", "gone.vxvi",
         "library/F/Overlays/large/gone.4.vxvi", "not found"},
        {"empty name", [](TempDir&) {}, "", "good.vxvi", "", "", "no name"},
        {"refused name", [](TempDir&) {}, "..", "good.vxvi", "", "", "name refused"},
        {"5,000-character name", [](TempDir&) {}, longName, "good.vxvi", "",
         "out/" + longName + ".svg", "name too long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make(m_root);
        const std::string collection = Collection(Item("First", "good.vxvi") +
                                                  Item(c.name, c.icon, c.overlay) +
                                                  Item("Last", "good.vxvi"));
        const std::string out = m_root.File("out");
        fs::remove_all(out);
        const auto before = OutsideTheDestination(FilesBelow(m_root.Path()));

        const ProgramRunResult run = Run({"-g", collection, "-d", out, "-svg", "-hp"});
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitStatus, 1) << run.standardError;
        // One line for the item, one saying the run was incomplete.
        const std::string quoted = c.name.empty() ? "" : "\"" + c.name + "\" ";
        const std::string file = c.file.empty() ? c.icon : m_root.File(c.file);
        const std::string line = "Error: " + quoted + file + ": " + c.reason;
        EXPECT_EQ(run.standardError.rfind(line, 0), 0u) << run.standardError;
        EXPECT_EQ(Lines(run.standardError), 2u) << run.standardError;
        EXPECT_NE(run.standardError.find("Error: 1 item or file was not generated.\n"),
                  std::string::npos)
            << run.standardError;
        EXPECT_TRUE(fs::is_regular_file(out + "/First.svg")) << run.standardError;
        EXPECT_TRUE(fs::is_regular_file(out + "/Last.svg")) << run.standardError;
        EXPECT_EQ(OutsideTheDestination(FilesBelow(m_root.Path())), before);
    }
}

TEST_F(BadInputRun, AnOutputThatCannotBeReplacedIsAnErrorNotAStaleSuccess)
{
    const std::string out = m_root.File("out");
    // A folder where the file should go: the old entry stays, the run fails.
    fs::create_directories(out + "/First.svg");
    const ProgramRunResult run = Run({"-g", Collection(Item("First", "good.vxvi") + Item("Last", "good.vxvi")),
                                      "-d", out, "-svg", "-hp"});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, 1) << run.standardError;
    EXPECT_EQ(run.standardError.rfind("Error: \"First\" " + out + "/First.svg: ", 0), 0u)
        << run.standardError;
    EXPECT_TRUE(fs::is_regular_file(out + "/Last.svg"));
}

// A full disk: a small memory file system mounted over the destination,
// where this process may mount one.
TEST_F(BadInputRun, AFullDiskEndsTheRunWithAnErrorNamingTheFile)
{
    const std::string out = m_root.File("full");
    fs::create_directories(out);
    if (::mount("emblemist-test", out.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0)
        GTEST_SKIP() << "a memory file system cannot be mounted here: " << std::strerror(errno);
    struct Unmount {
        std::string path;
        ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
    } unmount{out};

    std::string items;
    for (int i = 0; i < 200; ++i)
        items += Item("Icon" + std::to_string(i), "good.vxvi");
    const ProgramRunResult run = Run({"-g", Collection(items), "-d", out, "-svg", "-hp"});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, 1) << run.standardError;
    EXPECT_NE(run.standardError.find(".svg: disk full\n"), std::string::npos) << run.standardError;
    EXPECT_EQ(run.standardError.rfind("Error: \"Icon", 0), 0u) << run.standardError;
    // Every file there is whole, and no temporary file was left behind.
    const std::vector<std::string> written = FilesBelow(out);
    EXPECT_FALSE(written.empty());
    EXPECT_LT(written.size(), 200u);
    for (const std::string& name : written) {
        EXPECT_EQ(name.find(".vxtmp"), std::string::npos) << name;
        const std::string text = TempDir::Read(out + "/" + name);
        EXPECT_NE(text.find("</svg>"), std::string::npos) << name;
    }
}

} // namespace
