/*
 * Carries out the editing commands of a collection on its content and keeps the undo stack that
 * replays them. A command filters the caller's selection through Valid, has a record pushed for
 * the state before the change, alters the content, and completes the record where its kind needs
 * the resulting range. Property and overlay changes share ModifyEach, except ApplyOverlays, which
 * pushes its record only after success. Records, marks and cursor change together in Push and
 * PurgeRedos, while Undo and Redo move only the cursor.
 */
#include "collections/CollectionEditor.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <utility>

// Filters before sorting, so with 5 records {4, 1, 1, 7} becomes {1, 4}. Callers depend on the
// ascending, duplicate-free result: they take front() as the lowest index, remove from the back
// and search it by bisection.
std::vector<int> vxCollectionEditor::Valid(const std::vector<int>& selection) const
{
    std::vector<int> valid;
    for (int index : selection)
        if (index >= 0 && static_cast<size_t>(index) < m_content.GetRecordCount())
            valid.push_back(index);
    std::sort(valid.begin(), valid.end());
    valid.erase(std::unique(valid.begin(), valid.end()), valid.end());
    return valid;
}

// ---- commands

bool vxCollectionEditor::Sort(bool ascending, std::vector<int>& selection)
{
    selection = Valid(selection);
    // Fewer than two usable indexes means sorting everything; the selection is refilled before the
    // size check, so a refusal still returns it filled.
    if (selection.size() < 2) {
        selection.clear();
        for (size_t i = 0; i < m_content.GetRecordCount(); ++i)
            selection.push_back(static_cast<int>(i));
        if (selection.size() < 2)
            return false;
    }

    const int first = selection.front();
    vxCollectionUndoRedo* record = CreateUndoRedo(vxUNDO_MOVE, selection);
    std::vector<vxCollectionItem> items;
    // Copies the items, because the removal below takes the originals out of the content.
    for (int index : selection)
        items.push_back(m_content.GetRecord(static_cast<size_t>(index)));
    // Items whose names differ only in case keep their relative order in both directions, since
    // descending flips the comparison rather than reversing the result.
    std::stable_sort(items.begin(), items.end(),
                     [ascending](const vxCollectionItem& a, const vxCollectionItem& b) {
                         const int order = a.name.CmpNoCase(b.name);
                         return ascending ? order < 0 : order > 0;
                     });

    // Goes from the highest index down, so that each removal leaves the indexes still to come
    // valid.
    for (auto it = selection.rbegin(); it != selection.rend(); ++it)
        m_content.RemoveRecord(static_cast<size_t>(*it));
    selection.clear();
    for (size_t i = 0; i < items.size(); ++i) {
        // Items before the first index never left, so this position is at most the current count.
        // Selected {1, 3, 4} come back as the block 1, 2, 3.
        const int index = first + static_cast<int>(i);
        m_content.InsertRecord(std::move(items[i]), index);
        selection.push_back(index);
    }
    record->RecordMoveCommand(first, static_cast<int>(selection.size()));
    return true;
}

int vxCollectionEditor::Insert(const wxString& text, int index, std::vector<int>& selection)
{
    vxCollectionUndoRedo* record = CreateUndoRedo(vxUNDO_ADD, Valid(selection));
    const int count = static_cast<int>(m_content.GetRecordCount());
    // An index equal to the count stays as it is; both it and -1 make the new items start at the
    // old count.
    if (index > count)
        index = -1;
    const int added = m_content.LoadItemsFromXmlString(text, index);
    // Relies on the count taken before loading: with 4 records, index 9 and 2 items added, the
    // selection becomes {4, 5}.
    const int first = index == -1 ? count : index;
    selection.clear();
    for (int i = 0; i < added; ++i)
        selection.push_back(first + i);
    record->RecordAddCommand(first, added);
    return added;
}

int vxCollectionEditor::Insert(const std::vector<vxCollectionItem>& items, int index,
                               std::vector<int>& selection)
{
    vxCollectionUndoRedo* record = CreateUndoRedo(vxUNDO_ADD, Valid(selection));
    const int count = static_cast<int>(m_content.GetRecordCount());
    const int first = index < 0 || index > count ? count : index;
    selection.clear();
    for (const vxCollectionItem& item : items) {
        // Advances by the number already inserted, which keeps the items in their given order
        // instead of reversing them.
        const int at = first + static_cast<int>(selection.size());
        m_content.AddIconToCollection(item.name, item.iconFile, item.overlayFile, item.family,
                                      item.iconSet, item.hasBackground, item.customization, at);
        selection.push_back(at);
    }
    const int added = static_cast<int>(selection.size());
    record->RecordAddCommand(first, added);
    return added;
}

