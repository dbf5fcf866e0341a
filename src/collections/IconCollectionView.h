#pragma once

// One open icon collection document, shown as a page of the main window's
// documents notebook: a thumbnail grid of collection items with the
// document's file path, name, modified flag and undo stack. It loads the
// thumbnails lazily when idle, handles the edit keys (presses, drags of its
// items and right clicks as every dragging view does, DraggableThumbnailCtrl.h)
// and offers the editing commands the main window calls (overlay position,
// remove overlays, properties, add icons, add overlays, sort, paste, delete),
// each recorded for undo: their rules live in the collection editor
// (CollectionEditor.h), which the view hands its selection and whose new
// selection it shows. Reading and writing the ".vxicp" format and the
// clipboard texts goes through the document reader and writer
// (CollectionDocument.h).

#include <functional>

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/dnd.h>

#include "collections/CollectionEditor.h"
#include "collections/CollectionGridContent.h"
#include "collections/CollectionUndoRedo.h"
#include "collections/DraggableThumbnailCtrl.h"
#include "collections/IconThumbnailItem.h"
#include "export/JobListBuilders.h"

class VxIconCollectionView;
class wxXmlNode;

// Called whenever a view's modified flag is set; the main window rewrites the
// view's page text (the view cannot reach the window class itself).
using vxCollectionChangedFunction = std::function<void(VxIconCollectionView*)>;
void VxSetCollectionChangedFunction(vxCollectionChangedFunction function);

// The XML declaration every collection, icon-list and overlay text starts with.
extern const char* const kVxXmlDeclaration;

class VxIconCollectionView : public vxDraggableThumbnailCtrl, public vxJobItemSource {
public:
    VxIconCollectionView();
    VxIconCollectionView(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize, long style = wxTH_MULTIPLE_SELECT);
    ~VxIconCollectionView() override;

    // ---- the document

    const wxString& GetFilePath() const { return m_filePath; }
    void SetFilePath(const wxString& path) { m_filePath = path; }
    const wxString& GetCollectionName() const { return m_collectionName; }
    void SetCollectionName(const wxString& name) { m_collectionName = name; }
    bool IsModified() const { return m_modified; }
    // Stores the flag and has the main window rewrite the page text.
    void SetModified(bool modified);

    // The collection item at the index, or null.
    vxIconThumbnailItem* GetItem(int index);
    const vxIconThumbnailItem* GetItem(int index) const;

    // ---- items, the document file and the clipboard texts

    // Makes an item of the values with fresh resource identifiers and inserts
    // it at index (its thumbnail loads at once) or appends it (index -1; the
    // thumbnail is loaded when idle). Always true.
    bool AddIconToCollection(const wxString& name, const wxString& iconFile,
                             const wxString& overlayFile, const wxString& family,
                             const wxString& iconSet, bool hasBackground,
                             const vxIconCustomization& customization, int index);
    bool ItemValueIDExists(int value) const;
    bool ItemStringIDExists(const wxString& text) const;
    // Adds the item's "Icon" element as the first child of parent.
    static void AddToXml(const vxIconThumbnailItem* item, wxXmlNode* parent);

    // Reads a document file and appends its items (identifiers stored in the
    // file are kept while they are unique); a "Name" element sets the
    // collection name. False, with nothing added, when the file is missing,
    // unreadable, not XML or not a collection document.
    bool LoadFromFile(const wxString& path);
    // Writes every item as a document file, replacing the file only when all
    // of it was written. Shows no message.
    bool SaveToFile(const wxString& path);
    // The clipboard and drag text of the items at the indexes, in their order.
    wxString SaveItemsToXmlString(const wxArrayInt& indexes) const;
    // Inserts the items of a collection or icon-list text at index, index + 1
    // ... (-1 appends) with fresh identifiers; the number added, 0 for a bad
    // text.
    int LoadItemsFromXmlString(const wxString& text, int index);
    // Gives the selected items, in ascending order, the overlays of an overlay
    // collection text in turn and reloads them. All or nothing: 0 when the
    // text is bad, empty or any selected item belongs to another family.
    int LoadOverlaysFromXmlString(const wxString& text);

    // ---- editing commands, each under one undo record

