/*
 * Checks the command line usage window and the two functions behind it, one recolouring the page
 * for the dark interface and one finding its path. The functions are compared with exact strings.
 * The dialog is opened modally with and without its page, in both modes, which are chosen through
 * a global and an environment variable set before it is built.
 */
#include <gtest/gtest.h>

#include <wx/log.h>

#include "app/InterfaceOptions.h"
#include "dialogs/CmdLineUsageDialog.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace {

TEST(CmdLineUsagePage, DarkInterfaceSwapsExactlyTheListedDeclarations)
{
    // Rules u and s hold near misses, such as #000000 beside #000 and #FAFAFB beside #fafafb, and
    // must come out unchanged.
    const wxString light =
        "body { background: #fafafb; color: #000; } p { COLOR: #111; } a { color: #4a9cf8; } "
        "b { COLOR: #000099; } i { color: #3e8fe9; } h2 { color: #3F79B3; } "
        "u { color: #000000; background: #FAFAFB; } s { color: #3f79b3; }";
    EXPECT_EQ(VxDarkCmdLineUsagePage(light),
              "body { background: #222; color: #F0F0F0; } p { color: #f0f0f0; } a { color: #7accff; } "
              "b { COLOR: #9999E9; } i { color: #6ebfff; } h2 { color: #5F99D3; } "
              "u { color: #000000; background: #FAFAFB; } s { color: #3f79b3; }");
    // A declaration is swapped wherever it occurs, not just the first time.
    EXPECT_EQ(VxDarkCmdLineUsagePage("a { color: #000; } b { color: #000; }"),
              "a { color: #F0F0F0; } b { color: #F0F0F0; }");
}

TEST(CmdLineUsagePage, PageIsTakenFromTheResources)
{
    ScopedEnv env;
    env.Set("EMBLEMIST_RESOURCES_DIR", "/res/with blank");
    // The result is a plain file path, so the blank is not escaped.
    EXPECT_EQ(VxCmdLineUsagePagePath(), "/res/with blank/usage.html");
}

TEST(CmdLineUsageDialog, OpensInBothInterfaceModesEvenWithoutItsPage)
{
    // The program runs with the toolkit's log switched off.
    wxLogNull quiet;
    TempDir resources;
    resources.Write("usage.html", "<html><body style=\"background: #fafafb;\">-hp</body></html>");
    TempDir empty;
    ScopedEnv env;
    const int savedMode = gInterfaceColorMode;
    // Two folders times two modes give four openings, each with a new dialog.
    for (const std::string& folder : {resources.Path(), empty.Path()}) {
        env.Set("EMBLEMIST_RESOURCES_DIR", folder);
        for (int mode : {1, 2}) {
            gInterfaceColorMode = mode;
            vxCmdLineUsageDialog dialog(nullptr);
            EXPECT_EQ(dialog.GetTitle(), "Vendrum Emblemist - Command Line Usage");
            EXPECT_EQ(dialog.GetEscapeId(), wxID_OK);
            EXPECT_EQ(dialog.GetAffirmativeId(), wxID_OK);
            ASSERT_NE(dialog.GetPageView(), nullptr);
            // Queued beforehand because ShowModal blocks: the call runs inside the modal loop and
            // ends it.
            dialog.CallAfter([&] { dialog.EndModal(wxID_OK); });
            EXPECT_EQ(dialog.ShowModal(), wxID_OK);
        }
    }
    gInterfaceColorMode = savedMode;
}

} // namespace
