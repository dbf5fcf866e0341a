#pragma once

// "Generated Icon Properties": the read-only sheet over the icon the
// generation pane composes (icon, optional overlay at a corner, one record).
// A General page with the names, family, set and grid previews of both
// variants, and an image page per variant with the code, a preview and the
// copy and save commands. It edits nothing and hands nothing back.

#include <wx/string.h>

#include "library/IconCustomization.h"
#include "propsheets/IconImageSheet.h"

class wxBookCtrlBase;
class wxPanel;

class IconPropertySheet : public vxIconImageSheet {
public:
    // The overlay family is accepted and not used: overlays are always
    // looked up in the icon's family. The record is copied.
    IconPropertySheet(wxWindow* parent, wxString iconFile, wxString overlayFile, wxString family,
                      wxString overlayFamily, wxString iconSet, vxIconCustomization& customization);

    wxBookCtrlBase* CreateBookCtrl() override;
    wxPanel* CreateGeneralPage(wxWindow* book);
    wxPanel* CreateLargeImagePage(wxWindow* book);
    wxPanel* CreateSmallImagePage(wxWindow* book);

    // The default file name of the saves: "<icon>[-<overlay>]" without extensions.
    wxString GetName() const override;
    int GetLargeSize() const { return m_iLargeSize; }
    int GetSmallSize() const { return m_iSmallSize; }

    wxString GetImageCode(bool large, bool xaml) const override;
    int GetImageNativeSize(bool large) const override;
    wxString GetImageFileName() const override { return GetName(); }
    bool GetImageInputs(bool large, wxString& iconPath, wxString& overlayPath,
                        vxIconCustomization& customization) const override;

    void OnOK(wxCommandEvent& event);

private:
    wxBitmap MakeGeneralPreview(bool large) const;
    // Whether the composed icon has a small variant that carries its overlay.
    bool HasSmallImage() const;

    wxString m_sIconFile;
    wxString m_sOverlayFile;
    wxString m_sFamily;
    wxString m_sIconSet;
    int m_iLargeSize = 0;
    int m_iSmallSize = 0;
    vxIconCustomization m_Customization;
    wxString m_sSvgCodeLarge;
    wxString m_sXamlCodeLarge;
    wxString m_sSvgCodeSmall;
    wxString m_sXamlCodeSmall;

    wxDECLARE_CLASS(IconPropertySheet);
    wxDECLARE_EVENT_TABLE();
};
