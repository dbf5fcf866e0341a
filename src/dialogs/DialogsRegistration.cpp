#include "dialogs/DialogsRegistration.h"

#include "app/Application.h"
#include "app/MessageBox.h"
#include "dialogs/CmdLineUsageDialog.h"
#include "dialogs/SingleIconSaveDialogs.h"
#include "dialogs/VxMessageDialog.h"

void VxRegisterDialogs()
{
    VxSetMessageDialogFunction(VxShowMessageBoxDialog);
    VxSetCmdLineUsageDialogFunction([] {
        vxCmdLineUsageDialog dialog(nullptr);
        dialog.CentreOnScreen(wxBOTH);
        dialog.ShowModal();
    });
    VxRegisterSingleIconSaveDialogs();
}
