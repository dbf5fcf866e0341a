/*
 * Checks the about window, the What's New window and the text functions the latter relies on. The
 * functions get literal strings and are compared with exact results; the last test then opens the
 * dialog and sees recolouring and language selection applied together to a page read from a
 * resources folder. Both dialogs are ended through ShowAndAct, which queues its action before the
 * modal loop starts. The interface mode is a global and the folder an environment variable, so
 * each must be set before the dialog is built.
 */
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/stattext.h>

#include "DialogDriving.h"
#include "app/InterfaceOptions.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/PageView.h"
#include "dialogs/WhatsNewDialog.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

using namespace dialogs_test;

namespace {

// Looks at direct children only and compares the whole label, so a text nested inside a panel is
// not found.
bool ShowsText(wxWindow& window, const wxString& text)
{
    for (wxWindow* child : window.GetChildren())
        if (auto* label = dynamic_cast<wxStaticText*>(child))
            if (label->GetLabel() == text)
                return true;
    return false;
}

TEST(AboutDialog, NamesTheProgramPlatformAndVersion)
{
    // The minor number is padded to two digits: 5 gives "2.05", while 10 stays "2.10".
    EXPECT_EQ(VxAboutVersionText(2, 10), "Version 2.10");
    EXPECT_EQ(VxAboutVersionText(2, 5), "Version 2.05");
    vxAboutDialog dialog(nullptr);
    EXPECT_EQ(dialog.GetTitle(), "About Vendrum Emblemist");
    EXPECT_TRUE(ShowsText(dialog, "Vendrum Emblemist for Linux"));
    EXPECT_TRUE(ShowsText(dialog, "Version 2.10"));
    EXPECT_EQ(dialog.GetEscapeId(), wxID_OK);
    EXPECT_EQ(ShowAndAct(dialog, [&] { PressEscape(dialog); }), wxID_OK);
}

TEST(WhatsNewPage, DarkInterfaceSwapsExactlyTheListedDeclarations)
{
    // Matching is by exact text, case and semicolon included. "color: #4444;" survives because
    // "color: #444;" does not occur in it, and "COLOR: #444;" and "#3f79b3" survive because of
    // their case.
    EXPECT_EQ(VxDarkWhatsNewPage("body { background: #fafafb; color: #444; } h2 { color: #3F79B3; } "
                                 "p { color: #4444; COLOR: #444; color: #3f79b3; } i { color: #444; }")
                  .ToStdString(),
              "body { background: #222; color: #E0E0E0; } h2 { color: #5F99D3; } "
              "p { color: #4444; COLOR: #444; color: #3f79b3; } i { color: #E0E0E0; }");
}

TEST(WhatsNewPage, LanguageCodeFromTheLocale)
{
    // The code is the part before the underscore in capitals; when that part is empty, as in ""
    // and "_XX", English is used.
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE", "DE"}, {"fr", "FR"}, {"", "EN"}, {"_XX", "EN"}, {"pt_BR", "PT"}};
    for (const auto& c : cases)
        EXPECT_EQ(VxWhatsNewLanguageCode(c.first), c.second) << c.first;
}

TEST(WhatsNewPage, KeepsTheBlocksOfOneLanguage)
{
    const wxString page = "<p style=\"color: #444;\">x</p><!-- START:EN-->english<!-- END:EN -->"
                          "<!-- START:DE-->deutsch<!-- END:DE -->";
    // Text outside any block stays for every language, and the markers of the kept block vanish
    // along with the other blocks.
    EXPECT_EQ(VxPrepareWhatsNewPage(page, false, "DE"), "<p style=\"color: #444;\">x</p>deutsch");
    EXPECT_EQ(VxPrepareWhatsNewPage(page, true, "EN"), "<p style=\"color: #E0E0E0;\">x</p>english");
}

TEST(PageView, AddressesKeepSpecialCharactersInFolderNames)
{
    // In a URL a bare # or ? would end the path, and a bare % would start an escape, so % itself
    // becomes %25.
    EXPECT_EQ(VxPageAddress("/opt/my apps/a#b%c?d/whatsnew.html").ToStdString(),
              "file:///opt/my%20apps/a%23b%25c%3fd/whatsnew.html");
    // Converting the address back must give the very same path, which shows that nothing was lost
    // or escaped twice.
    const wxString address = VxPageAddress("/opt/my apps/a#b%c?d/whatsnew.html");
    EXPECT_EQ(wxFileName::URLToFileName(address).GetFullPath(), "/opt/my apps/a#b%c?d/whatsnew.html");
}

TEST(WhatsNewDialog, ShowsThePageOrABlankViewWhenItIsMissing)
{
    TempDir resources;
    resources.Write("whatsnew.html", "<body style=\"color: #444;\"><!-- START:EN-->new<!-- END:EN -->"
                                     "<!-- START:DE-->neu<!-- END:DE --></body>");
    TempDir empty;
    ScopedEnv env;
    const int savedMode = gInterfaceColorMode;
    struct Case {
        const TempDir* folder;
        int mode;
        const char* text;
    };
    // Modes 1 and 2 are light and dark. The empty folder has no page: the text is then empty, yet
    // the dialog must still open and close with OK.
    const Case cases[] = {{&resources, 1, "<body style=\"color: #444;\">new</body>"},
                          {&resources, 2, "<body style=\"color: #E0E0E0;\">new</body>"},
                          {&empty, 1, ""}};
    for (const Case& c : cases) {
        env.Set("EMBLEMIST_RESOURCES_DIR", c.folder->Path());
        gInterfaceColorMode = c.mode;
        vxWhatsNewDialog dialog(nullptr);
        EXPECT_EQ(dialog.GetTitle(), "Vendrum Emblemist - What's New?");
        EXPECT_EQ(dialog.GetPageText(), c.text);
        ASSERT_NE(dialog.GetPageView(), nullptr);
        EXPECT_EQ(dialog.GetEscapeId(), wxID_CANCEL);
        EXPECT_EQ(ShowAndAct(dialog, [&] { Press(dialog, wxID_OK); }), wxID_OK);
    }
    gInterfaceColorMode = savedMode;
}

} // namespace
