#pragma once

// Shared pieces of the export tests: a clean option state for the tests of
// what reads and writes the option globals (the export options, the job list
// builders), a writer that records what the drivers hand it and leaves
// marker files, a progress that records its updates and cancels where a
// test asks, and a host that answers the run's questions from a script and
// records what it was asked and shown in place of the window or the console.

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <wx/file.h>
#include <wx/fileconf.h>
#include <wx/msgdlg.h>

#include "app/ConfigStore.h"
#include "app/OptionGlobals.h"
#include "export/GenerationProgress.h"
#include "export/GenerationRun.h"
#include "export/GenerationState.h"
#include "export/IconGenerationJob.h"
#include "export/JobWriter.h"

// Every option global back to its built-in value, before and after the test.
class CleanGenerationState {
public:
    CleanGenerationState() { Reset(); }
    ~CleanGenerationState() { Reset(); }
    CleanGenerationState(const CleanGenerationState&) = delete;
    CleanGenerationState& operator=(const CleanGenerationState&) = delete;

private:
    static void Reset()
    {
        wxFileConfig* config = gAppConfig;
        ResetOptionGlobals();
        gAppConfig = config;
        vxLastErrorCode = 0;
        gbIsInBatchProcessing = false;
    }
};

// One call the drivers made.
struct WriterCall {
    std::string jobName;
    vxOutputFormat format;
    std::string folder;
    int jobCount;
    // What the raster writer would see of the strips.
    bool stripsOn;
    int stripCount;
    int stripSlots;
    int bmp24Threshold; // the raster file detail in force at the call
};

// One end of a run the drivers reported.
struct RunEnd {
    vxOutputFormat format;
    std::string folder;
    bool complete;
    bool stripsOn;
};

class RecordingWriter : public vxJobWriter {
public:
    std::vector<WriterCall> calls;
    std::vector<int> commits; // job indexes, in the order they were committed
    std::vector<RunEnd> ends;

    vxJobResult WriteJob(const vxGenerationRequest& request, vxIconGenerationJob& job,
                         const vxFormatRun& run, vxJobOutput&) override
    {
        calls.push_back({job.name.utf8_string(), run.format, run.folder.utf8_string(),
                         run.jobCount, run.strips.IsOn(), run.strips.jobCount,
                         run.strips.SlotCount(), request.fileDetails.bmp24Threshold});
        // A marker file, as a writer leaves one file per job.
        wxFile marker;
        const wxString path =
            run.folder + "/" + job.name + "." + vxGetOutputFormatInfo(run.format).subFolder;
        if (!marker.Create(path, true) || marker.Write("x", 1) != 1)
            return vxJobResult::Failure(path, "marker not written");
        return vxJobResult::Success();
    }

    vxJobResult CommitJob(const vxGenerationRequest&, vxFormatRun&, int jobIndex,
                          vxJobOutput&) override
    {
        commits.push_back(jobIndex);
        return vxJobResult::Success();
    }

    vxJobResult FinishRun(const vxGenerationRequest&, vxFormatRun& run, bool complete) override
    {
        ends.push_back({run.format, run.folder.utf8_string(), complete, run.strips.IsOn()});
        return vxJobResult::Success();
    }
};

// Records every update; the updates whose number (from 0, in call order) is
// in cancelAt report a pressed Cancel, and the question is answered with
// answer.
class ScriptedProgress : public vxGenerationProgress {
public:
    struct UpdateCall {
        int value;
        wxString message;
    };
    std::vector<UpdateCall> updates;
    std::set<size_t> cancelAt;
    int answer = wxNO;
    int questions = 0;
    int resumes = 0;
    wxString lastQuestion;
    long lastStyle = 0;

    bool Update(int value, const wxString& message) override
    {
        updates.push_back({value, message});
        return cancelAt.count(updates.size() - 1) == 0;
    }
    void Resume() override { ++resumes; }
    int Ask(const wxString& message, long style) override
    {
        ++questions;
        lastQuestion = message;
        lastStyle = style;
        return answer;
    }
};

class RecordingHost : public vxGenerationHost {
public:
    std::deque<bool> answers;          // to the questions, in turn (none left: go on)
    std::vector<std::string> captions; // of the questions asked
    std::vector<int> progressTotals;   // of every progress opened
    std::set<size_t> cancelAt;         // updates that report a pressed Cancel
    int cancelAnswer = wxYES;
    int noFormat = 0;
    int completed = 0;
    std::vector<std::string> failures;
    std::vector<std::string> problems;

    bool ContinueWithoutProgram(const wxString&, const wxString& caption) override
    {
        captions.push_back(caption.utf8_string());
        if (answers.empty())
            return true;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::unique_ptr<vxGenerationProgress> OpenProgress(int total) override
    {
        progressTotals.push_back(total);
        auto progress = std::make_unique<ScriptedProgress>();
        progress->cancelAt = cancelAt;
        progress->answer = cancelAnswer;
        return progress;
    }
    void ReportNoFormat() override { ++noFormat; }
    void ReportCompleted() override { ++completed; }
    void ReportFailure(const wxString& message) override { failures.push_back(message.utf8_string()); }
    void ReportProblems(const wxArrayString& lines) override
    {
        for (const wxString& line : lines)
            problems.push_back(line.utf8_string());
    }
};

// A list of jobs with the given names and otherwise empty files.
inline void AddJobs(ArrayOfJobs& jobs, const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        jobs.Add(new vxIconGenerationJob(wxString::FromUTF8(name), "icon.vxvi", "", "", "",
                                         vxIconCustomization()));
}
