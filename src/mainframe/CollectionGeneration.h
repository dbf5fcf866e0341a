#pragma once

// "Create Collection Icon Files" in the window: the export dialog, then the
// generation road shared with the command-line run (export/GenerationRun.h)
// with the window's progress dialog and message boxes.

#include <functional>
#include <memory>

#include <wx/string.h>

#include "export/GenerationRun.h"

class wxWindow;

// The window's side of a generation: the toolkit's progress dialog, the
// Yes/No questions and the error box through vxMessageBox, and the
// generation-complete dialog.
class vxWindowGenerationHost : public vxGenerationHost {
public:
    // The progress dialog's parent; the warning icon on the questions when
    // asked (the collection command), else the error icon.
    vxWindowGenerationHost(wxWindow* parent, bool warningQuestions);

    bool ContinueWithoutProgram(const wxString& question, const wxString& caption) override;
    std::unique_ptr<vxGenerationProgress> OpenProgress(int total) override;
    void ReportNoFormat() override {}
    void ReportCompleted() override;
    void ReportFailure(const wxString& message) override;
    // One message box with every line (the first 20, and how many more).
    void ReportProblems(const wxArrayString& lines) override;

private:
    wxWindow* m_parent;
    bool m_warningQuestions;
};

// The export dialog of the collection command: (parent, title, start folder,
// out: chosen folder) -> true when confirmed, with the options stored in
// their globals. Registered by the dialogs layer; without one the command
// ends as if the dialog had been cancelled.
using vxExportDialogFunction =
    std::function<bool(wxWindow* parent, const wxString& title, const wxString& folder,
                       wxString& chosenFolder)>;
void VxSetExportDialogFunction(vxExportDialogFunction function);
// Shows the registered export dialog; false (as cancelled) without one.
bool VxOpenRegisteredExportDialog(wxWindow* parent, const wxString& title, const wxString& folder,
                                  wxString& chosenFolder);

// The generation-complete dialog (parent may be null); registered by the
// dialogs layer.
void VxSetEndOfGenerationFunction(std::function<void(wxWindow* parent)> function);
