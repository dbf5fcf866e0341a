// The update check and the update command against a web server the test
// starts on 127.0.0.1: what is offered and asked, icon-set archives unpacked
// into the stock library, Cancel, damaged archives and the automatic run.

#include <memory>
#include <string>
#include <vector>

#include <wx/filename.h>
#include <wx/progdlg.h>

#include "MainFrameFixture.h"
#include "app/ConfigStore.h"
#include "app/UpdateOptions.h"
#include "app/WebPages.h"
#include "browser/BrowserGlobals.h"
#include "collections/IconCollectionView.h"
#include "dialogs/CheckForUpdateProgressDialog.h"
#include "fixtures/LibraryFixtures.h"
#include "library/IconsetInfo.h"
#include "mainframe/CommandIds.h"
#include "mainframe/Updates.h"
#include "platform/WebRequest.h"
#include "support/WebTestServer.h"

namespace {

// Writes version texts and archives into a temporary site folder, lets a local server deliver
// them, sends the check command to the main window and compares what the hooks recorded with the
// library on disk and the server's request log. Serve must run before Check, because it puts the
// server's address into the environment; archives may be added after it. A test steers the replies
// through answer, cancelAnswer and cancelAt, which the hooks read at the moment they are called.
// Installed sets stay on disk between two checks of one test, so the second check meets only what
// the first left outdated.
const char* const kOneSetQuestion = "1 icon set update is available.\n\nDo you want to update now?";
// The blank at the end belongs to the message, which is compared exactly.
const char* const kUpToDate = "Emblemist and all icon sets are up to date. ";
const char* const kNoVersionFile =
    "Can't access application information file on server. Please check your Internet "
    "connection and try again.\nIf you access Internet via a Proxy server, please check settings "
    "in the Preferences window (press F2).";
// Differs from the text above in the file it names, which tells a failed list request from a
// failed version request.
const char* const kNoSetList =
    "Can't access icon sets information file on server. Please check your Internet connection "
    "and try again.\nIf you access Internet via a Proxy server, please check settings in the "
    "Preferences window (press F2).";
// Also the key by which the message hook recognises this question and gives it an answer of its
// own.
const char* const kCancelQuestion = "Do you really want to cancel update?";

class UpdatesTest : public MainFrameFixture {
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        // A proxy set on the machine would otherwise receive the requests meant for the local
        // server.
        env.Unset("http_proxy").Unset("https_proxy").Unset("HTTPS_PROXY").Unset("ALL_PROXY")
            .Unset("all_proxy");
        VxResetBrowserGlobals();
        dir.Write("stock/Alpha/Overlays/_iconset", Description("Overlays", "Alpha", 1, 0));
        // The starting point of the tests: Line is installed at 1.0, so a list entry of 1;0 is up
        // to date and one of 2;0 is an update.
        dir.Write("stock/Alpha/Line/_iconset", Description("Line", "Alpha", 1, 0));
        gAppConfig->Write("Folders/StockIconsRootPathname", Path("stock"));
        gAppConfig->Write("Folders/CustomIconsRootPathname", Path("custom"));
        // Pointing this at Line first lets a test see whether an update made another set current.
        gAppConfig->Write("Folders/CurrentStockIcons", Path("stock/Alpha/Line"));
        gbIsInAutoUpdate = false;
        // Short limits keep a request without an answer from holding up the run; TearDown puts 15
        // and 30 back.
        VxSetWebRequestTimeouts(5, 5);
        // Adds to three lists in step, so that one index describes the same message in asked,
        // styles and overProgress.
        VxSetMessageBoxResponder([this](const vxMessageBoxRequest& request, bool&) {
            asked.push_back(request.message);
            styles.push_back(request.style);
            // Noted while the parent lives: the update's progress window is
            // gone once the command ends.
            overProgress.push_back(request.parent &&
                                   request.parent->IsKindOf(wxCLASSINFO(wxGenericProgressDialog)) &&
                                   request.parent->IsShown());
            // Tested before the style, because this question is a Yes/No box as well and would
            // otherwise get the general answer.
            if (request.message == kCancelQuestion)
                return cancelAnswer;
            return (request.style & wxYES_NO) ? answer : wxOK;
        });
        VxSetWebPageResponder([this](const wxString& address) { pages.push_back(address); });
        // Stands in for the Cancel button: returning false at the value cancelAt asks for the
        // cancel. The value is recorded first, so the cancelled step still appears in progress.
        VxSetUpdateProgressObserver([this](int value) {
            progress.push_back(value);
            return value != cancelAt;
        });
    }

