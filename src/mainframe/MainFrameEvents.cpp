// The main window's command table, its timer, the start-up tasks and the
// frame events.

#include <cstdint>

#include <wx/aui/auibar.h>
#include <wx/aui/auibook.h>

#include "app/ApplicationGlobals.h"
#include "app/CommandLineGlobals.h"
#include "app/FilePaths.h"
#include "app/FolderOptions.h"
#include "app/MainWindowHost.h"
#include "app/MessageBox.h"
#include "app/ThumbnailCacheOptions.h"
#include "collections/IconCollectionView.h"
#include "generation/CurrentSelection.h"
#include "generation/GenerationPanel.h"
#include "generation/GenerationReportCtrl.h"
#include "library/IconsetInfo.h"
#include "mainframe/CommandIds.h"
#include "mainframe/MainFrame.h"
#include "mainframe/PaneNames.h"
#include "ui/ThumbnailEvent.h"
#include "ui/VxSpinCtrlDouble.h"

// The main window's one command table: every menu, toolbar, accelerator and
// context-menu command, wherever its handler is written.
// clang-format off
wxBEGIN_EVENT_TABLE(MainFrame, wxFrame)
    EVT_MENU_RANGE(wxID_FILE1, wxID_FILE1 + kVxRecentFileCount - 1, MainFrame::OnMRUFile)
    EVT_MENU(ID_FILE_NEW, MainFrame::OnFileNew)
    EVT_MENU(ID_FILE_OPEN, MainFrame::OnFileOpen)
    EVT_MENU(ID_FILE_SAVE, MainFrame::OnFileSave)
    EVT_UPDATE_UI(ID_FILE_SAVE, MainFrame::OnUpdateFileSave)
    EVT_MENU(ID_FILE_SAVE_AS, MainFrame::OnFileSaveAs)
    EVT_UPDATE_UI(ID_FILE_SAVE_AS, MainFrame::OnUpdateFileSaveAs)
    EVT_MENU(ID_FILE_CLOSE, MainFrame::OnFileClose)
    EVT_UPDATE_UI(ID_FILE_CLOSE, MainFrame::OnUpdateFileClose)
    EVT_MENU(ID_FILE_GENERATE_ICON_FILES, MainFrame::OnFileGenerateIconFiles)
    EVT_UPDATE_UI(ID_FILE_GENERATE_ICON_FILES, MainFrame::OnUpdateFileGenerateIconFiles)
    EVT_MENU(ID_EDIT_UNDO, MainFrame::OnEditUndo)
    EVT_UPDATE_UI(ID_EDIT_UNDO, MainFrame::OnUpdateEditUndo)
    EVT_MENU(ID_EDIT_REDO, MainFrame::OnEditRedo)
    EVT_UPDATE_UI(ID_EDIT_REDO, MainFrame::OnUpdateEditRedo)
    EVT_MENU(ID_EDIT_CUT, MainFrame::OnEditCut)
    EVT_UPDATE_UI(ID_EDIT_CUT, MainFrame::OnUpdateEditCut)
    EVT_MENU(ID_EDIT_COPY, MainFrame::OnEditCopy)
    EVT_UPDATE_UI(ID_EDIT_COPY, MainFrame::OnUpdateEditCopy)
    EVT_MENU(ID_EDIT_PASTE, MainFrame::OnEditPaste)
    EVT_UPDATE_UI(ID_EDIT_PASTE, MainFrame::OnUpdateEditPaste)
    EVT_MENU(ID_EDIT_DELETE, MainFrame::OnEditDelete)
    EVT_UPDATE_UI(ID_EDIT_DELETE, MainFrame::OnUpdateEditDelete)
    EVT_MENU(ID_EDIT_PROPERTIES, MainFrame::OnEditProperties)
    EVT_UPDATE_UI(ID_EDIT_PROPERTIES, MainFrame::OnUpdateEditProperties)
    EVT_MENU(ID_EDIT_SELECT_ALL, MainFrame::OnEditSelectAll)
    EVT_UPDATE_UI(ID_EDIT_SELECT_ALL, MainFrame::OnUpdateEditSelectAll)
    EVT_MENU(ID_EDIT_SELECT_NONE, MainFrame::OnEditSelectNone)
    EVT_UPDATE_UI(ID_EDIT_SELECT_NONE, MainFrame::OnUpdateEditSelectNone)
    EVT_MENU(ID_EDIT_SORT_ASCENDING, MainFrame::OnEditSortAscending)
    EVT_UPDATE_UI(ID_EDIT_SORT_ASCENDING, MainFrame::OnUpdateEditSortAscending)
    EVT_MENU(ID_EDIT_SORT_DESCENDING, MainFrame::OnEditSortDescending)
    EVT_UPDATE_UI(ID_EDIT_SORT_DESCENDING, MainFrame::OnUpdateEditSortDescending)
    EVT_MENU(ID_COLLECTION_PROPERTIES, MainFrame::OnCollectionProperties)
    EVT_UPDATE_UI(ID_COLLECTION_PROPERTIES, MainFrame::OnUpdateCollectionProperties)
    EVT_MENU(ID_COLLECTION_OVERLAY_POS1, MainFrame::OnCollectionOverlayPos1)
    EVT_UPDATE_UI(ID_COLLECTION_OVERLAY_POS1, MainFrame::OnUpdateCollectionOverlayPos1)
    EVT_MENU(ID_COLLECTION_OVERLAY_POS2, MainFrame::OnCollectionOverlayPos2)
    EVT_UPDATE_UI(ID_COLLECTION_OVERLAY_POS2, MainFrame::OnUpdateCollectionOverlayPos2)
    EVT_MENU(ID_COLLECTION_OVERLAY_POS3, MainFrame::OnCollectionOverlayPos3)
    EVT_UPDATE_UI(ID_COLLECTION_OVERLAY_POS3, MainFrame::OnUpdateCollectionOverlayPos3)
    EVT_MENU(ID_COLLECTION_OVERLAY_POS4, MainFrame::OnCollectionOverlayPos4)
    EVT_UPDATE_UI(ID_COLLECTION_OVERLAY_POS4, MainFrame::OnUpdateCollectionOverlayPos4)
    EVT_MENU(ID_REMOVE_OVERLAY, MainFrame::OnRemoveOverlay)
    EVT_UPDATE_UI(ID_REMOVE_OVERLAY, MainFrame::OnUpdateRemoveOverlay)
    EVT_MENU(ID_CREATE_GENERATED_ICON_FILES, MainFrame::OnCreateGeneratedIconFiles)
    EVT_UPDATE_UI(ID_CREATE_GENERATED_ICON_FILES, MainFrame::OnUpdateCreateGeneratedIconFiles)
    EVT_MENU(ID_GENERATED_OVERLAY_POS1, MainFrame::OnGeneratedOverlayPos1)
    EVT_UPDATE_UI(ID_GENERATED_OVERLAY_POS1, MainFrame::OnUpdateGeneratedOverlayPos1)
    EVT_MENU(ID_GENERATED_OVERLAY_POS2, MainFrame::OnGeneratedOverlayPos2)
    EVT_UPDATE_UI(ID_GENERATED_OVERLAY_POS2, MainFrame::OnUpdateGeneratedOverlayPos2)
    EVT_MENU(ID_GENERATED_OVERLAY_POS3, MainFrame::OnGeneratedOverlayPos3)
    EVT_UPDATE_UI(ID_GENERATED_OVERLAY_POS3, MainFrame::OnUpdateGeneratedOverlayPos3)
    EVT_MENU(ID_GENERATED_OVERLAY_POS4, MainFrame::OnGeneratedOverlayPos4)
    EVT_UPDATE_UI(ID_GENERATED_OVERLAY_POS4, MainFrame::OnUpdateGeneratedOverlayPos4)
    EVT_MENU(ID_GENERATED_OVERLAY_NONE, MainFrame::OnGeneratedOverlayNone)
    EVT_UPDATE_UI(ID_GENERATED_OVERLAY_NONE, MainFrame::OnUpdateGeneratedOverlayNone)
    EVT_MENU(ID_OVERLAY_POS1, MainFrame::OnOverlayPos1)
    EVT_UPDATE_UI(ID_OVERLAY_POS1, MainFrame::OnUpdateOverlayPos1)
    EVT_MENU(ID_OVERLAY_POS2, MainFrame::OnOverlayPos2)
    EVT_UPDATE_UI(ID_OVERLAY_POS2, MainFrame::OnUpdateOverlayPos2)
    EVT_MENU(ID_OVERLAY_POS3, MainFrame::OnOverlayPos3)
    EVT_UPDATE_UI(ID_OVERLAY_POS3, MainFrame::OnUpdateOverlayPos3)
    EVT_MENU(ID_OVERLAY_POS4, MainFrame::OnOverlayPos4)
    EVT_UPDATE_UI(ID_OVERLAY_POS4, MainFrame::OnUpdateOverlayPos4)
    EVT_MENU(ID_VIEW_SHOW_GRID, MainFrame::OnViewShowGrid)
    EVT_UPDATE_UI(ID_VIEW_SHOW_GRID, MainFrame::OnUpdateViewShowGrid)
    EVT_MENU(ID_VIEW_SHOW_ANCHOR_POINTS, MainFrame::OnViewShowAnchorPoints)
    EVT_UPDATE_UI(ID_VIEW_SHOW_ANCHOR_POINTS, MainFrame::OnUpdateViewShowAnchorPoints)
    EVT_MENU(ID_VIEW_SHOW_CONTROL_POINTS, MainFrame::OnViewShowControlPoints)
    EVT_UPDATE_UI(ID_VIEW_SHOW_CONTROL_POINTS, MainFrame::OnUpdateViewShowControlPoints)
    EVT_MENU(ID_COPY_GENERATED_LARGE_SVG, MainFrame::OnCopyGeneratedLargeSVG)
    EVT_MENU(ID_COPY_GENERATED_LARGE_XAML, MainFrame::OnCopyGeneratedLargeXAML)
    EVT_MENU(ID_COPY_GENERATED_LARGE1X, MainFrame::OnCopyGeneratedLarge1x)
    EVT_MENU(ID_COPY_GENERATED_LARGE2X, MainFrame::OnCopyGeneratedLarge2x)
    EVT_MENU(ID_COPY_GENERATED_LARGE10X, MainFrame::OnCopyGeneratedLarge10x)
    EVT_MENU(ID_COPY_GENERATED_SMALL_SVG, MainFrame::OnCopyGeneratedSmallSVG)
    EVT_MENU(ID_COPY_GENERATED_SMALL_XAML, MainFrame::OnCopyGeneratedSmallXAML)
    EVT_MENU(ID_COPY_GENERATED_SMALL1X, MainFrame::OnCopyGeneratedSmall1x)
    EVT_MENU(ID_COPY_GENERATED_SMALL2X, MainFrame::OnCopyGeneratedSmall2x)
    EVT_MENU(ID_COPY_GENERATED_SMALL10X, MainFrame::OnCopyGeneratedSmall10x)
    EVT_MENU(ID_SAVE_GENERATED_LARGE_SVG, MainFrame::OnSaveGeneratedLargeSVG)
    EVT_MENU(ID_SAVE_GENERATED_LARGE_XAML, MainFrame::OnSaveGeneratedLargeXAML)
    EVT_MENU(ID_SAVE_GENERATED_LARGE1X, MainFrame::OnSaveGeneratedLarge1x)
    EVT_MENU(ID_SAVE_GENERATED_LARGE2X, MainFrame::OnSaveGeneratedLarge2x)
    EVT_MENU(ID_SAVE_GENERATED_LARGE10X, MainFrame::OnSaveGeneratedLarge10x)
    EVT_MENU(ID_SAVE_GENERATED_SMALL_SVG, MainFrame::OnSaveGeneratedSmallSVG)
    EVT_MENU(ID_SAVE_GENERATED_SMALL_XAML, MainFrame::OnSaveGeneratedSmallXAML)
    EVT_MENU(ID_SAVE_GENERATED_SMALL1X, MainFrame::OnSaveGeneratedSmall1x)
    EVT_MENU(ID_SAVE_GENERATED_SMALL2X, MainFrame::OnSaveGeneratedSmall2x)
    EVT_MENU(ID_SAVE_GENERATED_SMALL10X, MainFrame::OnSaveGeneratedSmall10x)
    EVT_MENU(ID_COPY_COLLECTION_LARGE_SVG, MainFrame::OnCopyCollectionLargeSVG)
    EVT_MENU(ID_COPY_COLLECTION_LARGE_XAML, MainFrame::OnCopyCollectionLargeXAML)
    EVT_MENU(ID_COPY_COLLECTION_LARGE1X, MainFrame::OnCopyCollectionLarge1x)
    EVT_MENU(ID_COPY_COLLECTION_LARGE2X, MainFrame::OnCopyCollectionLarge2x)
    EVT_MENU(ID_COPY_COLLECTION_LARGE10X, MainFrame::OnCopyCollectionLarge10x)
    EVT_MENU(ID_COPY_COLLECTION_SMALL_SVG, MainFrame::OnCopyCollectionSmallSVG)
    EVT_MENU(ID_COPY_COLLECTION_SMALL_XAML, MainFrame::OnCopyCollectionSmallXAML)
    EVT_MENU(ID_COPY_COLLECTION_SMALL1X, MainFrame::OnCopyCollectionSmall1x)
    EVT_MENU(ID_COPY_COLLECTION_SMALL2X, MainFrame::OnCopyCollectionSmall2x)
    EVT_MENU(ID_COPY_COLLECTION_SMALL10X, MainFrame::OnCopyCollectionSmall10x)
    EVT_MENU(ID_SAVE_COLLECTION_LARGE_SVG, MainFrame::OnSaveCollectionLargeSVG)
    EVT_MENU(ID_SAVE_COLLECTION_LARGE_XAML, MainFrame::OnSaveCollectionLargeXAML)
    EVT_MENU(ID_SAVE_COLLECTION_LARGE1X, MainFrame::OnSaveCollectionLarge1x)
    EVT_MENU(ID_SAVE_COLLECTION_LARGE2X, MainFrame::OnSaveCollectionLarge2x)
    EVT_MENU(ID_SAVE_COLLECTION_LARGE10X, MainFrame::OnSaveCollectionLarge10x)
    EVT_MENU(ID_SAVE_COLLECTION_SMALL_SVG, MainFrame::OnSaveCollectionSmallSVG)
    EVT_MENU(ID_SAVE_COLLECTION_SMALL_XAML, MainFrame::OnSaveCollectionSmallXAML)
    EVT_MENU(ID_SAVE_COLLECTION_SMALL1X, MainFrame::OnSaveCollectionSmall1x)
    EVT_MENU(ID_SAVE_COLLECTION_SMALL2X, MainFrame::OnSaveCollectionSmall2x)
    EVT_MENU(ID_SAVE_COLLECTION_SMALL10X, MainFrame::OnSaveCollectionSmall10x)
    EVT_MENU(ID_ADD_TO_COLLECTION, MainFrame::OnAddToCollection)
    EVT_UPDATE_UI(ID_ADD_TO_COLLECTION, MainFrame::OnUpdateAddToCollection)
    EVT_MENU(ID_ADD_THIS_TO_COLLECTION, MainFrame::OnAddThisToCollection)
    EVT_UPDATE_UI(ID_ADD_THIS_TO_COLLECTION, MainFrame::OnUpdateAddThisToCollection)
    EVT_MENU(ID_ADD_ICONS_TO_COLLECTION, MainFrame::OnAddIconsToCollection)
    EVT_UPDATE_UI(ID_ADD_ICONS_TO_COLLECTION, MainFrame::OnUpdateAddIconsToCollection)
    EVT_MENU(ID_ADD_OVERLAYS_TO_COLLECTION, MainFrame::OnAddOverlaysToCollection)
    EVT_UPDATE_UI(ID_ADD_OVERLAYS_TO_COLLECTION, MainFrame::OnUpdateAddOverlaysToCollection)
    EVT_MENU(ID_EDIT_FIND, MainFrame::OnEditFind)
    EVT_UPDATE_UI(ID_EDIT_FIND, MainFrame::OnUpdateEditFind)
    EVT_MENU(ID_LOCATE_ICON, MainFrame::OnLocateIcon)
    EVT_UPDATE_UI(ID_LOCATE_ICON, MainFrame::OnUpdateLocateIcon)
    EVT_MENU(ID_EDIT_ICON, MainFrame::OnEditIcon)
    EVT_UPDATE_UI(ID_EDIT_ICON, MainFrame::OnUpdateEditIcon)
    EVT_MENU_RANGE(ID_EDIT_ICON_WITH, ID_EDIT_ICON_WITH_LAST, MainFrame::OnEditIconWith)
    EVT_MENU(ID_DUPLICATE_ICON, MainFrame::OnDuplicateIcon)
    EVT_UPDATE_UI(ID_DUPLICATE_ICON, MainFrame::OnUpdateDuplicateIcon)
    EVT_MENU(ID_VIEW_ICON_IN_FOLDER, MainFrame::OnViewIconInFolder)
    EVT_UPDATE_UI(ID_VIEW_ICON_IN_FOLDER, MainFrame::OnUpdateViewIconInFolder)
    EVT_MENU(ID_DELETE_ICON, MainFrame::OnDeleteIcon)
    EVT_UPDATE_UI(ID_DELETE_ICON, MainFrame::OnUpdateDeleteIcon)
    EVT_MENU(ID_RENAME_ICON, MainFrame::OnRenameIcon)
    EVT_UPDATE_UI(ID_RENAME_ICON, MainFrame::OnUpdateRenameIcon)
    EVT_MENU(ID_PATHQUILL, MainFrame::OnPathquill)
    EVT_MENU(ID_DARK_MODE, MainFrame::OnDarkMode)
    EVT_UPDATE_UI(ID_DARK_MODE, MainFrame::OnUpdateDarkMode)
    EVT_THUMBNAIL_ITEM_SELECTED(ID_ICONS_THUMBNAIL, MainFrame::OnIconsSelChanged)
    EVT_THUMBNAIL_ITEM_DESELECTED(ID_ICONS_THUMBNAIL, MainFrame::OnIconsSelChanged)
    EVT_THUMBNAIL_LEFT_DCLICK(ID_ICONS_THUMBNAIL, MainFrame::OnIconsDblClick)
    EVT_THUMBNAIL_RIGHT_CLICK(ID_ICONS_THUMBNAIL, MainFrame::OnIconsRightClick)
    EVT_THUMBNAIL_ITEM_SELECTED(ID_OVERLAYS_THUMBNAIL, MainFrame::OnOverlaysSelChanged)
    EVT_THUMBNAIL_ITEM_DESELECTED(ID_OVERLAYS_THUMBNAIL, MainFrame::OnOverlaysSelChanged)
    EVT_THUMBNAIL_LEFT_DCLICK(ID_OVERLAYS_THUMBNAIL, MainFrame::OnOverlaysDblClick)
    EVT_THUMBNAIL_RIGHT_CLICK(ID_OVERLAYS_THUMBNAIL, MainFrame::OnOverlaysRightClick)
    EVT_COMMAND_SCROLL(ID_ICON_SIZE_SLIDER, MainFrame::OnSetIconSizeValue)
    EVT_BUTTON(ID_ICON_VIEW_DARK_MODE, MainFrame::OnSetIconViewDarkMode)
    EVT_BUTTON(ID_ICON_VIEW_FILLED, MainFrame::OnSetIconViewFilled)
    EVT_BUTTON(ID_ICON_VIEW_BACKGROUND, MainFrame::OnSetIconViewBackground)
    EVT_THUMBNAIL_RIGHT_CLICK(ID_COLLECTION_VIEW, MainFrame::OnCollectionRightClick)
    EVT_THUMBNAIL_LEFT_CLICK(ID_COLLECTION_VIEW, MainFrame::OnCollectionLeftClick)
    EVT_THUMBNAIL_LEFT_DCLICK(ID_COLLECTION_VIEW, MainFrame::OnCollectionDblClick)
    EVT_THUMBNAIL_ITEM_SELECTED(ID_COLLECTION_VIEW, MainFrame::OnCollectionSelChanged)
    EVT_THUMBNAIL_ITEM_DESELECTED(ID_COLLECTION_VIEW, MainFrame::OnCollectionSelChanged)
    EVT_TREE_SEL_CHANGING(ID_ICON_SETS_TREE, MainFrame::OnDirTreeSelChanging)
    EVT_TREE_SEL_CHANGED(ID_ICON_SETS_TREE, MainFrame::OnDirTreeSelChanged)
    EVT_TREE_ITEM_RIGHT_CLICK(ID_ICON_SETS_TREE, MainFrame::OnDirTreeRightClick)
    EVT_MENU(wxID_EXIT, MainFrame::OnExit)
    EVT_MENU(ID_DO_PRELIMINARY_TASKS, MainFrame::OnDoPreliminaryTasks)
    EVT_MENU(wxID_PREFERENCES, MainFrame::OnEditPreferences)
    EVT_UPDATE_UI(wxID_PREFERENCES, MainFrame::OnUpdateEditPreferences)
    EVT_MENU(ID_SELECT_LANGUAGE, MainFrame::OnSelectLanguage)
    EVT_MENU(ID_RESTORE_DEFAULT_POSITIONS, MainFrame::OnRestoreDefaultPositions)
    EVT_MENU(ID_VIEW_GENARATED_ICONS_WINDOW, MainFrame::OnViewGenaratedIconsWindow)
    EVT_UPDATE_UI(ID_VIEW_GENARATED_ICONS_WINDOW, MainFrame::OnUpdateViewGenaratedIconsWindow)
    EVT_MENU(ID_VIEW_ICON_COLLECTIONS_WINDOW, MainFrame::OnViewIconCollectionsWindow)
    EVT_UPDATE_UI(ID_VIEW_ICON_COLLECTIONS_WINDOW, MainFrame::OnUpdateViewIconCollectionsWindow)
    EVT_MENU(wxID_HELP, MainFrame::OnHelp)
    EVT_MENU(ID_SUGGEST_FEATURE, MainFrame::OnSuggestFeature)
    EVT_MENU(ID_CMD_LINE_USAGE, MainFrame::OnCmdLineUsage)
    EVT_MENU(ID_WHATS_NEW, MainFrame::OnWhatsNew)
    EVT_MENU(wxID_ABOUT, MainFrame::OnAbout)
    EVT_AUITOOLBAR_TOOL_DROPDOWN(wxID_HELP, MainFrame::OnDropDownHelp)
    EVT_MENU(ID_CHECK_FOR_UPDATES, MainFrame::OnCheckForUpdates)
    EVT_MENU(ID_UPDATE_NOW, MainFrame::OnUpdateNow)
    EVT_MENU(ID_NEW_VERSION_AVAILABLE, MainFrame::OnNewVersionAvailable)
    EVT_UPDATE_UI(ID_NEW_VERSION_AVAILABLE, MainFrame::OnUpdateNewVersionAvailable)
    EVT_CLOSE(MainFrame::OnClose)
    EVT_ERASE_BACKGROUND(MainFrame::OnEraseBackground)
    EVT_SIZE(MainFrame::OnSize)
    EVT_IDLE(MainFrame::OnIdle)
    EVT_TIMER(ID_MAIN_TIMER, MainFrame::OnTimer)
    EVT_AUI_PANE_CLOSE(MainFrame::OnPaneClose)
    EVT_AUINOTEBOOK_PAGE_CLOSE(wxID_ANY, MainFrame::OnNotebookPageClose)
    EVT_AUINOTEBOOK_PAGE_CLOSED(wxID_ANY, MainFrame::OnNotebookPageClosed)
