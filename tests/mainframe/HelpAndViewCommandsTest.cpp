/*
 * Issues the main window's help, view and preference commands by id and checks what they leave in
 * the configuration, the globals, the panes and the windows they open. A command that shows a
 * modal dialog does not return until the dialog closes, so the step that works in the dialog is
 * queued first and runs inside the dialog's event loop. Message boxes, web pages and popup menus
 * are caught by responders, which have to be installed before the command that triggers them.
 * Tests usually set the globals or configuration entries first, so that a later difference can
 * only come from the command.
 */
#include <fstream>
#include <iterator>

#include <wx/aui/auibar.h>
#include <wx/dir.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "MainFrameFixture.h"
#include "app/ApplicationGlobals.h"
#include "app/ConfigStore.h"
#include "app/GenerationOptions.h"
#include "app/InterfaceOptions.h"
#include "app/StartupSteps.h"
#include "app/ThumbnailCacheOptions.h"
#include "app/WebPages.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/PreferencesPropertySheet.h"
#include "dialogs/SelectLanguageDialog.h"
#include "dialogs/WhatsNewDialog.h"
#include "mainframe/CommandIds.h"
#include "mainframe/PaneNames.h"
#include "platform/CredentialStore.h"
#include "ui/ContextMenuPopup.h"

namespace {

// Returns the first top-level window that is of the wanted type and is being shown modally, or
// null when there is none. The modal test skips dialogs that merely exist, since EndModal may only
// be called on a dialog that is running modally. The cast also matches derived classes, so asking
// for wxDialog finds any modal dialog.
template <class Dialog>
Dialog* ModalDialog()
{
    for (wxWindow* top : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<Dialog*>(top))
            if (dialog->IsModal())
                return dialog;
    return nullptr;
}

class HelpAndViewCommandsTest : public MainFrameFixture {
protected:
    // The responders are removed before the base class tears down, because those set in the tests
    // capture local variables of the finished test by reference and must not be called again.
    void TearDown() override
    {
        VxSetWebPageResponder({});
        VxSetContextMenuResponder({});
        MainFrameFixture::TearDown();
    }

    // Runs the command while a queued step works in its modal dialog.
    template <class Dialog>
    bool CommandWithDialog(int id, const std::function<void(Dialog&)>& act)
    {
        // Stays false when the queued step finds no matching modal dialog, so the caller's
        // assertion fails instead of the test passing without its checks having run.
        bool seen = false;
        // The step captures this function's locals by reference, so it has to run before the
        // function returns. It does so when the command opens its dialog, because the modal loop
        // handles queued calls.
        wxTheApp->CallAfter([&] {
            if (Dialog* dialog = ModalDialog<Dialog>()) {
                seen = true;
                // The step must close the dialog, through a button or EndModal, or the Command
                // call below would never come back.
                act(*dialog);
            }
        });
        Command(id);
        return seen;
    }
    // Every message box, answered OK.
    std::vector<wxString>& RecordMessages()
    {
        // Replaces whatever responder was set before. The texts collect in the fixture's member,
        // so a test can read them after the dialog has closed.
        VxSetMessageBoxResponder([this](const vxMessageBoxRequest& request, bool&) {
            messages.push_back(request.message);
            return wxOK;
        });
        return messages;
    }
    static void Press(wxWindow& dialog, int id)
    {
        // Sends the event a real click would send, starting at the button itself. Command events
        // travel up to the parent windows, so handlers of the dialog see it too. The id must
        // belong to a child of the dialog, because the result of FindWindow is used without a
        // test.
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(dialog.FindWindow(id));
        dialog.FindWindow(id)->GetEventHandler()->ProcessEvent(event);
    }
    bool Checked(int id)
    {
        // Runs the update handlers first, so the mark that is read reflects the current state and
        // not the last time the menu was refreshed.
        gMainMenuView->UpdateUI(frame);
        return gMainMenuView->IsChecked(id);
    }
    wxWindow* PaneWindow(const char* name) { return frame->m_mgr.GetPane(name).window; }

