#pragma once

// The toolkit's single-line text entry, kept for repeated asking (the text
// stays as the user left it between showings), with a test responder that
// answers instead of any window.

#include <functional>
#include <memory>
#include <optional>

#include <wx/string.h>

class wxTextEntryDialog;
class wxWindow;

struct vxTextEntryRequest {
    wxString message;
    wxString caption;
    wxString value;     // the text the entry shows
    wxWindow* parent = nullptr;
};

class vxTextEntry {
public:
    vxTextEntry(wxWindow* parent, const wxString& message, const wxString& caption,
                const wxString& value);
    ~vxTextEntry();

    // Shows the entry modally; true on OK, with the text in GetValue().
    bool Show();
    wxString GetValue() const { return m_request.value; }
    void SetValue(const wxString& value) { m_request.value = value; }

private:
    vxTextEntryRequest m_request;
    std::unique_ptr<wxTextEntryDialog> m_dialog;
};

// Test seam: the typed text, or no value for Cancel. An empty function
// removes the responder.
using vxTextEntryResponder = std::function<std::optional<wxString>(const vxTextEntryRequest&)>;
void VxSetTextEntryResponder(vxTextEntryResponder responder);
