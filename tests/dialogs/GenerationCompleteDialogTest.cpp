/*
 * Checks the notice shown when icon generation ends: when it appears, which window it belongs to,
 * and what each way of leaving it stores. RunNotice does the driving: it queues a step, makes the
 * call that may open the modal dialog, and lets the step tick the box and leave from inside the
 * modal loop. The state under test is process-wide (the show flag, the command-line flag and the
 * export folder), so the fixture resets it around each test. The last test puts a recording script
 * in place of the file manager to see the exact argument it is given.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>

#include "FakeMainWindow.h"
#include "app/CommandLineGlobals.h"
#include "app/GenerationOptions.h"
#include "app/InterfaceOptions.h"
#include "dialogs/GenerationCompleteDialog.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace {

// How the user leaves the dialog.
enum class Exit { Close, Escape, CloseBox, OpenFolder };

// Holds what was seen while the notice was open, for checks after it has gone. If no notice
// appeared, shown stays false and parent stays null.
struct Shown {
    bool shown = false;
    wxWindow* parent = nullptr;
    wxString title;
};

// Runs `call` while a queued step finds the open notice, ticks its box as
// told and leaves it the given way.
Shown RunNotice(const std::function<void()>& call, bool tick, Exit exit)
{
    Shown seen;
    // The step captures locals by reference, so it must have run before this function returns.
    // Usually the notice's modal loop runs it; otherwise the processing of pending events after
    // the call does.
    wxTheApp->CallAfter([&] {
        for (wxWindow* top : wxTopLevelWindows) {
            // Other top-level windows may exist, so the step acts on a notice that is in its modal
            // loop and passes over the rest.
            auto* dialog = dynamic_cast<vxInfoEndOfGenerationDialog*>(top);
            if (!dialog || !dialog->IsModal())
                continue;
            seen.shown = true;
            seen.parent = dialog->GetParent();
            seen.title = dialog->GetTitle();
            auto* box = dynamic_cast<wxCheckBox*>(dialog->FindWindow(ID_INFOENDGEN_DONTSHOW));
            // The box has to be set before leaving, because its state is read when the dialog
            // ends.
            box->SetValue(tick);
            switch (exit) {
            case Exit::Close: {
                wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
                dialog->ProcessWindowEvent(click);
                break;
            }
            case Exit::OpenFolder: {
                wxCommandEvent click(wxEVT_BUTTON, ID_INFOENDGEN_OPENFOLDER);
                dialog->ProcessWindowEvent(click);
                break;
            }
            case Exit::Escape: {
                // Escape is delivered as a char hook event, the stage at which a dialog looks for
                // its cancelling key.
                wxKeyEvent key(wxEVT_CHAR_HOOK);
                key.m_keyCode = WXK_ESCAPE;
                dialog->ProcessWindowEvent(key);
                break;
            }
            case Exit::CloseBox:
                dialog->Close();
                break;
            }
        }
    });
    call();
    // A notice that was never shown leaves the queued step behind.
    wxTheApp->ProcessPendingEvents();
    return seen;
}

// Both flags start from the state in which the notice appears, and TearDown puts them back so that
// a test that ticked the box cannot hide the notice from the next one.
class GenerationCompleteDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        gbShowInfoEndOfGeneration = true;
        gbCommandLineMode = false;
    }
    void TearDown() override
    {
        gbShowInfoEndOfGeneration = true;
        gbCommandLineMode = false;
        gsExportFolder.clear();
    }
};

// The tick is chosen so that a notice shown by mistake would also flip the flag: unticked would
// turn false into true, ticked would turn true into false.
TEST_F(GenerationCompleteDialog, ShowsNothingWhenSwitchedOffOrInACommandLineRun)
{
    gbShowInfoEndOfGeneration = false;
    EXPECT_FALSE(RunNotice([] { InfoEndOfGeneration(); }, false, Exit::Close).shown);
    EXPECT_FALSE(gbShowInfoEndOfGeneration);

    gbShowInfoEndOfGeneration = true;
    gbCommandLineMode = true;
    EXPECT_FALSE(RunNotice([] { InfoEndOfGeneration(); }, true, Exit::Close).shown);
    EXPECT_TRUE(gbShowInfoEndOfGeneration);
}

TEST_F(GenerationCompleteDialog, EveryWayOutStoresTheNegatedCheckBox)
{
    for (Exit exit : {Exit::Close, Exit::Escape, Exit::CloseBox}) {
        for (bool tick : {true, false}) {
            // A ticked pass leaves the flag false, and the next call would then show nothing, so
            // it is set again for each of the six combinations.
            gbShowInfoEndOfGeneration = true;
            const Shown seen = RunNotice([] { InfoEndOfGeneration(); }, tick, exit);
            ASSERT_TRUE(seen.shown);
            EXPECT_EQ(seen.title, "Icon Creation Complete");
            EXPECT_EQ(gbShowInfoEndOfGeneration, !tick)
                << "exit " << static_cast<int>(exit) << ", ticked " << tick;
        }
    }
}

TEST_F(GenerationCompleteDialog, WithoutAParentTheNoticeBelongsToTheMainWindow)
{
    auto* window = new FakeMainWindow;
    VxSetMainWindow(window);
    EXPECT_EQ(RunNotice([] { InfoEndOfGeneration(nullptr); }, false, Exit::Close).parent, window);

    auto* other = new wxFrame(nullptr, wxID_ANY, "other");
    EXPECT_EQ(RunNotice([&] { InfoEndOfGeneration(other); }, false, Exit::Close).parent, other);
    // Destroy only schedules a frame for deletion; the Yield lets that happen before the test
    // ends.
    other->Destroy();
    window->Destroy();
    wxTheApp->Yield(true);
    VxSetMainWindow(nullptr);
}

TEST_F(GenerationCompleteDialog, OpenFolderGivesTheFolderToTheFileManagerAsOneArgument)
{
    TempDir dir;
    const std::string record = dir.File("record");
    // The script writes its argument count on one line, then each argument ended by a zero byte.
    // It writes to a ".part" file and renames it, so the waiting loop cannot read a half-written
    // record.
    const std::string recorder = dir.Write(
        "bin/xdg-open", "#!/bin/sh\n{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '%s\\0' \"$a\"; "
                        "done; } > '" + record + ".part' && /bin/mv '" + record + ".part' '" +
                            record + "'\n");
    ::chmod(recorder.c_str(), 0755);
    ScopedEnv env;
    // The script's folder goes first in the search path, so it is found ahead of an installed
    // xdg-open.
    env.Set("PATH", dir.File("bin") + ":" + (getenv("PATH") ? getenv("PATH") : ""));
    // Spaces and quotes in the name would split or alter the argument if it were pasted unquoted
    // into a command line.
    const std::string folder = dir.File("out \"q\" dir");
    gsExportFolder = wxString::FromUTF8(folder);

    for (bool tick : {true, false}) {
        ::unlink(record.c_str());
        gbShowInfoEndOfGeneration = true;
        ASSERT_TRUE(RunNotice([] { InfoEndOfGeneration(); }, tick, Exit::OpenFolder).shown);
        EXPECT_EQ(gbShowInfoEndOfGeneration, !tick);
        std::string recorded;
        // The script runs as a process of its own and may finish after the notice has closed, so
        // the loop polls up to 1000 times with 10 ms pauses, about ten seconds.
        for (int i = 0; i < 1000 && recorded.empty(); ++i) {
            if (::access(record.c_str(), F_OK) == 0)
                recorded = TempDir::Read(record);
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_EQ(recorded, "1\n" + folder + std::string(1, '\0'));
    }
}

} // namespace
