/*
 * Turns the selected tree node into the path lists of the icon and overlay panes.
 * VxFillIconFileList unpacks pending data, reads the description, applies the "_update" lists,
 * collects the stock icons and merges the user's SVG files last, so that each step sees the files
 * the earlier ones left. Search nodes skip that path and copy ready result lists. The two fill
 * functions work on the browser globals, while their helpers get folders and lists as arguments.
 */
#include "browser/IconFileLists.h"

#include <algorithm>
#include <deque>
#include <vector>

#include <wx/log.h>
#include <wx/textfile.h>

#include "app/FilePaths.h"
#include "app/FolderFiles.h"
#include "app/IconPanelOptions.h"
#include "app/PackedIconsetData.h"
#include "browser/BrowserGlobals.h"
#include "library/IconsetInfo.h"
#include "browser/TreeDirData.h"

namespace {

// Sets that come in plain and filled variants show one kind at a time.
bool PassesFilledFilter(const wxString& path, const vxIconsetInfo& info, bool filled)
{
    // Without variants the wanted kind does not matter. Otherwise "home_filled.vxvi" passes only
    // when filled is true, and "home.vxvi" only when it is false.
    if (!info.HasFilledVersion)
        return true;
    const bool isFilled = path.Contains("_filled.") || path.Contains("-filled.");
    return isFilled == filled;
}

// The file name without folder and last extension.
wxString BaseName(const wxString& path)
{
    const size_t slash = path.find_last_of('/');
    const size_t start = slash == wxString::npos ? 0 : slash + 1;
    const size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a folder: "/a.b/home" has its dot at 2 and its name
    // starting at 5, so the whole "home" is returned.
    if (dot == wxString::npos || dot < start)
        return path.substr(start);
    return path.substr(start, dot - start);
}

// A name from an update list names one file of the list's own folder.
bool IsPlainFileName(const wxString& name)
{
    // An embedded NUL would cut the name short in a system call that takes a C string, so such a
    // name is refused along with separators and the two dot folders.
    return !name.empty() && name != "." && name != ".." && !name.Contains("/") &&
           name.find(wxUniChar(0)) == wxString::npos;
}

} // namespace

void VxUpdateIconFilesOnDisk(const wxString& folder)
{
    const wxString listPath = folder + "/_update";
    if (!VxFileExists(listPath))
        return;
    // Silences wxWidgets messages until the function returns, since a listed file may already be
    // gone and the failed removal would be logged.
    wxLogNull noLog;
    wxTextFile list;
    if (!list.Open(listPath))
        return;
    wxArrayString names;
    for (size_t i = 0; i < list.GetLineCount(); ++i) {
        const wxString& line = list.GetLine(i);
        if (line.StartsWith("-"))
            names.Add(line.Mid(1));
    }
    // Closing frees the lines, which is why the names were copied out first.
    list.Close();
    for (const wxString& name : names) {
        if (IsPlainFileName(name))
            wxRemoveFile(folder + "/" + name);
    }
    // Deleted last: if the program stops midway, the list is still there and the next call applies
    // it again.
    wxRemoveFile(listPath);
}

void VxListSetIconFiles(const wxString& iconsFolder, const wxString& smallFolder,
                        const vxIconsetInfo& info, bool filled, wxArrayString& icons,
                        wxArrayString& smallIcons)
{
    const vxFolderFiles large(iconsFolder);
    const bool hasSmall = !smallFolder.empty();
    const vxFolderFiles small(hasSmall ? smallFolder : wxString());
    // Adds one icon when its small twin exists (or no small icons are kept).
    const auto add = [&](const wxString& name) {
        const wxString path = iconsFolder + "/" + name;
        if (!PassesFilledFilter(path, info, filled))
            return;
        // The twin is checked before either list grows, so an icon without one leaves both as they
        // are and the indexes stay paired.
        if (hasSmall) {
            if (!small.Has(name))
                return;
            smallIcons.Add(smallFolder + "/" + name);
        }
        icons.Add(path);
    };

    // Growing a list copies every string it holds: room is made once.
    const auto makeRoom = [&](size_t count) {
        icons.reserve(icons.size() + count);
        if (hasSmall)
            smallIcons.reserve(smallIcons.size() + count);
    };

    // The description's list also sets the order of the icons. NIcons does not limit this path,
    // and a listed name without a file is skipped.
    if (!info.IconNames.empty()) {
        makeRoom(info.IconNames.size());
        for (const wxString& name : info.IconNames)
            if (large.Has(name))
                add(name);
        return;
    }

    // The caller's lists may already hold entries, so the limit below counts from here.
    const size_t start = icons.size();
    const wxArrayString names = large.Matching(".vxvi");
    makeRoom(names.size());
    for (const wxString& name : names) {
        if (name.Contains(".o."))
            continue;
        // Only icons really added count. With NIcons 2, filled false and the names
        // "a_filled.vxvi", "b.vxvi" and "c.vxvi", the first is filtered out and the other two
        // still go in.
        if (info.NIcons != 0 && icons.size() - start >= static_cast<size_t>(info.NIcons))
            continue;
        add(name);
    }
}

