#pragma once

// The one main window: menus, toolbar, the six panes, the notebook of
// collection documents, the 100 ms timer and the command table that every
// menu, toolbar, accelerator and posted command goes through.

#include <wx/aui/aui.h>
#include <wx/frame.h>
#include <wx/thread.h>
#include <wx/timer.h>

#include "app/MainWindowHost.h"
#include "browser/BrowserGlobals.h"
#include "ui/InterfaceFonts.h"

class VxIconCollectionView;
class vxGenerationPanel;
class vxIconPanel;
class vxIconThumbnailCtrl;
class vxOverlayThumbnailCtrl;
class vxTreeDirData;
class wxAuiNotebook;
class wxAuiNotebookEvent;
class wxAuiToolBarEvent;
class wxFileHistory;
class wxMenu;
class wxMenuBar;
class wxScrollEvent;
class wxThumbnailEvent;
class wxTreeEvent;
class vxWebRequestEvent;

// The pane manager; a class of its own so that the panes have one place to
// grow options.
class wxMyAuiManager : public wxAuiManager {
public:
    explicit wxMyAuiManager(wxWindow* managedWindow = nullptr,
                            unsigned int flags = wxAUI_MGR_DEFAULT);

    // The manager's own list of docks: the place of the dock that holds the
    // named pane (-1 when the pane is hidden or unknown), and the docks'
    // sizes by place.
    int FindPaneDock(const wxString& name) const;
    int GetDockSize(int index) const;
    void SetDockSize(int index, int size);

private:
    // The toolkit lets a dock's sash take all of the centre panes; a sash
    // dragged toward them stops where they keep their least size, in a
    // live drag and when it ends. The pointer of the drag's events is moved
    // back to that place before the toolkit reads it.
    void KeepCentreLeastSize(wxMouseEvent& event);
    // How far the centre panes can give up width (across) or height (along
    // their column) before one reaches its least size; false without a
    // centre pane shown.
    bool CentreRoom(bool across, int& room) const;
};

class MainFrame : public wxFrame, public vxMainWindowHost {
public:
    MainFrame(wxWindow* parent, wxWindowID id, const wxString& title,
              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
              long style = wxDEFAULT_FRAME_STYLE | wxSUNKEN_BORDER);
    ~MainFrame() override;

    // vxMainWindowHost
    wxFrame* GetFrame() override { return this; }
    wxWindow* GetParentWindow() override { return this; }
    void BringToFront() override;
    bool DoFileOpen(const wxString& path) override;
    bool ActivateDocument(const wxString& path) override;

    // Collection documents.
    void CreateNewDocumentCollection();
    bool DoSaveCurrentDoc(int pageIndex);
    VxIconCollectionView* GetCurrentDocumentCollection();
    int GetPageIndex(const wxString& path);
    void UpdateNotebookPageText(VxIconCollectionView* view);
    wxAuiNotebook* CreateNotebook();

    // The pane with the keyboard focus: 0 none, 1 the icon pane, 2 the
    // overlay pane, 3 the generation preview, 4 the collection view of the
    // selected page, 5 the icon-set tree. When the first three do not have
    // it, the selected page's view is stored through view (when not null),
    // focused or not.
    int GetFocusLocation(VxIconCollectionView** view);
    // The context menu of the collection views (the image submenus only for
    // one selected item); the caller owns it.
    wxMenu* CreateCollectionContextMenu();

    // The icon-set tree: built once, refilled from the stock library (and
    // the node of "Folders/CurrentStockIcons" selected again), and the
    // selected node's data, folders and kind (null, empty or false without
    // a tree, a selection or node data).
    VxTreeCtrl* CreateTreeCtrl();
    void PopulateTreeCtrl(VxTreeCtrl* tree);
    vxTreeDirData* GetCurrentDirTreeData();
    wxString GetSelectedDirTreeCtrl();
    wxString GetSelectedOverlayDirTreeCtrl();
    bool IsSelectedSearchResultsDirTreeCtrl();
    bool IsSelectedFamilyRootDirTreeCtrl();
    // The tree's context menu; the caller owns it.
    wxMenu* CreateIconSetTreeContextMenu();

    // The file lists behind the icon and overlay panes, for the selected node.
    void FillIconFileList();
    void FillOverlayFileList();
    void UpdateIconFilesOnDisk(const wxString& folder);
    void AddCustomIconsToFileList();

