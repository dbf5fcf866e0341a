/*
 * Builds the preferences sheet from the option globals, works its controls as a user would, and
 * checks which globals change when it closes. The controls take their values while the sheet is
 * constructed, so each test sets its globals first and builds the sheet afterwards. Controls are
 * then looked up by page and window id, changed, and the sheet is left through ShowAndAct; a
 * global may change only when that exit is OK. The globals and the two dialog responders are
 * shared by the whole process, so the fixture resets the globals before and after each test and
 * removes the responders at the end.
 */
#include <gtest/gtest.h>

#include <vector>

#include <wx/bookctrl.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "DialogDriving.h"
#include "app/FileDialogs.h"
#include "app/GenerationOptions.h"
#include "app/InterfaceOptions.h"
#include "app/MessageBox.h"
#include "app/OptionGlobals.h"
#include "app/OutsideProgramOptions.h"
#include "app/ThumbnailCacheOptions.h"
#include "app/UpdateOptions.h"
#include "dialogs/PreferencesPropertySheet.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

using namespace dialogs_test;

namespace {

// The values are page indexes into the sheet's book control, General being 0 and CacheFiles 5, so
// they must stay in tab order. The first test pins that order by comparing the tab labels.
enum Page { General, Editors, Overlays, AutoUpdate, Internet, CacheFiles };

// Gives each test default globals and an empty resource directory. The members are destroyed in
// reverse order, so env goes before the directory its variable points to.
class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // No installed catalogue: the language list is English alone.
        env.Set("EMBLEMIST_RESOURCES_DIR", resources.Path());
        // Several tests expect values they never set themselves, such as a cache limit of 250, the
        // separator "@" and colour mode 0. Those come from this reset.
        ResetOptionGlobals();
    }
    void TearDown() override
    {
        // Responders may capture a test's local variables by reference, as in EditorButtons, so
        // none may stay installed once the test body has returned.
        VxSetMessageBoxResponder({});
        VxSetFileDialogResponder({});
        ResetOptionGlobals();
    }

    template <class Control>
    static Control* Find(PreferencesPropertySheet& sheet, Page page, int id)
    {
        // The search starts at one page because ids repeat across pages: 1002 is a check box on
        // General and a radio button on Overlays, and 1014 is a list on both General and Editors.
        // The cast gives null if the id is absent or belongs to another class of control.
        wxWindow* window = sheet.GetBookCtrl()->GetPage(page)->FindWindow(id);
        return dynamic_cast<Control*>(window);
    }
    // A click on a check box as the box sends it.
    static void Click(wxCheckBox* box, bool value)
    {
        // wxCheckBox::SetValue changes the state without sending an event, so the event is built
        // by hand. The value is set first so that a handler sees the same state in the box and in
        // the event. ProcessEvent runs the handlers before it returns, so callers can check their
        // effect at once.
        box->SetValue(value);
        wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
        event.SetEventObject(box);
        event.SetInt(value);
        box->GetEventHandler()->ProcessEvent(event);
    }
    static int Ok(PreferencesPropertySheet& sheet)
    {
        // An accepted sheet yields wxOK here, not the button id wxID_OK, whereas a cancelled one
        // yields wxID_CANCEL. Comparisons have to respect that difference.
        return ShowAndAct(sheet, [&] { Press(sheet, wxID_OK); });
    }

    TempDir resources;
    ScopedEnv env;
};

