// The generation pane's commands in the main window: the overlay corner
// (buttons, preview menu and F5 to F8), "No Overlay" and "Create Generated
// Icon Files" for the selection.

#include <wx/fileconf.h>

#include "app/MessageBox.h"
#include "app/ConfigStore.h"
#include "app/GenerationPaneOptions.h"
#include "collections/IconCollectionView.h"
#include "export/GenerationRun.h"
#include "export/GenerationState.h"
#include "export/JobListBuilders.h"
#include "export/SelectionGeneration.h"
#include "generation/CurrentSelection.h"
#include "generation/GenerationReportCtrl.h"
#include "mainframe/CollectionGeneration.h"
#include "mainframe/MainFrame.h"
#include "collections/OverlayThumbnailCtrl.h"
#include "ui/ThumbnailCtrl.h"

namespace {

// The selection command asks about the vector converter with the error icon
// and about the font tool with the warning icon.
class vxSelectionGenerationHost : public vxWindowGenerationHost {
public:
    explicit vxSelectionGenerationHost(wxWindow* parent) : vxWindowGenerationHost(parent, false) {}

    // The caption is the only thing that tells the two questions apart, so the caller has to pass
    // exactly the text of VxMissingFontForgeCaption() to get the warning icon; any other caption
    // gets the error icon. Only the answer Yes returns true.
    bool ContinueWithoutProgram(const wxString& question, const wxString& caption) override
    {
        const int icon = caption == VxMissingFontForgeCaption() ? wxICON_WARNING : wxICON_ERROR;
        return vxMessageBox(question, wxYES_NO | icon, caption, wxString(), nullptr, nullptr) ==
               wxYES;
    }
};

} // namespace

// Gathers the four selected lists and the current customization into one selection and starts the
// run. The pane's button and the menu command both end here. An empty icon list is passed on as it
// is; the menu command tests for that before calling.
void MainFrame::CreateSelectionIconFiles()
{
    vxGenerationSelection selection;
    selection.iconFiles = gsaSelectedIconFiles;
    selection.smallIconFiles = gsaSelectedSmallIconFiles;
    selection.overlayFiles = gsaSelectedOverlayFiles;
    selection.smallOverlayFiles = gsaSelectedSmallOverlayFiles;
    GetCurrentIconCustomization(selection.customization);

    // The export dialog opens over the preview, the progress over the window.
    const auto dialog = [](const wxString& title, const wxString& folder, wxString& chosen) {
        return VxOpenRegisteredExportDialog(gpGenerationWnd, title, folder, chosen);
    };
    // The host and the dialog function are locals, so the run must not use them after the call
    // below has returned.
    vxSelectionGenerationHost host(this);
    CreateGeneratedIconsFiles(selection, dialog, host);
}

void MainFrame::OnCreateGeneratedIconFiles(wxCommandEvent&)
{
    // The update handler greys the command by the same test, but update events come only now and
    // then, so the list may have emptied since the last one.
    if (gsaSelectedIconFiles.empty())
        return;
    CreateSelectionIconFiles();
    // Cleared after the run whatever its outcome; the run's result is not looked at here.
    gbIsInBatchProcessing = false;
}

void MainFrame::OnUpdateCreateGeneratedIconFiles(wxUpdateUIEvent& event)
{
    event.Enable(!gsaSelectedIconFiles.empty());
}

// The one path by which the generated corner commands change the corner. The global is set before
// the refresh because RefreshGenerationWnd reads it to choose the pressed toggle. Without a config
// object the corner still changes but is not written.
void MainFrame::SetGeneratedOverlayPos(int position)
{
    gGenerationPaneOverlayPos = position;
    if (gAppConfig)
        gAppConfig->Write("Options/gGenerationPaneOverlayPos", static_cast<long>(position));
    RefreshGenerationWnd();
}

void MainFrame::OnGeneratedOverlayPos1(wxCommandEvent&)
{
    SetGeneratedOverlayPos(1);
}

void MainFrame::OnGeneratedOverlayPos2(wxCommandEvent&)
{
    SetGeneratedOverlayPos(2);
}

