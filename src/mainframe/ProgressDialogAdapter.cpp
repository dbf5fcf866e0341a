/*
 * Passes a generation run's progress calls on to a wxProgressDialog and its questions to a
 * replaceable function.
 */
#include "mainframe/ProgressDialogAdapter.h"

#include <utility>

#include <wx/msgdlg.h>
#include <wx/progdlg.h>

vxProgressDialogAdapter::vxProgressDialogAdapter(wxProgressDialog* dialog, AskFunction ask)
    : m_dialog(dialog), m_ask(std::move(ask))
{
}

bool vxProgressDialogAdapter::Update(int value, const wxString& message)
{
    // Without a dialog the answer is true, which means carry on, so a run can go ahead with no
    // progress window.
    return m_dialog == nullptr || m_dialog->Update(value, message);
}

void vxProgressDialogAdapter::Resume()
{
    if (m_dialog != nullptr)
        m_dialog->Resume();
}

int vxProgressDialogAdapter::Ask(const wxString& message, long style)
{
    if (m_ask)
        return m_ask(message, style);
    return wxMessageBox(message, wxEmptyString, style, nullptr);
}
