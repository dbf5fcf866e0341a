/*
 * Builds and runs the export dialog, where the user chooses a target folder, output formats, sizes
 * and colours. One table ties check boxes to global options: ShowGlobals fills the boxes from the
 * globals at creation, and OnOK copies them back before it validates. Custom sizes and the two
 * batch colours change their globals as soon as they are picked, so Cancel does not undo them.
 * UpdateControlStates greys options whose parent box is off and has to run after a change to a box
 * or list it reads. m_path carries the folder, accepted only if it exists or was just created.
 */
#include "dialogs/ExportDialog.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dirctrl.h>
#include <wx/filename.h>
#include <wx/fileconf.h>
#include <wx/hyperlink.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/utils.h>
#include <wx/wrapsizer.h>

#include "app/ConfigStore.h"
#include "app/FontOptionRules.h"
#include "app/FontOptions.h"
#include "app/GenerationOptions.h"
#include "app/InterfaceOptions.h"
#include "app/MessageBox.h"
#include "dialogs/DialogLook.h"
#include "dialogs/ExportDialogRules.h"
#include "dialogs/NumberEntry.h"
#include "ui/ColorPickerDialog.h"
#include "ui/ColourPalette.h"
#include "ui/ColourSwatchBitmaps.h"
#include "ui/ContextMenuPopup.h"
#include "ui/MenuItems.h"
#include "ui/RecentColours.h"
#include "ui/ScreenScale.h"

namespace {

// One check box: its id, label (translated unless plain) and option global.
struct CheckBoxOption {
    int id;
    // Kept untranslated here, because a static table is filled before the program can load a
    // translation; AddCheckBox translates it when the box is made.
    const char* label;
    // Points at the live option, read by ShowGlobals and written by CopyControlsToGlobals, neither
    // of which tests it for null.
    bool* global;
    bool plain;
};

// A row needs a matching check box from BuildWindow, since ShowGlobals and CopyControlsToGlobals
// look up a window for each row and use it unchecked. The 8 scale rows and 16 size rows have
// consecutive ids, on which the counting loops in BuildWindow and UpdateControlStates rely. In a
// label "&" marks the access key and "&&" shows one ampersand.
const CheckBoxOption kCheckBoxes[] = {
    {ID_EXPORTDLG_SHOWHIDDEN, "Show &Hidden Folders", &gbExportDlgShowHidden, false},
    {ID_EXPORTDLG_SVG, "&Scalable Vector Graphics Icons (*.SVG)", &gbVectorSvgIcons, false},
    {ID_EXPORTDLG_XAML, "Microsoft &XAML Icons (*.XAML)", &gbVectorXamlIcons, false},
    {ID_EXPORTDLG_XAMLDICT, "Embed in a Resource Dictionary", &gbVectorXamlDictionary, false},
    {ID_EXPORTDLG_XAMLGEOMETRY, "Generate XAML as WPF Geometry", &gbVectorXamlGeometry, false},
    {ID_EXPORTDLG_PS, "&PostScript Icons (*.PS) - Inkscape required", &gbVectorPsIcons, false},
    {ID_EXPORTDLG_EPS, "&Encapsutated PostScript Icons (*.EPS) - Inkscape required",
     &gbVectorEpsIcons, false},
    {ID_EXPORTDLG_PDF, "Adobe P&DF Icons (*.PDF) - Inkscape required", &gbVectorPdfIcons, false},
    {ID_EXPORTDLG_FONT, "&Font Icons (*.EOT, *.TTF, *.WOFF, *.OTF...) - FontForge required:",
     &gbVectorFontIcons, false},
    {ID_EXPORTDLG_CSS, "&Create CSS", &gbCreateCss, false},
    {ID_EXPORTDLG_PNG, "&PNG Icons (*.PNG) - 32BPP Alpha Channel Transparency", &gbBitmapPngIcons,
     false},
    {ID_EXPORTDLG_BMP, "&Windows BMP Icons (*.BMP) - 32BPP Alpha Channel Transparency",
     &gbBitmapBmpIcons, false},
    {ID_EXPORTDLG_BMP24, "Wi&ndows BMP Icons (*.BMP) - 24BPP No Transparency", &gbBitmapBmp24Icons,
     false},
    {ID_EXPORTDLG_JPG, "&JPEG Icons (*.JPG) - 24BPP No Transparency", &gbBitmapJpgIcons, false},
    {ID_EXPORTDLG_ICO, "&Windows Icons (*.ICO)", &gbBitmapIcoIcons, false},
    {ID_EXPORTDLG_ICNS, "&Mac OS-X Icons (*.ICNS) - Specific sizes, see help", &gbBitmapIcnsIcons,
     false},
    {ID_EXPORTDLG_SCALE100 + 0, "1x  ", &gbBitmap100, true},
    {ID_EXPORTDLG_SCALE100 + 1, "1.25x", &gbBitmap125, true},
    {ID_EXPORTDLG_SCALE100 + 2, "1.5x", &gbBitmap150, true},
    {ID_EXPORTDLG_SCALE100 + 3, "2x  ", &gbBitmap200, true},
    {ID_EXPORTDLG_SCALE100 + 4, "3x  ", &gbBitmap300, true},
    {ID_EXPORTDLG_SCALE100 + 5, "4x  ", &gbBitmap400, true},
    {ID_EXPORTDLG_SCALE100 + 6, "5x  ", &gbBitmap500, true},
    {ID_EXPORTDLG_SCALE100 + 7, "10x", &gbBitmap1000, true},
    {ID_EXPORTDLG_SIZE16 + 0, "16x16", &gbBitmap16x16, true},
    {ID_EXPORTDLG_SIZE16 + 1, "20x20", &gbBitmap20x20, true},
    {ID_EXPORTDLG_SIZE16 + 2, "24x24", &gbBitmap24x24, true},
    {ID_EXPORTDLG_SIZE16 + 3, "32x32", &gbBitmap32x32, true},
    {ID_EXPORTDLG_SIZE16 + 4, "40x40", &gbBitmap40x40, true},
    {ID_EXPORTDLG_SIZE16 + 5, "48x48", &gbBitmap48x48, true},
    {ID_EXPORTDLG_SIZE16 + 6, "60x60", &gbBitmap60x60, true},
    {ID_EXPORTDLG_SIZE16 + 7, "64x64", &gbBitmap64x64, true},
    {ID_EXPORTDLG_SIZE16 + 8, "80x80", &gbBitmap80x80, true},
    {ID_EXPORTDLG_SIZE16 + 9, "96x96", &gbBitmap96x96, true},
    {ID_EXPORTDLG_SIZE16 + 10, "128x128", &gbBitmap128x128, true},
    {ID_EXPORTDLG_SIZE16 + 11, "256x256", &gbBitmap256x256, true},
    {ID_EXPORTDLG_SIZE16 + 12, "512x512", &gbBitmap512x512, true},
    {ID_EXPORTDLG_SIZE16 + 13, "768x768", &gbBitmap768x768, true},
    {ID_EXPORTDLG_SIZE16 + 14, "1024x1024", &gbBitmap1024x1024, true},
    {ID_EXPORTDLG_SIZE16 + 15, "2048x2048", &gbBitmap2048x2048, true},
    {ID_EXPORTDLG_CUSTOM, "Custom:", &gbBitmapCustom, false},
    {ID_EXPORTDLG_SUBDIRS,
     "Create a Sub-folder for Each Image Size (otherwise suffixes are added to filenames)"
     "                            ",
     &gbBitmapCreateSubdirs, false},
    {ID_EXPORTDLG_HOTDISABLED, "Generate Hot && Disabled Versions", &gbBitmapHotAndDisabled, false},
    {ID_EXPORTDLG_STRIPS, "Generate Image Strips (PNG, BMP, JPEG)", &gbSaveAsImageStrips, false},
    {ID_EXPORTDLG_COLORIZE, "Force Icon Colorization:", &gbBatchColorizeIcons, false},
    {ID_EXPORTDLG_OVERLAYS, "Overlays Separately:", &gbBatchColorizeOverlays, false},
    {ID_EXPORTDLG_DARKMODE, "Force Icon Generation in Dark Mode", &gbBatchDarkModeIcons, false},
};

// The formats made of pixels: ticking one of them makes the size options usable. A new one also
// needs its own event table entry, or ticking it would not refresh the other controls.
const int kRasterFormatIds[] = {ID_EXPORTDLG_PNG, ID_EXPORTDLG_BMP, ID_EXPORTDLG_BMP24,
                                ID_EXPORTDLG_JPG, ID_EXPORTDLG_ICO, ID_EXPORTDLG_ICNS};

const char* const kInkscapeAddress = "https://inkscape.org";
const char* const kFontForgeAddress = "https://fontforge.org";

const CheckBoxOption* FindOption(int id)
{
    for (const CheckBoxOption& option : kCheckBoxes)
        if (option.id == id)
            return &option;
    return nullptr;
}

// The section heading and sub-heading fonts, built once from the first
// dialog's font.
wxFont& SectionFont()
{
    // An invalid font marks the first use; Create fills this one and the sub-heading font
    // together.
    static wxFont font;
    return font;
}

wxFont& SubHeadingFont()
{
    static wxFont font;
    return font;
}

wxColour HeadingColour()
{
    // Mode 2 is the dark interface: white there, nearly black otherwise.
    return gInterfaceColorMode == 2 ? wxColour(255, 255, 255) : wxColour(20, 20, 20);
}

} // namespace