    void TearDown() override
    {
        VxSetUpdateProgressObserver({});
        VxSetWebPageResponder({});
        MainFrameFixture::TearDown();
        // The server goes after the base class's teardown, so it is still there while the fixture
        // shuts down.
        server.reset();
        VxSetWebRequestTimeouts(15, 30);
        VxResetBrowserGlobals();
        gbIsInAutoUpdate = false;
    }

    // Used for installed sets and archived ones alike. A set unpacked from an archive described as
    // 1, 0 therefore matches a list entry of 1;0 and is not offered again by the next check.
    static std::string Description(const std::string& name, const std::string& family, int major,
                                   int minor)
    {
        return fixtures::MakeIconset("<IconSet><Name>" + name + "</Name><Family>" + family +
                                     "</Family><Size>32</Size><Version>" + std::to_string(major) +
                                     "</Version><Subversion>" + std::to_string(minor) +
                                     "</Subversion></IconSet>");
    }

    // The server's two texts; a null list leaves that file out.
    void Serve(const std::string& version, const char* list)
    {
        site.Write("emblemist/updates/application_version_mac.txt", version);
        // A list from an earlier call stays on the site when this one is null. An empty string, on
        // the other hand, writes an empty file that the server delivers.
        if (list)
            site.Write("emblemist/updates/iconset_versions.txt", list);
        // The new server is built before the old one is destroyed, so its address can differ, and
        // the environment has to be set again after each start.
        server = std::make_unique<WebTestServer>(site.Path(), site.File("requests.log"));
        ASSERT_TRUE(server->IsRunning());
        env.Set("EMBLEMIST_UPDATE_SERVER", "http://" + server->Host());
    }

    // The archive of a set "Gamma/<name>" at version 1.0, with one icon and
    // any further entries.
    void Archive(const std::string& zip, const std::string& name,
                 std::vector<fixtures::ZipEntry> more = {})
    {
        // The entry names are relative to the set's own folder: large/icon.svg of the set New ends
        // up as stock/Gamma/New/large/icon.svg.
        std::vector<fixtures::ZipEntry> entries = {
            {"_iconset", Description(name, "Gamma", 1, 0)},
            {"large/icon.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>"},
        };
        // Further entries come last, so a bad path is met after good ones, and the refusal has to
        // leave nothing of those behind.
        entries.insert(entries.end(), more.begin(), more.end());
        site.Write("emblemist/updates/" + zip, fixtures::MakeZip(entries));
    }

    // Runs the check, and the update command it queued.
    void Check(bool automatic)
    {
        // Set for each run, because a finished check clears the flag.
        gbIsInAutoUpdate = automatic;
        wxCommandEvent event(wxEVT_MENU, ID_CHECK_FOR_UPDATES);
        event.SetEventObject(frame);
        // The check itself runs inside this call; the update it queues runs with the pending
        // events. The idle step then deletes windows that were only marked for destruction, so
        // that OpenWindows does not count them.
        frame->ProcessWindowEvent(event);
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }

    wxString Path(const std::string& relative) const { return wxString::FromUTF8(dir.File(relative)); }
    // True for a folder as well as for a file, which the tests use to see that no family folder
    // was left.
    bool Exists(const std::string& relative) const { return wxFileName::Exists(Path(relative)); }
    std::string Requests() const { return TempDir::Read(site.File("requests.log")); }
    size_t RequestsOf(const std::string& path) const
    {
        const std::string log = Requests();
        // Includes the line's end, so a longer path that merely begins with this one does not
        // count.
        const std::string line = "GET /" + path + "\n";
        size_t count = 0;
        for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
            ++count;
        return count;
    }
    bool ShownOverProgress(size_t index) const
    {
        // An index past the last message gives false instead of reading outside the list.
        return index < overProgress.size() && overProgress[index];
    }
    wxString CurrentStockIcons() const
    {
        return gAppConfig->Read("Folders/CurrentStockIcons", wxString());
    }

    // The cast also accepts derived classes, so the toolkit's own progress dialog is counted under
    // its generic base.
    template <class Window>
    static int OpenWindows()
    {
        int count = 0;
        for (wxWindow* top : wxTopLevelWindows)
            if (dynamic_cast<Window*>(top))
                ++count;
        return count;
    }

