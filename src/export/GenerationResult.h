#pragma once

// What the writers and drivers of a generation report: each writer call
// returns a result instead of leaving a code in a global, and a run gathers
// the failures of its jobs in a report. Included by the writers; includes
// nothing above the icon library.

#include <vector>

#include <wx/string.h>

#include "app/ReplacingFile.h"
#include "export/OutputFormats.h"
#include "library/SvgLoadFailure.h"

// The error codes a generation shows in "Error while generating icons (code
// %d)": None for success and for failures that carry no code.
enum class vxGenerationError {
    None = 0,
    OutputFolder = 1,  // an output folder could not be made
    FontWorkFiles = 2, // the font tool's script or settings file could not be written
    FontTool = 3,      // the font tool made no font
};

// One writer call: success, or a failure with its code, the file or folder
// concerned and a short reason.
struct vxJobResult {
    bool ok = true;
    vxGenerationError error = vxGenerationError::None;
    wxString file;
    wxString reason;
    // The job's drawing could not be used: its other files would fail alike.
    bool drawing = false;
    // The file is an earlier job's: the line of the failure names this job
    // also when it has no name, as the file's name tells the other job.
    bool earlierJobsFile = false;

    static vxJobResult Success() { return vxJobResult(); }
    static vxJobResult Failure(const wxString& file, const wxString& reason,
                               vxGenerationError error = vxGenerationError::None)
    {
        vxJobResult result;
        result.ok = false;
        result.error = error;
        result.file = file;
        result.reason = reason;
        return result;
    }
    // A folder of the output that could not be made (code 1).
    static vxJobResult FolderFailure(const wxString& folder)
    {
        return Failure(folder, "the folder cannot be made", vxGenerationError::OutputFolder);
    }
    // A file that could not be written, with the reason of this thread's
    // failed write ("disk full", "name too long"...).
    static vxJobResult WriteFailure(const wxString& path)
    {
        return Failure(path, VxLastWriteErrorReason());
    }
    // A drawing of the job that could not be used: the file the loader
    // refused and why when a load failed since the job began (the driver
    // clears it), else the given file and reason.
    static vxJobResult DrawingFailure(const wxString& file, const wxString& reason)
    {
        const vxSvgLoadFailure load = VxLastSvgLoadFailure();
        vxJobResult result = load.reason.empty() ? Failure(file, reason) : Failure(load.file, load.reason);
        result.drawing = true;
        return result;
    }
    explicit operator bool() const { return ok; }
};

// A failed job (jobIndex from 0), or a failed step of a whole format
// (jobIndex -1: the folder, the strips, the dictionaries, the font).
struct vxJobFailure {
    vxOutputFormat format;
    int jobIndex;
    vxJobResult result;
};

// What a generation run reports besides its outcome: the failures in the
// order the jobs were handed out, and the code of the last failure that
// carried one (the code the run's error message shows).
struct vxGenerationReport {
    std::vector<vxJobFailure> failures;
    vxGenerationError error = vxGenerationError::None;

    void Add(vxOutputFormat format, int jobIndex, const vxJobResult& result)
    {
        if (result.ok)
            return;
        failures.push_back({format, jobIndex, result});
        if (result.error != vxGenerationError::None)
            error = result.error;
    }
};
