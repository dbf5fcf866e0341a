#pragma once

// The overlay browser view: the overlays of the current family, item i
// standing for entry i of the overlay file list. Its texts are overlay
// collections with the generation pane's corner; a double click applies the
// selected overlays to the selected items of the current collection.

#include "collections/BrowserThumbnailCtrl.h"

class wxXmlNode;

class vxOverlayThumbnailCtrl : public vxBrowserThumbnailCtrl {
public:
    vxOverlayThumbnailCtrl();
    // Thumbnails half of gIconDisplaySize square (the grid's minimum is 40).
    vxOverlayThumbnailCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                           const wxSize& size = wxDefaultSize, long style = wxTH_MULTIPLE_SELECT);

    wxString SaveItemsToXmlString(const wxArrayInt& indexes) const override;
    // Adds the "Overlay" element of the file under parent; always true.
    bool AddToXml(const wxString& path, wxXmlNode* parent) const;

protected:
    void ApplySelectionToCollection() override;

private:
    wxDECLARE_CLASS(vxOverlayThumbnailCtrl);
};
