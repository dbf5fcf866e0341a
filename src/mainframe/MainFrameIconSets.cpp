// The icon-set tree of the main window and the file lists behind the icon and
// overlay panes. The tree only records the selected node and raises the
// deferred refreshes; the timer rebuilds the lists on its next tick.

#include <ctime>
#include <memory>

#include <wx/fileconf.h>
#include <wx/menu.h>

#include "app/ApplicationGlobals.h"
#include "app/FilePaths.h"
#include "app/ConfigStore.h"
#include "app/FolderOptions.h"
#include "app/InterfaceOptions.h"
#include "ui/SharedBitmaps.h"
#include "browser/IconFileLists.h"
#include "browser/IconSetLibrary.h"
#include "browser/IconSetTree.h"
#include "library/IconsetInfo.h"
#include "browser/TreeDirData.h"
#include "mainframe/CommandIds.h"
#include "mainframe/MainFrame.h"
#include "ui/ContextMenuPopup.h"
#include "ui/ScreenScale.h"

namespace {

// Written at each selection change and read back by PopulateTreeCtrl; both have to use the same
// key for the last node to be found again.
const char* const kCurrentStockIconsKey = "Folders/CurrentStockIcons";

void AppendWithImage(wxMenu& menu, int id, const wxString& label, const wxBitmapBundle& image)
{
    auto* item = new wxMenuItem(&menu, id, label);
    // The image is set before the item is appended, as wxWidgets requires on some platforms. After
    // Append the menu owns the item.
    if (image.IsOk())
        item->SetBitmap(image);
    menu.Append(item);
}

} // namespace

VxTreeCtrl* MainFrame::CreateTreeCtrl()
{
    auto* tree = new VxTreeCtrl(this, ID_ICON_SETS_TREE, wxDefaultPosition,
                                wxSize(ScreenScale(160), ScreenScale(250)),
                                wxBORDER_NONE | wxTR_FULL_ROW_HIGHLIGHT | wxTR_HIDE_ROOT |
                                    wxTR_TWIST_BUTTONS | wxTR_NO_LINES | wxTR_HAS_BUTTONS);
    // Set before the tree is filled, because PopulateTreeCtrl reads the selected folders back
    // through this global and not through its own argument.
    gpIconSetsTreeCtrl = tree;
    // The globals must never name a node or a tree that is gone.
    tree->Bind(wxEVT_TREE_DELETE_ITEM, [](wxTreeEvent& event) {
        if (event.GetItem() == gpIconSetsTreeSelItemId)
            gpIconSetsTreeSelItemId.Unset();
        event.Skip();
    });
    tree->Bind(wxEVT_DESTROY, [tree](wxWindowDestroyEvent& event) {
        // The second test protects a newer tree: the end of an older one must not clear a global
        // that already names its successor.
        if (event.GetEventObject() == tree && gpIconSetsTreeCtrl == tree) {
            gpIconSetsTreeCtrl = nullptr;
            gpIconSetsTreeSelItemId.Unset();
        }
        event.Skip();
    });

    // A dark grey bar in both interfaces, focused or not.
    tree->SetHighlightColours(wxColour(60, 60, 60, 255), wxColour(60, 60, 60, 255));
    tree->ApplyHighlightBrushes();
    // AssignImageList hands the list over to the tree, which deletes it; SetImageList would leave
    // that to the caller.
    tree->AssignImageList(VxCreateIconSetTreeImageList());
    tree->SetBackgroundColour(gPaneBackgroundColor);
    tree->SetForegroundColour(gAppTextColor);
    PopulateTreeCtrl(tree);
    return tree;
}

