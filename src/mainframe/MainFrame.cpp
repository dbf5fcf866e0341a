/*
 * Builds the main window and keeps its pane layout from one run to the next. The constructor runs
 * a fixed sequence: screen resolution, images and geometry first, then folders, fonts, colours and
 * bitmaps, then the menus, toolbar and panes that use them, and last the saved layout, the first
 * document and the timer. The views are published through global pointers as they are created. The
 * pane manager m_mgr arranges them; its layout is read from gAppConfig in RestoreLayout and
 * written back by the destructor, which also detaches the manager before the window goes.
 */
#include "mainframe/MainFrame.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include <wx/artprov.h>
#include <wx/aui/auibook.h>
#include <wx/aui/auibar.h>
#include <wx/dcclient.h>
#include <wx/filehistory.h>
#include <wx/fileconf.h>
#include <wx/menu.h>
#include <wx/persist.h>
#include <wx/persist/toplevel.h>
#include <wx/sizer.h>

#include "app/AppConfig.h"
#include "app/ApplicationGlobals.h"
#include "app/CommandLineGlobals.h"
#include "app/FilePaths.h"
#include "app/HttpDownloads.h"
#include "app/ConfigStore.h"
#include "app/InterfaceOptions.h"
#include "app/OutsideProgramOptions.h"
#include "ui/SharedBitmaps.h"
#include "collections/IconCollectionView.h"
#include "collections/IconPanel.h"
#include "collections/IconThumbnailCtrl.h"
#include "collections/OverlayThumbnailCtrl.h"
#include "generation/GenerationPanel.h"
#include "generation/GenerationReportCtrl.h"
#include "library/LibraryFolders.h"
#include "mainframe/CommandIds.h"
#include "mainframe/PaneNames.h"
#include "mainframe/VendrumArtProvider.h"
#include "mainframe/VendrumDockArt.h"
#include "mainframe/VendrumToolBarArt.h"
#include "platform/StandardFolders.h"
#include "platform/WebRequest.h"
#include "ui/CustomTabArt.h"
#include "ui/InterfaceFonts.h"
#include "ui/ScreenScale.h"

// Set at the start of the constructor and null again once the window is destroyed, so code that
// may run outside the window's life has to test it.
MainFrame* pAppFrame = nullptr;
vxIconPanel* gpIconPanel = nullptr;
vxOverlayThumbnailCtrl* gpStockOverlaysThumbnail = nullptr;
vxIconThumbnailCtrl* gpStockIconsThumbnail = nullptr;
vxGenerationPanel* gpGenerationPanel = nullptr;
static wxMenuBar* gMainMenuBar = nullptr;
// The menus belong to the menu bar once appended, and the bar to the window, so these pointers
// must not be deleted and are not valid after the window is gone.
wxMenu* gMainMenuFile = nullptr;
wxMenu* gMainMenuEdit = nullptr;
static wxMenu* gMainMenuCollection = nullptr;
wxMenu* gMainMenuView = nullptr;
static wxMenu* gMainMenuHelp = nullptr;
int gScreenPPI = 0;
// Set when the resolution differs from the one stored by the last run; RestoreLayout then ignores
// the saved pane layout, whose sizes were taken at the other resolution.
bool gScreenPPIChanged = false;
// Becomes true at the end of RestoreLayout, when the panes have been laid out for the first time.
bool bAuiManagerUpdated = false;
bool bOpenArgsFiles = false;
bool bNewEmblemist = false;
bool gbIsInAutoUpdate = false;

namespace {

// The window geometry is kept in the program's own configuration, so that no
// second file of the toolkit's choosing is written beside it.
class vxPersistenceManager : public wxPersistenceManager {
public:
    wxConfigBase* GetConfig() const override
    {
        // Without a program configuration the toolkit's own choice applies, so the window can
        // still be built.
        return gAppConfig ? static_cast<wxConfigBase*>(gAppConfig)
                          : wxPersistenceManager::GetConfig();
    }
};

vxPersistenceManager& PersistenceManager()
{
    // The toolkit keeps only a reference to the manager it is given, so the object has to live
    // until the program ends; a local one in the constructor would dangle.
    static vxPersistenceManager manager;
    return manager;
}

// A toolbar image, or one of the right size that shows nothing when the art
// provider had none, so that every tool keeps its place.
wxBitmapBundle ToolImage(const wxBitmapBundle& image, int size)
{
    if (image.IsOk())
        return image;
    // InitAlpha adds the alpha channel that SetAlpha needs. Setting each pixel to 0 then makes the
    // image fully transparent while it keeps its width and height.
    wxImage blank(size, size);
    blank.InitAlpha();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            blank.SetAlpha(x, y, 0);
    return wxBitmapBundle(wxBitmap(blank));
}

// Sets a face when the system has it; the font keeps its face otherwise.
void SetFaceIfAvailable(wxFont& font, const wxString& face)
{
    // SetFaceName invalidates the font it is called on when the face is missing, so the attempt is
    // made on a copy and the caller's font is replaced only on success.
    wxFont trial = font;
    if (trial.SetFaceName(face))
        font = trial;
}

} // namespace

