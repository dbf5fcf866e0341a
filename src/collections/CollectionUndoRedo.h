#pragma once

// One undoable change of a collection document's items. A record holds the
// values of the items involved and their indexes, never the items of a
// window; it is replayed backward (Undo) or forward (Redo) on the document's
// content, and the editor (CollectionEditor.h) keeps the records in a stack
// with a cursor.

#include <memory>
#include <vector>

#include "collections/CollectionDocument.h"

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
    // A record of the kind made just before the change: the selection it
    // starts from (ascending) and, for Modify, Move and Delete, the values
    // of the selected items, which the change overwrites or takes out.
    vxCollectionUndoRedo(int kind, const std::vector<int>& selection,
                         const vxCollectionContent& content);

    // The `count` items from `index` on are what the change left; a count
    // below 1 records none. Their values are read back from the content
    // whenever a replay takes them out, which, replays running in stack
    // order, is exactly what the change left.
    void RecordMoveCommand(int index, int count);
    void RecordAddCommand(int index, int count);
    void RecordCopyCommand(int index, int count);
    // The selected items are the ones deleted.
    void RecordDeleteCommand();
    // The selected items were changed in place.
    void RecordModifyCommand();

    // Replays the record on the content; the indexes to select, in the order
    // they are selected (the last becomes the focus).
    std::vector<int> Undo(vxCollectionContent& content);
    std::vector<int> Redo(vxCollectionContent& content);

    int GetKind() const { return m_kind; }
    const std::vector<int>& GetBeforeIndexes() const { return m_beforeIndexes; }
    const std::vector<int>& GetAfterIndexes() const { return m_afterIndexes; }

private:
    void RecordBlock(int kind, int index, int count);

    int m_kind;
    std::vector<int> m_beforeIndexes;
    std::vector<vxCollectionItem> m_beforeItems;
    std::vector<int> m_afterIndexes;
    std::vector<vxCollectionItem> m_afterItems;
};

// A stack of records, oldest first; owning.
using vxCollectionUndoRedoArray = std::vector<std::unique_ptr<vxCollectionUndoRedo>>;