    TempDir site;
    std::unique_ptr<WebTestServer> server;
    std::vector<wxString> asked;
    std::vector<int> styles;
    // Whether each message was shown over the update's shown progress window.
    std::vector<bool> overProgress;
    std::vector<wxString> pages;
    std::vector<int> progress;
    int answer = wxYES;
    int cancelAnswer = wxYES;
    // Progress values start at 1, so -1 means that Cancel is not pressed.
    int cancelAt = -1;
};

TEST_F(UpdatesTest, AnOutdatedSetIsOfferedAloneAndUnpackedIntoItsNewFolder)
{
    // Line matches its installed version, while New is not installed at all and counts as
    // outdated. The lines end in CR LF here and in a bare LF elsewhere, and both must be read.
    Serve("2;11", "Alpha;Line;line.zip;1;0\r\nGamma;New;new.zip;1;0\r\n");
    Archive("new.zip", "New");
    MakeFrame();
    Check(false);

    // The newer application waits while a set needs an update.
    EXPECT_EQ(asked, std::vector<wxString>{kOneSetQuestion});
    EXPECT_TRUE(Exists("stock/Gamma/New/large/icon.svg"));
    EXPECT_TRUE(Exists("stock/Gamma/New/_iconset"));
    EXPECT_FALSE(Exists("stock/Gamma/New/new.zip"));
    EXPECT_EQ(CurrentStockIcons(), Path("stock/Gamma/New"));
    EXPECT_EQ(progress, std::vector<int>{1});
    // A set that is up to date must not even be downloaded.
    EXPECT_EQ(Requests().find("line.zip"), std::string::npos);
    EXPECT_FALSE(bNewEmblemist);
    EXPECT_EQ(OpenWindows<CheckForUpdateProgressDialog>(), 0);
    EXPECT_EQ(OpenWindows<wxGenericProgressDialog>(), 0);

    // The next check offers the application.
    asked.clear();
    // New now stands at 1.0, so no set is left ahead of the application. Refusing the offer must
    // leave gbUpdateEmblemist unset.
    answer = wxNO;
    Check(false);
    EXPECT_EQ(asked, std::vector<wxString>{
                         "Vendrum Emblemist version 2.11 is available.\n\nDo you want to "
                         "download it now?"});
    EXPECT_FALSE(gbUpdateEmblemist);
}

TEST_F(UpdatesTest, NothingNewIsReportedOnlyWhenTheUserAsked)
{
    // Besides the current set, the list has a line with too few fields and one whose family is
    // "..", which would lead out of the library. That last one claims version 9.9, so it would be
    // offered if the line were accepted.
    Serve("2;10", "Alpha;Line;line.zip;1;0\nAlpha;Line;line.zip;1\n..;Line;x.zip;9;9\n");
    MakeFrame();
    for (bool automatic : {false, true}) {
        asked.clear();
        styles.clear();
        Check(automatic);
        if (automatic) {
            EXPECT_TRUE(asked.empty());
        } else {
            EXPECT_EQ(asked, std::vector<wxString>{kUpToDate});
            EXPECT_EQ(styles, std::vector<int>{wxOK | wxICON_INFORMATION});
        }
        // The check clears the flag itself, in the automatic run too, or a later check from the
        // menu would stay silent.
        EXPECT_FALSE(gbIsInAutoUpdate);
        EXPECT_EQ(OpenWindows<CheckForUpdateProgressDialog>(), 0);
    }
    EXPECT_FALSE(Exists("stock/x.zip"));
}

TEST_F(UpdatesTest, AnUnreachableServerOrFileIsReportedUnlessTheRunIsAutomatic)
{
    struct Case {
        bool serverUp;
        bool withList;
        bool automatic;
        const char* message;
    };
    // The version file is fetched first, so a server that is down gives the version message
    // although a list exists. The list's message needs a server that delivers the version but has
    // no list. A null message stands for an automatic run, which must say nothing.
    const Case cases[] = {
        {false, true, false, kNoVersionFile},
        {false, true, true, nullptr},
        {true, false, false, kNoSetList},
        {true, false, true, nullptr},
    };
    MakeFrame();
    for (const Case& c : cases) {
        asked.clear();
        Serve("2;11", c.withList ? "Gamma;New;new.zip;1;0\n" : nullptr);
        // The environment still names the closed address, so the check really tries to connect and
        // fails.
        if (!c.serverUp)
            server.reset();   // the port is closed now
        Check(c.automatic);
        if (c.message)
            EXPECT_EQ(asked, std::vector<wxString>{c.message});
        else
            EXPECT_TRUE(asked.empty());
        EXPECT_FALSE(gbIsInAutoUpdate);
        EXPECT_FALSE(Exists("stock/Gamma"));
        EXPECT_EQ(OpenWindows<CheckForUpdateProgressDialog>(), 0);
        // Serve does not delete an old list, so without this the cases that need it missing would
        // still find the one written before them.
        wxRemoveFile(wxString::FromUTF8(site.File("emblemist/updates/iconset_versions.txt")));
    }
}