wxEND_EVENT_TABLE()
// clang-format on

namespace {

// Queues a menu command for the target. AddPendingEvent stores a copy, so the local event may go
// out of scope, and the handler runs from the event loop later. For OnTimer this means that the
// command starts after the tick has ended and its guard is released, not in the middle of the
// tick's work.
void PostCommand(wxEvtHandler* target, int id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    target->AddPendingEvent(event);
}

} // namespace

// Does the window's periodic and deferred work. Other code sets a flag, and the next tick that is
// not skipped acts on it. The order matters: the lists are refilled first, then the start-up
// documents are opened, then the version notice, icon check and cache trimming follow, and library
// problems are reported last, when the earlier steps have had their chance to find some.
void MainFrame::OnTimer(wxTimerEvent&)
{
    // Counts ticks since the start; ten of them make one second, so a tick is 100 ms. The unsigned
    // counter wraps to 0 after 2^32 ticks, about 13.6 years, which is harmless to the remainder
    // tests below.
    static std::uint32_t dwTick = 0;
    // Guards against re-entry. The message boxes opened below run their own event loop, in which
    // timer events still arrive; without the guard such a tick would start the same work again
    // inside the first one.
    static bool bIsInTimer = false;

    // Counted before the guard, so the count follows the time even while a tick is skipped. Work
    // due on a skipped tick is not made up: if tick 20 falls while a message is open, the next
    // icon check comes at the first later multiple of 10 that gets through.
    ++dwTick;
    // While the command-line help is showing, nothing below runs, and the flags stay set until a
    // later tick can serve them.
    if (gbShowCommandLineHelp || bIsInTimer)
        return;
    bIsInTimer = true;

    // The refreshes the icon-set tree and the "Filled" option asked for,
    // and the family introduction page.
    if (m_bRefreshIconList) {
        // The file list has to be rebuilt before the control is populated, or the control would
        // show the files of the previous set.
        FillIconFileList();
        PopulateIconListCtrl();
        // The stroke field shows the stroke of the set now shown. Whether the
        // overlay pane shows is the icon pane's decision, made as it was
        // filled: a set without icons keeps it hidden.
        if (gpGenerationPanelLineStrokeCtl && gIconSetInfo.AdjustableLineStroke)
            gpGenerationPanelLineStrokeCtl->SetValue(gIconSetInfo.LineStroke);
        // Cleared after the refill, so a request that the refill itself raises does not cause
        // another refill on the next tick. However many requests came in since the last tick, they
        // are served by one refill.
        m_bRefreshIconList = false;
    }
    // Has its own flag, so the overlays can be refilled without the icons. When both flags are
    // set, this step comes second because the icon refill has by then decided whether the overlay
    // pane shows.
    if (m_bRefreshOverlayList) {
        FillOverlayFileList();
        PopulateOverlayListCtrl();
        m_bRefreshOverlayList = false;
    }
    // The flag is not cleared at this place. As long as it stays set, ShowIntroPage is called
    // again on every tick that gets this far.
    if (m_bShowIntroPage)
        ShowIntroPage();
    // While the window is hidden or minimised, the request stays pending and is tried again on the
    // next tick, since fitting needs panes that are really laid out on the screen.
    if (m_bFitIconPanes && IsShownOnScreen())
        FitIconPanesToContent();

    // The documents given at start and what the listings found wrong in the
    // library may need a message: both wait until the window is on the
    // screen, so that the message opens centred over it.
    const bool onScreen = m_bPainted && IsShownOnScreen();
    if (bOpenArgsFiles && onScreen) {
        // Cleared before the files are opened, so the start-up list is handled once per run,
        // whether or not the files could be read.
        bOpenArgsFiles = false;
        // With no files given, this block does nothing at all, and no new collection is created
        // here.
        if (!gsaFilesToOpen.IsEmpty()) {
            // Counts the files that opened. Given three paths of which one is missing, the user
            // sees one message and two collections; given three that all fail, three messages
            // appear one after another and then a single new collection is made.
            int opened = 0;
            for (const wxString& path : gsaFilesToOpen) {
                if (DoFileOpen(path))
                    ++opened;
                else
                    vxMessageBox(_("File not found or Error while parsing the document."),
                                 wxOK | wxICON_ERROR, wxString(), wxString(), nullptr, nullptr);
            }
            // Makes sure that the user is not left without a document when none of the given files
            // could be opened.
            if (opened == 0)
                CreateNewDocumentCollection();
            // Emptied only after the loop, which walks this same array by reference.
            gsaFilesToOpen.Clear();
        }
    }

    if (bNewEmblemist) {
        // Cleared before the command is posted, so one raised flag gives one notice. The notice
        // goes through the event table to OnNewVersionAvailable, the same handler as the menu
        // command.
        bNewEmblemist = false;
        PostCommand(this, ID_NEW_VERSION_AVAILABLE);
    }

    // The one-second check of changed icon files (the preview's own poll
    // runs with it), and the cache trimming (every five minutes, or at once
    // when the preferences asked). The download progress joins here with the
    // update downloads.
    if (dwTick % 10 == 0 && !gbCommandLineMode)
        CheckForIconUpdates();
    // 3000 ticks of 100 ms are 300 seconds, the five minutes named above. Every multiple of 3000
    // is also a multiple of 10, so the icon check runs first on that tick. Unlike that check, the
    // trimming does not depend on the command-line mode.
    if (bDeleteCacheNow || dwTick % 3000 == 0) {
        // Reset before the launch and not after it, so a request that arrives once the work has
        // started is kept for the next tick.
        bDeleteCacheNow = false;
        LaunchCheckAndDeleteCacheFilesThread();
    }
    // Said here, after the lists and documents of this tick were read, and
    // not where they are read: those run inside listings and paint events.
    if (!gbCommandLineMode && onScreen)
        ShowLibraryProblems();

    // Nothing between setting the guard and this line returns early. A return added there would
    // have to clear the guard too, or all later ticks would be skipped for the rest of the run.
    bIsInTimer = false;
}

