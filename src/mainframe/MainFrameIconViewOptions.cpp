// The icon pane's view options (thumbnail size, dark-mode icons, filled icons,
// icon background), the context menus of the icon and overlay views, and the
// commands that hand their selections to the current collection.

#include <algorithm>
#include <memory>

#include <wx/fileconf.h>
#include <wx/menu.h>
#include <wx/slider.h>

#include "app/ApplicationGlobals.h"
#include "app/ConfigStore.h"
#include "app/IconPanelOptions.h"
#include "app/OutsideProgramOptions.h"
#include "ui/SharedBitmaps.h"
#include "browser/BrowserGlobals.h"
#include "collections/IconCollectionView.h"
#include "collections/IconThumbnailCtrl.h"
#include "collections/OverlayThumbnailCtrl.h"
#include "generation/CurrentSelection.h"
#include "generation/GenerationReportCtrl.h"
#include "mainframe/CommandIds.h"
#include "mainframe/MainFrame.h"
#include "mainframe/PaneNames.h"
#include "ui/ContextMenuPopup.h"
#include "ui/ToggleButton.h"

namespace {

// The icon is set before the item is appended, because some platforms read an item's bitmap only
// when the item joins the menu. The menu takes ownership of the item. An image that is not Ok
// leaves a plain text entry.
void AppendWithImage(wxMenu& menu, int id, const wxString& label, const wxBitmapBundle& image)
{
    auto* item = new wxMenuItem(&menu, id, label);
    if (image.IsOk())
        item->SetBitmap(image);
    menu.Append(item);
}

void WriteOption(const char* key, bool value)
{
    if (gAppConfig)
        gAppConfig->Write(key, value);
}

void RedrawPreview()
{
    if (gpGenerationWnd)
        gpGenerationWnd->ForceRedrawNow();
}

} // namespace

// ---- view options

void MainFrame::OnSetIconSizeValue(wxScrollEvent&)
{
    // Without the slider nothing is read, stored or resized. From here on the two views and the
    // config are each checked separately, so a missing one doesn't stop the others.
    if (!gpIconPaneSizeSlider)
        return;
    gIconDisplaySize = gpIconPaneSizeSlider->GetValue();
    if (gAppConfig)
        gAppConfig->Write("Options/IconDisplaySize", static_cast<long>(gIconDisplaySize));
    if (gpStockIconsThumbnail)
        gpStockIconsThumbnail->SetThumbnailImageSize(wxSize(gIconDisplaySize, gIconDisplaySize));
    // Overlays are shown at half the icon size but never below 40 pixels: an icon size of 128
    // gives 64, while 64 would give 32 and is raised to 40.
    const int overlay = std::max(40, gIconDisplaySize / 2);
    if (gpStockOverlaysThumbnail)
        gpStockOverlaysThumbnail->SetThumbnailImageSize(wxSize(overlay, overlay));
}

// Pushes the global look flags into both thumbnail views, so callers must change the flags first.
// The cached bitmaps are dropped before Refresh, since thumbnails drawn with the old look would
// otherwise be painted again. A view that doesn't exist is a null pointer, which stays null
// through the cast and is skipped.
void MainFrame::ApplyIconViewLook()
{
    for (vxBrowserThumbnailCtrl* view :
         {static_cast<vxBrowserThumbnailCtrl*>(gpStockIconsThumbnail),
          static_cast<vxBrowserThumbnailCtrl*>(gpStockOverlaysThumbnail)}) {
        if (!view)
            continue;
        view->SetDarkView(gbIconPanelDarkMode);
        view->SetShowBackground(gbIconPanelBackground);
        view->ResetCachedBitmaps();
        view->Refresh();
    }
}

void MainFrame::OnSetIconViewDarkMode(wxCommandEvent&)
{
    // The switch has already changed gbIconPanelDarkMode.
    WriteOption("Options/IconPanelDarkMode", gbIconPanelDarkMode);
    ApplyIconViewLook();
    RedrawPreview();
}

// The menu command has to flip the flag itself, unlike the switch, which has done so by the time
// its handler runs. It then copies the new state to the button, so that the two controls agree,
// and lets OnSetIconViewDarkMode save and redraw.
void MainFrame::OnDarkMode(wxCommandEvent& event)
{
    gbIconPanelDarkMode = !gbIconPanelDarkMode;
    if (gpIconPanelDarkModeBtn) {
        gpIconPanelDarkModeBtn->value = gbIconPanelDarkMode;
        gpIconPanelDarkModeBtn->paintNow();
    }
    OnSetIconViewDarkMode(event);
}

