/*
 * Passes a number request to the installed responder, or to wxGetNumberFromUser when there is
 * none.
 */
#include "dialogs/NumberEntry.h"

#include <utility>

#include <wx/numdlg.h>

namespace {

vxNumberEntryResponder& Responder()
{
    static vxNumberEntryResponder responder;
    return responder;
}

} // namespace

long VxGetNumberFromUser(const wxString& message, const wxString& prompt, const wxString& caption,
                         long value, long min, long max, wxWindow* parent)
{
    // An empty std::function tests false. The responder's answer is returned as it is; the range
    // is only handed to it.
    if (Responder())
        return Responder()({message, prompt, caption, value, min, max, parent});
    return wxGetNumberFromUser(message, prompt, caption, value, min, max, parent);
}

void VxSetNumberEntryResponder(vxNumberEntryResponder responder)
{
    Responder() = std::move(responder);
}
