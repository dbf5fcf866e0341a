#pragma once

// The four path lists behind the icon and overlay panes, built from the
// library folders of the node selected in the icon-set tree. On the way the
// node's description is read into gIconSetInfo, a pending packed data file is
// unpacked, pending "_update" lists are applied and the user's SVG icons of
// the same set are merged in by name. No window is needed.

#include <wx/arrstr.h>
#include <wx/string.h>

class vxIconsetInfo;
class vxTreeDirData;

// The description of a tree node as the panes and the commands read it in
// gIconSetInfo: a set's own description with the family-wide values of its
// family's "Overlays" description over it (as the composers read an icon's
// set, so that the preview and the written files agree; without a family
// description the set's own dark-mode pairs are dropped); for a "Search
// Results" node the family's "Overlays" description named
// "<search results>"; nothing for a folder without a description (a family
// node) or no folder.
void VxLoadNodeIconSetInfo(const wxString& iconsFolder, bool isSearch, vxIconsetInfo& info);

// Rebuilds gsaIconFiles and gsaSmallIconFiles for gsCurrentStockIconsPathname
// and reads that node's description into gIconSetInfo (VxLoadNodeIconSetInfo).
// A "Search Results" node (gsCurrentStockIconsIsSearch) takes the result
// lists of selectedNode, the tree's selected node (may be null). An empty
// folder leaves both lists.
void VxFillIconFileList(const vxTreeDirData* selectedNode);

// Rebuilds gsaOverlayFiles and gsaSmallOverlayFiles for
// gsCurrentStockOverlaysPathname; gIconSetInfo is left as it is. An empty
// folder leaves both lists.
void VxFillOverlayFileList();

// Applies and deletes <folder>/_update: every line "-<name>" deletes that
// file of the folder; other lines are ignored. A name that is not a plain
// file name of the folder deletes nothing.
void VxUpdateIconFilesOnDisk(const wxString& folder);

// The stock icons of a set: those of the description's icon list, or without
// one the "*.vxvi" files of iconsFolder (up to info.NIcons when that is not
// 0). With the description's filled variants only the plain or only the
// filled ones pass. With a smallFolder an icon needs its twin there, which
// goes to smallIcons. Appends to both lists.
void VxListSetIconFiles(const wxString& iconsFolder, const wxString& smallFolder,
                        const vxIconsetInfo& info, bool filled, wxArrayString& icons,
                        wxArrayString& smallIcons);

// Merges the SVG icons of the user's folder of a set into the lists: each
// goes before the first entry whose base name is greater (by character
// code), or at the end. With a "small" folder an icon needs its twin there,
// inserted at the same index (never past the end of the small list).
void VxAddCustomIconsToFileList(const wxString& customFolder, wxArrayString& icons,
                                wxArrayString& smallIcons);

// The overlays of a folder by their corner-less names: the "*.4.vxvi" files
// without ".mask.", each named with ".vxvi" in place of ".4.vxvi"; sorted.
wxArrayString VxListOverlayFiles(const wxString& folder);