// The steps depend on each other: the pane manager needs its window before any pane is added, the
// toolbar points at bitmaps loaded earlier, and the layout can be restored only when every pane
// has been added under its name. Moving a step means checking what the later ones read. The window
// name "frame" is part of the key under which the geometry is stored, so changing it loses the
// stored geometry.
MainFrame::MainFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                     const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style, "frame"),
      m_mgr(nullptr, wxAUI_MGR_ALLOW_FLOATING | wxAUI_MGR_TRANSPARENT_HINT |
                         wxAUI_MGR_LIVE_RESIZE)
{
    // 1. Members. The pane builders reach the window through pAppFrame.
    pAppFrame = this;
    // Destroy events travel up from child windows too, so the event's object is compared with this
    // window; otherwise the first child to be destroyed would clear the pointer. The second test
    // spares a pointer that already names another window.
    Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& event) {
        if (event.GetEventObject() == this && pAppFrame == this)
            pAppFrame = nullptr;
        event.Skip();
    });

    // Every web request reports its end to this window.
    Bind(vxEVT_WEB_REQUEST_STATE, &MainFrame::OnWebRequestState, this);
    VxSetWebRequestStateHandler(this);

    // 2.
    std::srand(static_cast<unsigned>(std::time(nullptr)));

    // 3. Screen.
    {
        // The block ends the life of the device context as soon as the resolution has been read.
        wxClientDC dc(this);
        gScreenPPI = dc.GetPPI().y;
    }
    gDisplayScale = 1.0;
    SetApplicationIconSizes();

    // 4.
    long storedPPI = 0;
    if (gAppConfig) {
        // The default of 0 makes a first run count as a changed resolution, since no real screen
        // reports 0. With 96 stored and 144 read now, the flag is set and 144 is written, so the
        // next start on the same screen compares equal and uses the saved layout again.
        gAppConfig->Read("UI/ScreenPPI", &storedPPI, 0L);
        if (storedPPI != gScreenPPI)
            gScreenPPIChanged = true;
        gAppConfig->Write("UI/ScreenPPI", static_cast<long>(gScreenPPI));
    }

    // 5. The program's images, pushed once for the run: the provider keeps no
    // state, and the toolkit deletes it at exit.
    static bool artProviderPushed = false;
    if (!artProviderPushed) {
        // Push hands the provider over to the toolkit. The static flag keeps a second window in
        // the same run from pushing another one.
        wxArtProvider::Push(new VendrumArtProvider);
        artProviderPushed = true;
    }

    // 6. Pane manager; live resize off again.
    m_mgr.SetManagedWindow(this);
    m_mgr.SetFlags(m_mgr.GetFlags() & ~wxAUI_MGR_LIVE_RESIZE);
    // The manager takes ownership of the art object. SetupFonts later fetches it back to set its
    // fonts and sizes, so it has to be in place before that step.
    m_mgr.SetArtProvider(new VendrumDockArtProvider);
    // The manager paints the window's own area; its paint comes first.
    m_mgr.Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
        // Records that a paint has reached the window. Skip passes the event on to the manager's
        // own handler; without it the manager would not draw its captions, sashes and borders.
        m_bPainted = true;
        event.Skip();
    });

    // 7. Geometry, kept in the program's configuration.
    wxPersistenceManager::Set(PersistenceManager());
    // False means that no geometry was stored, as on a first run, and the window gets a default
    // place. At a scale of 1 on a 1920 by 1080 screen that is position 30, 20 and size 1860 by
    // 1000.
    if (!wxPersistenceManager::Get().RegisterAndRestore(this)) {
        Move(ScreenScale(30), ScreenScale(20));
        // With an unknown screen size the subtraction would give a negative size, so the size
        // passed to the constructor stays. The two default coordinates keep the position set by
        // Move.
        if (gScreenWidth > 0 && gScreenHeight > 0)
            SetSize(wxDefaultCoord, wxDefaultCoord, gScreenWidth - ScreenScale(60),
                    gScreenHeight - ScreenScale(80), wxSIZE_USE_EXISTING);
    }

    // 8. Folders.
    SetupFolders();
    // 9.
    LoadRecentColors();
    // 10.
    SetupFonts();
    // 11.
    SetInterfaceColors(gInterfaceColorMode);
    // 12.
    LoadInterfaceBitmaps();
    // 13 to 15.
    CreateMenus();
    // 16.
    CreateAccelerators();
    // 17.
    SetMinSize(wxSize(ScreenScale(900), ScreenScale(700)));
    // 18, 19.
    CreatePanes(CreateToolbar());
    // 20.
    RestoreLayout();

    // 21. First document.
    if (!gsaFilesToOpen.IsEmpty())
        bOpenArgsFiles = true;
    else
        CreateNewDocumentCollection();

    // 22.
    m_pTimer = new wxTimer(this, ID_MAIN_TIMER);
    // Ticks every 100 milliseconds, ten times a second, until the destructor deletes the timer. It
    // starts last, so a tick finds the menus, panes and layout in place.
    m_pTimer->Start(100, wxTIMER_CONTINUOUS);
}

