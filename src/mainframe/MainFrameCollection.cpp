// The Collection menu's commands on the selected items of the current page
// (overlay corner, remove overlay, properties) and the notifications of the
// collection views.

#include <wx/aui/auibook.h>
#include <wx/menu.h>

#include <memory>

#include "app/ApplicationGlobals.h"
#include "collections/IconCollectionView.h"
#include "library/IconImageLoading.h"
#include "mainframe/CommandIds.h"
#include "mainframe/MainFrame.h"
#include "render/IconFileTypes.h"

namespace {

// Routes the Collection menu, its context menu and the thumbnail events to the collection on the
// selected notebook page. The overlay commands meet in ChangeSelectedOverlays, and their update
// handlers meet in OnUpdateCollectionProperties, which relies on the helper below. Properties is
// not opened directly: menu command and double click prepare the focus state and post
// ID_EDIT_PROPERTIES, which is handled afterwards. The context menu is built anew for each right
// click, since its image entries depend on the selected item.
bool HasItemsAndSelection(const VxIconCollectionView* view)
{
    return view && view->GetCount() > 0 && view->GetSelection() != -1;
}

// Queues the command instead of running it, so the current handler finishes first. AddPendingEvent
// stores a clone, which is why a local event object is enough.
void PostCommand(wxEvtHandler* target, int id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    target->AddPendingEvent(event);
}

} // namespace

// Position 0 removes the overlays of the selected items; 1 to 4 name the corner they move to.
void MainFrame::ChangeSelectedOverlays(int position)
{
    VxIconCollectionView* view = GetCurrentDocumentCollection();
    if (!view)
        return;
    // Every path from here must reach the Thaw below, or the notebook stays frozen; the early
    // return for a missing view therefore comes first.
    m_pNotebook->Freeze();
    const bool changed = position == 0 ? view->RemoveOverlays() : view->SetOverlayPos(position);
    // The document is marked as modified only if the view reports a real change, so a command
    // without effect does not lead to a save question on closing.
    if (changed)
        view->SetModified(true);
    m_pNotebook->Thaw();
    m_mgr.Update();
}

// The handler numbers follow the corner buttons; 3 is bottom-right (4) and
// 4 bottom-left (3).
void MainFrame::OnCollectionOverlayPos1(wxCommandEvent&)
{
    ChangeSelectedOverlays(1);
}

void MainFrame::OnCollectionOverlayPos2(wxCommandEvent&)
{
    ChangeSelectedOverlays(2);
}

void MainFrame::OnCollectionOverlayPos3(wxCommandEvent&)
{
    ChangeSelectedOverlays(4);
}

void MainFrame::OnCollectionOverlayPos4(wxCommandEvent&)
{
    ChangeSelectedOverlays(3);
}

void MainFrame::OnRemoveOverlay(wxCommandEvent&)
{
    ChangeSelectedOverlays(0);
}

void MainFrame::OnCollectionProperties(wxCommandEvent&)
{
    VxIconCollectionView* view = GetCurrentDocumentCollection();
    if (!view)
        return;
    // The properties command decides by the focus, now on the view.
    view->SetFocus();
    PostCommand(this, ID_EDIT_PROPERTIES);
}

// Also serves the overlay commands below: all of them need a current collection with at least one
// item and a selection.
void MainFrame::OnUpdateCollectionProperties(wxUpdateUIEvent& event)
{
    event.Enable(HasItemsAndSelection(GetCurrentDocumentCollection()));
}

void MainFrame::OnUpdateCollectionOverlayPos1(wxUpdateUIEvent& event)
{
    OnUpdateCollectionProperties(event);
}

void MainFrame::OnUpdateCollectionOverlayPos2(wxUpdateUIEvent& event)
{
    OnUpdateCollectionProperties(event);
}

void MainFrame::OnUpdateCollectionOverlayPos3(wxUpdateUIEvent& event)
{
    OnUpdateCollectionProperties(event);
}

void MainFrame::OnUpdateCollectionOverlayPos4(wxUpdateUIEvent& event)
{
    OnUpdateCollectionProperties(event);
}

// Enabled by the selection alone, even if no selected item has an overlay; in that case the result
// of RemoveOverlays decides whether the document counts as modified.
void MainFrame::OnUpdateRemoveOverlay(wxUpdateUIEvent& event)
{
    OnUpdateCollectionProperties(event);
}

