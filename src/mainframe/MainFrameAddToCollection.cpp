// Adding the current selection's composed icons to the current collection
// document: every icon with every overlay (Add to Collection), or the one
// composed icon the generation pane shows (Add This to Collection).

#include <wx/filename.h>
#include <wx/utils.h>

#include <algorithm>

#include "app/OptionGlobals.h"
#include "collections/IconCollectionView.h"
#include "generation/CurrentSelection.h"
#include "library/IconFileNames.h"
#include "library/IconsetInfo.h"
#include "mainframe/MainFrame.h"

namespace {

// Where new items go: in front of the selected block, or at the end when
// nothing is selected or the selection reaches the last item. The old
// selection is cleared and the view frozen; the caller thaws it.
int TakeInsertionPoint(VxIconCollectionView& view)
{
    const wxArrayInt selection = view.GetSortedSelections();
    int index = -1;
    if (!selection.empty()) {
        if (selection.back() != view.GetCount() - 1)
            index = selection.front();
        view.ClearSelections();
    }
    view.Freeze();
    return index == -1 ? view.GetCount() : index;
}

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

    vxCollectionUndoRedo* record = view->CreateUndoRedo(vxUNDO_ADD);
    const int first = TakeInsertionPoint(*view);
    int index = first;
    for (const wxString& path : gsaSelectedIconFiles) {
        wxString iconFile, set, family;
        VxSplitLibraryIconPath(path, iconFile, set, family);
        // Icons found by a search keep their own set's colorize mode and
        // dark-mode colours; one look-up per icon serves all its overlays.
        vxIconCustomization customization =
            PaneCustomization(GetColorizationModeFromIconFilename(path));
        if (gbIconPanelDarkMode)
            customization.GetDarkModeColorsFromIconFilename(path);
        for (size_t j = 0; j < perIcon; ++j) {
            const wxString overlayFile = overlays > 0 ? overlayFiles[j] : wxString();
            view->AddIconToCollection(MakeGeneratedIconName(iconFile, overlayFile), iconFile,
                                      overlayFile, family, set, gIconSetInfo.HasBackgroundOption,
                                      customization, index);
            view->Select(index, true);
            ++index;
        }
    }
    record->RecordAddCommand(first, static_cast<int>(icons * perIcon));
    view->SetModified(true);
    view->Thaw();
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

    vxCollectionUndoRedo* record = view->CreateUndoRedo(vxUNDO_ADD);
    const int first = TakeInsertionPoint(*view);
    // The shown set's colorize mode and dark-mode colours.
    vxIconCustomization customization = PaneCustomization(gIconSetInfo.Colorization);
    if (gbIconPanelDarkMode)
        customization.SetDarkModeColorTransformation(gIconSetInfo.DarkModeColorsFrom,
                                                      gIconSetInfo.DarkModeColorsTo);
    view->AddIconToCollection(MakeGeneratedIconName(iconFile, overlayFile), iconFile, overlayFile,
                              family, set, gIconSetInfo.HasBackgroundOption, customization, first);
    view->Select(first, true);
    record->RecordAddCommand(first, 1);
    view->SetModified(true);
    view->Thaw();
}

void MainFrame::OnUpdateAddToCollection(wxUpdateUIEvent& event)
{
    event.Enable(!gsaSelectedIconFiles.IsEmpty());
}

void MainFrame::OnUpdateAddThisToCollection(wxUpdateUIEvent& event)
{
    event.Enable(!gsaSelectedIconFiles.IsEmpty());
}