// The order matters: the layout is saved while the manager still knows its panes, the timer is
// deleted so that no tick reaches a half-destroyed window, and UnInit takes the manager's event
// handler off the window, which the toolkit requires before the window is destroyed.
MainFrame::~MainFrame()
{
    // Cleared only when it still names this window, so a handler set by a later window is left
    // alone.
    if (VxGetWebRequestStateHandler() == this)
        VxSetWebRequestStateHandler(nullptr);
    if (gAppConfig)
        gAppConfig->Write("UI/perspective4", m_mgr.SavePerspective());
    delete m_pTimer;
    m_pTimer = nullptr;
    m_mgr.UnInit();
    delete m_pFileHistory;
    m_pFileHistory = nullptr;
    if (pAppFrame == this)
        pAppFrame = nullptr;
}

void MainFrame::SetupFolders()
{
    // The command-line run calls the same function, so both kinds of run work with the same
    // folders.
    VxSetupProgramFolders(gAppConfig);
}

void MainFrame::LoadRecentColors()
{
    VxLoadRecentColors(gAppConfig);
}

void MainFrame::SetupFonts()
{
    wxAuiDockArt* art = m_mgr.GetArtProvider();
    // A copy to start from. Fonts copy their data when changed, so altering the bold and normal
    // fonts below leaves this one as it was.
    wxFont caption = art->GetFont(wxAUI_DOCKART_CAPTION_FONT);
    // The two shared fonts are filled once; a later window finds them valid and keeps them.
    if (!gBoldFont.IsOk()) {
        gBoldFont = caption;
        VxSetFontFaceName(gBoldFont);
        // A width of 0 lets the toolkit choose the width that suits the height.
        gBoldFont.SetPixelSize(wxSize(0, ScreenScale(14)));
        gBoldFont.SetWeight(wxFONTWEIGHT_BOLD);
    }
    if (!gNormalFont.IsOk()) {
        gNormalFont = caption;
        VxSetFontFaceName(gNormalFont);
        gNormalFont.SetPixelSize(wxSize(0, ScreenScale(14)));
    }
    art->SetMetric(wxAUI_DOCKART_CAPTION_SIZE, ScreenScale(36));
    VxSetFontFaceName(caption);
    caption.SetPixelSize(wxSize(0, ScreenScale(20)));
    caption.SetWeight(wxFONTWEIGHT_LIGHT);
    // Tried after the general face has been set, so that face remains where Helvetica Neue is not
    // installed.
    SetFaceIfAvailable(caption, "Helvetica Neue");
    // The art object stores its own copy, so the font is handed over only after every change to
    // it; gPaneCaptionFont is then read back from the art object.
    art->SetFont(wxAUI_DOCKART_CAPTION_FONT, caption);
    gPaneCaptionFont = art->GetFont(wxAUI_DOCKART_CAPTION_FONT);
    art->SetMetric(wxAUI_DOCKART_GRADIENT_TYPE, wxAUI_GRADIENT_NONE);
    art->SetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE, 0);
    art->SetMetric(wxAUI_DOCKART_SASH_SIZE, 3);
}