// Chooses one start-up task: the what's-new page when its marker file is present, otherwise the
// check for updates. A start that shows the page therefore makes no update check of its own. Both
// are posted as commands, so they run after this handler has returned.
void MainFrame::OnDoPreliminaryTasks(wxCommandEvent&)
{
    // A command-line run neither shows the page nor checks for updates, and it leaves the marker
    // file for the next start with a window.
    if (gbCommandLineMode)
        return;
    // The file name is appended directly, so the folder must already end with a path separator.
    const wxString marker = gsAppRoamingDataDir + "whatsnewupdate.html";
    if (VxFileExists(marker)) {
        // Removed before the page is shown, so the page comes up once and the next start takes the
        // other branch.
        wxRemoveFile(marker);
        // Set before the command is queued, because the handler runs later and can then tell this
        // start-up display from a menu choice.
        gbDisplayWhatsNewUpdate = true;
        PostCommand(this, ID_WHATS_NEW);
    } else {
        // Marks the check as started by the program and not by the user; like the flag above, it
        // has to be set before the command is posted.
        gbIsInAutoUpdate = true;
        PostCommand(this, ID_CHECK_FOR_UPDATES);
    }
}

void MainFrame::OnExit(wxCommandEvent&)
{
    // The forced close still sends the close event, so OnClose runs, but it cannot veto the
    // closing.
    Close(true);
}