void MainFrame::OnUpdateDarkMode(wxUpdateUIEvent& event)
{
    event.Check(gbIconPanelDarkMode);
}

// Unlike the dark-mode and background options, this one doesn't call ApplyIconViewLook: the set
// has to be listed again, not just repainted. Several quick clicks only set the same flag again.
void MainFrame::OnSetIconViewFilled(wxCommandEvent&)
{
    WriteOption("Options/IconPanelFilled", gbIconPanelFilled);
    // The next tick lists the set again, once, with the final state.
    m_bRefreshIconList = true;
}

void MainFrame::OnSetIconViewBackground(wxCommandEvent&)
{
    WriteOption("Options/IconPanelBackground", gbIconPanelBackground);
    ApplyIconViewLook();
    RedrawPreview();
}

// ---- context menus

wxMenu* MainFrame::CreateIconContextMenu()
{
    // Builds one of two menus. Search results get the locate command but none of the commands that
    // edit, rename or delete. Null means that no menu is to be shown: there is no view, or the
    // search found nothing. An ordinary set with no icons still gets its menu. The caller owns the
    // result.
    const vxIconThumbnailCtrl* view = gpStockIconsThumbnail;
    const bool search = view && view->m_bIsSearchResults;
    if (!view || (search && view->GetCount() == 0))
        return nullptr;

    auto* menu = new wxMenu;
    if (search) {
        AppendWithImage(*menu, ID_LOCATE_ICON, _("Locate Icon In Set"), gSmBitmap_location);
        menu->AppendSeparator();
    }
    AppendWithImage(*menu, ID_ADD_ICONS_TO_COLLECTION, _("Add To Collection"),
                    gSmBitmap_add_to_collection_menu);
    AppendWithImage(*menu, ID_CREATE_GENERATED_ICON_FILES, _("Create Icon Files...\tF3"),
                    gSmBitmap_generate_icons);
    if (!search) {
        menu->AppendSeparator();
        AppendWithImage(*menu, ID_EDIT_ICON, _("Edit Icon"), gSmBitmap_edit);
        auto* editors = new wxMenu;
        // Each editor's command id is ID_EDIT_ICON_WITH plus its index in the name list, so the
        // third name gets offset 2. Ten entries at most use offsets 0 to 9; raising the limit
        // needs more ids kept free after the base id.
        for (size_t i = 0; i < gsaKnownVectorEditorNames.GetCount() && i < 10; ++i)
            editors->Append(ID_EDIT_ICON_WITH + static_cast<int>(i), gsaKnownVectorEditorNames[i]);
        // The submenu belongs to the parent menu once it is appended. With no known editor the
        // entry stays visible but greyed, so an empty submenu can't be opened.
        menu->AppendSubMenu(editors, _("Edit Icon With"))
            ->Enable(!gsaKnownVectorEditorNames.IsEmpty());
        AppendWithImage(*menu, ID_DUPLICATE_ICON, _("Duplicate For Edition\tCtrl+D"),
                        gSmBitmap_duplicate);
        menu->Append(ID_VIEW_ICON_IN_FOLDER, _("View In Folder..."));
        // The menu is built anew for every right click, so the check mark is simply taken from the
        // flag at that moment.
        menu->AppendCheckItem(ID_DARK_MODE, _("Dark Mode Icons"))->Check(gbIconPanelDarkMode);
        menu->AppendSeparator();
        menu->Append(ID_RENAME_ICON, _("Rename..."));
        menu->Append(ID_DELETE_ICON, _("Delete"));
    }
    menu->AppendSeparator();
    AppendWithImage(*menu, ID_EDIT_FIND, _("Find..."), gSmBitmap_find);
    menu->Append(ID_EDIT_SELECT_ALL, _("Select All"));
    menu->Append(ID_EDIT_SELECT_NONE, _("Select None"));
    menu->AppendSeparator();
    AppendWithImage(*menu, ID_EDIT_PROPERTIES, _("Icon Set Properties"), gSmBitmap_properties);
    return menu;
}

