#pragma once

// Finding the icon-set tree's node of a folder in the real main window.

#include <wx/string.h>
#include <wx/treebase.h>

#include "browser/BrowserGlobals.h"
#include "browser/IconSetTree.h"
#include "browser/TreeDirData.h"
#include "browser/IconSetTreeCtrl.h"

// The node whose icons folder is the path, searched below `from` (the whole
// tree by default); search result nodes are passed over.
inline wxTreeItemId IconSetNode(const wxString& folder, wxTreeItemId from = wxTreeItemId())
{
    VxTreeCtrl& tree = *gpIconSetsTreeCtrl;
    if (!from.IsOk())
        from = tree.GetRootItem();
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree.GetFirstChild(from, cookie); child.IsOk();
         child = tree.GetNextChild(from, cookie)) {
        const vxTreeDirData* data = VxGetTreeDirData(&tree, child);
        if (data && !data->IsSearchResults && data->IconsFolder == folder)
            return child;
        const wxTreeItemId found = IconSetNode(folder, child);
        if (found.IsOk())
            return found;
    }
    return wxTreeItemId();
}
