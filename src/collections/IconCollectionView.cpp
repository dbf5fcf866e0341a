#include "collections/IconCollectionView.h"

#include <algorithm>
#include <climits>
#include <utility>

#include <wx/utils.h>

#include "app/MainWindowHost.h"
#include "app/MessageBox.h"
#include "app/OptionGlobals.h"
#include "collections/CollectionDocument.h"
#include "collections/CollectionGridContent.h"

const char* const kVxXmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

namespace {

// The main window's Edit commands that the view's keys post; the main window
// maps them in its command table.
enum : int {
    kCommandCut = 6014,
    kCommandCopy = 6015,
    kCommandPaste = 6016,
    kCommandDelete = 6017,
};

vxCollectionChangedFunction& ChangedFunction()
{
    static vxCollectionChangedFunction function;
    return function;
}

bool StartsWithDeclaration(const wxString& text)
{
    return !text.empty() && text.StartsWith(kVxXmlDeclaration);
}

std::vector<int> ToVector(const wxArrayInt& indexes)
{
    return std::vector<int>(indexes.begin(), indexes.end());
}

std::vector<int> Sequence(size_t count)
{
    std::vector<int> indexes(count);
    for (size_t i = 0; i < count; ++i)
        indexes[i] = static_cast<int>(i);
    return indexes;
}

} // namespace

void VxSetCollectionChangedFunction(vxCollectionChangedFunction function)
{
    ChangedFunction() = std::move(function);
}

wxIMPLEMENT_CLASS(VxIconCollectionView, wxThumbnailCtrl);

wxBEGIN_EVENT_TABLE(VxIconCollectionView, wxThumbnailCtrl)
    EVT_IDLE(VxIconCollectionView::OnIdle)
    EVT_LEFT_DOWN(VxIconCollectionView::OnLeftClick)
    EVT_MOTION(VxIconCollectionView::OnMotion)
    EVT_LEFT_UP(VxIconCollectionView::OnLeftUp)
    EVT_RIGHT_DOWN(VxIconCollectionView::OnRightClick)
    EVT_CHAR(VxIconCollectionView::OnChar)
wxEND_EVENT_TABLE()

VxIconCollectionView::VxIconCollectionView() = default;

VxIconCollectionView::VxIconCollectionView(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                           const wxSize& size, long style)
    : wxThumbnailCtrl(parent, id, pos, size, style, wxSize(80, 80))
{
}

VxIconCollectionView::~VxIconCollectionView() = default;

// ---- the document

void VxIconCollectionView::SetModified(bool modified)
{
    m_modified = modified;
    if (ChangedFunction())
        ChangedFunction()(this);
}

vxIconThumbnailItem* VxIconCollectionView::GetItem(int index)
{
    return wxDynamicCast(wxThumbnailCtrl::GetItem(index), vxIconThumbnailItem);
}

const vxIconThumbnailItem* VxIconCollectionView::GetItem(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return wxDynamicCast(m_items[static_cast<size_t>(index)].get(), vxIconThumbnailItem);
}

vxCollectionGridContent VxIconCollectionView::Content() const
{
    // The reader and writer only change the grid through the view's own
    // operations; constness is the view's business.
    return vxCollectionGridContent(const_cast<VxIconCollectionView*>(this));
}

// ---- items, the document file and the clipboard texts

bool VxIconCollectionView::ItemValueIDExists(int value) const
{
    return Content().ItemValueIDExists(value);
}

bool VxIconCollectionView::ItemStringIDExists(const wxString& text) const
{
    return Content().ItemStringIDExists(text);
}

bool VxIconCollectionView::AddIconToCollection(const wxString& name, const wxString& iconFile,
                                               const wxString& overlayFile,
                                               const wxString& family, const wxString& iconSet,
                                               bool hasBackground,
                                               const vxIconCustomization& customization,
                                               int index)
{
    Content().AddIconToCollection(name, iconFile, overlayFile, family, iconSet, hasBackground,
                                  customization, index);
    return true;
}

void VxIconCollectionView::AddToXml(const vxIconThumbnailItem* item, wxXmlNode* parent)
{
    if (item && parent)
        vxCollectionContent::AddToXml(item->GetRecord(), parent);
}

bool VxIconCollectionView::LoadFromFile(const wxString& path)
{
    vxCollectionGridContent content = Content();
    content.collectionName = m_collectionName;
    Freeze();
    const bool loaded = content.LoadFromFile(path);
    Thaw();
    if (loaded)
        m_collectionName = content.collectionName;
    return loaded;
}