TEST_F(PreferencesTest, SixTabsShowTheOptionGlobals)
{
    gbShowInfoEndOfGeneration = false;
    gbShowDialogEditOriginalIconCopy = true;
    gbCreateTransparentAreasWhenColorizing = true;
    gUseVendrumColorPicker = false;
    gsIconFormatSeparatorChar = "#";
    gInterfaceColorModeRequested = 2;
    gVectorEditorPathname = "/opt/editor";
    gbApplyOverlaysWithoutMasks = false;
    gbUpdateAutoApplication = true;
    gbUpdateAutoStockIcons = false;
    gbProxyWithAuthentication = true;
    gsProxyAuthenticationUsername = "me";
    gsProxyAuthenticationPassword = "pw";
    gbUseImageCache = true;
    gImageCacheSpace = 120;

    PreferencesPropertySheet sheet(nullptr);
    EXPECT_EQ(sheet.GetTitle(), "Preferences");
    wxBookCtrlBase* book = sheet.GetBookCtrl();
    ASSERT_EQ(book->GetPageCount(), 6u);
    // The two trailing spaces belong to the labels and are compared too.
    const char* const tabs[] = {"General  ",  "Editors  ",  "Overlays  ",
                                "Auto-Update  ", "Internet  ", "Cache Files  "};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(book->GetPageText(i), tabs[i]);
    EXPECT_EQ(book->GetSelection(), 0);

    EXPECT_FALSE(Find<wxCheckBox>(sheet, General, 1002)->GetValue());
    EXPECT_TRUE(Find<wxCheckBox>(sheet, General, 1016)->GetValue());
    EXPECT_TRUE(Find<wxCheckBox>(sheet, General, 1009)->GetValue());
    EXPECT_FALSE(Find<wxCheckBox>(sheet, General, 1010)->GetValue());
    EXPECT_EQ(Find<wxTextCtrl>(sheet, General, 1011)->GetValue(), "#");
    wxListBox* languages = Find<wxListBox>(sheet, General, 1014);
    // Fatal on mismatch, because the next lines read row 0.
    ASSERT_EQ(languages->GetCount(), 1u);
    EXPECT_EQ(languages->GetString(0), "English (default)");
    EXPECT_EQ(languages->GetSelection(), 0);
    // The radio ids run against the mode numbers: mode 0 is 1021, mode 1 is 1020 and mode 2 is
    // 1019. With mode 2 requested, only 1019 may be on.
    EXPECT_FALSE(Find<wxRadioButton>(sheet, General, 1021)->GetValue());
    EXPECT_FALSE(Find<wxRadioButton>(sheet, General, 1020)->GetValue());
    EXPECT_TRUE(Find<wxRadioButton>(sheet, General, 1019)->GetValue());
    EXPECT_EQ(Find<wxTextCtrl>(sheet, Editors, 1012)->GetValue(), "/opt/editor");
    // One boolean is shown as a pair of radio buttons, and false turns on 1002 instead of leaving
    // both off.
    EXPECT_FALSE(Find<wxRadioButton>(sheet, Overlays, 1001)->GetValue());
    EXPECT_TRUE(Find<wxRadioButton>(sheet, Overlays, 1002)->GetValue());
    EXPECT_TRUE(Find<wxCheckBox>(sheet, AutoUpdate, 1000)->GetValue());
    EXPECT_FALSE(Find<wxCheckBox>(sheet, AutoUpdate, 1001)->GetValue());
    EXPECT_TRUE(Find<wxCheckBox>(sheet, Internet, 1004)->GetValue());
    EXPECT_EQ(Find<wxTextCtrl>(sheet, Internet, 1007)->GetValue(), "me");
    auto* password = Find<wxTextCtrl>(sheet, Internet, 1008);
    // The password style hides the characters on screen only; GetValue still returns the plain
    // text, which is what OK stores.
    EXPECT_EQ(password->GetValue(), "pw");
    EXPECT_TRUE(password->HasFlag(wxTE_PASSWORD));
    EXPECT_TRUE(Find<wxCheckBox>(sheet, CacheFiles, 1017)->GetValue());
    auto* slider = Find<wxSlider>(sheet, CacheFiles, 1018);
    EXPECT_EQ(slider->GetValue(), 120);
    EXPECT_EQ(slider->GetMin(), 10);
    EXPECT_EQ(slider->GetMax(), 500);
    EXPECT_TRUE(slider->IsEnabled());
}

