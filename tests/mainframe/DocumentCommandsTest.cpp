// The File commands on the real main window, driven as the menu drives them:
// New, Save, Save As and Close with their questions and dialogs answered
// through the test seams, and a tab closed by a middle click, which may name
// a page other than the selected one.

#include "MainFrameFixture.h"

#include <deque>
#include <vector>

#include <wx/aui/auibook.h>
#include <wx/filedlg.h>
#include <wx/filehistory.h>
#include <wx/filename.h>

#include "app/FolderOptions.h"
#include "collections/IconCollectionView.h"
#include "mainframe/CommandIds.h"
#include "support/CollectionDocumentText.h"

namespace {

const std::string kDocument = HandWrittenCollectionText();

const char* const kFileTypes =
    "Vendrum Icon Collection Projects (*.vxicp)|*.vxicp|All files (*)|*";

class DocumentCommandsTest : public MainFrameFixture {
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        MakeFrame();
        // Every file dialog takes the next queued answer (empty: cancelled).
        VxSetFileDialogResponder([this](const vxFileDialogRequest& request) {
            requests.push_back(request);
            if (fileAnswers.empty())
                return wxString();
            const wxString answer = fileAnswers.front();
            fileAnswers.pop_front();
            return answer;
        });
        VxSetMessageBoxResponder([this](const vxMessageBoxRequest& request, bool&) {
            questions.push_back(request);
            return answer;
        });
    }

    wxAuiNotebook* Notebook() { return frame->m_pNotebook; }
    VxIconCollectionView* Page(size_t index)
    {
        return dynamic_cast<VxIconCollectionView*>(Notebook()->GetPage(index));
    }
    wxString Text(size_t index) { return Notebook()->GetPageText(index); }

    // A document file in the test's folder, opened as a new page.
    wxString Open(const std::string& name)
    {
        const wxString path = wxString(dir.Write(name, kDocument));
        EXPECT_TRUE(frame->DoFileOpen(path));
        return path;
    }

    bool Enabled(int id)
    {
        const wxUpdateUIEvent event = UpdateUI(id);
        return !event.GetSetEnabled() || event.GetEnabled();
    }

    std::vector<vxFileDialogRequest> requests;
    std::deque<wxString> fileAnswers;
    std::vector<vxMessageBoxRequest> questions;
    int answer = wxOK;
};

// The number in a new page's text ("Collection 3 "), or -1.
int PageNumber(const wxString& text)
{
    long number = -1;
    if (!wxString(text).Trim().AfterLast(' ').ToLong(&number))
        return -1;
    return static_cast<int>(number);
}

} // namespace

TEST_F(DocumentCommandsTest, NewPagesTakeTheNextNumberAndClosingNeverGivesOneBack)
{
    ASSERT_EQ(Notebook()->GetPageCount(), 1u);
    const int first = PageNumber(Text(0));
    ASSERT_GT(first, 0) << Text(0);
    EXPECT_EQ(Text(0), wxString::Format("Collection %d ", first));
    EXPECT_EQ(Notebook()->GetPageToolTip(0), wxString::Format("Collection %d", first));

    Command(ID_FILE_NEW);
    ASSERT_EQ(Notebook()->GetPageCount(), 2u);
    EXPECT_EQ(Notebook()->GetSelection(), 1);
    EXPECT_EQ(Text(1), wxString::Format("Collection %d ", first + 1));
    EXPECT_EQ(Page(1)->GetCollectionName(), wxString::Format("Collection %d", first + 1));
    EXPECT_TRUE(Page(1)->GetFilePath().empty());
    EXPECT_FALSE(Page(1)->IsModified());

    // A page without changes closes without a question.
    Command(ID_FILE_CLOSE);
    EXPECT_TRUE(questions.empty());
    ASSERT_EQ(Notebook()->GetPageCount(), 1u);
    Command(ID_FILE_NEW);
    EXPECT_EQ(Text(1), wxString::Format("Collection %d ", first + 2));

    // Save, Save As and Close need a page; New and Open never wait for one.
    for (int id : {ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_CLOSE, ID_FILE_NEW, ID_FILE_OPEN})
        EXPECT_TRUE(Enabled(id)) << id;
    Command(ID_FILE_CLOSE);
    Command(ID_FILE_CLOSE);
    // The last page goes and no empty collection takes its place.
    EXPECT_EQ(Notebook()->GetPageCount(), 0u);
    EXPECT_EQ(frame->GetCurrentDocumentCollection(), nullptr);
    for (int id : {ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_CLOSE})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(ID_FILE_NEW));
    EXPECT_TRUE(Enabled(ID_FILE_OPEN));
    // The commands that need a page do nothing without one.
    Command(ID_FILE_SAVE);
    Command(ID_FILE_SAVE_AS);
    Command(ID_FILE_CLOSE);
    EXPECT_TRUE(requests.empty());
    Command(ID_FILE_NEW);
    EXPECT_EQ(Notebook()->GetPageCount(), 1u);
    EXPECT_TRUE(Enabled(ID_FILE_SAVE));
}

