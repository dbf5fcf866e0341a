/*
 * Edits, loads and draws a collection whose items live in the grid itself. Reading and writing go
 * through a short-lived content adapter made by Content(), while undoable edits go through
 * m_editor. An edit typically takes the selection as indexes, lets the editor change the items
 * while the grid is frozen, selects the resulting indexes, and sets the modified flag after
 * thawing. Undo and Redo follow the same path but work out the flag by comparing the editor's
 * state mark with the one stored at the last save. Thumbnails that are not loaded yet are filled
 * in during idle time.
 */
#include "collections/IconCollectionView.h"

#include <utility>
#include <vector>

#include <wx/utils.h>

#include "app/MainWindowHost.h"
#include "app/MessageBox.h"
#include "collections/CollectionDocument.h"
#include "collections/CollectionGridContent.h"
#include "ui/MainWindowCommands.h"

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
    // The match is exact and starts at the first character, so text with leading blanks or a
    // differently written declaration is refused by AddIcons and AddOverlays.
    return !text.empty() && text.StartsWith(kVxXmlDeclaration);
}

std::vector<int> ToVector(const wxArrayInt& indexes)
{
    return std::vector<int>(indexes.begin(), indexes.end());
}

} // namespace

void VxSetCollectionChangedFunction(vxCollectionChangedFunction function)
{
    ChangedFunction() = std::move(function);
}

wxIMPLEMENT_CLASS(VxIconCollectionView, vxDraggableThumbnailCtrl);

wxBEGIN_EVENT_TABLE(VxIconCollectionView, vxDraggableThumbnailCtrl)
    EVT_IDLE(VxIconCollectionView::OnIdle)
    EVT_CHAR(VxIconCollectionView::OnChar)
wxEND_EVENT_TABLE()

VxIconCollectionView::VxIconCollectionView() = default;

// The fixed 80 by 80 is the image size the base grid starts with.
VxIconCollectionView::VxIconCollectionView(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                           const wxSize& size, long style)
    : vxDraggableThumbnailCtrl(parent, id, pos, size, style, wxSize(80, 80))
{
}

VxIconCollectionView::~VxIconCollectionView() = default;

// ---- the document

void VxIconCollectionView::SetModified(bool modified)
{
    m_modified = modified;
    // The document as saved: undoing or redoing back to it leaves it unmodified.
    if (!modified)
        m_savedMark = m_editor.GetStateMark();
    if (ChangedFunction())
        ChangedFunction()(this);
}

vxIconThumbnailItem* VxIconCollectionView::GetItem(int index)
{
    // The cast gives null for an item of another class, as well as for a missing one.
    return wxDynamicCast(wxThumbnailCtrl::GetItem(index), vxIconThumbnailItem);
}

const vxIconThumbnailItem* VxIconCollectionView::GetItem(int index) const
{
    // This overload reads m_items directly, so it has to do its own range check before indexing.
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
    // A null item or parent writes nothing.
    if (item && parent)
        vxCollectionContent::AddToXml(item->GetRecord(), parent);
}

bool VxIconCollectionView::LoadFromFile(const wxString& path)
{
    vxCollectionGridContent content = Content();
    // The adapter has its own collectionName, so the view's name is copied in before the read and
    // copied back only on success; a failed load keeps the old name.
    content.collectionName = m_collectionName;
    // Freezing spares the grid a repaint for each inserted item. Each Freeze needs its Thaw on
    // every path, which is why the result is kept and returned only afterwards.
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
    // The busy cursor lasts until the end of the scope, so it also covers the repaint that follows
    // Thaw.
    wxBusyCursor busy;
    Freeze();
    const int added = Content().LoadItemsFromXmlString(text, index);
    Thaw();
    return added;
}

int VxIconCollectionView::LoadOverlaysFromXmlString(const wxString& text)
{
    // The overlays go to the selected items, so an empty selection returns 0 before the text is
    // even parsed.
    const std::vector<int> selection = ToVector(GetSortedSelections());
    if (selection.empty())
        return 0;
    wxBusyCursor busy;
    // Each changed item is reloaded and repainted by the grid content.
    return Content().LoadOverlaysFromXmlString(text, selection);
}

// ---- editing commands

std::vector<int> VxIconCollectionView::Selection() const
{
    return ToVector(GetSortedSelections());
}

void VxIconCollectionView::ShowSelection(const std::vector<int>& selection)
{
    // The old selection goes first, since its indexes may mean other items after an edit. The
    // given order is kept because the last index selected becomes the focus, so callers must not
    // sort the list.
    ClearSelections();
    for (int index : selection)
        Select(index, true);
}

bool VxIconCollectionView::SetOverlayPos(int position)
{
    wxBusyCursor busy;
    return m_editor.SetOverlayPos(position, Selection());
}

bool VxIconCollectionView::RemoveOverlays()
{
    wxBusyCursor busy;
    return m_editor.RemoveOverlays(Selection());
}

bool VxIconCollectionView::ModifyProperties(const vxPropertyEdit& edit)
{
    wxBusyCursor busy;
    return m_editor.ModifyProperties(edit, Selection());
}

