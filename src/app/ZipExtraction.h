#pragma once

#include <wx/string.h>

// Unpacks every entry of a zip archive into a folder, in archive order.
// Entry names are read as UTF-8. An archive holding a name with a ".."
// component, or one that would lead through a symbolic link, is refused
// whole before anything is written (false); nothing is ever written outside
// the folder. Missing
// parent folders inside the destination are created; folder modes are kept
// within 0777 with the owner's rwx always set; symbolic-link entries become
// plain files holding the link text. A file replaces an existing one only
// once it is complete. True when every entry was extracted; entries
// extracted before a failure stay.
bool ExtractZipFiles(const wxString& zipPath, const wxString& destination);
