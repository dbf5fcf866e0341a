// The built-in layout's split of the centre column (icon pane above the
// overlay pane) and of the documents pane below, sized from what the panes
// hold once they hold it, so that a laptop screen shows two whole rows of
// icons and no empty overlay pane.

#include <algorithm>

#include <wx/aui/auibook.h>
#include <wx/aui/dockart.h>
#include <wx/fileconf.h>
#include <wx/sizer.h>

#include "app/ConfigStore.h"
#include "browser/BrowserGlobals.h"
#include "collections/IconCollectionView.h"
#include "collections/IconThumbnailCtrl.h"
#include "collections/OverlayThumbnailCtrl.h"
#include "mainframe/MainFrame.h"
#include "mainframe/PaneNames.h"

namespace {

// Rows of a thumbnail view: the height that shows `rows` whole rows.
int RowsHeight(const wxThumbnailCtrl& view, int rows)
{
    const int step = view.GetThumbnailOverallSize().y + view.GetSpacing();
    return view.GetSpacing() + rows * step;
}

// How many rows the view's items take at a width.
int RowsAtWidth(const wxThumbnailCtrl& view, int width, int items)
{
    const int step = view.GetThumbnailOverallSize().x + view.GetSpacing();
    const int columns = step > 0 ? std::max(1, width / step) : 1;
    return std::max(1, (items + columns - 1) / columns);
}

// The heights of the three panes that share the column's height.
struct PaneHeights {
    int icons;
    int overlays;
    int documents;
};

// Gives the overlay pane what its content needs (up to its limit), the icon
// pane the rest; when that leaves the icon pane short of its need, the
// documents pane gives up height down to its own need, then the overlay pane
// down to its least.
PaneHeights SplitHeights(const PaneHeights& now, const PaneHeights& need,
                         int overlaysLeast)
{
    const int column = now.icons + now.overlays;
    PaneHeights out = now;
    out.overlays = std::min(need.overlays, column);
    out.icons = column - out.overlays;
    int shortfall = need.icons - out.icons;
    if (shortfall > 0) {
        const int fromDocuments = std::max(0, std::min(shortfall, now.documents - need.documents));
        out.documents -= fromDocuments;
        out.icons += fromDocuments;
        shortfall -= fromDocuments;
    }
    if (shortfall > 0) {
        const int fromOverlays = std::max(0, std::min(shortfall, out.overlays - overlaysLeast));
        out.overlays -= fromOverlays;
        out.icons += fromOverlays;
    }
    return out;
}

} // namespace

void MainFrame::FitIconPanesToContent()
{
    // The content first: the tick that fills the panes comes before, and a
    // family's page (no overlay pane) waits for the first set shown.
    if (m_bRefreshIconList || m_bRefreshOverlayList)
        return;
    vxIconThumbnailCtrl* icons = gpStockIconsThumbnail;
    vxOverlayThumbnailCtrl* overlays = gpStockOverlaysThumbnail;
    wxAuiPaneInfo& iconPane = m_mgr.GetPane(kVxPaneIcons);
    wxAuiPaneInfo& overlayPane = m_mgr.GetPane(kVxPaneOverlays);
    const int documentsDock = m_mgr.FindPaneDock(kVxPaneDocuments);
    if (!icons || !overlays || !gpIconPanelVSizer || !icons->IsShown() || !iconPane.IsShown() ||
        !overlayPane.IsShown() || documentsDock == -1)
        return;
    m_bFitIconPanes = false;
    m_mgr.Update();

    wxAuiDockArt* art = m_mgr.GetArtProvider();
    const int caption = art->GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
    const int sash = art->GetMetric(wxAUI_DOCKART_SASH_SIZE);
    // Below the icon view: the separator strip, the row of view options and
    // their spacers.
    int optionRow = 0;
    for (size_t item = 1; item < gpIconPanelVSizer->GetItemCount(); ++item)
        if (gpIconPanelVSizer->GetItem(item)->IsShown())
            optionRow += gpIconPanelVSizer->GetItem(item)->GetMinSizeWithBorder().y;

    // A pane's rectangle is its window's; its caption lies above it. The
    // centre panes share their dock, captions included, by proportion.
    const PaneHeights now = {caption + iconPane.rect.height, caption + overlayPane.rect.height,
                             m_mgr.GetDockSize(documentsDock)};
    PaneHeights need;
    need.icons = caption + optionRow + RowsHeight(*icons, 2) + sash;
    const int overlayRows = std::min(
        2, RowsAtWidth(*overlays, overlays->GetClientSize().x, overlays->GetCount()));
    // Never below the pane's least height, which the manager keeps anyway.
    const int overlaysLeast = caption + std::max(overlayPane.min_size.y, RowsHeight(*overlays, 1));
    need.overlays = std::max(overlaysLeast, caption + RowsHeight(*overlays, overlayRows));
    // One row of collection items under the tabs (the notebook's height
    // beyond its page's).
    need.documents = now.documents;
    if (VxIconCollectionView* view = GetCurrentDocumentCollection())
        need.documents = now.documents - view->GetClientSize().y + RowsHeight(*view, 1);
    const PaneHeights split = SplitHeights(now, need, overlaysLeast);

    iconPane.dock_proportion = std::max(1, split.icons);
    overlayPane.dock_proportion = std::max(1, split.overlays);
    m_mgr.SetDockSize(documentsDock, split.documents);
    m_mgr.Update();
    if (gAppConfig)
        gAppConfig->Write("UI/perspective4_default", m_mgr.SavePerspective());
}
