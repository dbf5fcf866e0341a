#include "app/FileDialogs.h"

#include <utility>

#include <wx/dirdlg.h>
#include <wx/filedlg.h>

namespace {

vxFileDialogResponder& Responder()
{
    static vxFileDialogResponder responder;
    return responder;
}

} // namespace

void VxSetFileDialogResponder(vxFileDialogResponder responder)
{
    Responder() = std::move(responder);
}

wxString VxChooseFile(const wxString& message, const wxString& defaultDir,
                      const wxString& defaultFile, const wxString& wildcard, long style,
                      wxWindow* parent)
{
    if (Responder()) {
        vxFileDialogRequest request;
        request.message = message;
        request.defaultDir = defaultDir;
        request.defaultFile = defaultFile;
        request.wildcard = wildcard;
        request.style = style;
        request.parent = parent;
        return Responder()(request);
    }
    wxFileDialog dialog(parent, message, defaultDir, defaultFile, wildcard, style);
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}

wxString VxChooseFolder(const wxString& message, const wxString& defaultDir, long style,
                        wxWindow* parent)
{
    if (Responder()) {
        vxFileDialogRequest request;
        request.chooseFolder = true;
        request.message = message;
        request.defaultDir = defaultDir;
        request.style = style;
        request.parent = parent;
        return Responder()(request);
    }
    wxDirDialog dialog(parent, message, defaultDir, style);
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}
