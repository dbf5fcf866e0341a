#pragma once

// The per-format generation driver and the run over the formats in the fixed
// order. A driver writes every job of a list in one format into one folder,
// advancing the progress after each job and letting the user cancel.
//
// A driver takes the request, the job list (borrowed), the output folder,
// whether the format gets its own sub-folder, the progress, the message shown
// with each update, the progress counter (one step per job handled) and the
// continue flag (cleared once the user confirmed a cancel). It returns false
// only when its folder cannot be made (error code 1); a cancel returns true
// and is told by the continue flag alone. The run over the drivers reports in
// a vxGenerationReport, setting vxLastErrorCode once at its end.

#include <wx/string.h>

#include "export/GenerationProgress.h"
#include "export/GenerationRequest.h"
#include "export/GenerationResult.h"
#include "export/OutputFormats.h"

class ArrayOfJobs;
class vxJobWriter;

// The icon-font driver as a run calls it: with the request, and the
// failures added to the report (which may be null).
using vxFontDriver = bool (*)(const vxGenerationRequest& request, ArrayOfJobs* jobs,
                              wxString folder, bool subFolder, vxGenerationProgress* progress,
                              wxString* message, int* counter, bool* continueGeneration,
                              vxGenerationReport* report);

// One driver run of any format but the icon font, with the given writer and
// request. Failures are added to the report (which may be null).
bool vxRunFormatDriver(vxOutputFormat format, vxJobWriter& writer,
                       const vxGenerationRequest& request, ArrayOfJobs* jobs, wxString folder,
                       bool subFolder, vxGenerationProgress* progress, wxString* message,
                       int* counter, bool* continueGeneration, vxGenerationReport* report);

// How a run over the drivers ended.
enum class vxGenerationOutcome {
    Completed, // every format that counts ran to its end
    Failed,    // a driver failed: show vxLastErrorCode
    Cancelled, // the user confirmed a cancel: show nothing
};

// The drivers of the generation run: every format that will run
// (vxFormatWillRun), in the fixed order, each with the progress message
// "Icon Generation In Progress, Please Wait...\n" + its label shown before it
// starts, into its own sub-folder when two or more formats run. The request
// stands for the whole run. The counter starts at 0. The caller opens the progress with the
// maximum CalcTotalIconsToGenerate and closes it afterwards. The failures go
// to the report (which may be null); a code among them is also left in
// vxLastErrorCode.
vxGenerationOutcome vxRunFormatDrivers(ArrayOfJobs* jobs, const vxGenerationRequest& request,
                                       const wxString& folder, vxGenerationProgress* progress,
                                       vxGenerationReport* report = nullptr);
// The same with the given writer and icon-font driver.
vxGenerationOutcome vxRunFormatDrivers(ArrayOfJobs* jobs, const vxGenerationRequest& request,
                                       const wxString& folder, vxGenerationProgress* progress,
                                       vxJobWriter& writer, vxFontDriver fontDriver,
                                       vxGenerationReport* report = nullptr);
