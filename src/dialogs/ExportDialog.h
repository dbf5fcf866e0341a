#pragma once

// The export dialog of the generation commands: the output folder on a
// folder tree and every output option. It exchanges its options only through
// the export option globals (OptionGlobals.h): the constructor shows them,
// OK copies every control into them before it checks anything; the custom
// sizes and the two forced colours change at once when edited, also when the
// dialog is then cancelled.

#include <wx/dirdlg.h>

class wxBitmapButton;
class wxButton;
class wxCheckBox;
class wxGenericDirCtrl;
class wxListBox;
class wxStaticText;
class wxTextCtrl;
class wxTreeEvent;

// Control ids.
enum {
    ID_EXPORTDLG_TREE = 1000,
    ID_EXPORTDLG_PATH = 1001,
    ID_EXPORTDLG_NEWFOLDER = 1004,
    ID_EXPORTDLG_SHOWHIDDEN = 1005,
    ID_EXPORTDLG_SVG = 1006,
    ID_EXPORTDLG_XAML = 1007,
    ID_EXPORTDLG_PS = 1008,
    ID_EXPORTDLG_EPS = 1009,
    ID_EXPORTDLG_PDF = 1010,
    ID_EXPORTDLG_FONT = 1011,
    ID_EXPORTDLG_CSS = 1012,
    ID_EXPORTDLG_PNG = 1013,
    ID_EXPORTDLG_BMP = 1014,
    ID_EXPORTDLG_BMP24 = 1015,
    ID_EXPORTDLG_JPG = 1016,
    ID_EXPORTDLG_ICO = 1017,
    ID_EXPORTDLG_ICNS = 1018,
    ID_EXPORTDLG_SIZE16 = 1019,        // 16 boxes up to 2048 x 2048 (1034)
    ID_EXPORTDLG_CUSTOM = 1035,
    ID_EXPORTDLG_CUSTOMLIST = 1036,
    ID_EXPORTDLG_ADD = 1037,
    ID_EXPORTDLG_REMOVE = 1038,
    ID_EXPORTDLG_SUBDIRS = 1039,
    ID_EXPORTDLG_HOTDISABLED = 1040,
    ID_EXPORTDLG_STRIPS = 1041,
    ID_EXPORTDLG_COLORIZE = 1042,
    ID_EXPORTDLG_ICONCOLOR = 1043,
    ID_EXPORTDLG_DARKMODE = 1044,
    ID_EXPORTDLG_SCALE100 = 1050,      // 8 boxes up to 10x (1057)
    ID_EXPORTDLG_OVERLAYS = 1058,
    ID_EXPORTDLG_OVERLAYCOLOR = 1059,
    ID_EXPORTDLG_XAMLDICT = 1060,
    ID_EXPORTDLG_XAMLGEOMETRY = 1061,
    ID_EXPORTDLG_FONTNAME = 1062,
    ID_EXPORTDLG_FONTINDEX = 1063,
};

class vxDlgExportTo : public wxDirDialogBase {
public:
    vxDlgExportTo() = default;
    vxDlgExportTo(wxWindow* parent, const wxString& title, const wxString& defaultPath, long style,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  const wxString& name = "wxDirCtrl");
    ~vxDlgExportTo() override = default;

    bool Create(wxWindow* parent, const wxString& title, const wxString& defaultPath, long style,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                const wxString& name = "wxDirCtrl");

    int ShowModal() override;
    void EndModal(int retCode) override;
    void SetPath(const wxString& path) override;
    wxString GetPath() const override;

    wxGenericDirCtrl* GetDirCtrl() const { return m_pDirCtrl; }

private:
    void BuildWindow();
    wxCheckBox* AddCheckBox(int id);
    void ShowGlobals();
    void CopyControlsToGlobals();

    void FillCustomImagesListbox();
    void UpdateControlStates();
    void SetSwatch(wxBitmapButton* button, const wxColour& colour);
    void ChooseColorFromMenu(wxBitmapButton* button);

    void OnCloseWindow(wxCloseEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnNew(wxCommandEvent& event);
    void OnTreeSelected(wxTreeEvent& event);
    void OnTreeKeyDown(wxTreeEvent& event);
    void OnShowHidden(wxCommandEvent& event);
    void OnControlStates(wxCommandEvent& event);
    void OnAdd(wxCommandEvent& event);
    void OnRemove(wxCommandEvent& event);
    void OnClickColorizeIconColorBtn(wxCommandEvent& event);
    void OnClickColorizeOverlayColorBtn(wxCommandEvent& event);
    void OnChooseColor(wxCommandEvent& event);
    void OnChooseColorInPalette(wxCommandEvent& event);

    wxGenericDirCtrl* m_pDirCtrl = nullptr;
    wxTextCtrl* m_pPathCtrl = nullptr;
    wxTextCtrl* m_pFontName = nullptr;
    wxTextCtrl* m_pFontIndex = nullptr;
    wxStaticText* m_pFontNameLabel = nullptr;
    wxStaticText* m_pFontIndexLabel = nullptr;
    wxListBox* m_pCustomList = nullptr;
    wxButton* m_pAdd = nullptr;
    wxButton* m_pRemove = nullptr;
    wxBitmapButton* m_pIconColor = nullptr;
    wxBitmapButton* m_pOverlayColor = nullptr;
    // The colour being chosen: true for the icons', false for the overlays'.
    bool m_bChoosingIconColor = true;

    wxDECLARE_DYNAMIC_CLASS(vxDlgExportTo);
    wxDECLARE_EVENT_TABLE();
};

// Shows the dialog modally over `parent` with the title and the start folder;
// true when confirmed, with the chosen folder in `chosenFolder` and the
// options in their globals.
bool VxShowExportDialog(wxWindow* parent, const wxString& title, const wxString& folder,
                        wxString& chosenFolder);