// Mode 1 and the preset separator must survive a plain OK. The changed flags compare against the
// value before the sheet opened, not against the default, so mode 1 staying mode 1 is no change.
TEST_F(PreferencesTest, OkWithoutChangesKeepsEverythingAndAsksNoTrim)
{
    gInterfaceColorModeRequested = 1;
    gsIconFormatSeparatorChar = "@";
    PreferencesPropertySheet sheet(nullptr);
    EXPECT_EQ(Ok(sheet), wxOK);
    EXPECT_FALSE(sheet.bLanguageChanged);
    EXPECT_FALSE(sheet.bColorModeChanged);
    EXPECT_FALSE(bDeleteCacheNow);
    EXPECT_EQ(gInterfaceColorModeRequested, 1);
    EXPECT_EQ(gApplicationLanguage, wxLANGUAGE_ENGLISH);
    EXPECT_EQ(gsIconFormatSeparatorChar, "@");
    EXPECT_TRUE(gbUseImageCache);
    EXPECT_EQ(gImageCacheSpace, 250);
}

TEST_F(PreferencesTest, CancelEscapeAndCloseBoxChangeNoGlobal)
{
    // Each exit gets a fresh sheet, and all of them are held to the same expected defaults. A
    // value leaked by one pass would therefore also show up in the next.
    const std::function<void(PreferencesPropertySheet&)> exits[] = {
        [](PreferencesPropertySheet& s) { Press(s, wxID_CANCEL); },
        [](PreferencesPropertySheet& s) { PressEscape(s); },
        [](PreferencesPropertySheet& s) { CloseBox(s); },
    };
    for (const auto& leave : exits) {
        PreferencesPropertySheet sheet(nullptr);
        // Click is used instead of SetValue so that the sheet's own handler runs. Even then the
        // cache switch must stay inside the sheet until OK.
        Click(Find<wxCheckBox>(sheet, CacheFiles, 1017), false);
        Find<wxTextCtrl>(sheet, General, 1011)->SetValue("-");
        // On OK this button would request mode 2; after a cancel the global must still hold 0.
        Find<wxRadioButton>(sheet, General, 1019)->SetValue(true);
        Find<wxTextCtrl>(sheet, Internet, 1008)->SetValue("secret");
        EXPECT_EQ(ShowAndAct(sheet, [&] { leave(sheet); }), wxID_CANCEL);
        EXPECT_FALSE(sheet.bColorModeChanged);
        EXPECT_FALSE(bDeleteCacheNow);
        EXPECT_TRUE(gbUseImageCache);
        EXPECT_EQ(gsIconFormatSeparatorChar, "@");
        EXPECT_EQ(gInterfaceColorModeRequested, 0);
        EXPECT_TRUE(gsProxyAuthenticationPassword.empty());
    }
}

TEST_F(PreferencesTest, CacheSwitchDisablesTheSliderAndAsksForATrim)
{
    PreferencesPropertySheet sheet(nullptr);
    auto* slider = Find<wxSlider>(sheet, CacheFiles, 1018);
    // The marks of the scale under the slider.
    std::vector<wxWindow*> marks;
    // The marks are recognised by their text, so static texts on the page that do not end in " Mb"
    // are passed over.
    for (wxWindow* child : sheet.GetBookCtrl()->GetPage(CacheFiles)->GetChildren())
        if (auto* label = dynamic_cast<wxStaticText*>(child))
            if (label->GetLabel().EndsWith(" Mb"))
                marks.push_back(label);
    // Stops the test if the marks are not found, since the loop below would pass on an empty
    // vector.
    ASSERT_EQ(marks.size(), 3u);
    Click(Find<wxCheckBox>(sheet, CacheFiles, 1017), false);
    EXPECT_FALSE(slider->IsEnabled());
    for (wxWindow* mark : marks)
        EXPECT_FALSE(mark->IsEnabled()) << mark->GetLabel();
    EXPECT_EQ(Ok(sheet), wxOK);
    // Switching the cache off is enough to ask for the trim, although the limit itself stays at
    // 250.
    EXPECT_TRUE(bDeleteCacheNow);
    EXPECT_FALSE(gbUseImageCache);
    EXPECT_EQ(gImageCacheSpace, 250);
}

