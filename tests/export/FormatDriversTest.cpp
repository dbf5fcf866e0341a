#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/fileconf.h>
#include <wx/sstream.h>

#include "ExportTestSupport.h"
#include "app/FilePaths.h"
#include "export/FormatDrivers.h"
#include "support/TempDir.h"

namespace {

const char* const kPrefix = "Icon Generation In Progress, Please Wait...\n";

bool Exists(const std::string& path)
{
    return VxFileExists(wxString::FromUTF8(path));
}

void ChooseOnly(std::initializer_list<bool*> flags)
{
    for (size_t i = 0; i < kVxOutputFormatCount; ++i)
        *const_cast<bool*>(vxGetOutputFormatInfo(i).chosen) = false;
    for (bool* flag : flags)
        *flag = true;
}

TEST(FormatCount, CountsOnlyFormatsThatWillRun)
{
    CleanGenerationState state;
    const struct {
        const char* what;
        std::vector<bool*> chosen;
        bool inkscape, fontForge;
        int count;
    } cases[] = {
        {"nothing chosen", {}, true, true, 0},
        {"SVG", {&gbVectorSvgIcons}, false, false, 1},
        {"SVG and font without FontForge", {&gbVectorSvgIcons, &gbVectorFontIcons}, true, false, 1},
        {"SVG and font with FontForge", {&gbVectorSvgIcons, &gbVectorFontIcons}, false, true, 2},
        {"PS, EPS, PDF without Inkscape", {&gbVectorPsIcons, &gbVectorEpsIcons, &gbVectorPdfIcons},
         false, true, 0},
        {"PS, EPS, PDF with Inkscape", {&gbVectorPsIcons, &gbVectorEpsIcons, &gbVectorPdfIcons},
         true, false, 3},
        {"raster and containers",
         {&gbBitmapPngIcons, &gbBitmapBmpIcons, &gbBitmapBmp24Icons, &gbBitmapJpgIcons,
          &gbBitmapIcoIcons, &gbBitmapIcnsIcons, &gbVectorXamlIcons},
         false, false, 7},
    };
    for (const auto& c : cases) {
        ChooseOnly({});
        for (bool* flag : c.chosen)
            *flag = true;
        bInkscapeInstalled = c.inkscape;
        bFontForgeInstalled = c.fontForge;
        EXPECT_EQ(CalcNumOperationsGeneration(), c.count) << c.what;
        EXPECT_EQ(CalcTotalIconsToGenerate(7), 7 * c.count) << c.what;
    }

    for (size_t i = 0; i < kVxOutputFormatCount; ++i)
        *const_cast<bool*>(vxGetOutputFormatInfo(i).chosen) = true;
    bInkscapeInstalled = bFontForgeInstalled = true;
    EXPECT_EQ(CalcNumOperationsGeneration(), 12);
    bInkscapeInstalled = bFontForgeInstalled = false;
    EXPECT_EQ(CalcNumOperationsGeneration(), 8);
}

// One driver run with a recording writer.
class DriverRun : public ::testing::Test {
protected:
    bool Run(vxOutputFormat format, bool subFolder)
    {
        return vxRunFormatDriver(format, writer, &jobs, wxString::FromUTF8(out), subFolder,
                                 &progress, &message, &counter, &continueGeneration);
    }

