// The current selection as the main window keeps it, the generation
// preview's view options and the copy and save commands of one composed icon.

#include <wx/fileconf.h>

#include "app/ConfigStore.h"
#include "app/GenerationPaneOptions.h"
#include "browser/BrowserGlobals.h"
#include "generation/CurrentSelection.h"
#include "generation/GenerationCommandIds.h"
#include "generation/GenerationPanel.h"
#include "generation/GenerationReportCtrl.h"
#include "generation/IconImageCommands.h"
#include "mainframe/CommandIds.h"
#include "collections/IconThumbnailCtrl.h"
#include "collections/OverlayThumbnailCtrl.h"
#include "mainframe/MainFrame.h"

#include <wx/tglbtn.h>

// The generation layer names the same commands.
constexpr bool SameId(int a, int b)
{
    // Both ids arrive as int, so constants from two different enumerations can be compared without
    // a mixed-type warning, and constexpr lets the result feed static_assert.
    return a == b;
}
// Each pair must hold the same number, because a menu built with one name is handled under the
// other. If one header is renumbered alone, the build stops here instead of a command reaching the
// wrong handler.
static_assert(SameId(vxID_ADD_TO_COLLECTION, ID_ADD_TO_COLLECTION), "");
static_assert(SameId(vxID_ADD_THIS_TO_COLLECTION, ID_ADD_THIS_TO_COLLECTION), "");
static_assert(SameId(vxID_EDIT_PROPERTIES, ID_EDIT_PROPERTIES), "");
static_assert(SameId(vxID_GENERATED_OVERLAY_POS1, ID_GENERATED_OVERLAY_POS1), "");
static_assert(SameId(vxID_GENERATED_OVERLAY_POS2, ID_GENERATED_OVERLAY_POS2), "");
static_assert(SameId(vxID_GENERATED_OVERLAY_POS3, ID_GENERATED_OVERLAY_POS3), "");
static_assert(SameId(vxID_GENERATED_OVERLAY_POS4, ID_GENERATED_OVERLAY_POS4), "");
static_assert(SameId(vxID_GENERATED_OVERLAY_NONE, ID_GENERATED_OVERLAY_NONE), "");
static_assert(SameId(vxID_VIEW_SHOW_GRID, ID_VIEW_SHOW_GRID), "");
static_assert(SameId(vxID_VIEW_SHOW_ANCHOR_POINTS, ID_VIEW_SHOW_ANCHOR_POINTS), "");
static_assert(SameId(vxID_VIEW_SHOW_CONTROL_POINTS, ID_VIEW_SHOW_CONTROL_POINTS), "");
static_assert(SameId(vxID_CREATE_GENERATED_ICON_FILES, ID_CREATE_GENERATED_ICON_FILES), "");
// The image commands are pinned by the two ends of their range only; the ids between are not
// compared here.
static_assert(SameId(vxID_ICON_IMAGE_FIRST, ID_COPY_GENERATED_LARGE_SVG), "");
static_assert(SameId(vxID_ICON_IMAGE_LAST, ID_SAVE_COLLECTION_SMALL10X), "");

// Passes the icon view and the full large and small lists to the shared helper, together with the
// two selected lists. CreateSelectionIconFiles and the enable handlers read those selected lists,
// not the view, so call this after the view's selection changes and before they are used.
void MainFrame::FillSelectedIconFileList()
{
    VxFillSelectedFileList(gpStockIconsThumbnail, gsaIconFiles,
                           gsaSmallIconFiles, gsaSelectedIconFiles, gsaSelectedSmallIconFiles);
}

// The same for the overlay pane. OnGeneratedOverlayNone calls it straight after clearing the view,
// so that the selected overlay lists follow.
void MainFrame::FillSelectedOverlayFileList()
{
    VxFillSelectedFileList(gpStockOverlaysThumbnail,
                           gsaOverlayFiles, gsaSmallOverlayFiles, gsaSelectedOverlayFiles,
                           gsaSelectedSmallOverlayFiles);
}

void MainFrame::CalculateGeneratedIconCount()
{
    VxCalculateGeneratedIconCount();
}

