/*
 * Checks how icon generation runs one format over a job list, and how it strings the chosen
 * formats together into a whole run. A request says which formats are chosen and which outside
 * programs were found; the drivers turn it into folders, writer calls, progress updates and a
 * report. The tests put a recording writer and a scripted progress at the two ends, set up jobs
 * and cancel points, run, and read back what was recorded. The font format goes to a fake driver
 * that records into a global.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/fileconf.h>
#include <wx/sstream.h>

#include "ExportTestSupport.h"
#include "app/ConfigStore.h"
#include "app/FilePaths.h"
#include "app/RasterOptions.h"
#include "export/FormatDrivers.h"
#include "support/TempDir.h"

namespace {

// The first line of the progress messages in a whole run; the tests append the format's own line,
// such as "SVG Icons...", and compare the full text.
const char* const kPrefix = "Icon Generation In Progress, Please Wait...\n";

// Paths are kept as UTF-8 std::string in these tests and converted at the wx calls.
bool Exists(const std::string& path)
{
    return VxFileExists(wxString::FromUTF8(path));
}

// Both programs count as found unless a test says otherwise, so a format is dropped for a missing
// program just where the test asks for that.
vxGenerationRequest Choosing(std::initializer_list<vxOutputFormat> formats,
                             bool converter = true, bool fontTool = true)
{
    vxGenerationRequest request;
    for (vxOutputFormat format : formats)
        request.Choose(format);
    request.converterFound = converter;
    request.fontToolFound = fontTool;
    return request;
}

// Starts from an empty choice and walks the format table by index, so a format added to the table
// is chosen here too and the expected counts of 12 and 8 have to follow.
vxGenerationRequest ChoosingAll(bool converter, bool fontTool)
{
    vxGenerationRequest request = Choosing({}, converter, fontTool);
    for (size_t i = 0; i < kVxOutputFormatCount; ++i)
        request.Choose(vxGetOutputFormatInfo(i).format);
    return request;
}

// PS, EPS and PDF need the converter and FONT needs the font tool. With neither program, 12 chosen
// formats shrink to 12 - 4 = 8. The other formats run without outside help, which is why the
// raster and container case still counts 7.
TEST(FormatCount, CountsOnlyFormatsThatWillRun)
{
    using F = vxOutputFormat;
    const struct {
        const char* what;
        vxGenerationRequest request;
        int count;
    } cases[] = {
        {"nothing chosen", Choosing({}), 0},
        {"SVG", Choosing({F::SVG}, false, false), 1},
        {"SVG and font without FontForge", Choosing({F::SVG, F::FONT}, true, false), 1},
        {"SVG and font with FontForge", Choosing({F::SVG, F::FONT}, false, true), 2},
        {"PS, EPS, PDF without Inkscape", Choosing({F::PS, F::EPS, F::PDF}, false, true), 0},
        {"PS, EPS, PDF with Inkscape", Choosing({F::PS, F::EPS, F::PDF}, true, false), 3},
        {"raster and containers",
         Choosing({F::PNG, F::BMP32, F::BMP24, F::JPEG, F::ICO, F::ICNS, F::XAML}, false, false),
         7},
        {"everything, both programs", ChoosingAll(true, true), 12},
        {"everything, no program", ChoosingAll(false, false), 8},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CalcNumOperationsGeneration(c.request), c.count) << c.what;
        // The total is jobs times running formats: with 7 jobs, SVG and font with FontForge found
        // make 7 * 2 = 14.
        EXPECT_EQ(CalcTotalIconsToGenerate(c.request, 7), 7 * c.count) << c.what;
    }
}

// One driver run with a recording writer.
class DriverRun : public ::testing::Test {
protected:
    // The counter, the continue flag and the report are handed over by address, so a second Run in
    // the same test carries on from the first: three SVG jobs move the counter from 10 to 13, and
    // a PNG run after them starts at 13.
    bool Run(vxOutputFormat format, bool subFolder)
    {
        return vxRunFormatDriver(format, writer, request, &jobs, wxString::FromUTF8(out),
                                 subFolder, &progress, &message, &counter, &continueGeneration,
                                 &report);
    }

    // Declared before out, whose initializer calls dir.Path(): members are initialized in the
    // order of declaration.
    TempDir dir;
    // Two levels that the fixture does not create, so the driver has to make the parent folder as
    // well.
    std::string out = dir.Path() + "/out/nested";
    vxGenerationRequest request;
    ArrayOfJobs jobs;
    RecordingWriter writer;
    ScriptedProgress progress;
    vxGenerationReport report;
    wxString message = "running";
    // A start other than 0 shows that the driver counts on from what it is given, as it must when
    // earlier formats have already run.
    int counter = 10;
    bool continueGeneration = true;
};

TEST_F(DriverRun, WritesEveryJobIntoTheFormatFolder)
{
    // Three jobs take the counter from 10 to 13, with updates that show 10, 11 and 12.
    AddJobs(jobs, {"A", "B", "C"});
    ASSERT_TRUE(Run(vxOutputFormat::SVG, false));
    for (const char* name : {"A", "B", "C"})
        EXPECT_TRUE(Exists(out + "/" + name + ".svg")) << name;
    EXPECT_EQ(counter, 13);
    EXPECT_TRUE(continueGeneration);
    // Each update shows the counter before it is advanced, with the message.
    ASSERT_EQ(progress.updates.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(progress.updates[i].value, 10 + i);
        EXPECT_EQ(progress.updates[i].message, "running");
    }
    // Each job's output reaches the run in job order; the run ends once.
    EXPECT_EQ(writer.commits, (std::vector<int>{0, 1, 2}));
    // Stops the test if the count is wrong, since the next line indexes the vector.
    ASSERT_EQ(writer.ends.size(), 1u);
    EXPECT_TRUE(writer.ends[0].complete);
    EXPECT_TRUE(report.failures.empty());

    // With the sub-folder flag on, the format's folder name is added to the output folder. The
    // marker's extension comes from the same name, hence png/A.png.
    ASSERT_TRUE(Run(vxOutputFormat::PNG, true));
    EXPECT_TRUE(Exists(out + "/png/A.png"));
    EXPECT_EQ(writer.calls.back().folder, out + "/png");
    EXPECT_EQ(writer.calls.back().jobCount, 3);
}

// With no job there is no update and the counter stays put, but the folder is made and the run is
// still closed. It is closed as incomplete, because no job was written.
TEST_F(DriverRun, EmptyListStillMakesTheFolder)
{
    ASSERT_TRUE(Run(vxOutputFormat::ICO, true));
    EXPECT_TRUE(VxFolderExists(wxString::FromUTF8(out + "/ico")));
    EXPECT_TRUE(progress.updates.empty());
    EXPECT_EQ(counter, 10);
    EXPECT_TRUE(continueGeneration);
    ASSERT_EQ(writer.ends.size(), 1u);
    EXPECT_FALSE(writer.ends[0].complete);
}

TEST_F(DriverRun, FolderThatCannotBeMadeFails)
{
    // A plain file takes the path of the output folder, so the folder cannot be made.
    dir.Write("out/nested", "a file where the folder should be");
    AddJobs(jobs, {"A"});
    EXPECT_FALSE(Run(vxOutputFormat::SVG, false));
    EXPECT_EQ(report.error, vxGenerationError::OutputFolder);
    ASSERT_EQ(report.failures.size(), 1u);
    // No job was reached, so the failure carries -1 in place of a job index and names the folder
    // as its file.
    EXPECT_EQ(report.failures[0].jobIndex, -1);
    EXPECT_EQ(report.failures[0].result.file, wxString::FromUTF8(out));
    EXPECT_TRUE(writer.calls.empty());
    // The writer is not asked to finish a run that could not start; FinishRun belongs to runs
    // whose folder exists.
    EXPECT_TRUE(writer.ends.empty());
    EXPECT_TRUE(progress.updates.empty());
    // The failure shows in the return value and the report. The counter and the continue flag are
    // left as they were, so the flag tells a cancel from an error.
    EXPECT_EQ(counter, 10);
    EXPECT_TRUE(continueGeneration);
}

TEST_F(DriverRun, FailingJobsAreReportedAndTheOthersWritten)
{
    // The marker of job "B" cannot be made: a folder stands in its place.
    dir.Write("out/nested/B.svg/inside", "x");
    // B has index 1, the index expected in the report.
    AddJobs(jobs, {"A", "B", "C"});
    ASSERT_TRUE(Run(vxOutputFormat::SVG, false)); // a job's failure is no driver failure
    EXPECT_TRUE(Exists(out + "/A.svg"));
    EXPECT_TRUE(Exists(out + "/C.svg"));
    // The failed job is counted like the others, so the progress still reaches its total: 10 + 3 =
    // 13.
    EXPECT_EQ(counter, 13);
    ASSERT_EQ(report.failures.size(), 1u);
    EXPECT_EQ(report.failures[0].format, vxOutputFormat::SVG);
    EXPECT_EQ(report.failures[0].jobIndex, 1);
    EXPECT_EQ(report.failures[0].result.file, wxString::FromUTF8(out + "/B.svg"));
    EXPECT_EQ(report.error, vxGenerationError::None); // no code: nothing to show
}

// Update 1 belongs to job B. The answer is no, so the driver resumes the progress once, counts B
// and writes C and D: the counter goes from 10 to 14.
TEST_F(DriverRun, CancelTakenBackGoesOnWithTheNextJob)
{
    AddJobs(jobs, {"A", "B", "C", "D"});
    progress.cancelAt = {1};
    progress.answer = wxNO;
    ASSERT_TRUE(Run(vxOutputFormat::SVG, false));
    EXPECT_EQ(writer.calls.size(), 4u);
    EXPECT_EQ(counter, 14);
    EXPECT_TRUE(continueGeneration);
    EXPECT_EQ(progress.questions, 1);
    EXPECT_EQ(progress.resumes, 1);
    EXPECT_EQ(progress.lastQuestion, "Do you really want to cancel icon generation?");
    EXPECT_EQ(progress.lastStyle, wxYES_NO | wxICON_EXCLAMATION);
}

// A is written and counted, which makes the counter 11. B is written, its update reports Cancel
// and the answer is yes, so the driver stops before counting B, and C and D are not written.
TEST_F(DriverRun, CancelConfirmedStopsAfterTheJob)
{
    AddJobs(jobs, {"A", "B", "C", "D"});
    progress.cancelAt = {1};
    progress.answer = wxYES;
    // A caller has to look at the continue flag as well as the return value to know whether to
    // start the next format.
    ASSERT_TRUE(Run(vxOutputFormat::SVG, false)); // a cancel is no failure
    ASSERT_EQ(writer.calls.size(), 2u);
    EXPECT_EQ(writer.calls[1].jobName, "B");
    EXPECT_EQ(counter, 11); // job 1 is not counted
    EXPECT_FALSE(continueGeneration);
    EXPECT_EQ(progress.resumes, 0);
    // The run still ends, as an incomplete one.
    ASSERT_EQ(writer.ends.size(), 1u);
    EXPECT_FALSE(writer.ends[0].complete);
}

TEST_F(DriverRun, ImageStripsLiveForOneRasterRun)
{
    request.imageStrips = true;
    // The slot count grows with the number of custom sizes, not with their values: three entries
    // add three slots.
    request.customSizes = {20, 30, 40};
    AddJobs(jobs, {"A", "B", "C"});
    ASSERT_TRUE(Run(vxOutputFormat::JPEG, true));
    ASSERT_EQ(writer.calls.size(), 3u);
    // The writer must see the strips on, with the same job and slot counts, from the first job to
    // the last.
    for (const WriterCall& call : writer.calls) {
        EXPECT_TRUE(call.stripsOn);
        EXPECT_EQ(call.stripCount, 3);
        EXPECT_EQ(call.stripSlots, 35); // 32 + 3 custom sizes
    }
    ASSERT_EQ(writer.ends.size(), 1u);
    EXPECT_EQ(writer.ends[0].format, vxOutputFormat::JPEG);
    EXPECT_EQ(writer.ends[0].folder, out + "/jpeg");
    EXPECT_TRUE(writer.ends[0].complete);
}

// Completeness is about the jobs written, not about whether Cancel was pressed. With 3 jobs, a
// confirmed cancel at update 0 leaves one job written and the run incomplete; at update 2 all
// three are written, so the run is complete.
TEST_F(DriverRun, ARunIsCompleteOnlyWhenEveryJobWasWritten)
{
    const struct {
        const char* what;
        vxOutputFormat format;
        // What the request asks for. The stripsOn field is what the run makes of it: SVG and ICO
        // have the request on and the strips off.
        bool strips;
        // Update numbers start at 0 for each case, because each case gets its own progress.
        std::set<size_t> cancelAt;
        int jobs;
        bool complete;
        bool stripsOn;
    } cases[] = {
        {"strips off", vxOutputFormat::PNG, false, {}, 3, true, false},
        {"not a raster driver", vxOutputFormat::SVG, true, {}, 3, true, false},
        {"containers have no strips", vxOutputFormat::ICO, true, {}, 3, true, false},
        {"cancelled before the last job", vxOutputFormat::BMP24, true, {0}, 3, false, true},
        {"cancelled after the last job", vxOutputFormat::BMP32, true, {2}, 3, true, true},
        {"no job", vxOutputFormat::PNG, true, {}, 0, false, true},
    };
    for (const auto& c : cases) {
        request.imageStrips = c.strips;
        // The job list is shared by the cases, so the jobs of the case before must go first.
        jobs.Clear();
        for (int i = 0; i < c.jobs; ++i)
            AddJobs(jobs, {"J" + std::to_string(i)});
        RecordingWriter fresh;
        ScriptedProgress scripted;
        scripted.cancelAt = c.cancelAt;
        scripted.answer = wxYES;
        // A confirmed cancel leaves the flag false; without this the next case would start with
        // generation already stopped.
        continueGeneration = true;
        // The report pointer is null here: the driver can be run without a report.
        ASSERT_TRUE(vxRunFormatDriver(c.format, fresh, request, &jobs, wxString::FromUTF8(out),
                                      true, &scripted, &message, &counter, &continueGeneration,
                                      nullptr))
            << c.what;
        ASSERT_EQ(fresh.ends.size(), 1u) << c.what;
        EXPECT_EQ(fresh.ends[0].complete, c.complete) << c.what;
        EXPECT_EQ(fresh.ends[0].stripsOn, c.stripsOn) << c.what;
        for (const WriterCall& call : fresh.calls)
            EXPECT_EQ(call.stripsOn, c.stripsOn) << c.what;
    }
}

// The font driver of the run, recorded.
struct FontDriverCall {
    int calls = 0;
    wxString folder;
    bool subFolder = false;
    wxString message;
    // The counter before the fake advances it, which tells how many jobs the formats ahead of the
    // font have counted.
    int counterAtStart = 0;
    wxString fontName;
};
// FakeFontDriver is a free function without access to the fixture, so it records here. SetUp
// clears the record, or calls from an earlier test would be counted.
FontDriverCall gFontCall;

// Behaves like a driver towards the run: one update per job, shown before the counter is advanced.
// Without the advance, the formats after the font would start from too low a count.
bool FakeFontDriver(const vxGenerationRequest& request, ArrayOfJobs* jobs, wxString folder,
                    bool subFolder, vxGenerationProgress* progress, wxString* message,
                    int* counter, bool* continueGeneration, vxGenerationReport*)
{
    ++gFontCall.calls;
    gFontCall.folder = folder;
    gFontCall.subFolder = subFolder;
    gFontCall.message = *message;
    gFontCall.counterAtStart = *counter;
    gFontCall.fontName = request.fontName;
    for (size_t i = 0; i < jobs->GetCount(); ++i) {
        *continueGeneration = progress->Update(*counter, *message);
        ++*counter;
    }
    return true;
}

// The run over the drivers in their fixed order.
class GenerationRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        gFontCall = FontDriverCall();
        // The tests run without an application configuration, and the pointer found here is put
        // back in TearDown.
        m_savedConfig = gAppConfig;
        gAppConfig = nullptr;
    }
    // Runs even when an ASSERT leaves the test body early, so a pointer to a test's local
    // configuration does not outlast that test.
    void TearDown() override { gAppConfig = m_savedConfig; }

    vxGenerationOutcome Run(const vxGenerationRequest& request)
    {
        return vxRunFormatDrivers(&jobs, request, wxString::FromUTF8(out), &progress, writer,
                                  FakeFontDriver, &report);
    }
    // Folds neighbouring calls of one format into a single entry, so SVG, SVG, PNG, PNG gives SVG,
    // PNG. A format that came back later would appear twice, so the result shows the order as well
    // as the choice. The font is absent because its driver does not use the writer.
    std::vector<vxOutputFormat> FormatsWritten() const
    {
        std::vector<vxOutputFormat> formats;
        for (const WriterCall& call : writer.calls)
            if (formats.empty() || formats.back() != call.format)
                formats.push_back(call.format);
        return formats;
    }

    TempDir dir;
    std::string out = dir.Path() + "/out";
    ArrayOfJobs jobs;
    RecordingWriter writer;
    ScriptedProgress progress;
    vxGenerationReport report;
    wxFileConfig* m_savedConfig = nullptr;
};

TEST_F(GenerationRun, OneFormatWritesStraightIntoTheOutputFolder)
{
    AddJobs(jobs, {"A", "B"});
    EXPECT_EQ(Run(Choosing({vxOutputFormat::SVG})), vxGenerationOutcome::Completed);
    EXPECT_TRUE(Exists(out + "/A.svg"));
    EXPECT_TRUE(Exists(out + "/B.svg"));
    ASSERT_FALSE(progress.updates.empty());
    // The first update comes before any job, so the format's name is on show while its first icon
    // is made.
    EXPECT_EQ(progress.updates[0].value, 0);
    EXPECT_EQ(progress.updates[0].message, wxString(kPrefix) + "SVG Icons...");
}

// A format makes one opening update and one per job, so two formats with two jobs make 2 * (1 + 2)
// = 6. Updates 0 to 2 belong to SVG, and update 3 opens PNG with the 2 jobs already counted.
TEST_F(GenerationRun, TwoFormatsGetASubFolderEach)
{
    AddJobs(jobs, {"A", "B"});
    EXPECT_EQ(Run(Choosing({vxOutputFormat::SVG, vxOutputFormat::PNG})),
              vxGenerationOutcome::Completed);
    EXPECT_TRUE(Exists(out + "/svg/A.svg"));
    EXPECT_TRUE(Exists(out + "/png/B.png"));
    EXPECT_FALSE(Exists(out + "/A.svg"));
    // The PNG format starts with its own message at the counter the SVG left.
    ASSERT_EQ(progress.updates.size(), 6u);
    EXPECT_EQ(progress.updates[3].value, 2);
    EXPECT_EQ(progress.updates[3].message, wxString(kPrefix) + "PNG Icons...");
}

// Eleven formats go through the writer and the twelfth, the font, through the fake driver.
TEST_F(GenerationRun, EveryFormatInTheFixedOrder)
{
    vxGenerationRequest request = ChoosingAll(true, true);
    request.fontName = "Glyphs";
    AddJobs(jobs, {"A", "B", "C"});
    EXPECT_EQ(Run(request), vxGenerationOutcome::Completed);
    const std::vector<vxOutputFormat> expected = {
        vxOutputFormat::SVG,   vxOutputFormat::XAML,  vxOutputFormat::PS,
        vxOutputFormat::EPS,   vxOutputFormat::PDF,   vxOutputFormat::PNG,
        vxOutputFormat::BMP32, vxOutputFormat::BMP24, vxOutputFormat::JPEG,
        vxOutputFormat::ICO,   vxOutputFormat::ICNS};
    EXPECT_EQ(FormatsWritten(), expected);
    for (const char* sub : {"svg", "xaml", "ps", "eps", "pdf", "png", "bmp32", "bmp24", "jpeg",
                            "ico", "icns"})
        EXPECT_TRUE(Exists(out + "/" + sub + "/C." + sub)) << sub;
    // The font runs between PDF and PNG with the same contract and request.
    EXPECT_EQ(gFontCall.calls, 1);
    EXPECT_EQ(gFontCall.folder, wxString::FromUTF8(out));
    // The font driver gets the common output folder and this flag, and not a finished sub-folder
    // path.
    EXPECT_TRUE(gFontCall.subFolder);
    EXPECT_EQ(gFontCall.message, wxString(kPrefix) + "FONT Icons...");
    // SVG, XAML, PS, EPS and PDF come before the font, with three jobs each.
    EXPECT_EQ(gFontCall.counterAtStart, 5 * 3);
    EXPECT_EQ(gFontCall.fontName, "Glyphs");
    // Each update shows the counter before it is advanced: the last one is
    // the maximum minus 1.
    EXPECT_EQ(progress.updates.back().value, CalcTotalIconsToGenerate(request, 3) - 1);
}

TEST_F(GenerationRun, FormatsWhoseProgramIsMissingAreSkipped)
{
    using F = vxOutputFormat;
    // Four formats are chosen, but PS and PDF lack the converter and FONT lacks its tool, so one
    // is left.
    const vxGenerationRequest request = Choosing({F::SVG, F::PS, F::PDF, F::FONT}, false, false);
    AddJobs(jobs, {"A"});
    EXPECT_EQ(CalcTotalIconsToGenerate(request, 1), 1);
    EXPECT_EQ(Run(request), vxGenerationOutcome::Completed);
    EXPECT_EQ(FormatsWritten(), std::vector<vxOutputFormat>{vxOutputFormat::SVG});
    EXPECT_TRUE(Exists(out + "/A.svg")); // one format left: no sub-folder
    EXPECT_EQ(gFontCall.calls, 0);
}

TEST_F(GenerationRun, AFailingFormatEndsTheRunAndKeepsEarlierOutput)
{
    // The file blocks the PNG folder. SVG has run by then, and ICO, which comes later in the
    // order, is not started.
    dir.Write("out/png", "a file where the folder should be");
    AddJobs(jobs, {"A"});
    const int saved = vxLastErrorCode;
    // Zeroed so that the 1 checked below must come from this run. The fixture does not reset this
    // global, so the test saves it and puts it back itself.
    vxLastErrorCode = 0;
    EXPECT_EQ(Run(Choosing({vxOutputFormat::SVG, vxOutputFormat::PNG, vxOutputFormat::ICO})),
              vxGenerationOutcome::Failed);
    EXPECT_EQ(report.error, vxGenerationError::OutputFolder);
    // The run leaves its code for the callers that read the global.
    EXPECT_EQ(vxLastErrorCode, 1);
    vxLastErrorCode = saved;
    EXPECT_TRUE(Exists(out + "/svg/A.svg"));
    EXPECT_EQ(FormatsWritten(), std::vector<vxOutputFormat>{vxOutputFormat::SVG});
}

TEST_F(GenerationRun, AConfirmedCancelEndsTheRun)
{
    AddJobs(jobs, {"A", "B"});
    // Update 0 opens the format, so update 1 is the one for job A.
    progress.cancelAt = {1}; // the update after the first SVG job
    progress.answer = wxYES;
    EXPECT_EQ(Run(Choosing({vxOutputFormat::SVG, vxOutputFormat::PNG})),
              vxGenerationOutcome::Cancelled);
    EXPECT_EQ(writer.calls.size(), 1u);
    // The run ends before the next format has touched the disk.
    EXPECT_FALSE(VxFolderExists(wxString::FromUTF8(out + "/png")));
}

TEST_F(GenerationRun, TheRequestStandsForTheWholeRun)
{
    // The run reads no option of its own, the raster file details included.
    const int savedThreshold = gBmp24bppThreshold;
    // Puts 10 in the configuration while the request says 64, so a run that went back to the
    // configuration would show up in the writer's calls or in the changed global.
    wxStringInputStream stream("[Options/Image]\nBmp24bppThreshold=10\n");
    wxFileConfig config(stream);
    gAppConfig = &config;
    vxGenerationRequest request = Choosing({vxOutputFormat::BMP32, vxOutputFormat::BMP24});
    request.fileDetails.bmp24Threshold = 64;
    AddJobs(jobs, {"A"});
    EXPECT_EQ(Run(request), vxGenerationOutcome::Completed);
    ASSERT_EQ(writer.calls.size(), 2u);
    EXPECT_EQ(writer.calls[0].bmp24Threshold, 64);
    EXPECT_EQ(writer.calls[1].bmp24Threshold, 64);
    EXPECT_EQ(gBmp24bppThreshold, savedThreshold);
    // The configuration is a local of this test, so the global must let go of it before it is
    // destroyed.
    gAppConfig = nullptr;
}

} // namespace
