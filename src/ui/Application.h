#pragma once

// The application object of the window run (and of the usage page): start-up,
// command line, single instance and shutdown. A generation from the command
// line runs without the window system (ConsoleApplication.h). The main
// window and the dialogs live in higher layers; they register themselves
// (MainWindowHost.h, VxSetCmdLineUsageDialogFunction) before the toolkit
// starts the application.

#include <functional>
#include <memory>

#include <wx/app.h>

#include "app/SingleInstance.h"
#include "app/StartupChecks.h"
#include "app/StartupSteps.h"

class wxCmdLineParser;

class EmblemistApp : public wxApp {
public:
    EmblemistApp();
    ~EmblemistApp() override;

    bool OnInit() override;
    int OnExit() override;
    void OnInitCmdLine(wxCmdLineParser& parser) override;
    bool OnCmdLineParsed(wxCmdLineParser& parser) override;
    bool OnCmdLineHelp(wxCmdLineParser& parser) override;

    // A document the desktop asks the running program to open. GTK delivers
    // such documents as command-line paths instead, so nothing calls it there.
    void MacOpenFile(const wxString& fileName);

    // Replaces the main window by a new one with the same title, size and style.
    void RecreateGUI();

    // Configuration load and save of the shell (AppConfig.h).
    void LoadAppConfig();
    void SaveAppConfig();

private:
    // Steps of OnInit, in order.
    bool HandOverToRunningInstance();
    void SetupIdentityAndConfiguration();
    void FixAppearance();
    bool CreateMainWindow();
    void PostFirstCommand();

    std::unique_ptr<wxSingleInstanceChecker> m_checker;
    std::unique_ptr<stServer> m_server;
};

wxDECLARE_APP(EmblemistApp);

// The command-line usage page, shown modally without a parent when the
// command line asks for help. Registered by the dialogs layer.
void VxSetCmdLineUsageDialogFunction(std::function<void()> show);