TEST_F(UpdatesTest, AnUnsavedDocumentStopsTheUpdateBeforeAnyDownload)
{
    Serve("2;10", "Gamma;New;new.zip;1;0\n");
    Archive("new.zip", "New");
    MakeFrame();
    ASSERT_NE(frame->GetCurrentDocumentCollection(), nullptr);
    // The mark alone is enough; no edit is needed. The refusal comes after the user has said Yes
    // to the update, which is why two messages are expected, in this order.
    frame->GetCurrentDocumentCollection()->SetModified(true);
    Check(false);

    // The extra parentheses are needed because the preprocessor would split the macro's arguments
    // at the commas inside the braces.
    EXPECT_EQ(asked, (std::vector<wxString>{kOneSetQuestion,
                                            "At least one document is unsaved.\nPlease save "
                                            "all your modified documents before updating."}));
    EXPECT_EQ(Requests().find("new.zip"), std::string::npos);
    EXPECT_FALSE(Exists("stock/Gamma"));
}

TEST_F(UpdatesTest, ThreeSetsMoveTheProgressToFiveAndCloseIt)
{
    Serve("2;10", "Gamma;A;a.zip;1;0\nGamma;B;b.zip;1;0\nGamma;C;c.zip;1;0\n");
    // Adding 32 turns an ASCII capital into its small letter: A is 65 and a is 97, so set A comes
    // from a.zip.
    for (const char* name : {"A", "B", "C"})
        Archive(std::string(1, static_cast<char>(name[0] + 32)) + ".zip", name);
    MakeFrame();
    Check(false);

    EXPECT_EQ(asked, std::vector<wxString>{
                         "3 icon set updates are available.\n\nDo you want to update now?"});
    // Each set takes one step when its archive has arrived and one when it is unpacked, without a
    // report after the last set: n sets give 2n - 1 values, so 3 sets end at 5, 2 sets at 3 and a
    // single set at 1.
    EXPECT_EQ(progress, (std::vector<int>{1, 2, 3, 4, 5}));
    for (const char* set : {"A", "B", "C"}) {
        EXPECT_TRUE(Exists(std::string("stock/Gamma/") + set + "/large/icon.svg")) << set;
        EXPECT_FALSE(Exists(std::string("stock/Gamma/") + set + "/" +
                            static_cast<char>(set[0] + 32) + ".zip"))
            << set;
    }
    // The first set installed becomes current, not the last.
    EXPECT_EQ(CurrentStockIcons(), Path("stock/Gamma/A"));
    EXPECT_EQ(OpenWindows<wxGenericProgressDialog>(), 0);
}

