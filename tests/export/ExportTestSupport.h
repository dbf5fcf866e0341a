#pragma once

// Shared pieces of the export tests: a clean option state per test, a writer
// that records what the drivers hand it and leaves marker files, and a
// progress that records its updates and cancels where a test asks.

#include <set>
#include <string>
#include <vector>

#include <wx/file.h>
#include <wx/fileconf.h>
#include <wx/msgdlg.h>

#include "app/OptionGlobals.h"
#include "export/GenerationProgress.h"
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
        gpImageStripNormal = gpImageStripHot = gpImageStripDisabled = nullptr;
        giImageStripCount = giImageStripIndex = 0;
    }
};

// One call the drivers made.
struct WriterCall {
    std::string jobName;
    vxOutputFormat format;
    std::string folder;
    int jobIndex;
    int jobCount;
    // What the raster writer would see of the strip state.
    bool stripsAllocated;
    int stripCount;
    int stripIndex;
    int bmp24Threshold; // the raster file detail in force at the call
};

class RecordingWriter : public vxJobWriter {
public:
    std::vector<WriterCall> calls;
    std::vector<std::pair<vxOutputFormat, std::string>> stripSaves;

    bool WriteJob(vxIconGenerationJob& job, vxOutputFormat format, const wxString& folder,
                  int jobIndex, int jobCount) override
    {
        calls.push_back({job.name.utf8_string(), format, folder.utf8_string(), jobIndex, jobCount,
                         gpImageStripNormal != nullptr && gpImageStripHot != nullptr &&
                             gpImageStripDisabled != nullptr,
                         giImageStripCount, giImageStripIndex, gBmp24bppThreshold});
        // A marker file, as a writer leaves one file per job.
        wxFile marker;
        const wxString path = folder + "/" + job.name + "." + vxGetOutputFormatInfo(format).subFolder;
        return marker.Create(path, true) && marker.Write("x", 1) == 1;
    }

    bool SaveImageStrips(vxOutputFormat format, const wxString& folder) override
    {
        stripSaves.emplace_back(format, folder.utf8_string());
        return true;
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

// A list of jobs with the given names and otherwise empty files.
inline void AddJobs(ArrayOfJobs& jobs, const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        jobs.Add(new vxIconGenerationJob(wxString::FromUTF8(name), "icon.vxvi", "", "", "",
                                         vxIconCustomization()));
}
