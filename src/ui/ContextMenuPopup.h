#pragma once

// Pops up a context menu over a window at the mouse position. Tests set a
// responder that receives the menu instead, so that no pop-up waits for a
// click; an empty function removes it.

#include <functional>

class wxMenu;
class wxPoint;
class wxWindow;

using vxContextMenuResponder = std::function<void(wxWindow* owner, wxMenu& menu)>;

void VxPopupContextMenu(wxWindow* owner, wxMenu& menu);
// The same at a point in the owner's client coordinates (a menu below a button).
void VxPopupMenuAt(wxWindow* owner, wxMenu& menu, const wxPoint& position);
void VxSetContextMenuResponder(vxContextMenuResponder responder);
