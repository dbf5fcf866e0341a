// "Create Collection Icon Files" (F4) through the real export dialog and the
// real generation-complete notice, driven in-process.

#include "MainFrameFixture.h"

#include <wx/checkbox.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/CommandLineGlobals.h"
#include "app/ConfigStore.h"
#include "dialogs/ExportDialog.h"
#include "dialogs/GenerationCompleteDialog.h"
#include "export/GenerationRun.h"
#include "fixtures/LibraryFixtures.h"
#include "mainframe/CollectionGeneration.h"
#include "mainframe/CommandIds.h"
#include "mainframe/CommandLineRun.h"
#include "mainframe/GenerationDialogsRegistration.h"
#include "support/CollectionDocumentText.h"
#include "support/FileTrees.h"

namespace {

namespace fs = std::filesystem;

// Two items, each with a large and a small file in the test library, so an export in one format
// makes four files.
const std::string kCollection = CollectionDocumentText(
    "Road", CollectionItemText("A", "a.vxvi", "F", "S") + CollectionItemText("B", "b.vxvi", "F", "S"));

// Finds the first top-level window of type T that is in its modal loop, or nullptr. A dialog that
// has been created but is not yet running modally is passed over.
template <typename T>
T* OpenModal()
{
    for (wxWindow* top : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<T*>(top); dialog && dialog->IsModal())
            return dialog;
    return nullptr;
}

// Lets the real modal dialogs open and drives them from steps queued with CallAfter beforehand:
// the dialog's own event loop runs the step while the command that opened it is still waiting.
// Message boxes are answered by a responder, and what was shown is kept in the fields for the test
// to check.
class ExportDialogRoad : public MainFrameFixture {
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        const std::string icon = fixtures::MakeVxvi(
            "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32'>"
            "<rect x='4' y='4' width='24' height='24' fill='#336699'/></svg>");
        for (const char* folder : {"lib/F/S/large/", "lib/F/S/small/"})
            for (const char* name : {"a", "b"})
                dir.Write(std::string(folder) + name + ".vxvi", icon);
        for (const char* folder : {"lib/F/Overlays/large/", "lib/F/Overlays/small/"})
            dir.Write(std::string(folder) + "add.vxvi", icon);
        // Written before the configuration object is replaced, so that the new one can read the
        // library's root from disk.
        dir.Write("config/Emblemist.ini", "[Folders]\nStockIconsRootPathname=" + dir.File("lib") + "\n");
        delete gAppConfig;
        gAppConfig = VxCreateAppConfig();
        gbCommandLineMode = false;
        VxRegisterProgramWork();
        VxRegisterGenerationDialogs();
        // Yes to a yes/no question and OK to anything else, so no message box stops the test. The
        // texts are kept in the order they were asked.
        VxSetMessageBoxResponder([this](const vxMessageBoxRequest& request, bool&) {
            messages.push_back(request.message);
            return request.style & wxYES_NO ? wxYES : wxOK;
        });
        MakeFrame();
        ASSERT_TRUE(frame->DoFileOpen(wxString(dir.Write("Road.vxicp", kCollection))));
    }

    void TearDown() override
    {
        // The end-of-generation function captures this fixture, so it must be removed before the
        // fixture is destroyed.
        VxSetExportDialogFunction({});
        VxSetEndOfGenerationFunction({});
        VxSetGenerationWriters(nullptr, nullptr);
        MainFrameFixture::TearDown();
    }

