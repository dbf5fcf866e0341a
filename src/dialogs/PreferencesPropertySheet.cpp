/*
 * Builds the six-tab preferences sheet and copies its choices back into the option globals. The
 * constructor creates the sheet, has the page builders fill their controls from those globals,
 * sizes the book to its tabs and then greys whatever depends on an unticked box. While the sheet
 * is open, the handlers change controls only, so leaving with Cancel keeps the globals as they
 * were. OnOK is the one place that writes them: it compares the cache, language and theme choices
 * with the old values before overwriting, and so learns what changed.
 */
#include "dialogs/PreferencesPropertySheet.h"

#include <algorithm>
#include <initializer_list>

#include <wx/aui/auibook.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/FileDialogs.h"
#include "app/GenerationOptions.h"
#include "app/InterfaceLanguage.h"
#include "app/InterfaceOptions.h"
#include "app/MessageBox.h"
#include "app/OutsideProgramOptions.h"
#include "app/ThumbnailCacheOptions.h"
#include "app/UpdateOptions.h"
#include "dialogs/DialogLook.h"
#include "ui/CustomTabArt.h"
#include "ui/TextRoutines.h"

wxIMPLEMENT_CLASS(PreferencesPropertySheet, wxPropertySheetDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(PreferencesPropertySheet, wxPropertySheetDialog)
    EVT_BUTTON(wxID_OK, PreferencesPropertySheet::OnOK)
    EVT_CHECKBOX(1004, PreferencesPropertySheet::OnClickProxy)
    EVT_BUTTON(1013, PreferencesPropertySheet::OnEditorBrowse)
    EVT_BUTTON(1015, PreferencesPropertySheet::OnEditorSetDefault)
    EVT_CHECKBOX(1017, PreferencesPropertySheet::OnClickImageCache)
wxEND_EVENT_TABLE()
// clang-format on

namespace {

// The marks under the cache slider: 10 and 500 Mb at its two ends, 250 Mb
// in its middle.
const char* const kCacheScaleMarks[] = {"10 Mb", "250 Mb", "500 Mb"};

// Lengths in the page builders are design units and pass through this or Sized before wxWidgets
// sees them. A raw number in a sizer would not follow the dialog scale.
int Scaled(const wxWindow* window, int length)
{
    return VxDialogScale(window, length);
}

wxSize Sized(const wxWindow* window, int width, int height)
{
    return VxDialogSize(window, width, height);
}

// Starts a tab page with the shared minimum size of 500 by 260 design units, so a page with few
// controls does not shrink below the others' minimum. The builder that calls it still has to give
// the page its sizer.
wxPanel* NewPage(wxWindow* parent)
{
    auto* page = new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                             wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    page->SetMinSize(Sized(page, 500, 260));
    return page;
}

// A bold copy of the sheet's font, made once per page builder.
wxFont BoldOf(const wxWindow* sheet)
{
    // GetFont returns the font by value, so raising the weight to 700, the numeric value of bold,
    // leaves the sheet's own font alone.
    wxFont font = sheet->GetFont();
    font.SetNumericWeight(700);
    return font;
}

// A label of at least the design size, and never smaller than its text.
wxStaticText* SizedLabel(wxWindow* page, const wxString& text, int width, int height,
                         const wxFont& font = wxNullFont)
{
    // Width and height are minimums, not fixed sizes: a long translation widens the label instead
    // of being cut off. With a design size of 230 by 16 and a text needing 260 by 14, the label
    // gets 260 by 16, each direction decided on its own.
    auto* label = new wxStaticText(page, wxID_ANY, text);
    if (font.IsOk())
        label->SetFont(font);
    // Measured after the font is set, because bold text is wider. Measuring first would give a
    // heading the width of its regular text.
    const wxSize need = label->GetBestSize();
    const wxSize design = Sized(page, width, height);
    label->SetMinSize(wxSize(std::max(need.x, design.x), std::max(need.y, design.y)));
    return label;
}

// A SizedLabel in the page's bold font. The font comes from the caller, so it has to be valid by
// then; an invalid one would silently leave the heading in the regular weight.
wxStaticText* Heading(wxWindow* page, const wxString& text, const wxFont& bold, int width,
                      int height)
{
    return SizedLabel(page, text, width, height, bold);
}

// The width the notebook's tabs take side by side, measured as the tab
// strip measures them before it falls back on scroll arrows.
int TabStripWidth(wxAuiNotebook* notebook)
{
    // The result depends on the tab art and the page titles, so the art provider must be set and
    // the pages added before this is called. Without art or pages it returns 0.
    wxAuiTabArt* art = notebook->GetArtProvider();
    if (!art || notebook->GetPageCount() == 0)
        return 0;
    wxClientDC dc(notebook);
    int width = 0;
    const size_t count = notebook->GetPageCount();
    for (size_t i = 0; i < count; ++i) {
        int extent = 0;
        // The selected tab is measured as active, since art may draw it differently, and the close
        // button is passed as hidden so that no room is counted for one.
        const wxSize tab = art->GetTabSize(dc, notebook, notebook->GetPageText(i),
                                           notebook->GetPageBitmap(i),
                                           static_cast<int>(i) == notebook->GetSelection(),
                                           wxAUI_BUTTON_STATE_HIDDEN, &extent);
        // The extent is the distance to where the next tab starts, which can differ from the drawn
        // width when tabs overlap. Only the last tab counts with its full width: extents of 60 and
        // 70 followed by a last tab 84 wide give 214.
        width += i + 1 < count ? extent : tab.x;
    }
    return width;
}

// A list box filling a panel with a simple border, a margin of 5 around it.
wxListBox* BorderedList(wxWindow* page, int id, const wxSize& size, wxWindow** panelOut)
{
    // The frame belongs to the panel and the list itself has no border, which is what leaves the
    // margin between the two.
    auto* panel = new wxPanel(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE);
    auto* list = new wxListBox(panel, id, wxDefaultPosition, size, 0, nullptr,
                               wxLB_SINGLE | wxBORDER_NONE);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(list, 1, wxEXPAND | wxALL, Scaled(page, 5));
    panel->SetSizer(sizer);
    *panelOut = panel;
    // The list is a child of the panel, so the caller puts the panel from panelOut into its own
    // sizer and keeps the returned list for filling and reading rows.
    return list;
}

} // namespace

// The order of the steps matters: the book must exist before pages can be parented to it, all
// pages must be in before the tabs are measured, and the two state updates at the end use controls
// that the page builders create.
PreferencesPropertySheet::PreferencesPropertySheet(wxWindow* parent)
{
    bLanguageChanged = false;
    bColorModeChanged = false;
    // Create is called from the body, not through a base class constructor, because it calls the
    // virtual CreateBookCtrl. During base construction that call would not reach the override, and
    // the sheet would get the standard notebook.
    Create(parent, wxID_ANY, _("Preferences"), wxDefaultPosition, wxDefaultSize,
           wxDEFAULT_DIALOG_STYLE, "dialog");
    CreateButtons(wxOK | wxCANCEL);

    wxBookCtrlBase* book = GetBookCtrl();
    // This is the colour mode in effect, where 2 is dark. The theme radio buttons use
    // gInterfaceColorModeRequested instead, which can also be 0 for the system setting.
    const bool dark = gInterfaceColorMode == 2;
    // The notebook takes ownership of the art object and deletes it. It is set before the tabs are
    // measured, because TabStripWidth asks this art for the tab sizes.
    if (auto* notebook = wxDynamicCast(book, wxAuiNotebook))
        notebook->SetArtProvider(new vxCustomTabArt());
    book->SetBackgroundColour(dark ? wxColour(30, 30, 30) : wxColour(250, 250, 250));
    SetBackgroundColour(dark ? wxColour(40, 40, 40) : wxColour(230, 230, 230));

    // The pages and the titles below are matched by position, so a new tab needs an entry at the
    // same index in both arrays and a higher loop bound. Creating a page only parents it to the
    // book; AddPage makes it a tab.
    wxPanel* pages[] = {CreateGeneralPage(book),  CreateEditorPage(book),
                        CreateOverlayPage(book),  CreateUpdatePage(book),
                        CreateInternetPage(book), CreateCacheFilesPage(book)};
    const char* const tabs[] = {"General", "Editors", "Overlays", "Auto-Update", "Internet",
                                "Cache Files"};
    // The titles are plain literals translated here, at run time. The two trailing spaces are part
    // of the tab text and so count in its measured width. Index 0 is the page shown first.
    for (int i = 0; i < 6; ++i)
        book->AddPage(pages[i], wxGetTranslation(tabs[i]) + "  ", i == 0);
    // All six tabs show side by side: the sheet is at least as wide as they
    // are, with room at the end.
    if (auto* notebook = wxDynamicCast(book, wxAuiNotebook))
        book->SetMinSize(wxSize(TabStripWidth(notebook) + Scaled(this, 16), -1));

    // Fits the sheet to its contents, so it comes after the pages and the book's minimum width;
    // wxBOTH also centres it.
    LayoutDialog(wxBOTH);
    // Setting a checkbox from code sends no click event, so the dependent controls have to be
    // brought in line once by hand before the sheet is shown.
    UpdateProxyControlState();
    UpdateImageCacheState();
}

// Called by the base class from within Create, so it must not touch pages or member controls,
// which do not exist yet. The scroll buttons are there for a tab strip wider than the book.
wxBookCtrlBase* PreferencesPropertySheet::CreateBookCtrl()
{
    auto* notebook = new wxAuiNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                       wxAUI_NB_TOP | wxAUI_NB_SCROLL_BUTTONS);
    notebook->SetAutoLayout(true);
    notebook->SetFitToCurrentPage(true);
    return notebook;
}

