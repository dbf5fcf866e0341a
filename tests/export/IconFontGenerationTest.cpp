// The icon-font driver with the real FontForge.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "IconFontTestSupport.h"
#include "support/ScopedEnv.h"

namespace {

using fonttest::FontRun;
using fonttest::HaveFontForge;
using fonttest::Output;

} // namespace

TEST(IconFontGenerationTest, EmptyJobListMakesNothing)
{
    FontRun run;
    const std::string target = run.out.File("sub");
    EXPECT_TRUE(run.Run(nullptr, target, true));
    EXPECT_FALSE(VxFolderExists(target));
    EXPECT_FALSE(VxFolderExists(run.data.File("Script")));
}

TEST(IconFontGenerationTest, TwoGlyphsGiveEveryFontFileThatFontForgeCanRead)
{
    if (!HaveFontForge())
        GTEST_SKIP() << "FontForge is not installed";
    FontRun run;
    run.jobs.Add(run.library.Job("home", 0, false).release());
    run.jobs.Add(run.library.Job("star", 0, false).release());
    ASSERT_TRUE(run.Run());
    EXPECT_EQ(run.counter, 2);
    EXPECT_EQ(vectortest::Entries(run.out.Path()),
              (std::vector<std::string>{"Icons-demo.html", "Icons-stylesheet.css", "Icons.eot", "Icons.otf",
                                        "Icons.svg", "Icons.ttf", "Icons.woff", "Icons.woff2"}));
    EXPECT_TRUE(vectortest::Entries(run.data.File("Script")).empty());
    EXPECT_NE(Output("file " + vectortest::Quoted(run.out.File("Icons.eot"))).find("Embedded OpenType"),
              std::string::npos);

    const std::string probe =
        "import fontforge\n"
        "f = fontforge.open('" + run.out.File("Icons.ttf") + "')\n"
        "print(f.fontname, f.em)\n"
        "for code in (0xE000, 0xE001):\n"
        "    g = f[code]\n"
        "    print(hex(code), g.width, len(g.foreground) > 0)\n";
    const std::string script = run.data.Write("probe.py", probe);
    const std::string report = Output("/usr/bin/python3 " + vectortest::Quoted(script));
    EXPECT_EQ(report, "Icons-Regular 320\n0xe000 320 True\n0xe001 320 True\n");

    for (const char* font : {"Icons.ttf", "Icons.otf", "Icons.woff", "Icons.woff2"})
        EXPECT_EQ(vectortest::Run("ots-sanitize " + vectortest::Quoted(run.out.File(font))), 0) << font;
    for (const char* font : {"Icons.ttf", "Icons.otf"}) {
        int status = 0;
        const std::string report = Output("fontlint " + vectortest::Quoted(run.out.File(font)), &status);
        EXPECT_EQ(status, 0) << font << "\n" << report;
    }
}

// A confirmed cancel still builds the font from the entries written so far:
// the job being worked on when Cancel was pressed keeps its entry, the rest
// get none, and the caller is told to stop.
TEST(IconFontGenerationTest, ConfirmedCancelBuildsTheFontFromTheEntriesWritten)
{
    if (!HaveFontForge())
        GTEST_SKIP() << "FontForge is not installed";
    FontRun run;
    for (const char* name : {"a", "b", "c"})
        run.jobs.Add(run.library.Job(name, 0, false).release());
    ScriptedProgress progress;
    progress.cancelAt = {1};
    progress.answer = wxYES;
    ASSERT_TRUE(run.Run(&progress));
    EXPECT_FALSE(run.go);
    EXPECT_EQ(run.counter, 1);
    EXPECT_EQ(progress.questions, 1);
    EXPECT_EQ(progress.updates.size(), 2u);

    const std::string probe =
        "import fontforge\n"
        "f = fontforge.open('" + run.out.File("Icons.ttf") + "')\n"
        "print(sorted(hex(g.unicode) for g in f.glyphs() if g.unicode >= 0xE000))\n";
    EXPECT_EQ(fonttest::Python(run.data, probe), "['0xe000', '0xe001']\n");
    const std::string css = TempDir::Read(run.out.File("Icons-stylesheet.css"));
    EXPECT_NE(css.find(".fi-a:before"), std::string::npos);
    EXPECT_EQ(css.find(".fi-c:before"), std::string::npos);
    EXPECT_TRUE(vectortest::Entries(run.data.File("Script")).empty());
}

TEST(IconFontGenerationTest, TwoSizeFontWritesLargeAndSmallFolders)
{
    if (!HaveFontForge())
        GTEST_SKIP() << "FontForge is not installed";
    FontRun run;
    run.jobs.Add(run.library.Job("home", 0, true).release());
    ASSERT_TRUE(run.Run());
    for (const char* size : {"large", "small"}) {
        const std::string folder = run.out.File(size);
        EXPECT_TRUE(VxFileExists(folder + "/Icons.ttf")) << size;
        EXPECT_TRUE(VxFileExists(folder + "/Icons.eot")) << size;
        EXPECT_TRUE(VxFileExists(folder + "/Icons-stylesheet.css")) << size;
        EXPECT_TRUE(VxFileExists(folder + "/Icons-demo.html")) << size;
        EXPECT_TRUE(vectortest::Entries(run.data.File(std::string("Script/") + size)).empty()) << size;
    }
}