void VxAddCustomIconsToFileList(const wxString& customFolder, wxArrayString& icons,
                                wxArrayString& smallIcons)
{
    if (!VxFolderExists(customFolder))
        return;
    const wxString smallFolder = customFolder + "/small";
    // A "small" folder counts here even when there is no "large" one and the icons lie directly in
    // customFolder.
    const bool hasSmall = VxFolderExists(smallFolder);
    const wxString listed =
        VxFolderExists(customFolder + "/large") ? customFolder + "/large" : customFolder;
    const wxArrayString names = vxFolderFiles(listed).Matching(".svg");
    if (names.empty())
        return;
    const vxFolderFiles smallFiles(hasSmall ? smallFolder : wxString());

    // The lists are rebuilt through pointers, so that a thousand insertions
    // into a list of thousands move pointers, not strings, and the strings
    // are swapped into place at the end, not copied. runningMax[i] is the
    // greatest base name of entries 0..i: it never decreases, so the first
    // entry greater than a name is found by binary search, and an insertion
    // at that place keeps it so.
    std::deque<wxString> storage;
    // These hold raw pointers into the caller's lists and into storage, so neither list may change
    // before the rebuild. Storage is a deque because its push_back leaves existing elements where
    // they are.
    std::vector<wxString*> large, small;
    std::vector<const wxString*> runningMax;
    large.reserve(icons.size() + names.size());
    small.reserve(smallIcons.size() + names.size());
    runningMax.reserve(icons.size() + names.size());
    for (wxString& path : icons) {
        large.push_back(&path);
        storage.push_back(BaseName(path));
        // For the base names "arrow", "home", "cat" the maxima become "arrow", "home", "home":
        // stock lists need not be sorted.
        if (runningMax.empty() || runningMax.back()->Cmp(storage.back()) < 0)
            runningMax.push_back(&storage.back());
        else
            runningMax.push_back(runningMax.back());
    }
    for (wxString& path : smallIcons)
        small.push_back(&path);

    bool added = false;
    for (const wxString& name : names) {
        if (name.Contains(".o."))
            continue;
        if (hasSmall && !smallFiles.Has(name))
            continue;
        storage.push_back(BaseName(name));
        const wxString* base = &storage.back();
        // With the maxima "arrow", "home", "home", the name "bell" goes in at index 1. An equal
        // name goes behind: a second "home" finds nothing greater and lands at the end, index 3.
        const auto place = std::upper_bound(
            runningMax.begin(), runningMax.end(), base,
            [](const wxString* value, const wxString* entry) { return value->Cmp(*entry) < 0; });
        // Taken before the insertion below, which invalidates the iterator.
        const size_t index = static_cast<size_t>(place - runningMax.begin());
        // The maxima before this place are at most base and those after it are greater, so base is
        // the right maximum here and no later one changes.
        runningMax.insert(place, base);
        storage.push_back(listed + "/" + name);
        large.insert(large.begin() + static_cast<std::ptrdiff_t>(index), &storage.back());
        if (hasSmall) {
            storage.push_back(smallFolder + "/" + name);
            // The small list can be shorter than the large one, for example when the stock set has
            // no small icons, so the index is held to its end.
            const size_t smallIndex = std::min(index, small.size());
            small.insert(small.begin() + static_cast<std::ptrdiff_t>(smallIndex), &storage.back());
        }
        added = true;
    }
    // Nothing has been swapped out yet, so both lists are still as they came.
    if (!added)
        return;

    // Swapping empties the source strings. That works because each string is pointed to once, in
    // one of the two orders only.
    const auto rebuild = [](wxArrayString& list, const std::vector<wxString*>& order) {
        wxArrayString rebuilt;
        rebuilt.Add(wxString(), order.size());
        for (size_t i = 0; i < order.size(); ++i)
            rebuilt[i].swap(*order[i]);
        list.swap(rebuilt);
    };
    rebuild(icons, large);
    rebuild(smallIcons, small);
}