// Builds the first tab from top to bottom: the checkboxes, the separator field, then the language
// list and the theme choice side by side. The language ids are kept in m_languageIds for OnOK to
// translate the selected row back.
wxPanel* PreferencesPropertySheet::CreateGeneralPage(wxWindow* parent)
{
    // The static font is invalid until the first sheet is built; later sheets reuse the one made
    // then.
    static wxFont bold;
    if (!bold.IsOk())
        bold = BoldOf(this);
    wxPanel* page = NewPage(parent);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(1, Scaled(page, 10));

    // Each call appends to the page's sizer, so the order of the calls is the order on screen. The
    // spacer after the box sets the distance to whatever is added next.
    auto addCheck = [&](int id, const wxString& label, bool value) {
        auto* box = new wxCheckBox(page, id, label);
        box->SetValue(value);
        sizer->Add(box, 0, wxLEFT | wxRIGHT, Scaled(page, 10));
        sizer->Add(1, Scaled(page, 5));
        return box;
    };
    m_pShowInfoEndOfGeneration =
        addCheck(1002, _("Show dialog after &generation of icon files"), gbShowInfoEndOfGeneration);
    m_pShowDialogEditOriginalIconCopy = addCheck(
        1016, _("Ask to &duplicate original icon before edition"), gbShowDialogEditOriginalIconCopy);
    m_pCreateTransparentAreas =
        addCheck(1009, _("Create &transparent areas when colorizing icons"),
                 gbCreateTransparentAreasWhenColorizing);
    m_pUseVendrumColorPicker =
        addCheck(1010, _("Use Vendrum Color Picker Dialog"), gUseVendrumColorPicker);

    // The untranslated text is kept in a variable because it is used twice: once as the key for
    // the visible label and once for the width measurement. The label gets that width plus 12
    // units of room before the field.
    const wxString separatorLabel = "Icon format separator character:";
    auto* separatorRow = new wxBoxSizer(wxHORIZONTAL);
    separatorRow->Add(new wxStaticText(
        page, wxID_ANY, wxGetTranslation(separatorLabel), wxDefaultPosition,
        wxSize(VxGetTranslatedTextWidth(separatorLabel, this, nullptr) + Scaled(page, 12),
               Scaled(page, 24))));
    m_pSeparator = new wxTextCtrl(page, 1011, gsIconFormatSeparatorChar, wxDefaultPosition,
                                  Sized(page, 30, 24));
    separatorRow->Add(m_pSeparator);
    separatorRow->Add(Scaled(page, 10), 1);
    // The example is formatted once from the stored separator, so "_" shows as
    // filename_32x32px.png. Typing in the field does not change it, as no handler updates this
    // label.
    separatorRow->Add(SizedLabel(
        page, wxString::Format(_("(e.g: filename%s32x32px.png)"), gsIconFormatSeparatorChar), 190,
        20), 0, wxALIGN_CENTER_VERTICAL);
    sizer->Add(separatorRow, 0, wxLEFT | wxRIGHT, Scaled(page, 10));

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(Heading(page, _("Application Language") + ":", bold, 230, 16));
    wxWindow* listPanel = nullptr;
    m_pLanguages = BorderedList(page, 1014, Sized(page, 200, 80), &listPanel);
    wxArrayString names;
    // Names and ids come back as parallel arrays: row i of the list stands for m_languageIds[i].
    // The list box has no sort style, which would move the rows away from their ids.
    GetInstalledLanguages(names, m_languageIds);
    m_pLanguages->Append(names);
    for (size_t i = 0; i < m_languageIds.GetCount(); ++i) {
        // If the current language is not among the installed ones, no row is selected, and OnOK
        // then leaves the language as it is unless the user picks a row.
        if (static_cast<int>(m_languageIds[i]) == gApplicationLanguage) {
            m_pLanguages->SetSelection(static_cast<int>(i));
            break;
        }
    }
    left->Add(listPanel, 0, wxTOP, Scaled(page, 2));
    columns->Add(left, 0, wxRIGHT, Scaled(page, 20));

    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(Heading(page, _("Color Theme") + ":", bold, 150, 16));
    // wxRB_GROUP starts a new group here, and the two buttons after it join because they lack the
    // style. Creating another radio button in between would put it in this group.
    m_pThemeSystem = new wxRadioButton(page, 1021, _("Use System Setting"), wxDefaultPosition,
                                       wxDefaultSize, wxRB_GROUP);
    m_pThemeLight = new wxRadioButton(page, 1020, _("Light Theme"));
    m_pThemeDark = new wxRadioButton(page, 1019, _("Dark Theme"));
    // The requested mode is coded as 0 for system, 1 for light and 2 for dark. OnOK turns the
    // buttons back into the same numbers, so the two places have to agree.
    m_pThemeSystem->SetValue(gInterfaceColorModeRequested == 0);
    m_pThemeLight->SetValue(gInterfaceColorModeRequested == 1);
    m_pThemeDark->SetValue(gInterfaceColorModeRequested == 2);
    for (wxRadioButton* radio : {m_pThemeSystem, m_pThemeLight, m_pThemeDark})
        right->Add(radio, 0, wxALL, Scaled(page, 2));
    columns->Add(right);
    sizer->Add(columns, 0, wxALL, Scaled(page, 10));

    page->SetSizer(sizer);
    return page;
}