// Lists the library afresh and rebuilds the whole tree, so item ids and node data fetched before
// the call are no longer valid after it.
void MainFrame::PopulateTreeCtrl(VxTreeCtrl* tree)
{
    if (!tree)
        return;
    wxString remembered;
    if (gAppConfig)
        gAppConfig->Read(kCurrentStockIconsKey, &remembered);

    // The selection and the remembered item are dropped before the nodes go, so that
    // OnDirTreeSelChanging has no deleted node to redraw.
    tree->UnselectAll();
    gpIconSetsTreeSelItemId.Unset();
    tree->DeleteAllItems();

    const std::vector<vxIconFamilyEntry> library =
        VxListIconLibrary(gsStockIconsRootPathname, std::time(nullptr));
    VxSetKnownIconSets(library);
    const vxIconSetTreeTargets targets = VxFillIconSetTree(*tree, library, remembered);

    // With no node under the hidden root there is nothing to select, and the current folders are
    // not assigned below.
    if (tree->GetCount() == 0)
        return;
    if (targets.toExpand.IsOk())
        tree->Expand(targets.toExpand);
    if (targets.toSelect.IsOk()) {
        tree->SelectItem(targets.toSelect);
        tree->SetFocusedItem(targets.toSelect);
    }
    tree->SetFocus();
    // Assigned after SelectItem, so that a selection handler run by it still compares with the old
    // folders and can see that they changed.
    gsCurrentStockIconsPathname = GetSelectedDirTreeCtrl();
    gsCurrentStockOverlaysPathname = GetSelectedOverlayDirTreeCtrl();
}

vxTreeDirData* MainFrame::GetCurrentDirTreeData()
{
    // The data belongs to the tree and lasts only as long as its node. The result is null without
    // a tree or when the selection carries no data, and the four getters below turn that into an
    // empty string or false.
    if (!gpIconSetsTreeCtrl)
        return nullptr;
    return VxGetTreeDirData(gpIconSetsTreeCtrl, gpIconSetsTreeCtrl->GetSelection());
}

wxString MainFrame::GetSelectedDirTreeCtrl()
{
    const vxTreeDirData* data = GetCurrentDirTreeData();
    return data ? data->IconsFolder : wxString();
}

wxString MainFrame::GetSelectedOverlayDirTreeCtrl()
{
    const vxTreeDirData* data = GetCurrentDirTreeData();
    return data ? data->OverlaysFolder : wxString();
}

bool MainFrame::IsSelectedSearchResultsDirTreeCtrl()
{
    const vxTreeDirData* data = GetCurrentDirTreeData();
    return data && data->IsSearchResults;
}

bool MainFrame::IsSelectedFamilyRootDirTreeCtrl()
{
    const vxTreeDirData* data = GetCurrentDirTreeData();
    return data && data->IsFamily;
}

void MainFrame::OnDirTreeSelChanging(wxTreeEvent&)
{
    // Works on the remembered item, the one last drawn as selected. It is unset when its node is
    // deleted, so IsOk is enough to tell that it still exists.
    if (gpIconSetsTreeCtrl && gpIconSetsTreeSelItemId.IsOk())
        VxShowIconSetNodeUnselected(*gpIconSetsTreeCtrl, gpIconSetsTreeSelItemId);
}

