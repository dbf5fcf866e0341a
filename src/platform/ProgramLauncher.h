#pragma once

// Starting outside programs without waiting for them. Programs are always
// started with an argument vector, never through a shell or a command text
// that is split again, so no character of a path can change what runs.

#include <vector>

#include <wx/string.h>

// Starts arguments[0] with the arguments as they are, without waiting.
// A program named without "/" is looked up on PATH first; a program that is
// not an executable file is not started. Returns the process id, or 0 when
// nothing was started.
long VxStartProgram(const std::vector<wxString>& arguments);

// Opens the file in the editor `app` (its executable, as the finders give it
// or the user configured it): the editor is started with the file as its one
// argument. An empty file only starts the editor. True when a process id was
// returned.
bool EditSvgInExternalApplication(wxString app, wxString file);

// Shows a folder in the desktop's file manager ("xdg-open" with the folder as
// its one argument). True when a process id was returned.
bool VxShowFolderInFileManager(const wxString& folder);
