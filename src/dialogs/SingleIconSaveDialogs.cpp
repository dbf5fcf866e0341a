/*
 * Lets the single-icon save commands ask for a file and report errors through real windows.
 * Registration hands one shared object to the saving code, which reaches it through the
 * vxSingleIconSaveUi interface.
 */
#include "dialogs/SingleIconSaveDialogs.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>

#include "app/FileDialogs.h"
#include "app/MainWindowHost.h"
#include "app/MessageBox.h"
#include "library/SingleIconSaving.h"

namespace {

class SingleIconSaveDialogs : public vxSingleIconSaveUi {
public:
    bool ChooseSaveFile(wxWindow* parent, const wxString& title, const wxString& folder,
                        const wxString& defaultName, const wxString& filter, wxString& path,
                        wxString& chosenFolder) override
    {
        if (!parent && gpAppMainWindow)
            parent = gpAppMainWindow->GetFrame();
        path = VxChooseFile(title, folder, defaultName, filter, wxFD_SAVE | wxFD_OVERWRITE_PROMPT,
                            parent);
        // An empty path means that no file was chosen; `chosenFolder` then keeps what the caller
        // had in it.
        if (path.empty())
            return false;
        chosenFolder = wxFileName(path).GetPath();
        return true;
    }

    void ShowError(const wxString& message) override
    {
        vxMessageBox(message, wxOK | wxICON_ERROR, wxEmptyString, wxEmptyString, nullptr, nullptr);
    }
};

} // namespace

void VxRegisterSingleIconSaveDialogs()
{
    // Only its address is handed over, so the object must outlive this call.
    static SingleIconSaveDialogs dialogs;
    VxSetSingleIconSaveUi(&dialogs);
}