    std::vector<wxString> messages;
};

TEST_F(HelpAndViewCommandsTest, PreferencesOkWritesNineKeysAndNoNotice)
{
    MakeFrame();
    RecordMessages();
    // Emptied after the window has been made, so every entry found below was written by the
    // command and not during startup.
    gAppConfig->DeleteGroup("Options");
    // Set in the global and not typed into the sheet; OK has to carry it unchanged into the
    // configuration.
    gsIconFormatSeparatorChar = "~";
    ASSERT_TRUE(CommandWithDialog<PreferencesPropertySheet>(
        wxID_PREFERENCES, [](PreferencesPropertySheet& sheet) { Press(sheet, wxID_OK); }));
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(bDeleteCacheNow);
    const char* const keys[] = {
        "Options/UpdateAutoApplication",       "Options/UpdateAutoStockIcons",
        "Options/ShowInfoEndOfGeneration",     "Options/CreateTransparentAreasWhenColorizing",
        "Options/UseVendrumColorPicker",       "Options/ApplyOverlaysWithoutMasks",
        "Options/IconFormatSeparatorChar",     "Options/ShowDialogEditOriginalIconCopy",
        "Options/InterfaceColorRequestedMode"};
    for (const char* key : keys)
        EXPECT_TRUE(gAppConfig->HasEntry(key)) << key;
    EXPECT_EQ(gAppConfig->Read("Options/IconFormatSeparatorChar", ""), "~");
    // The default of -1 tells a missing entry from a stored 0.
    EXPECT_EQ(gAppConfig->ReadLong("Options/InterfaceColorRequestedMode", -1), 0);
    // The other choices wait for the exit.
    EXPECT_FALSE(gAppConfig->HasEntry("Options/UseImageCache"));
    EXPECT_FALSE(gAppConfig->HasEntry("Options/ApplicationLanguage"));
}

TEST_F(HelpAndViewCommandsTest, PreferencesCancelWritesNothing)
{
    MakeFrame();
    RecordMessages();
    gAppConfig->DeleteGroup("Options");
    ASSERT_TRUE(CommandWithDialog<PreferencesPropertySheet>(
        wxID_PREFERENCES, [](PreferencesPropertySheet& sheet) {
            // A choice is made before cancelling, so the checks below show that it is thrown away
            // and not just that nothing was changed.
            dynamic_cast<wxRadioButton*>(sheet.GetBookCtrl()->GetPage(0)->FindWindow(1019))
                ->SetValue(true);
            Press(sheet, wxID_CANCEL);
        }));
    // Stronger than checking single keys: since the group was deleted above, one entry written by
    // the command would bring it back.
    EXPECT_FALSE(gAppConfig->HasGroup("Options"));
    EXPECT_EQ(gInterfaceColorModeRequested, 0);
    EXPECT_TRUE(messages.empty());
}

TEST_F(HelpAndViewCommandsTest, NewLanguageAndThemeGiveTwoNoticesLanguageFirst)
{
    MakeFrame();
    RecordMessages();
    gApplicationLanguage = wxLANGUAGE_FRENCH;   // no longer installed
    // Differs from the mode 1 that the radio button below stands for, so OK sees a real change and
    // owes a notice.
    gInterfaceColorModeRequested = 2;
    ASSERT_TRUE(CommandWithDialog<PreferencesPropertySheet>(
        wxID_PREFERENCES, [](PreferencesPropertySheet& sheet) {
            wxWindow* general = sheet.GetBookCtrl()->GetPage(0);
            dynamic_cast<wxListBox*>(general->FindWindow(1014))->SetSelection(0);
            dynamic_cast<wxRadioButton*>(general->FindWindow(1020))->SetValue(true);
            Press(sheet, wxID_OK);
        }));
    // Asserted, because the next lines index both entries.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "Please restart the application to apply the language settings.");
    EXPECT_EQ(messages[1], "Please restart the application to apply the interface settings.");
    EXPECT_EQ(gApplicationLanguage, wxLANGUAGE_ENGLISH);
    EXPECT_EQ(gInterfaceColorModeRequested, 1);
    EXPECT_EQ(gAppConfig->ReadLong("Options/InterfaceColorRequestedMode", -1), 1);
}

TEST_F(HelpAndViewCommandsTest, ProxyPasswordGoesOnlyToTheCredentialStore)
{
    // Ownership moves to the program below, so a plain pointer is kept for looking into the store
    // afterwards.
    auto owned = std::make_unique<vxMemoryCredentialStore>();
    vxMemoryCredentialStore* store = owned.get();
    VxSetCredentialStore(std::move(owned));
    // Capturing starts before the window exists and ends after the configuration is closed, so
    // output from startup, the dialog and the exit is all searched for the password.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    MakeFrame();
    ASSERT_TRUE(CommandWithDialog<PreferencesPropertySheet>(
        wxID_PREFERENCES, [](PreferencesPropertySheet& sheet) {
            wxWindow* internet = sheet.GetBookCtrl()->GetPage(4);
            dynamic_cast<wxTextCtrl*>(internet->FindWindow(1007))->SetValue("u1");
            dynamic_cast<wxTextCtrl*>(internet->FindWindow(1008))->SetValue("S3cr3t-Pw!");
            Press(sheet, wxID_OK);
        }));
    // What the program's exit does with the configuration.
    VxCloseConfiguration();
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();

    wxString secret;
    EXPECT_TRUE(store->LookupSecret(kVxProxyPasswordKey, secret));
    EXPECT_EQ(secret, "S3cr3t-Pw!");
    EXPECT_EQ(out.find("S3cr3t-Pw!"), std::string::npos);
    EXPECT_EQ(err.find("S3cr3t-Pw!"), std::string::npos);
    wxArrayString files;
    // Takes in subfolders and hidden files, so a copy of the password in a less obvious place
    // under the temporary folder would be found as well.
    wxDir::GetAllFiles(dir.Path(), &files, wxString(), wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    bool iniSeen = false;
    for (const wxString& path : files) {
        std::ifstream in(path.ToStdString(), std::ios::binary);
        // Reads the whole file unchanged. The extra parentheses around the first iterator keep the
        // line from being parsed as a function declaration.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.find("S3cr3t-Pw!"), std::string::npos) << path;
        if (path.EndsWith("Emblemist.ini")) {
            iniSeen = true;
            // The user name was entered on the same page as the password. Finding it proves that
            // the page's values reached the file, which gives the missing password its meaning.
            EXPECT_NE(bytes.find("ProxyAuthenticationUsername=u1"), std::string::npos);
        }
    }
    // Without this the loop would also pass when no configuration file had been written at all.
    EXPECT_TRUE(iniSeen);
    // Comes last, since the lookup through the plain pointer above needs the store to be alive.
    VxSetCredentialStore(nullptr);
}

TEST_F(HelpAndViewCommandsTest, ChangeApplicationLanguage)
{
    MakeFrame();
    RecordMessages();
    // One row holds the language before, whether OK or Cancel is pressed, the list row to select,
    // and the expected notice and language. For example, German with OK on row 0 gives English and
    // one notice, while English with OK on row 0 changes nothing and stays silent.
    struct Case {
        int before;
        bool confirm;
        int row;
        bool notice;
        int after;
    };
    const Case cases[] = {
        {wxLANGUAGE_ENGLISH, true, 0, false, wxLANGUAGE_ENGLISH},
        {wxLANGUAGE_GERMAN, true, 0, true, wxLANGUAGE_ENGLISH},
        {wxLANGUAGE_GERMAN, false, 0, false, wxLANGUAGE_GERMAN},
        {wxLANGUAGE_GERMAN, true, -1, false, wxLANGUAGE_GERMAN},
    };
    for (const Case& c : cases) {
        // Cleared for each case, as the counts below are meant for one run of the dialog.
        messages.clear();
        gApplicationLanguage = c.before;
        ASSERT_TRUE(CommandWithDialog<vxSelectLanguageDialog>(
            ID_SELECT_LANGUAGE, [&](vxSelectLanguageDialog& dialog) {
                // Row -1 is wxNOT_FOUND and takes the selection away, so that case presses OK with
                // nothing chosen and must keep German.
                dialog.GetLanguageList()->SetSelection(c.row);
                Press(dialog, c.confirm ? wxID_OK : wxID_CANCEL);
            }));
        EXPECT_EQ(gApplicationLanguage, c.after);
        if (c.notice) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], "To apply the language settings, please restart the application.");
        } else {
            EXPECT_TRUE(messages.empty());
        }
    }
    // The command changes the global only; even after four runs the configuration has no entry for
    // it.
    EXPECT_FALSE(gAppConfig->HasEntry("Options/ApplicationLanguage"));
}

