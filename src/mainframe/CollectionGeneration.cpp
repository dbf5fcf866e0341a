// "Create Collection Icon Files": every item of the current collection
// written in the chosen formats.

#include "mainframe/CollectionGeneration.h"

#include <utility>

#include <wx/fileconf.h>
#include <wx/progdlg.h>
#include <wx/utils.h>

#include "app/ConfigStore.h"
#include "app/GenerationOptions.h"
#include "app/InterfaceOptions.h"
#include "app/MessageBox.h"
#include "collections/IconCollectionView.h"
#include "export/ExportOptions.h"
#include "export/GenerationState.h"
#include "mainframe/MainFrame.h"
#include "mainframe/ProgressDialogAdapter.h"

namespace {

// A function-local static is built on first use, so registering works whatever order the program's
// files set up their own statics in. It stays empty until VxSetExportDialogFunction fills it, and
// calling an empty std::function throws, so callers test it first.
vxExportDialogFunction& ExportDialog()
{
    static vxExportDialogFunction function;
    return function;
}

// Kept the same way as the export dialog; ReportCompleted tests it before the call.
std::function<void(wxWindow*)>& EndOfGeneration()
{
    static std::function<void(wxWindow*)> function;
    return function;
}

// The toolkit's progress dialog for the length of one run; its questions go
// through vxMessageBox, so window tests can answer them.
class WindowProgress : public vxGenerationProgress {
public:
    WindowProgress(wxWindow* parent, int total)
        : m_dialog("Icon generation",
                   _("Icon Generation In Progress, Please Wait...\n") + _("Inititalizing..."),
                   total, parent,
                   wxPD_CAN_ABORT | wxPD_APP_MODAL | wxPD_ELAPSED_TIME | wxPD_ESTIMATED_TIME |
                       wxPD_SMOOTH | wxPD_REMAINING_TIME),
          m_adapter(&m_dialog, [](const wxString& message, long style) {
              return vxMessageBox(message, static_cast<int>(style), wxString(), wxString(),
                                  nullptr, nullptr);
          })
    {
    }

    bool Update(int value, const wxString& message) override
    {
        return m_adapter.Update(value, message);
    }
    void Resume() override { m_adapter.Resume(); }
    int Ask(const wxString& message, long style) override { return m_adapter.Ask(message, style); }

private:
    // Must stay declared before m_adapter, which is given its address: members are built in this
    // order and destroyed in reverse, so the dialog outlives the adapter.
    wxProgressDialog m_dialog;
    vxProgressDialogAdapter m_adapter;
};

} // namespace

vxWindowGenerationHost::vxWindowGenerationHost(wxWindow* parent, bool warningQuestions)
    : m_parent(parent), m_warningQuestions(warningQuestions)
{
}

bool vxWindowGenerationHost::ContinueWithoutProgram(const wxString& question,
                                                    const wxString& caption)
{
    const int icon = m_warningQuestions ? wxICON_WARNING : wxICON_ERROR;
    // Any result other than wxYES counts as a refusal.
    return vxMessageBox(question, wxYES_NO | icon, caption, wxString(), nullptr, nullptr) == wxYES;
}

std::unique_ptr<vxGenerationProgress> vxWindowGenerationHost::OpenProgress(int total)
{
    // The caller owns the returned object, and the progress dialog inside it is destroyed with it.
    return std::make_unique<WindowProgress>(m_parent, total);
}

void vxWindowGenerationHost::ReportCompleted()
{
    // The notice needs both the user's option and a registered function; with either missing the
    // run ends without it.
    if (gbShowInfoEndOfGeneration && EndOfGeneration())
        EndOfGeneration()(m_parent);
}

void vxWindowGenerationHost::ReportFailure(const wxString& message)
{
    vxMessageBox(message, wxOK | wxICON_ERROR, wxString(), wxString(), nullptr, nullptr);
}

void vxWindowGenerationHost::ReportProblems(const wxArrayString& lines)
{
    // Caps the height of the message box. With 25 problems the loop adds the first 20 and the text
    // ends with "... and 5 more."; with exactly 20 there is no such line.
    const size_t shown = 20;
    wxString text = _("Some icons could not be generated:") + "\n";
    for (size_t i = 0; i < lines.size() && i < shown; ++i)
        text += "\n" + lines[i];
    if (lines.size() > shown)
        text += "\n" + wxString::Format(_("... and %d more."), static_cast<int>(lines.size() - shown));
    vxMessageBox(text, wxOK | wxICON_WARNING, wxString(), wxString(), nullptr, nullptr);
}

void VxSetExportDialogFunction(vxExportDialogFunction function)
{
    ExportDialog() = std::move(function);
}

bool VxOpenRegisteredExportDialog(wxWindow* parent, const wxString& title, const wxString& folder,
                                  wxString& chosenFolder)
{
    return ExportDialog() && ExportDialog()(parent, title, folder, chosenFolder);
}

void VxSetEndOfGenerationFunction(std::function<void(wxWindow*)> function)
{
    EndOfGeneration() = std::move(function);
}

void MainFrame::OnUpdateFileGenerateIconFiles(wxUpdateUIEvent& event)
{
    // The same condition that the command tests again before it starts, since a null view or an
    // empty collection leaves nothing to generate.
    VxIconCollectionView* view = GetCurrentDocumentCollection();
    event.Enable(view != nullptr && view->GetCount() > 0);
}

void MainFrame::OnFileGenerateIconFiles(wxCommandEvent&)
{
    vxLastErrorCode = 0;
    VxIconCollectionView* view = GetCurrentDocumentCollection();
    if (!view || view->GetCount() == 0)
        return;

    VxRefreshOutsidePrograms();

    const wxString homeFolder = wxGetHomeDir();
    // The home folder is set before the stored options are read, so it stands when they leave the
    // folder alone; the test after the read covers a stored folder that is empty.
    gsExportFolder = homeFolder;
    VxReadExportOptions(gAppConfig, true);
    if (gsExportFolder.empty())
        gsExportFolder = homeFolder;
    const wxString title = wxString::Format(_("Create Collection Icon Files (%s) - %d icons"),
                                            view->GetCollectionName(), view->GetCount());
    // The dialog writes its answer here and not into gsExportFolder, so cancelling keeps the
    // folder and skips the write of the options below.
    wxString chosen;
    if (!ExportDialog() || !ExportDialog()(this, title, gsExportFolder, chosen))
        return;
    gsExportFolder = chosen;
    // White space at the end is cut before the folder is both stored and used, so the two agree.
    gsExportFolder.Trim(true);
    VxWriteExportOptions(gAppConfig, true);

    vxWindowGenerationHost host(this, true);
    VxGenerateJobItems(*view, gsExportFolder, host);
}
