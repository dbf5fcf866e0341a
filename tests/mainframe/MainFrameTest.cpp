// The real main window, driven in-process: construction, the documents
// notebook and the close questions, answered through the test seams.

#include "MainFrameFixture.h"

#include <wx/aui/auibook.h>
#include <wx/fileconf.h>
#include <wx/filename.h>

#include "app/CommandLineGlobals.h"
#include "app/ConfigStore.h"
#include "app/FolderOptions.h"
#include "collections/IconCollectionView.h"
#include "mainframe/CommandIds.h"
#include "mainframe/PaneNames.h"
#include "support/CollectionDocumentText.h"

namespace {

const std::string kCollection = HandWrittenCollectionText();

class MainFrameTest : public MainFrameFixture {
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        MakeFrame();
    }

    wxAuiNotebook* Notebook() { return frame->m_pNotebook; }
};

} // namespace

TEST_F(MainFrameTest, BuildsSixPanesMenusAndOneEmptyCollection)
{
    for (const char* name : {kVxPaneToolbar, kVxPaneIconSets, kVxPaneIcons, kVxPaneOverlays,
                             kVxPaneGeneration, kVxPaneDocuments})
        EXPECT_TRUE(frame->m_mgr.GetPane(name).IsOk()) << name;
    ASSERT_NE(frame->GetMenuBar(), nullptr);
    EXPECT_EQ(frame->GetMenuBar()->GetMenuCount(), 5u);
    ASSERT_EQ(Notebook()->GetPageCount(), 1u);
    EXPECT_TRUE(Notebook()->GetPageText(0).EndsWith(" "));
    EXPECT_TRUE(wxDirExists(gsDocumentDir));
    EXPECT_TRUE(wxDirExists(gsAppDataImageCacheDir));
    EXPECT_EQ(gsOpenSaveDir, gsDocumentDir);
    long ppi = -1;
    EXPECT_TRUE(gAppConfig->Read("UI/ScreenPPI", &ppi));
    EXPECT_TRUE(frame->m_pTimer && frame->m_pTimer->IsRunning());
}

TEST_F(MainFrameTest, OpensSavesAndAsksBeforeClosingAModifiedDocument)
{
    const wxString path = wxString(dir.Write("Doc.vxicp", kCollection));
    EXPECT_FALSE(frame->DoFileOpen(wxString(dir.File("missing.vxicp"))));
    ASSERT_TRUE(frame->DoFileOpen(path));
    ASSERT_EQ(Notebook()->GetPageCount(), 2u);
    EXPECT_EQ(Notebook()->GetPageText(1), "Doc.vxicp ");
    EXPECT_TRUE(frame->ActivateDocument(path));

    VxIconCollectionView* view = frame->GetCurrentDocumentCollection();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetCount(), 1);
    view->SetModified(true);
    EXPECT_EQ(Notebook()->GetPageText(1), "Doc.vxicp*");

    // A never-saved new document asks for a file; cancelling keeps everything.
    int asked = 0;
    VxSetFileDialogResponder([&](const vxFileDialogRequest& request) {
        ++asked;
        // The running number goes on across the windows of one process.
        EXPECT_TRUE(request.defaultFile.StartsWith("Collection "));
        EXPECT_TRUE(request.defaultFile.EndsWith(".vxicp"));
        return wxString();
    });
    EXPECT_FALSE(frame->DoSaveCurrentDoc(0));
    EXPECT_EQ(asked, 1);

    // A document with a path saves at once.
    EXPECT_TRUE(frame->DoSaveCurrentDoc(1));
    EXPECT_FALSE(view->IsModified());
    EXPECT_EQ(Notebook()->GetPageText(1), "Doc.vxicp");

    // Quitting with a modified document: Cancel keeps the window.
    view->SetModified(true);
    wxArrayString questions;
    VxSetMessageBoxResponder([&](const vxMessageBoxRequest& request, bool&) {
        questions.Add(request.message);
        return wxCANCEL;
    });
    EXPECT_FALSE(frame->Close(false));
    ASSERT_EQ(questions.GetCount(), 1u);
    EXPECT_EQ(questions[0], "Want to save your changes to \"Doc.vxicp\"?");
    EXPECT_EQ(pAppFrame, frame);

    // No closes it without saving.
    VxSetMessageBoxResponder([&](const vxMessageBoxRequest&, bool&) { return wxNO; });
    EXPECT_TRUE(frame->Close(false));
    wxTheApp->ProcessIdle();
    EXPECT_EQ(pAppFrame, nullptr);
}