// Builds the five menus and the menu bar, then attaches the recent files. The text after a tab in
// a label is the shortcut shown beside the entry.
void MainFrame::CreateMenus()
{
    gMainMenuFile = new wxMenu;
    gMainMenuFile->Append(ID_FILE_NEW, _("New Icon Collection\tCtrl+N"));
    gMainMenuFile->Append(ID_FILE_OPEN, _("Open...\tCtrl+O"));
    // Still empty here; the file history fills it at the end of this method.
    auto* recent = new wxMenu;
    gMainMenuFile->AppendSubMenu(recent, _("Recent Files"));
    gMainMenuFile->AppendSeparator();
    gMainMenuFile->Append(ID_CREATE_GENERATED_ICON_FILES, _("Create Generated Icon Files...\tF3"));
    gMainMenuFile->AppendSeparator();
    gMainMenuFile->Append(ID_FILE_SAVE, _("Save\tCtrl+S"));
    gMainMenuFile->Append(ID_FILE_SAVE_AS, _("Save As..."));
    gMainMenuFile->Append(ID_FILE_CLOSE, _("Close\tCtrl+F4"));
    gMainMenuFile->AppendSeparator();
    // No label is given because the toolkit supplies its own text for this standard id.
    gMainMenuFile->Append(wxID_EXIT);

    gMainMenuEdit = new wxMenu;
    gMainMenuEdit->Append(ID_EDIT_UNDO, _("Undo\tCtrl-Z"));
    gMainMenuEdit->Append(ID_EDIT_REDO, _("Redo\tCtrl-Y"));
    gMainMenuEdit->AppendSeparator();
    gMainMenuEdit->Append(ID_EDIT_CUT, _("Cut\tCtrl-X"));
    gMainMenuEdit->Append(ID_EDIT_COPY, _("Copy\tCtrl-C"));
    gMainMenuEdit->Append(ID_EDIT_PASTE, _("Paste\tCtrl-V"));
    gMainMenuEdit->Append(ID_EDIT_DELETE, _("Delete\tDel"));
    gMainMenuEdit->AppendSeparator();
    gMainMenuEdit->Append(ID_EDIT_ICON, _("Edit Icon"));
    auto* editWith = new wxMenu;
    // The entry's id is ID_EDIT_ICON_WITH plus its index, so a handler can find the editor by
    // subtraction. At most ten ids are used: with 12 known editors, entries 0 to 9 appear and the
    // last two do not. The ids just above ID_EDIT_ICON_WITH must stay free for this.
    for (size_t i = 0; i < gsaKnownVectorEditorNames.GetCount() && i < 10; ++i)
        editWith->Append(ID_EDIT_ICON_WITH + static_cast<int>(i), gsaKnownVectorEditorNames[i]);
    // With no known editor the submenu would open empty, so its entry is disabled.
    gMainMenuEdit->AppendSubMenu(editWith, _("Edit Icon With"))
        ->Enable(!gsaKnownVectorEditorNames.IsEmpty());
    gMainMenuEdit->Append(ID_DUPLICATE_ICON, _("Duplicate For Edition\tCtrl+D"));
    gMainMenuEdit->Append(ID_VIEW_ICON_IN_FOLDER, _("View In Folder..."));
    gMainMenuEdit->AppendCheckItem(ID_DARK_MODE, _("Dark Mode Icons"));
    gMainMenuEdit->AppendSeparator();
    gMainMenuEdit->Append(ID_RENAME_ICON, _("Rename..."));
    gMainMenuEdit->Append(ID_DELETE_ICON, _("Delete"));
    gMainMenuEdit->AppendSeparator();
    gMainMenuEdit->Append(ID_EDIT_SELECT_ALL, _("Select All\tCtrl+A"));
    gMainMenuEdit->Append(ID_EDIT_SELECT_NONE, _("Select None\tShift+Ctrl+A"));
    gMainMenuEdit->Append(ID_EDIT_FIND, _("Find\tCtrl+F"));
    gMainMenuEdit->AppendSeparator();
    gMainMenuEdit->Append(ID_EDIT_PROPERTIES, _("Properties"));
    gMainMenuEdit->AppendSeparator();
    gMainMenuEdit->Append(ID_SELECT_LANGUAGE, _("Change Application Language..."));
    gMainMenuEdit->Append(wxID_PREFERENCES, _("Preferences...\tF2"));

    gMainMenuCollection = new wxMenu;
    gMainMenuCollection->Append(ID_ADD_TO_COLLECTION,
                                _("Add Generated Icons to Collection...\tCtrl+W"));
    gMainMenuCollection->Append(ID_FILE_GENERATE_ICON_FILES,
                                _("Create Collection Icon Files...\tF4"));
    gMainMenuCollection->AppendSeparator();
    auto* sort = new wxMenu;
    sort->Append(ID_EDIT_SORT_ASCENDING, _("Ascending"));
    sort->Append(ID_EDIT_SORT_DESCENDING, _("Descending"));
    gMainMenuCollection->AppendSubMenu(sort, _("Sort"));
    gMainMenuCollection->AppendSeparator();
    // The position numbers run clockwise from the top left, so bottom left is 4 and bottom right
    // is 3. The entries follow reading order instead, which is why 4 comes before 3.
    gMainMenuCollection->Append(ID_COLLECTION_OVERLAY_POS1, _("Overlay Position: Top-Left\tF5"));
    gMainMenuCollection->Append(ID_COLLECTION_OVERLAY_POS2, _("Overlay Position: Top-Right\tF6"));
    gMainMenuCollection->Append(ID_COLLECTION_OVERLAY_POS4,
                                _("Overlay Position: Bottom-Left\tF7"));
    gMainMenuCollection->Append(ID_COLLECTION_OVERLAY_POS3,
                                _("Overlay Position: Bottom-Right\tF8"));
    gMainMenuCollection->Append(ID_REMOVE_OVERLAY, _("Remove Overlay"));
    gMainMenuCollection->AppendSeparator();
    gMainMenuCollection->Append(ID_COLLECTION_PROPERTIES, _("Properties"));

    gMainMenuView = new wxMenu;
    gMainMenuView->AppendCheckItem(ID_VIEW_GENARATED_ICONS_WINDOW,
                                   _("Generated Icons Window\tF11"));
    gMainMenuView->AppendCheckItem(ID_VIEW_ICON_COLLECTIONS_WINDOW,
                                   _("Icon Collections Window\tF12"));
    gMainMenuView->AppendSeparator();
    gMainMenuView->AppendCheckItem(ID_VIEW_SHOW_GRID, _("Show Grid\tCtrl+H"));
    gMainMenuView->AppendCheckItem(ID_VIEW_SHOW_ANCHOR_POINTS, _("Show Anchor Points\tCtrl+J"));
    gMainMenuView->AppendCheckItem(ID_VIEW_SHOW_CONTROL_POINTS, _("Show ControlPoints\tCtrl+K"));
    gMainMenuView->AppendSeparator();
    gMainMenuView->Append(ID_RESTORE_DEFAULT_POSITIONS, _("Restore Default Windows Positions"));

    gMainMenuHelp = new wxMenu;
    gMainMenuHelp->Append(wxID_HELP, _("Help\tF1"));
    gMainMenuHelp->Append(ID_CMD_LINE_USAGE, _("Command Line Usage..."));
    gMainMenuHelp->Append(ID_WHATS_NEW, _("What's New..."));
    gMainMenuHelp->AppendSeparator();
    gMainMenuHelp->Append(ID_CHECK_FOR_UPDATES, _("Check For Updates"));
    gMainMenuHelp->AppendSeparator();
    gMainMenuHelp->Append(wxID_ABOUT, _("About Vendrum Emblemist"));

    gMainMenuBar = new wxMenuBar;
    gMainMenuBar->Append(gMainMenuFile, _("&File"));
    gMainMenuBar->Append(gMainMenuEdit, _("&Edit"));
    gMainMenuBar->Append(gMainMenuCollection, _("&Collection"));
    gMainMenuBar->Append(gMainMenuView, _("&View"));
    gMainMenuBar->Append(gMainMenuHelp, _("&Help"));
    // From here the window owns the bar and, through it, every menu appended above.
    SetMenuBar(gMainMenuBar);

    // 15. Recent files.
    m_pFileHistory = new wxFileHistory(kVxRecentFileCount, wxID_FILE1);
    // The menu has to be attached before Load, because Load adds the files it reads to the menus
    // already known to the history.
    m_pFileHistory->UseMenu(recent);
    m_pFileHistory->AddFilesToMenu(recent);
    if (gAppConfig)
        m_pFileHistory->Load(*gAppConfig);
}

