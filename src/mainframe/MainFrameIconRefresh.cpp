// The once-a-second check of the icon files shown in the icon pane, and the
// selection refresh every change of the icon lists ends with.

#include "app/OptionGlobals.h"
#include "browser/BrowserGlobals.h"
#include "browser/IconUpdatePoll.h"
#include "collections/IconThumbnailCtrl.h"
#include "generation/GenerationReportCtrl.h"
#include "mainframe/MainFrame.h"

void MainFrame::RefreshIconSelection()
{
    FillSelectedIconFileList();
    RecountSelection();
}

void MainFrame::CheckForIconUpdates()
{
    vxIconThumbnailCtrl* view = gpStockIconsThumbnail;
    if (!view || view->GetCount() == 0)
        return;
    const vxIconPollChange change = VxPollIconFiles(*view, gsaIconFiles, gsaSmallIconFiles,
                                                    gsCurrentCustomIconsPathname, gIconDisplaySize);
    if (change == vxIconPollChange::Removed || change == vxIconPollChange::Inserted)
        RefreshIconSelection();
    if (change != vxIconPollChange::None)
        view->Refresh();
    if (gpGenerationWnd)
        gpGenerationWnd->CheckForIconUpdates();
}
