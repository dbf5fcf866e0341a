#pragma once

// The per-format generation drivers and the run over them in the fixed
// order. A driver writes every job of a list in one format into one folder,
// advancing the progress after each job and letting the user cancel.
//
// Every driver takes the job list (borrowed), the output folder, whether the
// format gets its own sub-folder, the progress, the message shown with each
// update, the progress counter (one step per job handled) and the continue
// flag (cleared once the user confirmed a cancel). It returns false only when
// its folder cannot be made (error code 1); a cancel returns true and is
// told by the continue flag alone. The named drivers take their options from
// the globals, as a generation started there would, and leave the error code
// of a failure in vxLastErrorCode; the run over the drivers takes a request
// and reports in a vxGenerationReport, setting vxLastErrorCode once at its end.

#include <wx/string.h>

#include "export/GenerationProgress.h"
#include "export/GenerationRequest.h"
#include "export/GenerationResult.h"
#include "export/OutputFormats.h"

class ArrayOfJobs;
class vxJobWriter;

using vxFormatDriver = bool (*)(ArrayOfJobs* jobs, wxString folder, bool subFolder,
                                vxGenerationProgress* progress, wxString* message, int* counter,
                                bool* continueGeneration);

// The drivers, in the order in which a generation runs them. They hand each
// job to its own writer operations.
bool GenerateSvgIcons(ArrayOfJobs* jobs, wxString folder, bool subFolder,
                      vxGenerationProgress* progress, wxString* message, int* counter,
                      bool* continueGeneration);
bool GenerateXamlIcons(ArrayOfJobs* jobs, wxString folder, bool subFolder,
                       vxGenerationProgress* progress, wxString* message, int* counter,
                       bool* continueGeneration);
bool GeneratePsIcons(ArrayOfJobs* jobs, wxString folder, bool subFolder,
                     vxGenerationProgress* progress, wxString* message, int* counter,
                     bool* continueGeneration);
bool GenerateEpsIcons(ArrayOfJobs* jobs, wxString folder, bool subFolder,
                      vxGenerationProgress* progress, wxString* message, int* counter,
                      bool* continueGeneration);
bool GeneratePdfIcons(ArrayOfJobs* jobs, wxString folder, bool subFolder,
                      vxGenerationProgress* progress, wxString* message, int* counter,
                      bool* continueGeneration);
// The icon-font driver keeps the same contract; it is defined with the icon
// font generation.
bool GenerateFontIcons(ArrayOfJobs* jobs, wxString folder, bool subFolder,
                       vxGenerationProgress* progress, wxString* message, int* counter,
                       bool* continueGeneration);
bool GeneratePngIcons(ArrayOfJobs* jobs, wxString folder, bool subFolder,
                      vxGenerationProgress* progress, wxString* message, int* counter,
                      bool* continueGeneration);
bool GenerateBmp32Icons(ArrayOfJobs* jobs, wxString folder, bool subFolder,
                        vxGenerationProgress* progress, wxString* message, int* counter,
                        bool* continueGeneration);
bool GenerateBmp24Icons(ArrayOfJobs* jobs, wxString folder, bool subFolder,
                        vxGenerationProgress* progress, wxString* message, int* counter,
                        bool* continueGeneration);
bool GenerateJpegIcons(ArrayOfJobs* jobs, wxString folder, bool subFolder,
                       vxGenerationProgress* progress, wxString* message, int* counter,
                       bool* continueGeneration);
bool GenerateIcoIcons(ArrayOfJobs* jobs, wxString folder, bool subFolder,
                      vxGenerationProgress* progress, wxString* message, int* counter,
                      bool* continueGeneration);
bool GenerateIcnsIcons(ArrayOfJobs* jobs, wxString folder, bool subFolder,
                       vxGenerationProgress* progress, wxString* message, int* counter,
                       bool* continueGeneration);

// The icon-font driver as a run calls it: with the request, and the
// failures added to the report (which may be null).
using vxFontDriver = bool (*)(const vxGenerationRequest& request, ArrayOfJobs* jobs,
                              wxString folder, bool subFolder, vxGenerationProgress* progress,
                              wxString* message, int* counter, bool* continueGeneration,
                              vxGenerationReport* report);

// One driver run of any format but the icon font, with the given writer and
// request: what every named driver above does with the job's own
// operations. Failures are added to the report (which may be null).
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
// starts, into its own sub-folder when two or more formats run; the raster
// file details ("Options/Image/") are read between the 32-bit and the 24-bit
// BMP. The counter starts at 0. The caller opens the progress with the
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
