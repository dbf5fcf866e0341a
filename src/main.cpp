// The program's entry: checks for a display, registers the windows of the
// higher layers with the application shell and hands over to the toolkit.

#include <wx/app.h>

#include "app/Application.h"
#include "app/StartupChecks.h"
#include "dialogs/DialogsRegistration.h"
#include "export/FormatDrivers.h"
#include "export/IconFontGeneration.h"
#include "export/JobWriter.h"
#include "library/IconsetInfo.h"
#include "mainframe/CollectionGeneration.h"
#include "mainframe/MainFrame.h"
#include "vectorout/XamlIconText.h"

wxIMPLEMENT_APP_NO_MAIN(EmblemistApp);

int main(int argc, char** argv)
{
    // Without a display the toolkit would abort with its own message.
    if (!VxHasDisplay()) {
        VxPrintCommandLineMessage(VxNoDisplayMessage());
        return 1;
    }
    VxRegisterDialogs();
    VxRegisterMainFrame();
    VxRegisterXamlIconComposer();
    VxSetGenerationWriters(&vxGetJobOperationsWriter(), VxGenerateFontIcons);
    // The line stroke of the icon set shown is stored with the configuration.
    VxSetBeforeSaveConfigFunction([] { gIconSetInfo.SaveInfo(); });
    return wxEntry(argc, argv);
}
