/*
 * Queues a menu command, so it is handled later from the event loop and not inside the call.
 */
#include "ui/MainWindowCommands.h"

#include <wx/event.h>
#include <wx/toplevel.h>

#include "app/MainWindowHost.h"

bool VxPostCommandToMainWindow(int id)
{
    if (!gpAppMainWindow || !gpAppMainWindow->GetFrame())
        return false;
    wxCommandEvent event(wxEVT_MENU, id);
    // The queue keeps its own copy, so the local event may go out of scope.
    gpAppMainWindow->GetFrame()->GetEventHandler()->AddPendingEvent(event);
    return true;
}