TEST_F(DocumentCommandsTest, SaveAsAlwaysAsksWithoutAFolderAndOnlyTheFirstSaveMovesTheFolder)
{
    const wxString openSaveDir = gsOpenSaveDir;
    const std::string number = Page(0)->GetCollectionName().AfterLast(' ').ToStdString();
    wxFileName::Mkdir(wxString(dir.File("as")), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const wxString mine = wxString(dir.File("as/Mine.vxicp"));

    fileAnswers.push_back(mine);
    Command(ID_FILE_SAVE_AS);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(requests[0].chooseFolder);
    EXPECT_EQ(requests[0].message, "Save Vendrum Icon Collection Project...");
    EXPECT_TRUE(requests[0].defaultDir.empty());
    EXPECT_EQ(requests[0].defaultFile, "Collection " + number + ".vxicp");
    EXPECT_EQ(requests[0].wildcard, kFileTypes);
    EXPECT_EQ(requests[0].style & (wxFD_SAVE | wxFD_OVERWRITE_PROMPT),
              wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    EXPECT_EQ(requests[0].parent, frame);
    EXPECT_NE(TempDir::Read(mine.ToStdString()).find("<VendrumIconCollection"),
              std::string::npos);
    EXPECT_EQ(Text(0), "Mine.vxicp");
    EXPECT_EQ(Notebook()->GetPageToolTip(0), mine);
    EXPECT_EQ(Page(0)->GetFilePath(), mine);
    EXPECT_EQ(Page(0)->GetCollectionName(), "Mine.vxicp");
    EXPECT_FALSE(Page(0)->IsModified());
    EXPECT_EQ(gsOpenSaveDir, openSaveDir);
    ASSERT_GE(frame->GetFileHistory()->GetCount(), 1u);
    EXPECT_EQ(frame->GetFileHistory()->GetHistoryFile(0), mine);

    // A document with a file still asks, proposing its name unchanged;
    // cancelling changes nothing.
    Page(0)->SetModified(true);
    Command(ID_FILE_SAVE_AS);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].defaultFile, "Mine.vxicp");
    EXPECT_TRUE(requests[1].defaultDir.empty());
    EXPECT_TRUE(Page(0)->IsModified());
    EXPECT_EQ(Text(0), "Mine.vxicp*");

    // A file that cannot be written: no message, nothing changes.
    fileAnswers.push_back(wxString(dir.File("missing folder/Other.vxicp")));
    Command(ID_FILE_SAVE_AS);
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(Page(0)->GetFilePath(), mine);
    EXPECT_TRUE(Page(0)->IsModified());
    EXPECT_EQ(Text(0), "Mine.vxicp*");
    EXPECT_FALSE(wxFileExists(dir.File("missing folder/Other.vxicp")));

    // Save writes a document with a file at once.
    const size_t asked = requests.size();
    Command(ID_FILE_SAVE);
    EXPECT_EQ(requests.size(), asked);
    EXPECT_FALSE(Page(0)->IsModified());
    EXPECT_EQ(Text(0), "Mine.vxicp");

    // The first save of a new document starts in the open-and-save folder
    // and moves it to where the file went.
    Command(ID_FILE_NEW);
    wxFileName::Mkdir(wxString(dir.File("first")), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    fileAnswers.push_back(wxString(dir.File("first/New.vxicp")));
    Command(ID_FILE_SAVE);
    ASSERT_EQ(requests.size(), asked + 1);
    EXPECT_EQ(requests.back().defaultDir, openSaveDir);
    EXPECT_EQ(Text(1), "New.vxicp");
    EXPECT_EQ(gsOpenSaveDir, wxString(dir.File("first")));
    EXPECT_EQ(frame->GetFileHistory()->GetHistoryFile(0), wxString(dir.File("first/New.vxicp")));
}

TEST_F(DocumentCommandsTest, CloseAsksAboutChangesAndKeepsThePageUnlessSavedOrDeclined)
{
    enum Kind {
        kOpened,
        kNew,
        kOpenedInAVanishedFolder
    };
    const struct {
        const char* name;
        Kind kind;
        int answer;
        bool dialogSaves; // the save dialog of a new document gives a file
        bool closed;
        bool written;
    } cases[] = {
        {"Cancel", kOpened, wxCANCEL, false, false, false},
        {"No", kOpened, wxNO, false, true, false},
        {"Yes", kOpened, wxYES, false, true, true},
        {"Yes, save dialog cancelled", kNew, wxYES, false, false, false},
        {"Yes, saved through the dialog", kNew, wxYES, true, true, true},
        {"Yes, the write fails", kOpenedInAVanishedFolder, wxYES, false, false, false},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ++index;
        const std::string folder = "case" + std::to_string(index);
        std::string file;
        if (c.kind == kNew) {
            Command(ID_FILE_NEW);
            file = dir.File(folder + "/Saved.vxicp");
            wxFileName::Mkdir(wxString(dir.File(folder)), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
            if (c.dialogSaves)
                fileAnswers.push_back(wxString(file));
        } else {
            file = Open(folder + "/Doc.vxicp").ToStdString();
            if (c.kind == kOpenedInAVanishedFolder) {
                ASSERT_TRUE(wxFileName::Rmdir(wxString(dir.File(folder)), wxPATH_RMDIR_RECURSIVE));
            }
        }
        const size_t pages = Notebook()->GetPageCount();
        VxIconCollectionView* view = frame->GetCurrentDocumentCollection();
        ASSERT_NE(view, nullptr);
        view->SetModified(true);
        const wxString text = Text(pages - 1);
        ASSERT_TRUE(text.EndsWith("*"));

        questions.clear();
        answer = c.answer;
        Command(ID_FILE_CLOSE);
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0].message, "Want to save your changes to \"" + text + "\"?");
        EXPECT_EQ(questions[0].style, wxYES_NO | wxCANCEL | wxICON_EXCLAMATION);
        EXPECT_EQ(Notebook()->GetPageCount(), c.closed ? pages - 1 : pages);
        const std::string bytes = TempDir::Read(file);
        if (c.written)
            EXPECT_EQ(bytes.find("written by hand"), std::string::npos);
        else if (c.kind == kOpened)
            EXPECT_EQ(bytes, kDocument);
        else
            EXPECT_TRUE(bytes.empty());
        if (!c.closed) {
            EXPECT_TRUE(view->IsModified());
            EXPECT_EQ(Text(pages - 1), text);
            // Leave it as the next case expects: closed without a question.
            view->SetModified(false);
            Command(ID_FILE_CLOSE);
        }
        fileAnswers.clear();
    }
}

