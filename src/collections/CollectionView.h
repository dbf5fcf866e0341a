#pragma once

// One open collection document shown as a page of the main window's
// documents notebook. The page holds the document (CollectionDocument.h) and
// tells the main window when its modified flag changes, so that the tab text
// follows it. This is the page's document side; the thumbnail grid, editing,
// undo and drag and drop build on it.

#include <functional>

#include <wx/panel.h>

#include "collections/CollectionDocument.h"

class VxIconCollectionView;

// Called whenever a view's modified flag is set (the main window refreshes the
// view's tab text).
using vxCollectionChangedFunction = std::function<void(VxIconCollectionView*)>;
void VxSetCollectionChangedFunction(vxCollectionChangedFunction function);

class VxIconCollectionView : public wxPanel {
public:
    VxIconCollectionView(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize, long style = 0);

    // Reads a document file into the view (items appended); false when it is
    // missing, unreadable or not a collection document.
    bool LoadFromFile(const wxString& path);
    // Writes the view's items as a document file; shows no message.
    bool SaveToFile(const wxString& path);

    const wxString& GetFilePath() const { return m_document.filePath; }
    void SetFilePath(const wxString& path) { m_document.filePath = path; }
    const wxString& GetCollectionName() const { return m_document.collectionName; }
    void SetCollectionName(const wxString& name) { m_document.collectionName = name; }
    bool IsModified() const { return m_document.modified; }
    // Stores the flag and has the main window refresh the page text.
    void SetModified(bool modified);

    int GetCount() const { return static_cast<int>(m_document.items.size()); }
    const vxCollectionItem* GetItem(int index) const;
    vxCollectionDocument& GetDocument() { return m_document; }
    const vxCollectionDocument& GetDocument() const { return m_document; }

    // Grid settings kept for the thumbnail layout.
    void SetThumbnailMargin(int margin) { m_margin = margin; }
    int GetThumbnailMargin() const { return m_margin; }
    void SetDarkView(bool dark) { m_darkView = dark; }
    bool IsDarkView() const { return m_darkView; }
    void CalculateOverallThumbnailSize() { Refresh(); }

    // Selection of item indexes (no events).
    void Select(int index, bool select = true);
    int GetSelection() const { return m_selection; }

private:
    void OnPaint(wxPaintEvent& event);

    vxCollectionDocument m_document;
    int m_margin = 16;
    bool m_darkView = false;
    int m_selection = -1;
};