// Run-time creation uses the default constructor, after which Create has to be called to build the
// window.
wxIMPLEMENT_DYNAMIC_CLASS(vxDlgExportTo, wxDialog);

// Tree events are caught with wxID_ANY because they come from the tree inside the directory
// control, which has an id of its own. Boxes that other controls depend on lead to
// OnControlStates. The entry for kVxChooseColorMenuId has to stand before the range, which
// includes that id: entries are tried in order, and the palette handler would otherwise take the
// click.
wxBEGIN_EVENT_TABLE(vxDlgExportTo, wxDialog)
    EVT_CLOSE(vxDlgExportTo::OnCloseWindow)
    EVT_BUTTON(wxID_OK, vxDlgExportTo::OnOK)
    EVT_BUTTON(ID_EXPORTDLG_NEWFOLDER, vxDlgExportTo::OnNew)
    EVT_TREE_KEY_DOWN(wxID_ANY, vxDlgExportTo::OnTreeKeyDown)
    EVT_TREE_SEL_CHANGED(wxID_ANY, vxDlgExportTo::OnTreeSelected)
    EVT_TEXT_ENTER(ID_EXPORTDLG_PATH, vxDlgExportTo::OnOK)
    EVT_CHECKBOX(ID_EXPORTDLG_SHOWHIDDEN, vxDlgExportTo::OnShowHidden)
    EVT_CHECKBOX(ID_EXPORTDLG_FONT, vxDlgExportTo::OnControlStates)
    EVT_CHECKBOX(ID_EXPORTDLG_XAML, vxDlgExportTo::OnControlStates)
    EVT_CHECKBOX(ID_EXPORTDLG_XAMLDICT, vxDlgExportTo::OnControlStates)
    EVT_CHECKBOX(ID_EXPORTDLG_PNG, vxDlgExportTo::OnControlStates)
    EVT_CHECKBOX(ID_EXPORTDLG_BMP, vxDlgExportTo::OnControlStates)
    EVT_CHECKBOX(ID_EXPORTDLG_BMP24, vxDlgExportTo::OnControlStates)
    EVT_CHECKBOX(ID_EXPORTDLG_JPG, vxDlgExportTo::OnControlStates)
    EVT_CHECKBOX(ID_EXPORTDLG_ICO, vxDlgExportTo::OnControlStates)
    EVT_CHECKBOX(ID_EXPORTDLG_ICNS, vxDlgExportTo::OnControlStates)
    EVT_CHECKBOX(ID_EXPORTDLG_CUSTOM, vxDlgExportTo::OnControlStates)
    EVT_CHECKBOX(ID_EXPORTDLG_COLORIZE, vxDlgExportTo::OnControlStates)
    EVT_CHECKBOX(ID_EXPORTDLG_OVERLAYS, vxDlgExportTo::OnControlStates)
    EVT_BUTTON(ID_EXPORTDLG_ADD, vxDlgExportTo::OnAdd)
    EVT_BUTTON(ID_EXPORTDLG_REMOVE, vxDlgExportTo::OnRemove)
    EVT_BUTTON(ID_EXPORTDLG_ICONCOLOR, vxDlgExportTo::OnClickColorizeIconColorBtn)
    EVT_BUTTON(ID_EXPORTDLG_OVERLAYCOLOR, vxDlgExportTo::OnClickColorizeOverlayColorBtn)
    EVT_MENU(kVxChooseColorMenuId, vxDlgExportTo::OnChooseColor)
    EVT_MENU_RANGE(kVxPaletteMenuFirstId, kVxChooseColorMenuId + 1,
                   vxDlgExportTo::OnChooseColorInPalette)