TEST_F(HelpAndViewCommandsTest, PaneCommandsHideAndShowWithTheirCheckMarks)
{
    MakeFrame();
    frame->Show();
    // The user made the documents pane taller than it starts.
    const int dock = frame->m_mgr.FindPaneDock(kVxPaneDocuments);
    ASSERT_NE(dock, -1);
    // The 40 extra pixels make the height differ from the starting one, so the comparison after
    // hiding and showing cannot pass by falling back to the default.
    frame->m_mgr.SetDockSize(dock, frame->m_mgr.GetDockSize(dock) + 40);
    // Applies the new dock size to the windows; the size read on the next line would otherwise
    // still be the old one.
    frame->m_mgr.Update();
    const wxSize documents = PaneWindow(kVxPaneDocuments)->GetSize();
    EXPECT_TRUE(Checked(ID_VIEW_ICON_COLLECTIONS_WINDOW));
    EXPECT_TRUE(Checked(ID_VIEW_GENARATED_ICONS_WINDOW));

    Command(ID_VIEW_ICON_COLLECTIONS_WINDOW);
    EXPECT_FALSE(frame->m_mgr.GetPane(kVxPaneDocuments).IsShown());
    EXPECT_FALSE(Checked(ID_VIEW_ICON_COLLECTIONS_WINDOW));
    Command(ID_VIEW_ICON_COLLECTIONS_WINDOW);
    EXPECT_TRUE(frame->m_mgr.GetPane(kVxPaneDocuments).IsShown());
    EXPECT_TRUE(Checked(ID_VIEW_ICON_COLLECTIONS_WINDOW));
    EXPECT_EQ(PaneWindow(kVxPaneDocuments)->GetSize().y, documents.y);

    // The pane's own close button.
    frame->m_mgr.ClosePane(frame->m_mgr.GetPane(kVxPaneGeneration));
    // The pane was closed without the menu command, so the check mark has to follow the pane's
    // real state and not a flag flipped by the command. The next command must then show the pane,
    // not hide it again.
    frame->m_mgr.Update();
    EXPECT_FALSE(Checked(ID_VIEW_GENARATED_ICONS_WINDOW));
    Command(ID_VIEW_GENARATED_ICONS_WINDOW);
    EXPECT_TRUE(frame->m_mgr.GetPane(kVxPaneGeneration).IsShown());
    EXPECT_TRUE(Checked(ID_VIEW_GENARATED_ICONS_WINDOW));
}

