#include "browser/IconSearch.h"

#include <deque>
#include <memory>
#include <utility>


#include "app/FilePaths.h"
#include "app/FolderFiles.h"
#include "app/FolderOptions.h"
#include "app/PackedIconsetData.h"
#include "browser/IconSetLibrary.h"

namespace {

// The matches of one icon folder (with its set's small folder, when there is
// one) appended to the lists.
void SearchFolder(const wxString& setFolder, const wxString& suffix, const wxString& term,
                  std::deque<wxString>& icons, std::deque<wxString>& smallIcons)
{
    const wxString iconFolder =
        VxFolderExists(setFolder + "/large") ? setFolder + "/large" : setFolder;
    if (!VxFolderExists(iconFolder))
        return;
    const wxString smallFolder = setFolder + "/small";
    const bool hasSmall = VxFolderExists(smallFolder);
    // A file name holds no "/", so the twin rule changes only the folder
    // part: it is applied once per folder.
    const wxString prefix = iconFolder + "/";
    const wxString twinPrefix = VxLargeToSmallPath(prefix);
    // The small folder is read once, at the first match, when the twins lie
    // in it under the same names (the usual case); any other twin path is
    // asked for on its own.
    const bool twinsInSmallFolder = twinPrefix == smallFolder + "/";
    std::unique_ptr<vxFolderFiles> smallFiles;

    // A term without wildcards matches as a substring of the name before its
    // last ".", looked for in place.
    const bool plain = term.find_first_of("*?\\") == wxString::npos;
    const vxFolderFiles files(iconFolder);
    for (const wxString& name : files.Names()) {
        if (name.StartsWith(wxS(".")) || !name.EndsWith(suffix) || name.Contains(wxS(".o.")))
            continue;
        const size_t dot = name.find_last_of('.');
        const size_t baseLength = dot == wxString::npos ? name.length() : dot;
        if (plain) {
            const size_t at = name.find(term);
            if (at == wxString::npos || at + term.length() > baseLength)
                continue;
        } else if (!VxIconNameMatchesSearch(name.substr(0, baseLength), term)) {
            continue;
        }
        if (!hasSmall) {
            icons.push_back(prefix + name);
            continue;
        }
        wxString twin = twinPrefix + name;
        bool exists;
        if (twinsInSmallFolder) {
            if (!smallFiles)
                smallFiles = std::make_unique<vxFolderFiles>(smallFolder);
            exists = smallFiles->Has(name);
        } else {
            exists = VxFileExists(twin);
        }
        if (exists) {
            icons.push_back(prefix + name);
            smallIcons.push_back(std::move(twin));
        }
    }
}

// The toolkit's string arrays grow by a fixed step past a few thousand
// entries, copying every string at each step (its strings have no move): the
// results are gathered in deques and swapped into the arrays once.
void MoveInto(std::deque<wxString>& from, wxArrayString& to)
{
    to.Clear();
    to.Add(wxString(), from.size());
    for (size_t i = 0; i < from.size(); ++i)
        to[i].swap(from[i]);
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
    std::deque<wxString> found, foundSmall;
    for (const wxString& set : VxListSubFoldersUnsorted(familyFolder)) {
        if (set.Lower() == "overlays")
            continue;
        const wxString setFolder = familyFolder + "/" + set;
        VxUnpackPendingData(setFolder);
        SearchFolder(setFolder, ".vxvi", term, found, foundSmall);
        const wxString customFolder = VxRedirectRelativePathname(
            setFolder, gsStockIconsRootPathname, gsCustomIconsRootPathname);
        SearchFolder(customFolder, ".svg", term, found, foundSmall);
    }
    MoveInto(found, icons);
    MoveInto(foundSmall, smallIcons);
}
