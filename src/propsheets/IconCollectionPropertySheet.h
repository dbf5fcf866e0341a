#pragma once

// "Collection Icon Properties": the sheet over the selected items of a
// collection view. With one item it edits a working copy (name, resource
// identifier, overlay corner, colorize and background options) with grid
// previews and image pages that follow every change; with several, only a
// General page whose untouched boxes leave every item as it is. The sheet
// never changes the document: OK ends it with 4 and leaves the results in
// its public members, which GetPropertyEdit hands to
// VxIconCollectionView::ModifyProperties.

#include <memory>
#include <vector>

#include <wx/colour.h>
#include <wx/string.h>

#include "collections/CollectionEditor.h"
#include "library/IconCustomization.h"
#include "propsheets/IconImageSheet.h"

class VxIconCollectionView;
class vxIconThumbnailItem;
class vxIconsetInfo;
class wxBitmapButton;
class wxBookCtrlBase;
class wxCheckBox;
class wxChoice;
class wxPanel;
class wxStaticBitmap;
class wxTextCtrl;

class IconCollectionPropertySheet : public vxIconImageSheet {
public:
    // The view's selection must not change while the sheet is open.
    IconCollectionPropertySheet(wxWindow* parent, VxIconCollectionView* view);
    ~IconCollectionPropertySheet() override;

    wxBookCtrlBase* CreateBookCtrl() override;
    wxPanel* CreateGeneralPage(wxWindow* book);
    wxPanel* CreateLargeImagePage(wxWindow* book);
    wxPanel* CreateSmallImagePage(wxWindow* book);
    // Redraws every preview and recomposes every code box from the working
    // copy; nothing with several items.
    void UpdateIconPreviews();

    // The working copy (null with several items).
    const vxIconThumbnailItem* GetWorkingCopy() const { return m_pItem.get(); }
    int GetLargeSize() const { return m_iLargeSize; }
    int GetSmallSize() const { return m_iSmallSize; }

    wxString GetImageCode(bool large, bool xaml) const override;
    int GetImageNativeSize(bool large) const override;
    wxString GetImageFileName() const override;
    bool GetImageInputs(bool large, wxString& iconPath, wxString& overlayPath,
                        vxIconCustomization& customization) const override;

    // Fills the results from the pages (with several items also
    // gbIndexProperties from the index box); OK does this, then ends with 4.
    void TakeResults();
    // The results as the collection editor takes them, numbered when
    // gbIndexProperties is set.
    vxPropertyEdit GetPropertyEdit() const;
    void OnOK(wxCommandEvent& event);

    // General page handlers.
    void OnChangeOverlayPos(wxCommandEvent& event);
    void OnClickColorize(wxCommandEvent& event);
    void OnClickColorizeColorBtn(wxCommandEvent& event);
    void OnClickColorizeOverlaysColorBtn(wxCommandEvent& event);
    void OnClickColorizeBackgroundColorBtn(wxCommandEvent& event);
    void OnChooseColor(wxCommandEvent& event);
    void OnChooseColorInPalette(wxCommandEvent& event);

    // Results, read by the caller after OK (markers for "unchanged" with
    // several items: "", -2, 0 and -1).
    wxString m_sName;
    wxString m_sResourceID;
    int m_iResourceIDValue = 0;
    int m_iOverlayPos = 0;
    int m_iColorizeIcon = 0;
    wxColour m_IconColor;
    int m_iColorizeOverlay = 0;
    wxColour m_OverlayColor;
    int m_iColorizeBackground = 0;
    int m_iShowBackground = 0;
    wxColour m_BackgroundColor;
    int m_iOpacity = 0;

private:
    // Opens the palette menu under the button for a colour target (0 icon,
    // 1 overlay, 2 background), or the picker when no palette is loaded.
    void ChooseColourFor(int target, wxBitmapButton* button);
    // Takes a chosen colour for the current target.
    void ApplyChosenColour(const wxColour& colour);
    wxBitmapButton* CreateColourButton(wxWindow* page, int id, const wxColour& colour);
    wxBitmap MakeGeneralPreview(bool large) const;
    bool HasBackgroundOption() const;

    wxPanel* m_pGeneralPage = nullptr;
    wxPanel* m_pLargeImagePage = nullptr;
    wxPanel* m_pSmallImagePage = nullptr;
    wxStaticBitmap* m_pLargePreview = nullptr;
    wxStaticBitmap* m_pSmallPreview = nullptr;
    wxTextCtrl* m_pLargeSvgCode = nullptr;
    wxTextCtrl* m_pLargeXamlCode = nullptr;
    wxStaticBitmap* m_pLargeImagePreview = nullptr;
    wxTextCtrl* m_pSmallSvgCode = nullptr;
    wxTextCtrl* m_pSmallXamlCode = nullptr;
    wxStaticBitmap* m_pSmallImagePreview = nullptr;
    wxCheckBox* m_pColorizeIconCheck = nullptr;
    wxBitmapButton* m_pIconColorButton = nullptr;
    wxCheckBox* m_pColorizeOverlayCheck = nullptr;
    wxBitmapButton* m_pOverlayColorButton = nullptr;
    wxCheckBox* m_pShowBackgroundCheck = nullptr;
    wxCheckBox* m_pColorizeBackgroundCheck = nullptr;
    wxBitmapButton* m_pBackgroundColorButton = nullptr;
    int m_iColorTarget = 0;
    bool m_bHasSmall = false;
    VxIconCollectionView* m_pView = nullptr;
    std::vector<int> m_aSelection;
    std::unique_ptr<vxIconThumbnailItem> m_pItem;
    int m_iLargeSize = 0;
    int m_iSmallSize = 0;
    const vxIconsetInfo* m_pIconSetInfo = nullptr;
    wxString m_sSvgCodeLarge;
    wxString m_sXamlCodeLarge;
    wxString m_sSvgCodeSmall;
    wxString m_sXamlCodeSmall;
    wxTextCtrl* m_pNameText = nullptr;
    wxTextCtrl* m_pResourceIDText = nullptr;
    wxTextCtrl* m_pResourceIDValueText = nullptr;
    wxCheckBox* m_pIndexCheck = nullptr;
    wxChoice* m_pOverlayPosChoice = nullptr;

    wxDECLARE_CLASS(IconCollectionPropertySheet);
    wxDECLARE_EVENT_TABLE();
};
