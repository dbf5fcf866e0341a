#pragma once

// The application object of a command-line generation: the toolkit without
// its window system, so that a run needs no display. It parses the same
// command line as the window run, checks it, opens the configuration, runs
// the generation registered by the program's entry and saves the
// configuration at exit. It takes no part in the single-instance hand-over:
// every command-line run is a process of its own, beside a running window
// and beside other command-line runs.

#include <functional>

#include <wx/app.h>

class wxCmdLineParser;

class EmblemistConsoleApp : public wxAppConsole {
public:
    bool OnInit() override;
    int OnRun() override;
    int OnExit() override;
    void OnInitCmdLine(wxCmdLineParser& parser) override;
    bool OnCmdLineParsed(wxCmdLineParser& parser) override;
    bool OnCmdLineHelp(wxCmdLineParser& parser) override;

private:
    bool m_configurationOpen = false;
};

// The generation of a command-line run, called once the start-up is done;
// returns the process's exit status. Registered by the program's entry.
void VxSetCommandLineRunFunction(std::function<int()> run);

// A check of the command line that needs the layers above the shell, made
// after the start-up's own checks: a non-empty line refuses the command line.
// Registered by the program's entry.
void VxSetCommandLineCheckFunction(std::function<wxString()> check);

// Runs the program as EmblemistConsoleApp through the toolkit's entry and
// returns the exit status: 0 after a generation that wrote what was asked
// (or had nothing to write) and after the usage text, 1 after a failed
// generation, 255 when the command line is refused.
int VxRunConsoleApplication(int argc, char** argv);