wxMenu* MainFrame::CreateOverlayContextMenu()
{
    auto* menu = new wxMenu;
    AppendWithImage(*menu, ID_ADD_OVERLAYS_TO_COLLECTION, _("Apply To Collection"),
                    gSmBitmap_add_to_collection_menu);
    menu->AppendSeparator();
    menu->Append(ID_EDIT_SELECT_ALL, _("Select All"));
    menu->Append(ID_EDIT_SELECT_NONE, _("Select None"));
    return menu;
}

void MainFrame::OnIconsRightClick(wxThumbnailEvent&)
{
    // A popup menu isn't owned by the window it opens over, so the unique_ptr deletes it, with its
    // items and submenu, when the handler ends.
    std::unique_ptr<wxMenu> menu(CreateIconContextMenu());
    if (!menu)
        return;
    // Records 1 for the icon view, where the overlay handler records 2. It is set before the
    // popup, so a command chosen from the menu already finds the new value.
    gLastFocusLocation = 1;
    VxPopupContextMenu(this, *menu);
}

void MainFrame::OnOverlaysRightClick(wxThumbnailEvent&)
{
    std::unique_ptr<wxMenu> menu(CreateOverlayContextMenu());
    gLastFocusLocation = 2;
    VxPopupContextMenu(this, *menu);
}

// ---- the selections into the current collection

void MainFrame::ShowDocumentsPaneLater()
{
    // Queues the command that shows the documents pane, so the pane opens after the current
    // handler has returned. It is sent only when the pane is known to the manager and hidden; a
    // pane already on screen is left alone.
    wxAuiPaneInfo& pane = m_mgr.GetPane(kVxPaneDocuments);
    if (pane.IsOk() && !pane.IsShown()) {
        wxCommandEvent show(wxEVT_MENU, ID_VIEW_ICON_COLLECTIONS_WINDOW);
        AddPendingEvent(show);
    }
}

// Hands the selected icons to the current collection as XML text. The pane is asked for before the
// selection is checked, so it opens even when nothing is selected. An empty text is never passed
// on.
void MainFrame::OnAddIconsToCollection(wxCommandEvent&)
{
    VxIconCollectionView* view = GetCurrentDocumentCollection();
    if (!view)
        return;
    ShowDocumentsPaneLater();
    if (!gpStockIconsThumbnail)
        return;
    const wxArrayInt selection = gpStockIconsThumbnail->GetSortedSelections();
    if (selection.empty())
        return;
    const wxString text = gpStockIconsThumbnail->SaveItemsToXmlString(selection);
    if (!text.empty())
        view->AddIcons(text);
}

void MainFrame::OnAddOverlaysToCollection(wxCommandEvent&)
{
    // Overlays are applied to icons already in the collection, so it must hold at least one and
    // have a selection (-1 means none). Adding icons needs only a collection.
    VxIconCollectionView* view = GetCurrentDocumentCollection();
    if (!view || view->GetCount() == 0 || view->GetSelection() == -1)
        return;
    ShowDocumentsPaneLater();
    if (!gpStockOverlaysThumbnail)
        return;
    const wxArrayInt selection = gpStockOverlaysThumbnail->GetSortedSelections();
    if (selection.empty())
        return;
    const wxString text = gpStockOverlaysThumbnail->SaveItemsToXmlString(selection);
    // A family mismatch is reported by the collection itself, once.
    if (!text.empty())
        view->AddOverlays(text);
}

void MainFrame::OnUpdateAddIconsToCollection(wxUpdateUIEvent& event)
{
    // Looks only at the selected files, not at the collection; OnAddIconsToCollection returns by
    // itself when there is none.
    event.Enable(!gsaSelectedIconFiles.empty());
}

void MainFrame::OnUpdateAddOverlaysToCollection(wxUpdateUIEvent& event)
{
    // Repeats the conditions at the top of OnAddOverlaysToCollection, so the command is greyed
    // whenever the handler would do nothing for lack of a target. Keep the two in step. The null
    // test comes before the calls on the view.
    const VxIconCollectionView* view = GetCurrentDocumentCollection();
    event.Enable(!gsaSelectedOverlayFiles.empty() && view && view->GetCount() > 0 &&
                 view->GetSelection() != -1);
}