// The limit stored before the sheet opened is compared with the slider's final position. Moving
// 250 to 260 and back to 250 asks for nothing, while ending at 260, or at the minimum of 10, does
// ask.
TEST_F(PreferencesTest, OnlyAChangedLimitAsksForATrim)
{
    struct Case {
        std::vector<int> moves;
        bool trim;
    };
    const Case cases[] = {{{260, 250}, false}, {{260}, true}, {{10}, true}, {{}, false}};
    for (const Case& c : cases) {
        // Both globals are written by OK, so each case has to start afresh; otherwise the case
        // after {260} would begin with a limit of 260.
        bDeleteCacheNow = false;
        gImageCacheSpace = 250;
        PreferencesPropertySheet sheet(nullptr);
        for (int value : c.moves)
            Find<wxSlider>(sheet, CacheFiles, 1018)->SetValue(value);
        EXPECT_EQ(Ok(sheet), wxOK);
        EXPECT_EQ(bDeleteCacheNow, c.trim) << c.moves.size();
        // back() is undefined on an empty vector, so the case without moves names its expected
        // limit directly.
        EXPECT_EQ(gImageCacheSpace, c.moves.empty() ? 250 : c.moves.back());
    }
}

TEST_F(PreferencesTest, ProxySwitchDisablesTheLoginButOkStoresIt)
{
    gbProxyWithAuthentication = true;
    PreferencesPropertySheet sheet(nullptr);
    Find<wxTextCtrl>(sheet, Internet, 1007)->SetValue("u1");
    Find<wxTextCtrl>(sheet, Internet, 1008)->SetValue("S3cr3t-Pw!");
    Click(Find<wxCheckBox>(sheet, Internet, 1004), false);
    // Each of the two labels adds one if it is disabled. A label that is missing or still enabled
    // leaves the count below 2.
    int disabled = 0;
    for (wxWindow* child : sheet.GetBookCtrl()->GetPage(Internet)->GetChildren()) {
        if (auto* label = dynamic_cast<wxStaticText*>(child))
            if (label->GetLabel() == "Username:" || label->GetLabel() == "Password:")
                disabled += !label->IsEnabled();
    }
    EXPECT_EQ(disabled, 2);
    EXPECT_FALSE(Find<wxTextCtrl>(sheet, Internet, 1007)->IsEnabled());
    EXPECT_FALSE(Find<wxTextCtrl>(sheet, Internet, 1008)->IsEnabled());
    EXPECT_EQ(Ok(sheet), wxOK);
    EXPECT_FALSE(gbProxyWithAuthentication);
    // A disabled text control keeps its text, and OK stores it regardless of the switch, so
    // turning authentication off does not lose the login.
    EXPECT_EQ(gsProxyAuthenticationUsername, "u1");
    EXPECT_EQ(gsProxyAuthenticationPassword, "S3cr3t-Pw!");
}

TEST_F(PreferencesTest, ThemeChoiceSetsTheRequestedModeAndItsFlag)
{
    struct Case {
        int before;
        int radio;
        int after;
        bool changed;
    };
    // Each row gives the mode before, the button chosen, the mode after and the flag. The last row
    // picks button 1020 while mode 1 is already requested, so the flag must stay false.
    const Case cases[] = {{2, 1020, 1, true}, {0, 1019, 2, true}, {1, 1021, 0, true},
                          {1, 1020, 1, false}};
    for (const Case& c : cases) {
        gInterfaceColorModeRequested = c.before;
        PreferencesPropertySheet sheet(nullptr);
        // Turning on one radio button turns off the others in its group, so no second call is
        // needed.
        Find<wxRadioButton>(sheet, General, c.radio)->SetValue(true);
        EXPECT_EQ(Ok(sheet), wxOK);
        EXPECT_EQ(gInterfaceColorModeRequested, c.after);
        EXPECT_EQ(sheet.bColorModeChanged, c.changed);
        // The running interface keeps its colours.
        EXPECT_EQ(gInterfaceColorMode, 1);
    }
}