wxEND_EVENT_TABLE()

vxDlgExportTo::vxDlgExportTo(wxWindow* parent, const wxString& title, const wxString& defaultPath,
                             long style, const wxPoint& pos, const wxSize& size,
                             const wxString& name)
{
    Create(parent, title, defaultPath, style, pos, size, name);
}

bool vxDlgExportTo::Create(wxWindow* parent, const wxString& title, const wxString& defaultPath,
                           long style, const wxPoint& pos, const wxSize& size,
                           const wxString& name)
{
    // The busy cursor lasts until Create returns, as filling the folder tree can take a while.
    wxBusyCursor busy;
    parent = GetParentForModalDialog(parent, style);
    if (!wxDialog::Create(parent, wxID_ANY, title, pos, size, style, name))
        return false;
    m_message = title;
    m_path = defaultPath;
    // Only these exact strings are expanded; "~/icons" stays as it is.
    if (m_path == "~")
        m_path = wxGetHomeDir();
    else if (m_path == ".")
        m_path = wxGetCwd();

    // SectionFont alone is tested, because both fonts are set up here together. This has to come
    // before BuildWindow, which hands them to the headings. The sub-heading font keeps the
    // dialog's own size and only turns bold.
    if (!SectionFont().IsOk()) {
        SectionFont() = GetFont();
        SectionFont().SetNumericWeight(700);
        SectionFont().SetPixelSize(wxSize(0, ScreenScale(16)));
        SubHeadingFont() = GetFont();
        SubHeadingFont().SetNumericWeight(700);
    }

    // The controls have to exist before ShowGlobals looks them up by id.
    BuildWindow();
    ShowGlobals();

    m_pPathCtrl->SetFocus();
    GetSizer()->SetSizeHints(this);
    Fit();
    Centre(wxBOTH);

    FillCustomImagesListbox();
    // SetValue on a check box sends no event, so the dependent controls and the hidden folders
    // have to be brought into line by hand after ShowGlobals.
    UpdateControlStates();
    m_pDirCtrl->ShowHidden(gbExportDlgShowHidden);
    return true;
}

wxCheckBox* vxDlgExportTo::AddCheckBox(int id)
{
    // The id has to be in kCheckBoxes, as the result is used without a test.
    const CheckBoxOption* option = FindOption(id);
    const wxString label = option->plain ? wxString(option->label) : wxGetTranslation(option->label);
    return new wxCheckBox(this, id, label);
}

