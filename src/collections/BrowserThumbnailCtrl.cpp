/*
 * Connects the mouse and idle events of a thumbnail view with its selection and loads its pictures
 * on demand. A press goes on to a drag only when items are selected; the drag's text comes from
 * the derived class's SaveItemsToXmlString. Idle events render pictures in small steps, and the
 * load-failed flag of an item keeps it out of those steps until ResetCachedBitmaps clears it.
 */
#include "collections/BrowserThumbnailCtrl.h"

#include "collections/BrowserDragTexts.h"
#include "ui/ThumbnailItem.h"

wxIMPLEMENT_ABSTRACT_CLASS(vxBrowserThumbnailCtrl, vxDraggableThumbnailCtrl);

wxBEGIN_EVENT_TABLE(vxBrowserThumbnailCtrl, vxDraggableThumbnailCtrl)
    EVT_LEFT_DCLICK(vxBrowserThumbnailCtrl::OnLeftDClick)
    EVT_IDLE(vxBrowserThumbnailCtrl::OnIdle)
wxEND_EVENT_TABLE()

vxBrowserThumbnailCtrl::vxBrowserThumbnailCtrl(wxWindow* parent, wxWindowID id,
                                               const wxPoint& pos, const wxSize& size,
                                               long style, const wxSize& imageSize)
    : vxDraggableThumbnailCtrl(parent, id, pos, size, style, imageSize)
{
}

const wxArrayString& vxBrowserThumbnailCtrl::GetFileList() const
{
    // A static empty array allows a reference to be returned while no list is set.
    static const wxArrayString none;
    return m_files ? *m_files : none;
}

void vxBrowserThumbnailCtrl::ResetCachedBitmaps()
{
    for (int i = 0; i < GetCount(); ++i) {
        // Items of another class give null in the cast and are passed over. The failed flag is
        // cleared with the bitmap, otherwise LoadIfNecessary would go on ignoring the item.
        if (auto* item = wxDynamicCast(GetItem(i), wxImageThumbnailItem)) {
            item->SetBitmap(wxBitmap());
            item->SetLoadFailed(false);
        }
    }
}

// ---- presses and drags

bool vxBrowserThumbnailCtrl::OnItemPressed()
{
    if (GetSortedSelections().empty())
        return false;
    // The function is optional, and calling an empty std::function would throw.
    if (m_onPress)
        m_onPress();
    return true;
}

wxDragResult vxBrowserThumbnailCtrl::DragSelection()
{
    wxString text = SaveItemsToXmlString(GetSortedSelections());
    // Tested before the end marker is added, since the text could not be empty afterwards.
    if (text.empty())
        return wxDragError;
    text += kVxDragTextEnd;
    // Browser views only ever offer copies.
    return VxDoDragDrop(this, text, false);
}

void vxBrowserThumbnailCtrl::OnLeftDClick(wxMouseEvent&)
{
    ApplySelectionToCollection();
}

// ---- lazy loading

bool vxBrowserThumbnailCtrl::LoadIfNecessary(int index)
{
    auto* item = wxDynamicCast(GetItem(index), wxImageThumbnailItem);
    if (!item || item->GetLoadFailed())
        return false;
    item->SetLastDrawnWidth(GetThumbnailImageSize().x);
    if (!item->ReloadIfNecessary(this))
        return false;
    // A file that renders nothing would be tried on every idle event and
    // keep the items behind it waiting.
    if (!item->GetBitmap().IsOk())
        item->SetLoadFailed(true);
    // Reached after a failed rendering too, so a failed attempt also counts as the one item of
    // this step.
    RefreshItem(index);
    return true;
}

// Stops after the first item that was rendered, so one call does at most one rendering. False
// means that the whole list was walked without finding work.
bool vxBrowserThumbnailCtrl::LoadNextThumbnail(bool visibleOnly)
{
    for (int i = 0; i < GetCount(); ++i) {
        if (visibleOnly && !IsVisible(i))
            continue;
        if (LoadIfNecessary(i))
            return true;
    }
    return false;
}

void vxBrowserThumbnailCtrl::OnIdle(wxIdleEvent& event)
{
    // At most one visible item, then one more in list order, per idle event.
    if (GetCount() > 0) {
        // With 100 unloaded items of which 40 to 49 are visible, the first idle event renders
        // items 40 and 0, the next one 41 and 1.
        LoadNextThumbnail(true);
        LoadNextThumbnail(false);
    }
    event.Skip();
}
