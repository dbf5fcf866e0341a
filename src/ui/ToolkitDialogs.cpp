#include "ui/ToolkitDialogs.h"

#include <wx/dialog.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>

#include "app/FileDialogs.h"
#include "app/MessageBox.h"
#include "app/SingleInstance.h"

void VxInstallToolkitDialogs()
{
    VxSetStandardMessageBoxFunction(
        [](const wxString& message, const wxString& caption, int style, wxWindow* parent) {
            return wxMessageBox(message, caption, style, parent);
        });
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
            wxDialog* dialog = wxDynamicCast(window, wxDialog);
            if (dialog && dialog->IsModal())
                return true;
        }
        return false;
    });
}