bool VxIconCollectionView::SaveToFile(const wxString& path)
{
    return Content().SaveToFile(path);
}

wxString VxIconCollectionView::SaveItemsToXmlString(const wxArrayInt& indexes) const
{
    return Content().SaveItemsToXmlString(ToVector(indexes));
}

int VxIconCollectionView::LoadItemsFromXmlString(const wxString& text, int index)
{
    wxBusyCursor busy;
    Freeze();
    const int added = Content().LoadItemsFromXmlString(text, index);
    Thaw();
    return added;
}

namespace {

// Applies an overlay collection text to copies of the items: what each item
// would become. 0 when nothing would be applied (a bad text, no overlays, an
// item of another family).
int ComputeOverlays(const VxIconCollectionView& view, const std::vector<int>& selection,
                    const wxString& text, vxCollectionDocument& result)
{
    for (int index : selection)
        if (const vxIconThumbnailItem* item = view.GetItem(index))
            result.items.push_back(item->GetRecord());
    if (result.items.size() != selection.size())
        return 0;
    return result.LoadOverlaysFromXmlString(text, Sequence(result.items.size()));
}

} // namespace

int VxIconCollectionView::LoadOverlaysFromXmlString(const wxString& text)
{
    const std::vector<int> selection = ToVector(GetSortedSelections());
    if (selection.empty())
        return 0;
    wxBusyCursor busy;
    // Each changed item is reloaded and repainted by the grid content.
    return Content().LoadOverlaysFromXmlString(text, selection);
}

// ---- editing commands

void VxIconCollectionView::ReloadItem(int index)
{
    if (vxIconThumbnailItem* item = GetItem(index)) {
        item->Load(this, true);
        RefreshItem(index);
    }
}

bool VxIconCollectionView::SetOverlayPos(int position)
{
    wxBusyCursor busy;
    const wxArrayInt selection = GetSortedSelections();
    if (selection.empty())
        return false;
    vxCollectionUndoRedo* record = CreateUndoRedo(vxUNDO_MODIFY);
    record->RecordModifyCommandBefore();
    for (int index : selection) {
        // Also on items without overlay: the corner is kept for a later one.
        GetItem(index)->customization.StockOverlayPos = position;
        ReloadItem(index);
    }
    record->RecordModifyCommandAfter();
    return true;
}

bool VxIconCollectionView::RemoveOverlays()
{
    wxBusyCursor busy;
    const wxArrayInt selection = GetSortedSelections();
    if (selection.empty())
        return false;
    vxCollectionUndoRedo* record = CreateUndoRedo(vxUNDO_MODIFY);
    record->RecordModifyCommandBefore();
    for (int index : selection) {
        GetItem(index)->overlayFile.clear();
        ReloadItem(index);
    }
    record->RecordModifyCommandAfter();
    return true;
}

bool VxIconCollectionView::ModifyProperties(const wxString& name, const wxString& resourceId,
                                            int resourceIdValue, int overlayPosition,
                                            int colorize, const wxColour& colour,
                                            int colorizeOverlay, const wxColour& overlayColour,
                                            int backgroundShow, int backgroundColorize,
                                            const wxColour& backgroundColour, int opacity)
{
    wxBusyCursor busy;
    const wxArrayInt selection = GetSortedSelections();
    if (selection.empty())
        return false;
    vxCollectionUndoRedo* record = CreateUndoRedo(vxUNDO_MODIFY);
    record->RecordModifyCommandBefore();

    const bool single = selection.size() == 1;
    for (size_t i = 0; i < selection.size(); ++i) {
        vxIconThumbnailItem* item = GetItem(selection[i]);
        vxIconCustomization& custom = item->customization;
        if (single) {
            item->name = name;
            item->resourceId = resourceId;
            item->resourceIdValue = resourceIdValue;
            if (overlayPosition != 0)
                custom.StockOverlayPos = overlayPosition;
            custom.Colorize = colorize == 1;
            custom.ColorizeColor = colour;
            custom.ColorizeOverlay = colorizeOverlay == 1;
            custom.ColorizeOverlayColor = overlayColour;
            custom.BackgroundShow = backgroundShow == 1;
            custom.BackgroundColorize = backgroundColorize == 1;
            custom.BackgroundColor = backgroundColour;
            custom.Opacity = opacity;
        } else {
            // Empty texts, -2, 0 and -1 mean "leave as it is".
            const int number = static_cast<int>(i) + 1;
            if (!name.empty())
                item->name = gbIndexProperties ? wxString::Format("%s_%d", name, number) : name;
            if (!resourceId.empty())
                item->resourceId =
                    gbIndexProperties ? wxString::Format("%s_%d", resourceId, number) : resourceId;
            if (resourceIdValue != -2) {
                // Counting up stops at the largest value instead of wrapping.
                const long long value =
                    static_cast<long long>(resourceIdValue) + (gbIndexProperties ? i : 0);
                item->resourceIdValue = static_cast<int>(std::min<long long>(value, INT_MAX));
            }
            if (overlayPosition != 0 && !item->overlayFile.empty())
                custom.StockOverlayPos = overlayPosition;
            if (colorize != -1) {
                custom.Colorize = colorize == 1;
                if (colorize == 1)
                    custom.ColorizeColor = colour;
            }
            if (colorizeOverlay != -1) {
                custom.ColorizeOverlay = colorizeOverlay == 1;
                if (colorizeOverlay == 1)
                    custom.ColorizeOverlayColor = overlayColour;
            }
            if (backgroundShow != -1)
                custom.BackgroundShow = backgroundShow == 1;
            if (backgroundColorize != -1) {
                custom.BackgroundColorize = backgroundColorize == 1;
                if (backgroundColorize == 1)
                    custom.BackgroundColor = backgroundColour;
            }
        }
        ReloadItem(selection[i]);
    }
    record->RecordModifyCommandAfter();
    return true;
}