void vxDlgExportTo::BuildWindow()
{
    // The options sit side by side where they are short, so that the whole
    // dialog fits the height of a laptop screen (768 pixels, less a panel
    // and the title bar); the width has room to spare.
    auto addHeading = [this](wxSizer* sizer, const wxString& text, const wxFont& font) {
        auto* heading = new wxStaticText(this, wxID_ANY, text);
        heading->SetFont(font);
        heading->SetForegroundColour(HeadingColour());
        sizer->Add(heading, 0, wxLEFT, ScreenScale(10));
    };
    auto addBox = [this](wxSizer* sizer, int id, int left = 10) {
        sizer->Add(AddCheckBox(id), 0, wxLEFT, ScreenScale(left));
    };
    // Boxes on one row, 10 from the left and 20 apart.
    auto addRow = [this](wxSizer* sizer, std::initializer_list<int> ids) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        int left = 10;
        for (int id : ids) {
            row->Add(AddCheckBox(id), 0, wxLEFT | wxALIGN_CENTER_VERTICAL, ScreenScale(left));
            left = 20;
        }
        sizer->Add(row);
    };
    auto gap = [](wxSizer* sizer, int length) { sizer->Add(1, ScreenScale(length)); };

    // Left column: the folder tree, New Folder and Show Hidden, the path;
    // the icon colours below them.
    auto* left = new wxBoxSizer(wxVERTICAL);
    long treeStyle = wxDIRCTRL_DIR_ONLY | wxSIMPLE_BORDER;
    // The style given to Create decides this: a dialog restricted to existing folders gets neither
    // the New Folder button nor editable names in the tree.
    const bool withNewFolder = !HasFlag(wxDD_DIR_MUST_EXIST);
    // A new folder is renamed in place.
    if (withNewFolder)
        treeStyle |= wxDIRCTRL_EDIT_LABELS;
    m_pDirCtrl = new wxGenericDirCtrl(this, ID_EXPORTDLG_TREE, m_path, wxDefaultPosition,
                                      wxSize(ScreenScale(300), ScreenScale(250)), treeStyle,
                                      wxEmptyString, 0, "treeCtrl");
    left->Add(m_pDirCtrl, 1, wxEXPAND | wxTOP | wxLEFT | wxRIGHT, 10);
    auto* folderRow = new wxBoxSizer(wxHORIZONTAL);
    if (withNewFolder)
        folderRow->Add(new wxButton(this, ID_EXPORTDLG_NEWFOLDER,
                                    VxPaddedButtonLabel(_("&New Folder"))),
                       0, wxLEFT, 10);
    folderRow->AddStretchSpacer();
    folderRow->Add(AddCheckBox(ID_EXPORTDLG_SHOWHIDDEN), 0, wxTOP | wxRIGHT, ScreenScale(5));
    left->Add(folderRow, 0, wxEXPAND | wxTOP, 10);
    m_pPathCtrl = new wxTextCtrl(this, ID_EXPORTDLG_PATH, m_path);
    left->Add(m_pPathCtrl, 0, wxEXPAND | wxTOP | wxLEFT | wxRIGHT, 10);

    auto* right = new wxBoxSizer(wxVERTICAL);

    // Vector icons.
    gap(right, 10);
    addHeading(right, _("Vector Icons"), SectionFont());
    auto* vector = new wxBoxSizer(wxVERTICAL);
    vector->SetMinSize(wxSize(ScreenScale(510), ScreenScale(100)));
    gap(vector, 6);
    addBox(vector, ID_EXPORTDLG_SVG);
    gap(vector, 4);
    // The dictionary box depends on the first box, and the geometry box on both, as
    // UpdateControlStates applies.
    auto* xamlRow = new wxBoxSizer(wxHORIZONTAL);
    xamlRow->Add(AddCheckBox(ID_EXPORTDLG_XAML), 0, wxLEFT, ScreenScale(10));
    xamlRow->Add(AddCheckBox(ID_EXPORTDLG_XAMLDICT), 0, wxLEFT, ScreenScale(28));
    xamlRow->Add(AddCheckBox(ID_EXPORTDLG_XAMLGEOMETRY), 0, wxLEFT, ScreenScale(18));
    vector->Add(xamlRow);
    gap(vector, 4);
    auto linkRow = [&](int id, const char* address) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(AddCheckBox(id), 0, wxLEFT | wxALIGN_CENTER_VERTICAL, ScreenScale(10));
        row->Add(new wxGenericHyperlinkCtrl(this, wxID_ANY, address, address, wxDefaultPosition,
                                            wxDefaultSize,
                                            wxNO_BORDER | wxHL_ALIGN_LEFT | wxHL_CONTEXTMENU),
                 0, wxLEFT | wxALIGN_CENTER_VERTICAL, ScreenScale(5));
        vector->Add(row);
    };
    linkRow(ID_EXPORTDLG_PS, kInkscapeAddress);
    gap(vector, 4);
    addRow(vector, {ID_EXPORTDLG_EPS, ID_EXPORTDLG_PDF});
    gap(vector, 4);
    linkRow(ID_EXPORTDLG_FONT, kFontForgeAddress);
    gap(vector, 4);
    auto* fontRow = new wxBoxSizer(wxHORIZONTAL);
    m_pFontNameLabel = new wxStaticText(this, wxID_ANY, _("Font Name:"));
    fontRow->Add(m_pFontNameLabel, 0, wxALIGN_CENTER_VERTICAL);
    m_pFontName = new wxTextCtrl(this, ID_EXPORTDLG_FONTNAME, wxString(), wxDefaultPosition,
                                 wxSize(ScreenScale(120), -1));
    fontRow->Add(m_pFontName, 0, wxLEFT, ScreenScale(4));
    fontRow->Add(ScreenScale(15), 1);
    m_pFontIndexLabel = new wxStaticText(this, wxID_ANY, _("First icon index:"));
    fontRow->Add(m_pFontIndexLabel, 0, wxALIGN_CENTER_VERTICAL);
    m_pFontIndex = new wxTextCtrl(this, ID_EXPORTDLG_FONTINDEX, wxString(), wxDefaultPosition,
                                  wxSize(ScreenScale(50), -1));
    // Wide enough for a private-use index such as "xE000" with its frame,
    // whatever the text entry's own padding is.
    m_pFontIndex->SetMinSize(wxSize(
        std::max(ScreenScale(50), m_pFontIndex->GetSizeFromText("xE0000").x), -1));
    fontRow->Add(m_pFontIndex, 0, wxLEFT, ScreenScale(4));
    fontRow->Add(ScreenScale(15), 1);
    fontRow->Add(AddCheckBox(ID_EXPORTDLG_CSS), 0, wxALIGN_CENTER_VERTICAL);
    vector->Add(fontRow, 0, wxLEFT, ScreenScale(30));
    right->Add(vector, 0, wxLEFT | wxRIGHT, ScreenScale(10));

    // Bitmap icons.
    gap(right, 10);
    addHeading(right, _("Bitmap Icon"), SectionFont());
    auto* bitmap = new wxBoxSizer(wxVERTICAL);
    bitmap->SetMinSize(wxSize(ScreenScale(510), ScreenScale(100)));
    gap(bitmap, 6);
    addRow(bitmap, {ID_EXPORTDLG_PNG, ID_EXPORTDLG_BMP});
    gap(bitmap, 4);
    addRow(bitmap, {ID_EXPORTDLG_BMP24, ID_EXPORTDLG_JPG});
    gap(bitmap, 4);
    auto* iconRow = new wxWrapSizer(wxHORIZONTAL);
    iconRow->Add(AddCheckBox(ID_EXPORTDLG_ICO), 0, wxLEFT, ScreenScale(10));
    iconRow->Add(AddCheckBox(ID_EXPORTDLG_ICNS), 0, wxLEFT, ScreenScale(20));
    bitmap->Add(iconRow, 0, wxEXPAND);
    gap(bitmap, 6);
    addHeading(bitmap, _("Sizes Based on Native Size:"), SubHeadingFont());
    auto* scales = new wxWrapSizer(wxHORIZONTAL);
    // Eight consecutive ids, 1x to 10x; the wrap sizer starts a new line when the width runs out.
    for (int i = 0; i < 8; ++i)
        scales->Add(AddCheckBox(ID_EXPORTDLG_SCALE100 + i), 0, wxALL, ScreenScale(3));
    bitmap->Add(scales, 0, wxEXPAND | wxLEFT, ScreenScale(7));
    gap(bitmap, 6);
    addHeading(bitmap, _("Specific Sizes In Pixels:"), SubHeadingFont());
    auto* sizes = new wxWrapSizer(wxHORIZONTAL);
    for (int i = 0; i < 16; ++i)
        sizes->Add(AddCheckBox(ID_EXPORTDLG_SIZE16 + i), 0, wxALL, ScreenScale(3));
    bitmap->Add(sizes, 0, wxEXPAND | wxLEFT, ScreenScale(7));
    gap(bitmap, 6);
    auto* customRow = new wxBoxSizer(wxHORIZONTAL);
    customRow->Add(AddCheckBox(ID_EXPORTDLG_CUSTOM), 0, wxLEFT, ScreenScale(10));
    auto* listPanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                  wxBORDER_SIMPLE | wxTAB_TRAVERSAL);
    m_pCustomList = new wxListBox(listPanel, ID_EXPORTDLG_CUSTOMLIST, wxDefaultPosition,
                                  wxSize(ScreenScale(150), ScreenScale(50)), 0, nullptr,
                                  wxLB_SINGLE | wxBORDER_NONE);
    auto* listSizer = new wxBoxSizer(wxVERTICAL);
    listSizer->Add(m_pCustomList, 1, wxEXPAND | wxALL, ScreenScale(5));
    listPanel->SetSizer(listSizer);
    customRow->Add(listPanel, 0, wxLEFT | wxRIGHT, ScreenScale(10));
    // Add and Remove side by side, beside the list.
    m_pAdd = new wxButton(this, ID_EXPORTDLG_ADD, VxPaddedButtonLabel(_("Add...")),
                          wxDefaultPosition, wxSize(ScreenScale(80), -1));
    customRow->Add(m_pAdd, 0, wxRIGHT, ScreenScale(8));
    m_pRemove = new wxButton(this, ID_EXPORTDLG_REMOVE, VxPaddedButtonLabel(_("Remove")),
                             wxDefaultPosition, wxSize(ScreenScale(80), -1));
    customRow->Add(m_pRemove);
    bitmap->Add(customRow);
    gap(bitmap, 4);
    addBox(bitmap, ID_EXPORTDLG_SUBDIRS);
    gap(bitmap, 4);
    addRow(bitmap, {ID_EXPORTDLG_HOTDISABLED, ID_EXPORTDLG_STRIPS});
    right->Add(bitmap, 0, wxLEFT | wxRIGHT, ScreenScale(10));

    // Icon colours, under the folder: one colour per row.
    gap(left, 10);
    addHeading(left, _("Icon Colors"), SectionFont());
    // Adds one row to the left column and returns its button, which SetSwatch later repaints at
    // the same 60 by 14 size. The box takes the spare width, so the buttons line up at the right
    // edge.
    auto colourRow = [&](int boxId, int buttonId, const wxColour& colour, int indent) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(AddCheckBox(boxId), 1, wxLEFT | wxALIGN_CENTER_VERTICAL, ScreenScale(indent));
        auto* button = new wxBitmapButton(this, buttonId,
                                          CreateColorBitmap(colour, ScreenScale(60), ScreenScale(14)),
                                          wxDefaultPosition, wxSize(ScreenScale(80), -1));
        row->Add(button, 0, wxRIGHT, 10);
        left->Add(row, 0, wxEXPAND | wxTOP, ScreenScale(4));
        return button;
    };
    m_pIconColor = colourRow(ID_EXPORTDLG_COLORIZE, ID_EXPORTDLG_ICONCOLOR,
                             gBatchColorColorizeIcons, 20);
    // Indented 40 against 20, because this row works only while the row above is ticked.
    m_pOverlayColor = colourRow(ID_EXPORTDLG_OVERLAYS, ID_EXPORTDLG_OVERLAYCOLOR,
                                gBatchColorColorizeOverlays, 40);
    gap(left, 6);
    addBox(left, ID_EXPORTDLG_DARKMODE, 20);

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(left, 1, wxEXPAND);
    columns->Add(right, 0, wxEXPAND);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(columns, 1, wxEXPAND);
    // Cancel has no entry in the event table, so the toolkit's own handling closes the dialog with
    // wxID_CANCEL.
    top->Add(CreateSeparatedButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
    SetSizer(top);
}

