// The icon search of the main window: Find hangs a "Search Results" node
// under the selected family and shows what it found at once; "Locate Icon In
// Set" goes from a result back to its own set and icon.

#include <wx/intl.h>
#include <wx/utils.h>

#include "app/FilePaths.h"
#include "app/FolderOptions.h"
#include "browser/BrowserGlobals.h"
#include "browser/IconSearch.h"
#include "browser/IconSetLibrary.h"
#include "browser/IconSetTree.h"
#include "browser/SmallTwins.h"
#include "collections/IconThumbnailCtrl.h"
#include "dialogs/FindDialog.h"
#include "library/IconsetInfo.h"
#include "browser/TreeDirData.h"
#include "mainframe/MainFrame.h"

namespace {

// Sets the three current folders together; the custom folder is the icons folder carried over from
// the stock root to the custom root. Call it after SelectItem: OnDirTreeSelChanged compares the
// new node with these globals, and setting them earlier would hide the change and skip the
// refresh.
void SetCurrentFolders(const wxString& iconsFolder, const wxString& overlaysFolder)
{
    gsCurrentStockIconsPathname = iconsFolder;
    gsCurrentCustomIconsPathname = VxRedirectRelativePathname(
        iconsFolder, gsStockIconsRootPathname, gsCustomIconsRootPathname);
    gsCurrentStockOverlaysPathname = overlaysFolder;
}

} // namespace

void MainFrame::OnEditFind(wxCommandEvent&)
{
    wxString term;
    if (!GetFindParameters(this, term))
        return;
    term.Trim(true).Trim(false);
    // A term of nothing but blanks is empty after trimming and starts no search.
    if (term.empty())
        return;
    SelectSearchResults(term);
}

void MainFrame::OnUpdateEditFind(wxUpdateUIEvent& event)
{
    event.Enable(true);
}

// Unlike an ordinary tree selection, which waits for the timer, this fills the lists and the view
// before it returns.
void MainFrame::SelectSearchResults(const wxString& term)
{
    VxTreeCtrl* tree = gpIconSetsTreeCtrl;
    if (!tree)
        return;
    const wxTreeItemId selected = tree->GetSelection();
    const vxTreeDirData* selectedData = VxGetTreeDirData(tree, selected);
    if (!selectedData)
        return;
    // From a family the search covers that family; from a set or an earlier results node it covers
    // the parent family.
    const wxTreeItemId family = selectedData->IsFamily ? selected : tree->GetItemParent(selected);
    const vxTreeDirData* familyData = VxGetTreeDirData(tree, family);
    if (!familyData)
        return;
    const wxString iconsFolder = familyData->IconsFolder;
    const wxString overlaysFolder = familyData->OverlaysFolder;
    const wxString displayName = familyData->FamilyDisplayNameOfFamily;

    wxTreeItemIdValue cookie;
    wxTreeItemId node = tree->GetFirstChild(family, cookie);
    vxTreeDirData* nodeData = VxGetTreeDirData(tree, node);
    // The results node is put in as the first child, so looking there is enough to find it. A new
    // search in the same family reuses it with the new term instead of adding a second one.
    if (nodeData && nodeData->IsSearchResults) {
        nodeData->SearchText = term;
        nodeData->FamilyDisplayNameOfFamily = displayName;
    } else {
        nodeData = new vxTreeDirData(iconsFolder, overlaysFolder, false, true, false, term);
        nodeData->FamilyLabel = familyData->FamilyLabel;
        nodeData->FamilyDisplayNameOfFamily = displayName;
        // From here the tree owns nodeData and deletes it with the node; the pointer stays usable
        // below because the node remains.
        node = tree->PrependItem(family, _("Search Results"), vxTREE_IMAGE_FIND, vxTREE_IMAGE_FIND,
                                 nodeData);
        tree->SetItemTextColour(node, VxIconSetTreeFamilyColour());
    }

    tree->Expand(family);
    tree->SelectItem(node);
    tree->SetFocusedItem(node);
    tree->SetFocus();
    SetCurrentFolders(iconsFolder, overlaysFolder);

    wxBusyCursor busy;
    // The order matters: the search fills the global result lists, the node takes its own copies,
    // and FillIconFileList then works from the selected node, which must already be selected and
    // hold the results. None of this waits for a selection event, which a repeated search on the
    // same node may not raise.
    FillSearchIconFileList(iconsFolder, term);
    gsCurrentStockIconsIsSearch = true;
    nodeData->SearchResultFiles = gsaSearchResultsIconFiles;
    nodeData->SearchResultSmallFiles = gsaSearchResultsSmallIconFiles;
    FillIconFileList();
    PopulateIconListCtrl();
}

void MainFrame::FillSearchIconFileList(const wxString& familyFolder, const wxString& term)
{
    VxFillSearchIconFileList(familyFolder, term, gsaSearchResultsIconFiles,
                             gsaSearchResultsSmallIconFiles);
}

bool MainFrame::IconViewShowsSearchResults() const
{
    // Asks the view and not the tree, since after a new selection the pane still shows the old
    // icons until the next refill.
    const vxIconThumbnailCtrl* view = gpStockIconsThumbnail;
    return view && view->m_bIsSearchResults && view->GetCount() > 0;
}

void MainFrame::OnLocateIcon(wxCommandEvent&)
{
    VxTreeCtrl* tree = gpIconSetsTreeCtrl;
    if (!tree || !IconViewShowsSearchResults())
        return;
    const wxArrayInt selection = gpStockIconsThumbnail->GetSortedSelections();
    // Of several selected icons the first in sorted order counts. The index is checked against the
    // list because the view and the list are separate containers.
    if (selection.empty() || static_cast<size_t>(selection[0]) >= gsaIconFiles.size())
        return;
    const wxString path = gsaIconFiles[static_cast<size_t>(selection[0])];
    vxIconsetInfo info;
    // The icon's own set information names its family and set; if it cannot be loaded, the tree
    // stays as it is.
    if (!info.LoadInfoFromIcon(path))
        return;
    const wxString iconName = VxIconBaseName(path);

    wxTreeItemIdValue familyCookie;
    for (wxTreeItemId family = tree->GetFirstChild(tree->GetRootItem(), familyCookie);
         family.IsOk(); family = tree->GetNextChild(tree->GetRootItem(), familyCookie)) {
        const vxTreeDirData* familyData = VxGetTreeDirData(tree, family);
        // Families are matched by the last part of their folder, so "icons/Basic" matches the
        // family "Basic", and not by the label shown in the tree.
        if (!familyData || familyData->IconsFolder.AfterLast('/') != info.Family)
            continue;
        tree->Expand(family);
        wxTreeItemIdValue setCookie;
        for (wxTreeItemId set = tree->GetFirstChild(family, setCookie); set.IsOk();
             set = tree->GetNextChild(family, setCookie)) {
            const vxTreeDirData* setData = VxGetTreeDirData(tree, set);
            // The results node hangs among the sets and is passed over, or the search could lead
            // back to itself.
            if (!setData || setData->IsSearchResults || setData->SetFolderName != info.Name)
                continue;
            tree->SelectItem(set);
            tree->SetFocusedItem(set);
            SetCurrentFolders(setData->IconsFolder, setData->OverlaysFolder);
            // The selection above only asks for a refresh, so the name can still be left here
            // afterwards; PopulateIconListCtrl selects the icon once the set's files are listed.
            // It has no folder or extension, the form that method compares with.
            gsIconToLocate = iconName;
            return;
        }
    }
}

void MainFrame::OnUpdateLocateIcon(wxUpdateUIEvent& event)
{
    event.Enable(IconViewShowsSearchResults());
}
