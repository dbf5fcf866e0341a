/*
 * Turns the selection lists into counts, a shown index, file names and a customisation record.
 * Pane selections are first copied into the global path lists; the counting and clamping functions
 * then derive the number of composed icons and hold the shown index inside it. The composed-icon
 * getter works from the lists at the moment of the call, so after a list changes without a recount
 * it already sees the new entries while the three counts are still the old ones. The collection
 * getter is separate and reads the current collection's view.
 */
#include "generation/CurrentSelection.h"

#include "app/FilePaths.h"
#include "app/GenerationPaneOptions.h"
#include "app/IconPanelOptions.h"
#include "collections/IconCollectionView.h"
#include "library/IconsetInfo.h"
#include "ui/ThumbnailCtrl.h"

wxArrayString gsaSelectedIconFiles;
wxArrayString gsaSelectedSmallIconFiles;
wxArrayString gsaSelectedOverlayFiles;
wxArrayString gsaSelectedSmallOverlayFiles;
int gSelectedIconCount = 0;
int gSelectedOverlayCount = 0;
int gGeneratedIconCount = 0;
int gGenationPanelDisplayIconIndex = 0;

namespace {

// The last entry of a path and what comes before it; a path without "/" is
// all name.
void SplitLast(const wxString& path, wxString& folder, wxString& name)
{
    folder.clear();
    VxSplitPathName(path, folder, name);
}

} // namespace

void VxFillSelectedFileList(const wxThumbnailCtrl* view, const wxArrayString& files,
                            const wxArrayString& smallFiles, wxArrayString& selected,
                            wxArrayString& selectedSmall)
{
    selected.Clear();
    selectedSmall.Clear();
    if (!view)
        return;
    // Equal lengths are the sign that both lists share their indexes; otherwise a small path could
    // belong to another icon.
    const bool paired = files.GetCount() == smallFiles.GetCount();
    for (int index : view->GetSortedSelections()) {
        if (index < 0 || static_cast<size_t>(index) >= files.GetCount())
            continue;
        selected.Add(files[index]);
        if (paired)
            selectedSmall.Add(smallFiles[index]);
    }
}

void VxCalculateGeneratedIconCount()
{
    gSelectedIconCount = static_cast<int>(gsaSelectedIconFiles.GetCount());
    gSelectedOverlayCount = static_cast<int>(gsaSelectedOverlayFiles.GetCount());
    // 4 icons with 3 overlays make 12; with no overlays the factor is 1 and they make 4.
    gGeneratedIconCount = gSelectedIconCount * (gSelectedOverlayCount > 0 ? gSelectedOverlayCount : 1);
    if (gGenationPanelDisplayIconIndex < 0)
        gGenationPanelDisplayIconIndex = 0;
    if (gGenationPanelDisplayIconIndex >= gGeneratedIconCount)
        gGenationPanelDisplayIconIndex = gGeneratedIconCount > 0 ? gGeneratedIconCount - 1 : 0;
}

int VxClampDisplayIconIndex()
{
    const int icons = static_cast<int>(gsaSelectedIconFiles.GetCount());
    const int overlays = static_cast<int>(gsaSelectedOverlayFiles.GetCount());
    const int count = icons * (overlays > 0 ? overlays : 1);
    // The upper bound comes first: without icons count is 0, the index becomes -1, and the next
    // test lifts it to 0.
    if (gGenationPanelDisplayIconIndex >= count)
        gGenationPanelDisplayIconIndex = count - 1;
    if (gGenationPanelDisplayIconIndex < 0)
        gGenationPanelDisplayIconIndex = 0;
    return gGenationPanelDisplayIconIndex;
}

// With 3 overlays, index 7 is icon entry 2 (7 / 3) with overlay entry 1 (7 % 3). With one overlay
// or none the index is the icon entry itself.
void VxComposedIconEntries(int index, int overlayCount, int& iconEntry, int& overlayEntry)
{
    if (overlayCount >= 2) {
        iconEntry = index / overlayCount;
        overlayEntry = index % overlayCount;
    } else {
        iconEntry = index;
        overlayEntry = overlayCount == 1 ? 0 : -1;
    }
}

bool GetCurrentComposedIcon(wxString& icon, wxString& overlay, wxString& family, wxString& set)
{
    const int icons = static_cast<int>(gsaSelectedIconFiles.GetCount());
    const int overlays = static_cast<int>(gsaSelectedOverlayFiles.GetCount());
    if (icons == 0)
        return false;
    // Clamps a local copy, so unlike VxClampDisplayIconIndex this read leaves the global index as
    // it was.
    int index = gGenationPanelDisplayIconIndex;
    const int count = icons * (overlays > 0 ? overlays : 1);
    if (index >= count)
        index = count - 1;
    if (index < 0)
        index = 0;
    int iconEntry = 0, overlayEntry = -1;
    VxComposedIconEntries(index, overlays, iconEntry, overlayEntry);
    // Set comes before family here, the reverse of this function's own parameter order.
    VxSplitLibraryIconPath(gsaSelectedIconFiles[iconEntry], icon, set, family);
    if (overlayEntry >= 0) {
        wxString folder;
        SplitLast(gsaSelectedOverlayFiles[overlayEntry], folder, overlay);
    }
    return true;
}

void GetCurrentIconCustomization(vxIconCustomization& customization)
{
    vxIconCustomization record(
        gGenerationPaneOverlayPos, gbGenerationPanelColorizeIcons,
        gGenerationPanelColorColorizeIcons, gbGenerationPanelColorizeOverlays,
        gGenerationPanelColorColorizeOverlays, gIconSetInfo.Colorization,
        giGenerationPanelOpacityIcons, gIconSetInfo.OverlayOffset, gbIconPanelDarkMode ? 1 : 0,
        gbIconPanelBackground, gbGenerationPanelColorizeBackground,
        gGenerationPanelColorColorizeBackground, gIconSetInfo.LineStroke);
    if (gbIconPanelDarkMode)
        record.SetDarkModeColorTransformation(gIconSetInfo.DarkModeColorsFrom,
                                              gIconSetInfo.DarkModeColorsTo);
    // Assigning a freshly built record replaces what the caller's record held, such as dark-mode
    // colours from an earlier call.
    customization = record;
}

bool GetCurrentCollectionIcon(wxString& name, wxString& icon, wxString& overlay,
                              wxString& family, wxString& set,
                              vxIconCustomization& customization)
{
    VxIconCollectionView* view = VxGetCurrentCollection();
    if (!view)
        return false;
    const wxArrayInt selected = view->GetSortedSelections();
    if (selected.size() != 1)
        return false;
    const vxIconThumbnailItem* item = view->GetItem(selected[0]);
    if (!item)
        return false;
    name = item->name;
    icon = item->iconFile;
    overlay = item->overlayFile;
    family = item->family;
    set = item->iconSet;
    item->GetIconCustomization(customization);
    return true;
}
