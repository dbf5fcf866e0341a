#pragma once

// The icon search: icons of every set of one family whose file names match a
// term, stock icons and the user's SVG icons of the same sets. Only folder
// listings and existence tests are made; no icon file is read. No window is
// needed.

#include <wx/arrstr.h>
#include <wx/string.h>

// Whether an icon's base name (file name without its last extension) matches
// the term: as a wildcard pattern over the whole name ("*" any run, "?" any
// one character) or as a plain substring. Both tests are case-sensitive.
bool VxIconNameMatchesSearch(const wxString& baseName, const wxString& term);

// The small twin of a path by its folder names: every "/Large/" becomes
// "/Small/", then every "/large/" becomes "/small/".
wxString VxLargeToSmallPath(const wxString& path);

// Fills icons (full paths) and smallIcons (the twins) with the matches of the
// term in every set folder of familyFolder except its "overlays" folder (any
// case), sets and files in the order the file system lists them, each set's
// stock "*.vxvi" icons before the user's "*.svg" icons of the same set. A
// pending "_data" archive of a set is unpacked first. In a set with a
// "small" folder only icons with a twin are found; the twin goes to
// smallIcons, which is therefore shorter than icons when some matching set
// has none. Names holding ".o." are never found. Both lists are emptied
// first.
void VxFillSearchIconFileList(const wxString& familyFolder, const wxString& term,
                              wxArrayString& icons, wxArrayString& smallIcons);
