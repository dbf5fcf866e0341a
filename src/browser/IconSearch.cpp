#include "browser/IconSearch.h"

#include <memory>

#include <wx/dir.h>
#include <wx/log.h>

#include "app/FilePaths.h"
#include "app/FolderFiles.h"
#include "app/OptionGlobals.h"
#include "app/PackedIconsetData.h"

namespace {

// Visible sub-folders in the order the system lists them.
wxArrayString SubFoldersUnsorted(const wxString& folder)
{
    wxArrayString names;
    if (!VxFolderExists(folder))
        return names;
    wxLogNull noLog;
    wxDir listing(folder);
    if (!listing.IsOpened())
        return names;
    wxString name;
    for (bool found = listing.GetFirst(&name, "*", wxDIR_DIRS); found;
         found = listing.GetNext(&name))
        names.Add(name);
    return names;
}

// The matches of one icon folder (with its set's small folder, when there is
// one) appended to the lists.
void SearchFolder(const wxString& setFolder, const wxString& suffix, const wxString& term,
                  wxArrayString& icons, wxArrayString& smallIcons)
{
    const wxString iconFolder =
        VxFolderExists(setFolder + "/large") ? setFolder + "/large" : setFolder;
    if (!VxFolderExists(iconFolder))
        return;
    const wxString smallFolder = setFolder + "/small";
    const bool hasSmall = VxFolderExists(smallFolder);
    // The small folder is read once, at the first match, when the twins lie
    // in it under the same names (the usual case); any other twin path is
    // asked for on its own.
    std::unique_ptr<vxFolderFiles> smallFiles;

    for (const wxString& name : vxFolderFiles(iconFolder).Matching(suffix)) {
        if (name.Contains(".o."))
            continue;
        const wxString base = name.Find('.', true) == wxNOT_FOUND ? name : name.BeforeLast('.');
        if (!VxIconNameMatchesSearch(base, term))
            continue;
        const wxString path = iconFolder + "/" + name;
        if (!hasSmall) {
            icons.Add(path);
            continue;
        }
        const wxString twin = VxLargeToSmallPath(path);
        bool exists;
        if (twin == smallFolder + "/" + name) {
            if (!smallFiles)
                smallFiles = std::make_unique<vxFolderFiles>(smallFolder);
            exists = smallFiles->Has(name);
        } else {
            exists = VxFileExists(twin);
        }
        if (exists) {
            icons.Add(path);
            smallIcons.Add(twin);
        }
    }
}

} // namespace

bool VxIconNameMatchesSearch(const wxString& baseName, const wxString& term)
{
    return baseName.Matches(term) || baseName.Contains(term);
}

wxString VxLargeToSmallPath(const wxString& path)
{
    wxString twin = path;
    twin.Replace("/Large/", "/Small/");
    twin.Replace("/large/", "/small/");
    return twin;
}

void VxFillSearchIconFileList(const wxString& familyFolder, const wxString& term,
                              wxArrayString& icons, wxArrayString& smallIcons)
{
    icons.Clear();
    smallIcons.Clear();
    for (const wxString& set : SubFoldersUnsorted(familyFolder)) {
        if (set.Lower() == "overlays")
            continue;
        const wxString setFolder = familyFolder + "/" + set;
        VxUnpackPendingData(setFolder);
        SearchFolder(setFolder, ".vxvi", term, icons, smallIcons);
        const wxString customFolder = VxRedirectRelativePathname(
            setFolder, gsStockIconsRootPathname, gsCustomIconsRootPathname);
        SearchFolder(customFolder, ".svg", term, icons, smallIcons);
    }
}
