#pragma once

// Where the small twin of an icon lies. The lists behind the icon pane are
// not always aligned index for index (a set and its custom folder may differ
// in having small icons, search results skip twins), so the commands that
// delete, rename or drop an icon find its twin by path, never by index.

#include <wx/arrstr.h>
#include <wx/string.h>

// The file of the same name in the "small" folder of the icon's own set: for
// <set>/large/<name> and <set>/<name> alike, <set>/small/<name>.
wxString VxSmallTwinPath(const wxString& iconPath);

// Removes the entry equal to path from the list; false when there is none.
bool VxRemoveListedPath(wxArrayString& list, const wxString& path);

// The file name without folder and last extension.
wxString VxIconBaseName(const wxString& path);

// The first index of icons whose base name compares greater than key
// (character codes, case-sensitive); the list's length when there is none.
size_t VxSortedInsertIndex(const wxArrayString& icons, const wxString& key);
