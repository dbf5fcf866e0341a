// The generation road that the window's collection command and the
// command-line run share: questions about missing outside programs, the job
// list, the drivers and the report, with a host that records what it was
// asked and shown in place of the window or the console.

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "ExportTestSupport.h"
#include "app/FolderOptions.h"
#include "app/GenerationOptions.h"
#include "app/OutsideProgramOptions.h"
#include "export/CommandLineGeneration.h"
#include "export/GenerationRun.h"
#include "export/JobListBuilders.h"
#include "fixtures/LibraryFixtures.h"
#include "support/TempDir.h"

namespace {

// One drawing serves for the icons and the overlays, since the writer records calls and does not
// look at the picture.
const char* const kIconSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"160\" height=\"160\">"
    "<rect width=\"160\" height=\"160\"/></svg>";

// The formats the font driver was run for: it only records.
std::vector<std::string> gFontDriverFolders;
// Reports success without touching the counter or the progress, so the number of recorded folders
// is the number of times the font format was run.
bool RecordFontDriver(const vxGenerationRequest&, ArrayOfJobs*, wxString folder, bool,
                      vxGenerationProgress*, wxString*, int*, bool*, vxGenerationReport*)
{
    gFontDriverFolders.push_back(folder.utf8_string());
    return true;
}

// Two items of a small stock library, the recording writers registered.
class GenerationRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedStock = gsStockIconsRootPathname;
        // The job list is built by looking up an item's family, set and file below this root, as
        // in stock/F/S/large/Home.vxvi, so it must point at the test's own library before a run.
        gsStockIconsRootPathname = wxString::FromUTF8(m_dir.File("stock"));
        for (const char* icon : {"Home", "Back"})
            for (const char* size : {"large", "small"})
                m_dir.Write(std::string("stock/F/S/") + size + "/" + icon + ".vxvi",
                            fixtures::MakeVxvi(kIconSvg));
        // A family's icons are found only beside its overlays.
        for (const char* size : {"large", "small"})
            m_dir.Write(std::string("stock/F/Overlays/") + size + "/Plus.4.vxvi",
                        fixtures::MakeVxvi(kIconSvg));
        for (const char* icon : {"Home.vxvi", "Back.vxvi"}) {
            vxJobItem item;
            item.family = "F";
            item.iconSet = "S";
            item.iconFile = icon;
            // Gives "Home" for "Home.vxvi"; this name turns up in the marker files and in the
            // reported problems.
            item.name = wxString(icon).BeforeFirst('.');
            items.items.push_back(item);
        }
        gFontDriverFolders.clear();
        // From here on, generation uses the fixture's writer by address, so the registration must
        // be withdrawn before the fixture goes away.
        VxSetGenerationWriters(&writer, RecordFontDriver);
        out = m_dir.File("out");
    }
    // Called before the fixture's members are destroyed, so the registered writer is still alive
    // when it is taken out.
    void TearDown() override
    {
        VxSetGenerationWriters(nullptr, nullptr);
        gsStockIconsRootPathname = m_savedStock;
    }

    // A set, because these tests ask which formats were written and leave the order to the driver
    // tests.
    std::set<vxOutputFormat> FormatsWritten() const
    {
        std::set<vxOutputFormat> formats;
        for (const WriterCall& call : writer.calls)
            formats.insert(call.format);
        return formats;
    }

    // Declared first, so it is built before the other members and destroyed after them: the
    // options are at their built-in values before SetUp and are reset again after TearDown.
    CleanGenerationState state;
    TempDir m_dir;
    wxString m_savedStock;
    vxJobItemArray items;
    RecordingWriter writer;
    RecordingHost host;
    std::string out;
};