// OK neither replaces an empty separator with a default nor checks that the editor path exists.
TEST_F(PreferencesTest, ValuesAreStoredAsTyped)
{
    PreferencesPropertySheet sheet(nullptr);
    Find<wxTextCtrl>(sheet, General, 1011)->SetValue("");
    Find<wxTextCtrl>(sheet, Editors, 1012)->SetValue("/no/such editor");
    Find<wxRadioButton>(sheet, Overlays, 1002)->SetValue(true);
    Find<wxCheckBox>(sheet, AutoUpdate, 1001)->SetValue(false);
    Find<wxCheckBox>(sheet, General, 1010)->SetValue(false);
    EXPECT_EQ(Ok(sheet), wxOK);
    EXPECT_EQ(gsIconFormatSeparatorChar, "");
    EXPECT_EQ(gVectorEditorPathname, "/no/such editor");
    EXPECT_FALSE(gbApplyOverlaysWithoutMasks);
    EXPECT_FALSE(gbUpdateAutoStockIcons);
    EXPECT_FALSE(gUseVendrumColorPicker);
}

TEST_F(PreferencesTest, EditorButtons)
{
    // The two arrays are parallel: the name at index 0 belongs to the pathname at index 0. A list
    // row is turned into a path through that shared index.
    gsaKnownVectorEditorNames.Add("Inkscape");
    gsaKnownVectorEditorPathnames.Add("/usr/bin/inkscape");
    gVectorEditorPathname = "/opt/tools/draw.bin";
    PreferencesPropertySheet sheet(nullptr);
    auto* path = Find<wxTextCtrl>(sheet, Editors, 1012);

    std::vector<vxMessageBoxRequest> messages;
    VxSetMessageBoxResponder([&](const vxMessageBoxRequest& request, bool&) {
        messages.push_back(request);
        return wxOK;
    });
    // No row is selected yet, so this button reports an error and leaves the path as it was.
    Press(sheet, 1015);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].message, "Please specify an editor");
    EXPECT_EQ(messages[0].style, wxOK | wxICON_ERROR);
    EXPECT_EQ(path->GetValue(), "/opt/tools/draw.bin");

    std::vector<vxFileDialogRequest> asked;
    wxString answer;
    // answer is captured by reference, so assigning it later changes the next reply. While it is
    // empty it stands for a cancelled file dialog.
    VxSetFileDialogResponder([&](const vxFileDialogRequest& request) {
        asked.push_back(request);
        return answer;
    });
    Press(sheet, 1013);   // cancelled
    EXPECT_EQ(path->GetValue(), "/opt/tools/draw.bin");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].message, "Select SVG Vector Editor Application...");
    // The current path seeds the request: "/opt/tools/draw.bin" is split into the folder
    // "/opt/tools" and the file name "draw.bin".
    EXPECT_EQ(asked[0].defaultDir, "/opt/tools");
    EXPECT_EQ(asked[0].defaultFile, "draw.bin");
    EXPECT_EQ(asked[0].wildcard, "All files (*)|*");
    answer = "/usr/local/bin/vectors";
    Press(sheet, 1013);
    EXPECT_EQ(path->GetValue(), "/usr/local/bin/vectors");

    Find<wxListBox>(sheet, Editors, 1014)->SetSelection(0);
    Press(sheet, 1015);
    EXPECT_EQ(path->GetValue(), "/usr/bin/inkscape");
    // Still the single message from the first press; with a row selected no error is raised.
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(gVectorEditorPathname, "/opt/tools/draw.bin");   // nothing stored before OK
    EXPECT_EQ(Ok(sheet), wxOK);
    EXPECT_EQ(gVectorEditorPathname, "/usr/bin/inkscape");
}

} // namespace
