#pragma once

// The state of the icon library browser that the other panes and commands
// read: the icon-set tree, the node selected in it (its folders and kind),
// and the file lists behind the icon and overlay panes. Main thread only.

#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/treebase.h>

#include "browser/IconSetTreeCtrl.h"
#include "library/IconsetInfo.h"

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

// Every value above back to its start (null tree, no node, empty lists).
void VxResetBrowserGlobals();
