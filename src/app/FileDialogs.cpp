/*
 * Passes each request for a file or folder to an installed function. Both choosers fill in a
 * request and give it to Choose, which prefers the test responder and falls back to the toolkit's
 * dialogs. The two functions are kept in statics and stay in force until replaced.
 */
#include "app/FileDialogs.h"

#include <utility>

namespace {

vxFileDialogResponder& Responder()
{
    static vxFileDialogResponder responder;
    return responder;
}

vxFileDialogResponder& Dialogs()
{
    static vxFileDialogResponder dialogs;
    return dialogs;
}

wxString Choose(const vxFileDialogRequest& request)
{
    if (Responder())
        return Responder()(request);
    // With nothing installed the answer equals a cancelled dialog, so callers need no extra case.
    return Dialogs() ? Dialogs()(request) : wxString();
}

} // namespace

void VxSetFileDialogResponder(vxFileDialogResponder responder)
{
    Responder() = std::move(responder);
}

void VxSetFileDialogFunction(vxFileDialogResponder dialogs)
{
    Dialogs() = std::move(dialogs);
}

wxString VxChooseFile(const wxString& message, const wxString& defaultDir,
                      const wxString& defaultFile, const wxString& wildcard, long style,
                      wxWindow* parent)
{
    vxFileDialogRequest request;
    request.message = message;
    request.defaultDir = defaultDir;
    request.defaultFile = defaultFile;
    request.wildcard = wildcard;
    request.style = style;
    request.parent = parent;
    return Choose(request);
}

wxString VxChooseFolder(const wxString& message, const wxString& defaultDir, long style,
                        wxWindow* parent)
{
    // The file name and wildcard stay empty; chooseFolder tells the answering function which kind
    // of chooser is wanted.
    vxFileDialogRequest request;
    request.chooseFolder = true;
    request.message = message;
    request.defaultDir = defaultDir;
    request.style = style;
    request.parent = parent;
    return Choose(request);
}