    // The icon pane (icon view, introduction page and view options) and the
    // overlay view, refilled from the file lists with their captions.
    vxIconPanel* CreateIconPanel();
    void PopulateIconListCtrl();
    void PopulateOverlayListCtrl();
    // Shows or hides the pane "thumbnails_overlays" once the panes were laid
    // out.
    void SetOverlayPaneVisible(bool visible);
    // The context menus of the icon and overlay views; the caller owns them.
    // The icon view offers none for an empty search.
    wxMenu* CreateIconContextMenu();
    wxMenu* CreateOverlayContextMenu();

    // The current selection (icon and overlay panes) and the generation pane.
    void FillSelectedIconFileList();
    void FillSelectedOverlayFileList();
    void CalculateGeneratedIconCount();
    void RefreshGenerationWnd();
    // True when the icon pane or the overlay pane lists small twins.
    bool HasSmallIconVersions();

    // The icon search: the family's "Search Results" node selected and filled
    // with the matches of the term at once.
    void SelectSearchResults(const wxString& term);
    void FillSearchIconFileList(const wxString& familyFolder, const wxString& term);
    // One poll of the icon files shown (every second, window mode only).
    void CheckForIconUpdates();
    // Shows what the listings and documents found wrong in the icon library,
    // in one message over the window.
    void ShowLibraryProblems();

    // The icon file commands. EditIcon opens the first selected icon in the
    // editor (an application as the configuration holds it), a stock icon
    // through a new SVG copy; false when the file is missing, the copy was
    // declined or failed. DuplicateIcon makes the next free numbered SVG
    // copy of an icon file (with its small twin when the set has small
    // icons), lists it in sorted place and selects it; on failure both
    // outputs are empty.
    bool EditIcon(wxArrayInt& selection, wxString editor);
    bool DuplicateIcon(const wxString& iconFile, wxString& newFile, wxString& newSmallFile);

    // The caption of the pane "generation"; a layout update only on change.
    void SetGeneratedPaneCaption(const wxString& caption);
    // Builds the generation pane (preview width x height design pixels).
    vxGenerationPanel* CreateGenerationPanel(int width, int height);

    // The six interface colours and the pane art's colours for an interface
    // mode (0 or 1 light, 2 dark; any other keeps the colours).
    void SetInterfaceColors(int mode);
    // The pane manager's art; buttons take their font from it.
    wxAuiDockArt* GetDockArt();

    wxMyAuiManager& GetPaneManager() { return m_mgr; }
    wxFileHistory* GetFileHistory() { return m_pFileHistory; }

    // The running cache-trimming thread or null; it clears the pointer under
    // m_threadLock when it ends.
    wxThread* m_pThread = nullptr;
    wxCriticalSection m_threadLock;
    // Starts a cache-trimming run unless one is under way
    // (DeleteCacheThread.h).
    void LaunchCheckAndDeleteCacheFilesThread();
    wxTimer* m_pTimer = nullptr;
    wxMyAuiManager m_mgr;
    wxAuiNotebook* m_pNotebook = nullptr;
    wxFileHistory* m_pFileHistory = nullptr;
    bool m_bRefreshIconList = false;
    bool m_bRefreshOverlayList = false;
    bool m_bShowIntroPage = false;
    // Set while the built-in pane layout is in use and the split of the icon
    // and overlay panes still waits for their content: the first tick after
    // the window shows with its panes filled sizes it (FitIconPanesToContent).
    bool m_bFitIconPanes = false;
    // Set at the window's first paint. Under a window manager a shown window
    // reaches the screen a while later, and a message opened over it before
    // then is not centred on it (it may open in the screen's corner).
    bool m_bPainted = false;
    // Sizes the built-in layout's centre column from what the panes hold:
    // at least two whole rows of icons, the overlay pane no taller than its
    // overlays need (two rows at most); the documents pane gives up height
    // when the column is short, down to one row of items. The result becomes
    // the layout that Restore Default Windows Positions brings back.
    void FitIconPanesToContent();

private:
    // Construction steps.
    void SetupFolders();
    void LoadRecentColors();
    void SetupFonts();
    void LoadInterfaceBitmaps();
    void CreateMenus();
    void CreateAccelerators();
    wxWindow* CreateToolbar();
    void CreatePanes(wxWindow* toolbar);
    void RestoreLayout();