void MainFrame::CreateAccelerators()
{
    // Some shortcuts, such as Ctrl+S and Ctrl+D, stand only in the menu labels, so this table is
    // not the full list. A key that also appears in a label or tooltip has to be changed there
    // too.
    const wxAcceleratorEntry entries[] = {
        {wxACCEL_CTRL, 'N', ID_FILE_NEW},
        {wxACCEL_CTRL, 'O', ID_FILE_OPEN},
        {wxACCEL_NORMAL, WXK_F4, ID_FILE_GENERATE_ICON_FILES},
        {wxACCEL_NORMAL, WXK_F1, wxID_HELP},
        {wxACCEL_CTRL, WXK_F4, ID_FILE_CLOSE},
        {wxACCEL_ALT, WXK_RETURN, ID_EDIT_PROPERTIES},
        {wxACCEL_CTRL, 'W', ID_ADD_TO_COLLECTION},
        {wxACCEL_CTRL, 'A', ID_EDIT_SELECT_ALL},
        {wxACCEL_CTRL, 'Z', ID_EDIT_UNDO},
        {wxACCEL_CTRL, 'Y', ID_EDIT_REDO},
        {wxACCEL_CTRL, 'H', ID_VIEW_SHOW_GRID},
        {wxACCEL_CTRL | wxACCEL_SHIFT, 'A', ID_EDIT_SELECT_NONE},
        {wxACCEL_NORMAL, WXK_F5, ID_OVERLAY_POS1},
        {wxACCEL_NORMAL, WXK_F6, ID_OVERLAY_POS2},
        {wxACCEL_NORMAL, WXK_F7, ID_OVERLAY_POS4},
        {wxACCEL_NORMAL, WXK_F8, ID_OVERLAY_POS3},
        {wxACCEL_CTRL, 'F', ID_EDIT_FIND},
        {wxACCEL_NORMAL, WXK_F3, ID_CREATE_GENERATED_ICON_FILES},
        {wxACCEL_NORMAL, WXK_F2, wxID_PREFERENCES},
        {wxACCEL_NORMAL, WXK_F11, ID_VIEW_GENARATED_ICONS_WINDOW},
        {wxACCEL_NORMAL, WXK_F12, ID_VIEW_ICON_COLLECTIONS_WINDOW},
        {wxACCEL_CTRL, 'J', ID_VIEW_SHOW_ANCHOR_POINTS},
        {wxACCEL_CTRL, 'K', ID_VIEW_SHOW_CONTROL_POINTS},
    };
    SetAcceleratorTable(wxAcceleratorTable(WXSIZEOF(entries), entries));
}