    CleanGenerationState state;
    TempDir dir;
    std::string out = dir.Path() + "/out/nested";
    ArrayOfJobs jobs;
    RecordingWriter writer;
    ScriptedProgress progress;
    wxString message = "running";
    int counter = 10;
    bool continueGeneration = true;
};

TEST_F(DriverRun, WritesEveryJobIntoTheFormatFolder)
{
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

    ASSERT_TRUE(Run(vxOutputFormat::PNG, true));
    EXPECT_TRUE(Exists(out + "/png/A.png"));
    EXPECT_EQ(writer.calls.back().folder, out + "/png");
}

TEST_F(DriverRun, XamlGetsIndexAndCount)
{
    AddJobs(jobs, {"A", "B"});
    ASSERT_TRUE(Run(vxOutputFormat::XAML, true));
    ASSERT_EQ(writer.calls.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(writer.calls[i].format, vxOutputFormat::XAML);
        EXPECT_EQ(writer.calls[i].jobIndex, i);
        EXPECT_EQ(writer.calls[i].jobCount, 2);
        EXPECT_EQ(writer.calls[i].folder, out + "/xaml");
    }
}

TEST_F(DriverRun, EmptyListStillMakesTheFolder)
{
    ASSERT_TRUE(Run(vxOutputFormat::ICO, true));
    EXPECT_TRUE(VxFolderExists(wxString::FromUTF8(out + "/ico")));
    EXPECT_TRUE(progress.updates.empty());
    EXPECT_EQ(counter, 10);
    EXPECT_TRUE(continueGeneration);
}

TEST_F(DriverRun, FolderThatCannotBeMadeFails)
{
    dir.Write("out/nested", "a file where the folder should be");
    AddJobs(jobs, {"A"});
    continueGeneration = true;
    EXPECT_FALSE(Run(vxOutputFormat::SVG, false));
    EXPECT_EQ(vxLastErrorCode, 1);
    EXPECT_TRUE(writer.calls.empty());
    EXPECT_TRUE(progress.updates.empty());
    EXPECT_EQ(counter, 10);
    EXPECT_TRUE(continueGeneration);
}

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

TEST_F(DriverRun, CancelConfirmedStopsAfterTheJob)
{
    AddJobs(jobs, {"A", "B", "C", "D"});
    progress.cancelAt = {1};
    progress.answer = wxYES;
    ASSERT_TRUE(Run(vxOutputFormat::SVG, false)); // a cancel is no failure
    ASSERT_EQ(writer.calls.size(), 2u);
    EXPECT_EQ(writer.calls[1].jobName, "B");
    EXPECT_EQ(counter, 11); // job 1 is not counted
    EXPECT_FALSE(continueGeneration);
    EXPECT_EQ(progress.resumes, 0);
}

TEST_F(DriverRun, ImageStripsLiveForOneRasterRun)
{
    gbSaveAsImageStrips = true;
    for (int size : {20, 30, 40})
        giaCustomSizes.push_back(size);
    AddJobs(jobs, {"A", "B", "C"});
    EXPECT_EQ(vxImageStripSlotCount(), 35);
    // The writer pastes into the last slot: 32 + 3 custom sizes.
    struct SlotWriter : RecordingWriter {
        bool WriteJob(vxIconGenerationJob& job, vxOutputFormat format, const wxString& folder,
                      int jobIndex, int jobCount) override
        {
            if (gpImageStripNormal != nullptr) {
                gpImageStripNormal[34] = wxImage(3, 1);
                gpImageStripHot[34] = wxImage(3, 1);
                gpImageStripDisabled[34] = wxImage(3, 1);
            }
            return RecordingWriter::WriteJob(job, format, folder, jobIndex, jobCount);
        }
    } slotWriter;
    ASSERT_TRUE(vxRunFormatDriver(vxOutputFormat::JPEG, slotWriter, &jobs,
                                  wxString::FromUTF8(out), true, &progress, &message, &counter,
                                  &continueGeneration));
    ASSERT_EQ(slotWriter.calls.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(slotWriter.calls[i].stripsAllocated);
        EXPECT_EQ(slotWriter.calls[i].stripCount, 3);
        EXPECT_EQ(slotWriter.calls[i].stripIndex, i);
    }
    // Saved once, after the last job, into the format folder.
    ASSERT_EQ(slotWriter.stripSaves.size(), 1u);
    EXPECT_EQ(slotWriter.stripSaves[0].first, vxOutputFormat::JPEG);
    EXPECT_EQ(slotWriter.stripSaves[0].second, out + "/jpeg");
    EXPECT_EQ(gpImageStripNormal, nullptr);
    EXPECT_EQ(gpImageStripHot, nullptr);
    EXPECT_EQ(gpImageStripDisabled, nullptr);
}

TEST_F(DriverRun, ImageStripsAreSavedOnlyWhenEveryJobWasWritten)
{
    const struct {
        const char* what;
        vxOutputFormat format;
        bool strips;
        std::set<size_t> cancelAt;
        int jobs;
        size_t saves;
    } cases[] = {
        {"strips off", vxOutputFormat::PNG, false, {}, 3, 0},
        {"not a raster driver", vxOutputFormat::SVG, true, {}, 3, 0},
        {"containers have no strips", vxOutputFormat::ICO, true, {}, 3, 0},
        {"cancelled before the last job", vxOutputFormat::BMP24, true, {0}, 3, 0},
        {"cancelled after the last job", vxOutputFormat::BMP32, true, {2}, 3, 1},
        {"no job", vxOutputFormat::PNG, true, {}, 0, 0},
    };
    for (const auto& c : cases) {
        gbSaveAsImageStrips = c.strips;
        jobs.Clear();
        for (int i = 0; i < c.jobs; ++i)
            AddJobs(jobs, {"J" + std::to_string(i)});
        RecordingWriter fresh;
        ScriptedProgress scripted;
        scripted.cancelAt = c.cancelAt;
        scripted.answer = wxYES;
        continueGeneration = true;
        ASSERT_TRUE(vxRunFormatDriver(c.format, fresh, &jobs, wxString::FromUTF8(out), true,
                                      &scripted, &message, &counter, &continueGeneration))
            << c.what;
        EXPECT_EQ(fresh.stripSaves.size(), c.saves) << c.what;
        for (const WriterCall& call : fresh.calls)
            EXPECT_EQ(call.stripsAllocated, c.strips && c.format != vxOutputFormat::SVG &&
                                                c.format != vxOutputFormat::ICO)
                << c.what;
        EXPECT_EQ(gpImageStripNormal, nullptr) << c.what;
    }
}

// The font driver of the run, recorded.
struct FontDriverCall {
    int calls = 0;
    wxString folder;
    bool subFolder = false;
    wxString message;
    int counterAtStart = 0;
};
FontDriverCall gFontCall;

bool FakeFontDriver(ArrayOfJobs* jobs, wxString folder, bool subFolder,
                    vxGenerationProgress* progress, wxString* message, int* counter,
                    bool* continueGeneration)
{
    ++gFontCall.calls;
    gFontCall.folder = folder;
    gFontCall.subFolder = subFolder;
    gFontCall.message = *message;
    gFontCall.counterAtStart = *counter;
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
        m_savedConfig = gAppConfig;
        gAppConfig = nullptr;
        bInkscapeInstalled = true;
        bFontForgeInstalled = true;
    }
    void TearDown() override { gAppConfig = m_savedConfig; }