    // The notebook of the pane "documents", or null.
    wxAuiNotebook* GetDocumentsNotebook();
    VxIconCollectionView* GetPageView(int index);
    VxIconCollectionView* NewCollectionView(wxAuiNotebook* notebook);
    bool SaveViewAs(VxIconCollectionView* view, int pageIndex, const wxString& path);
    // Asks "Want to save your changes to ..."; the toolkit's answer code.
    int AskSaveChanges(const wxString& name);

    // File commands on the collection documents.
    void OnFileNew(wxCommandEvent& event);
    void OnFileOpen(wxCommandEvent& event);
    void OnFileSave(wxCommandEvent& event);
    void OnFileSaveAs(wxCommandEvent& event);
    void OnFileClose(wxCommandEvent& event);
    void OnMRUFile(wxCommandEvent& event);
    void OnUpdateFileSave(wxUpdateUIEvent& event);
    void OnUpdateFileSaveAs(wxUpdateUIEvent& event);
    void OnUpdateFileClose(wxUpdateUIEvent& event);
    void OnNotebookPageClose(wxAuiNotebookEvent& event);
    void OnNotebookPageClosed(wxAuiNotebookEvent& event);
    void OnClose(wxCloseEvent& event);

    // Edit commands.
    // The pane of the last context menu, else the one with the focus.
    int GetEffectiveFocusLocation(VxIconCollectionView** view);
    // Deletes the selected items (ascending indexes) under one undo record
    // and selects the item that took the first one's place.
    void DeleteSelectedItems(VxIconCollectionView* view, const wxArrayInt& selected);
    void OnEditUndo(wxCommandEvent& event);
    void OnEditRedo(wxCommandEvent& event);
    void OnEditCut(wxCommandEvent& event);
    void OnEditCopy(wxCommandEvent& event);
    void OnEditPaste(wxCommandEvent& event);
    void OnEditDelete(wxCommandEvent& event);
    // Select All (or None) on the pane meant.
    void SelectInPanes(bool all);
    // Properties, by the pane meant: each branch returns false where the
    // command ends without a sheet and leaves the pane of the last context
    // menu as it was.
    void OnEditProperties(wxCommandEvent& event);
    bool ShowIconSetProperties();
    bool ShowGeneratedIconProperties();
    void ShowCollectionItemProperties(VxIconCollectionView* view);
    void OnEditSelectAll(wxCommandEvent& event);
    void OnEditSelectNone(wxCommandEvent& event);
    void OnEditSortAscending(wxCommandEvent& event);
    void OnEditSortDescending(wxCommandEvent& event);
    void OnUpdateEditUndo(wxUpdateUIEvent& event);
    void OnUpdateEditRedo(wxUpdateUIEvent& event);
    void OnUpdateEditCut(wxUpdateUIEvent& event);
    void OnUpdateEditCopy(wxUpdateUIEvent& event);
    void OnUpdateEditPaste(wxUpdateUIEvent& event);
    void OnUpdateEditDelete(wxUpdateUIEvent& event);
    void OnUpdateEditProperties(wxUpdateUIEvent& event);
    void OnUpdateEditSelectAll(wxUpdateUIEvent& event);
    void OnUpdateEditSelectNone(wxUpdateUIEvent& event);
    void OnUpdateEditSortAscending(wxUpdateUIEvent& event);
    void OnUpdateEditSortDescending(wxUpdateUIEvent& event);

    // Collection commands and the collection views' notifications.
    // Sets the overlay corner (1 to 4) of the selected items of the current
    // page, or removes their overlays (0).
    void ChangeSelectedOverlays(int position);
    void OnCollectionProperties(wxCommandEvent& event);
    void OnCollectionOverlayPos1(wxCommandEvent& event);
    void OnCollectionOverlayPos2(wxCommandEvent& event);
    void OnCollectionOverlayPos3(wxCommandEvent& event);
    void OnCollectionOverlayPos4(wxCommandEvent& event);
    void OnRemoveOverlay(wxCommandEvent& event);
    void OnUpdateCollectionProperties(wxUpdateUIEvent& event);
    void OnUpdateCollectionOverlayPos1(wxUpdateUIEvent& event);
    void OnUpdateCollectionOverlayPos2(wxUpdateUIEvent& event);
    void OnUpdateCollectionOverlayPos3(wxUpdateUIEvent& event);
    void OnUpdateCollectionOverlayPos4(wxUpdateUIEvent& event);
    void OnUpdateRemoveOverlay(wxUpdateUIEvent& event);
    void OnCollectionRightClick(wxThumbnailEvent& event);
    void OnCollectionLeftClick(wxThumbnailEvent& event);
    void OnCollectionDblClick(wxThumbnailEvent& event);
    void OnCollectionSelChanged(wxThumbnailEvent& event);