TEST_F(HelpAndViewCommandsTest, RestoreDefaultPositionsBringsBothPanesBack)
{
    MakeFrame();
    frame->Show();
    // Both panes start visible, so one command each hides them.
    Command(ID_VIEW_ICON_COLLECTIONS_WINDOW);
    Command(ID_VIEW_GENARATED_ICONS_WINDOW);
    EXPECT_FALSE(frame->m_mgr.GetPane(kVxPaneDocuments).IsShown());
    EXPECT_FALSE(frame->m_mgr.GetPane(kVxPaneGeneration).IsShown());
    Command(ID_RESTORE_DEFAULT_POSITIONS);
    EXPECT_TRUE(frame->m_mgr.GetPane(kVxPaneDocuments).IsShown());
    EXPECT_TRUE(frame->m_mgr.GetPane(kVxPaneGeneration).IsShown());

    // Without a stored default the layout stays as it is.
    Command(ID_VIEW_GENARATED_ICONS_WINDOW);
    // The same command now has to leave the hidden pane hidden, which shows that the default
    // layout is read from this entry and is not built in.
    gAppConfig->DeleteEntry("UI/perspective4_default");
    Command(ID_RESTORE_DEFAULT_POSITIONS);
    EXPECT_FALSE(frame->m_mgr.GetPane(kVxPaneGeneration).IsShown());
}