// Creates the toolbar as a child of the window and returns it for CreatePanes to dock. The shared
// bitmaps must have been loaded before, since the table below refers to them by address.
wxWindow* MainFrame::CreateToolbar()
{
    auto* toolbar = new wxAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                     wxAUI_TB_HORZ_TEXT | wxAUI_TB_HORIZONTAL |
                                         wxAUI_TB_PLAIN_BACKGROUND);
    toolbar->SetMargins(-1, -1, 4, 4);
    toolbar->SetToolBitmapSize(wxSize(gToolbarIconSize, gToolbarIconSize));
    toolbar->SetToolBorderPadding(ScreenScale(4));
    toolbar->SetArtProvider(new VendrumToolBarArtProvider);

    // Label and tooltip hold the untranslated text and are looked up when the tool is added. The
    // images are pointers to the shared bitmaps, so building the table copies none of them.
    struct Tool {
        int id;
        const char* label;
        const char* tooltip;
        const wxBitmapBundle* image;
        const wxBitmapBundle* disabled;
    };
// VX_TOOL_IMAGES(save) becomes &gTbBitmap_save, &gTbBitmap_save_disabled, which fills the last two
// fields of a row. A new tool therefore needs both bitmaps under names of this form.
#define VX_TOOL_IMAGES(name) &gTbBitmap_##name, &gTbBitmap_##name##_disabled
    // A null id is a separator.
    const Tool tools[] = {
        {ID_FILE_NEW, "New", "New Collection (Ctrl+N)", VX_TOOL_IMAGES(new)},
        {ID_FILE_OPEN, "", "Open Collection (Ctrl+O)", VX_TOOL_IMAGES(open)},
        {ID_FILE_SAVE, "", "Save Collection (Ctrl+S)", VX_TOOL_IMAGES(save)},
        {0, nullptr, nullptr, nullptr, nullptr},
        {ID_EDIT_CUT, "", "Cut (Ctrl+X)", VX_TOOL_IMAGES(cut)},
        {ID_EDIT_COPY, "", "Copy (Ctrl+C)", VX_TOOL_IMAGES(copy)},
        {ID_EDIT_PASTE, "Paste", "Paste (Ctrl+V)", VX_TOOL_IMAGES(paste)},
        {0, nullptr, nullptr, nullptr, nullptr},
        {ID_EDIT_UNDO, "", "Undo (Ctrl+Z)", VX_TOOL_IMAGES(undo)},
        {ID_EDIT_REDO, "", "Redo (Ctrl+Y)", VX_TOOL_IMAGES(redo)},
        {0, nullptr, nullptr, nullptr, nullptr},
        {ID_ADD_TO_COLLECTION, "Add", "Add Icon to Collection", VX_TOOL_IMAGES(add)},
        {ID_DUPLICATE_ICON, "", "Duplicate Icon for Edition", VX_TOOL_IMAGES(duplicate)},
        {ID_EDIT_ICON, "Edit", "Edit Icon in External Editor", VX_TOOL_IMAGES(edit)},
        {ID_PATHQUILL, "Pathquill", "Edit in Vendrum Pathquill...", VX_TOOL_IMAGES(pathquill)},
        {0, nullptr, nullptr, nullptr, nullptr},
        {ID_FILE_GENERATE_ICON_FILES, "Create Collection Icon Files",
         "Create Collection Icon Files (F4)", VX_TOOL_IMAGES(generate_icons)},
        {0, nullptr, nullptr, nullptr, nullptr},
        {ID_EDIT_FIND, "Find", "Find Icons (Ctrl+F)", VX_TOOL_IMAGES(find)},
        {ID_EDIT_PROPERTIES, "", "Properties (Alt+Enter)", VX_TOOL_IMAGES(properties)},
        {0, nullptr, nullptr, nullptr, nullptr},
        {ID_CHECK_FOR_UPDATES, "Update", "Update", VX_TOOL_IMAGES(update)},
        {wxID_HELP, "Help", "Help (F1)", VX_TOOL_IMAGES(help)},
        {ID_SUGGEST_FEATURE, "Suggest", "Suggest feature, icons, report bugs...",
         VX_TOOL_IMAGES(suggest)},
    };
