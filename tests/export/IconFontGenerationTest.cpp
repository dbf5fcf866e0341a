// The icon-font driver with the real FontForge.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "ExportTestSupport.h"
#include "app/CommandLineGlobals.h"
#include "app/FilePaths.h"
#include "export/FormatDrivers.h"
#include "support/TempDir.h"
#include "vectorout/VectorTestLibrary.h"

namespace {

bool HaveFontForge()
{
    return VxFileExists("/usr/bin/fontforge") && VxFileExists("/usr/bin/mkeot");
}

// Output of a tool run through the shell (test tools only).
std::string Output(const std::string& command)
{
    std::string text;
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr)
        return text;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr)
        text += buffer;
    pclose(pipe);
    return text;
}

struct FontRun {
    CleanGenerationState state;
    vectortest::Library library;
    TempDir data;
    TempDir out;
    ArrayOfJobs jobs;
    vxSilentProgress progress;
    wxString message = "FONT Icons...";
    int counter = 0;
    bool go = true;

    FontRun()
    {
        gsAppDataDir = data.Path() + "/";
        gsFontForgeExePathname = "/usr/bin/fontforge";
        gsFontName = "Icons";
        gsFontCharStartIndex = "xE000";
        gbCreateCss = true;
        gbCommandLineMode = true;
    }
    bool Run() { return GenerateFontIcons(&jobs, out.Path(), false, &progress, &message, &counter, &go); }
};

} // namespace

TEST(IconFontGenerationTest, EmptyJobListMakesNothing)
{
    FontRun run;
    const std::string target = run.out.File("sub");
    EXPECT_TRUE(GenerateFontIcons(&run.jobs, target, true, &run.progress, &run.message, &run.counter, &run.go));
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

TEST(IconFontGenerationTest, FailingFontForgeIsAnError)
{
    FontRun run;
    gsFontForgeExePathname = "/bin/false";
    run.jobs.Add(run.library.Job("home", 0, false).release());
    EXPECT_FALSE(run.Run());
    EXPECT_EQ(vxLastErrorCode, 3);
    EXPECT_TRUE(vectortest::Entries(run.out.Path()).empty());
    EXPECT_TRUE(vectortest::Entries(run.data.File("Script")).empty());
}

TEST(IconFontGenerationTest, UnreadableIconsGiveNoFont)
{
    FontRun run;
    run.jobs.Add(new vxIconGenerationJob("gone", run.data.File("missing.svg"), "", "", "", vxIconCustomization()));
    EXPECT_FALSE(run.Run());
    EXPECT_EQ(vxLastErrorCode, 3);
    EXPECT_TRUE(vectortest::Entries(run.data.File("Script")).empty());
}
