// The once-a-second check of the icon files shown in the icon pane, the
// selection refresh every change of the icon lists ends with, and the
// message on what the listings found wrong in the library.

#include <wx/intl.h>

#include "app/IconPanelOptions.h"
#include "app/LibraryProblems.h"
#include "app/MessageBox.h"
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

void MainFrame::ShowLibraryProblems()
{
    const wxArrayString problems = VxTakeLibraryProblems();
    if (problems.empty())
        return;
    wxString text = _("Some files of the icon library could not be used:") + "\n";
    for (const wxString& line : problems)
        text += "\n" + line;
    vxMessageBox(text, wxOK | wxICON_WARNING, wxString(), wxString(), this, nullptr);
}