#undef VX_TOOL_IMAGES
    for (const Tool& tool : tools) {
        // Separator rows hold null pointers, so they must be dealt with before label or image is
        // read.
        if (tool.id == 0) {
            toolbar->AddSeparator();
            continue;
        }
        // An empty label gives a tool with an image alone; only its tooltip then names it.
        const wxString label = *tool.label ? wxGetTranslation(tool.label) : wxString();
        toolbar->AddTool(tool.id, label, ToolImage(*tool.image, gToolbarIconNativeSize),
                         *tool.disabled, wxITEM_NORMAL, wxGetTranslation(tool.tooltip),
                         wxString(), nullptr);
    }
    toolbar->SetToolDropDown(wxID_HELP, true);
    // Computes the toolbar's layout and size, so it comes after the last tool and before the
    // toolbar is docked.
    toolbar->Realize();
    return toolbar;
}

void MainFrame::CreatePanes(wxWindow* toolbar)
{
    // ToolbarPane sets a group of flags of its own, so Resizable and Gripper have to follow it to
    // take effect. The name given to each pane is its key in the saved layout; a renamed pane
    // would no longer find its saved place.
    m_mgr.AddPane(toolbar, wxAuiPaneInfo()
                               .Name(kVxPaneToolbar)
                               .Caption(_("Main Toolbar"))
                               .ToolbarPane()
                               .Top()
                               .Row(1)
                               .Position(0)
                               .Resizable()
                               .Gripper(false)
                               .Floatable(false));

    // Comes first because the pane below is built around gpIconSetsTreeCtrl.
    CreateTreeCtrl();
    m_mgr.AddPane(gpIconSetsTreeCtrl, wxAuiPaneInfo()
                                          .Name(kVxPaneIconSets)
                                          .Caption(wxString(wxUniChar(0xA0)) + _("Icon Sets"))
                                          .Left()
                                          .Layer(1)
                                          .Position(1)
                                          .BestSize(ScreenScale(240), ScreenScale(400))
                                          .MinSize(ScreenScale(160), ScreenScale(600))
                                          .CloseButton(false)
                                          .MaximizeButton(false));
    FillIconFileList();
    FillOverlayFileList();

    gpIconPanel = CreateIconPanel();
    // The preferred height is half the screen less a margin: at a scale of 1 and a screen height
    // of 1080 that is 490.
    m_mgr.AddPane(gpIconPanel, wxAuiPaneInfo()
                                   .Name(kVxPaneIcons)
                                   .Caption(_("Icons"))
                                   .Center()
                                   .Layer(1)
                                   .Position(1)
                                   .BestSize(ScreenScale(600), gScreenHeight / 2 - ScreenScale(50))
                                   .MinSize(ScreenScale(400), ScreenScale(200))
                                   .CloseButton(false)
                                   .MaximizeButton(false));

    gpStockOverlaysThumbnail = CreateOverlayView();
    m_mgr.AddPane(gpStockOverlaysThumbnail, wxAuiPaneInfo()
                                                .Name(kVxPaneOverlays)
                                                .Caption(_("Overlays"))
                                                .Center()
                                                .Layer(1)
                                                .Position(2)
                                                .BestSize(ScreenScale(600), ScreenScale(200))
                                                .MinSize(ScreenScale(400), ScreenScale(100))
                                                .CloseButton(false)
                                                .MaximizeButton(false));
    PopulateOverlayListCtrl();

    gpGenerationPanel = CreateGenerationPanel(80, 80);
    // An unset colour is skipped, and the panel keeps its default background.
    if (gPaneBackgroundColor.IsOk())
        gpGenerationPanel->SetBackgroundColour(gPaneBackgroundColor);
    // At a scale of 1 and a screen width of 1920 the preferred width is 1920 / 3 - 100 = 540. The
    // smallest width is 340 or what the panel's rows need, whichever is larger, so the rows are
    // not cut off. Unlike the icon panes this one can be closed, and the View menu has an entry
    // for it.
    m_mgr.AddPane(gpGenerationPanel,
                  wxAuiPaneInfo()
                      .Name(kVxPaneGeneration)
                      .Caption(_("Generated Icons"))
                      .Right()
                      .Layer(1)
                      .Position(4)
                      .BestSize(gScreenWidth / 3 - ScreenScale(100), ScreenScale(500))
                      .MinSize(std::max(ScreenScale(340), gpGenerationPanel->GetRowsMinWidth()),
                               ScreenScale(500))
                      .CloseButton(true)
                      .MaximizeButton(false));

    m_pNotebook = CreateNotebook();
    if (gPaneBackgroundColor.IsOk())
        m_pNotebook->SetBackgroundColour(gPaneBackgroundColor);
    // Higher layers lie further from the centre, so layer 2 puts the documents below the icon sets
    // and the generated icons, across their full width, and not between them.
    m_mgr.AddPane(m_pNotebook, wxAuiPaneInfo()
                                   .Name(kVxPaneDocuments)
                                   .Bottom()
                                   .Layer(2)
                                   .Row(0)
                                   .Position(0)
                                   .BestSize(ScreenScale(300), ScreenScale(300))
                                   .MinSize(ScreenScale(100), ScreenScale(100))
                                   .PaneBorder(false)
                                   .CloseButton(true)
                                   .MaximizeButton(false)
                                   .CaptionVisible(false));
}