    // Collection generation and the command-line run.
    void OnFileGenerateIconFiles(wxCommandEvent& event);
    void OnUpdateFileGenerateIconFiles(wxUpdateUIEvent& event);

    // Generation of the selection, and the generation pane's overlay corner
    // (the handlers named 3 set corner 4, those named 4 corner 3).
    void CreateSelectionIconFiles();
    void OnCreateGeneratedIconFiles(wxCommandEvent& event);
    void OnUpdateCreateGeneratedIconFiles(wxUpdateUIEvent& event);
    void SetGeneratedOverlayPos(int position);
    void OnGeneratedOverlayPos1(wxCommandEvent& event);
    void OnGeneratedOverlayPos2(wxCommandEvent& event);
    void OnGeneratedOverlayPos3(wxCommandEvent& event);
    void OnGeneratedOverlayPos4(wxCommandEvent& event);
    void OnGeneratedOverlayNone(wxCommandEvent& event);
    void OnUpdateGeneratedOverlayPos1(wxUpdateUIEvent& event);
    void OnUpdateGeneratedOverlayPos2(wxUpdateUIEvent& event);
    void OnUpdateGeneratedOverlayPos3(wxUpdateUIEvent& event);
    void OnUpdateGeneratedOverlayPos4(wxUpdateUIEvent& event);
    void OnUpdateGeneratedOverlayNone(wxUpdateUIEvent& event);
    // F5 to F8: the focused collection view's items, else the pane.
    bool CollectionHasFocus();
    void OnOverlayPos1(wxCommandEvent& event);
    void OnOverlayPos2(wxCommandEvent& event);
    void OnOverlayPos3(wxCommandEvent& event);
    void OnOverlayPos4(wxCommandEvent& event);
    void OnUpdateOverlayPos1(wxUpdateUIEvent& event);
    void OnUpdateOverlayPos2(wxUpdateUIEvent& event);
    void OnUpdateOverlayPos3(wxUpdateUIEvent& event);
    void OnUpdateOverlayPos4(wxUpdateUIEvent& event);

    // The generation preview's view options.
    void OnViewShowGrid(wxCommandEvent& event);
    void OnViewShowAnchorPoints(wxCommandEvent& event);
    void OnViewShowControlPoints(wxCommandEvent& event);
    void OnUpdateViewShowGrid(wxUpdateUIEvent& event);
    void OnUpdateViewShowAnchorPoints(wxUpdateUIEvent& event);
    void OnUpdateViewShowControlPoints(wxUpdateUIEvent& event);

    // Copy and save of one composed icon: the generation pane's shown icon
    // or the current collection's single selected item.
    void OnCopyGeneratedLargeSVG(wxCommandEvent& event);
    void OnCopyGeneratedLargeXAML(wxCommandEvent& event);
    void OnCopyGeneratedLarge1x(wxCommandEvent& event);
    void OnCopyGeneratedLarge2x(wxCommandEvent& event);
    void OnCopyGeneratedLarge10x(wxCommandEvent& event);
    void OnCopyGeneratedSmallSVG(wxCommandEvent& event);
    void OnCopyGeneratedSmallXAML(wxCommandEvent& event);
    void OnCopyGeneratedSmall1x(wxCommandEvent& event);
    void OnCopyGeneratedSmall2x(wxCommandEvent& event);
    void OnCopyGeneratedSmall10x(wxCommandEvent& event);
    void OnSaveGeneratedLargeSVG(wxCommandEvent& event);
    void OnSaveGeneratedLargeXAML(wxCommandEvent& event);
    void OnSaveGeneratedLarge1x(wxCommandEvent& event);
    void OnSaveGeneratedLarge2x(wxCommandEvent& event);
    void OnSaveGeneratedLarge10x(wxCommandEvent& event);
    void OnSaveGeneratedSmallSVG(wxCommandEvent& event);
    void OnSaveGeneratedSmallXAML(wxCommandEvent& event);
    void OnSaveGeneratedSmall1x(wxCommandEvent& event);
    void OnSaveGeneratedSmall2x(wxCommandEvent& event);
    void OnSaveGeneratedSmall10x(wxCommandEvent& event);
    void OnCopyCollectionLargeSVG(wxCommandEvent& event);
    void OnCopyCollectionLargeXAML(wxCommandEvent& event);
    void OnCopyCollectionLarge1x(wxCommandEvent& event);
    void OnCopyCollectionLarge2x(wxCommandEvent& event);
    void OnCopyCollectionLarge10x(wxCommandEvent& event);
    void OnCopyCollectionSmallSVG(wxCommandEvent& event);
    void OnCopyCollectionSmallXAML(wxCommandEvent& event);
    void OnCopyCollectionSmall1x(wxCommandEvent& event);
    void OnCopyCollectionSmall2x(wxCommandEvent& event);
    void OnCopyCollectionSmall10x(wxCommandEvent& event);
    void OnSaveCollectionLargeSVG(wxCommandEvent& event);
    void OnSaveCollectionLargeXAML(wxCommandEvent& event);
    void OnSaveCollectionLarge1x(wxCommandEvent& event);
    void OnSaveCollectionLarge2x(wxCommandEvent& event);
    void OnSaveCollectionLarge10x(wxCommandEvent& event);
    void OnSaveCollectionSmallSVG(wxCommandEvent& event);
    void OnSaveCollectionSmallXAML(wxCommandEvent& event);
    void OnSaveCollectionSmall1x(wxCommandEvent& event);
    void OnSaveCollectionSmall2x(wxCommandEvent& event);
    void OnSaveCollectionSmall10x(wxCommandEvent& event);

