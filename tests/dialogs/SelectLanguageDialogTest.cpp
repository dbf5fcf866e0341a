/*
 * Checks which languages the chooser lists, which row it selects at the start, and what each way
 * of leaving it returns. The list is read straight after construction, so catalogues have to be on
 * disk and gApplicationLanguage set before a dialog is built. The outcome has two parts: the modal
 * result tells OK from cancel, and iSelectedLanguage holds a language only if a row was selected
 * and confirmed, and 0 otherwise.
 */
#include <gtest/gtest.h>

#include <wx/listbox.h>

#include "DialogDriving.h"
#include "app/InterfaceOptions.h"
#include "app/OptionGlobals.h"
#include "dialogs/SelectLanguageDialog.h"
#include "support/ProgramRun.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

using namespace dialogs_test;

namespace {

class LanguageDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        env.Set("EMBLEMIST_RESOURCES_DIR", resources.Path());
        ResetOptionGlobals();
    }
    void TearDown() override { ResetOptionGlobals(); }

    // A message catalogue compiled by msgfmt, as an installed language has.
    void AddCatalogue(const std::string& language)
    {
        // The entry with the empty msgid is the catalogue header, which tells msgfmt the character
        // set.
        const std::string po = resources.Write(
            "po/" + language + ".po",
            "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
            "msgid \"Preferences\"\nmsgstr \"Preferences (" + language + ")\"\n");
        // msgfmt does not create folders, so an empty file is written first; that provides both
        // the folder and the path, and msgfmt then overwrites the file.
        const std::string mo = resources.Write("languages/" + language + "/emblemist.mo", "");
        const ProgramRunResult run = RunProgram("/usr/bin/msgfmt", {"-o", mo, po}, {});
        // A fatal assertion in a helper returns from the helper only; the calling test carries on
        // with its own checks.
        ASSERT_TRUE(run.finished && run.exitStatus == 0) << run.standardError;
    }

    static wxArrayString Rows(vxSelectLanguageDialog& dialog)
    {
        return dialog.GetLanguageList()->GetStrings();
    }

    TempDir resources;
    ScopedEnv env;
};

TEST_F(LanguageDialogTest, WithoutCataloguesEnglishAloneIsSelected)
{
    vxSelectLanguageDialog dialog(nullptr);
    EXPECT_EQ(dialog.GetTitle(), "Application Language");
    ASSERT_EQ(Rows(dialog).size(), 1u);
    EXPECT_EQ(Rows(dialog)[0], "English (default)");
    EXPECT_EQ(dialog.GetLanguageList()->GetSelection(), 0);
    EXPECT_EQ(dialog.iSelectedLanguage, 0);
}

// English comes first and the others follow by displayed name. Sorting by code would put "de"
// before "fr" and fail here.
TEST_F(LanguageDialogTest, InstalledCataloguesAreListedByName)
{
    AddCatalogue("fr");
    AddCatalogue("de");
    gApplicationLanguage = wxLANGUAGE_GERMAN;
    vxSelectLanguageDialog dialog(nullptr);
    const wxArrayString rows = Rows(dialog);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], "English (default)");
    EXPECT_EQ(rows[1], "French");
    EXPECT_EQ(rows[2], "German");
    EXPECT_EQ(dialog.GetLanguageList()->GetSelection(), 2);
}

// Confirming with no row selected still returns wxOK, so a caller has to expect language 0 along
// with an accepted dialog.
TEST_F(LanguageDialogTest, UnlistedCurrentLanguageSelectsNoRow)
{
    gApplicationLanguage = wxLANGUAGE_JAPANESE;
    vxSelectLanguageDialog dialog(nullptr);
    EXPECT_EQ(dialog.GetLanguageList()->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(ShowAndAct(dialog, [&] { Press(dialog, wxID_OK); }), wxOK);
    EXPECT_EQ(dialog.iSelectedLanguage, 0);
}

TEST_F(LanguageDialogTest, EveryWayOfConfirmingAndCancelling)
{
    AddCatalogue("fr");
    // Sends the character event straight to the list, where keyboard focus would deliver it, so
    // the test does not depend on real focus.
    auto key = [](vxSelectLanguageDialog& d, int code) {
        wxKeyEvent event(wxEVT_CHAR);
        event.m_keyCode = code;
        event.SetEventObject(d.GetLanguageList());
        d.GetLanguageList()->GetEventHandler()->ProcessEvent(event);
    };
    struct Case {
        const char* what;
        std::function<void(vxSelectLanguageDialog&)> act;
        int result;
        int language;
    };
    const Case cases[] = {
        {"Ok", [](vxSelectLanguageDialog& d) { Press(d, wxID_OK); }, wxOK, wxLANGUAGE_FRENCH},
        {"Return", [&](vxSelectLanguageDialog& d) { key(d, WXK_RETURN); }, wxOK, wxLANGUAGE_FRENCH},
        {"keypad Enter", [&](vxSelectLanguageDialog& d) { key(d, WXK_NUMPAD_ENTER); }, wxOK,
         wxLANGUAGE_FRENCH},
        {"double click",
         [](vxSelectLanguageDialog& d) {
             // A real double click carries the list's id and the row, so the hand-made event fills
             // in both.
             wxCommandEvent event(wxEVT_LISTBOX_DCLICK, 1001);
             event.SetEventObject(d.GetLanguageList());
             event.SetInt(d.GetLanguageList()->GetSelection());
             d.GetLanguageList()->GetEventHandler()->ProcessEvent(event);
         },
         wxOK, wxLANGUAGE_FRENCH},
        {"Escape", [](vxSelectLanguageDialog& d) { PressEscape(d); }, wxCANCEL, 0},
        {"Cancel", [](vxSelectLanguageDialog& d) { Press(d, wxID_CANCEL); }, wxCANCEL, 0},
        {"close box", [](vxSelectLanguageDialog& d) { CloseBox(d); }, wxCANCEL, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new dialog for each case, so iSelectedLanguage starts at 0 and cannot carry over from
        // an earlier confirmation. The cancelling cases also select French, yet must report 0.
        vxSelectLanguageDialog dialog(nullptr);
        ASSERT_EQ(Rows(dialog)[1], "French");
        dialog.GetLanguageList()->SetSelection(1);
        EXPECT_EQ(ShowAndAct(dialog, [&] { c.act(dialog); }), c.result);
        EXPECT_EQ(dialog.iSelectedLanguage, c.language);
    }
    // Other keys go on to the list.
    vxSelectLanguageDialog dialog(nullptr);
    dialog.GetLanguageList()->SetSelection(1);
    EXPECT_EQ(ShowAndAct(dialog,
                         [&] {
                             key(dialog, 'x');
                             // The key must not have closed the dialog, so Cancel is needed
                             // afterwards to end the modal loop.
                             EXPECT_TRUE(dialog.IsModal());
                             Press(dialog, wxID_CANCEL);
                         }),
              wxCANCEL);
}

} // namespace