// Builds the panel and wires it back to this window through callbacks. Both callbacks capture the
// frame itself, so the panel must not call them once the frame is gone.
vxGenerationPanel* MainFrame::CreateGenerationPanel(int width, int height)
{
    vxGenerationPanel* panel = VxCreateGenerationPanel(this, width, height, &m_mgr);
    panel->setCaption = [this](const wxString& caption) { SetGeneratedPaneCaption(caption); };
    panel->createIconFiles = [this] { CreateSelectionIconFiles(); };
    // Destroy events travel up from child windows, so the event's object is compared with the
    // panel: the end of a mere child must not clear the global. The second test keeps the pointer
    // when another panel has taken its place in the meantime.
    panel->Bind(wxEVT_DESTROY, [panel](wxWindowDestroyEvent& event) {
        if (event.GetEventObject() == panel && gpGenerationPanel == panel)
            gpGenerationPanel = nullptr;
        // Skipping lets the other handlers of the destroy event run as well.
        event.Skip();
    });
    return panel;
}

// Brings the preview, the index text and the pane's toggles in line with the global options.
// Without a preview window it returns at once, and the toggles are not touched either.
// SetGeneratedOverlayPos stores the corner first and then comes here, so the globals must be up to
// date before the call.
void MainFrame::RefreshGenerationWnd()
{
    if (!gpGenerationWnd)
        return;
    if (gpGenerationPanel)
        gpGenerationPanel->RefreshIconIndexText();
    // Refresh only marks the window for painting. The view option handlers below call
    // ForceRedrawNow instead, because they need the composition made again.
    gpGenerationWnd->Refresh(true);
    // The toggles named 3 and 4 stand for bottom-right (4) and bottom-left (3);
    // any other corner leaves all four released.
    const struct {
        // Null while the button does not exist; the loop passes over such an entry.
        wxBitmapToggleButton* toggle;
        // The value gGenerationPaneOverlayPos must have for this toggle to be pressed.
        int position;
    } corners[] = {{gpToggleBtnOv1, 1}, {gpToggleBtnOv2, 2}, {gpToggleBtnOv3, 4}, {gpToggleBtnOv4, 3}};
    // Every existing toggle is set, not just the new one, so the old corner is released in the
    // same pass. With position 4, gpToggleBtnOv3 goes down and the other three come up. SetValue
    // sends no toggle event, so this does not run the corner commands again.
    for (const auto& corner : corners)
        if (corner.toggle)
            corner.toggle->SetValue(gGenerationPaneOverlayPos == corner.position);
    if (gpBtnColorizeLinked)
        gpBtnColorizeLinked->SetValue(gbGenerationPanelColorizeLinked);
}

// Looks at the whole small lists of both panes, not at what is selected; one entry in either list
// is enough.
bool MainFrame::HasSmallIconVersions()
{
    return !gsaSmallIconFiles.empty() || !gsaSmallOverlayFiles.empty();
}

// Flips the flag first, since the config entry and both redraws take the new value from it.
// Without a config object the change still works but is not stored here.
void MainFrame::OnViewShowGrid(wxCommandEvent&)
{
    gbShowGenerationPanelGrid = !gbShowGenerationPanelGrid;
    if (gAppConfig)
        gAppConfig->Write("Options/ShowGenerationPanelGrid", gbShowGenerationPanelGrid);
    // The panel is only marked for repainting, while the preview window below has to compose its
    // picture anew.
    if (gpGenerationPanel)
        gpGenerationPanel->Refresh(true);
    // The stored composition does not know the grid: it is made again even
    // where the drawing size comes out the same.
    if (gpGenerationWnd)
        gpGenerationWnd->ForceRedrawNow();
}

// Switching anchor points off leaves the control point flag as it was. With both on, hiding the
// anchors also hides the control points, and showing the anchors again brings both back.
void MainFrame::OnViewShowAnchorPoints(wxCommandEvent&)
{
    gbShowGenerationPanelAnchorPoints = !gbShowGenerationPanelAnchorPoints;
    // The pair is written together, so the stored options match the two flags in memory whichever
    // of them was flipped.
    if (gAppConfig) {
        gAppConfig->Write("Options/ShowGenerationPanelAnchorPoints",
                          gbShowGenerationPanelAnchorPoints);
        gAppConfig->Write("Options/ShowGenerationPanelControlPoints",
                          gbShowGenerationPanelControlPoints);
    }
    if (gpGenerationWnd)
        gpGenerationWnd->ForceRedrawNow();
}

