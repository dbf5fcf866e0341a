/*
 * Turns overlays picked in a thumbnail grid into overlay XML and hands that text to the current
 * icon collection. ApplySelectionToCollection gathers the selected indexes, SaveItemsToXmlString
 * resolves them against the file list and adds gGenerationPaneOverlayPos, and the collection
 * receives the result.
 */
#include "collections/OverlayThumbnailCtrl.h"

#include "app/GenerationPaneOptions.h"
#include "app/IconPanelOptions.h"
#include "collections/BrowserDragTexts.h"
#include "collections/CurrentCollection.h"
#include "collections/IconCollectionView.h"

wxIMPLEMENT_CLASS(vxOverlayThumbnailCtrl, vxBrowserThumbnailCtrl);

vxOverlayThumbnailCtrl::vxOverlayThumbnailCtrl() = default;

vxOverlayThumbnailCtrl::vxOverlayThumbnailCtrl(wxWindow* parent, wxWindowID id,
                                               const wxPoint& pos, const wxSize& size, long style)
    : vxBrowserThumbnailCtrl(parent, id, pos, size, style,
                             wxSize(gIconDisplaySize / 2, gIconDisplaySize / 2))
{
}

wxString vxOverlayThumbnailCtrl::SaveItemsToXmlString(const wxArrayInt& indexes) const
{
    return VxOverlayCollectionXmlString(GetFileList(), indexes, gGenerationPaneOverlayPos);
}

bool vxOverlayThumbnailCtrl::AddToXml(const wxString& path, wxXmlNode* parent) const
{
    VxAddOverlayElement(path, parent, gGenerationPaneOverlayPos);
    return true;
}

void vxOverlayThumbnailCtrl::ApplySelectionToCollection()
{
    VxIconCollectionView* collection = VxGetCurrentCollection();
    // Icons must be present and one of them selected, or there is nothing to put an overlay on; -1
    // means no selection.
    if (!collection || collection->GetCount() == 0 || collection->GetSelection() == -1)
        return;
    const wxArrayInt selection = GetSortedSelections();
    if (selection.empty())
        return;
    const wxString text = SaveItemsToXmlString(selection);
    // A family mismatch is reported by the collection itself, once.
    if (!text.empty())
        collection->AddOverlays(text);
}
