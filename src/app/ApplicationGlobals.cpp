/*
 * Gives the process-wide start-up and command-line globals their one definition, starting at null,
 * zero, false or empty until other code sets them.
 */
#include "app/ApplicationGlobals.h"
#include "app/CommandLineGlobals.h"

EmblemistApp* pApp = nullptr;
wxString gsAppPathname;
wxString gsAppDirPathname;
int gLastFocusLocation = 0;
bool gbDisplayWhatsNewUpdate = false;
int gScreenWidth = 0;
int gScreenHeight = 0;

bool gbCommandLineMode = false;
bool gbShowCommandLineHelp = false;
wxString gsCommandLineCollection;
wxString gsCommandLineDestinationFolder;
bool gbHideProgress = false;
wxArrayString gsaFilesToOpen;
