#pragma once

// The check of the settings file before the file configuration reads it: a
// file the configuration cannot hold would be read as far as it goes (or
// stop the toolkit with an assertion) and then written over at exit, so it
// is named with what is wrong and left as it is.

#include <wx/string.h>

// Why the settings file at the path cannot be used, or "" when it can (also
// when it does not exist yet, as at a first start): "it is a folder",
// ""<folder>" is not a folder", "permission denied", "not a text file (byte
// 0x00 at line 3)", "line 4: '=' expected"...
wxString VxSettingsFileProblem(const wxString& path);

// The line that names the file and the problem: "Settings file "<path>"
// cannot be read: <problem>."
wxString VxSettingsFileMessage(const wxString& path, const wxString& problem);