// Offers two ways to fill one path field: browsing for a program or taking one from the list of
// found editors. Both only change the text, and the field's final content is what OnOK stores.
wxPanel* PreferencesPropertySheet::CreateEditorPage(wxWindow* parent)
{
    static wxFont bold;
    if (!bold.IsOk())
        bold = BoldOf(this);
    wxPanel* page = NewPage(parent);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(Heading(page, _("Default Vector Editor"), bold, 310, 16), 0, wxTOP,
               Scaled(page, 10));
    sizer->Add(new wxStaticText(page, wxID_ANY,
                                _("Specify the SVG vector editor to be used with Emblemist:")),
               0, wxTOP | wxBOTTOM, Scaled(page, 5));
    auto* pathRow = new wxBoxSizer(wxHORIZONTAL);
    m_pEditorPath = new wxTextCtrl(page, 1012, gVectorEditorPathname, wxDefaultPosition,
                                   Sized(page, 320, 24));
    pathRow->Add(m_pEditorPath);
    pathRow->Add(Scaled(page, 10), 1);
    pathRow->Add(new wxButton(page, 1013, VxAddBtnSpaces(_("Browse ..."), 3), wxDefaultPosition,
                              wxSize(-1, Scaled(page, 26))));
    sizer->Add(pathRow);

    sizer->Add(Heading(page, _("Found Editors"), bold, 310, 16), 0, wxTOP, Scaled(page, 10));
    sizer->Add(new wxStaticText(page, wxID_ANY,
                                _("Emblemist found the following compatible SVG vector editors\n"
                                  "installed on your computer:")),
               0, wxTOP | wxBOTTOM, Scaled(page, 5));
    auto* listRow = new wxBoxSizer(wxHORIZONTAL);
    wxWindow* listPanel = nullptr;
    // The rows are added in the order of the names array, and OnEditorSetDefault uses the row
    // number as an index into the separate array of path names. Sorting or filtering the rows
    // would pair names with the wrong paths.
    m_pFoundEditors = BorderedList(page, 1014, Sized(page, 290, 80), &listPanel);
    m_pFoundEditors->Append(gsaKnownVectorEditorNames);
    listRow->Add(listPanel);
    listRow->Add(Scaled(page, 10), 1);
    listRow->Add(new wxButton(page, 1015, VxAddBtnSpaces(_("Set as Default"), 3),
                              wxDefaultPosition, wxSize(-1, Scaled(page, 26))));
    sizer->Add(listRow);

    // The outer sizer exists only to give the whole page a left and right margin of 10, so the
    // rows inside need none of their own.
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(sizer, 1, wxEXPAND | wxLEFT | wxRIGHT, Scaled(page, 10));
    page->SetSizer(outer);
    return page;
}

