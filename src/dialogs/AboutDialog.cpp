/*
 * Builds the About box as two columns, the application picture on the left and the name, version
 * and OK button on the right. Lengths that pass through VxDialogScale and VxDialogSize follow the
 * window's display scale, and VxAboutVersionText formats the version constants.
 */
#include "dialogs/AboutDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "app/InterfaceOptions.h"
#include "dialogs/DialogLook.h"
#include "ui/ResourceBitmaps.h"

wxString VxAboutVersionText(int major, int minor)
{
    // The minor number is padded with a zero: 2 and 5 give "Version 2.05".
    return wxString::Format(_("Version %d.%02d"), major, minor);
}

vxAboutDialog::vxAboutDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, _("About Vendrum Emblemist"))
{
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(new wxStaticBitmap(this, wxID_ANY, LoadBitmapBundleFromPNGResource("application", 128),
                                 wxDefaultPosition, VxDialogSize(this, 128, 128)),
              0, wxLEFT | wxRIGHT | wxTOP, VxDialogScale(this, 20));

    auto* right = new wxBoxSizer(wxVERTICAL);
    right->SetMinSize(VxDialogSize(this, 350, 200));
    right->Add(1, VxDialogScale(this, 18));
    // The product name is never translated.
    auto* name = new wxStaticText(this, wxID_ANY, wxString("Vendrum Emblemist") + _(" for Linux"),
                                  wxDefaultPosition, VxDialogSize(this, 350, 26));
    name->SetFont(VxDialogTitleFont(this));
    name->SetForegroundColour(gPaneCaptionTextColor);
    right->Add(name, 0, wxLEFT | wxBOTTOM, 5);
    auto* version =
        new wxStaticText(this, wxID_ANY, VxAboutVersionText(kVxVersionMajor, kVxVersionMinor));
    version->SetFont(VxDialogBoldFont(this));
    right->Add(version, 0, wxALL, VxDialogScale(this, 5));
    // An empty label with a stock id makes the toolkit supply its own translated OK text.
    auto* ok = new wxButton(this, wxID_OK, wxString());
    right->Add(ok, 0, wxALL | wxALIGN_RIGHT, 15);

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(left, 0, wxEXPAND | wxALL, 1);
    top->Add(right, 0, wxEXPAND | wxALL, 1);
    SetSizerAndFit(top);

    // There is no Cancel button, so Escape is mapped to OK.
    SetEscapeId(wxID_OK);
    ok->SetFocus();
}
