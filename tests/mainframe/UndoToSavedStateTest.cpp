// The modified mark of a collection page in the real main window when Undo
// and Redo walk back to the state the document was created, opened or saved
// in, and when that state is gone from the undo stack.

#include "MainFrameFixture.h"

#include <string>
#include <vector>

#include <wx/aui/auibook.h>

#include "collections/CollectionDocument.h"
#include "collections/IconCollectionView.h"
#include "mainframe/CommandIds.h"
#include "support/CollectionDocumentText.h"

namespace {

const std::string kDocument = HandWrittenCollectionText({"Home", "Save"});

class UndoToSavedStateTest : public MainFrameFixture {
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        MakeFrame();
    }

    wxString PageText()
    {
        wxAuiNotebook* notebook = frame->m_pNotebook;
        // A new page's tab text carries a blank after the name.
        return notebook->GetPageText(static_cast<size_t>(notebook->GetSelection()))
            .Strip(wxString::trailing);
    }

    VxIconCollectionView* View() { return frame->GetCurrentDocumentCollection(); }
};

} // namespace

TEST_F(UndoToSavedStateTest, UndoBackToANewDocumentClearsItsMark)
{
    ASSERT_NE(View(), nullptr);
    const wxString name = View()->GetCollectionName();
    ASSERT_TRUE(name.StartsWith("Collection ")) << name;
    ASSERT_EQ(PageText(), name);
    vxCollectionItem item;
    item.name = "Home";
    item.iconFile = "home.vxvi";
    View()->InsertItems({item});
    EXPECT_EQ(PageText(), name + "*");

    Command(ID_EDIT_UNDO);
    EXPECT_EQ(View()->GetCount(), 0);
    EXPECT_FALSE(View()->IsModified());
    EXPECT_EQ(PageText(), name);

    Command(ID_EDIT_REDO);
    EXPECT_TRUE(View()->IsModified());
    EXPECT_EQ(PageText(), name + "*");
}

TEST_F(UndoToSavedStateTest, TheSavedStateIsUnmodifiedUntilAChangeDropsItFromTheStack)
{
    const wxString path = wxString(dir.Write("Doc.vxicp", kDocument));
    ASSERT_TRUE(frame->DoFileOpen(path));
    VxIconCollectionView* view = View();
    ASSERT_NE(view, nullptr);

    // Opened (unmodified), sorted, saved.
    view->SortDescending();
    EXPECT_EQ(PageText(), "Doc.vxicp*");
    ASSERT_TRUE(frame->DoSaveCurrentDoc(-1));
    EXPECT_EQ(PageText(), "Doc.vxicp");

    struct Step {
        int command;
        bool modified;
    };
    // Back to the opened state (not the saved one), and forward to the saved one.
    for (const Step& step : {Step{ID_EDIT_UNDO, true}, Step{ID_EDIT_REDO, false}}) {
        Command(step.command);
        EXPECT_EQ(view->IsModified(), step.modified);
        EXPECT_EQ(PageText(), step.modified ? "Doc.vxicp*" : "Doc.vxicp");
    }

    // A change made after an Undo drops the saved state from the stack:
    // no walk through the stack reaches it any more.
    Command(ID_EDIT_UNDO);
    view->SortAscending();
    for (int command : {ID_EDIT_UNDO, ID_EDIT_REDO}) {
        Command(command);
        EXPECT_TRUE(view->IsModified());
        EXPECT_EQ(PageText(), "Doc.vxicp*");
    }
}