wxPanel* PreferencesPropertySheet::CreateOverlayPage(wxWindow* parent)
{
    static wxFont bold;
    if (!bold.IsOk())
        bold = BoldOf(this);
    wxPanel* page = NewPage(parent);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(page, wxID_ANY,
                                _("Some icon sets require applying a small empty space around "
                                  "the overlay\nto create a better visual rendering of the final "
                                  "icon.")),
               0, wxTOP, Scaled(page, 10));
    sizer->Add(new wxStaticText(
                   page, wxID_ANY,
                   _("Select the method best suited to your needs (vector icons only):")),
               0, wxTOP | wxBOTTOM, Scaled(page, 10));
    // The first button carries wxRB_GROUP and the second joins it, so exactly one of the pair is
    // on once the values below are set.
    m_pPathfinderClipping = new wxRadioButton(page, 1001, _("Use Vendrum Pathfinder Clipping"),
                                              wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_pPathfinderClipping->SetFont(bold);
    // A local pointer is enough: with two buttons in the group, the state of m_pPathfinderClipping
    // tells OnOK which one was chosen.
    auto* masks = new wxRadioButton(page, 1002, _("Use Clipping Masks"));
    masks->SetFont(bold);
    m_pPathfinderClipping->SetValue(gbApplyOverlaysWithoutMasks);
    masks->SetValue(!gbApplyOverlaysWithoutMasks);
    sizer->Add(m_pPathfinderClipping);
    sizer->Add(new wxStaticText(page, wxID_ANY,
                                _("The icon under the overlay is clipped using the Vendrum "
                                  "Pathfinder\ntool. Resulting icons have a better compatibility "
                                  "with GUIs,\nbut vector file sizes are more important.")),
               0, wxLEFT, Scaled(page, 25));
    sizer->Add(masks, 0, wxTOP, Scaled(page, 7));
    sizer->Add(new wxStaticText(page, wxID_ANY,
                                _("The icon under the overlay is not modified. A mask is applied "
                                  "to\nhide the appropriate portion of the icon. Resulting icon "
                                  "file sizes\nare smaller but some GUIs don't display them "
                                  "correctly.")),
               0, wxLEFT, Scaled(page, 25));
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(sizer, 1, wxEXPAND | wxLEFT | wxRIGHT, Scaled(page, 10));
    page->SetSizer(outer);
    return page;
}

