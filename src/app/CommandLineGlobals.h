#pragma once

// What the command line asked for (CommandLine.h). Written once while the
// toolkit parses the command line, before any other start-up step; read by
// the start-up checks, the single-instance hand-over and the main window's
// timer, which opens the documents or carries out the command-line run.
// The output choices of a command-line run are export option globals
// (OptionGlobals.h).

#include <wx/arrstr.h>
#include <wx/string.h>

extern bool gbCommandLineMode;                   // "g", "d" or the help switch given
extern bool gbShowCommandLineHelp;               // the help switch given
extern wxString gsCommandLineCollection;         // collection document to generate
extern wxString gsCommandLineDestinationFolder;  // folder to generate into
extern bool gbHideProgress;                      // no progress window in the run
extern wxArrayString gsaFilesToOpen;             // documents to open (window run only)