bool VxIconCollectionView::AddIcons(const wxString& xml)
{
    if (!StartsWithDeclaration(xml))
        return false;
    std::vector<int> selection = Selection();
    // The insert position is worked out from the selection and count as they are before anything
    // is added.
    const int index = vxCollectionEditor::AddIndex(selection, static_cast<size_t>(GetCount()));
    wxBusyCursor busy;
    Freeze();
    m_editor.Insert(xml, index, selection);
    // The vector passed to Insert is the one shown here, so this has to come after the edit, when
    // its indexes refer to the new content.
    ShowSelection(selection);
    Thaw();
    // Marking the document comes after Thaw, so the changed function runs with the grid live
    // again.
    SetModified(true);
    return true;
}

int VxIconCollectionView::InsertItems(const std::vector<vxCollectionItem>& items)
{
    std::vector<int> selection = Selection();
    // Placed by the same rule as AddIcons, but from ready item values, so no XML declaration is
    // needed.
    const int index = vxCollectionEditor::AddIndex(selection, static_cast<size_t>(GetCount()));
    Freeze();
    const int added = m_editor.Insert(items, index, selection);
    ShowSelection(selection);
    Thaw();
    SetModified(true);
    return added;
}

int VxIconCollectionView::PasteItems(const wxString& text)
{
    std::vector<int> selection = Selection();
    // Pasting asks the editor for its own position rule, PasteIndex, where the adding commands use
    // AddIndex.
    const int index = vxCollectionEditor::PasteIndex(selection, static_cast<size_t>(GetCount()));
    wxBusyCursor busy;
    Freeze();
    const int added = m_editor.Insert(text, index, selection);
    ShowSelection(selection);
    Thaw();
    SetModified(true);
    return added;
}

bool VxIconCollectionView::DeleteItems(const wxArrayInt& indexes)
{
    // The caller names the items, so they need not be the selected ones. The copy is handed to the
    // editor and, after a successful removal, supplies the selection to show.
    std::vector<int> selection = ToVector(indexes);
    Freeze();
    const bool removed = m_editor.Remove(selection);
    if (removed)
        ShowSelection(selection);
    // Thaw runs whether or not anything was removed; skipping it on failure would leave the grid
    // frozen.
    Thaw();
    if (removed)
        SetModified(true);
    return removed;
}

bool VxIconCollectionView::AddOverlays(const wxString& xml)
{
    const std::vector<int> selection = Selection();
    // These refusals are silent; the message below is kept for valid-looking text that changed no
    // selected item.
    if (selection.empty() || !StartsWithDeclaration(xml))
        return false;
    wxBusyCursor busy;
    // A count of 0 returns before SetModified, so a rejected overlay leaves the modified flag as
    // it was.
    if (m_editor.ApplyOverlays(xml, selection) == 0) {
        vxMessageBox(_("Can't apply overlays from another icon family."), wxOK | wxICON_ERROR,
                     wxString(), wxString(), nullptr, nullptr);
        return false;
    }
    SetModified(true);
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
    std::vector<int> selection = Selection();
    Freeze();
    const bool sorted = m_editor.Sort(ascending, selection);
    // The selection is put back whether or not the sort changed anything; only the modified flag
    // and the immediate repaint depend on the result.
    ShowSelection(selection);
    Thaw();
    if (!sorted)
        return;
    SetModified(true);
    // Update has to follow Thaw, as a frozen window does not repaint.
    Update();
}

// ---- undo and redo

void VxIconCollectionView::Undo()
{
    std::vector<int> selection;
    Freeze();
    const bool replayed = m_editor.Undo(selection);
    if (replayed)
        ShowSelection(selection);
    Thaw();
    if (!replayed)
        return;
    // Suppose the document is saved after two edits: undoing one gives a different mark and sets
    // the flag, and redoing it returns to the saved mark and clears the flag.
    SetModified(m_editor.GetStateMark() != m_savedMark);
    Update();
}

void VxIconCollectionView::Redo()
{
    std::vector<int> selection;
    Freeze();
    // With nothing to redo, the selection and the modified flag stay untouched, but the grid is
    // still thawed before returning.
    const bool replayed = m_editor.Redo(selection);
    if (replayed)
        ShowSelection(selection);
    Thaw();
    if (!replayed)
        return;
    SetModified(m_editor.GetStateMark() != m_savedMark);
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
    // A result of false reports that nothing was drawn here, which happens only when the index
    // yields no icon item.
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
        // The item is used without a null check, so every item in this grid must be a
        // vxIconThumbnailItem. Each call scans from the start and stops at the first item that
        // reports a reload, which keeps one call short; false means the scan found nothing to
        // load.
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
        // Visible items come first so that the part on screen fills before the rest; the second
        // call moves on through the whole list even while visible ones are still waiting.
        LoadNextThumbnail(true);
        LoadNextThumbnail(false);
    }
    event.Skip();
}

void VxIconCollectionView::OnChar(wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    int command = 0;
    // Delete is tested before Ctrl, so it posts the same command with or without modifiers.
    if (code == WXK_DELETE) {
        command = kCommandDelete;
    } else if (event.ControlDown()) {
        // With Ctrl held the toolkit may report the control character
        // (1 for A ... 26 for Z) instead of the letter.
        int letter = code;
        // Ctrl+C may arrive as 3, and 'A' + 3 - 1 is 'C'; Ctrl+X as 24 gives 'X'. Other keys in
        // this range, such as Tab with code 9, become letters that match no command and reach the
        // base class with their event unchanged.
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
        // A key that maps to a command stops here, so the grid's own key handling does not act on
        // it as well.
        VxPostCommandToMainWindow(command);
        return;
    }
    wxThumbnailCtrl::OnChar(event);
}
