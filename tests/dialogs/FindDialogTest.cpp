// The Find Icons dialog driven through its controls, with the search history
// in a private configuration file.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <gtk/gtk.h>
#include <wx/combobox.h>
#include <wx/fileconf.h>

#include "DialogDriving.h"
#include "app/ConfigStore.h"
#include "dialogs/FindDialog.h"
#include "support/TempDir.h"
#include "ui/InterfaceFonts.h"

using namespace dialogs_test;

namespace {

// The tests seed and read this entry directly through gAppConfig, so it has to be the same key
// GetFindParameters keeps its history under.
const char* const kKey = "Options/FindHistory";

// The widget the dialog hands the keyboard to once it is active. The toolkit's
// own focus query follows the display's focus, which another program on a
// shared display can take at any moment.
bool HoldsTheDialogFocus(wxWindow& dialog, wxWindow& control)
{
    // Asks the dialog's own window which widget would take the keys, an answer that stays the same
    // while another window is active.
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(dialog.GetHandle()));
    GtkWidget* widget = control.GetHandle();
    // A combo box is a composite widget and the focus sits on the entry inside it, so a descendant
    // of the control's widget counts too. A window with no focus widget gives false.
    return focus && (focus == widget || gtk_widget_is_ancestor(focus, widget));
}

// Builds a history of numbered terms: Terms(1, 3) gives "t1|t2|t3", and a first greater than last
// gives an empty string.
std::string Terms(int first, int last)
{
    std::string text;
    for (int i = first; i <= last; ++i)
        text += (text.empty() ? "t" : "|t") + std::to_string(i);
    return text;
}

// Gives each test its own configuration file in a fresh folder, so no history carries over from
// one test to the next. The fixture owns the object behind the global gAppConfig for the length of
// the test.
class FindDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Application and vendor names stay empty because the path is given outright, and the
        // local-file style keeps system-wide settings out of the results.
        gAppConfig = new wxFileConfig(wxEmptyString, wxEmptyString, dir.File("Emblemist.ini"),
                                      wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
    }
    void TearDown() override
    {
        // A test's responder may capture that test's locals by reference, so it must be gone
        // before another test calls GetFindParameters.
        VxSetFindResponder({});
        // Deleting the configuration writes pending changes to its file. The folder still exists
        // at this point, because the dir member is destroyed after TearDown.
        delete gAppConfig;
        gAppConfig = nullptr;
    }

    // The stored history, or no value when the key is absent.
    static std::optional<std::string> Stored()
    {
        // Read's result, not the text, tells an absent key from one that holds an empty string.
        wxString text;
        if (!gAppConfig->Read(kKey, &text))
            return std::nullopt;
        return text.ToStdString();
    }

    // Runs GetFindParameters and acts on the dialog once it is up.
    static bool Find(wxString& term, const std::function<void(vxFindDialog&)>& action)
    {
        // The step is queued first because GetFindParameters does not return until the dialog
        // ends; the dialog's modal loop then runs it. The action has to end the dialog, or the
        // call would block.
        wxTheApp->CallAfter([action] {
            vxFindDialog* dialog = OpenDialog<vxFindDialog>();
            ASSERT_NE(dialog, nullptr);
            action(*dialog);
        });
        return GetFindParameters(nullptr, term);
    }

    TempDir dir;
};

void Type(vxFindDialog& dialog, const wxString& text)
{
    // The text goes in as given, with its spaces and capitals, so any normalising seen in the
    // results was done by the code under test.
    dialog.GetComboBox()->SetValue(text);
}

void PressEnterInComboBox(vxFindDialog& dialog)
{
    // The event is sent through the combo box's own handler and, being a command event, travels up
    // to the dialog if the control leaves it unhandled. It names the combo box as its source, as a
    // real key press would.
    wxCommandEvent event(wxEVT_TEXT_ENTER, dialog.GetComboBox()->GetId());
    event.SetEventObject(dialog.GetComboBox());
    dialog.GetComboBox()->GetEventHandler()->ProcessEvent(event);
}

