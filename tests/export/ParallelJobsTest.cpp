// The real writers on the sample icons with one worker and with eight, in
// one process: every file, every byte and every reported failure the same.
// The jobs share one customisation (its colours included), as the jobs of a
// collection do, and one of them names an icon that does not exist. Run
// under ThreadSanitizer this is the check that the workers share nothing
// mutable.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "export/FormatDrivers.h"
#include "export/IconGenerationJob.h"
#include "export/JobWriter.h"
#include "support/FileTrees.h"
#include "support/ScopedEnv.h"
#include "support/StandInConverter.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The large home drawing is the one the stand-in converter cannot read.
const char* const kUnreadable = "M15.16,3.079C";

struct RunRecord {
    std::vector<std::string> files;
    std::vector<std::string> failures;
};

std::string Relative(const wxString& path, const std::string& root)
{
    std::string text = path.utf8_string();
    if (text.compare(0, root.size(), root) == 0)
        text = "<out>" + text.substr(root.size());
    return text;
}

RunRecord Generate(const std::string& icons, const std::string& out, const wxString& converter,
                   const char* workers)
{
    ScopedEnv env;
    env.Set("EMBLEMIST_JOBS", workers);

    // One customisation for every job, as a collection hands it out.
    vxIconCustomization custom;
    custom.StockOverlayPos = 4;
    custom.Colorize = true;
    custom.ColorizeColor = wxColour(51, 102, 204);
    custom.ColorizeOverlay = true;
    custom.ColorizeOverlayColor = wxColour(204, 51, 0);
    ArrayOfJobs jobs;
    const char* names[] = {"bell", "calendar", "cloud", "missing", "document",
                           "folder", "heart",   "home",  "lock",    "mail"};
    for (const char* name : names) {
        const std::string base = icons + "/Line/";
        jobs.Add(new vxIconGenerationJob(
            name, wxString::FromUTF8(base + "large/" + name + ".vxvi"),
            wxString::FromUTF8(icons + "/Overlays/large/add.vxvi"),
            wxString::FromUTF8(base + "small/" + name + ".vxvi"),
            wxString::FromUTF8(icons + "/Overlays/small/add.vxvi"), custom));
    }

    vxGenerationRequest request;
    request.converterFound = true;
    request.converterProgram = converter;
    request.xamlDictionary = true;
    request.hotAndDisabled = true;
    request.imageStrips = true;
    request.ChooseScale(100);
    request.ChooseScale(200);
    request.ChooseSize(16);
    request.ChooseSize(48);

    RunRecord record;
    vxGenerationReport report;
    wxString message;
    int counter = 0;
    bool continueGeneration = true;
    // The command-line test covers every format; these are the ones with
    // output shared by the jobs of a run, and one of each other kind.
    const vxOutputFormat formats[] = {vxOutputFormat::SVG, vxOutputFormat::XAML,
                                      vxOutputFormat::PDF, vxOutputFormat::PNG,
                                      vxOutputFormat::ICO};
    for (vxOutputFormat format : formats) {
        EXPECT_TRUE(vxRunFormatDriver(format, vxGetJobOperationsWriter(), request, &jobs,
                                      wxString::FromUTF8(out), true, nullptr, &message, &counter,
                                      &continueGeneration, &report));
    }
    EXPECT_EQ(counter, int(std::size(formats) * std::size(names)));
    for (const vxJobFailure& failure : report.failures)
        record.failures.push_back(std::to_string(int(failure.format)) + " " +
                                  std::to_string(failure.jobIndex) + " " +
                                  Relative(failure.result.file, out) + ": " +
                                  failure.result.reason.utf8_string());
    record.files = TreeFiles(out);
    return record;
}

TEST(ParallelJobs, EightWorkersWriteWhatOneWriterWrites)
{
    const std::string icons = std::string(EMBLEMIST_BINARY_DIR) + "/samples/Stock Icons/Essentials";
    if (!fs::exists(icons + "/Line/large/lock.vxvi"))
        GTEST_SKIP() << "the sample library is not built";
    TempDir dir;
    const std::string converter = WriteStandInConverter(dir, kUnreadable);
    ASSERT_FALSE(converter.empty());

    const RunRecord one = Generate(icons, dir.File("one"), wxString::FromUTF8(converter), "1");
    const RunRecord eight = Generate(icons, dir.File("eight"), wxString::FromUTF8(converter), "8");

    EXPECT_GT(one.files.size(), 50u);
    EXPECT_EQ(one.files, eight.files);
    const std::vector<std::string> differences =
        FilesWithOtherBytes(dir.File("one"), dir.File("eight"), one.files);
    EXPECT_TRUE(differences.empty()) << differences.size() << " files differ, first "
                                     << differences.front();
    // The missing icon fails in every format and the home drawing in the
    // converter, each at its place in the job order.
    EXPECT_EQ(one.failures, eight.failures);
    int missing = 0;
    int home = 0;
    for (const std::string& failure : one.failures) {
        missing += failure.find(" 3 ") != std::string::npos;
        home += failure.find(" 7 <out>/pdf/large/home.pdf: the vector converter made no file") !=
                std::string::npos;
    }
    EXPECT_EQ(missing, 5);
    EXPECT_EQ(home, 1);
    EXPECT_EQ(one.failures.size(), 6u);
}

} // namespace
