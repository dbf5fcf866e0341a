// The window program: the main window, its panes and dialogs. Started by
// the program a user starts (main.cpp) for a window run; started directly,
// it runs a command-line generation without the window system as well.

#include <wx/app.h>

#include "ui/Application.h"
#include "app/CommandLine.h"
#include "app/StartupChecks.h"
#include "app/Utf8Text.h"
#include "dialogs/DialogsRegistration.h"
#include "mainframe/CommandLineRun.h"
#include "mainframe/GenerationDialogsRegistration.h"
#include "mainframe/MainFrame.h"
#include "platform/FileSizeLimitSignal.h"

wxIMPLEMENT_APP_NO_MAIN(EmblemistApp);

int main(int argc, char** argv)
{
    // Before anything reads the arguments.
    VxUseUtf8Text();
    if (VxIsCommandLineRun(argc, argv))
        return VxRunCommandLineProgram(argc, argv);
    // Without a display the toolkit would abort with its own message.
    if (!VxHasDisplay()) {
        VxPrintCommandLineMessage(VxNoDisplayMessage());
        return 1;
    }
    // Under a file-size limit a save or a generation says which file it
    // could not write; the window stays.
    VxCatchFileSizeLimitSignal();
    VxRegisterProgramWork();
    VxRegisterDialogs();
    VxRegisterMainFrame();
    VxRegisterGenerationDialogs();
    return VxToolkitEntryUtf8(argc, argv);
}