wxArrayString VxListOverlayFiles(const wxString& folder)
{
    wxArrayString overlays;
    // Each overlay is found through its ".4" file alone, so "star.4.vxvi" gives one entry
    // "star.vxvi", a name that need not exist on disk.
    for (const wxString& name : vxFolderFiles(folder).Matching(".4.vxvi")) {
        if (name.Contains(".mask."))
            continue;
        wxString path = folder + "/" + name;
        path.Replace(".4.vxvi", ".vxvi");
        overlays.Add(path);
    }
    // Dropping ".4" can change the order, so sorting comes after it: "a.4.vxvi" precedes
    // "a.b.4.vxvi", but "a.vxvi" follows "a.b.vxvi".
    VxSortByCharacterCode(overlays);
    return overlays;
}

void VxLoadNodeIconSetInfo(const wxString& iconsFolder, bool isSearch, vxIconsetInfo& info)
{
    if (iconsFolder.empty()) {
        info.Empty();
        return;
    }
    if (isSearch) {
        info.LoadInfoFromFolder(iconsFolder + "/Overlays");
        // The result of the load is not checked, so the name is set even when the family has no
        // description.
        info.Name = "<search results>";
        return;
    }
    vxIconsetInfo family;
    const bool withFamily = family.LoadInfoFromFolder(VxGetDir(iconsFolder) + "/Overlays");
    // A folder without its own description gets no family values either.
    if (!info.LoadInfoFromFolder(iconsFolder))
        return;
    if (withFamily) {
        info.TakeFamilyValues(family);
    } else {
        // A set's own dark-mode pairs are never used: those are the family's.
        info.DarkModeColorsFrom.Clear();
        info.DarkModeColorsTo.Clear();
    }
}

void VxFillIconFileList(const vxTreeDirData* selectedNode)
{
    const wxString setFolder = gsCurrentStockIconsPathname;
    if (setFolder.empty()) {
        VxLoadNodeIconSetInfo(setFolder, false, gIconSetInfo);
        return;
    }

    if (gsCurrentStockIconsIsSearch) {
        // Search results come as they were found: nothing is unpacked,
        // updated, filtered or merged.
        VxLoadNodeIconSetInfo(setFolder, true, gIconSetInfo);
        // Without a node, the results of the search node filled last are shown again.
        if (selectedNode) {
            gsaSearchResultsIconFiles = selectedNode->SearchResultFiles;
            gsaSearchResultsSmallIconFiles = selectedNode->SearchResultSmallFiles;
        }
        gsaIconFiles = gsaSearchResultsIconFiles;
        gsaSmallIconFiles = gsaSearchResultsSmallIconFiles;
        return;
    }

    VxUnpackPendingData(setFolder);
    VxLoadNodeIconSetInfo(setFolder, false, gIconSetInfo);

    gsaIconFiles.Clear();
    gsaSmallIconFiles.Clear();
    // Both lists are already empty here, so a missing folder shows no icons, while an empty path
    // above left the old ones.
    if (!VxFolderExists(setFolder))
        return;

    wxString iconsFolder = setFolder;
    wxString smallFolder;
    // Small icons are looked for only beside a "large" folder. Otherwise smallFolder stays empty,
    // and VxListSetIconFiles then asks for no twins.
    if (VxFolderExists(setFolder + "/large")) {
        iconsFolder = setFolder + "/large";
        VxUpdateIconFilesOnDisk(iconsFolder);
        if (VxFolderExists(setFolder + "/small")) {
            smallFolder = setFolder + "/small";
            VxUpdateIconFilesOnDisk(smallFolder);
        }
    }
    VxListSetIconFiles(iconsFolder, smallFolder, gIconSetInfo, gbIconPanelFilled, gsaIconFiles,
                       gsaSmallIconFiles);
    // Merged after the stock listing, so neither the filled filter nor NIcons applies to the
    // user's icons.
    VxAddCustomIconsToFileList(gsCurrentCustomIconsPathname, gsaIconFiles, gsaSmallIconFiles);
}

void VxFillOverlayFileList()
{
    const wxString overlaysFolder = gsCurrentStockOverlaysPathname;
    if (overlaysFolder.empty())
        return;
    // The family's own description is not read here: gIconSetInfo keeps
    // describing the set the icon pane shows.
    VxEnsureFolderExists(overlaysFolder);
    VxUnpackPendingData(overlaysFolder);

    const wxString large = VxFolderExists(overlaysFolder + "/large") ? overlaysFolder + "/large"
                                                                      : overlaysFolder;
    // Applied before the listing, so that overlays it deletes do not appear.
    VxUpdateIconFilesOnDisk(large);
    gsaOverlayFiles = VxListOverlayFiles(large);

    gsaSmallOverlayFiles.Clear();
    const wxString small = overlaysFolder + "/small";
    // Small overlays are listed on their own, without a twin check, so the two lists can differ in
    // length.
    if (VxFolderExists(small)) {
        VxUpdateIconFilesOnDisk(small);
        gsaSmallOverlayFiles = VxListOverlayFiles(small);
    }
}