// Loads the controls from the option globals. The cast holds because each row's id belongs to a
// box made by AddCheckBox.
void vxDlgExportTo::ShowGlobals()
{
    for (const CheckBoxOption& option : kCheckBoxes)
        static_cast<wxCheckBox*>(FindWindow(option.id))->SetValue(*option.global);
    m_pFontName->SetValue(gsFontName);
    m_pFontIndex->SetValue(gsFontCharStartIndex);
}

// The reverse of ShowGlobals, plus the folder. Greyed boxes are copied as well: with XAML off and
// the dictionary box still ticked, gbVectorXamlIcons is set to false and gbVectorXamlDictionary to
// true, so a sub-option says nothing without its parent.
void vxDlgExportTo::CopyControlsToGlobals()
{
    for (const CheckBoxOption& option : kCheckBoxes)
        *option.global = static_cast<wxCheckBox*>(FindWindow(option.id))->GetValue();
    gsFontName = m_pFontName->GetValue();
    gsFontCharStartIndex = m_pFontIndex->GetValue();
    m_path = m_pPathCtrl->GetValue();
}

// Writes m_path into the entry again, because selections in the tree since Create may have put
// another path there.
int vxDlgExportTo::ShowModal()
{
    m_pPathCtrl->SetValue(m_path);
    return wxDialog::ShowModal();
}

