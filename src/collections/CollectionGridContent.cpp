/*
 * Presents a thumbnail grid as the record store the editor works on, with the grid's own items
 * serving as the records, so edits made through GetRecord reach the displayed item and
 * RecordChanged then brings its picture up to date.
 */
#include "collections/CollectionGridContent.h"

#include "collections/IconThumbnailItem.h"
#include "ui/ThumbnailCtrl.h"

size_t vxCollectionGridContent::GetRecordCount() const
{
    return static_cast<size_t>(m_grid->GetCount());
}

vxIconThumbnailItem* vxCollectionGridContent::GetIconItem(size_t index) const
{
    if (index >= GetRecordCount())
        return nullptr;
    return wxDynamicCast(m_grid->GetItem(static_cast<int>(index)), vxIconThumbnailItem);
}

const vxCollectionItem& vxCollectionGridContent::GetRecord(size_t index) const
{
    // Needs an index below GetRecordCount, because the null that GetIconItem returns otherwise is
    // not checked here.
    return *GetIconItem(index);
}

vxCollectionItem& vxCollectionGridContent::GetRecord(size_t index)
{
    return *GetIconItem(index);
}

void vxCollectionGridContent::InsertRecord(vxCollectionItem&& item, int index)
{
    auto* iconItem = new vxIconThumbnailItem(item, kVxCollectionThumbnailSize);
    // Inserting renders the thumbnail at once; appended items wait for idle
    // loading, so opening a document renders nothing.
    if (index >= 0 && index <= m_grid->GetCount())
        m_grid->Insert(iconItem, index);
    else
        m_grid->Append(iconItem);
}

void vxCollectionGridContent::RemoveRecord(size_t index)
{
    m_grid->Delete(static_cast<int>(index));
}

void vxCollectionGridContent::RecordChanged(size_t index)
{
    vxIconThumbnailItem* item = GetIconItem(index);
    if (!item)
        return;
    // Reloads before repainting, so the refreshed area shows the new state; without an item
    // rectangle there is nothing to repaint.
    item->Load(m_grid, true);
    wxRect rect;
    if (m_grid->GetItemRect(static_cast<int>(index), rect, true))
        m_grid->RefreshRect(rect, true);
}
