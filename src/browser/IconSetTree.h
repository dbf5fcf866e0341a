#pragma once

// The icon-set tree's nodes as the window shows them: the image list, the
// nodes of families and sets with their data, and the look of a node as it
// gains and loses the selection.

#include <vector>

#include <wx/bitmap.h>
#include <wx/bmpbndl.h>
#include <wx/colour.h>
#include <wx/treebase.h>

#include "browser/IconSetLibrary.h"

class VxTreeCtrl;
class vxTreeDirData;
class wxImageList;

// One image of the tree: the bundle's bitmap at size x size pixels, scaled
// down to fit when larger than the cell, centred on a transparent cell x cell
// bitmap and lifted by `lift` pixels. An invalid bundle gives an empty cell.
wxBitmap VxFitBitmapInCell(const wxBitmapBundle& bundle, int size, int cell, int lift);

// The nine images of the tree in the order of vxIconSetTreeImage, each at
// gSmallIconSize in a cell of ScreenScale(24) pixels. The caller owns it.
wxImageList* VxCreateIconSetTreeImageList();

// Label colours of family and "Search Results" nodes and of set nodes, for
// the interface mode of the run.
wxColour VxIconSetTreeFamilyColour();
wxColour VxIconSetTreeSetColour();

struct vxIconSetTreeTargets {
    wxTreeItemId toExpand;
    wxTreeItemId toSelect;
};

// Adds the hidden root "root" and one node per family and set of the library
// to an empty tree. rememberedPath names the icons folder to reopen: its
// family is the node to expand, its node the one to select; an empty path
// takes the first family for both.
vxIconSetTreeTargets VxFillIconSetTree(VxTreeCtrl& tree,
                                       const std::vector<vxIconFamilyEntry>& library,
                                       const wxString& rememberedPath);

// The node's data, or null (no tree, no node, the root).
vxTreeDirData* VxGetTreeDirData(const VxTreeCtrl* tree, const wxTreeItemId& item);

// A selected node other than a family is bold; every node keeps its kind's
// colour.
void VxShowIconSetNodeSelected(VxTreeCtrl& tree, const wxTreeItemId& item);
// Gives a node that lost the selection its look back: only families and new
// sets stay bold.
void VxShowIconSetNodeUnselected(VxTreeCtrl& tree, const wxTreeItemId& item);