// Returns a menu that the caller owns and must delete. The submenus belong to it and go with it.
wxMenu* MainFrame::CreateCollectionContextMenu()
{
    const vxIconThumbnailItem* item = nullptr;
    if (VxIconCollectionView* view = GetCurrentDocumentCollection()) {
        // The image entries describe a single picture, so item stays null, and those entries are
        // left out, unless exactly one item is selected.
        const wxArrayInt selected = view->GetSortedSelections();
        if (selected.size() == 1)
            item = view->GetItem(selected[0]);
    }

    auto* menu = new wxMenu;
    menu->Append(ID_FILE_GENERATE_ICON_FILES, _("Create Collection Icon Files...\tF4"));
    menu->AppendSeparator();
    menu->Append(ID_EDIT_CUT, _("Cut"));
    menu->Append(ID_EDIT_COPY, _("Copy"));
    menu->Append(ID_EDIT_PASTE, _("Paste"));
    menu->Append(ID_EDIT_DELETE, _("Delete"));
    menu->AppendSeparator();
    menu->Append(ID_EDIT_SELECT_ALL, _("Select All"));
    menu->Append(ID_EDIT_SELECT_NONE, _("Select None"));
    menu->AppendSeparator();
    auto* sort = new wxMenu;
    sort->Append(ID_EDIT_SORT_ASCENDING, _("Ascending"));
    sort->Append(ID_EDIT_SORT_DESCENDING, _("Descending"));
    menu->AppendSubMenu(sort, _("Sort"));
    menu->AppendSeparator();
    menu->Append(ID_COLLECTION_OVERLAY_POS1, _("Overlay Position: Top-Left\tF5"));
    menu->Append(ID_COLLECTION_OVERLAY_POS2, _("Overlay Position: Top-Right\tF6"));
    // The ID ending in 4 comes before the one ending in 3 on purpose: the handler of 4 passes
    // corner 3, bottom-left, which keeps labels and F-keys in order.
    menu->Append(ID_COLLECTION_OVERLAY_POS4, _("Overlay Position: Bottom-Left\tF7"));
    menu->Append(ID_COLLECTION_OVERLAY_POS3, _("Overlay Position: Bottom-Right\tF8"));
    menu->Append(ID_REMOVE_OVERLAY, _("Remove Overlay"));

    if (item) {
        // Compressed vector icons are drawn at ten times their pixel size.
        const wxString large = item->GetIconFullFileName(true);
        int size = GetSvgSize(large);
        if (DetermineImageType(large) == vxIMAGE_TYPE_VXVI)
            size /= 10;
        // The small image counts as half the large one. A compressed vector icon measured at 320
        // gives size 32 and half 16, so the large entries read 32x32, 64x64 and 320x320, the small
        // ones 16x16, 32x32 and 160x160.
        const int half = size / 2;
        // The five entries use firstId to firstId + 4, so the command IDs of each group must stay
        // consecutive and in this order: SVG, XAML, then the scales 1:1, 2:1 and 10:1.
        const auto imageMenu = [](int firstId, bool save, int s) {
            auto* submenu = new wxMenu;
            submenu->Append(firstId, save ? _("Vector SVG") : _("Vector SVG Code"));
            submenu->Append(firstId + 1, save ? _("Vector XAML") : _("Vector XAML Code"));
            submenu->AppendSeparator();
            submenu->Append(firstId + 2,
                            wxString::Format(_("Bitmap at Scale 1:1 (%dx%d)"), s, s));
            submenu->Append(firstId + 3,
                            wxString::Format(_("Bitmap at Scale 2:1 (%dx%d)"), 2 * s, 2 * s));
            submenu->Append(firstId + 4,
                            wxString::Format(_("Bitmap at Scale 10:1 (%dx%d)"), 10 * s, 10 * s));
            return submenu;
        };
        menu->AppendSeparator();
        // An item without a small image file gets a single pair of submenus, which reuses the
        // commands for the large image.
        if (!item->GetIconFullFileName(false).empty()) {
            menu->AppendSubMenu(imageMenu(ID_COPY_COLLECTION_LARGE_SVG, false, size),
                                _("Copy Large Image as"));
            menu->AppendSubMenu(imageMenu(ID_SAVE_COLLECTION_LARGE_SVG, true, size),
                                _("Save Large Image as"));
            menu->AppendSeparator();
            menu->AppendSubMenu(imageMenu(ID_COPY_COLLECTION_SMALL_SVG, false, half),
                                _("Copy Small Image as"));
            menu->AppendSubMenu(imageMenu(ID_SAVE_COLLECTION_SMALL_SVG, true, half),
                                _("Save Small Image as"));
        } else {
            menu->AppendSubMenu(imageMenu(ID_COPY_COLLECTION_LARGE_SVG, false, size),
                                "Copy Image as");
            menu->AppendSubMenu(imageMenu(ID_SAVE_COLLECTION_LARGE_SVG, true, size),
                                "Save Image as");
        }
    }
    menu->AppendSeparator();
    menu->Append(ID_EDIT_PROPERTIES, _("Properties"));
    return menu;
}

void MainFrame::OnCollectionRightClick(wxThumbnailEvent&)
{
    // PopupMenu returns once the menu is dismissed, so the menu can be freed at the end of this
    // function.
    std::unique_ptr<wxMenu> menu(CreateCollectionContextMenu());
    // Set before the menu opens, because a command chosen in it may look at this value.
    gLastFocusLocation = 4;
    PopupMenu(menu.get());
}

void MainFrame::OnCollectionDblClick(wxThumbnailEvent&)
{
    // Properties go by the pane of the last context menu: it must be this
    // view, whatever another pane's dismissed menu left.
    gLastFocusLocation = 4;
    PostCommand(this, ID_EDIT_PROPERTIES);
}

// Deliberately does nothing; as the event is not skipped, a click handled here goes no further.
void MainFrame::OnCollectionLeftClick(wxThumbnailEvent&) {}

void MainFrame::OnCollectionSelChanged(wxThumbnailEvent&) {}