    vxGenerationOutcome Run()
    {
        return vxRunFormatDrivers(&jobs, wxString::FromUTF8(out), &progress, writer,
                                  FakeFontDriver);
    }
    std::vector<vxOutputFormat> FormatsWritten() const
    {
        std::vector<vxOutputFormat> formats;
        for (const WriterCall& call : writer.calls)
            if (formats.empty() || formats.back() != call.format)
                formats.push_back(call.format);
        return formats;
    }

    CleanGenerationState state;
    TempDir dir;
    std::string out = dir.Path() + "/out";
    ArrayOfJobs jobs;
    RecordingWriter writer;
    ScriptedProgress progress;
    wxFileConfig* m_savedConfig = nullptr;
};

TEST_F(GenerationRun, OneFormatWritesStraightIntoTheOutputFolder)
{
    ChooseOnly({&gbVectorSvgIcons});
    AddJobs(jobs, {"A", "B"});
    EXPECT_EQ(Run(), vxGenerationOutcome::Completed);
    EXPECT_TRUE(Exists(out + "/A.svg"));
    EXPECT_TRUE(Exists(out + "/B.svg"));
    ASSERT_FALSE(progress.updates.empty());
    EXPECT_EQ(progress.updates[0].value, 0);
    EXPECT_EQ(progress.updates[0].message, wxString(kPrefix) + "SVG Icons...");
}

TEST_F(GenerationRun, TwoFormatsGetASubFolderEach)
{
    ChooseOnly({&gbVectorSvgIcons, &gbBitmapPngIcons});
    AddJobs(jobs, {"A", "B"});
    EXPECT_EQ(Run(), vxGenerationOutcome::Completed);
    EXPECT_TRUE(Exists(out + "/svg/A.svg"));
    EXPECT_TRUE(Exists(out + "/png/B.png"));
    EXPECT_FALSE(Exists(out + "/A.svg"));
    // The PNG format starts with its own message at the counter the SVG left.
    ASSERT_EQ(progress.updates.size(), 6u);
    EXPECT_EQ(progress.updates[3].value, 2);
    EXPECT_EQ(progress.updates[3].message, wxString(kPrefix) + "PNG Icons...");
}

