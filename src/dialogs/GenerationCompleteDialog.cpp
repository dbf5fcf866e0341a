/*
 * Tells the user that icon files were created and offers to open the export folder.
 * InfoEndOfGeneration decides whether the notice appears at all, then runs the dialog modally.
 * Both button handlers end in Leave, which copies the check box into gbShowInfoEndOfGeneration and
 * closes the dialog, so the next call sees the choice.
 */
#include "dialogs/GenerationCompleteDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "app/CommandLineGlobals.h"
#include "app/GenerationOptions.h"
#include "app/InterfaceOptions.h"
#include "app/MainWindowHost.h"
#include "dialogs/DialogLook.h"
#include "platform/ProgramLauncher.h"

namespace {

// The bold message font: the dialog's font, 16 design pixels high, built once.
const wxFont& BoldFont(const wxWindow* window)
{
    static wxFont font;
    // The size follows the scale of the window passed first; later calls return the same font
    // whatever window they pass.
    if (!font.IsOk()) {
        font = window->GetFont();
        font.SetPixelSize(wxSize(0, VxDialogScale(window, 16)));
        font.SetNumericWeight(700);
    }
    return font;
}

} // namespace

// wxID_CANCEL shares the handler of Close, so a cancel event also stores the check box instead of
// taking wxDialog's default way out.
wxBEGIN_EVENT_TABLE(vxInfoEndOfGenerationDialog, wxDialog)
    EVT_BUTTON(wxID_OK, vxInfoEndOfGenerationDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, vxInfoEndOfGenerationDialog::OnOk)
    EVT_BUTTON(ID_INFOENDGEN_OPENFOLDER, vxInfoEndOfGenerationDialog::OnOpenFolder)
wxEND_EVENT_TABLE()

vxInfoEndOfGenerationDialog::vxInfoEndOfGenerationDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, _("Icon Creation Complete"))
{
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(new wxStaticBitmap(this, wxID_ANY, VxLoadDialogPicture("button_ok", 72),
                                 wxDefaultPosition, VxDialogSize(this, 72, 72)),
              0, wxLEFT | wxRIGHT | wxTOP, VxDialogScale(this, 20));

    auto* right = new wxBoxSizer(wxVERTICAL);
    right->SetMinSize(VxDialogSize(this, 220, 180));
    // A spacer: in this vertical sizer only the height matters, and the width of 1 is a filler. In
    // the button row below the two are swapped.
    right->Add(1, VxDialogScale(this, 15));
    auto* heading = new wxStaticText(this, wxID_ANY, _("Icon Creation Complete"), wxDefaultPosition,
                                     VxDialogSize(this, 350, 38));
    heading->SetFont(VxDialogTitleFont(this));
    heading->SetForegroundColour(gPaneCaptionTextColor);
    right->Add(heading, 0, wxLEFT | wxBOTTOM, VxDialogScale(this, 5));
    right->Add(1, VxDialogScale(this, 4));
    auto* message = new wxStaticText(
        this, wxID_ANY, _("Congratulations! Icon files were created successfully."));
    message->SetFont(BoldFont(this));
    right->Add(message, 0, wxLEFT, VxDialogScale(this, 5));
    right->Add(1, VxDialogScale(this, 25));
    m_pDontShowAgain =
        new wxCheckBox(this, ID_INFOENDGEN_DONTSHOW, _("&Don't show this dialog again"));
    right->Add(m_pDontShowAgain, 0, wxALL, VxDialogScale(this, 5));
    right->Add(1, VxDialogScale(this, 10));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(VxDialogScale(this, 100), 1);
    buttons->Add(new wxButton(this, ID_INFOENDGEN_OPENFOLDER,
                              VxPaddedButtonLabel(_("&Open Folder..."))),
                 0, wxALL, VxDialogScale(this, 5));
    buttons->Add(VxDialogScale(this, 20), 1);
    auto* close = new wxButton(this, wxID_OK, VxPaddedButtonLabel(_("Close")));
    buttons->Add(close, 0, wxALL, VxDialogScale(this, 5));
    right->Add(buttons, 0, wxEXPAND | wxALL, VxDialogScale(this, 10));

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(left, 0, wxEXPAND | wxALL, 1);
    top->Add(right, 0, wxEXPAND | wxALL, 1);
    SetSizerAndFit(top);

    // The dialog has no Cancel button, so Escape and the window's close button are sent to Close
    // and pass through Leave.
    SetEscapeId(wxID_OK);
    SetAffirmativeId(wxID_OK);
    close->SetDefault();
    close->SetFocus();
}

void vxInfoEndOfGenerationDialog::Leave()
{
    // The box means the opposite of the flag: ticked gives true, which stores false and suppresses
    // later notices.
    gbShowInfoEndOfGeneration = !m_pDontShowAgain->GetValue();
    EndModal(wxOK);
}

void vxInfoEndOfGenerationDialog::OnOk(wxCommandEvent&)
{
    Leave();
}

void vxInfoEndOfGenerationDialog::OnOpenFolder(wxCommandEvent&)
{
    // The folder is one argument of the file manager, whatever it holds; a
    // file manager that cannot be started is not reported.
    VxShowFolderInFileManager(gsExportFolder);
    // Opening the folder also finishes the notice, and a ticked box counts here too.
    Leave();
}

void InfoEndOfGeneration(wxWindow* parent)
{
    // Checked before the dialog is built; a command-line run would otherwise wait in a modal loop
    // for a click.
    if (!gbShowInfoEndOfGeneration || gbCommandLineMode)
        return;
    if (!parent && gpAppMainWindow)
        parent = gpAppMainWindow->GetFrame();
    vxInfoEndOfGenerationDialog dialog(parent);
    dialog.CentreOnScreen(wxBOTH);
    dialog.ShowModal();
}
