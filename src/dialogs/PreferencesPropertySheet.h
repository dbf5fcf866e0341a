#pragma once

// The preferences: general options, editor, overlay method, automatic
// updates, proxy login and thumbnail cache, on six tabs. Built from the
// option globals each time; OK stores every choice back at once (and asks
// for a cache trim when the cache settings changed). The caller writes the
// configuration keys and shows the restart notes.

#include <array>

#include <wx/dynarray.h>
#include <wx/propdlg.h>

class wxBookCtrlBase;
class wxCheckBox;
class wxListBox;
class wxPanel;
class wxRadioButton;
class wxSlider;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

class PreferencesPropertySheet : public wxPropertySheetDialog {
    wxDECLARE_CLASS(PreferencesPropertySheet);

public:
    explicit PreferencesPropertySheet(wxWindow* parent);

    // Set by OK when the language or the requested colour theme changed.
    bool bLanguageChanged = false;
    bool bColorModeChanged = false;

    wxPanel* CreateGeneralPage(wxWindow* parent);
    wxPanel* CreateEditorPage(wxWindow* parent);
    wxPanel* CreateOverlayPage(wxWindow* parent);
    wxPanel* CreateUpdatePage(wxWindow* parent);
    wxPanel* CreateInternetPage(wxWindow* parent);
    wxPanel* CreateCacheFilesPage(wxWindow* parent);

    void UpdateProxyControlState();
    void UpdateImageCacheState();

protected:
    wxBookCtrlBase* CreateBookCtrl() override;

private:
    void OnOK(wxCommandEvent& event);
    void OnClickProxy(wxCommandEvent& event);
    void OnEditorBrowse(wxCommandEvent& event);
    void OnEditorSetDefault(wxCommandEvent& event);
    void OnClickImageCache(wxCommandEvent& event);

    // General.
    wxCheckBox* m_pShowInfoEndOfGeneration = nullptr;
    wxCheckBox* m_pShowDialogEditOriginalIconCopy = nullptr;
    wxCheckBox* m_pCreateTransparentAreas = nullptr;
    wxCheckBox* m_pUseVendrumColorPicker = nullptr;
    wxTextCtrl* m_pSeparator = nullptr;
    wxListBox* m_pLanguages = nullptr;
    wxArrayLong m_languageIds;
    wxRadioButton* m_pThemeSystem = nullptr;
    wxRadioButton* m_pThemeLight = nullptr;
    wxRadioButton* m_pThemeDark = nullptr;
    // Editors.
    wxTextCtrl* m_pEditorPath = nullptr;
    wxListBox* m_pFoundEditors = nullptr;
    // Overlays.
    wxRadioButton* m_pPathfinderClipping = nullptr;
    // Auto-Update.
    wxCheckBox* m_pUpdateApplication = nullptr;
    wxCheckBox* m_pUpdateIconSets = nullptr;
    // Internet.
    wxCheckBox* m_pProxy = nullptr;
    wxStaticText* m_pUserLabel = nullptr;
    wxTextCtrl* m_pUser = nullptr;
    wxStaticText* m_pPasswordLabel = nullptr;
    wxTextCtrl* m_pPassword = nullptr;
    // Cache Files.
    wxCheckBox* m_pUseCache = nullptr;
    // The marks under the slider: 10, 250 and 500 Mb.
    std::array<wxStaticText*, 3> m_cacheScale{};
    wxSlider* m_pCacheSpace = nullptr;

    wxDECLARE_EVENT_TABLE();
};
