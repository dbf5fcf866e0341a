#include "mainframe/CommandLineRun.h"

#include <ctime>
#include <vector>

#include <wx/fileconf.h>

#include "app/AppConfig.h"
#include "app/CommandLineGlobals.h"
#include "app/ConfigStore.h"
#include "app/ConsoleApplication.h"
#include "app/FolderOptions.h"
#include "app/LibraryProblems.h"
#include "app/StartupChecks.h"
#include "app/StartupSteps.h"
#include "browser/IconSetLibrary.h"
#include "collections/CollectionDocument.h"
#include "export/CommandLineGeneration.h"
#include "export/FormatDrivers.h"
#include "export/GenerationRequestOptions.h"
#include "export/GenerationRun.h"
#include "export/IconFontGeneration.h"
#include "export/JobWriter.h"
#include "library/IconsetInfo.h"
#include "library/LibraryFolders.h"
#include "platform/FileSizeLimitSignal.h"
#include "platform/TerminationSignals.h"
#include "vectorout/XamlIconText.h"

namespace {

// Prints the problems the icon library showed so far; true when it had any.
bool PrintLibraryProblems()
{
    const wxArrayString problems = VxTakeLibraryProblems();
    for (const wxString& line : problems)
        VxPrintCommandLineMessage("Error: " + line);
    return !problems.empty();
}

} // namespace

void VxRegisterProgramWork()
{
    VxRegisterXamlIconComposer();
    VxSetGenerationWriters(&vxGetJobOperationsWriter(), VxGenerateFontIcons);
    VxSetBeforeSaveConfigFunction([] { gIconSetInfo.SaveInfo(); });
}

int VxRunCommandLineGeneration()
{
    // The folders as the window sets them up: the library roots, the font
    // tool's work folder and the values the configuration is saved with.
    VxSetupProgramFolders(gAppConfig);
    VxLoadRecentColors(gAppConfig);
    // The sets the window's tree would list: the collection's items are
    // completed from their descriptions as the window completes them.
    VxSetKnownIconSets(VxListIconLibrary(gsStockIconsRootPathname, std::time(nullptr)));

    // Asked to end while it writes, the run removes its work files first.
    VxWatchTerminationSignals();

    vxCollectionDocument document;
    wxString reason;
    std::vector<vxSkippedItem> refused;
    std::vector<vxSkippedItem> notExpanded;
    if (!document.LoadFromFile(gsCommandLineCollection, &reason, &refused, &notExpanded)) {
        VxPrintCommandLineMessage(wxString::Format(
            "File not found or Error while parsing the icon collection document (\"%s\"): %s.",
            gsCommandLineCollection, reason));
        return 1;
    }
    // Names read otherwise than written and the library's problems are said
    // before the items' and end the run as failed, though every item may be
    // written.
    for (const wxString& line : VxGenerationProblemLines(notExpanded, vxGenerationReport(), nullptr))
        VxPrintCommandLineMessage("Error: " + line);
    bool libraryProblems = PrintLibraryProblems() || !notExpanded.empty();
    const int status = VxGenerateForCommandLine(document, gsCommandLineDestinationFolder,
                                                !gbHideProgress && VxStandardErrorIsTerminal(), refused);
    libraryProblems = PrintLibraryProblems() || libraryProblems;
    VxEndByTerminationSignal();
    return status == 0 && libraryProblems ? 1 : status;
}

int VxRunCommandLineProgram(int argc, char** argv)
{
    // A file-size limit fails the write, which names the file, instead of
    // ending the run.
    VxCatchFileSizeLimitSignal();
    VxRegisterProgramWork();
    VxSetCommandLineCheckFunction(
        [] { return VxCommandLineRasterSizeProblem(VxGenerationRequestFromOptions()); });
    VxSetCommandLineRunFunction(VxRunCommandLineGeneration);
    return VxRunConsoleApplication(argc, argv);
}