void MainFrame::RestoreLayout()
{
    // Saved before any stored layout is loaded, so this entry describes the built-in arrangement
    // and not the user's.
    if (gAppConfig)
        gAppConfig->Write("UI/perspective4_default", m_mgr.SavePerspective());
    bool restored = false;
    if (!gScreenPPIChanged) {
        wxString layout;
        if (gAppConfig)
            gAppConfig->Read("UI/perspective4", &layout);
        // A layout that is missing or that the manager cannot read leaves restored false, and the
        // built-in arrangement stays.
        if (!layout.empty())
            restored = m_mgr.LoadPerspective(layout, true);
    }
    // True only when the built-in arrangement is in use and the run is not in command-line mode; a
    // layout the user saved keeps its own proportions.
    m_bFitIconPanes = !restored && !gbCommandLineMode;
    // With a new screen resolution the built-in layout is used; it is laid
    // out now as well, or a first run would show no pane until some command
    // happened to update the layout.
    m_mgr.Update();
    bAuiManagerUpdated = true;
}

wxAuiNotebook* MainFrame::CreateNotebook()
{
    const wxSize client = GetClientSize();
    // The start position is the lower right corner of the client area, so the notebook lies out of
    // view until the manager places it.
    auto* notebook = new wxAuiNotebook(this, wxID_ANY, wxPoint(client.x, client.y),
                                       wxSize(ScreenScale(430), ScreenScale(200)),
                                       wxAUI_NB_DEFAULT_STYLE | wxAUI_NB_TAB_EXTERNAL_MOVE |
                                           wxNO_BORDER);
    // The notebook takes ownership of the tab art.
    notebook->SetArtProvider(new vxCustomTabArt());
    return notebook;
}

void MainFrame::SetGeneratedPaneCaption(const wxString& caption)
{
    // A reference, so that the caption set below changes the manager's own record. For an unknown
    // name GetPane returns an invalid entry, which IsOk catches. An unchanged caption also returns
    // early, because Update lays out the whole window again.
    wxAuiPaneInfo& pane = m_mgr.GetPane(kVxPaneGeneration);
    if (!pane.IsOk() || pane.caption == caption)
        return;
    pane.Caption(caption);
    m_mgr.Update();
}
