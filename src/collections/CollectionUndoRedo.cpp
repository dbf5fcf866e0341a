/*
 * Replays item changes by swapping values, kept by index, between a record and the document's
 * content. Creating a record copies what a change or move is about to overwrite or take out, and
 * the Record call made after the change notes where the result lies. For changes and moves, Undo
 * saves the current values to the after side before it puts the before side back, and Redo mirrors
 * that. An added or copied block has no stored values until its first Undo, so Redo must follow an
 * Undo, with the content as the neighbouring record left it.
 */
#include "collections/CollectionUndoRedo.h"

#include <algorithm>

namespace {

// The values of the items at the indexes (missing ones skipped).
std::vector<vxCollectionItem> ReadItems(const vxCollectionContent& content,
                                        const std::vector<int>& indexes)
{
    std::vector<vxCollectionItem> items;
    for (int index : indexes)
        if (index >= 0 && static_cast<size_t>(index) < content.GetRecordCount())
            items.push_back(content.GetRecord(static_cast<size_t>(index)));
    return items;
}

// Removes the items at the ascending indexes, the last one first, so the
// other indexes stay valid; returns their values.
std::vector<vxCollectionItem> TakeItems(vxCollectionContent& content,
                                        const std::vector<int>& indexes)
{
    std::vector<vxCollectionItem> items = ReadItems(content, indexes);
    // With indexes 1 and 3, item 3 goes first; taking 1 first would move the other item down to 2
    // and the wrong one would be removed.
    for (auto it = indexes.rbegin(); it != indexes.rend(); ++it)
        if (*it >= 0 && static_cast<size_t>(*it) < content.GetRecordCount())
            content.RemoveRecord(static_cast<size_t>(*it));
    return items;
}

// Inserts each value at its index (past the end: appended); the indexes of
// the inserted items.
std::vector<int> PutItems(vxCollectionContent& content, const std::vector<vxCollectionItem>& items,
                          const std::vector<int>& indexes)
{
    std::vector<int> selection;
    const size_t n = std::min(items.size(), indexes.size());
    // Ascending order makes each index final when it is used: putting B at 1 and D at 3 into A C E
    // gives A B C E, then A B C D E.
    for (size_t i = 0; i < n; ++i) {
        const int count = static_cast<int>(content.GetRecordCount());
        const int index = std::max(0, std::min(indexes[i], count));
        // A copy is handed over because the content takes the item by rvalue, while the record
        // must keep its values for later replays.
        content.InsertRecord(vxCollectionItem(items[i]), index);
        selection.push_back(index);
    }
    return selection;
}

// The item at each index takes over its value; the indexes restored.
std::vector<int> RestoreItems(vxCollectionContent& content,
                              const std::vector<vxCollectionItem>& items,
                              const std::vector<int>& indexes)
{
    std::vector<int> selection;
    const size_t n = std::min(items.size(), indexes.size());
    for (size_t i = 0; i < n; ++i) {
        if (indexes[i] < 0 || static_cast<size_t>(indexes[i]) >= content.GetRecordCount())
            continue;
        const size_t index = static_cast<size_t>(indexes[i]);
        content.GetRecord(index) = items[i];
        // The notice comes after the assignment, since the grid reloads the item from the value it
        // finds there.
        content.RecordChanged(index);
        selection.push_back(indexes[i]);
    }
    return selection;
}

} // namespace

vxCollectionUndoRedo::vxCollectionUndoRedo(int kind, const std::vector<int>& selection,
                                           const vxCollectionContent& content)
    : m_kind(kind), m_beforeIndexes(selection)
{
    // TakeItems and PutItems depend on ascending indexes, and a selection may arrive in the order
    // it was made.
    std::sort(m_beforeIndexes.begin(), m_beforeIndexes.end());
    if (kind == vxUNDO_MODIFY || kind == vxUNDO_MOVE || kind == vxUNDO_DELETE)
        m_beforeItems = ReadItems(content, m_beforeIndexes);
    // Changes and deletions end on the indexes they started from, so their records are complete
    // here. Move, Add and Copy still need their own Record call once the new block's place is
    // known.
    if (kind == vxUNDO_MODIFY)
        RecordModifyCommand();
    else if (kind == vxUNDO_DELETE)
        RecordDeleteCommand();
}

