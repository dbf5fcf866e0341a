#include "collections/CollectionUndoRedo.h"

#include <algorithm>

#include "collections/IconCollectionView.h"

vxCollectionUndoRedo::vxCollectionUndoRedo(VxIconCollectionView* view, int kind)
    : m_view(view), m_kind(kind)
{
}

vxCollectionUndoRedo::~vxCollectionUndoRedo() = default;

std::vector<int> vxCollectionUndoRedo::SortedSelection() const
{
    const wxArrayInt selection = m_view->GetSortedSelections();
    return std::vector<int>(selection.begin(), selection.end());
}

void vxCollectionUndoRedo::CopyItems(const std::vector<int>& indexes, vxIconThumbnailItemArray& copies) const
{
    copies.clear();
    for (int index : indexes)
        if (vxIconThumbnailItem* item = m_view->GetItem(index))
            copies.emplace_back(new vxIconThumbnailItem(item));
}

void vxCollectionUndoRedo::SaveSelection()
{
    m_beforeIndexes = SortedSelection();
}

void vxCollectionUndoRedo::SaveSelectedItems()
{
    m_beforeIndexes = SortedSelection();
    CopyItems(m_beforeIndexes, m_beforeCopies);
}

void vxCollectionUndoRedo::RecordModifyCommandBefore()
{
    m_kind = vxUNDO_MODIFY;
    m_beforeIndexes = SortedSelection();
    CopyItems(m_beforeIndexes, m_beforeCopies);
}

void vxCollectionUndoRedo::RecordModifyCommandAfter()
{
    m_kind = vxUNDO_MODIFY;
    m_afterIndexes = m_beforeIndexes;
    CopyItems(m_afterIndexes, m_afterCopies);
}

void vxCollectionUndoRedo::RecordBlock(int kind, int index, int count)
{
    m_kind = kind;
    m_afterCopies.clear();
    m_afterIndexes.clear();
    if (count < 1)
        return;
    for (int i = 0; i < count; ++i)
        m_afterIndexes.push_back(index + i);
    CopyItems(m_afterIndexes, m_afterCopies);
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
    m_beforeIndexes = SortedSelection();
    m_afterIndexes = m_beforeIndexes;
    CopyItems(m_afterIndexes, m_afterCopies);
}

void vxCollectionUndoRedo::DeleteItems(const std::vector<int>& indexes)
{
    // Ascending lists: deleting from the end keeps the other indexes valid.
    for (auto it = indexes.rbegin(); it != indexes.rend(); ++it)
        m_view->Delete(*it);
}

void vxCollectionUndoRedo::InsertCopies(const vxIconThumbnailItemArray& copies, const std::vector<int>& indexes)
{
    // A fresh copy each time, so the record can be replayed again.
    const size_t n = std::min(copies.size(), indexes.size());
    for (size_t i = 0; i < n; ++i) {
        const int index = m_view->Insert(new vxIconThumbnailItem(copies[i].get()), indexes[i]);
        m_view->Select(index, true);
    }
}

void vxCollectionUndoRedo::RestoreCopies(const vxIconThumbnailItemArray& copies, const std::vector<int>& indexes)
{
    const size_t n = std::min(copies.size(), indexes.size());
    for (size_t i = 0; i < n; ++i) {
        vxIconThumbnailItem* item = m_view->GetItem(indexes[i]);
        if (!item)
            continue;
        item->SetFrom(copies[i].get());
        m_view->Select(indexes[i], true);
    }
}

void vxCollectionUndoRedo::Undo()
{
    m_view->Freeze();
    switch (m_kind) {
    case vxUNDO_MODIFY:
        m_view->ClearSelections();
        RestoreCopies(m_beforeCopies, m_beforeIndexes);
        break;
    case vxUNDO_MOVE:
        DeleteItems(m_afterIndexes);
        m_view->ClearSelections();
        InsertCopies(m_beforeCopies, m_beforeIndexes);
        break;
    case vxUNDO_COPY:
    case vxUNDO_ADD:
        DeleteItems(m_afterIndexes);
        m_view->ClearSelections();
        // The selection as it was, its last index first.
        for (auto it = m_beforeIndexes.rbegin(); it != m_beforeIndexes.rend(); ++it)
            if (*it < m_view->GetCount())
                m_view->Select(*it, true);
        break;
    case vxUNDO_DELETE:
        m_view->ClearSelections();
        InsertCopies(m_afterCopies, m_afterIndexes);
        break;
    default:
        break;
    }
    m_view->Thaw();
}

void vxCollectionUndoRedo::Redo()
{
    m_view->Freeze();
    switch (m_kind) {
    case vxUNDO_MODIFY:
        m_view->ClearSelections();
        RestoreCopies(m_afterCopies, m_afterIndexes);
        break;
    case vxUNDO_MOVE:
        DeleteItems(m_beforeIndexes);
        m_view->ClearSelections();
        InsertCopies(m_afterCopies, m_afterIndexes);
        break;
    case vxUNDO_COPY:
    case vxUNDO_ADD:
        m_view->ClearSelections();
        InsertCopies(m_afterCopies, m_afterIndexes);
        break;
    case vxUNDO_DELETE: {
        const int first = m_afterIndexes.empty() ? -1 : m_afterIndexes.front();
        DeleteItems(m_afterIndexes);
        m_view->ClearSelections();
        const int count = m_view->GetCount();
        if (count > 0 && first >= 0)
            m_view->Select(std::min(first, count - 1), true);
        break;
    }
    default:
        break;
    }
    m_view->Thaw();
}