// Changes the working directory only on OK and only when the style asks for it. When OnOK calls
// this, m_path is a folder that exists.
void vxDlgExportTo::EndModal(int retCode)
{
    if (retCode == wxID_OK && HasFlag(wxDD_CHANGE_DIR))
        wxSetWorkingDirectory(m_path);
    wxDialog::EndModal(retCode);
}

// The tree may answer with a selection event that rewrites the path entry, but m_path, set here,
// is what GetPath returns. ShowModal copies it into the entry.
void vxDlgExportTo::SetPath(const wxString& path)
{
    m_pDirCtrl->SetPath(path);
    m_path = path;
}

wxString vxDlgExportTo::GetPath() const
{
    // Follows the path entry only from OnOK onwards; until then it is the path last given to
    // Create or SetPath.
    return m_path;
}

void vxDlgExportTo::FillCustomImagesListbox()
{
    // Lines follow the order of giaCustomSizes, so a line number is also an index into it, which
    // OnRemove depends on. Clearing drops the selection. A size of 100 shows as 100x100.
    m_pCustomList->Clear();
    for (int size : giaCustomSizes)
        m_pCustomList->Append(wxString::Format("%dx%d", size, size));
}

// Greys the controls whose parent choice is off, working from the boxes as they stand and not from
// the globals, which lag behind until OK. Disabling leaves ticks alone, so an option comes back as
// it was when its parent is ticked again.
void vxDlgExportTo::UpdateControlStates()
{
    auto ticked = [this](int id) { return static_cast<wxCheckBox*>(FindWindow(id))->GetValue(); };
    auto enable = [this](int id, bool on) { FindWindow(id)->Enable(on); };

    const bool font = ticked(ID_EXPORTDLG_FONT);
    enable(ID_EXPORTDLG_CSS, font);
    m_pFontName->Enable(font);
    m_pFontIndex->Enable(font);
    // Disabled labels are hard to read on the dark panes.
    if (gInterfaceColorMode != 2) {
        m_pFontNameLabel->Enable(font);
        m_pFontIndexLabel->Enable(font);
    }

    // Geometry needs both boxes: with XAML off it is greyed even if the dictionary box is still
    // ticked.
    const bool xaml = ticked(ID_EXPORTDLG_XAML);
    enable(ID_EXPORTDLG_XAMLDICT, xaml);
    enable(ID_EXPORTDLG_XAMLGEOMETRY, xaml && ticked(ID_EXPORTDLG_XAMLDICT));

    const bool raster = std::any_of(std::begin(kRasterFormatIds), std::end(kRasterFormatIds), ticked);
    for (int i = 0; i < 8; ++i)
        enable(ID_EXPORTDLG_SCALE100 + i, raster);
    for (int i = 0; i < 16; ++i)
        enable(ID_EXPORTDLG_SIZE16 + i, raster);
    for (int id : {ID_EXPORTDLG_CUSTOM, ID_EXPORTDLG_SUBDIRS, ID_EXPORTDLG_HOTDISABLED,
                   ID_EXPORTDLG_STRIPS})
        enable(id, raster);
    // The list and Add need a pixel format and the Custom box; Remove needs a non-empty list as
    // well. It reads giaCustomSizes, so an edit to that array has to come before this call.
    const bool custom = raster && ticked(ID_EXPORTDLG_CUSTOM);
    m_pCustomList->Enable(custom);
    m_pAdd->Enable(custom);
    m_pRemove->Enable(custom && !giaCustomSizes.empty());

    // The overlay colour needs both boxes, since overlays can have their own colour only when
    // icons are colorized at all.
    const bool colorize = ticked(ID_EXPORTDLG_COLORIZE);
    m_pIconColor->Enable(colorize);
    enable(ID_EXPORTDLG_OVERLAYS, colorize);
    m_pOverlayColor->Enable(colorize && ticked(ID_EXPORTDLG_OVERLAYS));
}

void vxDlgExportTo::OnCloseWindow(wxCloseEvent&)
{
    // Closing the window counts as Cancel, so the working directory is left alone.
    EndModal(wxID_CANCEL);
}

void vxDlgExportTo::OnOK(wxCommandEvent&)
{
    // Everything is copied before any check: a refused OK or a later Cancel
    // leaves the globals as the controls showed them.
    CopyControlsToGlobals();

    // Only the global loses its trailing blanks; the entry still shows them. The name is checked
    // only when font icons are wanted, so an unfinished name does not block other formats.
    gsFontName.Trim(true);
    if (gbVectorFontIcons && !VxIsValidFontName(gsFontName)) {
        vxMessageBox(_("Please specify a valid Font Name."), wxOK | wxICON_ERROR, wxString(),
                     wxString(), nullptr, nullptr);
        return;
    }
    gsFontCharStartIndex.Trim(true);
    if (gbVectorFontIcons && !VxIsValidFontCharStartIndex(gsFontCharStartIndex)) {
        vxMessageBox(_("Please specify a valid First Icon Index."), wxOK | wxICON_ERROR, wxString(),
                     wxString(), nullptr, nullptr);
        return;
    }

    if (wxDirExists(m_path)) {
        EndModal(wxID_OK);
        return;
    }
    const int answer =
        vxMessageBox(wxString::Format(_("Would you like to create directory \"%s\" now?"), m_path),
                     wxYES_NO | wxICON_WARNING, _("Create Directory?"), wxString(), nullptr, nullptr);
    if (answer != wxYES)
        return;
    bool created = false;
    {
        // Silences the toolkit's own error message, so that a failure is reported once, by the box
        // below. The block ends the silence before that box opens.
        wxLogNull quiet;
        // The full flag creates missing parent folders as well, and the process's umask narrows
        // 0777.
        created = wxFileName::Mkdir(m_path, 0777, wxPATH_MKDIR_FULL);
    }
    if (created) {
        EndModal(wxID_OK);
        return;
    }
    vxMessageBox(wxString::Format(
                     _("Failed to create directory \"%s\"\n(Do you have the required permissions?)"),
                     m_path),
                 wxOK | wxICON_ERROR, wxString(), wxString(), nullptr, nullptr);
}