void vxCollectionUndoRedo::RecordBlock(int kind, int index, int count)
{
    m_kind = kind;
    m_afterItems.clear();
    m_afterIndexes.clear();
    // Index 4 with count 3 records 4, 5 and 6.
    for (int i = 0; i < count; ++i)
        m_afterIndexes.push_back(index + i);
}

void vxCollectionUndoRedo::RecordMoveCommand(int index, int count)
{
    RecordBlock(vxUNDO_MOVE, index, count);
}

void vxCollectionUndoRedo::RecordAddCommand(int index, int count)
{
    RecordBlock(vxUNDO_ADD, index, count);
}

void vxCollectionUndoRedo::RecordCopyCommand(int index, int count)
{
    RecordBlock(vxUNDO_COPY, index, count);
}

void vxCollectionUndoRedo::RecordDeleteCommand()
{
    m_kind = vxUNDO_DELETE;
    m_afterIndexes = m_beforeIndexes;
    // Undo of a deletion inserts from the after side, so the removed values must be there from the
    // start.
    m_afterItems = m_beforeItems;
}

void vxCollectionUndoRedo::RecordModifyCommand()
{
    m_kind = vxUNDO_MODIFY;
    m_afterIndexes = m_beforeIndexes;
}

std::vector<int> vxCollectionUndoRedo::Undo(vxCollectionContent& content)
{
    switch (m_kind) {
    case vxUNDO_MODIFY:
        // This has to run before RestoreItems overwrites the changed values, or Redo would have
        // nothing to bring back.
        m_afterItems = ReadItems(content, m_afterIndexes);
        return RestoreItems(content, m_beforeItems, m_beforeIndexes);
    case vxUNDO_MOVE:
        m_afterItems = TakeItems(content, m_afterIndexes);
        return PutItems(content, m_beforeItems, m_beforeIndexes);
    case vxUNDO_COPY:
    case vxUNDO_ADD: {
        m_afterItems = TakeItems(content, m_afterIndexes);
        // The selection as it was, its last index first.
        std::vector<int> selection;
        // Going backward leaves the lowest index last, where it becomes the focus: 2 and 5 are
        // returned as 5, 2.
        for (auto it = m_beforeIndexes.rbegin(); it != m_beforeIndexes.rend(); ++it)
            if (*it < static_cast<int>(content.GetRecordCount()))
                selection.push_back(*it);
        return selection;
    }
    case vxUNDO_DELETE:
        return PutItems(content, m_afterItems, m_afterIndexes);
    default:
        return {};
    }
}

std::vector<int> vxCollectionUndoRedo::Redo(vxCollectionContent& content)
{
    switch (m_kind) {
    case vxUNDO_MODIFY:
        m_beforeItems = ReadItems(content, m_beforeIndexes);
        return RestoreItems(content, m_afterItems, m_afterIndexes);
    case vxUNDO_MOVE:
        m_beforeItems = TakeItems(content, m_beforeIndexes);
        return PutItems(content, m_afterItems, m_afterIndexes);
    case vxUNDO_COPY:
    case vxUNDO_ADD:
        return PutItems(content, m_afterItems, m_afterIndexes);
    case vxUNDO_DELETE: {
        // The selection moves to whatever now stands at the first deleted place, or to the last
        // item if that place is gone: deleting 3 and 4 of five items leaves three, so min(3, 2)
        // selects 2. An emptied document selects nothing.
        const int first = m_afterIndexes.empty() ? -1 : m_afterIndexes.front();
        m_afterItems = TakeItems(content, m_afterIndexes);
        const int count = static_cast<int>(content.GetRecordCount());
        if (count > 0 && first >= 0)
            return {std::min(first, count - 1)};
        return {};
    }
    default:
        return {};
    }
}
