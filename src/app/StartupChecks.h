#pragma once

// The rules of the start-up that need no running application: the checks
// of a command-line run, its messages and the interface mode.

#include <wx/string.h>

// One untranslated line on standard error, as the command-line run reports;
// its control characters are escaped (app/TerminalText.h).
void VxPrintCommandLineMessage(const wxString& line);

// The start-up's fixed texts.
extern const char* const kVxMainWindowTitle;   // "Vendrum Emblemist"
wxString VxNoCollectionMessage();
wxString VxCollectionNotFoundMessage(const wxString& path);
wxString VxNoDestinationMessage();
// A path given with bytes that are not UTF-8 ("Icon collection file name",
// "Destination folder name").
wxString VxNotUtf8Message(const wxString& what, const wxString& path);

// The first failing check of a command-line generation run, or empty when
// the collection exists and a destination is given (checked in this order:
// collection given, its name UTF-8, collection exists and is a file (else
// what it is: "Icon collection file is a folder ("%s")." or a device, a
// named pipe, a socket), destination given, its name UTF-8).
wxString VxCheckCommandLineRun(const wxString& collection, const wxString& destination);

// The interface mode for a stored request: 0 follows the system (2 dark,
// else 1), any other value is kept. Dark appearance only for 2.
int VxResolveInterfaceColorMode(int requested, bool systemDark);

// True when the environment names a display the toolkit can open (DISPLAY,
// or WAYLAND_DISPLAY); the window run needs one.
bool VxHasDisplay();
wxString VxNoDisplayMessage();
