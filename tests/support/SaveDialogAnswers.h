#pragma once

// Window tests that save single icons: the XAML composer and the save dialogs
// registered, every file dialog answered with `answer` and recorded, every
// message box recorded and answered OK.

#include <functional>
#include <vector>

#include <wx/defs.h>
#include <wx/string.h>

#include "app/FileDialogs.h"
#include "app/MessageBox.h"
#include "dialogs/SingleIconSaveDialogs.h"
#include "vectorout/XamlIconText.h"

inline void AnswerSaveDialogs(const wxString& answer, std::vector<vxFileDialogRequest>& requests,
                              std::vector<wxString>& messages)
{
    VxRegisterXamlIconComposer();
    VxRegisterSingleIconSaveDialogs();
    VxSetFileDialogResponder([&answer, &requests](const vxFileDialogRequest& request) {
        requests.push_back(request);
        return answer;
    });
    VxSetMessageBoxResponder([&messages](const vxMessageBoxRequest& request, bool&) {
        messages.push_back(request.message);
        return wxOK;
    });
}

inline void StopAnsweringDialogs()
{
    VxSetFileDialogResponder({});
    VxSetMessageBoxResponder({});
}
