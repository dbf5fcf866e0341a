#pragma once

// A real main window built in-process for a private user (HOME and the XDG
// folders in a temporary folder), torn down with the seams reset.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <functional>
#include <string>

#include "app/AppConfig.h"
#include "app/FileDialogs.h"
#include "app/LibraryProblems.h"
#include "app/MessageBox.h"
#include "app/ConfigStore.h"
#include "app/OptionGlobals.h"
#include "mainframe/MainFrame.h"
#include "support/ScopedEnv.h"
#include "support/WidgetImage.h"
#include "support/TempDir.h"

class MainFrameFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        env.Set("HOME", dir.Path())
            .Set("XDG_CONFIG_HOME", dir.File("config"))
            .Set("XDG_DATA_HOME", dir.File("data"))
            .Set("XDG_CACHE_HOME", dir.File("cache"));
        // The program runs with the toolkit's log off; a log window would
        // wait for a click.
        wxLog::EnableLogging(false);
        ResetOptionGlobals();
        gAppConfig = VxCreateAppConfig();
        VxRegisterMainFrame();
    }

    void TearDown() override
    {
        VxSetMessageBoxResponder({});
        VxSetFileDialogResponder({});
        if (pAppFrame)
            pAppFrame->Destroy();
        wxTheApp->ProcessIdle();
        // Library problems a failed test left unsaid would open a real
        // message over the next test's window and wait for a click.
        VxTakeLibraryProblems();
        delete gAppConfig;
        gAppConfig = nullptr;
    }

    MainFrame* MakeFrame()
    {
        frame = new MainFrame(nullptr, wxID_ANY, "Vendrum Emblemist", wxDefaultPosition,
                              wxSize(800, 600));
        return frame;
    }

    // Starts the window on the icon-set tree's node of a folder inside the
    // temporary folder and lets the first tick fill the panes.
    void OpenOnIconSet(const std::string& folder)
    {
        gAppConfig->Write("Folders/CurrentStockIcons", wxString::FromUTF8(dir.File(folder)));
        MakeFrame();
        ASSERT_TRUE(RunTick());
    }

    // Runs events until the window's tick has refilled the icon and overlay
    // panes and shown the family page, as far as they were asked for.
    bool RunTick()
    {
        return RunEventsUntil([this] {
            return !frame->m_bRefreshIconList && !frame->m_bRefreshOverlayList &&
                   !frame->m_bShowIntroPage;
        });
    }

    // Runs a menu command as the menu would.
    void Command(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
    }

    // What the window's update handlers say of a command.
    wxUpdateUIEvent UpdateUI(int id)
    {
        wxUpdateUIEvent event(id);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
        return event;
    }

    TempDir dir;
    ScopedEnv env;
    MainFrame* frame = nullptr;
};