TEST_F(GenerationRun, EveryFormatInTheFixedOrder)
{
    for (size_t i = 0; i < kVxOutputFormatCount; ++i)
        *const_cast<bool*>(vxGetOutputFormatInfo(i).chosen) = true;
    AddJobs(jobs, {"A", "B", "C"});
    EXPECT_EQ(Run(), vxGenerationOutcome::Completed);
    const std::vector<vxOutputFormat> expected = {
        vxOutputFormat::SVG,   vxOutputFormat::XAML,  vxOutputFormat::PS,
        vxOutputFormat::EPS,   vxOutputFormat::PDF,   vxOutputFormat::PNG,
        vxOutputFormat::BMP32, vxOutputFormat::BMP24, vxOutputFormat::JPEG,
        vxOutputFormat::ICO,   vxOutputFormat::ICNS};
    EXPECT_EQ(FormatsWritten(), expected);
    for (const char* sub : {"svg", "xaml", "ps", "eps", "pdf", "png", "bmp32", "bmp24", "jpeg",
                            "ico", "icns"})
        EXPECT_TRUE(Exists(out + "/" + sub + "/C." + sub)) << sub;
    // The font runs between PDF and PNG with the same contract.
    EXPECT_EQ(gFontCall.calls, 1);
    EXPECT_EQ(gFontCall.folder, wxString::FromUTF8(out));
    EXPECT_TRUE(gFontCall.subFolder);
    EXPECT_EQ(gFontCall.message, wxString(kPrefix) + "FONT Icons...");
    EXPECT_EQ(gFontCall.counterAtStart, 5 * 3);
    // Each update shows the counter before it is advanced: the last one is
    // the maximum minus 1.
    EXPECT_EQ(progress.updates.back().value, CalcTotalIconsToGenerate(3) - 1);
}

TEST_F(GenerationRun, FormatsWhoseProgramIsMissingAreSkipped)
{
    ChooseOnly({&gbVectorSvgIcons, &gbVectorPsIcons, &gbVectorPdfIcons, &gbVectorFontIcons});
    bInkscapeInstalled = false;
    bFontForgeInstalled = false;
    AddJobs(jobs, {"A"});
    EXPECT_EQ(CalcTotalIconsToGenerate(1), 1);
    EXPECT_EQ(Run(), vxGenerationOutcome::Completed);
    EXPECT_EQ(FormatsWritten(), std::vector<vxOutputFormat>{vxOutputFormat::SVG});
    EXPECT_TRUE(Exists(out + "/A.svg")); // one format left: no sub-folder
    EXPECT_EQ(gFontCall.calls, 0);
}

TEST_F(GenerationRun, AFailingFormatEndsTheRunAndKeepsEarlierOutput)
{
    ChooseOnly({&gbVectorSvgIcons, &gbBitmapPngIcons, &gbBitmapIcoIcons});
    dir.Write("out/png", "a file where the folder should be");
    AddJobs(jobs, {"A"});
    EXPECT_EQ(Run(), vxGenerationOutcome::Failed);
    EXPECT_EQ(vxLastErrorCode, 1);
    EXPECT_TRUE(Exists(out + "/svg/A.svg"));
    EXPECT_EQ(FormatsWritten(), std::vector<vxOutputFormat>{vxOutputFormat::SVG});
}

TEST_F(GenerationRun, AConfirmedCancelEndsTheRun)
{
    ChooseOnly({&gbVectorSvgIcons, &gbBitmapPngIcons});
    AddJobs(jobs, {"A", "B"});
    progress.cancelAt = {1}; // the update after the first SVG job
    progress.answer = wxYES;
    EXPECT_EQ(Run(), vxGenerationOutcome::Cancelled);
    EXPECT_EQ(writer.calls.size(), 1u);
    EXPECT_FALSE(VxFolderExists(wxString::FromUTF8(out + "/png")));
}

TEST_F(GenerationRun, RasterFileDetailsAreReadBetweenTheTwoBmpFormats)
{
    wxStringInputStream stream("[Options/Image]\nBmp24bppThreshold=10\n");
    wxFileConfig config(stream);
    gAppConfig = &config;
    ChooseOnly({&gbBitmapBmpIcons, &gbBitmapBmp24Icons});
    AddJobs(jobs, {"A"});
    EXPECT_EQ(Run(), vxGenerationOutcome::Completed);
    ASSERT_EQ(writer.calls.size(), 2u);
    EXPECT_EQ(writer.calls[0].bmp24Threshold, 64);
    EXPECT_EQ(writer.calls[1].bmp24Threshold, 10);

    // Read in every run that gets that far, whatever is chosen ...
    gBmp24bppThreshold = 64;
    ChooseOnly({&gbBitmapJpgIcons});
    EXPECT_EQ(Run(), vxGenerationOutcome::Completed);
    EXPECT_EQ(gBmp24bppThreshold, 10);

    // ... and not in one that stops before.
    gBmp24bppThreshold = 64;
    ChooseOnly({&gbBitmapPngIcons, &gbBitmapJpgIcons});
    progress.cancelAt = {progress.updates.size() + 1};
    progress.answer = wxYES;
    EXPECT_EQ(Run(), vxGenerationOutcome::Cancelled);
    EXPECT_EQ(gBmp24bppThreshold, 64);
    gAppConfig = nullptr;
}

} // namespace