// Compares the new node with the globals of the last one, raises refresh flags for what differs,
// and only then stores the new values. Each comparison has to stay ahead of the assignment to the
// global it reads.
void MainFrame::OnDirTreeSelChanged(wxTreeEvent& event)
{
    if (gpIconSetsTreeCtrl && VxGetTreeDirData(gpIconSetsTreeCtrl, event.GetItem())) {
        VxShowIconSetNodeSelected(*gpIconSetsTreeCtrl, event.GetItem());
        gpIconSetsTreeSelItemId = event.GetItem();
    }

    const wxString iconsFolder = GetSelectedDirTreeCtrl();
    const wxString overlaysFolder = GetSelectedOverlayDirTreeCtrl();
    const bool isSearch = IsSelectedSearchResultsDirTreeCtrl();
    const bool isFamily = IsSelectedFamilyRootDirTreeCtrl();

    // A results node has the same icons folder as its family, so the path alone would miss a move
    // between the two. From the family to its results the path stays equal but isSearch goes from
    // false to true, and the list is refreshed.
    if (iconsFolder != gsCurrentStockIconsPathname || isSearch != gsCurrentStockIconsIsSearch) {
        gsCurrentStockIconsIsSearch = isSearch;
        m_bRefreshIconList = true;
    }
    // Moving between nodes with the same overlays folder leaves the overlay list alone.
    if (overlaysFolder != gsCurrentStockOverlaysPathname) {
        gsCurrentStockOverlaysPathname = overlaysFolder;
        m_bRefreshOverlayList = true;
    }
    gsCurrentStockIconsIsFamilyRoot = isFamily;
    // The page is asked for only when the folder changes too. Going from a family's results back
    // to the family refreshes the icons without loading the page again. This needs the old path,
    // so it comes before the assignment below.
    if (isFamily && iconsFolder != gsCurrentStockIconsPathname)
        m_bShowIntroPage = true;

    gsCurrentStockIconsPathname = iconsFolder;
    gsCurrentCustomIconsPathname = VxRedirectRelativePathname(
        gsCurrentStockIconsPathname, gsStockIconsRootPathname, gsCustomIconsRootPathname);
    // The stroke chosen for the set shown so far is kept before another loads.
    gIconSetInfo.SaveInfo();
    // For a results node this stores the family's folder, so the family is what can be found again
    // at the next start, not the search.
    if (gAppConfig)
        gAppConfig->Write(kCurrentStockIconsKey, gsCurrentStockIconsPathname);
}

// The caller owns the menu. The text after the tab in the Find label is its keyboard shortcut.
wxMenu* MainFrame::CreateIconSetTreeContextMenu()
{
    auto* menu = new wxMenu;
    AppendWithImage(*menu, ID_EDIT_FIND, _("Find\tCtrl+F"), gSmBitmap_find);
    menu->AppendSeparator();
    AppendWithImage(*menu, ID_EDIT_PROPERTIES, _("Icon Set Properties"), gSmBitmap_properties);
    return menu;
}

void MainFrame::OnDirTreeRightClick(wxTreeEvent& event)
{
    const wxTreeItemId item = event.GetItem();
    if (!gpIconSetsTreeCtrl || !item.IsOk())
        return;
    // Selected first because the menu's commands act on the selection: Find, for one, takes its
    // family from the selected node.
    gpIconSetsTreeCtrl->SelectItem(item);
    // The menu's Properties shows the clicked node as the next tick will
    // read it; a family folder holds no description, and the command then
    // shows nothing.
    const vxTreeDirData* data = VxGetTreeDirData(gpIconSetsTreeCtrl, item);
    VxLoadNodeIconSetInfo(data ? data->IconsFolder : wxString(), data && data->IsSearchResults,
                          gIconSetInfo);
    // Frees the menu when the handler ends, on whatever path it leaves.
    std::unique_ptr<wxMenu> menu(CreateIconSetTreeContextMenu());
    gLastFocusLocation = 5;
    VxPopupContextMenu(this, *menu);
}

void MainFrame::FillIconFileList()
{
    // Works from whichever node is selected now, so a caller that stores results in a node must
    // select that node first, as SelectSearchResults does.
    VxFillIconFileList(GetCurrentDirTreeData());
}

void MainFrame::FillOverlayFileList()
{
    VxFillOverlayFileList();
}

void MainFrame::UpdateIconFilesOnDisk(const wxString& folder)
{
    VxUpdateIconFilesOnDisk(folder);
}

void MainFrame::AddCustomIconsToFileList()
{
    // The folder comes from the global that OnDirTreeSelChanged and SetCurrentFolders derive from
    // the selection, so one of them has to run before this for the icons to match the selected
    // node.
    VxAddCustomIconsToFileList(gsCurrentCustomIconsPathname, gsaIconFiles, gsaSmallIconFiles);
}