bool VxIconCollectionView::AddIcons(const wxString& xml)
{
    const wxArrayInt selection = GetSortedSelections();
    // In front of the first selected item, unless the selection reaches the
    // end of the document.
    int index = -1;
    if (!selection.empty() && selection.back() != GetCount() - 1)
        index = selection.front();
    if (!StartsWithDeclaration(xml))
        return false;

    vxCollectionUndoRedo* record = CreateUndoRedo(vxUNDO_ADD);
    Freeze();
    ClearSelections();
    const int count = GetCount();
    if (index >= count)
        index = -1;
    const int n = LoadItemsFromXmlString(xml, index);
    const int first = index == -1 ? count : index;
    for (int i = 0; i < n; ++i)
        Select(first + i, true);
    record->RecordAddCommand(first, n);
    Thaw();
    SetModified(true);
    return true;
}

bool VxIconCollectionView::AddOverlays(const wxString& xml)
{
    const std::vector<int> selection = ToVector(GetSortedSelections());
    if (selection.empty() || !StartsWithDeclaration(xml))
        return false;

    // Every selected item is checked before anything changes: a mismatch
    // anywhere leaves the document and the undo stack as they were.
    vxCollectionDocument changed;
    if (ComputeOverlays(*this, selection, xml, changed) == 0) {
        vxMessageBox(_("Can't apply overlays from another icon family."), wxOK | wxICON_ERROR,
                     wxString(), wxString(), nullptr, nullptr);
        return false;
    }

    vxCollectionUndoRedo* record = CreateUndoRedo(vxUNDO_MODIFY);
    record->RecordModifyCommandBefore();
    LoadOverlaysFromXmlString(xml);
    SetModified(true);
    record->RecordModifyCommandAfter();
    return true;
}

void VxIconCollectionView::SortAscending()
{
    Sort(true);
}

void VxIconCollectionView::SortDescending()
{
    Sort(false);
}

void VxIconCollectionView::Sort(bool ascending)
{
    wxArrayInt selection = GetSortedSelections();
    if (selection.size() < 2) {
        ClearSelections();
        for (int i = 0; i < GetCount(); ++i)
            Select(i, true);
        selection = GetSortedSelections();
        if (selection.size() < 2)
            return;
    }

    const int first = selection.front();
    vxCollectionUndoRedo* record = CreateUndoRedo(vxUNDO_MOVE);

    std::vector<vxIconThumbnailItem*> copies;
    for (int index : selection)
        copies.push_back(new vxIconThumbnailItem(GetItem(index)));
    std::stable_sort(copies.begin(), copies.end(),
                     [ascending](const vxIconThumbnailItem* a, const vxIconThumbnailItem* b) {
                         const int order = a->name.CmpNoCase(b->name);
                         return ascending ? order < 0 : order > 0;
                     });

    Freeze();
    for (size_t i = selection.size(); i-- > 0;)
        Delete(selection[i]);
    ClearSelections();
    for (size_t i = 0; i < copies.size(); ++i) {
        const int index = Insert(copies[i], first + static_cast<int>(i));
        Select(index, true);
    }
    record->RecordMoveCommand(first, static_cast<int>(copies.size()));
    Thaw();
    SetModified(true);
    Update();
}

// ---- undo and redo

