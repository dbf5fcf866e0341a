#pragma once

// The toolkit's own dialogs as the layers below the windows ask for them:
// the standard message box of vxMessageBox, the file and folder choosers
// and the check for a modal dialog. The program installs them at start-up,
// before any window opens; window tests install them too.
void VxInstallToolkitDialogs();
