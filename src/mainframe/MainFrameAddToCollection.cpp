// Adding the current selection's composed icons to the current collection
// document: every icon with every overlay (Add to Collection), or the one
// composed icon the generation pane shows (Add This to Collection).

#include <wx/filename.h>
#include <wx/utils.h>

#include <algorithm>
#include <vector>

#include "app/GenerationPaneOptions.h"
#include "app/IconPanelOptions.h"
#include "collections/CollectionDocument.h"
#include "collections/IconCollectionView.h"
#include "generation/CurrentSelection.h"
#include "library/IconFileNames.h"
#include "library/IconsetInfo.h"
#include "mainframe/MainFrame.h"

namespace {

// The generation pane's settings for an icon of the given colorize mode;
// overlay offset, line stroke and the rest come from the set shown.
vxIconCustomization PaneCustomization(int colorizeMode)
{
    return vxIconCustomization(gGenerationPaneOverlayPos, gbGenerationPanelColorizeIcons,
                               gGenerationPanelColorColorizeIcons,
                               gbGenerationPanelColorizeOverlays,
                               gGenerationPanelColorColorizeOverlays, colorizeMode,
                               giGenerationPanelOpacityIcons, gIconSetInfo.OverlayOffset,
                               gbIconPanelDarkMode ? 1 : 0, gbIconPanelBackground,
                               gbGenerationPanelColorizeBackground,
                               gGenerationPanelColorColorizeBackground,
                               gIconSetInfo.GetLineStroke());
}

} // namespace

VxIconCollectionView* MainFrame::GetOrCreateDocumentCollection()
{
    VxIconCollectionView* view = GetCurrentDocumentCollection();
    if (!view) {
        CreateNewDocumentCollection();
        view = GetCurrentDocumentCollection();
    }
    return view;
}

void MainFrame::OnAddToCollection(wxCommandEvent&)
{
    wxBusyCursor busy;
    VxIconCollectionView* view = GetOrCreateDocumentCollection();
    if (!view)
        return;
    ShowDocumentsPaneLater();
    const size_t icons = gsaSelectedIconFiles.GetCount();
    if (icons == 0)
        return;
    const size_t overlays = gsaSelectedOverlayFiles.GetCount();
    const size_t perIcon = std::max<size_t>(overlays, 1);

    // The overlays' file names, the same for every icon.
    wxArrayString overlayFiles;
    for (const wxString& path : gsaSelectedOverlayFiles)
        overlayFiles.Add(wxFileName(path).GetFullName());

    // One item per icon and overlay, added as one block under one undo
    // record where added icons go.
    std::vector<vxCollectionItem> items;
    for (const wxString& path : gsaSelectedIconFiles) {
        vxCollectionItem item;
        VxSplitLibraryIconPath(path, item.iconFile, item.iconSet, item.family);
        item.hasBackground = gIconSetInfo.HasBackgroundOption;
        // Icons found by a search keep their own set's colorize mode and
        // dark-mode colours; one look-up per icon serves all its overlays.
        item.customization = PaneCustomization(GetColorizationModeFromIconFilename(path));
        if (gbIconPanelDarkMode)
            item.customization.GetDarkModeColorsFromIconFilename(path);
        for (size_t j = 0; j < perIcon; ++j) {
            item.overlayFile = overlays > 0 ? overlayFiles[j] : wxString();
            item.name = MakeGeneratedIconName(item.iconFile, item.overlayFile);
            items.push_back(item);
        }
    }
    view->InsertItems(items);
}

void MainFrame::OnAddThisToCollection(wxCommandEvent&)
{
    wxBusyCursor busy;
    VxIconCollectionView* view = GetOrCreateDocumentCollection();
    if (!view)
        return;
    ShowDocumentsPaneLater();
    wxString iconFile, overlayFile, family, set;
    if (gsaSelectedIconFiles.IsEmpty() ||
        !GetCurrentComposedIcon(iconFile, overlayFile, family, set))
        return;

    vxCollectionItem item;
    item.name = MakeGeneratedIconName(iconFile, overlayFile);
    item.iconFile = iconFile;
    item.overlayFile = overlayFile;
    item.family = family;
    item.iconSet = set;
    item.hasBackground = gIconSetInfo.HasBackgroundOption;
    // The shown set's colorize mode and dark-mode colours.
    item.customization = PaneCustomization(gIconSetInfo.Colorization);
    if (gbIconPanelDarkMode)
        item.customization.SetDarkModeColorTransformation(gIconSetInfo.DarkModeColorsFrom,
                                                          gIconSetInfo.DarkModeColorsTo);
    view->InsertItems({item});
}

void MainFrame::OnUpdateAddToCollection(wxUpdateUIEvent& event)
{
    event.Enable(!gsaSelectedIconFiles.IsEmpty());
}

void MainFrame::OnUpdateAddThisToCollection(wxUpdateUIEvent& event)
{
    event.Enable(!gsaSelectedIconFiles.IsEmpty());
}