TEST_F(UpdatesTest, CancelAfterTheSecondDownloadKeepsTheFirstSetOnlyWhenConfirmed)
{
    Serve("2;10", "Gamma;A;a.zip;1;0\nGamma;B;b.zip;1;0\nGamma;C;c.zip;1;0\n");
    for (const char* name : {"A", "B", "C"})
        Archive(std::string(1, static_cast<char>(name[0] + 32)) + ".zip", name);
    MakeFrame();
    // Values 1 and 2 belong to set A, arrived and unpacked; 3 is the arrival of b.zip.
    cancelAt = 3;   // after the second archive arrived, before it is unpacked

    cancelAnswer = wxYES;
    Check(false);
    EXPECT_EQ(asked.back(), kCancelQuestion);
    EXPECT_EQ(styles.back(), wxYES_NO | wxICON_EXCLAMATION);
    EXPECT_EQ(progress, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(Exists("stock/Gamma/A/large/icon.svg"));
    // The archive had already arrived, so the cancel has to remove it as well as skip the
    // unpacking.
    EXPECT_FALSE(Exists("stock/Gamma/B/b.zip"));
    EXPECT_FALSE(Exists("stock/Gamma/B/large"));
    EXPECT_EQ(Requests().find("c.zip"), std::string::npos);
    // The tree was not rebuilt and no set was made current.
    EXPECT_EQ(CurrentStockIcons(), Path("stock/Alpha/Line"));
    EXPECT_EQ(OpenWindows<wxGenericProgressDialog>(), 0);

    // Taking Cancel back lets the update of the two sets left run to its end.
    progress.clear();
    // A is installed by now, so this run covers B and C, and the value 3 falls on the arrival of
    // c.zip. Answering No must continue from there and still unpack C.
    cancelAnswer = wxNO;
    Check(false);
    EXPECT_EQ(asked.back(), kCancelQuestion);
    EXPECT_EQ(progress, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(Exists("stock/Gamma/B/large/icon.svg"));
    EXPECT_TRUE(Exists("stock/Gamma/C/large/icon.svg"));
    // B is the first set this second run installed.
    EXPECT_EQ(CurrentStockIcons(), Path("stock/Gamma/B"));
}

TEST_F(UpdatesTest, AnArchiveLeadingOutOfItsFolderIsRefusedAndTheOtherSetsInstall)
{
    Serve("2;10", "Gamma;Bad;bad.zip;1;0\nGamma;Good;good.zip;1;0\n");
    // Seen from stock/Gamma/Bad, the entry would be written to stock/Gamma/evil.txt, the path
    // checked below.
    Archive("bad.zip", "Bad", {{"../evil.txt", "outside"}});
    Archive("good.zip", "Good");
    MakeFrame();
    Check(false);

    EXPECT_EQ(asked, (std::vector<wxString>{
                         "2 icon set updates are available.\n\nDo you want to update now?",
                         "ERROR! Can't install \"bad.zip\"."}));
    EXPECT_FALSE(Exists("stock/Gamma/evil.txt"));
    EXPECT_FALSE(Exists("stock/Gamma/Bad/bad.zip"));
    EXPECT_TRUE(Exists("stock/Gamma/Good/large/icon.svg"));
}

TEST_F(UpdatesTest, AMissingArchiveIsReportedAndTheOtherSetsStillInstall)
{
    // The list names gone.zip but the site has no such file, so a running server cannot deliver
    // it. The user gets the same message as for a failed connection.
    Serve("2;10", "Gamma;Gone;gone.zip;1;0\nGamma;Good;good.zip;1;0\n");
    Archive("good.zip", "Good");
    MakeFrame();
    Check(false);

    EXPECT_EQ(asked, (std::vector<wxString>{
                         "2 icon set updates are available.\n\nDo you want to update now?",
                         "Can't connect to server."}));
    EXPECT_FALSE(Exists("stock/Gamma/Gone/gone.zip"));
    EXPECT_TRUE(Exists("stock/Gamma/Good/large/icon.svg"));
}

TEST_F(UpdatesTest, AnAutomaticRunInstallsOutdatedSetsWithoutAsking)
{
    Serve("2;11", "Gamma;New;new.zip;1;0\n");
    Archive("new.zip", "New");
    gbUpdateAutoApplication = true;
    // The automatic run installs the set without a question although this option is off. Version
    // 2.11 is newer too, but the set goes first, so no download page opens in this run.
    gbUpdateAutoStockIcons = false;
    MakeFrame();
    Check(true);

    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(Exists("stock/Gamma/New/large/icon.svg"));
    EXPECT_FALSE(gbIsInAutoUpdate);
    EXPECT_TRUE(pages.empty());
}

TEST_F(UpdatesTest, AnAcceptedNewerApplicationLeadsToTheDownloadPage)
{
    // Line is current, so the application is what remains to offer. Even an automatic run asks
    // before going to the download page. The minor number is shown with two digits: 3;0 becomes
    // 3.00.
    Serve("3;0", "Alpha;Line;line.zip;1;0\n");
    gbUpdateAutoApplication = true;
    gbUpdateAutoStockIcons = true;
    MakeFrame();
    Check(true);

    EXPECT_EQ(asked, std::vector<wxString>{
                         "Vendrum Emblemist version 3.00 is available.\n\nDo you want to "
                         "download it now?"});
    // The page is not certain to be opened by the time Check returns, so the test lets events run
    // until the hook has seen an address.
    ASSERT_TRUE(RunEventsUntil([this] { return !pages.empty(); }));
    EXPECT_EQ(pages, std::vector<wxString>{"http://" + server->Host() + "/download/em-mac.html"});
    EXPECT_FALSE(gbIsInAutoUpdate);
    EXPECT_FALSE(bNewEmblemist);
}

TEST_F(UpdatesTest, AnEmptySetListIsAnAnswerFetchedOnce)
{
    // The server answers with an empty list: nothing to update, so the
    // newer application is offered.
    Serve("2;11", "");
    MakeFrame();
    answer = wxNO;
    Check(false);
    EXPECT_EQ(asked, std::vector<wxString>{
                         "Vendrum Emblemist version 2.11 is available.\n\nDo you want to "
                         "download it now?"});
    // One request for each file shows that the empty answer was accepted and not taken for a
    // failure to be tried again.
    EXPECT_EQ(RequestsOf("emblemist/updates/iconset_versions.txt"), 1u);
    EXPECT_EQ(RequestsOf("emblemist/updates/application_version_mac.txt"), 1u);

    // Nor is an empty list read as an unreachable server when nothing is new.
    asked.clear();
    // Replaces both texts: with 2;10 the application is no longer newer, so nothing is left to
    // offer.
    Serve("2;10", "");
    Check(false);
    EXPECT_EQ(asked, std::vector<wxString>{kUpToDate});
}

TEST_F(UpdatesTest, AFailedInstallIsToldOverTheProgressWindowAndLeavesTheLibraryAsItWas)
{
    // Line is installed at 1.0; its 2.0 archive leads out of its folder. The
    // new family Gamma's archive is missing, the one of its set Bad is
    // refused too.
    Serve("2;10", "Alpha;Line;line.zip;2;0\nGamma;Gone;gone.zip;1;0\nGamma;Bad;bad.zip;1;0\n");
    // Written by hand because Archive describes sets of Gamma at 1.0. The bad entry follows a new
    // description and a drawing, so unpacking directly into the set would already have changed it
    // when the refusal comes.
    site.Write("emblemist/updates/line.zip",
               fixtures::MakeZip({{"_iconset", Description("Line", "Alpha", 2, 0)},
                                  {"large/icon.svg", "<svg/>"},
                                  {"../evil.txt", "outside"}}));
    // The path starts inside the set and only then climbs out: from stock/Gamma/Bad it leads to
    // stock/evil.txt. Looking at the start of the name would not reveal that.
    Archive("bad.zip", "Bad", {{"large/../../../evil.txt", "outside"}});
    const std::string lineBefore = TempDir::Read(dir.File("stock/Alpha/Line/_iconset"));
    MakeFrame();
    Check(false);

    ASSERT_EQ(asked, (std::vector<wxString>{
                         "3 icon set updates are available.\n\nDo you want to update now?",
                         "ERROR! Can't install \"line.zip\".", "Can't connect to server.",
                         "ERROR! Can't install \"bad.zip\"."}));
    // Starts at 1 because message 0 is the question asked before the update, and so before its
    // progress window exists.
    for (size_t i = 1; i < asked.size(); ++i)
        EXPECT_TRUE(ShownOverProgress(i)) << asked[i];
    // The installed set is as it was, and no folder was left of the others.
    EXPECT_EQ(TempDir::Read(dir.File("stock/Alpha/Line/_iconset")), lineBefore);
    EXPECT_FALSE(Exists("stock/Alpha/Line/large"));
    EXPECT_FALSE(Exists("stock/Alpha/Line/line.zip"));
    // The family did not exist before and neither of its sets could be installed, so its folder
    // has to go along with theirs.
    EXPECT_FALSE(Exists("stock/Gamma"));
    EXPECT_FALSE(Exists("stock/Alpha/evil.txt"));
    EXPECT_EQ(OpenWindows<wxGenericProgressDialog>(), 0);
}

TEST_F(UpdatesTest, TheCancelQuestionIsAskedOverTheProgressWindow)
{
    Serve("2;10", "Gamma;A;a.zip;1;0\nGamma;B;b.zip;1;0\n");
    Archive("a.zip", "A");
    Archive("b.zip", "B");
    MakeFrame();
    // The first archive has arrived at this value but is not yet unpacked, so the cancel leaves
    // nothing installed.
    cancelAt = 1;
    cancelAnswer = wxYES;
    Check(false);
    // Stops the test here if the last message is another one, as the index used next relies on it.
    ASSERT_EQ(asked.back(), kCancelQuestion);
    EXPECT_TRUE(ShownOverProgress(asked.size() - 1));
    // Nothing was installed: no folder is left of the new family.
    EXPECT_FALSE(Exists("stock/Gamma"));
}

} // namespace