wxPanel* PreferencesPropertySheet::CreateUpdatePage(wxWindow* parent)
{
    static wxFont bold;
    if (!bold.IsOk())
        bold = BoldOf(this);
    wxPanel* page = NewPage(parent);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The empty label, 20 units wide, indents the checkbox under its explanation. The box is
    // returned because OnOK reads it later.
    auto addChoice = [&](int id, const wxString& label, bool value) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(new wxStaticText(page, wxID_ANY, wxString(), wxDefaultPosition,
                                  Sized(page, 20, 20)));
        auto* box = new wxCheckBox(page, id, label);
        box->SetValue(value);
        row->Add(box);
        sizer->Add(row, 0, wxTOP, Scaled(page, 5));
        return box;
    };
    sizer->Add(Heading(page, _("Emblemist Application"), bold, 300, 16), 0, wxTOP,
               Scaled(page, 10));
    sizer->Add(new wxStaticText(page, wxID_ANY,
                                _("Select this option if you want Emblemist to update "
                                  "automatically\nat startup if a new update is available "
                                  "(highly recommended).")));
    m_pUpdateApplication =
        addChoice(1000, _("Automatically Update Emblemist"), gbUpdateAutoApplication);
    sizer->Add(Heading(page, _("Icon Sets"), bold, 300, 20), 0, wxTOP, Scaled(page, 10));
    sizer->Add(new wxStaticText(page, wxID_ANY,
                                _("Select this option if you want Icon Sets to automatically\n"
                                  "download or update at startup if available (highly "
                                  "recommended).")));
    m_pUpdateIconSets =
        addChoice(1001, _("Automatically Download/Update Icon Sets"), gbUpdateAutoStockIcons);
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(sizer, 1, wxEXPAND | wxLEFT | wxRIGHT, Scaled(page, 10));
    page->SetSizer(outer);
    return page;
}

