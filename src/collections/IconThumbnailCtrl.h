#pragma once

// The icon browser view: the icons of the current icon set or of a search,
// item i standing for entry i of the icon file list. Its texts are icon lists
// that carry the generation pane's current customisation; a double click adds
// the selected icons to the current collection. An empty search shows a
// "No icon found!" notice.

#include <functional>

#include "collections/BrowserThumbnailCtrl.h"
#include "library/IconCustomization.h"

class wxXmlNode;

class vxIconThumbnailCtrl : public vxBrowserThumbnailCtrl {
public:
    vxIconThumbnailCtrl();
    // Thumbnails gIconDisplaySize square.
    vxIconThumbnailCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                        const wxSize& size = wxDefaultSize, long style = wxTH_MULTIPLE_SELECT);

    // The customisation the texts carry: the generation pane's, which the
    // window layer knows. Without a function, a default record.
    void SetCustomizationFunction(std::function<void(vxIconCustomization&)> function)
    {
        m_customization = std::move(function);
    }

    wxString SaveItemsToXmlString(const wxArrayInt& indexes) const override;
    // Adds the "Icon" element of the file under parent; always true.
    bool AddToXml(const wxString& path, wxXmlNode* parent) const;

    void PaintBackground(wxDC& dc) override;

    void OnChar(wxKeyEvent& event);
    void OnSetFocus(wxFocusEvent& event);

    // The view shows search results; set by the window at every fill.
    bool m_bIsSearchResults = false;

protected:
    void ApplySelectionToCollection() override;

private:
    vxIconCustomization CurrentCustomization() const;

    std::function<void(vxIconCustomization&)> m_customization;

    wxDECLARE_EVENT_TABLE();
    wxDECLARE_CLASS(vxIconThumbnailCtrl);
};
