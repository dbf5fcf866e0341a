#include "collections/BrowserThumbnailCtrl.h"

#include "collections/BrowserDragTexts.h"
#include "ui/ThumbnailItem.h"

wxIMPLEMENT_ABSTRACT_CLASS(vxBrowserThumbnailCtrl, wxThumbnailCtrl);

wxBEGIN_EVENT_TABLE(vxBrowserThumbnailCtrl, wxThumbnailCtrl)
    EVT_LEFT_DOWN(vxBrowserThumbnailCtrl::OnLeftClick)
    EVT_MOTION(vxBrowserThumbnailCtrl::OnMotion)
    EVT_LEFT_UP(vxBrowserThumbnailCtrl::OnLeftUp)
    EVT_RIGHT_DOWN(vxBrowserThumbnailCtrl::OnRightClick)
    EVT_LEFT_DCLICK(vxBrowserThumbnailCtrl::OnLeftDClick)
    EVT_IDLE(vxBrowserThumbnailCtrl::OnIdle)
wxEND_EVENT_TABLE()

vxBrowserThumbnailCtrl::vxBrowserThumbnailCtrl(wxWindow* parent, wxWindowID id,
                                               const wxPoint& pos, const wxSize& size,
                                               long style, const wxSize& imageSize)
    : wxThumbnailCtrl(parent, id, pos, size, style, imageSize)
{
}

const wxArrayString& vxBrowserThumbnailCtrl::GetFileList() const
{
    static const wxArrayString none;
    return m_files ? *m_files : none;
}

void vxBrowserThumbnailCtrl::ResetCachedBitmaps()
{
    for (int i = 0; i < GetCount(); ++i) {
        if (auto* item = wxDynamicCast(GetItem(i), wxImageThumbnailItem)) {
            item->SetBitmap(wxBitmap());
            item->SetLoadFailed(false);
        }
    }
}

// ---- clicks and drags

void vxBrowserThumbnailCtrl::OnLeftClick(wxMouseEvent& event)
{
    SetFocus();
    m_press.Disarm();
    int index = -1;
    if (!HitTest(event.GetPosition(), index)) {
        DoSelection(-1, 0);
        return;
    }
    const int flags = wxThumbnailModifierFlags(event);
    // A press on a selected item holds its click selection back, so that a
    // group of selected items can be dragged.
    const bool wasSelected = IsSelected(index);
    if (!wasSelected) {
        EnsureVisible(index);
        DoSelection(index, flags);
    }
    Update();
    if (GetSortedSelections().empty())
        return;
    if (m_onPress)
        m_onPress();
    m_press.Arm(event.GetPosition(), index, flags, wasSelected);
}

void vxBrowserThumbnailCtrl::OnMotion(wxMouseEvent& event)
{
    if (m_press.ShouldStart(event))
        StartDrag();
    else
        event.Skip();
}

void vxBrowserThumbnailCtrl::OnLeftUp(wxMouseEvent& event)
{
    if (m_press.armed) {
        const vxPendingDrag press = m_press;
        m_press.Disarm();
        FinishPressWithoutDrop(press);
    }
    event.Skip();
}

void vxBrowserThumbnailCtrl::StartDrag()
{
    const vxPendingDrag press = m_press;
    m_press.Disarm();
    wxString text = SaveItemsToXmlString(GetSortedSelections());
    if (text.empty())
        return;
    text += kVxDragTextEnd;
    // Browser views only ever offer copies.
    const wxDragResult result = VxDoDragDrop(this, text, false);
    if (result == wxDragNone || result == wxDragCancel)
        FinishPressWithoutDrop(press);
}

void vxBrowserThumbnailCtrl::FinishPressWithoutDrop(const vxPendingDrag& press)
{
    if (!press.wasSelected || press.index < 0 || press.index >= GetCount())
        return;
    EnsureVisible(press.index);
    DoSelection(press.index, press.flags);
}

void vxBrowserThumbnailCtrl::OnRightClick(wxMouseEvent& event)
{
    SetFocus();
    m_press.Disarm();
    int index = -1;
    if (HitTest(event.GetPosition(), index)) {
        if (!IsSelected(index)) {
            EnsureVisible(index);
            DoSelection(index, 0);
        }
        Update();
    } else {
        index = -1;
        DoSelection(-1, 0);
    }
    SendThumbnailEvent(wxEVT_COMMAND_THUMBNAIL_RIGHT_CLICK, index, 0);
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
    RefreshItem(index);
    return true;
}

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
        LoadNextThumbnail(true);
        LoadNextThumbnail(false);
    }
    event.Skip();
}
