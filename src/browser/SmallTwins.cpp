/*
 * Works on icon paths as plain strings and on path lists, without touching the disk.
 */
#include "browser/SmallTwins.h"

#include "app/FilePaths.h"

wxString VxSmallTwinPath(const wxString& iconPath)
{
    wxString folder = VxGetDir(iconPath);
    const wxString name = iconPath.AfterLast('/');
    if (folder.AfterLast('/') == "large")
        folder = VxGetDir(folder);
    return folder + "/small/" + name;
}

bool VxRemoveListedPath(wxArrayString& list, const wxString& path)
{
    const int index = list.Index(path, true);
    if (index == wxNOT_FOUND)
        return false;
    list.RemoveAt(static_cast<size_t>(index));
    return true;
}

wxString VxIconBaseName(const wxString& path)
{
    const size_t slash = path.find_last_of('/');
    const size_t start = slash == wxString::npos ? 0 : slash + 1;
    const size_t dot = path.find_last_of('.');
    // A dot before the name belongs to a folder: "/my.set/icon" gives "icon".
    if (dot == wxString::npos || dot < start)
        return path.substr(start);
    return path.substr(start, dot - start);
}

size_t VxSortedInsertIndex(const wxArrayString& icons, const wxString& key)
{
    // Strictly greater, so a key equal to listed names goes after them; the result is a sorted
    // position only if icons is already sorted.
    for (size_t i = 0; i < icons.size(); ++i)
        if (VxIconBaseName(icons[i]).Cmp(key) > 0)
            return i;
    return icons.size();
}
