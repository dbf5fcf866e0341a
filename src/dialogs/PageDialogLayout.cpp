/*
 * Builds the sizers of a page dialog: a picture column beside a column with heading, view and
 * button row. The caller's makeView supplies the view, which is placed, focused and returned.
 */
#include "dialogs/PageDialogLayout.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "app/InterfaceOptions.h"
#include "dialogs/DialogLook.h"

wxWindow* VxLayOutPageDialog(wxDialog* dialog, const wxString& pictureName,
                             const wxString& heading, const std::function<wxWindow*()>& makeView)
{
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(1, VxDialogScale(dialog, 10));
    left->Add(new wxStaticBitmap(dialog, wxID_ANY, VxLoadDialogPicture(pictureName, 110),
                                 wxDefaultPosition, VxDialogSize(dialog, 110, 110)),
              0, wxLEFT | wxRIGHT | wxTOP, VxDialogScale(dialog, 20));

    auto* right = new wxBoxSizer(wxVERTICAL);
    right->SetMinSize(VxDialogSize(dialog, 350, 200));
    right->Add(1, VxDialogScale(dialog, 15));
    auto* title = new wxStaticText(dialog, wxID_ANY, heading, wxDefaultPosition,
                                   VxDialogSize(dialog, 450, 35));
    title->SetFont(VxDialogTitleFont(dialog));
    title->SetForegroundColour(gPaneCaptionTextColor);
    right->Add(title, 0, wxLEFT | wxBOTTOM, VxDialogScale(dialog, 5));
    right->Add(1, VxDialogScale(dialog, 4));

    wxWindow* view = makeView();
    auto* viewRow = new wxBoxSizer(wxHORIZONTAL);
    // Proportion 0 keeps the view at the size makeView gave it; only the row around it expands.
    viewRow->Add(view, 0, wxRIGHT, VxDialogScale(dialog, 20));
    right->Add(viewRow, 0, wxEXPAND | wxLEFT | wxRIGHT, VxDialogScale(dialog, 5));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // A stretching spacer with proportion 1 takes the free width of the expanded row and pushes Ok
    // to the right.
    buttons->Add(1, 1, 1);
    auto* ok = new wxButton(dialog, wxID_OK, VxPaddedButtonLabel(_("Ok")));
    buttons->Add(ok, 0, wxALL, VxDialogScale(dialog, 5));
    buttons->Add(VxDialogScale(dialog, 10), 1);
    right->Add(buttons, 0, wxEXPAND | wxALL, VxDialogScale(dialog, 10));

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(left, 0, wxEXPAND | wxALL, 1);
    top->Add(right, 0, wxEXPAND | wxALL, 1);
    // Comes after both columns are filled, because the fit computes the window's size and minimum
    // size from their contents.
    dialog->SetSizerAndFit(top);

    ok->SetDefault();
    dialog->SetAffirmativeId(wxID_OK);
    view->SetFocus();
    return view;
}