// Commands 3 and 4 cross over to positions 4 and 3. This one stores 4, and RefreshGenerationWnd
// then presses gpToggleBtnOv3, whose table entry also holds 4. Change the two places only
// together.
void MainFrame::OnGeneratedOverlayPos3(wxCommandEvent&)
{
    SetGeneratedOverlayPos(4);
}

// The other half of the crossing: command 4 stores 3, which presses gpToggleBtnOv4.
void MainFrame::OnGeneratedOverlayPos4(wxCommandEvent&)
{
    SetGeneratedOverlayPos(3);
}

void MainFrame::OnGeneratedOverlayNone(wxCommandEvent&)
{
    // The corner stays as it is for the next overlay chosen.
    if (gpStockOverlaysThumbnail)
        gpStockOverlaysThumbnail->SelectNone();
    // The order matters: the view is cleared first, then the selected lists are filled from it,
    // then the count is made, and the preview comes last so that it is painted from the new state.
    FillSelectedOverlayFileList();
    CalculateGeneratedIconCount();
    RefreshGenerationWnd();
}

// Enabled without condition, as a corner can be chosen before there is an overlay to put in it;
// the position is kept for the next one.
void MainFrame::OnUpdateGeneratedOverlayPos1(wxUpdateUIEvent& event)
{
    event.Enable(true);
}

void MainFrame::OnUpdateGeneratedOverlayPos2(wxUpdateUIEvent& event)
{
    event.Enable(true);
}

void MainFrame::OnUpdateGeneratedOverlayPos3(wxUpdateUIEvent& event)
{
    event.Enable(true);
}

void MainFrame::OnUpdateGeneratedOverlayPos4(wxUpdateUIEvent& event)
{
    event.Enable(true);
}

void MainFrame::OnUpdateGeneratedOverlayNone(wxUpdateUIEvent& event)
{
    event.Enable(true);
}

// Climbs from the focused window through its parents and answers true when it meets the current
// collection view, so focus on a child of the view counts too. With no open collection or no
// focused window the answer is false.
bool MainFrame::CollectionHasFocus()
{
    VxIconCollectionView* view = GetCurrentDocumentCollection();
    if (!view)
        return false;
    for (wxWindow* focus = wxWindow::FindFocus(); focus; focus = focus->GetParent()) {
        if (focus == view)
            return true;
        // A dialog's parent chain can lead on into the window that opened it. Stopping at the top
        // level keeps focus in such a dialog from counting as focus in the collection.
        if (focus->IsTopLevel())
            break;
    }
    return false;
}

// One key serves two targets: the collection when it has the focus, otherwise the generation
// preview. The choice is made at the moment of the command, so the same key may act on either from
// one press to the next.
void MainFrame::OnOverlayPos1(wxCommandEvent& event)
{
    if (CollectionHasFocus())
        OnCollectionOverlayPos1(event);
    else
        OnGeneratedOverlayPos1(event);
}

void MainFrame::OnOverlayPos2(wxCommandEvent& event)
{
    if (CollectionHasFocus())
        OnCollectionOverlayPos2(event);
    else
        OnGeneratedOverlayPos2(event);
}

// The crossing of 3 and 4 for the preview happens in OnGeneratedOverlayPos3, so the numbers are
// passed straight through here.
void MainFrame::OnOverlayPos3(wxCommandEvent& event)
{
    if (CollectionHasFocus())
        OnCollectionOverlayPos3(event);
    else
        OnGeneratedOverlayPos3(event);
}

void MainFrame::OnOverlayPos4(wxCommandEvent& event)
{
    if (CollectionHasFocus())
        OnCollectionOverlayPos4(event);
    else
        OnGeneratedOverlayPos4(event);
}

// Stays enabled whichever target has the focus, since the handler picks one only when the command
// arrives.
void MainFrame::OnUpdateOverlayPos1(wxUpdateUIEvent& event)
{
    event.Enable(true);
}

void MainFrame::OnUpdateOverlayPos2(wxUpdateUIEvent& event)
{
    event.Enable(true);
}

void MainFrame::OnUpdateOverlayPos3(wxUpdateUIEvent& event)
{
    event.Enable(true);
}

void MainFrame::OnUpdateOverlayPos4(wxUpdateUIEvent& event)
{
    event.Enable(true);
}