// A middle click on a tab, as the pointer gives it to the tab strip.
class MiddleClickTest : public DocumentCommandsTest {
protected:
    void SetUp() override
    {
        DocumentCommandsTest::SetUp();
        frame->Show();
    }

    // True when the tab of the page was found on screen and clicked.
    bool MiddleClick(size_t page)
    {
        wxWindow* window = Notebook()->GetPage(page);
        wxAuiTabCtrl* tabs = nullptr;
        int index = -1;
        if (!Notebook()->FindTab(window, &tabs, &index))
            return false;
        // The tabs get their places when the strip is first drawn.
        if (!RunEventsUntil([&] { return !tabs->GetPage(index).rect.IsEmpty(); }, 10000))
            return false;
        const wxPoint centre = tabs->GetPage(index).rect.GetPosition() +
                               wxSize(tabs->GetPage(index).rect.width / 2,
                                      tabs->GetPage(index).rect.height / 2);
        for (wxEventType type : {wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP}) {
            wxMouseEvent event(type);
            event.SetPosition(centre);
            event.SetEventObject(tabs);
            tabs->GetEventHandler()->ProcessEvent(event);
        }
        return true;
    }
};

TEST_F(MiddleClickTest, ATabClosedByAMiddleClickAsksAboutItsOwnDocument)
{
    // Pages: the first run's empty collection, A (changed), B (selected).
    const wxString a = Open("A.vxicp");
    const wxString b = Open("B.vxicp");
    ASSERT_EQ(Notebook()->GetPageCount(), 3u);
    VxIconCollectionView* viewB = Page(2);
    Page(1)->SetModified(true);
    ASSERT_EQ(Notebook()->GetSelection(), 2);

    // Cancel keeps the page.
    answer = wxCANCEL;
    ASSERT_TRUE(MiddleClick(1));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].message, "Want to save your changes to \"A.vxicp*\"?");
    EXPECT_EQ(questions[0].style, wxYES_NO | wxCANCEL | wxICON_EXCLAMATION);
    EXPECT_EQ(Notebook()->GetPageCount(), 3u);

    // Yes saves that page's document, not the selected one, and closes it.
    answer = wxYES;
    ASSERT_TRUE(MiddleClick(1));
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[1].message, "Want to save your changes to \"A.vxicp*\"?");
    ASSERT_EQ(Notebook()->GetPageCount(), 2u);
    EXPECT_EQ(TempDir::Read(a.ToStdString()).find("written by hand"), std::string::npos);
    EXPECT_EQ(TempDir::Read(b.ToStdString()), kDocument);
    EXPECT_EQ(Page(1), viewB);
    EXPECT_EQ(frame->GetPageIndex(a), -1);

    // A page without changes closes without a question, selected or not.
    ASSERT_TRUE(MiddleClick(0));
    EXPECT_EQ(questions.size(), 2u);
    ASSERT_EQ(Notebook()->GetPageCount(), 1u);
    EXPECT_EQ(Page(0), viewB);

    // A never-saved document: Yes with the save dialog cancelled keeps it.
    Command(ID_FILE_NEW);
    Page(1)->SetModified(true);
    Notebook()->SetSelection(0);
    ASSERT_TRUE(MiddleClick(1));
    ASSERT_EQ(questions.size(), 3u);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].defaultFile, Page(1)->GetCollectionName() + ".vxicp");
    EXPECT_EQ(Notebook()->GetPageCount(), 2u);

    // No closes it unsaved; the last page goes the same way and no empty
    // collection comes back.
    answer = wxNO;
    ASSERT_TRUE(MiddleClick(1));
    EXPECT_EQ(Notebook()->GetPageCount(), 1u);
    viewB->SetModified(true);
    ASSERT_TRUE(MiddleClick(0));
    EXPECT_EQ(questions.size(), 5u);
    EXPECT_EQ(Notebook()->GetPageCount(), 0u);
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(Notebook()->GetPageCount(), 0u);
    EXPECT_EQ(TempDir::Read(b.ToStdString()), kDocument);
}
