#include "app/MessageBox.h"

#include <utility>

#include <wx/frame.h>
#include <wx/msgdlg.h>

#include "app/MainWindowHost.h"

namespace {

vxMessageDialogFunction& OwnDialog()
{
    static vxMessageDialogFunction function;
    return function;
}

vxMessageDialogFunction& Responder()
{
    static vxMessageDialogFunction function;
    return function;
}

} // namespace

void VxSetMessageDialogFunction(vxMessageDialogFunction function)
{
    OwnDialog() = std::move(function);
}

void VxSetMessageBoxResponder(vxMessageDialogFunction responder)
{
    Responder() = std::move(responder);
}

int vxMessageBox(const wxString& message, int style, const wxString& caption,
                 const wxString& title, wxWindow* parent, bool* dontShowAgain)
{
    vxMessageBoxRequest request;
    request.message = message;
    request.style = style;
    request.caption = caption;
    request.title = title;
    request.parent = parent;
    request.withDontShowAgain = dontShowAgain != nullptr;

    if (!dontShowAgain) {
        if (Responder()) {
            bool ignored = false;
            return Responder()(request, ignored);
        }
        // The standard box: the title is not used and the parent stays as given.
        return wxMessageBox(message, caption, style, parent);
    }

    if (!request.parent && gpAppMainWindow)
        request.parent = gpAppMainWindow->GetFrame();
    bool checked = false;
    int answer = wxOK;
    if (Responder())
        answer = Responder()(request, checked);
    else if (OwnDialog())
        answer = OwnDialog()(request, checked);
    else
        answer = wxMessageBox(message, caption, style & ~(vxDONT_SHOW_AGAIN | vxICON_SUCCESS),
                              request.parent);
    *dontShowAgain = (style & vxDONT_SHOW_AGAIN) ? checked : false;
    return answer;
}
