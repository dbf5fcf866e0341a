/*
 * Offers the download of the SVG editor and reports which button was pressed.
 * VxShowEditWithPathquillDialog settles the parent, lets a responder answer if one is set, and
 * otherwise runs the dialog modally. The constructor lays out a picture beside a column of texts
 * and buttons, and OnDownloadPathquill ends the dialog with its own id as the result, so the
 * caller can tell it from Close.
 */
#include "dialogs/EditWithPathquillDialog.h"

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "app/InterfaceOptions.h"
#include "app/MainWindowHost.h"
#include "dialogs/DialogLook.h"
#include "ui/ResourceBitmaps.h"

namespace {

// Empty until a responder is set, which means the real window is shown.
vxEditorOfferResponder& Responder()
{
    static vxEditorOfferResponder responder;
    return responder;
}

// The picture at exactly its design size, whatever size the resource has;
// an empty bitmap when the resource is missing.
wxBitmap OfferPicture(const wxSize& size)
{
    const wxBitmap source = VxLoadPngResource("ad-pathquill");
    if (!source.IsOk())
        return wxBitmap();
    // Width and height are scaled separately, so a resource of other proportions than 300 by 360
    // is stretched to fit.
    return wxBitmap(source.ConvertToImage().Scale(size.x, size.y, wxIMAGE_QUALITY_BICUBIC));
}

} // namespace

// Close needs no entry here: its id is wxID_OK, which wxDialog itself handles by ending the
// dialog.
wxBEGIN_EVENT_TABLE(vxEditWithPathquillDialog, wxDialog)
    EVT_BUTTON(kEditorOfferDownload, vxEditWithPathquillDialog::OnDownloadPathquill)
wxEND_EVENT_TABLE()

vxEditWithPathquillDialog::vxEditWithPathquillDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, _("Edit With Vendrum Pathquill"))
{
    const wxSize pictureSize = VxDialogSize(this, 300, 360);
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(new wxStaticBitmap(this, wxID_ANY, OfferPicture(pictureSize), wxPoint(0, 0),
                                 pictureSize),
              0, 0, 0);

    const int textWidth = VxDialogScale(this, 410);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->SetMinSize(VxDialogSize(this, 410, 200));
    const auto addText = [&](const wxString& text, int height, const wxFont* font, int flags,
                             int border) {
        auto* label = new wxStaticText(this, wxID_ANY, text, wxDefaultPosition,
                                       wxSize(textWidth, VxDialogScale(this, height)));
        if (font)
            label->SetFont(*font);
        // Wrap measures with the label's current font, so it has to follow SetFont.
        label->Wrap(textWidth);
        column->Add(label, 0, flags, border);
        return label;
    };
    const auto addGap = [&](int height) { column->Add(1, VxDialogScale(this, height)); };

    addGap(15);
    wxStaticText* heading = addText(_("Edit with Vendrum Pathquill"), 30, &VxDialogTitleFont(this),
                                    wxLEFT | wxBOTTOM, 5);
    heading->SetForegroundColour(gPaneCaptionTextColor);
    addGap(3);

    struct Feature {
        wxString title;
        wxString text;
        int height;
    };
    // The heights are in design pixels; addText scales them.
    const Feature features[] = {
        {_("Opens at once, stays quick"),
         _("Pathquill starts in a moment and keeps up with large drawings, so a small fix to an "
           "icon never turns into a wait."),
         40},
        {_("Made for developers"),
         _("Edit an SVG icon and watch its code follow every change, ready to copy as SVG or "
           "XAML into your project."),
         40},
        {_("Tools shaped for icons"),
         _("Pixel grids, keyline shapes and exact anchor editing keep every stroke crisp at the "
           "sizes your icons are really used at."),
         50},
    };
    for (const Feature& feature : features) {
        addText(feature.title, 20, &VxDialogBoldFont(this), wxLEFT, VxDialogScale(this, 5));
        addGap(2);
        addText(feature.text, feature.height, nullptr, wxLEFT | wxRIGHT, VxDialogScale(this, 5));
        addGap(5);
    }
    addGap(16);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* download = new wxButton(this, kEditorOfferDownload,
                                  VxPaddedButtonLabel(_("Download Vendrum Pathquill...")));
    buttons->Add(download, 0, wxLEFT, 95);
    // With no wxID_CANCEL button present, the toolkit gives Escape the meaning of this one.
    buttons->Add(new wxButton(this, wxID_OK, VxPaddedButtonLabel(_("Close"))), 0, wxLEFT, 20);
    column->Add(buttons, 0, 0, 0);

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(left, 0, wxEXPAND, 0);
    top->Add(column, 0, wxEXPAND | wxLEFT | wxRIGHT, VxDialogScale(this, 25));
    SetSizer(top);
    // Makes the laid-out size the smallest the window can take.
    top->SetSizeHints(this);
    Fit();
    download->SetFocus();
}

void vxEditWithPathquillDialog::OnDownloadPathquill(wxCommandEvent&)
{
    // EndDialog ends a modal run with this value and merely hides a modeless window.
    EndDialog(kEditorOfferDownload);
}

int VxShowEditWithPathquillDialog(wxWindow* parent)
{
    // A responder receives the resolved parent too, which stays null when there is no main window
    // yet.
    if (!parent && gpAppMainWindow)
        parent = gpAppMainWindow->GetFrame();
    if (Responder())
        return Responder()(parent);
    vxEditWithPathquillDialog dialog(parent);
    dialog.CentreOnScreen(wxBOTH);
    return dialog.ShowModal();
}

void VxSetEditorOfferResponder(vxEditorOfferResponder responder)
{
    Responder() = std::move(responder);
}