TEST_F(HelpAndViewCommandsTest, WebPagesAndTheHelpToolMenu)
{
    MakeFrame();
    std::vector<wxString> opened;
    VxSetWebPageResponder([&](const wxString& address) { opened.push_back(address); });
    Command(wxID_HELP);
    Command(ID_SUGGEST_FEATURE);
    const wxString server = VxWebServerAddress();
    EXPECT_TRUE(server.EndsWith(".invalid"));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], "https://" + server + "/emblemist/help/index.html");
    EXPECT_EQ(opened[1], "https://" + server + "/emblemist/suggest.html");

    // The toolbar is recognised by the help tool it holds, since the window may have several
    // toolbars among its children.
    wxAuiToolBar* toolbar = nullptr;
    for (wxWindow* child : frame->GetChildren())
        if (auto* bar = dynamic_cast<wxAuiToolBar*>(child))
            if (bar->FindTool(wxID_HELP))
                toolbar = bar;
    ASSERT_NE(toolbar, nullptr);
    std::vector<std::pair<int, wxString>> items;
    bool sticky = false;
    VxSetContextMenuResponder([&](wxWindow*, wxMenu& menu) {
        // Read while the menu is open, because the tool is held down only for that time; the last
        // check of the test sees it released.
        sticky = toolbar->GetToolSticky(wxID_HELP);
        for (wxMenuItem* item : menu.GetMenuItems())
            items.emplace_back(item->GetId(), item->GetItemLabel());
    });
    // The first pass clicks the body of the tool and the second its arrow; the flag in the event
    // is the only difference between them.
    for (bool arrow : {false, true}) {
        wxAuiToolBarEvent event(wxEVT_AUITOOLBAR_TOOL_DROPDOWN, wxID_HELP);
        event.SetEventObject(toolbar);
        event.SetDropDownClicked(arrow);
        toolbar->GetEventHandler()->ProcessEvent(event);
    }
    // The body of the tool opens the help page; the arrow opens the menu.
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[2], opened[0]);
    // The items of every menu shown are added up, so exactly three also means that the menu opened
    // once and not for both clicks.
    ASSERT_EQ(items.size(), 3u);
    // The full item label includes the accelerator after the tab.
    EXPECT_EQ(items[0], std::make_pair(int(wxID_HELP), wxString("Help\tF1")));
    EXPECT_EQ(items[1], std::make_pair(int(ID_CMD_LINE_USAGE), wxString("Command Line Usage...")));
    EXPECT_EQ(items[2], std::make_pair(int(ID_WHATS_NEW), wxString("What's New...")));
    EXPECT_TRUE(sticky);
    EXPECT_FALSE(toolbar->GetToolSticky(wxID_HELP));
}

TEST_F(HelpAndViewCommandsTest, AboutWhatsNewAndUsageDialogs)
{
    MakeFrame();
    // Becomes true when one of the labels matches and stays true for the labels that follow.
    bool version = false;
    ASSERT_TRUE(CommandWithDialog<vxAboutDialog>(wxID_ABOUT, [&](vxAboutDialog& dialog) {
        for (wxWindow* child : dialog.GetChildren())
            if (auto* label = dynamic_cast<wxStaticText*>(child))
                version = version || label->GetLabel() == "Version 2.10";
        EXPECT_EQ(dialog.GetParent(), frame);
        // Ends the dialog directly, so this test does not depend on which buttons it has.
        dialog.EndModal(wxID_OK);
    }));
    EXPECT_TRUE(version);

    // Set beforehand, so that finding it cleared is the work of the command.
    gbDisplayWhatsNewUpdate = true;
    ASSERT_TRUE(CommandWithDialog<vxWhatsNewDialog>(
        ID_WHATS_NEW, [](vxWhatsNewDialog& dialog) { Press(dialog, wxID_OK); }));
    EXPECT_FALSE(gbDisplayWhatsNewUpdate);

    // Asks for the base class, which any modal dialog satisfies; the title check is what
    // identifies the right one.
    ASSERT_TRUE(CommandWithDialog<wxDialog>(ID_CMD_LINE_USAGE, [](wxDialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Vendrum Emblemist - Command Line Usage");
        dialog.EndModal(wxID_OK);
    }));
}

} // namespace