// A question is asked when a chosen format needs a program that is missing, the converter before
// the font tool. Going on drops the formats that need it, and if none is left the result is
// NoFormat. A refusal ends at once with Declined, without the second question.
TEST_F(GenerationRoad, MissingOutsideProgramsAreAskedAboutInOrder)
{
    using F = vxOutputFormat;
    const struct {
        const char* what;
        std::vector<bool*> chosen;
        bool inkscape, fontForge;
        std::deque<bool> answers;
        // The captions in the order the questions came; an empty list means that nothing may be
        // asked.
        std::vector<std::string> asked;
        vxGenerationResult result;
        std::set<F> written;
        size_t fontRuns;
    } cases[] = {
        {"all found", {&gbVectorSvgIcons, &gbVectorPdfIcons, &gbVectorFontIcons}, true, true, {}, {},
         vxGenerationResult::Completed, {F::SVG, F::PDF}, 1},
        {"converter missing, go on", {&gbVectorSvgIcons, &gbVectorPdfIcons}, false, true, {true},
         {"Inkscape not found"}, vxGenerationResult::Completed, {F::SVG}, 0},
        {"converter missing, stop", {&gbVectorSvgIcons, &gbVectorPsIcons}, false, true, {false},
         {"Inkscape not found"}, vxGenerationResult::Declined, {}, 0},
        {"converter missing, nothing converted", {&gbVectorSvgIcons}, false, false, {}, {},
         vxGenerationResult::Completed, {F::SVG}, 0},
        {"font tool missing, go on", {&gbBitmapPngIcons, &gbBitmap100, &gbVectorFontIcons}, true,
         false, {true}, {"FontForge not found"}, vxGenerationResult::Completed, {F::PNG}, 0},
        {"both missing, go on twice", {&gbVectorEpsIcons, &gbVectorFontIcons}, false, false,
         {true, true}, {"Inkscape not found", "FontForge not found"}, vxGenerationResult::NoFormat,
         {}, 0},
        {"both missing, the first stops", {&gbVectorEpsIcons, &gbVectorFontIcons}, false, false,
         {false}, {"Inkscape not found"}, vxGenerationResult::Declined, {}, 0},
        {"nothing chosen", {}, false, false, {}, {}, vxGenerationResult::NoFormat, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The format table points at the option flags as const, so the cast is needed to clear
        // them through it. Without the clearing, formats of the case before would stay chosen.
        for (size_t i = 0; i < kVxOutputFormatCount; ++i)
            *const_cast<bool*>(vxGetOutputFormatInfo(i).chosen) = false;
        for (bool* flag : c.chosen)
            *flag = true;
        bInkscapeInstalled = c.inkscape;
        bFontForgeInstalled = c.fontForge;
        // A new host drops the counts and captions of the case before; the writer is shared, so
        // its calls are cleared by hand.
        host = RecordingHost();
        host.answers = c.answers;
        writer.calls.clear();
        gFontDriverFolders.clear();

        EXPECT_EQ(VxGenerateJobItems(items, wxString::FromUTF8(out), host), c.result);
        EXPECT_EQ(host.captions, c.asked);
        EXPECT_EQ(FormatsWritten(), c.written);
        EXPECT_EQ(gFontDriverFolders.size(), c.fontRuns);
        // NoFormat and Completed are told to the user once, and a Declined run shows neither, as
        // the user has just given that answer.
        EXPECT_EQ(host.noFormat, c.result == vxGenerationResult::NoFormat ? 1 : 0);
        EXPECT_EQ(host.completed, c.result == vxGenerationResult::Completed ? 1 : 0);
        // The batch flag must be down again whatever the ending, the early ones without any job
        // included.
        EXPECT_FALSE(gbIsInBatchProcessing);
    }
}

TEST_F(GenerationRoad, TheRunReportsHowItEnded)
{
    gbVectorSvgIcons = gbVectorXamlIcons = true;

    // Completed: one progress over jobs x formats, each format in its folder.
    EXPECT_EQ(VxGenerateJobItems(items, wxString::FromUTF8(out), host), vxGenerationResult::Completed);
    // Two items in two formats make one progress with a total of 2 * 2 = 4, not one per format.
    EXPECT_EQ(host.progressTotals, std::vector<int>{4});
    EXPECT_EQ(host.completed, 1);
    ASSERT_EQ(writer.calls.size(), 4u);
    EXPECT_EQ(writer.calls[0].folder, out + "/svg");
    EXPECT_EQ(writer.calls[3].folder, out + "/xaml");
    EXPECT_TRUE(host.failures.empty());

    // Cancelled after the first job and confirmed: nothing reported.
    host = RecordingHost();
    // The host copies this into the progress it opens. Update 0 opens SVG and update 1 follows the
    // first job; the host's default answer confirms the cancel.
    host.cancelAt = {1};
    writer.calls.clear();
    EXPECT_EQ(VxGenerateJobItems(items, wxString::FromUTF8(out), host), vxGenerationResult::Cancelled);
    EXPECT_EQ(writer.calls.size(), 1u);
    EXPECT_EQ(host.completed, 0);
    EXPECT_TRUE(host.failures.empty());

    // A format folder that cannot be made: the failure with its code.
    host = RecordingHost();
    // The output path is a file, so the SVG folder below it cannot be made.
    m_dir.Write("plain", "not a folder");
    EXPECT_EQ(VxGenerateJobItems(items, wxString::FromUTF8(m_dir.File("plain")), host),
              vxGenerationResult::Failed);
    EXPECT_EQ(host.failures, std::vector<std::string>{
                                 "Error while generating icons (code 1). Please check "
                                 "configuration and try again."});
    EXPECT_EQ(vxLastErrorCode, 1);

    // Items whose drawings the library does not hold make no job: no
    // progress, but the item is named as not generated.
    host = RecordingHost();
    vxJobItemArray unknown;
    // A copy of the Home item with another file name: the problem line shows the item's name,
    // "Home", with the path that was looked for.
    unknown.items.push_back(items.items[0]);
    unknown.items[0].iconFile = "Gone.vxvi";
    EXPECT_EQ(VxGenerateJobItems(unknown, wxString::FromUTF8(out), host),
              vxGenerationResult::Incomplete);
    // With no job there is nothing to count, so no progress is opened.
    EXPECT_TRUE(host.progressTotals.empty());
    EXPECT_EQ(host.completed, 0);
    EXPECT_EQ(host.problems,
              std::vector<std::string>{"\"Home\" " + m_dir.File("stock/F/S/large/Gone.vxvi") +
                                       ": not found"});
    EXPECT_FALSE(gbIsInBatchProcessing);
}

// A writer that fails the jobs it is told to, as a full disk would.
class FailingWriter : public RecordingWriter {
public:
    // Job names, compared with the job's name as UTF-8.
    std::set<std::string> failing;
    vxJobResult WriteJob(const vxGenerationRequest& request, vxIconGenerationJob& job,
                         const vxFormatRun& run, vxJobOutput& output) override
    {
        // The base class goes first, so the call is recorded and the marker written even for a job
        // that is then failed. The failure path ends in .svg, so this writer suits SVG runs.
        const vxJobResult written = RecordingWriter::WriteJob(request, job, run, output);
        if (failing.count(job.name.utf8_string()) != 0)
            return vxJobResult::Failure(run.folder + "/" + job.name + ".svg", "disk full");
        return written;
    }
};

TEST_F(GenerationRoad, EveryItemLeftOutAndEveryFileNotWrittenIsReportedOnce)
{
    FailingWriter failing;
    failing.failing = {"Back"};
    // Takes the place of the writer that SetUp registered.
    VxSetGenerationWriters(&failing, RecordFontDriver);
    gbVectorSvgIcons = true;
    vxJobItemArray some = items;
    // Makes three items: Home, which works, Back, whose writing fails, and Lost, a copy of Home
    // whose drawing does not exist.
    some.items.push_back(items.items[0]);
    some.items.back().iconFile = "Gone.vxvi";
    some.items.back().name = "Lost";
    // A temporary file of a run that was killed, and one of this process.
    m_dir.Write("out/Home.svg.vxtmp999999999_0", "partial");
    // The process id is part of the temporary file's name. This process is alive, so its file must
    // survive the clean-up.
    m_dir.Write("out/Home.svg.vxtmp" + std::to_string(::getpid()) + "_0", "ours");

    EXPECT_EQ(VxGenerateJobItems(some, wxString::FromUTF8(out), host),
              vxGenerationResult::Incomplete);
    EXPECT_EQ(host.completed, 0);
    EXPECT_TRUE(host.failures.empty());
    // Items that made no job come first and write failures after them, although Back stands before
    // Lost in the list.
    EXPECT_EQ(host.problems,
              (std::vector<std::string>{
                  "\"Lost\" " + m_dir.File("stock/F/S/large/Gone.vxvi") + ": not found",
                  "\"Back\" " + out + "/Back.svg: disk full"}));
    // Home was written all the same; only the dead run's leftover is gone.
    EXPECT_EQ(failing.calls.size(), 2u);
    // One format writes straight into the output folder, which is where the leftovers were put.
    EXPECT_FALSE(wxFileExists(m_dir.File("out/Home.svg.vxtmp999999999_0")));
    EXPECT_TRUE(wxFileExists(m_dir.File("out/Home.svg.vxtmp" + std::to_string(::getpid()) + "_0")));
    EXPECT_EQ(VxCommandLineExitStatus(vxGenerationResult::Incomplete, false), 1);
}

// A format left out for a missing program turns Completed and NoJob from 0 into 1. NoFormat,
// Failed and Declined give 1 without it, and a cancel that left nothing out gives 0.
TEST(CommandLineGeneration, ExitStatusSaysWhetherEverythingAskedForWasWritten)
{
    using R = vxGenerationResult;
    const struct {
        R result;
        bool leftOut;
        int status;
    } cases[] = {
        {R::Completed, false, 0}, {R::Completed, true, 1}, {R::NoJob, false, 0},
        {R::NoJob, true, 1},      {R::NoFormat, false, 1}, {R::NoFormat, true, 1},
        {R::Failed, false, 1},    {R::Declined, false, 1}, {R::Cancelled, false, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VxCommandLineExitStatus(c.result, c.leftOut), c.status)
            << static_cast<int>(c.result) << " " << c.leftOut;
}

TEST(CommandLineGeneration, TheConsoleHostPrintsWhatTheWindowWouldShow)
{
    vxCommandLineGenerationHost host(false);
    // Must come before the first call that prints; reading the text below ends the capture.
    testing::internal::CaptureStderr();
    // The console cannot wait for an answer, so the host prints the question and goes on. Line
    // breaks, the blank line included, become single spaces, and the caption is not printed.
    EXPECT_TRUE(host.ContinueWithoutProgram("First line\n(second)\n\nThird?", "Caption"));
    host.ReportNoFormat();
    // Prints nothing, as the expected text shows: success is silent on the console.
    host.ReportCompleted();
    host.ReportFailure("Error while generating icons (code 2).");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "First line (second) Third?\n"
              "No output format specified. No icon generated.\n"
              "Error while generating icons (code 2).\n");
    // Going on without a program is remembered.
    EXPECT_TRUE(host.LeftFormatsOut());
    // A host made with false gives no progress at all, so whoever opens one must cope with null.
    EXPECT_EQ(host.OpenProgress(10), nullptr);
    EXPECT_NE(vxCommandLineGenerationHost(true).OpenProgress(10), nullptr);
}

TEST(CommandLineGeneration, TheProgressLineRewritesItselfAndLeavesNothingBehind)
{
    // Lives outside the block because the progress writes once more when it is destroyed, and that
    // text is checked too.
    std::string terminal;
    {
        vxConsoleProgress progress(12, [&](const std::string& text) { terminal += text; });
        EXPECT_TRUE(progress.Update(0, "Icon Generation In Progress, Please Wait...\nMac ICNS Icons..."));
        EXPECT_TRUE(progress.Update(11, "Icon Generation In Progress, Please Wait...\nSVG Icons..."));
        // Repeats the update before it word for word and writes nothing, so the expected text
        // holds the SVG line once.
        EXPECT_TRUE(progress.Update(11, "Icon Generation In Progress, Please Wait...\nSVG Icons..."));
        // The answer is no without anything being printed.
        EXPECT_EQ(progress.Ask("Do you really want to cancel icon generation?", wxYES_NO), wxNO);
    }
    EXPECT_EQ(terminal, "\rMac ICNS Icons... 0/12"
                        "\rSVG Icons... 11/12    "
                        "\r                  \r");
}

} // namespace