// The dependency runs one way: switching control points on also switches anchor points on, while
// switching them off leaves the anchors showing. From both off, one call gives both on, and a
// second call gives anchors alone.
void MainFrame::OnViewShowControlPoints(wxCommandEvent&)
{
    gbShowGenerationPanelControlPoints = !gbShowGenerationPanelControlPoints;
    // Control points are drawn only with anchor points.
    if (gbShowGenerationPanelControlPoints)
        gbShowGenerationPanelAnchorPoints = true;
    // Must come after the anchor flag was adjusted above, or the old anchor value would be stored
    // beside the new control point value.
    if (gAppConfig) {
        gAppConfig->Write("Options/ShowGenerationPanelControlPoints",
                          gbShowGenerationPanelControlPoints);
        gAppConfig->Write("Options/ShowGenerationPanelAnchorPoints",
                          gbShowGenerationPanelAnchorPoints);
    }
    if (gpGenerationWnd)
        gpGenerationWnd->ForceRedrawNow();
}

// wxWidgets sends update events again and again, so the check mark follows the flag by itself and
// the command handlers need not set it. The same holds for the two handlers below.
void MainFrame::OnUpdateViewShowGrid(wxUpdateUIEvent& event)
{
    event.Check(gbShowGenerationPanelGrid);
}

void MainFrame::OnUpdateViewShowAnchorPoints(wxUpdateUIEvent& event)
{
    event.Check(gbShowGenerationPanelAnchorPoints);
}

void MainFrame::OnUpdateViewShowControlPoints(wxUpdateUIEvent& event)
{
    event.Check(gbShowGenerationPanelControlPoints);
}

// Each of the forty handlers runs its command with the window as the save
// dialogs' parent.
#define VX_ICON_IMAGE_HANDLER(name, id) \
    void MainFrame::On##name(wxCommandEvent&) { VxRunIconImageCommand(id, this); }

