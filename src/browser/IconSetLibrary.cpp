/*
 * Walks two levels of folders, families and then their sets, into plain structs. Each level is
 * listed in sorted order, the descriptions are loaded on the way, and the age of a set's
 * description file decides its new mark. Images are chosen afterwards from those marks, so a
 * family's look follows from its sets. The global list of known sets is filled from a library
 * listed beforehand.
 */
#include "browser/IconSetLibrary.h"

#include <algorithm>

#include <sys/stat.h>

#include <wx/dir.h>
#include <wx/log.h>

#include "app/FilePaths.h"
#include "app/FolderFiles.h"

namespace {

// This comes to 259200 seconds.
constexpr std::time_t kNewSetSeconds = 72 * 60 * 60;

} // namespace

vxIconSetNodeImages vxIconSetEntry::Images() const
{
    if (IsNew)
        return {vxTREE_IMAGE_SET_NEW, vxTREE_IMAGE_SET_NEW_SEL, vxTREE_IMAGE_SET_NEW,
                vxTREE_IMAGE_SET_NEW_SEL};
    return {vxTREE_IMAGE_SET, vxTREE_IMAGE_SET_SEL, vxTREE_IMAGE_SET, vxTREE_IMAGE_SET_SEL};
}

bool vxIconFamilyEntry::HasNewSet() const
{
    return std::any_of(Sets.begin(), Sets.end(), [](const vxIconSetEntry& set) { return set.IsNew; });
}

vxIconSetNodeImages vxIconFamilyEntry::Images() const
{
    // Only the two collapsed images differ: once the family is open, its new sets are visible with
    // their own images.
    if (HasNewSet())
        return {vxTREE_IMAGE_FOLDER_NEW, vxTREE_IMAGE_FOLDER_NEW_SEL, vxTREE_IMAGE_FOLDER,
                vxTREE_IMAGE_FOLDER_SEL};
    return {vxTREE_IMAGE_FOLDER, vxTREE_IMAGE_FOLDER_SEL, vxTREE_IMAGE_FOLDER,
            vxTREE_IMAGE_FOLDER_SEL};
}

wxString VxFamilyDisplayName(const vxIconsetInfo& overlaysDescription, const wxString& folderName)
{
    return overlaysDescription.FamilyDisplayName.empty() ? folderName
                                                         : overlaysDescription.FamilyDisplayName;
}

wxArrayString VxListSubFoldersUnsorted(const wxString& folder)
{
    wxArrayString names;
    if (!VxFolderExists(folder))
        return names;
    // wxDir reports a folder it cannot open through the log; this keeps it silent until the
    // function returns, and the caller just gets an empty list.
    wxLogNull noLog;
    wxDir listing(folder);
    if (!listing.IsOpened())
        return names;
    wxString name;
    // Without wxDIR_HIDDEN the listing leaves out names that begin with a dot.
    for (bool found = listing.GetFirst(&name, "*", wxDIR_DIRS); found;
         found = listing.GetNext(&name))
        names.Add(name);
    return names;
}

wxArrayString VxListSubFolders(const wxString& folder)
{
    wxArrayString names = VxListSubFoldersUnsorted(folder);
    VxSortByCharacterCode(names);
    return names;
}

bool VxIsNewIconSet(const wxString& setFolder, std::time_t now)
{
    struct stat st;
    const wxCharBuffer path = (setFolder + "/_iconset").fn_str();
    // The buffer holds null when the path cannot be converted to the file name encoding, so it is
    // tested before stat reads it.
    if (!path.data() || ::stat(path.data(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    // With now at 1000000, times from 740800 to 1000000 count as new and 1000001 does not.
    return st.st_mtime >= now - kNewSetSeconds && st.st_mtime <= now;
}

std::vector<vxIconFamilyEntry> VxListIconLibrary(const wxString& stockRoot, std::time_t now)
{
    std::vector<vxIconFamilyEntry> families;
    for (const wxString& familyName : VxListSubFolders(stockRoot)) {
        vxIconFamilyEntry family;
        family.FolderName = familyName;
        family.Path = stockRoot + "/" + familyName;
        family.OverlaysPath = family.Path + "/Overlays";
        // The whole library is read ahead of its use: a damaged description
        // is said where its set is shown or drawn from.
        vxIconsetInfo overlays;
        overlays.LoadInfoFromFolder(family.OverlaysPath, vxDamagedDescription::Quiet);
        family.DisplayName = VxFamilyDisplayName(overlays, familyName);

        for (const wxString& setName : VxListSubFolders(family.Path)) {
            // This folder already gave the family its display name above; it is not a set.
            if (setName == "Overlays")
                continue;
            vxIconSetEntry set;
            set.FolderName = setName;
            set.Path = family.Path + "/" + setName;
            set.Info.LoadInfoFromFolder(set.Path, vxDamagedDescription::Quiet);
            set.IsNew = VxIsNewIconSet(set.Path, now);
            family.Sets.push_back(std::move(set));
        }
        families.push_back(std::move(family));
    }
    return families;
}

void VxSetKnownIconSets(const std::vector<vxIconFamilyEntry>& library)
{
    // Emptied first, so a second call replaces the list instead of appending to it.
    gaIconsetsInfo.Clear();
    for (const vxIconFamilyEntry& family : library)
        for (const vxIconSetEntry& set : family.Sets)
            gaIconsetsInfo.Add(set.Info);
}