// The target is used unshifted after the removal. In A B C D E, moving 1 to 3 gives A C D B E,
// behind D; moving 3 to 1 gives A D B C E, in front of B.
bool vxCollectionEditor::Move(int target, std::vector<int>& selection)
{
    selection = Valid(selection);
    // Refuses before a record is created, so that a drop without effect keeps the redo tail.
    if (selection.empty() ||
        std::binary_search(selection.begin(), selection.end(), target))
        return false;
    vxCollectionUndoRedo* record = CreateUndoRedo(vxUNDO_MOVE, selection);
    // Must be taken before the removal, as the text is then the only source the items are read
    // back from.
    const wxString text = m_content.SaveItemsToXmlString(selection);
    for (auto it = selection.rbegin(); it != selection.rend(); ++it)
        m_content.RemoveRecord(static_cast<size_t>(*it));
    // The target is not shifted by the items that left before it.
    const int count = static_cast<int>(m_content.GetRecordCount());
    const int index = target < 0 || target >= count ? -1 : target;
    const int added = m_content.LoadItemsFromXmlString(text, index);
    const int first = index == -1 ? count : index;
    selection.clear();
    for (int i = 0; i < added; ++i)
        selection.push_back(first + i);
    record->RecordMoveCommand(first, added);
    return true;
}

bool vxCollectionEditor::Remove(std::vector<int>& selection)
{
    selection = Valid(selection);
    if (selection.empty())
        return false;
    CreateUndoRedo(vxUNDO_DELETE, selection);
    const int first = selection.front();
    for (auto it = selection.rbegin(); it != selection.rend(); ++it)
        m_content.RemoveRecord(static_cast<size_t>(*it));
    selection.clear();
    const int count = static_cast<int>(m_content.GetRecordCount());
    // Removing {3, 4} from 5 records leaves 3, so index 2 is selected. An emptied content leaves
    // the selection empty.
    if (count > 0)
        selection.push_back(std::min(first, count - 1));
    return true;
}

// Hands the change the item, its place within the filtered selection and the number of items, so
// numbering follows ascending index order. The record has to exist before the first item is
// altered.
template <typename Change>
bool vxCollectionEditor::ModifyEach(const std::vector<int>& selection, Change change)
{
    const std::vector<int> valid = Valid(selection);
    if (valid.empty())
        return false;
    CreateUndoRedo(vxUNDO_MODIFY, valid);
    for (size_t i = 0; i < valid.size(); ++i) {
        const size_t index = static_cast<size_t>(valid[i]);
        change(m_content.GetRecord(index), i, valid.size());
        // Tells the content about the in-place edit, which it cannot notice through the reference;
        // the grid content redraws the thumbnail here.
        m_content.RecordChanged(index);
    }
    return true;
}

bool vxCollectionEditor::ModifyProperties(const vxPropertyEdit& edit,
                                          const std::vector<int>& selection)
{
    const auto apply = [&edit](vxCollectionItem& item, size_t i, size_t count) {
        vxIconCustomization& custom = item.customization;
        // The count is the filtered one, so {2, 2} is treated as a single item. Here an empty name
        // is stored as such, and any box state other than kOn switches its flag off.
        if (count == 1) {
            item.name = edit.name;
            item.resourceId = edit.resourceId;
            item.resourceIdValue = edit.resourceIdValue;
            if (edit.overlayPosition != vxPropertyEdit::kUnchangedOverlayPosition)
                custom.StockOverlayPos = edit.overlayPosition;
            custom.Colorize = edit.colorize == vxPropertyEdit::kOn;
            custom.ColorizeColor = edit.colour;
            custom.ColorizeOverlay = edit.colorizeOverlay == vxPropertyEdit::kOn;
            custom.ColorizeOverlayColor = edit.overlayColour;
            custom.BackgroundShow = edit.backgroundShow == vxPropertyEdit::kOn;
            custom.BackgroundColorize = edit.backgroundColorize == vxPropertyEdit::kOn;
            custom.BackgroundColor = edit.backgroundColour;
            custom.Opacity = edit.opacity;
            return;
        }
        const bool indexed = edit.indexProperties;
        // Numbering starts at 1 for the suffixes, whereas the resource value below adds i from 0,
        // so the first item gets the entered value itself.
        const int number = static_cast<int>(i) + 1;
        if (!edit.name.empty())
            item.name = indexed ? wxString::Format("%s_%d", edit.name, number) : edit.name;
        if (!edit.resourceId.empty())
            item.resourceId =
                indexed ? wxString::Format("%s_%d", edit.resourceId, number) : edit.resourceId;
        if (edit.resourceIdValue != vxPropertyEdit::kUnchangedResourceValue) {
            // Counting up stops at the largest value instead of wrapping.
            const long long value =
                static_cast<long long>(edit.resourceIdValue) + (indexed ? static_cast<long long>(i) : 0);
            // Summed as long long to avoid int overflow: starting at INT_MAX - 1, three items get
            // INT_MAX - 1, INT_MAX and INT_MAX.
            item.resourceIdValue = static_cast<int>(std::min<long long>(value, INT_MAX));
        }
        // Only items with an overlay take its corner.
        if (edit.overlayPosition != vxPropertyEdit::kUnchangedOverlayPosition &&
            !item.overlayFile.empty())
            custom.StockOverlayPos = edit.overlayPosition;
        // The colour is taken only when the box is switched on; switching it off keeps each item's
        // earlier colour.
        if (edit.colorize != vxPropertyEdit::kUnchanged) {
            custom.Colorize = edit.colorize == vxPropertyEdit::kOn;
            if (custom.Colorize)
                custom.ColorizeColor = edit.colour;
        }
        if (edit.colorizeOverlay != vxPropertyEdit::kUnchanged) {
            custom.ColorizeOverlay = edit.colorizeOverlay == vxPropertyEdit::kOn;
            if (custom.ColorizeOverlay)
                custom.ColorizeOverlayColor = edit.overlayColour;
        }
        if (edit.backgroundShow != vxPropertyEdit::kUnchanged)
            custom.BackgroundShow = edit.backgroundShow == vxPropertyEdit::kOn;
        if (edit.backgroundColorize != vxPropertyEdit::kUnchanged) {
            custom.BackgroundColorize = edit.backgroundColorize == vxPropertyEdit::kOn;
            if (custom.BackgroundColorize)
                custom.BackgroundColor = edit.backgroundColour;
        }
    };
    return ModifyEach(selection, apply);
}

