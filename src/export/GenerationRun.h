#pragma once

// A generation once its options stand, as the window's collection command
// and the command-line run both perform it: the questions about missing
// outside programs, the job list, the run over the format drivers under one
// progress, and the report of how it ended. What the user sees (dialogs and
// message boxes in the window, lines on standard error in a command-line
// run) comes from the caller through vxGenerationHost, so the road itself
// needs no display.

#include <memory>
#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>

#include "export/FormatDrivers.h"
#include "export/GenerationProgress.h"
#include "export/GenerationRequest.h"
#include "export/JobListBuilders.h"

class ArrayOfJobs;
class vxJobItemSource;
struct vxGenerationSelection;
class vxJobWriter;

// The caller's side of a generation.
class vxGenerationHost {
public:
    virtual ~vxGenerationHost() = default;

    // A chosen format's outside program is missing: the question (and its
    // caption) whether to go on with the other formats. True to go on.
    virtual bool ContinueWithoutProgram(const wxString& question, const wxString& caption) = 0;
    // The progress of a run of `total` steps, shown until it is destroyed;
    // null for none.
    virtual std::unique_ptr<vxGenerationProgress> OpenProgress(int total) = 0;
    // No format will run, so nothing is written.
    virtual void ReportNoFormat() = 0;
    // Every format ran to its end (the progress is closed already).
    virtual void ReportCompleted() = 0;
    // A driver failed; the message names vxLastErrorCode.
    virtual void ReportFailure(const wxString& message) = 0;
    // Once at the end of a run: every item left out and every output not
    // written, one line each ("\"<item>\" <file>: <reason>").
    virtual void ReportProblems(const wxArrayString& lines) = 0;
};

// How a generation ended.
enum class vxGenerationResult {
    NoJob,     // no job to write: nothing happened
    Declined,  // the host did not go on without a missing outside program
    NoFormat,  // no chosen format will run
    Completed, // every format ran to its end and wrote every file
    Incomplete, // every format ran to its end, but an item was left out or a file not written
    Failed,    // a driver failed (vxLastErrorCode)
    Cancelled, // the user confirmed a cancel
};

// The per-format writers and the icon-font driver every run hands its jobs
// to. The program's entry registers the real ones (vxGetJobOperationsWriter
// and VxGenerateFontIcons); without a writer a run creates the format folders
// and writes no file, and without a font driver the font format fails.
void VxSetGenerationWriters(vxJobWriter* writer, vxFontDriver fontDriver);

// Looks for the outside vector converter and font tool again and sets
// gsInkscapeExePathname, bInkscapeInstalled, gsFontForgeExePathname and
// bFontForgeInstalled.
void VxRefreshOutsidePrograms();

// The two questions about a missing outside program, and their captions.
wxString VxMissingInkscapeQuestion();
wxString VxMissingInkscapeCaption();
wxString VxMissingFontForgeQuestion();
wxString VxMissingFontForgeCaption();

// Asks the host about a chosen PS, EPS or PDF without the vector converter,
// then about a chosen icon font without the font tool. False as soon as the
// host does not go on.
bool VxConfirmMissingOutsidePrograms(vxGenerationHost& host);

// The run of the request over a job list: no format that will run ->
// ReportNoFormat; no job -> nothing (or the items left out, Incomplete);
// else the temporary files an interrupted run left in the folder are
// removed, the drivers run in their fixed order under the host's progress,
// then ReportFailure with vxLastErrorCode, ReportProblems with the items
// left out and the failures of the run (Incomplete when it ran to its end),
// ReportCompleted when nothing failed, or nothing after a confirmed cancel.
vxGenerationResult VxPerformGenerationRun(ArrayOfJobs* jobs, const vxGenerationRequest& request,
                                          const wxString& folder, vxGenerationHost& host,
                                          const std::vector<vxSkippedItem>& skipped = {});

// The lines ReportProblems shows: the items left out, then the failures in
// the order of the report, each with the job's name when it has one; a
// file an earlier job writes names its job also without a name, by its icon
// and overlay.
wxArrayString VxGenerationProblemLines(const std::vector<vxSkippedItem>& skipped,
                                       const vxGenerationReport& report, const ArrayOfJobs* jobs);

// The whole road for a set of items: the questions, the request of the
// options as they now stand, the job list (with the forced colours and dark
// mode of the options, gbIsInBatchProcessing set meanwhile) and the run into
// the folder; `refused` are items the caller left out before, reported first
// with the items the job list leaves out. gbIsInBatchProcessing is false
// again and the jobs are freed in every outcome.
vxGenerationResult VxGenerateJobItems(const vxJobItemSource& items, const wxString& folder,
                                      vxGenerationHost& host,
                                      const std::vector<vxSkippedItem>& refused = {});
// The same road for the icons and overlays selected for the generation pane.
vxGenerationResult VxGenerateSelection(const vxGenerationSelection& selection,
                                       const wxString& folder, vxGenerationHost& host);
