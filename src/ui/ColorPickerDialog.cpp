/*
 * Asks for a colour in one of three ways. The call is first turned into a request with its
 * defaults filled in; then an installed responder answers it, or else the program's picker or the
 * system dialog opens. On each path the caller's colour is written only after a confirmed choice.
 */
#include "ui/ColorPickerDialog.h"

#include <utility>

#include <wx/colordlg.h>
#include <wx/frame.h>
#include <wx/intl.h>

#include "app/InterfaceOptions.h"
#include "app/MainWindowHost.h"
#include "ui/VxColorPickerDialog.h"

namespace {

vxColorPickerResponder& Responder()
{
    static vxColorPickerResponder responder;
    return responder;
}

} // namespace

void VxSetColorPickerResponder(vxColorPickerResponder responder)
{
    Responder() = std::move(responder);
}

bool colorPickerDialog(wxColour& colour, const wxString& title, wxWindow* parent)
{
    vxColorPickerRequest request;
    request.colour = colour;
    request.title = title.empty() ? _("Choose color") : title;
    // Before the main window exists this can still be null, and the dialog then has no parent.
    request.parent = parent ? parent : gpAppMainWindow ? gpAppMainWindow->GetFrame() : nullptr;
    request.ownPicker = gUseVendrumColorPicker;

    if (Responder()) {
        const std::optional<wxColour> answer = Responder()(request);
        if (!answer)
            return false;
        colour = *answer;
        return true;
    }

    if (request.ownPicker) {
        VxColorPickerDialog dialog(request.parent, colour, request.title);
        dialog.CentreOnParent(wxBOTH);
        if (dialog.ShowModal() != wxID_OK)
            return false;
        colour = dialog.m_colour;
        return true;
    }

    wxColourData data;
    // An invalid colour cannot preselect anything, so the system dialog opens on black instead.
    data.SetColour(colour.IsOk() ? colour : *wxBLACK);
    data.SetChooseFull(true);
    wxColourDialog dialog(request.parent, &data);
    dialog.SetTitle(request.title);
    dialog.Centre();
    if (dialog.ShowModal() != wxID_OK)
        return false;
    colour = dialog.GetColourData().GetColour();
    return true;
}