// Each row seeds the history, types a term, leaves the dialog one way and then checks the result,
// the caller's term and the stored history together.
TEST_F(FindDialogTest, OkStoresTheNormalisedTermAtTheFrontOfTheHistory)
{
    enum Ending { kOk, kEnter, kCancel, kEscape, kCloseBox };
    struct Case {
        const char* name;
        std::optional<std::string> stored;   // no value: the key is absent
        const char* typed;
        Ending ending;
        bool accepted;
        const char* term;                    // after the call ("keep" when untouched)
        std::optional<std::string> after;    // the stored history afterwards
    };
    // Choosing "e" from six terms moves it to the front without a duplicate, so six remain. With
    // t1 to t30 stored, "new" goes in front and t30 falls off, which keeps the list at 30. Three
    // spaces trim to nothing, so OK then counts as a cancel.
    const Case cases[] = {
        {"trimmed and lower-cased", std::nullopt, "  Arrow  ", kOk, true, "arrow", std::string("arrow")},
        {"fifth term moves to the front", std::string("a|b|c|d|e|f"), "e", kOk, true, "e",
         std::string("e|a|b|c|d|f")},
        {"a new term drops the 30th", Terms(1, 30), "new", kOk, true, "new",
         "new|" + Terms(1, 29)},
        {"Enter in the combo box acts as OK", std::string("bell"), "Star", kEnter, true, "star",
         std::string("star|bell")},
        {"a term with a bar is stored as typed", std::nullopt, "A|B", kOk, true, "a|b",
         std::string("a|b")},
        {"a blank entry is a cancel", std::string("one|two"), "   ", kOk, false, "keep",
         std::string("one|two")},
        {"blank without a key leaves it absent", std::nullopt, "", kOk, false, "keep",
         std::nullopt},
        {"Cancel", std::string("one|two"), "three", kCancel, false, "keep", std::string("one|two")},
        {"Escape", std::string("one|two"), "three", kEscape, false, "keep", std::string("one|two")},
        {"close box", std::string("one|two"), "three", kCloseBox, false, "keep", std::string("one|two")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a row that expects no key at the start would inherit the history written
        // by the row before it.
        gAppConfig->DeleteEntry(kKey);
        if (c.stored)
            gAppConfig->Write(kKey, wxString(*c.stored));
        // The starting value shows whether a refused call left the caller's string alone.
        wxString term = "keep";
        const bool accepted = Find(term, [&](vxFindDialog& dialog) {
            Type(dialog, c.typed);
            switch (c.ending) {
            case kOk: Press(dialog, wxID_OK); break;
            case kEnter: PressEnterInComboBox(dialog); break;
            case kCancel: Press(dialog, wxID_CANCEL); break;
            case kEscape: PressEscape(dialog); break;
            case kCloseBox: CloseBox(dialog); break;
            }
        });
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(term.ToStdString(), c.term);
        // Comparing optionals keeps "absent" and "empty" apart: the row for a blank entry without
        // a key would fail if the call wrote an empty history.
        EXPECT_EQ(Stored(), c.after);
    }
}

TEST_F(FindDialogTest, OpensOnTheHistoryWithTheMostRecentTermShown)
{
    // A stored term with a bar comes back as two entries.
    gAppConfig->Write(kKey, "a|b|arrow");
    wxArrayString offered;
    wxString shown;
    wxString term;
    EXPECT_FALSE(Find(term, [&](vxFindDialog& dialog) {
        // The values are copied out here because the dialog is no longer available once Find has
        // returned.
        offered = dialog.GetComboBox()->GetStrings();
        shown = dialog.GetComboBox()->GetValue();
        EXPECT_TRUE(HoldsTheDialogFocus(dialog, *dialog.GetComboBox()));
        Press(dialog, wxID_CANCEL);
    }));
    EXPECT_EQ(wxJoin(offered, '|'), "a|b|arrow");
    // The term passed in was empty, so the text shown comes from the first history entry.
    EXPECT_EQ(shown, "a");

    // Without a history the entry starts empty.
    gAppConfig->DeleteEntry(kKey);
    EXPECT_FALSE(Find(term, [&](vxFindDialog& dialog) {
        EXPECT_EQ(dialog.GetComboBox()->GetCount(), 0u);
        EXPECT_EQ(dialog.GetComboBox()->GetValue(), "");
        Press(dialog, wxID_CANCEL);
    }));
}

TEST_F(FindDialogTest, EveryDialogOfARunGetsTheSameLightEntryFont)
{
    vxFindDialog first(nullptr, wxArrayString());
    // These dialogs are never shown, so the initialising event that showing would send is
    // triggered by hand before the fonts are read.
    first.InitDialog();
    vxFindDialog second(nullptr, wxArrayString());
    second.InitDialog();
    const wxFont font = first.GetComboBox()->GetFont();
    EXPECT_EQ(font.GetNumericWeight(), 300);
    // The expected face is worked out by applying VxSetFontFaceName to a copy of the dialog's
    // font, so the test does not depend on which fonts are installed.
    wxFont face = first.GetFont();
    VxSetFontFaceName(face);
    EXPECT_EQ(font.GetFaceName(), face.GetFaceName());
    EXPECT_EQ(second.GetComboBox()->GetFont(), font);
}

// With a responder set, no step is queued to close a dialog: the answer comes from the function. "
// Star " still becomes "star" and moves ahead of "bell", as it would when typed.
TEST_F(FindDialogTest, TheResponderAnswersInPlaceOfTheWindowThroughTheSameRule)
{
    gAppConfig->Write(kKey, "bell|star");
    wxArrayString offered;
    VxSetFindResponder([&](const wxArrayString& history) {
        offered = history;
        return std::optional<wxString>(" Star ");
    });
    wxString term;
    EXPECT_TRUE(GetFindParameters(nullptr, term));
    EXPECT_EQ(term, "star");
    EXPECT_EQ(offered.size(), 2u);
    EXPECT_EQ(Stored(), std::string("star|bell"));

    // An empty optional plays the part of a cancel: the call returns false, and both the term and
    // the history stay as they were.
    VxSetFindResponder([](const wxArrayString&) { return std::optional<wxString>(); });
    term = "keep";
    EXPECT_FALSE(GetFindParameters(nullptr, term));
    EXPECT_EQ(term, "keep");
    EXPECT_EQ(Stored(), std::string("star|bell"));
}

} // namespace