// The forty are two actions (copy, save) times two sources (generated, collection) times two sizes
// times five formats (SVG, XAML, 1x, 2x, 10x). A handler ignores the id in its event and passes on
// the one written here, so the name and the id on a line must belong together: a mismatch compiles
// and runs another command.
VX_ICON_IMAGE_HANDLER(CopyGeneratedLargeSVG, ID_COPY_GENERATED_LARGE_SVG)
VX_ICON_IMAGE_HANDLER(CopyGeneratedLargeXAML, ID_COPY_GENERATED_LARGE_XAML)
VX_ICON_IMAGE_HANDLER(CopyGeneratedLarge1x, ID_COPY_GENERATED_LARGE1X)
VX_ICON_IMAGE_HANDLER(CopyGeneratedLarge2x, ID_COPY_GENERATED_LARGE2X)
VX_ICON_IMAGE_HANDLER(CopyGeneratedLarge10x, ID_COPY_GENERATED_LARGE10X)
VX_ICON_IMAGE_HANDLER(CopyGeneratedSmallSVG, ID_COPY_GENERATED_SMALL_SVG)
VX_ICON_IMAGE_HANDLER(CopyGeneratedSmallXAML, ID_COPY_GENERATED_SMALL_XAML)
VX_ICON_IMAGE_HANDLER(CopyGeneratedSmall1x, ID_COPY_GENERATED_SMALL1X)
VX_ICON_IMAGE_HANDLER(CopyGeneratedSmall2x, ID_COPY_GENERATED_SMALL2X)
VX_ICON_IMAGE_HANDLER(CopyGeneratedSmall10x, ID_COPY_GENERATED_SMALL10X)
VX_ICON_IMAGE_HANDLER(SaveGeneratedLargeSVG, ID_SAVE_GENERATED_LARGE_SVG)
VX_ICON_IMAGE_HANDLER(SaveGeneratedLargeXAML, ID_SAVE_GENERATED_LARGE_XAML)
VX_ICON_IMAGE_HANDLER(SaveGeneratedLarge1x, ID_SAVE_GENERATED_LARGE1X)
VX_ICON_IMAGE_HANDLER(SaveGeneratedLarge2x, ID_SAVE_GENERATED_LARGE2X)
VX_ICON_IMAGE_HANDLER(SaveGeneratedLarge10x, ID_SAVE_GENERATED_LARGE10X)
VX_ICON_IMAGE_HANDLER(SaveGeneratedSmallSVG, ID_SAVE_GENERATED_SMALL_SVG)
VX_ICON_IMAGE_HANDLER(SaveGeneratedSmallXAML, ID_SAVE_GENERATED_SMALL_XAML)
VX_ICON_IMAGE_HANDLER(SaveGeneratedSmall1x, ID_SAVE_GENERATED_SMALL1X)
VX_ICON_IMAGE_HANDLER(SaveGeneratedSmall2x, ID_SAVE_GENERATED_SMALL2X)
VX_ICON_IMAGE_HANDLER(SaveGeneratedSmall10x, ID_SAVE_GENERATED_SMALL10X)
VX_ICON_IMAGE_HANDLER(CopyCollectionLargeSVG, ID_COPY_COLLECTION_LARGE_SVG)
VX_ICON_IMAGE_HANDLER(CopyCollectionLargeXAML, ID_COPY_COLLECTION_LARGE_XAML)
VX_ICON_IMAGE_HANDLER(CopyCollectionLarge1x, ID_COPY_COLLECTION_LARGE1X)
VX_ICON_IMAGE_HANDLER(CopyCollectionLarge2x, ID_COPY_COLLECTION_LARGE2X)
VX_ICON_IMAGE_HANDLER(CopyCollectionLarge10x, ID_COPY_COLLECTION_LARGE10X)
VX_ICON_IMAGE_HANDLER(CopyCollectionSmallSVG, ID_COPY_COLLECTION_SMALL_SVG)
VX_ICON_IMAGE_HANDLER(CopyCollectionSmallXAML, ID_COPY_COLLECTION_SMALL_XAML)
VX_ICON_IMAGE_HANDLER(CopyCollectionSmall1x, ID_COPY_COLLECTION_SMALL1X)
VX_ICON_IMAGE_HANDLER(CopyCollectionSmall2x, ID_COPY_COLLECTION_SMALL2X)
VX_ICON_IMAGE_HANDLER(CopyCollectionSmall10x, ID_COPY_COLLECTION_SMALL10X)
VX_ICON_IMAGE_HANDLER(SaveCollectionLargeSVG, ID_SAVE_COLLECTION_LARGE_SVG)
VX_ICON_IMAGE_HANDLER(SaveCollectionLargeXAML, ID_SAVE_COLLECTION_LARGE_XAML)
VX_ICON_IMAGE_HANDLER(SaveCollectionLarge1x, ID_SAVE_COLLECTION_LARGE1X)
VX_ICON_IMAGE_HANDLER(SaveCollectionLarge2x, ID_SAVE_COLLECTION_LARGE2X)
VX_ICON_IMAGE_HANDLER(SaveCollectionLarge10x, ID_SAVE_COLLECTION_LARGE10X)
VX_ICON_IMAGE_HANDLER(SaveCollectionSmallSVG, ID_SAVE_COLLECTION_SMALL_SVG)
VX_ICON_IMAGE_HANDLER(SaveCollectionSmallXAML, ID_SAVE_COLLECTION_SMALL_XAML)
VX_ICON_IMAGE_HANDLER(SaveCollectionSmall1x, ID_SAVE_COLLECTION_SMALL1X)
VX_ICON_IMAGE_HANDLER(SaveCollectionSmall2x, ID_SAVE_COLLECTION_SMALL2X)
VX_ICON_IMAGE_HANDLER(SaveCollectionSmall10x, ID_SAVE_COLLECTION_SMALL10X)

#undef VX_ICON_IMAGE_HANDLER