vxCollectionUndoRedo* VxIconCollectionView::CreateUndoRedo(int kind)
{
    PurgeRedos();
    auto record = std::make_unique<vxCollectionUndoRedo>(this, kind);
    if (kind == vxUNDO_MOVE)
        record->SaveSelectedItems();
    else
        record->SaveSelection();
    m_undoRecords.push_back(std::move(record));
    m_undoCursor = GetUndoRecordCount();
    return m_undoRecords.back().get();
}

void VxIconCollectionView::PurgeRedos()
{
    while (GetUndoRecordCount() > m_undoCursor)
        m_undoRecords.pop_back();
}

void VxIconCollectionView::Undo()
{
    if (m_undoCursor <= 0)
        return;
    m_undoRecords[static_cast<size_t>(m_undoCursor - 1)]->Undo();
    --m_undoCursor;
    SetModified(true);
    Update();
}

void VxIconCollectionView::Redo()
{
    if (m_undoCursor >= GetUndoRecordCount())
        return;
    ++m_undoCursor;
    m_undoRecords[static_cast<size_t>(m_undoCursor - 1)]->Redo();
    SetModified(true);
    Update();
}

// ---- the export pipeline's view

size_t VxIconCollectionView::GetJobItemCount() const
{
    return static_cast<size_t>(GetCount());
}

void VxIconCollectionView::GetJobItem(size_t index, vxJobItem& item) const
{
    Content().GetJobItem(index, item);
}

// ---- drawing and events

bool VxIconCollectionView::DrawItemBackground(int index, wxDC& dc, const wxRect& rect,
                                              const wxRect& imageRect, int style)
{
    vxIconThumbnailItem* item = GetItem(index);
    if (!item)
        return false;
    // Each thumbnail sits on the background its customisation was made for.
    return item->DrawBackground(dc, this, rect, imageRect, style, index,
                                item->customization.DarkMode != 0);
}

bool VxIconCollectionView::LoadNextThumbnail(bool visibleOnly)
{
    for (int i = 0; i < GetCount(); ++i) {
        if (visibleOnly && !IsVisible(i))
            continue;
        if (GetItem(i)->ReloadIfNecessary(this)) {
            RefreshItem(i);
            return true;
        }
    }
    return false;
}

void VxIconCollectionView::OnIdle(wxIdleEvent& event)
{
    // At most one visible item, then one more in list order, per idle event;
    // no further idle events are requested.
    if (GetCount() > 0) {
        LoadNextThumbnail(true);
        LoadNextThumbnail(false);
    }
    event.Skip();
}

void VxIconCollectionView::OnLeftClick(wxMouseEvent& event)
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
    // The drag itself starts once the pointer has moved far enough.
    m_press.Arm(event.GetPosition(), index, flags, wasSelected);
}

void VxIconCollectionView::OnMotion(wxMouseEvent& event)
{
    if (!m_press.ShouldStart(event)) {
        event.Skip();
        return;
    }
    const vxPendingDrag press = m_press;
    m_press.Disarm();
    const wxDragResult result = DragSelection();
    if (result == wxDragNone || result == wxDragCancel)
        FinishPressWithoutDrop(press);
}

void VxIconCollectionView::OnLeftUp(wxMouseEvent& event)
{
    if (m_press.armed) {
        const vxPendingDrag press = m_press;
        m_press.Disarm();
        FinishPressWithoutDrop(press);
    }
    event.Skip();
}

void VxIconCollectionView::FinishPressWithoutDrop(const vxPendingDrag& press)
{
    if (!press.wasSelected || press.index < 0 || press.index >= GetCount())
        return;
    EnsureVisible(press.index);
    DoSelection(press.index, press.flags);
}

void VxIconCollectionView::OnRightClick(wxMouseEvent& event)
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

void VxIconCollectionView::OnChar(wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    int command = 0;
    if (code == WXK_DELETE) {
        command = kCommandDelete;
    } else if (event.ControlDown()) {
        // With Ctrl held the toolkit may report the control character
        // (1 for A ... 26 for Z) instead of the letter.
        int letter = code;
        if (code >= 1 && code <= 26)
            letter = 'A' + code - 1;
        else if (code >= 'a' && code <= 'z')
            letter = code - 'a' + 'A';
        if (letter == 'C')
            command = kCommandCopy;
        else if (letter == 'X')
            command = kCommandCut;
        else if (letter == 'V')
            command = kCommandPaste;
    }
    if (command != 0) {
        VxPostCommandToMainWindow(command);
        return;
    }
    wxThumbnailCtrl::OnChar(event);
}