    // Overlay corner 1..4 of every selected item; false with no selection.
    // The caller marks the document modified.
    bool SetOverlayPos(int position);
    // Clears the overlay of every selected item; false with no selection. The
    // caller marks the document modified.
    bool RemoveOverlays();
    // Applies the values of the collection icon properties sheet to the
    // selected items (vxPropertyEdit says how). False with no selection.
    // The caller marks the document modified.
    bool ModifyProperties(const vxPropertyEdit& edit);
    // Inserts the items of an icon-list or collection text in front of the
    // first selected item (at the end when nothing is selected or the last
    // item is) and selects them; marks the document modified. False, with
    // nothing recorded, when the text does not start with the declaration.
    bool AddIcons(const wxString& xml);
    // Inserts items made of the values with fresh identifiers where added
    // icons go (in front of the first selected item, at the end when nothing
    // is selected or the last item is) and selects them; marks the document
    // modified. The number inserted, all under one undo record.
    int InsertItems(const std::vector<vxCollectionItem>& items);
    // Applies an overlay collection text to the selected items; marks the
    // document modified. False, with nothing changed or recorded, when
    // nothing is selected or the text brings no overlays; when the overlays
    // belong to another family than any selected item, the message "Can't
    // apply overlays from another icon family." is shown here as well.
    bool AddOverlays(const wxString& xml);
    // A drop of a drag text (already cut at "@@") at a point in client
    // coordinates: overlays go to the item under the point (and the rest of
    // the selection when that item is selected); collection items and icons
    // are inserted in front of that item, or appended, and selected; items
    // dragged within this view without Option held are moved. One undo
    // record per change. False, with nothing changed or recorded, when the
    // drop is refused: a text that does not start with the XML declaration,
    // does not parse or has another root, overlays on no item or of another
    // family (the message is shown), or collection items dropped on a
    // selected item.
    bool DropIcons(int x, int y, const wxString& text);

    // Inserts the items of a clipboard text in front of the first selected
    // item (at the end when nothing is selected) and selects them; marks the
    // document modified. The number inserted.
    int PasteItems(const wxString& text);
    // Deletes the items at the indexes and selects the item now at the first
    // of them (the last item when that was past the end); marks the document
    // modified. False, with nothing recorded, for no indexes.
    bool DeleteItems(const wxArrayInt& indexes);

    // Sorts the selected items (all items when fewer than two are selected)
    // by name, ignoring case, into one block from the first selected index;
    // marks the document modified.
    void SortAscending();
    void SortDescending();

    // ---- undo and redo

    // Replay the record below / at the cursor; the document is modified
    // unless that brought it back to the state it was saved (or opened) in;
    // nothing when there is none.
    void Undo();
    void Redo();
    int GetUndoCursor() const { return m_editor.GetUndoCursor(); }
    int GetUndoRecordCount() const { return m_editor.GetUndoRecordCount(); }
    bool CanUndo() const { return m_editor.CanUndo(); }
    bool CanRedo() const { return m_editor.CanRedo(); }

    // ---- the export pipeline's view of the items

    size_t GetJobItemCount() const override;
    void GetJobItem(size_t index, vxJobItem& item) const override;

    // Draws each cell on the light or dark background of its item's own
    // dark-mode setting.
    bool DrawItemBackground(int index, wxDC& dc, const wxRect& rect, const wxRect& imageRect,
                            int style) override;

    // Event handlers (public so that tests can drive them directly).
    void OnIdle(wxIdleEvent& event);
    void OnChar(wxKeyEvent& event);

protected:
    // Drags the selected items (their collection text) until the drag ends;
    // a drop on this same view moves them. wxDragError when there was
    // nothing to drag.
    wxDragResult DragSelection() override;

private:
    void Sort(bool ascending);
    // The selection, ascending.
    std::vector<int> Selection() const;
    // Selects exactly the indexes, in their order.
    void ShowSelection(const std::vector<int>& selection);
    // Loads the first item (visible ones only when asked) that has neither a
    // thumbnail nor a failed load; true when one was loaded.
    bool LoadNextThumbnail(bool visibleOnly);
    // Drop parts: the overlay drop and the insertion (or move) of items.
    bool DropOverlays(int index, const wxString& text);
    bool DropItems(int index, bool move, const wxString& text);
    // The document reader and writer working on this view's items.
    vxCollectionGridContent Content() const;

    wxString m_filePath;
    wxString m_collectionName;
    bool m_modified = false;
    // The undo stack's state mark when the document was last unmodified.
    unsigned m_savedMark = 0;
    // The editor's view of the grid's items, and the editor itself.
    vxCollectionGridContent m_content{this};
    vxCollectionEditor m_editor{m_content};

    wxDECLARE_EVENT_TABLE();
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(VxIconCollectionView);
};

// The drop target of a collection view: it takes the program's clipboard
// format only and hands the dropped text, cut at "@@", to the view's
// DropIcons. The main window gives every collection view one.
class DnDEMText : public wxDropTarget {
public:
    explicit DnDEMText(VxIconCollectionView* view);

    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult suggested) override;
    virtual bool OnDropText(wxCoord x, wxCoord y, const wxString& text);

private:
    VxIconCollectionView* m_view;   // not owned
};
