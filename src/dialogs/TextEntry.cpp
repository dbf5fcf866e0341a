/*
 * Asks for one line of text, either through a responder set for tests or through a modal dialog
 * that is built at the first showing and then reused. The request holds the current text, which
 * each showing starts from.
 */
#include "dialogs/TextEntry.h"

#include <utility>

#include <wx/textdlg.h>

namespace {

vxTextEntryResponder& Responder()
{
    static vxTextEntryResponder responder;
    return responder;
}

} // namespace

vxTextEntry::vxTextEntry(wxWindow* parent, const wxString& message, const wxString& caption,
                         const wxString& value)
    : m_request{message, caption, value, parent}
{
}

vxTextEntry::~vxTextEntry() = default;

bool vxTextEntry::Show()
{
    if (Responder()) {
        const std::optional<wxString> typed = Responder()(m_request);
        if (!typed)
            return false;
        m_request.value = *typed;
        return true;
    }
    if (!m_dialog)
        m_dialog = std::make_unique<wxTextEntryDialog>(m_request.parent, m_request.message,
                                                       m_request.caption, m_request.value,
                                                       wxOK | wxCANCEL);
    else
        m_dialog->SetValue(m_request.value);
    const bool ok = m_dialog->ShowModal() == wxID_OK;
    // Read back after Cancel too, so the next showing starts from the text as it was left; a
    // responder's Cancel changes nothing.
    m_request.value = m_dialog->GetValue();
    return ok;
}

void VxSetTextEntryResponder(vxTextEntryResponder responder)
{
    Responder() = std::move(responder);
}
