// Text fetches and file downloads against local servers started by the test
// (nothing leaves the machine), and the helpers beside them.

#include "app/HttpDownloads.h"
#include "app/MessageBox.h"
#include "app/UpdateOptions.h"
#include "platform/WebRequest.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "support/WebTestServer.h"

#include <gtest/gtest.h>

#include <dirent.h>

#include <wx/app.h>
#include <wx/filefn.h>

namespace {

// Names in a folder, sorted.
std::vector<std::string> FolderNames(const std::string& folder)
{
    // A folder that cannot be opened gives an empty list, just as an empty folder does.
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Overlapping matches count too, because the search resumes one character after the last hit: "aa"
// is found twice in "aaa".
size_t CountOf(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Shared setup for the transfer tests. The servers are given m_root, while logs, certificates and
// keys go to m_out, so a test's own output does not land among the served files.
class HttpDownloadsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A proxy in the test machine's environment must not see these.
        m_env.Unset("http_proxy").Unset("https_proxy").Unset("HTTPS_PROXY").Unset("ALL_PROXY")
            .Unset("all_proxy");
        m_root.Write("version.txt", "2;11");
        m_root.Write("sets.zip", std::string(300000, 'z'));
        // Short limits keep requests to a silent server from holding up the run. TearDown sets 15
        // and 30 for whatever runs next.
        VxSetWebRequestTimeouts(5, 1);
    }
    void TearDown() override
    {
        // The responder set by AnswerCancel holds a pointer to this fixture, so it must be dropped
        // before the fixture is destroyed.
        VxSetMessageBoxResponder({});
        VxSetWebRequestTimeouts(15, 30);
    }

    // Answers the cancel question with `answer`, counting the questions.
    void AnswerCancel(int answer)
    {
        VxSetMessageBoxResponder([this, answer](const vxMessageBoxRequest& request, bool&) {
            m_questions.push_back(request.message);
            return answer;
        });
        // The flag is not raised here but queued until pending events are next processed, which
        // lets the caller start its download first. This needs a running application object.
        wxAppConsole::GetInstance()->CallAfter([] { gbWebRequestStopRequested = true; });
    }

    ScopedEnv m_env;
    TempDir m_root;
    TempDir m_out;
    // The text of each question asked, in order, so that a test can check both wording and number.
    std::vector<wxString> m_questions;
};

TEST_F(HttpDownloadsTest, TextFetchOverHttpReturnsTheBodyAndRetriesAMissingFileOnce)
{
    WebTestServer server(m_root.Path(), m_out.File("log"));
    ASSERT_TRUE(server.IsRunning());

    EXPECT_EQ(vxGetHttpUrlString(server.Host(), "/version.txt", false), "2;11");
    EXPECT_EQ(gbWebRequestLastError, 0);

    EXPECT_EQ(vxGetHttpUrlString(server.Host(), "/missing.txt", false), "");
    EXPECT_EQ(gbWebRequestLastError, 1);
    // The two requests are the first try and its one repeat. The line end in the search text keeps
    // longer paths from being counted.
    EXPECT_EQ(CountOf(server.Log(), "GET /missing.txt\n"), 2u);
}

TEST_F(HttpDownloadsTest, RefusedStatusesAndSilentServersEndAsFailures)
{
    WebTestServer server(m_root.Path(), m_out.File("log"));
    ASSERT_TRUE(server.IsRunning());
    // The first three paths answer with a refusal, while /hang ends through the time limit. The
    // caller sees the same empty text and error 1 for both.
    for (const char* path : {"/status/401", "/status/407", "/status/500", "/hang"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(vxGetHttpUrlString(server.Host(), path, false), "");
        EXPECT_EQ(gbWebRequestLastError, 1);
    }
}

TEST_F(HttpDownloadsTest, HttpsChecksTheCertificateAndIsNeverRetriedOverHttp)
{
    const std::string certificate = m_out.File("cert.pem");
    const std::string key = m_out.File("key.pem");
    ASSERT_TRUE(MakeLocalCertificate(certificate, key));
    WebTestServer server(m_root.Path(), m_out.File("log"), certificate, key);
    ASSERT_TRUE(server.IsRunning());

    // Unknown issuer: refused, and not asked again over http.
    EXPECT_EQ(vxGetHttpUrlString(server.Host(), "/version.txt", true), "");
    // The transfer breaks off at the certificate, before a request is sent, so the log must still
    // be empty.
    EXPECT_EQ(server.Log(), "");

    // Naming the server's own certificate as the bundle is the only change, so the success that
    // follows is due to it.
    m_env.Set("EMBLEMIST_CA_BUNDLE", certificate);
    EXPECT_EQ(vxGetHttpUrlString(server.Host(), "/version.txt", true), "2;11");
    EXPECT_EQ(vxGetHttpUrlString(server.Host(), "/missing.txt", true), "");
    EXPECT_EQ(gbWebRequestLastError, 1);
    // Over https a missing file is asked for once, whereas the http test above counts two
    // requests.
    EXPECT_EQ(CountOf(server.Log(), "GET /missing.txt\n"), 1u);
    EXPECT_TRUE(vxGetHttpUrlFile(server.Host(), "/sets.zip", m_out.File("sets.zip"), "", "", true));
}

TEST_F(HttpDownloadsTest, ADownloadReplacesTheFileOnlyWhenItArrivesWhole)
{
    WebTestServer server(m_root.Path(), m_out.File("log"));
    ASSERT_TRUE(server.IsRunning());
    TempDir dest;
    // The old content makes it visible whether a download touched the target.
    const std::string target = dest.Write("sets.zip", "old");

    EXPECT_TRUE(vxGetHttpUrlFile(server.Host(), "/sets.zip", target, "", "", false));
    EXPECT_EQ(gbWebRequestLastError, 0);
    EXPECT_EQ(TempDir::Read(target), std::string(300000, 'z'));

    dest.Write("sets.zip", "old");
    for (const char* path : {"/missing.zip", "/status/500"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(vxGetHttpUrlFile(server.Host(), path, target, "", "", false));
        EXPECT_EQ(gbWebRequestLastError, 1);
        EXPECT_EQ(TempDir::Read(target), "old");
        // Listing the whole folder also reveals a partial file left behind under some other name.
        EXPECT_EQ(FolderNames(dest.Path()), std::vector<std::string>{"sets.zip"});
    }
}

TEST_F(HttpDownloadsTest, CancelConfirmedStopsTheDownloadAndLeavesNoPartialFile)
{
    WebTestServer server(m_root.Path(), m_out.File("log"));
    ASSERT_TRUE(server.IsRunning());
    TempDir dest;
    // The answer has to be in place before the download starts, because that call returns only
    // when the transfer is over.
    AnswerCancel(wxYES);

    EXPECT_FALSE(vxGetHttpUrlFile(server.Host(), "/stall", dest.File("big.zip"), "", "", false));
    // 2 stands for a cancelled transfer, as opposed to 1 for a failed one.
    EXPECT_EQ(gbWebRequestLastError, 2);
    EXPECT_EQ(m_questions, std::vector<wxString>{"Do you really want to cancel download?"});
    EXPECT_TRUE(FolderNames(dest.Path()).empty());
    // A cancelled download is not tried again.
    EXPECT_LE(CountOf(server.Log(), "GET /stall\n"), 1u);
}

TEST_F(HttpDownloadsTest, CancelDeclinedLetsTheDownloadRunOn)
{
    WebTestServer server(m_root.Path(), m_out.File("log"));
    ASSERT_TRUE(server.IsRunning());
    TempDir dest;
    AnswerCancel(wxNO);

    EXPECT_TRUE(vxGetHttpUrlFile(server.Host(), "/late", dest.File("late.zip"), "", "", false));
    EXPECT_EQ(gbWebRequestLastError, 0);
    // One stop request must lead to one question. If the flag stayed up after a "no", the question
    // would come again.
    EXPECT_EQ(m_questions.size(), 1u);
    EXPECT_EQ(TempDir::Read(dest.File("late.zip")), "late");
}

TEST_F(HttpDownloadsTest, PostGoesOverHttpsOnlyOnceAndReturnsTheAnswer)
{
    const std::string certificate = m_out.File("cert.pem");
    const std::string key = m_out.File("key.pem");
    ASSERT_TRUE(MakeLocalCertificate(certificate, key));
    // Separate logs show which of the two servers received the data.
    WebTestServer secure(m_root.Path(), m_out.File("secure.log"), certificate, key);
    WebTestServer plain(m_root.Path(), m_out.File("plain.log"));
    ASSERT_TRUE(secure.IsRunning());
    ASSERT_TRUE(plain.IsRunning());

    // A server that speaks only plain http never sees the data.
    m_env.Set("EMBLEMIST_CA_BUNDLE", certificate);
    EXPECT_EQ(wxHTTP_POST(plain.Host(), "/form", "name=a+b"), "");
    EXPECT_EQ(gbWebRequestLastError, 1);
    EXPECT_EQ(plain.Log(), "");
    // Nor does a transfer that was never https.
    wxEvtHandler sink;
    vxWebRequest clear(&sink, "http://" + plain.Host() + "/form", vxWebRequest::Storage::Text);
    ASSERT_TRUE(clear.IsOk());
    clear.SetPostData("name=a+b");
    // Giving post data to a request with an http address makes the request itself invalid, so
    // Start refuses it as well.
    EXPECT_FALSE(clear.IsOk());
    EXPECT_FALSE(clear.Start());

    EXPECT_EQ(wxHTTP_POST(secure.Host(), "/form", "name=a+b&id=7"), "received: name=a+b&id=7");
    EXPECT_EQ(gbWebRequestLastError, 0);
    // Comparing the whole log also proves that the data was sent only once.
    EXPECT_EQ(secure.Log(), "POST /form (Emblemist) name=a+b&id=7\n");

    // A refused post ends as a failure and is not sent again.
    EXPECT_EQ(wxHTTP_POST(secure.Host(), "/status/500", "x=1"), "");
    EXPECT_EQ(gbWebRequestLastError, 1);
    EXPECT_EQ(CountOf(secure.Log(), "POST /status/500"), 1u);

    // The certificate is checked as for every request.
    m_env.Unset("EMBLEMIST_CA_BUNDLE");
    EXPECT_EQ(wxHTTP_POST(secure.Host(), "/form", "y=2"), "");
    EXPECT_EQ(gbWebRequestLastError, 1);
    // Still two, the /form and /status/500 posts from above. This third one ended at the
    // certificate, before its data was sent.
    EXPECT_EQ(CountOf(secure.Log(), "POST"), 2u);
}

TEST_F(HttpDownloadsTest, PostAndFetchGoThroughTheSameProxyWithTheSameLogin)
{
    WebTestServer proxy(m_root.Path(), m_out.File("log"));
    ASSERT_TRUE(proxy.IsRunning());
    // The exclusion lists are cleared because an entry there could lead the requests past the
    // proxy.
    m_env.Set("https_proxy", "http://" + proxy.Host()).Unset("no_proxy").Unset("NO_PROXY");
    // These settings are globals shared with other tests. Only EXPECT checks stand between here
    // and the restoring lines, so a failed check cannot skip them.
    const bool savedUse = gbProxyWithAuthentication;
    const wxString savedUser = gsProxyAuthenticationUsername;
    const wxString savedPassword = gsProxyAuthenticationPassword;
    gbProxyWithAuthentication = true;
    gsProxyAuthenticationUsername = "user";
    gsProxyAuthenticationPassword = "pw";

    // Names under .invalid never resolve, so these requests can get somewhere only through the
    // proxy. It grants no tunnel, hence the empty results.
    EXPECT_EQ(vxGetHttpUrlString("example.invalid", "/version.txt", true), "");
    const std::string afterFetch = proxy.Log();
    EXPECT_EQ(wxHTTP_POST("example.invalid", "/form", "a=1"), "");
    // The log keeps growing, so cutting off its earlier length leaves just the lines caused by the
    // post.
    const std::string afterPost = proxy.Log().substr(afterFetch.size());

    gbProxyWithAuthentication = savedUse;
    gsProxyAuthenticationUsername = savedUser;
    gsProxyAuthenticationPassword = savedPassword;
    // Asked for a login, each request sends the same one to the proxy.
    const std::string expected = "CONNECT example.invalid:443 -\n"
                                 "CONNECT example.invalid:443 Basic dXNlcjpwdw==\n";
    // Each request makes two attempts: one without a login, logged as "-", and one with it after
    // the proxy has asked.
    EXPECT_EQ(afterFetch, expected);
    EXPECT_EQ(afterPost, expected);
}

TEST(HttpHelpersTest, ProxyAddressesAreReadFromBothForms)
{
    // A bare host:port serves both protocols, while a list with "name=" entries serves only those
    // it names. An entry without a port yields nothing, and neither does an http entry in sixth
    // place.
    const struct {
        const char* text;
        bool http;
        const char* httpHost;
        int httpPort;
        bool ftp;
        const char* ftpHost;
        int ftpPort;
    } cases[] = {
        {"http=proxy:8080;ftp=files:2121", true, "proxy", 8080, true, "files", 2121},
        {"proxy.lan:3128", true, "proxy.lan", 3128, true, "proxy.lan", 3128},
        {"ftp=files:21", false, "", 0, true, "files", 21},
        {"a=1;b=2;c=3;d=4;e=5;http=late:80", false, "", 0, false, "", 0},
        {"http=proxy", false, "", 0, false, "", 0},
        {"", false, "", 0, false, "", 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        wxString host;
        int port = 0;
        EXPECT_EQ(GetHttpProxyAddressAndPort(each.text, host, port), each.http);
        // After a false result, host and port are not checked, so callers should not rely on them.
        if (each.http) {
            EXPECT_EQ(host, each.httpHost);
            EXPECT_EQ(port, each.httpPort);
        }
        // Cleared so that the host found for http cannot pass as the answer for ftp.
        host.clear();
        EXPECT_EQ(GetFtpProxyAddressAndPort(each.text, host, port), each.ftp);
        if (each.ftp) {
            EXPECT_EQ(host, each.ftpHost);
            EXPECT_EQ(port, each.ftpPort);
        }
    }
}

TEST(HttpHelpersTest, BasicAuthorisationValue)
{
    // The value is "Basic " and the base64 form of name, colon and password joined together.
    EXPECT_EQ(vxGenerateAuthString("Aladdin", "open sesame"), "Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==");
}

}  // namespace