// The script runs in the Python beside FontForge's program when there is
// one; a Python without FontForge's module hands the run to the program, and
// without a Python beside it the program runs it. Each road makes the fonts.
TEST(IconFontGenerationTest, ScriptRunsInThePythonBesideTheToolOrInTheTool)
{
    if (!HaveFontForge())
        GTEST_SKIP() << "FontForge is not installed";
    struct Case {
        const char* name;
        const char* python; // the fake python3's body, or null for none
        bool executable;
        int pythonRuns;
        int toolRuns;
    };
    const Case cases[] = {
        {"python with the module", "exec /usr/bin/python3 \"$@\"", true, 1, 0},
        {"python without the module", "exec /usr/bin/python3 -S \"$@\"", true, 1, 1},
        {"no python", nullptr, true, 0, 1},
        {"python not executable", "exec /usr/bin/python3 \"$@\"", false, 0, 1},
    };
    for (const Case& c : cases) {
        for (bool twoSizes : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (twoSizes ? ", two sizes" : ", one size"));
            TempDir bin;
            const std::string log = bin.File("runs.log");
            const std::string tool = bin.Write("fontforge", "#!/bin/sh\necho tool >> '" + log +
                                                                "'\nexec /usr/bin/fontforge \"$@\"\n");
            chmod(tool.c_str(), 0755);
            if (c.python != nullptr) {
                const std::string python =
                    bin.Write("python3", "#!/bin/sh\necho python >> '" + log + "'\n" + c.python + "\n");
                chmod(python.c_str(), c.executable ? 0755 : 0644);
            }
            FontRun run;
            run.request.fontToolProgram = wxString::FromUTF8(tool);
            run.jobs.Add(run.library.Job("home", 0, twoSizes).release());
            ASSERT_TRUE(run.Run());
            const std::string runs = TempDir::Read(log);
            const int sizes = twoSizes ? 2 : 1;
            auto count = [&runs](const std::string& word) {
                int n = 0;
                for (size_t at = runs.find(word); at != std::string::npos; at = runs.find(word, at + 1))
                    ++n;
                return n;
            };
            EXPECT_EQ(count("python"), c.pythonRuns * sizes) << runs;
            EXPECT_EQ(count("tool"), c.toolRuns * sizes) << runs;
            const std::string font = twoSizes ? run.out.File("small/Icons.ttf") : run.out.File("Icons.ttf");
            EXPECT_TRUE(VxFileExists(font));
        }
    }
}

// A font tool that fails, or cannot be started, is an error for one font
// and for the two sizes built side by side; nothing is left behind.
TEST(IconFontGenerationTest, FailingFontForgeIsAnError)
{
    for (const char* tool : {"/bin/false", "/nonexistent/fontforge"}) {
        for (bool twoSizes : {false, true}) {
            SCOPED_TRACE(std::string(tool) + (twoSizes ? " two sizes" : " one size"));
            FontRun run;
            run.request.fontToolProgram = tool;
            run.jobs.Add(run.library.Job("home", 0, twoSizes).release());
            EXPECT_FALSE(run.Run());
            EXPECT_EQ(run.report.error, vxGenerationError::FontTool);
            EXPECT_TRUE(vectortest::Entries(run.out.Path()).empty());
            const std::string work = run.data.File("Script");
            if (twoSizes) {
                EXPECT_EQ(vectortest::Entries(work), (std::vector<std::string>{"large/", "small/"}));
                for (const char* size : {"/large", "/small"})
                    EXPECT_TRUE(vectortest::Entries(work + size).empty()) << size;
            } else {
                EXPECT_TRUE(vectortest::Entries(work).empty());
            }
        }
    }
}

// Two jobs of one name would draw one glyph source: the earlier one's is the
// glyph, the later one is left out and named, however the workers meet it.
// The font tool is not needed to tell.
TEST(IconFontGenerationTest, ALaterJobOfAGlyphsNameIsLeftOutAndNamed)
{
    for (const char* workers : {"1", "8"}) {
        SCOPED_TRACE(std::string(workers) + " workers");
        ScopedEnv env;
        env.Set("EMBLEMIST_JOBS", workers);
        FontRun run;
        run.request.fontToolProgram = "/bin/false";
        run.jobs.Add(run.library.Job("home", 0, false).release());
        run.jobs.Add(run.library.Job("home", 4, false).release());
        run.jobs.Add(run.library.Job("star", 0, false).release());
        EXPECT_FALSE(run.Run());
        std::vector<std::string> glyphFailures;
        for (const vxJobFailure& failure : run.report.failures)
            if (failure.jobIndex >= 0)
                glyphFailures.push_back(std::to_string(failure.jobIndex) + " " +
                                        failure.result.file.AfterLast('/').utf8_string() + ": " +
                                        failure.result.reason.utf8_string());
        EXPECT_EQ(glyphFailures,
                  std::vector<std::string>{"1 home.svg: not written: it would replace the file of \"home\""});
    }
}

