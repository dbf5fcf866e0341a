/*
 * Installs the dialogs as functions that other layers call, so those layers need not know the
 * dialog classes; the usage dialog is built afresh for each call.
 */
#include "dialogs/DialogsRegistration.h"

#include "ui/Application.h"
#include "app/MessageBox.h"
#include "dialogs/CmdLineUsageDialog.h"
#include "dialogs/SingleIconSaveDialogs.h"
#include "dialogs/VxMessageDialog.h"
#include "ui/ToolkitDialogs.h"

void VxRegisterDialogs()
{
    VxInstallToolkitDialogs();
    VxSetMessageDialogFunction(VxShowMessageBoxDialog);
    VxSetCmdLineUsageDialogFunction([] {
        vxCmdLineUsageDialog dialog(nullptr);
        dialog.CentreOnScreen(wxBOTH);
        dialog.ShowModal();
    });
    VxRegisterSingleIconSaveDialogs();
}