bool vxCollectionEditor::SetOverlayPos(int position, const std::vector<int>& selection)
{
    return ModifyEach(selection, [position](vxCollectionItem& item, size_t, size_t) {
        item.customization.StockOverlayPos = position;
    });
}

bool vxCollectionEditor::RemoveOverlays(const std::vector<int>& selection)
{
    return ModifyEach(selection,
                      [](vxCollectionItem& item, size_t, size_t) { item.overlayFile.clear(); });
}

int vxCollectionEditor::ApplyOverlays(const wxString& text, const std::vector<int>& selection)
{
    const std::vector<int> valid = Valid(selection);
    if (valid.empty())
        return 0;
    // The record joins the stack only when the overlays were applied: the
    // reader changes all items or none, and a refusal keeps the redo tail.
    auto record = std::make_unique<vxCollectionUndoRedo>(vxUNDO_MODIFY, valid, m_content);
    // On a refusal the local record is simply destroyed, and the stack was never touched.
    const int changed = m_content.LoadOverlaysFromXmlString(text, valid);
    if (changed > 0)
        Push(std::move(record));
    return changed;
}

// Searches for the minimum because the selection may come unsorted: {4, 2} gives 2, and none among
// 5 records gives 5.
int vxCollectionEditor::PasteIndex(const std::vector<int>& selection, size_t count)
{
    return selection.empty() ? static_cast<int>(count)
                             : *std::min_element(selection.begin(), selection.end());
}

int vxCollectionEditor::AddIndex(const std::vector<int>& selection, size_t count)
{
    if (selection.empty())
        return -1;
    const int last = *std::max_element(selection.begin(), selection.end());
    // With 5 records, {1, 4} reaches the end and gives -1, while {1, 3} gives 1.
    if (last == static_cast<int>(count) - 1)
        return -1;
    return *std::min_element(selection.begin(), selection.end());
}

// ---- the undo stack

vxCollectionUndoRedo* vxCollectionEditor::CreateUndoRedo(int kind, const std::vector<int>& selection)
{
    return Push(std::make_unique<vxCollectionUndoRedo>(kind, selection, m_content));
}

// The stack owns the record; the returned pointer lets a command complete it and holds until the
// record is purged.
vxCollectionUndoRedo* vxCollectionEditor::Push(std::unique_ptr<vxCollectionUndoRedo> record)
{
    PurgeRedos();
    m_undoRecords.push_back(std::move(record));
    // The counter never goes back: with marks 1, 2, 3, two undos and a new record leave 1, 4.
    m_undoMarks.push_back(++m_lastMark);
    m_undoCursor = GetUndoRecordCount();
    return m_undoRecords.back().get();
}

void vxCollectionEditor::PurgeRedos()
{
    // Records and marks are popped in step, since GetStateMark indexes both by the same cursor.
    while (GetUndoRecordCount() > m_undoCursor) {
        m_undoRecords.pop_back();
        m_undoMarks.pop_back();
    }
}

bool vxCollectionEditor::Undo(std::vector<int>& selection)
{
    if (m_undoCursor <= 0)
        return false;
    // The cursor counts the records in effect, so the latest one sits just below it. With cursor
    // 2, record 1 is undone and the cursor becomes 1.
    selection = m_undoRecords[static_cast<size_t>(m_undoCursor - 1)]->Undo(m_content);
    --m_undoCursor;
    return true;
}

bool vxCollectionEditor::Redo(std::vector<int>& selection)
{
    if (m_undoCursor >= GetUndoRecordCount())
        return false;
    // Advancing first makes the same cursor - 1 address the record that Undo last reverted.
    ++m_undoCursor;
    selection = m_undoRecords[static_cast<size_t>(m_undoCursor - 1)]->Redo(m_content);
    return true;
}
