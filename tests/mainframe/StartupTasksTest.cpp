// The start-up command (6125) on the real main window: What's New once after
// an update, marked by a file the update leaves behind, and otherwise the
// automatic update check.

#include "MainFrameFixture.h"

#include <vector>

#include <wx/ffile.h>

#include "app/ApplicationGlobals.h"
#include "app/CommandLineGlobals.h"
#include "app/ConfigStore.h"
#include "app/FolderOptions.h"
#include "fixtures/LibraryFixtures.h"
#include "mainframe/CommandIds.h"
#include "mainframe/Updates.h"
#include "platform/WebRequest.h"
#include "support/WebTestServer.h"

namespace {

class StartupTasksTest : public MainFrameFixture {
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        env.Unset("http_proxy").Unset("https_proxy").Unset("HTTPS_PROXY").Unset("ALL_PROXY").Unset("all_proxy");
        gbDisplayWhatsNewUpdate = false;
        gbIsInAutoUpdate = false;
        gbCommandLineMode = false;
        VxSetMessageBoxResponder([this](const vxMessageBoxRequest& request, bool&) {
            messages.push_back(request.message);
            return wxOK;
        });
        // One icon set in the stock library, at version 1.0.
        dir.Write("stock/Alpha/Line/_iconset",
                  fixtures::MakeIconset("<IconSet><Name>Line</Name><Family>Alpha</Family>"
                                        "<Size>32</Size><Version>1</Version><Subversion>0"
                                        "</Subversion></IconSet>"));
        gAppConfig->Write("Folders/StockIconsRootPathname", wxString(dir.File("stock")));
        MakeFrame();
        marker = gsAppRoamingDataDir + "whatsnewupdate.html";
    }

    void TearDown() override
    {
        MainFrameFixture::TearDown();
        VxSetWebRequestTimeouts(15, 30);
        gbDisplayWhatsNewUpdate = false;
        gbIsInAutoUpdate = false;
        gbCommandLineMode = false;
    }

    // Stands in for the commands the start-up command posts, recording them.
    void RecordPostedCommands()
    {
        for (int id : {ID_WHATS_NEW, ID_CHECK_FOR_UPDATES})
            frame->Bind(
                wxEVT_MENU, [this](wxCommandEvent& event) { posted.push_back(event.GetId()); },
                id);
    }

    // The start-up command as the application sends it: posted, then run
    // with whatever it posts in turn.
    void Start()
    {
        wxCommandEvent event(wxEVT_MENU, ID_DO_PRELIMINARY_TASKS);
        frame->GetEventHandler()->AddPendingEvent(event);
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessPendingEvents();
    }

    void WriteMarker()
    {
        wxFFile file(marker, "w");
        ASSERT_TRUE(file.IsOpened() && file.Write("<html/>") && file.Close());
    }

    wxString marker;
    std::vector<int> posted;
    std::vector<wxString> messages;
};

} // namespace

TEST_F(StartupTasksTest, WhatsNewIsShownOnceAfterAnUpdateAndTheUpdateCheckOtherwise)
{
    RecordPostedCommands();
    ASSERT_TRUE(marker.StartsWith(wxString(dir.Path())));
    WriteMarker();
    ASSERT_TRUE(wxFileExists(marker));

    // The first start after an update: What's New, no update check.
    Start();
    EXPECT_EQ(posted, std::vector<int>{ID_WHATS_NEW});
    EXPECT_FALSE(wxFileExists(marker));
    EXPECT_TRUE(gbDisplayWhatsNewUpdate);
    EXPECT_FALSE(gbIsInAutoUpdate);

    // The next start: the marker is gone, so the automatic update check.
    posted.clear();
    gbDisplayWhatsNewUpdate = false;
    Start();
    EXPECT_EQ(posted, std::vector<int>{ID_CHECK_FOR_UPDATES});
    EXPECT_TRUE(gbIsInAutoUpdate);
    EXPECT_FALSE(gbDisplayWhatsNewUpdate);

    // A command-line run does neither and leaves the marker for the window.
    posted.clear();
    gbIsInAutoUpdate = false;
    WriteMarker();
    gbCommandLineMode = true;
    Start();
    EXPECT_TRUE(posted.empty());
    EXPECT_TRUE(wxFileExists(marker));
    EXPECT_FALSE(gbDisplayWhatsNewUpdate);
    EXPECT_FALSE(gbIsInAutoUpdate);
    EXPECT_TRUE(messages.empty());
}

TEST_F(StartupTasksTest, TheCheckAtStartIsAutomaticAndSaysNothingWhenAllIsUpToDate)
{
    // An up-to-date server: the same check from the Help menu would say so.
    TempDir site;
    site.Write("emblemist/updates/application_version_mac.txt", "2;10");
    site.Write("emblemist/updates/iconset_versions.txt", "Alpha;Line;line.zip;1;0\n");
    WebTestServer server(site.Path(), site.File("requests.log"));
    ASSERT_TRUE(server.IsRunning());
    env.Set("EMBLEMIST_UPDATE_SERVER", "http://" + server.Host());
    VxSetWebRequestTimeouts(5, 5);

    Start();
    wxTheApp->ProcessIdle();
    const std::string log = server.Log();
    EXPECT_NE(log.find("/emblemist/updates/application_version_mac.txt"), std::string::npos) << log;
    EXPECT_NE(log.find("/emblemist/updates/iconset_versions.txt"), std::string::npos) << log;
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(gbIsInAutoUpdate);

    // The menu's check on the same server reports it.
    wxCommandEvent check(wxEVT_MENU, ID_CHECK_FOR_UPDATES);
    frame->GetEventHandler()->AddPendingEvent(check);
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(messages, std::vector<wxString>{"Emblemist and all icon sets are up to date. "});
}