wxPanel* PreferencesPropertySheet::CreateInternetPage(wxWindow* parent)
{
    static wxFont bold;
    if (!bold.IsOk())
        bold = BoldOf(this);
    wxPanel* page = NewPage(parent);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(Heading(page, _("Proxy With Authentication"), bold, 300, 16), 0, wxTOP,
               Scaled(page, 10));
    sizer->Add(new wxStaticText(page, wxID_ANY,
                                _("If you connect to the Internet via a proxy server with "
                                  "authentication,\nspecify your username and password below.")),
               0, wxBOTTOM, Scaled(page, 5));

    auto* proxyRow = new wxBoxSizer(wxHORIZONTAL);
    proxyRow->Add(new wxStaticText(page, wxID_ANY, wxString(), wxDefaultPosition,
                                   Sized(page, 5, 20)));
    m_pProxy = new wxCheckBox(page, 1004, _("Use Proxy with Authentication"));
    m_pProxy->SetValue(gbProxyWithAuthentication);
    proxyRow->Add(m_pProxy);
    sizer->Add(proxyRow, 0, wxBOTTOM, Scaled(page, 5));

    // Both labels get the width of the wider text plus 10, so the two fields start at the same
    // position in every language. Texts of 62 and 58 pixels at scale 1 make both labels 72 wide.
    const int labelWidth = std::max(VxGetTranslatedTextWidth("Username:", this, nullptr),
                                    VxGetTranslatedTextWidth("Password:", this, nullptr)) +
                           Scaled(page, 10);
    // Builds one row and hands back two controls: the field as the result and its label through
    // labelOut. UpdateProxyControlState needs the label too, to grey it together with the field.
    auto addLogin = [&](int id, const char* label, const wxString& value, long style,
                        wxStaticText** labelOut) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(new wxStaticText(page, wxID_ANY, wxString(), wxDefaultPosition,
                                  Sized(page, 20, 20)));
        *labelOut = new wxStaticText(page, wxID_ANY, wxGetTranslation(label), wxDefaultPosition,
                                     wxSize(labelWidth, Scaled(page, 20)));
        row->Add(*labelOut);
        auto* box = new wxTextCtrl(page, id, value, wxDefaultPosition, Sized(page, 130, 24), style);
        row->Add(box);
        sizer->Add(row, 0, wxBOTTOM, Scaled(page, 5));
        return box;
    };
    m_pUser = addLogin(1007, "Username:", gsProxyAuthenticationUsername, 0, &m_pUserLabel);
    // Masked; the password lives in the credential store, never in the file.
    m_pPassword = addLogin(1008, "Password:", gsProxyAuthenticationPassword, wxTE_PASSWORD,
                           &m_pPasswordLabel);

    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(sizer, 1, wxEXPAND | wxLEFT | wxRIGHT, Scaled(page, 10));
    page->SetSizer(outer);
    return page;
}

