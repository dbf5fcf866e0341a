#include "browser/BrowserGlobals.h"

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

void VxResetBrowserGlobals()
{
    gpIconSetsTreeCtrl = nullptr;
    gpIconSetsTreeSelItemId.Unset();
    gsCurrentStockIconsPathname.clear();
    gsCurrentStockOverlaysPathname.clear();
    gsCurrentCustomIconsPathname.clear();
    gsCurrentStockIconsIsSearch = false;
    gsCurrentStockIconsIsFamilyRoot = false;
    gsaIconFiles.Clear();
    gsaSmallIconFiles.Clear();
    gsaOverlayFiles.Clear();
    gsaSmallOverlayFiles.Clear();
    gsaSearchResultsIconFiles.Clear();
    gsaSearchResultsSmallIconFiles.Clear();
}