TEST(IconFontGenerationTest, UnreadableIconsGiveNoFont)
{
    FontRun run;
    run.jobs.Add(new vxIconGenerationJob("gone", run.data.File("missing.svg"), "", "", "", vxIconCustomization()));
    EXPECT_FALSE(run.Run());
    EXPECT_EQ(run.report.error, vxGenerationError::FontTool);
    EXPECT_TRUE(vectortest::Entries(run.data.File("Script")).empty());
}

// A collection mixing sets with and without small drawings still gets both
// fonts; a glyph without a small drawing takes its large one in the small font.
TEST(IconFontGenerationTest, MixedSetsGiveBothFontsWithTheLargeDrawingStandingIn)
{
    if (!HaveFontForge())
        GTEST_SKIP() << "FontForge is not installed";
    FontRun run;
    const std::string large = vectortest::kIcon;
    const std::string small = "<rect x=\"100\" y=\"100\" width=\"120\" height=\"120\" fill=\"#FF0000\"/>";
    // The first job has no small drawing, the second has one.
    const std::string plain = run.library.WriteIcon("large/plain.vxvi", large);
    const std::string both = run.library.WriteIcon("large/both.vxvi", large);
    const std::string bothSmall = run.library.WriteIcon("small/both.vxvi", small);
    run.jobs.Add(new vxIconGenerationJob("plain", wxString::FromUTF8(plain), "", "", "", vxIconCustomization()));
    run.jobs.Add(new vxIconGenerationJob("both", wxString::FromUTF8(both), "", wxString::FromUTF8(bothSmall), "",
                                         vxIconCustomization()));
    ASSERT_TRUE(run.Run());
    EXPECT_EQ(run.report.error, vxGenerationError::None);

    const std::string probe =
        "import fontforge\n"
        "for size in ('large', 'small'):\n"
        "    f = fontforge.open('" + run.out.Path() + "/' + size + '/Icons.ttf')\n"
        "    print(size, [tuple(round(v) for v in f[c].boundingBox()) for c in (0xE000, 0xE001)])\n";
    const std::string report = fonttest::Python(run.data, probe);
    // Each line: "<size> [(box of E000), (box of E001)]".
    const auto boxes = [&report](const std::string& size) {
        std::vector<std::string> found;
        const size_t line = report.find(size + " [");
        const size_t end = report.find('\n', line);
        for (size_t open = report.find('(', line); line != std::string::npos && open < end;
             open = report.find('(', open + 1))
            found.push_back(report.substr(open, report.find(')', open) - open + 1));
        return found;
    };
    const std::vector<std::string> inLarge = boxes("large");
    const std::vector<std::string> inSmall = boxes("small");
    ASSERT_EQ(inLarge.size(), 2u) << report;
    ASSERT_EQ(inSmall.size(), 2u) << report;
    EXPECT_EQ(inLarge[0], inLarge[1]) << report; // one large drawing for both
    EXPECT_EQ(inSmall[0], inLarge[0]) << report; // the large drawing stands in
    EXPECT_NE(inSmall[1], inLarge[1]) << report; // its own small drawing
}

// The fonts are new files renamed into place: a link in the destination is
// replaced, and nothing is written or created where it pointed.
TEST(IconFontGenerationTest, FontsReplaceLinksInTheDestination)
{
    if (!HaveFontForge())
        GTEST_SKIP() << "FontForge is not installed";
    FontRun run;
    TempDir outside;
    const std::string precious = outside.Write("precious.ttf", "precious");
    ASSERT_EQ(::symlink(precious.c_str(), run.out.File("Icons.ttf").c_str()), 0);
    ASSERT_EQ(::symlink(outside.File("created.woff").c_str(), run.out.File("Icons.woff").c_str()), 0);
    run.jobs.Add(run.library.Job("home", 0, false).release());
    ASSERT_TRUE(run.Run());

    EXPECT_EQ(TempDir::Read(precious), "precious");
    EXPECT_EQ(vectortest::Entries(outside.Path()), std::vector<std::string>{"precious.ttf"});
    for (const char* font : {"Icons.ttf", "Icons.woff"}) {
        struct stat st;
        ASSERT_EQ(::lstat(run.out.File(font).c_str(), &st), 0) << font;
        EXPECT_TRUE(S_ISREG(st.st_mode)) << font;
        EXPECT_EQ(vectortest::Run("ots-sanitize " + vectortest::Quoted(run.out.File(font))), 0) << font;
    }
}