wxPanel* PreferencesPropertySheet::CreateCacheFilesPage(wxWindow* parent)
{
    wxPanel* page = NewPage(parent);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(page, wxID_ANY,
                                _("Icon vector previews images you see in icon views are stored "
                                  "in a cache folder\nfor later quick viewing. This greatly "
                                  "improves speed when browsing icon\nsets and collection "
                                  "documents.")),
               0, wxTOP | wxBOTTOM, Scaled(page, 10));
    sizer->Add(new wxStaticText(page, wxID_ANY,
                                _("You can disable this feature (not recommended) or specify "
                                  "the\ndisk space allocated to this cache folder:")));
    sizer->Add(1, Scaled(page, 10));
    m_pUseCache =
        new wxCheckBox(page, 1017, _("&Store vector icon thumbnails in cache for faster browsing"));
    m_pUseCache->SetValue(gbUseImageCache);
    sizer->Add(m_pUseCache);
    sizer->Add(1, Scaled(page, 15));
    // The range of 10 to 500 is in megabytes and has to match the marks drawn below, which are
    // fixed texts and do not follow the slider's limits.
    m_pCacheSpace = new wxSlider(page, 1018, gImageCacheSpace, 10, 500, wxDefaultPosition,
                                 Sized(page, 360, 25), wxSL_HORIZONTAL);
    // The slider and its marks under it share one column as wide as the
    // slider: the first mark starts at its left end, the last ends at its
    // right end, the middle one is centred.
    auto* scale = new wxBoxSizer(wxVERTICAL);
    scale->Add(m_pCacheSpace, 0, wxEXPAND);
    auto* marks = new wxBoxSizer(wxHORIZONTAL);
    // The loop runs over m_cacheScale, so kCacheScaleMarks must hold at least as many texts. A
    // stretch spacer goes before each mark but the first, and the spacers share the free width
    // equally: with 360 units and marks of 40, 45 and 45, each spacer takes 115.
    for (size_t i = 0; i < m_cacheScale.size(); ++i) {
        m_cacheScale[i] = new wxStaticText(page, wxID_ANY, kCacheScaleMarks[i]);
        if (i > 0)
            marks->AddStretchSpacer();
        marks->Add(m_cacheScale[i]);
    }
    scale->Add(marks, 0, wxEXPAND | wxTOP, Scaled(page, 2));
    sizer->Add(scale, 0, wxLEFT, Scaled(page, 20));
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(sizer, 1, wxEXPAND | wxLEFT | wxRIGHT, Scaled(page, 10));
    page->SetSizer(outer);
    return page;
}

// Enables the login labels and fields only while the proxy box is ticked. Disabling keeps their
// text, so OnOK still stores the user name and password when the box is off, and they are there
// again when it is ticked later.
void PreferencesPropertySheet::UpdateProxyControlState()
{
    const bool on = m_pProxy->GetValue();
    // The element type is spelled out because the list mixes labels and text fields; their
    // differing pointer types would keep the compiler from deducing a common one.
    for (wxWindow* control : std::initializer_list<wxWindow*>{m_pUserLabel, m_pUser,
                                                              m_pPasswordLabel, m_pPassword})
        control->Enable(on);
}

// The slider and its marks follow the cache box together. A disabled slider keeps its position,
// which OnOK stores all the same.
void PreferencesPropertySheet::UpdateImageCacheState()
{
    const bool on = m_pUseCache->GetValue();
    m_pCacheSpace->Enable(on);
    for (wxStaticText* mark : m_cacheScale)
        mark->Enable(on);
}

void PreferencesPropertySheet::OnClickProxy(wxCommandEvent&)
{
    UpdateProxyControlState();
}

void PreferencesPropertySheet::OnClickImageCache(wxCommandEvent&)
{
    UpdateImageCacheState();
}

