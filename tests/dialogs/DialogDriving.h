#pragma once

// Drives a modal dialog the way a user would: the action runs once the
// dialog's modal loop is up, pressing buttons, keys or the close box.

#include <functional>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>

namespace dialogs_test {

// The first shown top-level window of that class, or null.
template <class Dialog>
Dialog* OpenDialog()
{
    for (wxWindow* top : wxTopLevelWindows)
        if (auto* dialog = wxDynamicCast(top, Dialog))
            if (dialog->IsShown())
                return dialog;
    return nullptr;
}

// Shows the dialog modally and runs the action once its modal loop runs.
inline int ShowAndAct(wxDialog& dialog, const std::function<void()>& action)
{
    dialog.CallAfter([action] { action(); });
    return dialog.ShowModal();
}

// A click on the button with that id, as the button sends it.
inline void Press(wxWindow& dialog, int id)
{
    wxWindow* button = dialog.FindWindow(id);
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button ? button : &dialog);
    (button ? button : &dialog)->GetEventHandler()->ProcessEvent(event);
}

// A key as the dialog sees it before any control does.
inline void Key(wxWindow& dialog, int code)
{
    wxKeyEvent event(wxEVT_CHAR_HOOK);
    event.m_keyCode = code;
    event.SetEventObject(&dialog);
    dialog.GetEventHandler()->ProcessEvent(event);
}

// The ways of ending a dialog without its own buttons.
inline void PressEscape(wxWindow& dialog)
{
    Key(dialog, WXK_ESCAPE);
}

inline void CloseBox(wxWindow& dialog)
{
    dialog.Close();
}

} // namespace dialogs_test
