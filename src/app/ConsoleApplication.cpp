/*
 * Carries a generation from the command line to an exit status without a window. The run and check
 * functions are registered first; VxRunConsoleApplication then enters the toolkit, which calls
 * OnInit, OnRun and OnExit in turn. What the command line asked for reaches these steps through
 * the command-line globals.
 */
#include "app/ConsoleApplication.h"

#include <cstdio>
#include <utility>

#include <wx/cmdline.h>

#include "app/CommandLine.h"
#include "app/CommandLineGlobals.h"
#include "app/StartupChecks.h"
#include "app/StartupSteps.h"
#include "app/Utf8Text.h"

namespace {

// A function-local static is built on first use, so registering does not depend on the order in
// which files initialise their globals.
std::function<int()>& RunFunction()
{
    static std::function<int()> run;
    return run;
}

std::function<wxString()>& CheckFunction()
{
    static std::function<wxString()> check;
    return check;
}

wxAppConsole* CreateConsoleApp()
{
    return new EmblemistConsoleApp;
}

} // namespace

void VxSetCommandLineRunFunction(std::function<int()> run)
{
    RunFunction() = std::move(run);
}

void VxSetCommandLineCheckFunction(std::function<wxString()> check)
{
    CheckFunction() = std::move(check);
}

int VxRunConsoleApplication(int argc, char** argv)
{
    // In place of the window run's application object, which the program
    // registers with the toolkit by default.
    wxAppConsole::SetInitializerFunction(CreateConsoleApp);
    VxUseUtf8Text();
    return VxToolkitEntryUtf8(argc, argv);
}

bool EmblemistConsoleApp::OnInit()
{
    VxQuietToolkitOutput();
    // The base class parses the command line here and calls the three command-line overrides
    // below, so the globals can be read only after it returns.
    if (!wxAppConsole::OnInit())
        return false;
    if (gbShowCommandLineHelp)
        return true;

    VxSetExecutablePaths();
    wxString error = VxCheckCommandLineRun(gsCommandLineCollection, gsCommandLineDestinationFolder);
    // Asked only when the start-up's own checks passed, so one message at most is printed.
    if (error.empty() && CheckFunction())
        error = CheckFunction()();
    if (!error.empty()) {
        VxPrintCommandLineMessage(error);
        return false;
    }
    VxOpenConfiguration();
    // Stays false after the help switch, so that OnExit does not close a configuration that was
    // never opened.
    m_configurationOpen = true;
    return true;
}

int EmblemistConsoleApp::OnRun()
{
    if (gbShowCommandLineHelp)
        return 0;
    // Without its settings a run would look for the library elsewhere.
    if (!VxSettingsFileProblemLine().empty()) {
        VxPrintCommandLineMessage("Error: " + VxSettingsFileProblemLine());
        return 1;
    }
    // With no function registered the run counts as failed.
    return RunFunction() ? RunFunction()() : 1;
}

int EmblemistConsoleApp::OnExit()
{
    if (m_configurationOpen)
        VxCloseConfiguration();
    m_configurationOpen = false;
    return wxAppConsole::OnExit();
}

void EmblemistConsoleApp::OnInitCmdLine(wxCmdLineParser& parser)
{
    wxAppConsole::OnInitCmdLine(parser);
    VxDeclareCommandLine(parser);
}

bool EmblemistConsoleApp::OnCmdLineParsed(wxCmdLineParser& parser)
{
    wxAppConsole::OnCmdLineParsed(parser);
    return VxApplyParsedCommandLine(parser);
}

bool EmblemistConsoleApp::OnCmdLineHelp(wxCmdLineParser& parser)
{
    // Without a display the usage page cannot be shown: its text goes to
    // standard output, as a tool's help does.
    VxApplyCommandLineHelp();
    const wxString text = parser.GetUsageString() + "\n" + kVxRasterSizeUsage + "\n";
    const wxScopedCharBuffer usage = text.utf8_str();
    std::fwrite(usage.data(), 1, usage.length(), stdout);
    std::fflush(stdout);
    // Lets OnInit go on, so that help ends with status 0 through OnRun; false would end the
    // start-up as a refusal.
    return true;
}