// Opens the file dialog at the program now in the field, so the user starts from the current
// choice. An empty field leaves folder and file name empty too.
void PreferencesPropertySheet::OnEditorBrowse(wxCommandEvent&)
{
    const wxString current = m_pEditorPath->GetValue();
    wxString folder, name, extension;
    if (!current.empty())
        wxFileName::SplitPath(current, &folder, &name, &extension);
    // The dot is added only if there is an extension: "editor" stays "editor" without a trailing
    // dot, while "editor" and "exe" become "editor.exe".
    const wxString file = extension.empty() ? name : name + "." + extension;
    const wxString chosen = VxChooseFile(_("Select SVG Vector Editor Application..."), folder, file,
                                         _("All files (*)|*"),
                                         wxFD_OPEN | wxFD_CHANGE_DIR | wxFD_PREVIEW, this);
    // An empty result means nothing was chosen, and the path in the field stays.
    if (!chosen.empty())
        m_pEditorPath->SetValue(chosen);
}

void PreferencesPropertySheet::OnEditorSetDefault(wxCommandEvent&)
{
    // The choice goes into the path field, not into the global, so it can still be edited or
    // cancelled.
    const int row = m_pFoundEditors->GetSelection();
    if (row == wxNOT_FOUND) {
        vxMessageBox(_("Please specify an editor"), wxOK | wxICON_ERROR, wxString(), wxString(),
                     nullptr, nullptr);
        return;
    }
    // Names and paths are separate arrays, so the row is checked against the paths before it is
    // used. A row without a path, or with an empty one, leaves the field unchanged.
    if (static_cast<size_t>(row) < gsaKnownVectorEditorPathnames.GetCount() &&
        !gsaKnownVectorEditorPathnames[row].empty())
        m_pEditorPath->SetValue(gsaKnownVectorEditorPathnames[row]);
}

void PreferencesPropertySheet::OnOK(wxCommandEvent&)
{
    gbUpdateAutoApplication = m_pUpdateApplication->GetValue();
    gbUpdateAutoStockIcons = m_pUpdateIconSets->GetValue();

    gbShowInfoEndOfGeneration = m_pShowInfoEndOfGeneration->GetValue();
    gbShowDialogEditOriginalIconCopy = m_pShowDialogEditOriginalIconCopy->GetValue();
    gbCreateTransparentAreasWhenColorizing = m_pCreateTransparentAreas->GetValue();
    gUseVendrumColorPicker = m_pUseVendrumColorPicker->GetValue();

    gbApplyOverlaysWithoutMasks = m_pPathfinderClipping->GetValue();

    // The comparison has to come before the two assignments below, which would make both sides
    // equal. Moving the slider from 100 to 250 sets the flag, as does toggling the box alone. The
    // flag is only ever raised here, so a request made earlier is not lost.
    if (m_pUseCache->GetValue() != gbUseImageCache || m_pCacheSpace->GetValue() != gImageCacheSpace)
        bDeleteCacheNow = true;
    gbUseImageCache = m_pUseCache->GetValue();
    gImageCacheSpace = m_pCacheSpace->GetValue();

    gbProxyWithAuthentication = m_pProxy->GetValue();
    gsProxyAuthenticationUsername = m_pUser->GetValue();
    gsProxyAuthenticationPassword = m_pPassword->GetValue();

    gsIconFormatSeparatorChar = m_pSeparator->GetValue();
    gVectorEditorPathname = m_pEditorPath->GetValue();

    // The row is turned back into an id through m_languageIds. Without a selection the language
    // stays, and picking the current language again does not set bLanguageChanged.
    const int row = m_pLanguages->GetSelection();
    if (row != wxNOT_FOUND && static_cast<size_t>(row) < m_languageIds.GetCount()) {
        const int language = static_cast<int>(m_languageIds[row]);
        if (language != gApplicationLanguage) {
            gApplicationLanguage = language;
            bLanguageChanged = true;
        }
    }

    // The dark button needs no test of its own: if neither system nor light is on, the mode is 2.
    // Only the requested mode is stored; gInterfaceColorMode, the one in effect, is not touched
    // here.
    const int mode = m_pThemeSystem->GetValue() ? 0 : m_pThemeLight->GetValue() ? 1 : 2;
    if (mode != gInterfaceColorModeRequested) {
        gInterfaceColorModeRequested = mode;
        bColorModeChanged = true;
    }

    // ShowModal returns the value given here, which is wxOK and not the button id wxID_OK. A
    // caller has to compare with wxOK, or it will miss the confirmation.
    EndModal(wxOK);
}