void vxDlgExportTo::OnNew(wxCommandEvent&)
{
    wxTreeCtrl* tree = m_pDirCtrl->GetTreeCtrl();
    const wxTreeItemId selected = tree->GetSelection();
    if (!selected.IsOk())
        return;
    const wxTreeItemId root = m_pDirCtrl->GetRootId();
    // Neither the root nor a section directly below it takes a new folder.
    if (selected == root || tree->GetItemParent(selected) == root) {
        vxMessageBox(_("You cannot add a new directory to this section."),
                     wxOK | wxICON_INFORMATION, _("Create directory"), wxString(), this, nullptr);
        return;
    }
    // Tree items carry their folder in a wxDirItemData; an item without one has no path to create
    // in.
    auto* data = dynamic_cast<wxDirItemData*>(tree->GetItemData(selected));
    if (!data)
        return;

    // Listed children first, so that the new folder is not listed twice.
    tree->Expand(selected);
    // The separator is added only when needed: "/" stays "/", "/tmp" becomes "/tmp/".
    wxString folder = data->m_path;
    if (!folder.EndsWith(wxFILE_SEP_PATH))
        folder += wxFILE_SEP_PATH;
    // A file of the same name blocks it as much as a folder. If "NewName" is taken the loop tries
    // "NewName0", then "NewName1", until one is free.
    wxString name = _("NewName");
    for (int i = 0; wxFileName::DirExists(folder + name) || wxFileName::FileExists(folder + name);
         ++i)
        name = _("NewName") + wxString::Format("%d", i);
    const wxString path = folder + name;

    bool created = false;
    {
        wxLogNull quiet;
        created = wxFileName::Mkdir(path, 0777, wxPATH_MKDIR_FULL);
    }
    if (!created) {
        vxMessageBox(_("Operation not permitted."), wxOK | wxICON_ERROR, _("Error"), wxString(),
                     this, nullptr);
        return;
    }
    // Appended by hand because the expanded branch does not reread the disk by itself. The tree
    // takes ownership of the wxDirItemData.
    const wxTreeItemId item = tree->AppendItem(selected, name, wxFileIconsTable::folder, -1,
                                               new wxDirItemData(path, name, true));
    tree->EnsureVisible(item);
    // Opens the new name for editing, which works because the tree gets wxDIRCTRL_EDIT_LABELS
    // whenever the New Folder button exists.
    tree->EditLabel(item);
}

void vxDlgExportTo::OnTreeSelected(wxTreeEvent& event)
{
    // BuildWindow makes the tree before the path entry, so an early selection event can find one
    // of them missing.
    if (!m_pDirCtrl || !m_pPathCtrl)
        return;
    const wxTreeItemId item = event.GetItem();
    if (!item.IsOk())
        return;
    // Changes the entry only; m_path follows on OK. An item with other data or none leaves the
    // entry as it was.
    if (auto* data = dynamic_cast<wxDirItemData*>(m_pDirCtrl->GetTreeCtrl()->GetItemData(item)))
        m_pPathCtrl->SetValue(data->m_path);
}

void vxDlgExportTo::OnTreeKeyDown(wxTreeEvent& event)
{
    // Skipped first, so the tree handles the key on every path through this method. If the key
    // moves the selection, OnTreeSelected brings the new path.
    event.Skip();
    if (!m_pDirCtrl || !m_pPathCtrl)
        return;
    wxTreeCtrl* tree = m_pDirCtrl->GetTreeCtrl();
    const wxTreeItemId item = tree->GetSelection();
    if (!item.IsOk())
        return;
    if (auto* data = dynamic_cast<wxDirItemData*>(tree->GetItemData(item)))
        m_pPathCtrl->SetValue(data->m_path);
}

void vxDlgExportTo::OnShowHidden(wxCommandEvent& event)
{
    m_pDirCtrl->ShowHidden(event.IsChecked());
}

void vxDlgExportTo::OnControlStates(wxCommandEvent&)
{
    UpdateControlStates();
}

void vxDlgExportTo::OnAdd(wxCommandEvent&)
{
    // The last entered size is offered again, 100 the first time or when there is no
    // configuration.
    long entered = 100;
    if (gAppConfig)
        entered = gAppConfig->ReadLong("Options/Export/BitmapCustomSizeEntered", 100);
    const long size = VxGetNumberFromUser(_("Please enter a custom image size below."),
                                          _("Size in Pixels (Square):"), _("Custom Image Size"),
                                          entered, 8, 2048, this);
    // -1 stands for Cancel and cannot be a size, as the range starts at 8.
    if (size == -1)
        return;
    // The entry is the next default even when it is refused below.
    if (gAppConfig)
        gAppConfig->Write("Options/Export/BitmapCustomSizeEntered", size);

    // VxAddCustomSize changes giaCustomSizes itself and reports the outcome. Only Added goes on to
    // refresh the window; the other two explain themselves and leave.
    switch (VxAddCustomSize(giaCustomSizes, static_cast<int>(size))) {
    case vxCustomSizeAddition::Standard:
        vxMessageBox(_("You entered a standard image size. Please select\nthe desired size in the "
                       "dialog box."),
                     wxOK | wxICON_ERROR, wxString(), wxString(), nullptr, nullptr);
        return;
    case vxCustomSizeAddition::Duplicate:
        vxMessageBox(_("This custom image size already exists."), wxOK | wxICON_INFORMATION,
                     wxString(), wxString(), nullptr, nullptr);
        return;
    case vxCustomSizeAddition::Added:
        break;
    }
    FillCustomImagesListbox();
    UpdateControlStates();
}

