// Two jobs of one run that would write one file: the file holds the earlier
// job's output however the workers meet it, and the later job's file is
// reported, naming the earlier job.

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ExportTestSupport.h"
#include "export/FormatDrivers.h"
#include "export/JobListBuilders.h"
#include "fixtures/LibraryFixtures.h"
#include "support/FileTrees.h"
#include "support/OutputColours.h"
#include "support/ScopedEnv.h"
#include "support/StandInConverter.h"
#include "support/TempDir.h"

namespace {

// Each job writes its name into one file shared by all and into a file of
// its own; the earlier a job, the later it writes.
class LateEarlyJobsWriter : public vxJobWriter {
public:
    bool WritesJobsInParallel() const override { return true; }

    vxJobResult WriteJob(const vxGenerationRequest&, vxIconGenerationJob& job, const vxFormatRun& run,
                         vxJobOutput& output) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(3 * (run.jobCount - output.jobIndex)));
        const std::string text = job.name.utf8_string();
        for (const wxString& path : {run.folder + "/shared.txt", run.folder + "/" + job.name + ".txt"}) {
            const vxJobResult written = output.WriteFile(path, [&] {
                std::ofstream file(path.utf8_string(), std::ios::binary | std::ios::trunc);
                file << text;
                return file.flush() ? vxJobResult::Success() : vxJobResult::Failure(path, "not written");
            });
            if (!written)
                return written;
        }
        return vxJobResult::Success();
    }
};

TEST(SharedFiles, TheEarliestJobWinsWhateverOrderTheWorkersWriteIn)
{
    for (const char* workers : {"1", "8"}) {
        SCOPED_TRACE(std::string(workers) + " workers");
        ScopedEnv env;
        env.Set("EMBLEMIST_JOBS", workers);
        TempDir out;
        ArrayOfJobs jobs;
        AddJobs(jobs, {"j0", "j1", "j2", "j3", "j4", "j5", "j6", "j7"});
        LateEarlyJobsWriter writer;
        vxGenerationReport report;
        wxString message;
        int counter = 0;
        bool go = true;
        ASSERT_TRUE(vxRunFormatDriver(vxOutputFormat::SVG, writer, vxGenerationRequest(), &jobs,
                                      wxString::FromUTF8(out.Path()), false, nullptr, &message, &counter,
                                      &go, &report));
        EXPECT_EQ(TempDir::Read(out.File("shared.txt")), "j0");
        std::vector<std::string> lines;
        for (const vxJobFailure& failure : report.failures)
            lines.push_back(std::to_string(failure.jobIndex) + " " + failure.result.file.utf8_string() + ": " +
                            failure.result.reason.utf8_string());
        std::vector<std::string> expected;
        for (int i = 1; i < 8; ++i)
            expected.push_back(std::to_string(i) + " " + out.File("shared.txt") +
                               ": not written: it would replace the file of \"j0\"");
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(TreeFiles(out.Path()).size(), 9u);
    }
}

// A square of one colour on a 32-pixel canvas, as ".vxvi" files hold it.
std::string Square(const std::string& colour)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"320\">"
           "<rect x=\"40\" y=\"40\" width=\"240\" height=\"240\" fill=\"" +
           colour + "\"/></svg>";
}

// The pane's selection names its jobs after their icons: icons of one file
// name from two sets give two jobs of one name. Each format's files are the
// first job's, byte for byte as a run of that job alone writes them, and
// each of the second job's files is reported once.
TEST(SharedFiles, EveryFormatWritesTheEarlierJobsDrawing)
{
    TempDir dir;
    dir.Write("stock/F/S1/large/home.vxvi", fixtures::MakeVxvi(Square("#D83C3C")));
    dir.Write("stock/F/S2/large/home.vxvi", fixtures::MakeVxvi(Square("#3CD83C")));
    const std::string converter = WriteStandInConverter(dir, "no drawing fails");
    ASSERT_FALSE(converter.empty());
    vxGenerationSelection selection;
    selection.iconFiles.Add(wxString::FromUTF8(dir.File("stock/F/S1/large/home.vxvi")));
    selection.iconFiles.Add(wxString::FromUTF8(dir.File("stock/F/S2/large/home.vxvi")));

    vxGenerationRequest request;
    request.converterFound = true;
    request.converterProgram = wxString::FromUTF8(converter);
    request.hotAndDisabled = true;
    request.ChooseSize(16);
    const vxOutputFormat formats[] = {vxOutputFormat::SVG, vxOutputFormat::XAML, vxOutputFormat::PDF,
                                      vxOutputFormat::PNG, vxOutputFormat::ICO, vxOutputFormat::ICNS};
    const auto generate = [&](ArrayOfJobs& jobs, const std::string& out) {
        vxGenerationReport report;
        wxString message;
        int counter = 0;
        bool go = true;
        for (vxOutputFormat format : formats)
            EXPECT_TRUE(vxRunFormatDriver(format, vxGetJobOperationsWriter(), request, &jobs,
                                          wxString::FromUTF8(out), true, nullptr, &message, &counter, &go,
                                          &report));
        return report;
    };

    ArrayOfJobs first;
    ASSERT_TRUE(CreateExportJobList(selection, &first));
    ASSERT_EQ(first[0].name, first[1].name);
    ArrayOfJobs alone;
    alone.Add(new vxIconGenerationJob(first[0]));
    EXPECT_TRUE(generate(alone, dir.File("alone")).failures.empty());
    const std::vector<std::string> files = TreeFiles(dir.File("alone"));
    // SVG, XAML and PDF, and PNG, ICO and ICNS with their hot and disabled variants.
    ASSERT_EQ(files.size(), 12u);
    EXPECT_EQ(ColourText(OutputIconColour(dir.File("alone/svg/home.svg"))), "#D83C3C");

    for (const char* workers : {"1", "8"}) {
        SCOPED_TRACE(std::string(workers) + " workers");
        ScopedEnv env;
        env.Set("EMBLEMIST_JOBS", workers);
        ArrayOfJobs jobs;
        ASSERT_TRUE(CreateExportJobList(selection, &jobs));
        const std::string out = dir.File(std::string("shared") + workers);
        const vxGenerationReport report = generate(jobs, out);
        EXPECT_EQ(TreeFiles(out), files);
        EXPECT_TRUE(FilesWithOtherBytes(dir.File("alone"), out, files).empty());
        std::vector<std::string> reported;
        for (const vxJobFailure& failure : report.failures) {
            EXPECT_EQ(failure.jobIndex, 1);
            EXPECT_EQ(failure.result.reason, "not written: it would replace the file of \"home\"");
            reported.push_back(failure.result.file.utf8_string().substr(out.size() + 1));
        }
        std::sort(reported.begin(), reported.end());
        EXPECT_EQ(reported, files);
    }
}

} // namespace
