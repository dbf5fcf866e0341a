#pragma once

// The stock library as the icon-set tree shows it: families (folders of the
// stock root) and their icon sets (folders of a family, except the family's
// "Overlays"), both sorted by character code, with the descriptions read and
// the sets changed in the last three days marked new. No window is needed.

#include <ctime>
#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>

#include "library/IconsetInfo.h"

// Indexes of the tree's image list.
enum vxIconSetTreeImage : int {
    vxTREE_IMAGE_FOLDER = 0,          // family, normal and expanded
    vxTREE_IMAGE_FOLDER_NEW = 1,      // collapsed family holding a new set
    vxTREE_IMAGE_FIND = 2,            // "Search Results"
    vxTREE_IMAGE_SET = 3,
    vxTREE_IMAGE_SET_SEL = 4,
    vxTREE_IMAGE_SET_NEW = 5,
    vxTREE_IMAGE_SET_NEW_SEL = 6,
    vxTREE_IMAGE_FOLDER_SEL = 7,      // family selected (also while expanded)
    vxTREE_IMAGE_FOLDER_NEW_SEL = 8,  // collapsed family holding a new set, selected
    vxTREE_IMAGE_COUNT = 9
};

// The four images of one node.
struct vxIconSetNodeImages {
    int normal;
    int selected;
    int expanded;
    int selectedExpanded;
};

struct vxIconSetEntry {
    wxString FolderName;   // the node's label
    wxString Path;         // <family folder>/<folder name>
    bool IsNew = false;
    vxIconsetInfo Info;    // empty when "_iconset" cannot be read

    vxIconSetNodeImages Images() const;
};

struct vxIconFamilyEntry {
    wxString FolderName;
    wxString Path;         // <stock root>/<folder name>
    wxString OverlaysPath; // <family folder>/Overlays
    wxString DisplayName;  // VxFamilyDisplayName; the node's label
    std::vector<vxIconSetEntry> Sets;

    bool HasNewSet() const;
    // A family holding a new set shows the new-folder images while collapsed.
    vxIconSetNodeImages Images() const;
};

// The name a family is shown by: the display name of its "Overlays"
// description, or the family folder's name when that is empty (no
// description, as in an "Overlays" folder the program made itself or a new
// family an update brought).
wxString VxFamilyDisplayName(const vxIconsetInfo& overlaysDescription, const wxString& folderName);

// Names of the visible sub-folders, sorted by character code (capitals
// before small letters). Empty when the folder cannot be listed.
wxArrayString VxListSubFolders(const wxString& folder);

// The same names in the order the system lists them, for callers that sort
// their own results.
wxArrayString VxListSubFoldersUnsorted(const wxString& folder);

// A set is new when its "_iconset" was modified within the 72 hours up to
// now, both ends included; a missing file or a time after now is not new.
bool VxIsNewIconSet(const wxString& setFolder, std::time_t now);

// The families and sets below the stock root, in tree order. A damaged
// description is not said here, only where its set is used.
std::vector<vxIconFamilyEntry> VxListIconLibrary(const wxString& stockRoot, std::time_t now);

// Makes gaIconsetsInfo the descriptions of the library's sets, in tree
// order. Collection documents read afterwards complete their items from
// these descriptions (overlay offset, colorize mode), so the window (when it
// fills its tree) and the command-line run (before it reads its collection)
// both set them.
void VxSetKnownIconSets(const std::vector<vxIconFamilyEntry>& library);
