/*
 * Routes both pop-up calls through one replaceable function: a responder that is set gets the
 * menu, otherwise the owner shows it, and without an owner nothing happens.
 */
#include "ui/ContextMenuPopup.h"

#include <utility>

#include <wx/menu.h>
#include <wx/window.h>

namespace {

vxContextMenuResponder& Responder()
{
    // Built on first use, so it does not depend on the order of static initialisation.
    static vxContextMenuResponder responder;
    return responder;
}

} // namespace

void VxPopupContextMenu(wxWindow* owner, wxMenu& menu)
{
    if (Responder()) {
        Responder()(owner, menu);
        return;
    }
    if (owner)
        owner->PopupMenu(&menu);
}

void VxPopupMenuAt(wxWindow* owner, wxMenu& menu, const wxPoint& position)
{
    if (Responder()) {
        // The responder is not told the position.
        Responder()(owner, menu);
        return;
    }
    if (owner)
        owner->PopupMenu(&menu, position);
}

void VxSetContextMenuResponder(vxContextMenuResponder responder)
{
    Responder() = std::move(responder);
}
