/*
 * Takes the windowed program from start-up to shutdown. OnInit parses the command line, yields to
 * an instance that is already running, opens the configuration, settles the colour mode, creates
 * the main window and posts its first command. Each step relies on the ones before it, and a
 * failed step ends the run. OnExit releases what start-up acquired.
 */
#include "ui/Application.h"

#include <utility>

#include <wx/cmdline.h>
#include <wx/toplevel.h>
#include <wx/intl.h>
#include <wx/settings.h>

#include "app/AppConfig.h"
#include "app/ApplicationGlobals.h"
#include "app/CommandIds.h"
#include "app/CommandLine.h"
#include "app/CommandLineGlobals.h"
#include "app/InterfaceOptions.h"
#include "app/MainWindowHost.h"
#include "app/MessageBox.h"
#include "app/StartupSteps.h"
#include "platform/DarkAppearance.h"
#include "ui/MainWindowCommands.h"
#include "ui/SharedBitmaps.h"

namespace {

// A local static exists from its first use, so the function can be registered before the
// application object starts.
std::function<void()>& UsageDialog()
{
    static std::function<void()> show;
    return show;
}

} // namespace

void VxSetCmdLineUsageDialogFunction(std::function<void()> show)
{
    UsageDialog() = std::move(show);
}

EmblemistApp::EmblemistApp() = default;
EmblemistApp::~EmblemistApp() = default;

bool EmblemistApp::OnInit()
{
    m_checker.reset();
    m_server.reset();

    VxQuietToolkitOutput();
    // The base class parses the command line here and calls OnInitCmdLine, then OnCmdLineParsed or
    // OnCmdLineHelp. Flags set by those handlers can be tested only afterwards.
    if (!wxApp::OnInit())
        return false;
    // A generation runs as a console application (EmblemistConsoleApp); this
    // object carries the window run and the usage page only.
    if (gbCommandLineMode && !gbShowCommandLineHelp)
        return false;

    pApp = this;
    VxSetExecutablePaths();

    if (!HandOverToRunningInstance())
        return false;

    // A server that cannot listen only loses hand-overs to this instance.
    m_server = VxStartInstanceServer();

    SetupIdentityAndConfiguration();
    FixAppearance();
    if (!CreateMainWindow()) {
        // The toolkit does not call OnExit when OnInit returns false, so the clean-up is called by
        // hand.
        OnExit();
        return false;
    }
    PostFirstCommand();
    return true;
}

bool EmblemistApp::HandOverToRunningInstance()
{
    m_checker = VxCreateSingleInstanceChecker();
    // Without a checker the program goes on as if it were the only instance.
    if (!m_checker || !m_checker->IsAnotherRunning())
        return true;

    // Only the first file is handed over; with no file an empty string is sent.
    VxSendToRunningInstance(gsaFilesToOpen.empty() ? wxString() : gsaFilesToOpen[0]);
    m_checker.reset();
    return false;
}

void EmblemistApp::SetupIdentityAndConfiguration()
{
    gLastFocusLocation = 0;
    gbDisplayWhatsNewUpdate = false;
    gScreenWidth = wxSystemSettings::GetMetric(wxSYS_SCREEN_X);
    gScreenHeight = wxSystemSettings::GetMetric(wxSYS_SCREEN_Y);
    VxOpenConfiguration();
    if (!VxSettingsFileProblemLine().empty())
        vxMessageBox(VxSettingsFileProblemLine() +
                         _("\n\nEmblemist starts with its built-in settings and leaves the file as it is."),
                     wxOK | wxICON_ERROR, wxString(), wxString(), nullptr);
}

void EmblemistApp::FixAppearance()
{
    // The system theme counts only when the requested mode is 0; for other values it is not even
    // queried.
    const bool systemDark = gInterfaceColorModeRequested == 0 && vxIsSystemDarkThemeEnabled();
    gInterfaceColorMode = VxResolveInterfaceColorMode(gInterfaceColorModeRequested, systemDark);
    VxApplyDarkAppearance(gInterfaceColorMode == 2);
}

