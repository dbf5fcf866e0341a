#pragma once

// A collection's content kept as the thumbnail items of a grid: the document
// reader and writer (vxCollectionContent) working on the vxIconThumbnailItem
// objects that the grid owns and shows. New items are thumbnail items of the
// collection size; an item inserted at a position is loaded at once by the
// grid, an appended one waits for the view's idle loading; an item changed in
// place is loaded again and repainted.

#include "collections/CollectionDocument.h"

class wxThumbnailCtrl;
class vxIconThumbnailItem;

class vxCollectionGridContent : public vxCollectionContent {
public:
    // Every item of the grid must be a vxIconThumbnailItem.
    explicit vxCollectionGridContent(wxThumbnailCtrl* grid) : m_grid(grid) {}

    size_t GetRecordCount() const override;
    const vxCollectionItem& GetRecord(size_t index) const override;
    vxCollectionItem& GetRecord(size_t index) override;
    void InsertRecord(vxCollectionItem&& item, int index) override;
    void RemoveRecord(size_t index) override;
    void RecordChanged(size_t index) override;

    // The grid's item at index, or null.
    vxIconThumbnailItem* GetIconItem(size_t index) const;
    wxThumbnailCtrl* GetGrid() const { return m_grid; }

private:
    wxThumbnailCtrl* m_grid;
};
