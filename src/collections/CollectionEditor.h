#pragma once

// The editing rules of a collection document, without any window: sorting,
// inserting and removing items, changing their properties, and the undo
// stack that replays each change. The editor works on a document's content
// (plain records or a view's grid) and on a selection handed in by the
// caller; each command says which indexes to select afterwards, in the order
// to select them (the last becomes the focus). Commands leave the modified
// flag to the caller.

#include <memory>
#include <vector>

#include <wx/colour.h>
#include <wx/string.h>

#include "collections/CollectionDocument.h"
#include "collections/CollectionUndoRedo.h"

// The values of the collection icon properties sheet. With one item every
// field is taken as it stands (an overlay position of
// kVxUnchangedOverlayPosition excepted). With several items the "unchanged"
// states leave a field of each item as it is and the opacity is never
// changed; with indexProperties the name and resource identifier get "_1",
// "_2" ... and the resource value counts up from item to item.
struct vxPropertyEdit {
    // The states of the three-way boxes.
    enum : int {
        kUnchanged = -1,
        kOff = 0,
        kOn = 1,
    };
    // An empty name or resource identifier is left unchanged.
    static constexpr int kUnchangedResourceValue = -2;
    static constexpr int kUnchangedOverlayPosition = 0;

    wxString name;
    wxString resourceId;
    int resourceIdValue = kUnchangedResourceValue;
    int overlayPosition = kUnchangedOverlayPosition;
    int colorize = kUnchanged;
    wxColour colour;
    int colorizeOverlay = kUnchanged;
    wxColour overlayColour;
    int backgroundShow = kUnchanged;
    int backgroundColorize = kUnchanged;
    wxColour backgroundColour;
    int opacity = 255;
    bool indexProperties = false;
};

class vxCollectionEditor {
public:
    // The content must outlive the editor.
    explicit vxCollectionEditor(vxCollectionContent& content) : m_content(content) {}

    vxCollectionEditor(const vxCollectionEditor&) = delete;
    vxCollectionEditor& operator=(const vxCollectionEditor&) = delete;

    // ---- commands, each under one undo record; `selection` is the current
    // selection on entry and the one to show on return

    // Sorts the selected items (every item when fewer than two are selected)
    // by name, ignoring case, into one block from the first selected index,
    // and selects that block. False, with every item selected and nothing
    // recorded, when there are fewer than two items.
    bool Sort(bool ascending, std::vector<int>& selection);
    // Inserts the items of a collection or icon-list text at index (-1 or
    // past the end: appended) with fresh identifiers and selects them; the
    // number inserted (0 for a text that brings none, still recorded).
    int Insert(const wxString& text, int index, std::vector<int>& selection);
    // Inserts items made of the values (name, files, customisation) with
    // fresh identifiers at index (-1 or past the end: appended) and selects
    // them; the number inserted (0 still recorded).
    int Insert(const std::vector<vxCollectionItem>& items, int index,
               std::vector<int>& selection);
    // Moves the selected items to the target, the index of the item they
    // are dropped on, taken before they leave: a move toward the end lands
    // behind that item, toward the start in front of it; -1, or an index
    // past the end once they have left, appends them. They are taken out
    // and read back as a drag text, so their identifiers are assigned anew,
    // and selected. False, with nothing changed or recorded, when nothing is
    // selected or the target is one of the selected items.
    bool Move(int target, std::vector<int>& selection);
    // Removes the selected items and selects the item now at the first
    // removed index (the last item when that was past the end). False, with
    // nothing recorded, when nothing is selected.
    bool Remove(std::vector<int>& selection);
    // Applies the properties to the selected items. False, with nothing
    // recorded, when nothing is selected.
    bool ModifyProperties(const vxPropertyEdit& edit, const std::vector<int>& selection);
    // Overlay corner 1..4 of every selected item (also of items without an
    // overlay, for a later one); false with no selection.
    bool SetOverlayPos(int position, const std::vector<int>& selection);
    // Clears the overlay of every selected item; false with no selection.
    bool RemoveOverlays(const std::vector<int>& selection);
    // Gives the selected items the overlays of an overlay collection text,
    // the i-th item overlay i mod their number; the number of items changed.
    // Every item is checked first: 0, with nothing changed or recorded, when
    // nothing is selected, the text brings no overlays or an item belongs to
    // another family than the overlays.
    int ApplyOverlays(const wxString& text, const std::vector<int>& selection);

    // Where pasted items go: in front of the first selected item, else at
    // the end.
    static int PasteIndex(const std::vector<int>& selection, size_t count);
    // Where added icons go: in front of the first selected item, unless
    // nothing is selected or the selection reaches the last item (-1: they
    // are appended).
    static int AddIndex(const std::vector<int>& selection, size_t count);

    // ---- the undo stack

    // Replay the record below / at the cursor; false when there is none.
    bool Undo(std::vector<int>& selection);
    bool Redo(std::vector<int>& selection);
    int GetUndoCursor() const { return m_undoCursor; }
    int GetUndoRecordCount() const { return static_cast<int>(m_undoRecords.size()); }
    bool CanUndo() const { return m_undoCursor > 0; }
    bool CanRedo() const { return m_undoCursor < GetUndoRecordCount(); }
    // A mark of the state the undo stack has brought the content to: equal
    // marks, equal content. 0 before the first record and after undoing all;
    // a new record after some undos gets a mark never seen before, so a
    // state dropped with the redo tail cannot be mistaken for it.
    unsigned GetStateMark() const
    {
        return m_undoCursor > 0 ? m_undoMarks[static_cast<size_t>(m_undoCursor - 1)] : 0;
    }

private:
    // Drops the redo tail and appends a record of the kind starting from the
    // selection; the command completes it (RecordAddCommand ...) around its
    // change.
    vxCollectionUndoRedo* CreateUndoRedo(int kind, const std::vector<int>& selection);
    // Drops the redo tail and appends a complete record.
    vxCollectionUndoRedo* Push(std::unique_ptr<vxCollectionUndoRedo> record);
    // Deletes the records from the cursor on.
    void PurgeRedos();
    // The selection, ascending, without indexes outside the content.
    std::vector<int> Valid(const std::vector<int>& selection) const;
    // Changes each selected item in place under one Modify record.
    template <typename Change>
    bool ModifyEach(const std::vector<int>& selection, Change change);

    vxCollectionContent& m_content;
    vxCollectionUndoRedoArray m_undoRecords;
    // The mark of the state each record leads to, index for index.
    std::vector<unsigned> m_undoMarks;
    unsigned m_lastMark = 0;
    int m_undoCursor = 0;
};
