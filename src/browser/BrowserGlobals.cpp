/*
 * Defines the shared state of the icon browser with its empty starting values, and one function
 * that puts it back to them. The pointers are plain, and the reset only forgets them: it destroys
 * no window or sizer. IconFileLists.cpp reads the selected folders from here and writes the file
 * lists back.
 */
#include "browser/BrowserGlobals.h"

#include "library/IconsetInfo.h"

VxTreeCtrl* gpIconSetsTreeCtrl = nullptr;
wxTreeItemId gpIconSetsTreeSelItemId;
wxString gsCurrentStockIconsPathname;
wxString gsCurrentStockOverlaysPathname;
wxString gsCurrentCustomIconsPathname;
bool gsCurrentStockIconsIsFamilyRoot = false;
wxArrayString gsaIconFiles;
wxArrayString gsaSmallIconFiles;
wxArrayString gsaOverlayFiles;
wxArrayString gsaSmallOverlayFiles;
wxArrayString gsaSearchResultsIconFiles;
wxArrayString gsaSearchResultsSmallIconFiles;
wxString gsIconToLocate;
wxWebView* gpIconSetWebviewWnd = nullptr;
wxSizer* gpIconPanelVSizer = nullptr;
wxPanel* spanelIconPanelSeparator0 = nullptr;
wxSlider* gpIconPaneSizeSlider = nullptr;
vxToggleButton* gpIconPanelDarkModeBtn = nullptr;
vxToggleButton* gpIconPanelFilledBtn = nullptr;
vxToggleButton* gpIconPanelBackgroundBtn = nullptr;

void VxResetBrowserGlobals()
{
    gpIconSetsTreeCtrl = nullptr;
    // An item id means something only to the tree that issued it, so it goes together with the
    // tree pointer.
    gpIconSetsTreeSelItemId.Unset();
    gsCurrentStockIconsPathname.clear();
    gsCurrentStockOverlaysPathname.clear();
    gsCurrentCustomIconsPathname.clear();
    // This flag describes the same selected node as the paths above, so it has to be reset with
    // them.
    gsCurrentStockIconsIsSearch = false;
    gsCurrentStockIconsIsFamilyRoot = false;
    gsaIconFiles.Clear();
    gsaSmallIconFiles.Clear();
    gsaOverlayFiles.Clear();
    gsaSmallOverlayFiles.Clear();
    gsaSearchResultsIconFiles.Clear();
    gsaSearchResultsSmallIconFiles.Clear();
    gsIconToLocate.clear();
    gpIconSetWebviewWnd = nullptr;
    gpIconPanelVSizer = nullptr;
    spanelIconPanelSeparator0 = nullptr;
    gpIconPaneSizeSlider = nullptr;
    gpIconPanelDarkModeBtn = nullptr;
    gpIconPanelFilledBtn = nullptr;
    gpIconPanelBackgroundBtn = nullptr;
    gIconSetInfo.Empty();
}
