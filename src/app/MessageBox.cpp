/*
 * Routes each message to whichever handler is installed. vxMessageBox packs the call into a
 * request and tries the responder first; without one, a call with a flag pointer goes to the
 * program's dialog if there is one, and the remaining calls go to the standard box. With no
 * handler at all, VxDeclinedAnswer supplies the result, so callers still get a valid code.
 */
#include "app/MessageBox.h"

#include <utility>

#include "app/MainWindowHost.h"
#include "app/StartupChecks.h"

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

vxStandardMessageBoxFunction& StandardBox()
{
    static vxStandardMessageBoxFunction function;
    return function;
}

// The standard box's caption is its window title, which is never left
// empty: the caption, else the title, else the program's name.
int ShowStandardBox(const wxString& message, const wxString& caption, const wxString& title,
                    int style, wxWindow* parent)
{
    if (!StandardBox())
        return VxDeclinedAnswer(style);
    wxString windowTitle = caption;
    if (windowTitle.empty())
        windowTitle = title.empty() ? wxString(kVxMainWindowTitle) : title;
    return StandardBox()(message, windowTitle, style, parent);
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

void VxSetStandardMessageBoxFunction(vxStandardMessageBoxFunction function)
{
    StandardBox() = std::move(function);
}

int VxDeclinedAnswer(int style)
{
    // Cancel is tested first because a style may offer both: wxYES_NO | wxCANCEL gives wxCANCEL
    // (16), wxYES_NO alone gives wxNO (8).
    if (style & wxCANCEL)
        return wxCANCEL;
    if (style & wxYES_NO)
        return wxNO;
    return wxOK;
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
        // The standard box: the parent stays as given.
        return ShowStandardBox(message, caption, title, style, parent);
    }

    // Only calls with a flag pointer borrow the main window as parent.
    if (!request.parent && gpAppMainWindow)
        request.parent = gpAppMainWindow->GetParentWindow();
    bool checked = false;
    int answer = wxOK;
    // The standard box has no check box, so the program's own style bits are masked off and
    // checked stays false. The caller's flag is written on every path here, and is false unless
    // the style has vxDONT_SHOW_AGAIN.
    if (Responder())
        answer = Responder()(request, checked);
    else if (OwnDialog())
        answer = OwnDialog()(request, checked);
    else
        answer = ShowStandardBox(message, caption, title,
                                 style & ~(vxDONT_SHOW_AGAIN | vxICON_SUCCESS), request.parent);
    *dontShowAgain = (style & vxDONT_SHOW_AGAIN) ? checked : false;
    return answer;
}
