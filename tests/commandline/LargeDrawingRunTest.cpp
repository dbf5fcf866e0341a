// Command-line runs over a user's drawing of 200,000 points, cut under an
// overlay (SVG) and outlined for the font: a scribble that crosses itself
// billions of times is refused with its reason, the other items are
// written; a long wavy ring, which crosses itself little, goes through both.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "fixtures/LibraryFixtures.h"
#include "support/CollectionDocumentText.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Builds a small library and a custom icons folder in a temporary directory and runs the program
// over them once per output format. SetUp writes the drawings and the ini file that names both
// folders, a test then puts its collection text into m_items, and Run writes that text to a file
// and starts the program on it. Both tests clear the shared output folder before each format, so
// what they find there comes from the run just made.
constexpr int kPoints = 200000;

std::string Svg320(const std::string& content)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"320\" viewBox=\"0 0 320 320\">" +
           content + "</svg>";
}

// A drawing of 32 pixels with one closed path through the points.
std::string Drawing(bool scribble)
{
    // The fixed seed gives the same points on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> anywhere(2.0, 30.0);
    // Neighbouring points lie about 2π · 14 / 200000 = 0.00044 apart along the circle, less than
    // this jitter, so the ring crosses itself among close neighbours and not across its width.
    std::uniform_real_distribution<double> jitter(-0.002, 0.002);
    std::string d;
    char item[64];
    for (int i = 0; i < kPoints; ++i) {
        double x, y;
        if (scribble) {
            x = anywhere(random);
            y = anywhere(random);
        } else {
            // A wavy ring, its radius jittered below a tenth of a pixel.
            const double a = 2 * M_PI * i / kPoints, r = 14 + 0.3 * std::sin(97 * a) + jitter(random);
            x = 16 + r * std::cos(a);
            y = 16 + r * std::sin(a);
        }
        // The longest piece is " L" with two coordinates of six characters and a blank, 15
        // characters, so the buffer has room to spare. Only the first point gets "M"; the closing
        // "Z" is added once after the loop.
        std::snprintf(item, sizeof item, "%s%.3f %.3f", i == 0 ? "M" : " L", x, y);
        d += item;
    }
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">"
           "<path fill=\"#3C78D8\" d=\"" + d + "Z\"/></svg>";
}

class LargeDrawingRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_program = EmblemistProgramPath();
        // A skip in SetUp keeps the test body from running too, so the tests need no check of
        // their own.
        if (m_program.empty())
            GTEST_SKIP() << "the program is not built";
        m_environment = PrivateUserEnvironment(m_root.Path());
        m_root.Write("config/Emblemist.ini",
                     "[Folders]\nStockIconsRootPathname=" + m_root.File("library") +
                         "\nCustomIconsRootPathname=" + m_root.File("custom") + "\n");
        m_root.Write("library/F/S/large/good.vxvi",
                     fixtures::MakeVxvi(Svg320("<rect x=\"40\" y=\"40\" width=\"240\" height=\"240\"/>")));
        m_root.Write("library/F/Overlays/large/add.4.vxvi",
                     fixtures::MakeVxvi(Svg320("<circle cx=\"250\" cy=\"250\" r=\"60\" fill=\"#C62828\"/>")));
        // The two rectangles leave only the square from 180 to 320 on both axes uncovered; the
        // overlay's circle spans 190 to 310 and lies wholly inside it.
        m_root.Write("library/F/Overlays/large/add.4.mask.vxvi",
                     fixtures::MakeVxvi(Svg320("<rect width=\"320\" height=\"180\"/><rect width=\"180\" height=\"320\"/>")));
        m_root.Write("custom/F/S/large/scribble.svg", Drawing(true));
        m_root.Write("custom/F/S/large/ring.svg", Drawing(false));
    }

    // The overlay is the same for each item, so the good ones take the same road as the scribble
    // and the ring.
    static std::string Item(const std::string& name, const std::string& icon)
    {
        return CollectionItemText(name, icon, "F", "S", "add.vxvi", "4");
    }

    std::string Collection(const std::string& items)
    {
        return m_root.Write("c.vxicp", CollectionDocumentText("c", items));
    }

    // Reads m_items at the time of the call, so a test must fill it first. The collection file has
    // one fixed name and is written again for each run.
    ProgramRunResult Run(const std::string& format)
    {
        return RunProgram(m_program, {"-g", Collection(m_items), "-d", m_root.File("out"), format, "-hp"},
                          m_environment, 120000);
    }

    TempDir m_root;
    std::string m_program;
    std::map<std::string, std::string> m_environment;
    std::string m_items;
};

TEST_F(LargeDrawingRun, AScribbleIsRefusedWithItsReasonAndTheOthersAreWritten)
{
    // The scribble stands between two good items, so the test covers both what comes before a
    // refused item and what comes after it.
    m_items = Item("First", "good.vxvi") + Item("Scribble", "scribble.svg") + Item("Last", "good.vxvi");
    const std::string line =
        "Error: \"Scribble\" " + m_root.File("custom/F/S/large/scribble.svg") + ": too many crossings to cut\n";
    struct Road {
        const char* format;
        std::string first, last; // files of the good items
    };
    // The font run is checked by its two common files, not by a file per item, so there "first"
    // and "last" are just the two files expected.
    const Road roads[] = {{"-svg", "out/First.svg", "out/Last.svg"},
                          {"-font", "out/Icons.ttf", "out/Icons.svg"}};
    for (const Road& road : roads) {
        SCOPED_TRACE(road.format);
        fs::remove_all(m_root.File("out"));
        const ProgramRunResult run = Run(road.format);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitStatus, 1) << run.standardError;
        // Searching backwards from position 0 can match only at the start, so the refusal has to
        // be the first thing on standard error.
        EXPECT_EQ(run.standardError.rfind(line, 0), 0u) << run.standardError;
        EXPECT_NE(run.standardError.find("Error: 1 item or file was not generated.\n"), std::string::npos)
            << run.standardError;
        EXPECT_TRUE(fs::is_regular_file(m_root.File(road.first))) << run.standardError;
        EXPECT_TRUE(fs::is_regular_file(m_root.File(road.last))) << run.standardError;
        EXPECT_FALSE(fs::exists(m_root.File("out/Scribble.svg")));
    }
}

TEST_F(LargeDrawingRun, ALongRingThatCrossesItselfLittleIsCutAndOutlined)
{
    m_items = Item("Ring", "ring.svg");
    for (const char* format : {"-svg", "-font"}) {
        SCOPED_TRACE(format);
        fs::remove_all(m_root.File("out"));
        const ProgramRunResult run = Run(format);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitStatus, 0) << run.standardError;
        EXPECT_EQ(run.standardError, "");
        // The format is a plain character pointer; making it a string compares the text and not
        // the addresses.
        EXPECT_TRUE(fs::is_regular_file(m_root.File(std::string(format) == "-svg" ? "out/Ring.svg" : "out/Icons.ttf")));
    }
}

} // namespace
