#pragma once

// The captions of the icon-set tree, icon and overlay panes. Each begins with
// a no-break space, which keeps the caption off the pane's edge.

#include <cstddef>

#include <wx/string.h>

class vxTreeDirData;

// The icon pane's caption for the selected node (null: no selection) showing
// that many icons: the family's display name alone for a family node; the
// search text and the count for search results; else the family, " - ",
// the set folder and the count.
wxString VxIconPaneCaption(const vxTreeDirData* node, size_t iconCount);
// "Overlays (n)".
wxString VxOverlayPaneCaption(size_t overlayCount);
// "Icon Sets".
wxString VxIconSetsPaneCaption();
