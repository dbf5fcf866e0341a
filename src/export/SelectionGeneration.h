#pragma once

// "Create Generated Icon Files": every icon selected for the generation pane,
// with every selected overlay, composed with the pane's customisation and
// written in the formats chosen in the export dialog. The window hands over
// the selection, its export dialog and its host (progress, questions,
// reports); the command itself needs no display.

#include <functional>

#include <wx/string.h>

class vxGenerationHost;
struct vxGenerationSelection;

// The export dialog: (title, start folder, out: chosen folder) -> true when
// confirmed, with the chosen options in their globals.
using vxSelectionExportDialog =
    std::function<bool(const wxString& title, const wxString& folder, wxString& chosenFolder)>;

// The dialog's title for that many composed icons.
wxString VxSelectionGenerationTitle(int composedIcons);

// Without a selected icon nothing happens. Otherwise the outside programs are
// looked for, the export options read and the dialog shown; once it is
// confirmed the folder and options are stored (they stay stored whatever
// follows), the questions about missing outside programs asked, and the jobs
// built and run into the folder. gbIsInBatchProcessing is false and the
// jobs are freed afterwards in every outcome.
void CreateGeneratedIconsFiles(const vxGenerationSelection& selection,
                               const vxSelectionExportDialog& dialog, vxGenerationHost& host);