    // F4, with `drive` run on the export dialog once it is open; the notice
    // is closed once it shows.
    void PressF4(const std::function<void(vxDlgExportTo&)>& drive)
    {
        // The real notice, with a step queued to close it.
        VxSetEndOfGenerationFunction([this](wxWindow* parent) {
            // Queued before InfoEndOfGeneration is called, because that call does not return until
            // the notice is closed. The step then runs inside the notice's modal loop.
            wxTheApp->CallAfter([this] {
                if (auto* notice = OpenModal<vxInfoEndOfGenerationDialog>()) {
                    ++notices;
                    noticeParent = notice->GetParent();
                    wxCommandEvent close(wxEVT_BUTTON, wxID_OK);
                    notice->ProcessWindowEvent(close);
                }
            });
            InfoEndOfGeneration(parent);
        });
        // Captures `drive` by reference, so this step must run before PressF4 returns. The title
        // is read first, as `drive` may close the dialog.
        wxTheApp->CallAfter([&] {
            vxDlgExportTo* dialog = OpenModal<vxDlgExportTo>();
            ASSERT_NE(dialog, nullptr);
            title = dialog->GetTitle();
            drive(*dialog);
        });
        wxCommandEvent generate(wxEVT_MENU, ID_FILE_GENERATE_ICON_FILES);
        frame->ProcessWindowEvent(generate);
        // Runs steps still in the queue. If no export dialog opened, the step above runs here and
        // fails on its null check.
        wxTheApp->ProcessPendingEvents();
    }

    std::vector<wxString> messages;
    wxString title;
    int notices = 0;
    wxWindow* noticeParent = nullptr;
};

TEST_F(ExportDialogRoad, OkWritesTheChosenFormatIntoANewFolderAndReportsCompletion)
{
    const std::string out = dir.File("out/new icons");
    PressF4([&](vxDlgExportTo& d) {
        // Each checkbox directly in the dialog is cleared first, so that SVG is the only format
        // written whatever the defaults are.
        for (wxWindow* child : d.GetChildren())
            if (auto* box = dynamic_cast<wxCheckBox*>(child))
                box->SetValue(false);
        dynamic_cast<wxCheckBox*>(d.FindWindow(ID_EXPORTDLG_SVG))->SetValue(true);
        // ChangeValue sets the text without sending a text event, unlike SetValue.
        dynamic_cast<wxTextCtrl*>(d.FindWindow(ID_EXPORTDLG_PATH))->ChangeValue(wxString::FromUTF8(out));
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        d.ProcessWindowEvent(ok);
    });
    EXPECT_EQ(title, "Create Collection Icon Files (Road.vxicp) - 2 icons");
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0], "Would you like to create directory \"" + wxString::FromUTF8(out) + "\" now?");
    const std::vector<std::string> files = TreeFiles(out);
    // Two items in two sizes give four files. They are named after the items, A and B, not after
    // the source files a.vxvi and b.vxvi.
    EXPECT_EQ(files, (std::vector<std::string>{"large/A.svg", "large/B.svg", "small/A.svg",
                                               "small/B.svg"}));
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(noticeParent, frame);

    EXPECT_TRUE(gAppConfig->Exists("Options/Export/VectorSvgIcons"));
    // Each default is the opposite of the expected value, so a key that was never written fails
    // the check instead of passing by its default.
    EXPECT_TRUE(gAppConfig->ReadBool("Options/Export/VectorSvgIcons", false));
    EXPECT_FALSE(gAppConfig->ReadBool("Options/Export/BitmapPngIcons", true));
    EXPECT_EQ(gAppConfig->Read("Options/Export/ExportFolder", ""), wxString::FromUTF8(out));
}

TEST_F(ExportDialogRoad, CancelWritesNoKeyAndNoFile)
{
    const std::string out = dir.File("out");
    // Makes real changes before cancelling, so that there is something that could wrongly be
    // saved.
    PressF4([&](vxDlgExportTo& d) {
        dynamic_cast<wxCheckBox*>(d.FindWindow(ID_EXPORTDLG_SVG))->SetValue(true);
        dynamic_cast<wxTextCtrl*>(d.FindWindow(ID_EXPORTDLG_PATH))->ChangeValue(wxString::FromUTF8(out));
        wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
        d.ProcessWindowEvent(cancel);
    });
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(fs::exists(out));
    EXPECT_EQ(notices, 0);
    // Reading the options may leave an empty group behind, never a key.
    gAppConfig->SetPath("/Options/Export");
    // With true the count goes through subgroups too, and it counts keys only, not groups. The
    // path is a state of the shared object, so it is set back to the root afterwards.
    EXPECT_EQ(gAppConfig->GetNumberOfEntries(true), 0u);
    gAppConfig->SetPath("/");
}

} // namespace