void MainFrame::OnPaneClose(wxAuiManagerEvent& event)
{
    // The pane is hidden; nothing is asked and nothing vetoed.
    event.Skip();
}

void MainFrame::OnEraseBackground(wxEraseEvent& event)
{
    // Skipping leaves the erasing to the default handling; without it the event would end here and
    // the background would not be painted.
    event.Skip();
}

void MainFrame::OnSize(wxSizeEvent& event)
{
    // The event has to go on to the base classes, which would otherwise not learn of the new size
    // because this table entry had consumed it.
    event.Skip();
}

// Hands the rest of the program three functions through which it can create the main window and
// reach its collections without knowing the MainFrame class. It must run before the first of them
// is needed, the factory above all, since the window is created through it.
void VxRegisterMainFrame()
{
    // The result is passed on as a vxMainWindowHost pointer, so the caller sees only that
    // interface and not the frame class behind it.
    VxSetMainFrameFactory([](wxWindow* parent, int id, const wxString& title, const wxPoint& pos,
                             const wxSize& size, long style) -> vxMainWindowHost* {
        // Created with new and not deleted here: wxWidgets top-level windows are disposed of
        // through Destroy, not by a plain delete from their creator.
        return new MainFrame(parent, id, title, pos, size, style);
    });
    // Lets a collection view have its notebook tab text brought up to date without including the
    // frame. pAppFrame is read at each call, not when the function is registered, so a change
    // reported while there is no frame is simply ignored.
    VxSetCollectionChangedFunction([](VxIconCollectionView* view) {
        if (pAppFrame)
            pAppFrame->UpdateNotebookPageText(view);
    });
    // Gives null both when there is no frame and when the frame has no current collection. Callers
    // cannot tell the two apart and must test the result before using it.
    VxSetCurrentCollectionFunction([]() -> VxIconCollectionView* {
        return pAppFrame ? pAppFrame->GetCurrentDocumentCollection() : nullptr;
    });
}
