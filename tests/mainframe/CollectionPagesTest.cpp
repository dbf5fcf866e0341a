// The collection views as pages of the real main window: how the window
// makes them, refusing a damaged document, and the edit keys reaching the
// window's command table.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/fileconf.h>
#include <wx/log.h>

#include "app/AppConfig.h"
#include "app/ConfigStore.h"
#include "app/FileDialogs.h"
#include "app/MainWindowHost.h"
#include "app/MessageBox.h"
#include "app/OptionGlobals.h"
#include "collections/IconCollectionView.h"
#include "mainframe/CommandIds.h"
#include "mainframe/MainFrame.h"
#include "support/CollectionDocumentText.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace {

// Gives each test a new main window whose configuration is created with the home and XDG folders
// pointing into a temporary directory. The tests act on the window through direct calls, menu
// events and key events, and read the result from its notebook and its current collection view.
// File dialogs and message boxes are answered by responder functions that a test installs and
// TearDown removes. This text, with the items Home and Save, is the valid document that gets
// opened.
const std::string kDocument = HandWrittenCollectionText({"Home", "Save"});

class CollectionPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come before VxCreateAppConfig, so that folders looked up through these variables
        // lie in the test's own directory.
        env.Set("HOME", dir.Path())
            .Set("XDG_CONFIG_HOME", dir.File("config"))
            .Set("XDG_DATA_HOME", dir.File("data"))
            .Set("XDG_CACHE_HOME", dir.File("cache"));
        wxLog::EnableLogging(false);
        ResetOptionGlobals();
        gAppConfig = VxCreateAppConfig();
        VxRegisterMainFrame();
        frame = new MainFrame(nullptr, wxID_ANY, "Vendrum Emblemist", wxDefaultPosition,
                              wxSize(800, 600));
        VxSetMainWindow(frame);
    }

    void TearDown() override
    {
        // The responders hold references to local variables of the test body, which are gone by
        // now, so they are removed before anything else happens.
        VxSetMessageBoxResponder({});
        VxSetFileDialogResponder({});
        VxSetMainWindow(nullptr);
        if (pAppFrame)
            pAppFrame->Destroy();
        // Destroy only schedules a top-level window for deletion. The idle pass deletes it, while
        // the configuration still exists.
        wxTheApp->ProcessIdle();
        delete gAppConfig;
        gAppConfig = nullptr;
    }

    // Declared before env and so destroyed after it: the directory outlasts the object that set
    // the variables pointing into it.
    TempDir dir;
    ScopedEnv env;
    MainFrame* frame = nullptr;
};

} // namespace

TEST_F(CollectionPagesTest, OpenedDocumentIsAMultipleSelectionGridWithItsFirstItemSelected)
{
    const wxString path = wxString(dir.Write("Doc.vxicp", kDocument));
    ASSERT_TRUE(frame->DoFileOpen(path));
    VxIconCollectionView* view = frame->GetCurrentDocumentCollection();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetId(), ID_COLLECTION_VIEW);
    EXPECT_TRUE(view->GetWindowStyle() & wxTH_MULTIPLE_SELECT);
    ASSERT_EQ(view->GetCount(), 2);
    // The document lists Home before Save, so index 1 shows that the file's order is kept.
    EXPECT_EQ(view->GetItem(1)->name, "Save");
    EXPECT_EQ(view->GetSelection(), 0);
    EXPECT_EQ(view->GetCollectionName(), "Doc.vxicp");
    EXPECT_EQ(view->GetFilePath(), path);

    // An edit marks the page.
    view->SortDescending();
    EXPECT_TRUE(view->IsModified());
    EXPECT_EQ(frame->m_pNotebook->GetPageText(frame->m_pNotebook->GetSelection()), "Doc.vxicp*");
}

TEST_F(CollectionPagesTest, ADamagedDocumentIsRefusedWithTheMessageAndNothingIsLost)
{
    // Taken before the attempts, so a page added or a view replaced by a refused document would
    // show.
    const size_t pages = frame->m_pNotebook->GetPageCount();
    VxIconCollectionView* before = frame->GetCurrentDocumentCollection();
    // The first text breaks off inside an open element. The second is well-formed XML with another
    // root element. Both must end in the same message.
    const struct {
        const char* file;
        const char* bytes;
    } cases[] = {
        {"broken.vxicp", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VendrumIconCollection><Icon>"},
        {"foreign.vxicp", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VendrumPalette/>\n"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.file);
        const std::string path = dir.Write(test.file, test.bytes);
        VxSetFileDialogResponder([&path](const vxFileDialogRequest&) { return wxString(path); });
        // New for each case, so the count of one message below is per document.
        wxArrayString shown;
        VxSetMessageBoxResponder([&shown](const vxMessageBoxRequest& request, bool&) {
            shown.Add(request.message);
            return wxOK;
        });
        wxCommandEvent open(wxEVT_MENU, ID_FILE_OPEN);
        frame->ProcessWindowEvent(open);
        ASSERT_EQ(shown.GetCount(), 1u);
        EXPECT_EQ(shown[0], "File not found or Error while parsing the document.");
        EXPECT_EQ(frame->m_pNotebook->GetPageCount(), pages);
        EXPECT_EQ(frame->GetCurrentDocumentCollection(), before);
        // A refused document must keep its bytes on disk.
        EXPECT_EQ(TempDir::Read(path), test.bytes);
    }
}

TEST_F(CollectionPagesTest, EditKeysArePostedToTheMainWindow)
{
    VxIconCollectionView* view = frame->GetCurrentDocumentCollection();
    ASSERT_NE(view, nullptr);
    std::vector<int> received;
    // Handlers bound at run time are tried before the window's event table, and these do not skip
    // the event, so the window's own edit commands do not run.
    for (int id : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_EDIT_DELETE})
        frame->Bind(wxEVT_MENU, [&received](wxCommandEvent& event) { received.push_back(event.GetId()); },
                    id);
    // With Control held, a letter arrives as its place in the alphabet: X is 24, C is 3 and V is
    // 22. Delete comes with its own key code and no Control.
    const struct {
        int code;
        bool control;
    } keys[] = {{24, true}, {3, true}, {22, true}, {WXK_DELETE, false}};
    for (const auto& key : keys) {
        wxKeyEvent event(wxEVT_CHAR);
        event.m_keyCode = key.code;
        event.SetControlDown(key.control);
        view->GetEventHandler()->ProcessEvent(event);
    }
    // The view posts the commands instead of sending them, so received stays empty until the
    // pending events are handled, in the order of the keys.
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(received, (std::vector<int>{ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_EDIT_DELETE}));
}
