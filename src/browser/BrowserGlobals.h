#pragma once

// The state of the icon library browser that the other panes and commands
// read: the icon-set tree, the node selected in it (its folders and kind),
// and the file lists behind the icon and overlay panes. Main thread only.

#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/treebase.h>

#include "browser/IconSetTreeCtrl.h"
#include "library/IconsetInfo.h"

class vxToggleButton;
class wxPanel;
class wxSizer;
class wxSlider;
class wxWebView;

// The tree, or null before the main window built it and after it is gone.
extern VxTreeCtrl* gpIconSetsTreeCtrl;
// The node selected last, so that the next selection change can give it its
// normal look back; unset when the tree is refilled or the node deleted.
extern wxTreeItemId gpIconSetsTreeSelItemId;

// The selected node: its icons folder (a set folder, or the family folder
// for a family or "Search Results" node; empty without a selection), its
// family's "Overlays" folder, and the user's folder of the same place below
// the custom icons root.
extern wxString gsCurrentStockIconsPathname;
extern wxString gsCurrentStockOverlaysPathname;
extern wxString gsCurrentCustomIconsPathname;
// The kind of the selected node (gsCurrentStockIconsIsSearch, a "Search
// Results" node, is declared with gIconSetInfo).
extern bool gsCurrentStockIconsIsFamilyRoot;

// Full paths behind the panes. The small lists hold the twin of each entry
// of their large list, index for index, when both were filled by the same
// rule: compare the lengths before pairing.
extern wxArrayString gsaIconFiles;
extern wxArrayString gsaSmallIconFiles;
// Overlays by their corner-less name "<name>.vxvi", sorted.
extern wxArrayString gsaOverlayFiles;
extern wxArrayString gsaSmallOverlayFiles;
// The result lists of the selected "Search Results" node.
extern wxArrayString gsaSearchResultsIconFiles;
extern wxArrayString gsaSearchResultsSmallIconFiles;

// The name (file name without folder and extension) of the icon the icon
// pane selects and shows at its next fill, after "Locate Icon In Set"; the
// fill empties it once it found the icon.
extern wxString gsIconToLocate;

// Parts of the icon pane, set by the main window when it builds the pane and
// null again when the window goes: the family introduction page (null when
// no web view could be made), the pane's vertical sizer (items 1 to 4: the
// separator strip, a spacer, the row of view options, a spacer), the strip,
// the thumbnail size slider and the three view option toggles.
extern wxWebView* gpIconSetWebviewWnd;
extern wxSizer* gpIconPanelVSizer;
extern wxPanel* spanelIconPanelSeparator0;
extern wxSlider* gpIconPaneSizeSlider;
extern vxToggleButton* gpIconPanelDarkModeBtn;
extern vxToggleButton* gpIconPanelFilledBtn;
extern vxToggleButton* gpIconPanelBackgroundBtn;

// Every value above back to its start (null tree, no node, empty lists),
// and no icon set's description shown (gIconSetInfo empty).
void VxResetBrowserGlobals();
