#pragma once

// The data attached to every node of the icon-set tree. The tree owns it and
// deletes it with the node.

#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/treebase.h>

class vxTreeDirData : public wxTreeItemData {
public:
    vxTreeDirData(const wxString& iconsFolder, const wxString& overlaysFolder, bool isFamily,
                  bool isSearchResults, bool isNew, const wxString& searchText)
        : IconsFolder(iconsFolder),
          OverlaysFolder(overlaysFolder),
          IsFamily(isFamily),
          IsSearchResults(isSearchResults),
          IsNew(isNew),
          SearchText(searchText)
    {
    }
    ~vxTreeDirData() override = default;

    wxString IconsFolder;               // family, set or search folder
    wxString OverlaysFolder;            // <family folder>/Overlays
    wxString FamilyLabel;               // family name as shown for this node
    wxString FamilyDisplayNameOfFamily; // from the family's overlays description
    wxString SetFolderName;             // set nodes only
    bool IsFamily;
    bool IsSearchResults;
    bool IsNew;                         // the set's "_iconset" changed within three days
    wxString SearchText;
    wxArrayString SearchResultFiles;      // large icon paths found
    wxArrayString SearchResultSmallFiles; // their small twins
};
