#pragma once

// The toolkit's number entry, with a test responder that answers instead of
// any window.

#include <functional>

#include <wx/string.h>

class wxWindow;

struct vxNumberEntryRequest {
    wxString message;
    wxString prompt;
    wxString caption;
    long value = 0;
    long min = 0;
    long max = 0;
    wxWindow* parent = nullptr;
};

// The number entered, or -1 when the user cancelled or entered no valid
// number in the range.
long VxGetNumberFromUser(const wxString& message, const wxString& prompt, const wxString& caption,
                         long value, long min, long max, wxWindow* parent);

// Test seam; an empty function removes the responder.
using vxNumberEntryResponder = std::function<long(const vxNumberEntryRequest&)>;
void VxSetNumberEntryResponder(vxNumberEntryResponder responder);
