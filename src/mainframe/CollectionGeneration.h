#pragma once

// The front and back of a generation that the main window's commands share:
// the run over the format drivers under one progress dialog, and the export
// dialog as the collection command sees it.

#include <functional>

#include <wx/string.h>

#include "export/FormatDrivers.h"
#include "export/GenerationRequest.h"

class ArrayOfJobs;
class vxJobWriter;
class wxWindow;

// The per-format writers and the icon-font driver the run hands its jobs to.
// The program's entry registers the real ones (vxGetJobOperationsWriter and
// GenerateFontIcons); tests register their own. Without a writer a run
// creates the format folders and writes no file.
void VxSetGenerationWriters(vxJobWriter* writer, vxFontDriver fontDriver);

// How a generation run reports.
struct vxGenerationRunSettings {
    wxWindow* progressParent = nullptr;   // parent of the progress dialog
    bool hideProgress = false;            // the dialog is created hidden
    bool commandLine = false;             // report on standard error, never show a window
};

// The generation run of the request: counts the formats that will run and
// ends silently when there are none (command line: the "No output format
// specified" line) or no job; otherwise runs the drivers under one progress
// dialog, then reports the completion, a failure with vxLastErrorCode, or
// nothing after a confirmed cancel. True when every format ran to its end.
bool VxPerformGenerationRun(ArrayOfJobs* jobs, const vxGenerationRequest& request,
                            const wxString& folder, const vxGenerationRunSettings& settings);

// The export dialog of the collection command: (parent, title, start folder,
// out: chosen folder) -> true when confirmed, with the options stored in
// their globals. Registered by the dialogs layer; without one the command
// ends as if the dialog had been cancelled.
using vxExportDialogFunction =
    std::function<bool(wxWindow* parent, const wxString& title, const wxString& folder,
                       wxString& chosenFolder)>;
void VxSetExportDialogFunction(vxExportDialogFunction function);

// The generation-complete dialog (parent may be null); registered by the
// dialogs layer.
void VxSetEndOfGenerationFunction(std::function<void(wxWindow* parent)> function);