bool EmblemistApp::CreateMainWindow()
{
    vxMainWindowHost* host =
        VxCreateMainWindow(nullptr, wxID_ANY, kVxMainWindowTitle, wxDefaultPosition,
                           wxSize(800, 600), wxDEFAULT_FRAME_STYLE | wxSUNKEN_BORDER);
    if (!host || !host->GetFrame()) {
        VxPrintCommandLineMessage("Emblemist: the main window could not be created.");
        return false;
    }
    wxTopLevelWindow* frame = host->GetFrame();
    SetTopWindow(frame);
    // OnInit lets command-line mode get this far only for the usage page, so the main window stays
    // hidden.
    if (gbCommandLineMode) {
        frame->Hide();
    } else {
        frame->Show(true);
        frame->SetFocus();
        frame->Raise();
    }
    return true;
}

void EmblemistApp::PostFirstCommand()
{
    if (gbShowCommandLineHelp) {
        // The usage page is modal, so the exit command is posted after it closes, or at once when
        // no page is registered.
        if (UsageDialog())
            UsageDialog()();
        VxPostCommandToMainWindow(vxID_EXIT);
    } else {
        VxPostCommandToMainWindow(vxID_DO_PRELIMINARY_TASKS);
    }
}

int EmblemistApp::OnExit()
{
    // Destroying the checker gives up its lock, so a program started from now on does not take
    // this one for a running instance.
    m_checker.reset();
    m_server.reset();
    VxCloseConfiguration();
    deleteGlobalBitmapBundles();
    return wxApp::OnExit();
}

void EmblemistApp::OnInitCmdLine(wxCmdLineParser& parser)
{
    wxApp::OnInitCmdLine(parser);
    VxDeclareCommandLine(parser);
}

bool EmblemistApp::OnCmdLineParsed(wxCmdLineParser& parser)
{
    // The base result is dropped; the program's own verdict decides whether start-up continues.
    wxApp::OnCmdLineParsed(parser);
    return VxApplyParsedCommandLine(parser);
}

bool EmblemistApp::OnCmdLineHelp(wxCmdLineParser& WXUNUSED(parser))
{
    VxApplyCommandLineHelp();
    // True lets start-up go on to the usage page; the toolkit's default handler would end the run.
    return true;
}

void EmblemistApp::MacOpenFile(const wxString& fileName)
{
    // Requests that arrive before the main window exists are ignored.
    if (!gpAppMainWindow)
        return;
    if (!gpAppMainWindow->DoFileOpen(fileName))
        vxMessageBox(_("File not found or Error while parsing the document."),
                     wxOK | wxICON_ERROR, wxString(), wxString(), nullptr);
}

void EmblemistApp::RecreateGUI()
{
    // Title, size and style are copied before Destroy, because the old window must not be used
    // after it.
    wxWindow* old = GetTopWindow();
    const wxString title = old ? old->GetLabel() : wxString(kVxMainWindowTitle);
    const wxSize size = old ? old->GetSize() : wxSize(800, 600);
    const long style = old ? old->GetWindowStyle() : (wxDEFAULT_FRAME_STYLE | wxSUNKEN_BORDER);
    if (old)
        old->Destroy();
    vxMainWindowHost* host =
        VxCreateMainWindow(nullptr, wxID_ANY, title, wxDefaultPosition, size, style);
    if (!host || !host->GetFrame())
        return;
    SetTopWindow(host->GetFrame());
    host->GetFrame()->Show(true);
    host->GetFrame()->SetFocus();
    host->GetFrame()->Raise();
}

// The leading :: picks the free function; without it the method would call itself without end.
void EmblemistApp::LoadAppConfig()
{
    ::LoadAppConfig();
}

void EmblemistApp::SaveAppConfig()
{
    ::SaveAppConfig();
}