    // The icon and overlay panes.
    vxOverlayThumbnailCtrl* CreateOverlayView();
    // The family introduction page the timer shows for a family node.
    void ShowIntroPage();
    // Recounts the composed icons and refreshes the generation pane, as
    // every change of the selection lists does.
    void RecountSelection();
    // Both views take the dark-mode and background options and render
    // their thumbnails again.
    void ApplyIconViewLook();
    // Queues the documents window's command when that pane is hidden.
    void ShowDocumentsPaneLater();
    void OnIconsSelChanged(wxThumbnailEvent& event);
    void OnIconsDblClick(wxThumbnailEvent& event);
    void OnIconsRightClick(wxThumbnailEvent& event);
    void OnOverlaysSelChanged(wxThumbnailEvent& event);
    void OnOverlaysDblClick(wxThumbnailEvent& event);
    void OnOverlaysRightClick(wxThumbnailEvent& event);
    void OnSetIconSizeValue(wxScrollEvent& event);
    void OnSetIconViewDarkMode(wxCommandEvent& event);
    void OnSetIconViewFilled(wxCommandEvent& event);
    void OnSetIconViewBackground(wxCommandEvent& event);
    void OnDarkMode(wxCommandEvent& event);
    void OnUpdateDarkMode(wxUpdateUIEvent& event);
    void OnAddIconsToCollection(wxCommandEvent& event);
    void OnAddOverlaysToCollection(wxCommandEvent& event);
    void OnUpdateAddIconsToCollection(wxUpdateUIEvent& event);
    void OnUpdateAddOverlaysToCollection(wxUpdateUIEvent& event);

    // Adding the selection's composed icons to the current collection.
    // The current collection view, made first when no document is open.
    VxIconCollectionView* GetOrCreateDocumentCollection();
    void OnAddToCollection(wxCommandEvent& event);
    void OnAddThisToCollection(wxCommandEvent& event);
    void OnUpdateAddToCollection(wxUpdateUIEvent& event);
    void OnUpdateAddThisToCollection(wxUpdateUIEvent& event);

