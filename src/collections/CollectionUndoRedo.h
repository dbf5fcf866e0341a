#pragma once

// One undoable change of a collection document's items. A record holds copies
// of the items involved and their indexes; the view keeps its records in a
// stack with a cursor and replays them backward (Undo) or forward (Redo).

#include <memory>
#include <vector>

#include "collections/IconThumbnailItem.h"

class VxIconCollectionView;

// Kinds of record.
enum : int {
    vxUNDO_NONE = 0,
    vxUNDO_MODIFY = 1,   // fields of items changed in place
    vxUNDO_MOVE = 2,     // items taken out and put back elsewhere (sort, drag)
    vxUNDO_COPY = 3,     // items inserted (replayed like Add)
    vxUNDO_ADD = 4,      // items inserted
    vxUNDO_DELETE = 5,   // items removed
};

class vxCollectionUndoRedo {
public:
    explicit vxCollectionUndoRedo(VxIconCollectionView* view, int kind = vxUNDO_NONE);
    ~vxCollectionUndoRedo();

    vxCollectionUndoRedo(const vxCollectionUndoRedo&) = delete;
    vxCollectionUndoRedo& operator=(const vxCollectionUndoRedo&) = delete;

    // Before-indexes := the view's selection, ascending.
    void SaveSelection();
    // The same, with copies of the selected items as they are now (the
    // items a Move takes out).
    void SaveSelectedItems();
    // Copies of the selected items before and after an in-place change.
    void RecordModifyCommandBefore();
    void RecordModifyCommandAfter();
    // Copies of the `count` items from `index` on, as they are after the
    // change; a count below 1 records nothing.
    void RecordMoveCommand(int index, int count);
    void RecordAddCommand(int index, int count);
    void RecordCopyCommand(int index, int count);
    // Copies of the selected items that are about to be deleted.
    void RecordDeleteCommand();

    // Replays the record on its view; the affected items end up selected.
    void Undo();
    void Redo();

    int GetKind() const { return m_kind; }
    void SetKind(int kind) { m_kind = kind; }
    const std::vector<int>& GetBeforeIndexes() const { return m_beforeIndexes; }
    const std::vector<int>& GetAfterIndexes() const { return m_afterIndexes; }
    size_t GetBeforeCopyCount() const { return m_beforeCopies.size(); }
    size_t GetAfterCopyCount() const { return m_afterCopies.size(); }

private:
    std::vector<int> SortedSelection() const;
    // Copies of the view's items at the indexes (missing ones skipped).
    void CopyItems(const std::vector<int>& indexes, vxIconThumbnailItemArray& copies) const;
    void RecordBlock(int kind, int index, int count);
    // Removes the items at the ascending indexes, the last one first.
    void DeleteItems(const std::vector<int>& indexes);
    // Inserts a fresh copy of each copy at its index and selects it.
    void InsertCopies(const vxIconThumbnailItemArray& copies, const std::vector<int>& indexes);
    // The item at each index takes over the fields of its copy and is selected.
    void RestoreCopies(const vxIconThumbnailItemArray& copies, const std::vector<int>& indexes);

    VxIconCollectionView* m_view;
    int m_kind;
    std::vector<int> m_beforeIndexes;
    vxIconThumbnailItemArray m_beforeCopies;
    vxIconThumbnailItemArray m_afterCopies;
    std::vector<int> m_afterIndexes;
};

// The view's stack of records, oldest first; owning.
using vxCollectionUndoRedoArray = std::vector<std::unique_ptr<vxCollectionUndoRedo>>;
