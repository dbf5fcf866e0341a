#pragma once

// Drives the colour picker and its spin fields as a user would, in-process:
// values typed into the spins, keys, clicks, and actions run once the
// dialog's modal loop is running.

#include <functional>
#include <vector>

#include <wx/spinctrl.h>

#include "ui/VxColorPickerDialog.h"
#include "ui/VxSpinCtrlDouble.h"

namespace pickertest {

// The toolkit's spin inside one of ours.
inline wxSpinCtrlDouble* InnerSpin(wxVxSpinCtrlDouble* spin)
{
    for (wxWindow* child : spin->GetChildren())
        if (auto* inner = wxDynamicCast(child, wxSpinCtrlDouble))
            return inner;
    return nullptr;
}

// A value the user typed or stepped to: the inner spin changes and reports it.
inline void UserSetsSpin(wxVxSpinCtrlDouble* spin, double value)
{
    wxSpinCtrlDouble* inner = InnerSpin(spin);
    inner->SetValue(value);
    wxSpinDoubleEvent event(wxEVT_SPINCTRLDOUBLE, inner->GetId(), inner->GetValue());
    event.SetEventObject(inner);
    inner->GetEventHandler()->ProcessEvent(event);
}

// The ten spins in the order H, S, B, R, G, B, C, M, Y, K.
inline std::vector<wxVxSpinCtrlDouble*> Spins(const VxColorPickerDialog& dialog)
{
    return {dialog.m_pSpinH, dialog.m_pSpinS, dialog.m_pSpinB, dialog.m_pSpinR, dialog.m_pSpinG,
            dialog.m_pSpinBlue, dialog.m_pSpinC, dialog.m_pSpinM, dialog.m_pSpinY, dialog.m_pSpinK};
}

inline std::vector<int> SpinValues(const VxColorPickerDialog& dialog)
{
    std::vector<int> values;
    for (wxVxSpinCtrlDouble* spin : Spins(dialog))
        values.push_back(static_cast<int>(spin->GetValue()));
    return values;
}

inline void Key(wxWindow* window, int code)
{
    wxKeyEvent event(wxEVT_CHAR_HOOK);
    event.m_keyCode = code;
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}

// A click on the dialog's button with that id.
inline void Press(wxWindow& dialog, int id)
{
    wxWindow* button = dialog.FindWindow(id);
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

inline void LeftUp(wxWindow* window, int x, int y)
{
    wxMouseEvent event(wxEVT_LEFT_UP);
    event.m_x = x;
    event.m_y = y;
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}

// Shows the dialog modally, runs the action once its loop runs and returns
// the code it ended with.
inline int ShowAndAct(wxDialog& dialog, const std::function<void()>& action)
{
    dialog.CallAfter([action] { action(); });
    return dialog.ShowModal();
}

} // namespace pickertest
