/*
 * Covers how a second start of the program reaches the instance already running, and when it must
 * not. The fixture plays the running instance inside the test process, with a fake main window
 * that records requests, the single-instance lock and the server. Some tests call the request and
 * acceptance functions directly; others launch the built program as a child process. Both
 * processes use the same private runtime folder, so the child meets this instance and not one the
 * user has open. The outcome is read from the fake window's records and the collected messages.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/msgdlg.h>

#include "FakeMainWindow.h"
#include "support/ProgramRun.h"
#include "app/MessageBox.h"
#include "app/SingleInstance.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace {

// A running instance inside the test process: the fake main window, the
// single-instance lock and the server, all under a private runtime folder.
class RunningInstance : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_environment = PrivateUserEnvironment(m_root.Path());
        // The child processes get this folder through m_environment; setting it here as well makes
        // both sides look for the lock and the server in the same place.
        m_env.Set("XDG_RUNTIME_DIR", m_environment["XDG_RUNTIME_DIR"]);
        m_window = new FakeMainWindow;
        VxSetMainWindow(m_window);
        // Message boxes are recorded and answered with wxOK, so an error does not open a dialog
        // that would block the test.
        VxSetMessageBoxResponder([this](const vxMessageBoxRequest& request, bool&) {
            m_messages.push_back(request);
            return wxOK;
        });
    }

    // The responder goes first because it captures the fixture. The server is stopped before the
    // lock is given up, so the lock is not free while the server is still there.
    void TearDown() override
    {
        VxSetMessageBoxResponder(nullptr);
        m_server.reset();
        m_checker.reset();
        m_window->Destroy();
        wxTheApp->Yield(true);
        // The window has to be really deleted by now, which the Yield allows: the global pointer
        // is expected to be null without being reset here.
        EXPECT_EQ(gpAppMainWindow, nullptr);
    }

    // Takes the lock before starting the server, the order of a first start. A failed assertion
    // leaves just this function, not the test that called it.
    void StartServing()
    {
        m_checker = VxCreateSingleInstanceChecker();
        ASSERT_TRUE(m_checker);
        ASSERT_FALSE(m_checker->IsAnotherRunning());
        m_server = VxStartInstanceServer();
        ASSERT_TRUE(m_server);
    }

    // Declared first and so destroyed last, after the members that rely on the folder.
    TempDir m_root;
    std::map<std::string, std::string> m_environment;
    ScopedEnv m_env;
    // Not held by a smart pointer, since a top-level window is deleted through Destroy.
    FakeMainWindow* m_window = nullptr;
    std::unique_ptr<wxSingleInstanceChecker> m_checker;
    std::unique_ptr<stServer> m_server;
    std::vector<vxMessageBoxRequest> m_messages;
};

// The first request finds no page to activate, so it opens the document; the second finds the
// page. That gives two activations, one opening and two raises. An empty request just raises the
// window, and a document that cannot be opened leads to one error message.
TEST_F(RunningInstance, ARequestShowsTheDocumentItsPageOrANewOne)
{
    m_window->openable = {"/docs/a.vxicp"};
    VxHandleInstanceRequest("/docs/a.vxicp");
    VxHandleInstanceRequest("/docs/a.vxicp");
    EXPECT_EQ(m_window->opened, std::vector<wxString>{"/docs/a.vxicp"});
    EXPECT_EQ(m_window->activated, (std::vector<wxString>{"/docs/a.vxicp", "/docs/a.vxicp"}));
    EXPECT_TRUE(m_messages.empty());
    EXPECT_EQ(m_window->raised, 2);

    VxHandleInstanceRequest("");
    EXPECT_EQ(m_window->raised, 3);
    EXPECT_EQ(m_window->opened.size(), 1u);
    EXPECT_EQ(m_window->activated.size(), 2u);

    VxHandleInstanceRequest("/docs/broken.vxicp");
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].message, "File not found or Error while parsing the document.");
    EXPECT_EQ(m_messages[0].style, wxOK | wxICON_ERROR);
    EXPECT_FALSE(m_messages[0].withDontShowAgain);
}

TEST_F(RunningInstance, TheServerAcceptsItsTopicInAnyCaseAndNothingElse)
{
    for (const char* topic : {"emblemist", "Emblemist", "EMBLEMIST"})
        EXPECT_TRUE(VxAcceptsInstanceConnection(topic)) << topic;
    // This server is not started; its accept handler is called directly, and a null connection
    // means refusal.
    stServer server;
    for (const char* topic : {"", "other", "emblemist2"}) {
        EXPECT_FALSE(VxAcceptsInstanceConnection(topic)) << topic;
        EXPECT_EQ(server.OnAcceptConnection(topic), nullptr) << topic;
    }
}

TEST_F(RunningInstance, TheServerRefusesWhileAModalDialogIsOpen)
{
    stServer server;
    wxDialog dialog(m_window, wxID_ANY, "Preferences");
    bool refused = false;
    bool shownModal = false;
    // Queued before ShowModal so that it runs inside the modal loop, where the refusal must apply.
    // It ends the dialog itself, or ShowModal would not return.
    dialog.CallAfter([&] {
        shownModal = VxIsModalDialogShown();
        refused = !VxAcceptsInstanceConnection("emblemist") &&
                  server.OnAcceptConnection("emblemist") == nullptr;
        dialog.EndModal(wxID_CANCEL);
    });
    dialog.ShowModal();
    EXPECT_TRUE(shownModal);
    EXPECT_TRUE(refused);
    // Once the dialog has ended, the same topic is accepted again, so the refusal came from the
    // open dialog.
    EXPECT_FALSE(VxIsModalDialogShown());
    EXPECT_TRUE(VxAcceptsInstanceConnection("emblemist"));
}

TEST_F(RunningInstance, ASecondStartHandsOverItsFirstDocumentAndEnds)
{
    const std::string program = EmblemistProgramPath();
    if (program.empty())
        GTEST_SKIP() << "the program is not built";
    StartServing();
    // The spaces in the folder and file name show that the path arrives whole. The fake window
    // just looks the path up in openable.
    const std::string first = m_root.File("my docs/first one.vxicp");
    m_window->openable = {wxString::FromUTF8(first)};

    const ProgramRunResult run =
        RunProgram(program, {first, m_root.File("second.vxicp")}, m_environment);
    ASSERT_TRUE(run.started);
    EXPECT_TRUE(run.finished) << run.standardError;
    EXPECT_EQ(run.standardError, "");
    // Give the connection's last events a chance to arrive.
    for (int i = 0; i < 20 && m_window->opened.empty(); ++i)
        wxTheApp->Yield(true);
    // The request tries to activate a page before opening the file, so the path turns up in both
    // lists. The second document is in neither.
    EXPECT_EQ(m_window->activated, std::vector<wxString>{wxString::FromUTF8(first)});
    EXPECT_EQ(m_window->opened, std::vector<wxString>{wxString::FromUTF8(first)});
    EXPECT_TRUE(m_messages.empty());
    // Nothing of the second start's own was written.
    EXPECT_TRUE(TempDir::Read(m_environment["XDG_CONFIG_HOME"] + "/Emblemist.ini").empty());
}

// Generation from the command line has to work beside the running instance: it succeeds in its own
// process and leaves the fake window untouched.
TEST_F(RunningInstance, ACommandLineRunBesideAnInstanceIsAProcessOfItsOwn)
{
    const std::string program = EmblemistProgramPath();
    if (program.empty())
        GTEST_SKIP() << "the program is not built";
    StartServing();
    const std::string collection = m_root.Write(
        "c.vxicp", "<?xml version=\"1.0\"?><VendrumIconCollection><Name>c</Name></VendrumIconCollection>");
    const std::string destination = m_root.File("out");

    // With and without a display: the run neither hands over nor raises the
    // running window, and ends by itself.
    std::map<std::string, std::string> withoutDisplay = m_environment;
    // Without this variable the child has no X display to connect to, so the run must get by
    // without one.
    withoutDisplay.erase("DISPLAY");
    for (const auto* environment : {&m_environment, &withoutDisplay}) {
        // The trailing document name would turn up in opened or activated if the run handed it
        // over.
        const ProgramRunResult generation = RunProgram(
            program, {"-g", collection, "-d", destination, "-svg", "doc.vxicp"}, *environment);
        ASSERT_TRUE(generation.finished) << generation.standardError;
        EXPECT_EQ(generation.standardError, "");
        EXPECT_EQ(generation.exitStatus, 0);
    }
    // Gives a request that was sent by mistake the chance to arrive before the counts are checked.
    wxTheApp->Yield(true);
    EXPECT_EQ(m_window->raised, 0);
    EXPECT_TRUE(m_window->opened.empty());
    EXPECT_TRUE(m_window->activated.empty());
}

// The usage is text on standard output: the running window is left alone.
TEST_F(RunningInstance, AHelpRequestWhileAnInstanceRunsPrintsTheUsage)
{
    const std::string program = EmblemistProgramPath();
    if (program.empty())
        GTEST_SKIP() << "the program is not built";
    StartServing();

    const ProgramRunResult help = RunProgram(program, {"-h", "doc.vxicp"}, m_environment);
    ASSERT_TRUE(help.finished) << help.standardError;
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_EQ(help.standardError, "");
    // Searching backwards from position 0 can match at the very start only, so this tests that the
    // output begins with the usage line.
    EXPECT_EQ(help.standardOutput.rfind("Usage: emblemist", 0), 0u) << help.standardOutput;

    // Nothing is expected to arrive, so there is no condition to stop on; the loop runs its full
    // 20 rounds to let a stray request show itself.
    for (int i = 0; i < 20; ++i)
        wxTheApp->Yield(true);
    EXPECT_EQ(m_window->raised, 0);
    EXPECT_TRUE(m_window->opened.empty());
    EXPECT_TRUE(m_window->activated.empty());
}

} // namespace
