/*
 * Plugs wxWidgets dialogs into four hooks of the lower layers: transfer progress, message box,
 * file or folder choice and the modal check. Installing only registers the functions; a dialog is
 * built when a hook is called. The functions capture nothing, so they depend on no object staying
 * alive.
 */
#include "ui/ToolkitDialogs.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>

#include "app/FileDialogs.h"
#include "app/MessageBox.h"
#include "app/SingleInstance.h"
#include "app/TransferProgress.h"

namespace {

// The toolkit's cancellable progress dialog over the program's top window.
class vxToolkitTransferProgress : public vxTransferProgress {
public:
    // The range of 100 lets Update take a percentage unchanged. Without an application object the
    // dialog simply has no parent.
    vxToolkitTransferProgress(const wxString& title, const wxString& message)
        : m_dialog(new wxProgressDialog(title, message, 100,
                                        wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr,
                                        wxPD_CAN_ABORT | wxPD_APP_MODAL))
    {
    }
    // Top-level windows are released with Destroy, not delete, so that events still queued for the
    // dialog do not reach a dead object.
    ~vxToolkitTransferProgress() override { m_dialog->Destroy(); }

    // Returns false once the user has cancelled. As wxPD_AUTO_HIDE is not set, reaching 100 makes
    // the toolkit wait until the user dismisses the dialog.
    bool Update(int percent) override { return m_dialog->Update(percent); }
    bool Pulse() override { return m_dialog->Pulse(); }
    void Resume() override { m_dialog->Resume(); }

private:
    wxProgressDialog* m_dialog;
};

} // namespace

void VxInstallToolkitDialogs()
{
    VxSetTransferProgressMaker([](const wxString& title, const wxString& message) {
        return std::unique_ptr<vxTransferProgress>(new vxToolkitTransferProgress(title, message));
    });
    VxSetStandardMessageBoxFunction(
        [](const wxString& message, const wxString& caption, int style, wxWindow* parent) {
            return wxMessageBox(message, caption, style, parent);
        });
    // Returns the chosen path, or an empty string when the user cancels; the caller has no other
    // sign of a cancel.
    VxSetFileDialogFunction([](const vxFileDialogRequest& request) {
        if (request.chooseFolder) {
            wxDirDialog dialog(request.parent, request.message, request.defaultDir, request.style);
            return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
        }
        wxFileDialog dialog(request.parent, request.message, request.defaultDir,
                            request.defaultFile, request.wildcard, request.style);
        return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
    });
    VxSetModalDialogCheck([] {
        for (wxWindow* window : wxTopLevelWindows) {
            // The cast gives null for frames and other windows that are not dialogs, and IsModal
            // then leaves out dialogs shown modelessly.
            wxDialog* dialog = wxDynamicCast(window, wxDialog);
            if (dialog && dialog->IsModal())
                return true;
        }
        return false;
    });
}