    // Timer, start-up tasks and frame events.
    void OnTimer(wxTimerEvent& event);
    void OnDoPreliminaryTasks(wxCommandEvent& event);
    void OnExit(wxCommandEvent& event);
    void OnPaneClose(wxAuiManagerEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnSize(wxSizeEvent& event);

    // Icon search and live refresh.
    bool IconViewShowsSearchResults() const;
    // The icon selection lists, the count and the generation pane again.
    void RefreshIconSelection();
    void OnEditFind(wxCommandEvent& event);
    void OnUpdateEditFind(wxUpdateUIEvent& event);
    void OnLocateIcon(wxCommandEvent& event);
    void OnUpdateLocateIcon(wxUpdateUIEvent& event);

    // Icon file commands: the icon view's selection (ascending), the icon
    // file at an index (empty outside the list), the deselection of the
    // selected stock icons, the sorted insertion of a new icon file with its
    // key (the twin only when given; returns the index) and the removal of
    // an entry with its listed twin.
    wxArrayInt IconSelection() const;
    wxString IconFileAt(int index) const;
    bool HasEditableIconSelected() const;
    void DeselectStockIcons();
    int InsertIconFile(const wxString& file, const wxString& key, const wxString& smallFile);
    void RemoveIconEntry(int index);
    void RenameIcons(const wxArrayInt& selection, const wxString& folder, const wxString& typed);
    void OnEditIcon(wxCommandEvent& event);
    void OnUpdateEditIcon(wxUpdateUIEvent& event);
    void OnEditIconWith(wxCommandEvent& event);
    void OnDuplicateIcon(wxCommandEvent& event);
    void OnUpdateDuplicateIcon(wxUpdateUIEvent& event);
    void OnViewIconInFolder(wxCommandEvent& event);
    void OnUpdateViewIconInFolder(wxUpdateUIEvent& event);
    void OnDeleteIcon(wxCommandEvent& event);
    void OnUpdateDeleteIcon(wxUpdateUIEvent& event);
    void OnRenameIcon(wxCommandEvent& event);
    void OnUpdateRenameIcon(wxUpdateUIEvent& event);
    void OnPathquill(wxCommandEvent& event);

    // The icon-set tree's events.
    void OnDirTreeSelChanging(wxTreeEvent& event);
    void OnDirTreeSelChanged(wxTreeEvent& event);
    void OnDirTreeRightClick(wxTreeEvent& event);

    // Puts the interface colours back into the pane art when they were lost.
    void OnIdle(wxIdleEvent& event);

    // Help, preferences, language and the pane commands of the View menu.
    void OnEditPreferences(wxCommandEvent& event);
    void OnUpdateEditPreferences(wxUpdateUIEvent& event);
    void OnSelectLanguage(wxCommandEvent& event);
    void OnRestoreDefaultPositions(wxCommandEvent& event);
    // Hides a shown pane, remembering the size of its dock, or shows a
    // hidden one with its dock at that size again.
    void TogglePane(const wxString& name, int& rememberedDockSize);
    void OnViewGenaratedIconsWindow(wxCommandEvent& event);
    void OnViewIconCollectionsWindow(wxCommandEvent& event);
    void OnUpdateViewGenaratedIconsWindow(wxUpdateUIEvent& event);
    void OnUpdateViewIconCollectionsWindow(wxUpdateUIEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnSuggestFeature(wxCommandEvent& event);
    void OnCmdLineUsage(wxCommandEvent& event);
    void OnWhatsNew(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnDropDownHelp(wxAuiToolBarEvent& event);

    // The update check, the update command, the new-version notice and the
    // web requests' state events.
    void OnCheckForUpdates(wxCommandEvent& event);
    void OnUpdateNow(wxCommandEvent& event);
    // Downloads and unpacks the sets the check found; false when the user
    // cancelled.
    bool InstallIconSetUpdates(bool automatic);
    void OnNewVersionAvailable(wxCommandEvent& event);
    void OnUpdateNewVersionAvailable(wxUpdateUIEvent& event);
    void OnWebRequestState(vxWebRequestEvent& event);
    int m_generationDockSize = -1;
    int m_documentsDockSize = -1;

    wxString m_lastOpenExtension;   // of the file last chosen in the open dialog

    wxDECLARE_EVENT_TABLE();
};

// The main window, or null before it exists and after it was destroyed.
extern MainFrame* pAppFrame;

// Pane windows, menus and start-up state of the main window. The pane
// pointers are null before the window built them and after it is gone.
extern vxIconPanel* gpIconPanel;
extern vxOverlayThumbnailCtrl* gpStockOverlaysThumbnail;
extern vxIconThumbnailCtrl* gpStockIconsThumbnail;
extern vxGenerationPanel* gpGenerationPanel;
extern wxMenu* gMainMenuFile;
extern wxMenu* gMainMenuEdit;
extern wxMenu* gMainMenuView;
extern int gScreenPPI;
extern bool gScreenPPIChanged;
extern bool bAuiManagerUpdated;
extern bool bOpenArgsFiles;
// Set by the update check when a newer version was accepted.
extern bool bNewEmblemist;
extern bool gbIsInAutoUpdate;

// Registers the main window with the application shell's factory.
void VxRegisterMainFrame();
