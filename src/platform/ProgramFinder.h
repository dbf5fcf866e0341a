#pragma once

// Finding outside programs on this system: executables are looked up on PATH.

#include <wx/string.h>

// True when the path names an existing regular file (symbolic links followed)
// that the user may execute.
bool VxIsExecutableFile(const wxString& path);

// The full path of the first executable file named `name` in the folders of
// PATH, in order, then in /usr/bin and /usr/local/bin; empty when there is
// none. Only absolute PATH entries are searched: an empty or relative entry
// would make the result depend on the current folder. A name holding "/" is
// never searched for.
wxString VxFindProgramOnPath(const wxString& name);
