/*
 * Checks the program's own message box: how style bits and texts shape it, and which code it
 * returns for each button or key. Most tests build the dialog directly, inspect its child windows,
 * or run it modally while a queued action presses something. The last one goes through
 * vxMessageBox instead and finds the dialog among the top-level windows. The helpers send events
 * straight to the dialog, so no real mouse or keyboard input is needed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>

#include "FakeMainWindow.h"
#include "app/MessageBox.h"
#include "dialogs/DialogsRegistration.h"
#include "dialogs/VxMessageDialog.h"

namespace {

// Lists the buttons among the direct children in creation order, so comparing with a vector checks
// both which buttons exist and the order they were made in.
std::vector<int> ButtonIds(const wxWindow& dialog)
{
    std::vector<int> ids;
    for (const wxWindow* child : dialog.GetChildren())
        if (wxDynamicCast(child, wxButton))
            ids.push_back(child->GetId());
    return ids;
}

// Returns the first check box among the direct children, or null when the style did not ask for
// one.
wxCheckBox* CheckBox(const wxWindow& dialog)
{
    for (wxWindow* child : dialog.GetChildren())
        if (auto* box = wxDynamicCast(child, wxCheckBox))
            return box;
    return nullptr;
}

// Counts the static texts, which tells a dialog with a heading (two) from one with just its
// message (one).
int CountTexts(const wxWindow& dialog)
{
    int count = 0;
    for (const wxWindow* child : dialog.GetChildren())
        count += wxDynamicCast(child, wxStaticText) != nullptr;
    return count;
}

// Shows the dialog modally and acts on it once its modal loop runs.
int ShowAndAct(vxMessageBoxDialog& dialog, std::function<void()> action)
{
    // Queued before ShowModal because that call blocks; the modal loop then runs the action. The
    // action must end the dialog, or the test would hang.
    dialog.CallAfter([action] { action(); });
    return dialog.ShowModal();
}

void Press(wxWindow& dialog, int id)
{
    // The click is sent to the dialog with the button's id and the button as its source, as if it
    // had come up from the button itself.
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(dialog.FindWindow(id));
    dialog.GetEventHandler()->ProcessEvent(event);
}

void Key(wxWindow& dialog, int code)
{
    // A char hook event reaches the dialog before the focused control sees the key, so the result
    // does not depend on where the focus is.
    wxKeyEvent event(wxEVT_CHAR_HOOK);
    event.m_keyCode = code;
    event.SetEventObject(&dialog);
    dialog.GetEventHandler()->ProcessEvent(event);
}

TEST(MessageBoxDialog, IconFollowsTheFirstIconBitOfTheStyle)
{
    struct Case {
        int style;
        const char* icon;
    };
    // With several icon bits set, warning wins over error and question wins over success. A style
    // without an icon bit gets the information icon.
    const Case cases[] = {
        {wxOK | wxICON_WARNING | wxICON_ERROR, "warning"},
        {wxOK | wxICON_ERROR, "button_cancel"},
        {wxOK | wxICON_QUESTION | vxICON_SUCCESS, "button_question"},
        {wxOK | vxICON_SUCCESS, "button_ok"},
        {wxOK | wxICON_INFORMATION, "button_info"},
        {wxOK, "button_info"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VxMessageBoxIconName(c.style), c.icon) << c.style;
}

TEST(MessageBoxDialog, TitleHeadingButtonsAndCheckBoxFollowTheArguments)
{
    {
        // An empty title falls back to the program's name. With Yes, No and Cancel present, Escape
        // maps to Cancel and the default answer is Yes.
        vxMessageBoxDialog dialog("Message", "", "", wxYES_NO | wxCANCEL | wxICON_WARNING, nullptr);
        EXPECT_EQ(dialog.GetTitle(), "Vendrum Emblemist");
        EXPECT_EQ(ButtonIds(dialog), (std::vector<int>{wxID_YES, wxID_NO, wxID_CANCEL}));
        EXPECT_EQ(dialog.GetEscapeId(), wxID_CANCEL);
        EXPECT_EQ(dialog.GetAffirmativeId(), wxID_YES);
        EXPECT_EQ(CheckBox(dialog), nullptr);
        EXPECT_EQ(CountTexts(dialog), 1);   // no heading
    }
    {
        vxMessageBoxDialog dialog("Message", "My Title", "Heading",
                                  wxOK | wxCLOSE | vxDONT_SHOW_AGAIN, nullptr);
        EXPECT_EQ(dialog.GetTitle(), "My Title");
        EXPECT_EQ(ButtonIds(dialog), (std::vector<int>{wxID_OK, wxID_CLOSE}));
        // When OK and Close are both present, Close serves as the Escape button and as the
        // affirmative one.
        EXPECT_EQ(dialog.GetEscapeId(), wxID_CLOSE);
        EXPECT_EQ(dialog.GetAffirmativeId(), wxID_CLOSE);
        ASSERT_NE(CheckBox(dialog), nullptr);
        EXPECT_EQ(CheckBox(dialog)->GetId(), 1000);
        EXPECT_EQ(CheckBox(dialog)->GetLabel(), "&Don't show this message again");
        EXPECT_FALSE(CheckBox(dialog)->GetValue());
        EXPECT_EQ(CountTexts(dialog), 2);
    }
    {
        // Without a Cancel button, Escape falls to No.
        vxMessageBoxDialog dialog("Message", "", "", wxYES_NO, nullptr);
        EXPECT_EQ(dialog.GetEscapeId(), wxID_NO);
        EXPECT_EQ(dialog.GetAffirmativeId(), wxID_YES);
    }
}

// The dialog returns wxYES, wxNO, wxCANCEL or wxOK instead of the button ids, so callers can treat
// it like the toolkit's message box. Close has no code of its own here and answers wxOK.
TEST(MessageBoxDialog, ButtonsEndWithTheToolkitsAnswerCodes)
{
    struct Case {
        int style;
        int button;
        int answer;
    };
    const Case cases[] = {
        {wxOK, wxID_OK, wxOK},
        {wxYES_NO, wxID_YES, wxYES},
        {wxYES_NO, wxID_NO, wxNO},
        {wxYES_NO | wxCANCEL, wxID_CANCEL, wxCANCEL},
        {wxCLOSE, wxID_CLOSE, wxOK},
    };
    for (const Case& c : cases) {
        vxMessageBoxDialog dialog("Message", "", "", c.style, nullptr);
        EXPECT_EQ(ShowAndAct(dialog, [&] { Press(dialog, c.button); }), c.answer) << c.button;
        // These styles have no check box, and the query must then give false.
        EXPECT_FALSE(dialog.GetDontShowAgain());
    }
}

TEST(MessageBoxDialog, KeysYAndNAnswerOnlyWhenTheirButtonExists)
{
    {
        vxMessageBoxDialog dialog("Message", "", "", wxYES_NO | vxDONT_SHOW_AGAIN, nullptr);
        EXPECT_EQ(ShowAndAct(dialog, [&] {
                      // The tick comes before the key because the key ends the dialog. The choice
                      // is read afterwards from the dialog object, which outlives its modal loop.
                      CheckBox(dialog)->SetValue(true);
                      Key(dialog, 'Y');
                  }),
                  wxYES);
        EXPECT_TRUE(dialog.GetDontShowAgain());
    }
    {
        vxMessageBoxDialog dialog("Message", "", "", wxYES_NO, nullptr);
        EXPECT_EQ(ShowAndAct(dialog, [&] { Key(dialog, 'N'); }), wxNO);
    }
    {
        // Without Yes and No the keys do nothing; the Ok button still ends it.
        vxMessageBoxDialog dialog("Message", "", "", wxOK, nullptr);
        EXPECT_EQ(ShowAndAct(dialog, [&] {
                      Key(dialog, 'Y');
                      Key(dialog, 'N');
                      // Both keys have been handled by now, so a dialog that is still modal shows
                      // that neither ended it.
                      EXPECT_TRUE(dialog.IsModal());
                      Press(dialog, wxID_OK);
                  }),
                  wxOK);
    }
}

TEST(MessageBoxDialog, MessageBoxWithAFlagShowsTheOwnDialogOverTheMainWindow)
{
    VxRegisterDialogs();
    auto* window = new FakeMainWindow;
    VxSetMainWindow(window);
    bool flag = false;
    wxWindow* parent = nullptr;
    // vxMessageBox creates its dialog internally, so the step has to look for it among the
    // top-level windows. It notes the parent, ticks the box and answers No.
    wxTheApp->CallAfter([&] {
        for (wxWindow* top : wxTopLevelWindows)
            if (auto* dialog = wxDynamicCast(top, vxMessageBoxDialog)) {
                parent = dialog->GetParent();
                CheckBox(*dialog)->SetValue(true);
                Press(*dialog, wxID_NO);
            }
    });
    // The null parent makes the main window the owner, and the tick comes back through the pointer
    // to flag, separately from the returned answer.
    EXPECT_EQ(vxMessageBox("Edit a copy?", wxYES_NO | wxICON_INFORMATION | vxDONT_SHOW_AGAIN,
                           "", "", nullptr, &flag),
              wxNO);
    EXPECT_TRUE(flag);
    EXPECT_EQ(parent, window);
    // The frame is deleted later, not at once; the Yield gives that a chance to happen before the
    // test ends.
    window->Destroy();
    wxTheApp->Yield(true);
    // The function is process-wide state, so it is cleared to keep it from affecting tests that
    // run later.
    VxSetMessageDialogFunction(nullptr);
}

} // namespace