void vxDlgExportTo::OnRemove(wxCommandEvent&)
{
    const int selected = m_pCustomList->GetSelection();
    // Taken before the removal, so that VxLineAfterRemoval below gets the old count: 3 when the
    // third of three lines goes and two are left.
    const int count = static_cast<int>(giaCustomSizes.size());
    if (m_pCustomList->IsEmpty() || selected == wxNOT_FOUND || selected >= count)
        return;
    giaCustomSizes.RemoveAt(static_cast<size_t>(selected));
    FillCustomImagesListbox();
    UpdateControlStates();
    // Refilling lost the selection; a line is selected again so that Remove can be pressed
    // repeatedly.
    const int line = VxLineAfterRemoval(selected, count);
    if (line >= 0 && !m_pCustomList->IsEmpty())
        m_pCustomList->SetSelection(line);
}

void vxDlgExportTo::SetSwatch(wxBitmapButton* button, const wxColour& colour)
{
    button->SetBitmap(CreateColorBitmap(colour, ScreenScale(60), ScreenScale(14)));
    button->Refresh();
    button->Update();
}

void vxDlgExportTo::ChooseColorFromMenu(wxBitmapButton* button)
{
    LoadPalettes();
    // Without palettes there is nothing to list, so the colour picker opens directly.
    if (gaAcoPalettes.IsEmpty()) {
        wxCommandEvent choose(wxEVT_MENU, kVxChooseColorMenuId);
        OnChooseColor(choose);
        return;
    }
    wxMenu menu;
    for (size_t p = 0; p < gaAcoPalettes.GetCount(); ++p) {
        const vxAcoPalette& palette = gaAcoPalettes[p];
        // Stops where the menu ids run out; tested before the submenu is allocated, so nothing is
        // left without an owner.
        if (!VxHasPaletteMenuId(static_cast<int>(p), 0))
            break;
        auto* submenu = new wxMenu;
        // Names and colours run in parallel, and an empty name is a separator. The separator still
        // uses up its index, so the id made from p and c leads OnChooseColorInPalette back to the
        // right colour.
        for (size_t c = 0; c < palette.m_saColorNames.size(); ++c) {
            if (!VxHasPaletteMenuId(static_cast<int>(p), static_cast<int>(c)))
                break;
            const wxString& name = palette.m_saColorNames[c];
            if (name.empty()) {
                submenu->AppendSeparator();
                continue;
            }
            // A missing colour is shown as an unset wxColour, and a choice of it is stored the
            // same way.
            const wxColour colour = palette.m_aColors[c] ? *palette.m_aColors[c] : wxColour();
            AppendMenuItemWithPaletteColor(
                submenu, VxPaletteMenuId(static_cast<int>(p), static_cast<int>(c)), name, colour);
        }
        menu.AppendSubMenu(submenu, palette.m_sName);
        if (p == 0)
            menu.AppendSeparator();
    }
    menu.AppendSeparator();
    AppendMenuItem(&menu, kVxChooseColorMenuId, _("Choose Color..."));
    // The button is a direct child of the dialog, so its rectangle is already in the dialog's
    // coordinates. The menu opens on the button's last pixel row: y 300 and height 30 give 329.
    const wxRect rect = button->GetRect();
    VxPopupMenuAt(this, menu, wxPoint(rect.x, rect.y + rect.height - 1));
}

void vxDlgExportTo::OnClickColorizeIconColorBtn(wxCommandEvent&)
{
    // Set before the menu opens, because the menu handlers do not learn which button was pressed
    // and read this flag instead.
    m_bChoosingIconColor = true;
    ChooseColorFromMenu(m_pIconColor);
}

void vxDlgExportTo::OnClickColorizeOverlayColorBtn(wxCommandEvent&)
{
    m_bChoosingIconColor = false;
    ChooseColorFromMenu(m_pOverlayColor);
}

void vxDlgExportTo::OnChooseColor(wxCommandEvent&)
{
    // The picker starts from the current colour and writes the choice into the same variable; on
    // Cancel the globals stay untouched.
    wxColour colour = m_bChoosingIconColor ? gBatchColorColorizeIcons : gBatchColorColorizeOverlays;
    if (!colorPickerDialog(colour, _("Colorize Icons - Color"), nullptr))
        return;
    AddColorToRecents(colour);
    if (m_bChoosingIconColor) {
        gBatchColorColorizeIcons = colour;
        SetSwatch(m_pIconColor, colour);
    } else {
        gBatchColorColorizeOverlays = colour;
        SetSwatch(m_pOverlayColor, colour);
    }
}

void vxDlgExportTo::OnChooseColorInPalette(wxCommandEvent& event)
{
    int p = 0;
    int c = 0;
    // The event range can cover more ids than the menu uses, so the id is decoded and checked
    // again before it serves as an index.
    if (!VxDecodePaletteMenuId(event.GetId(), p, c) || !VxHasPaletteMenuId(p, c) ||
        static_cast<size_t>(p) >= gaAcoPalettes.GetCount())
        return;
    const vxAcoPalette& palette = gaAcoPalettes[static_cast<size_t>(p)];
    if (static_cast<size_t>(c) >= palette.m_aColors.size() || palette.m_saColorNames[c].empty())
        return;
    const wxColour colour = palette.m_aColors[c] ? *palette.m_aColors[c] : wxColour();
    if (m_bChoosingIconColor) {
        gBatchColorColorizeIcons = colour;
        SetSwatch(m_pIconColor, colour);
    } else {
        gBatchColorColorizeOverlays = colour;
        SetSwatch(m_pOverlayColor, colour);
    }
}

// Runs the dialog and returns true only on OK. chosenFolder is then a folder that exists; on
// Cancel it is left unchanged, though custom sizes and colours picked meanwhile remain changed.
bool VxShowExportDialog(wxWindow* parent, const wxString& title, const wxString& folder,
                        wxString& chosenFolder)
{
    vxDlgExportTo dialog(parent, title, folder, wxDD_DEFAULT_STYLE, wxDefaultPosition,
                         wxDefaultSize, "wxDirCtrl");
    if (dialog.ShowModal() != wxID_OK)
        return false;
    chosenFolder = dialog.GetPath();
    return true;
}
