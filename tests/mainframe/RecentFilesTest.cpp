// The recent-files list of the real main window: commands 5051 to 5060, the
// entries that opening and saving add, a file that went missing, and the list
// saved at close and read by the next run.

#include "MainFrameFixture.h"

#include <vector>

#include <wx/aui/auibook.h>
#include <wx/filehistory.h>
#include <wx/menu.h>

#include "collections/IconCollectionView.h"
#include "app/StartupSteps.h"
#include "mainframe/CommandIds.h"
#include "app/ConfigStore.h"
#include "support/CollectionDocumentText.h"

namespace {

const std::string kDocument = HandWrittenCollectionText();

class RecentFilesTest : public MainFrameFixture {
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        VxSetMessageBoxResponder([this](const vxMessageBoxRequest& request, bool&) {
            messages.push_back(request);
            return answer;
        });
        VxSetFileDialogResponder([this](const vxFileDialogRequest&) { return chosen; });
    }

    wxString Document(const std::string& name) { return wxString(dir.Write(name, kDocument)); }

    // Opens a document through the File menu's Open command.
    void OpenThroughTheMenu(const wxString& path)
    {
        chosen = path;
        Command(ID_FILE_OPEN);
        chosen.clear();
    }

    std::vector<wxString> History()
    {
        std::vector<wxString> files;
        for (size_t i = 0; i < frame->GetFileHistory()->GetCount(); ++i)
            files.push_back(frame->GetFileHistory()->GetHistoryFile(i));
        return files;
    }

    // The recent-files submenu's items: (id, label) in menu order.
    std::vector<std::pair<int, wxString>> MenuEntries()
    {
        std::vector<std::pair<int, wxString>> entries;
        wxMenuItem* recent = nullptr;
        for (wxMenuItem* item : gMainMenuFile->GetMenuItems())
            if (item->GetSubMenu() && item->GetItemLabelText() == "Recent Files")
                recent = item;
        if (!recent)
            return entries;
        for (wxMenuItem* item : recent->GetSubMenu()->GetMenuItems())
            entries.emplace_back(item->GetId(), item->GetItemLabelText());
        return entries;
    }

    size_t Pages() { return frame->m_pNotebook->GetPageCount(); }
    wxString SelectedPath() { return frame->GetCurrentDocumentCollection()->GetFilePath(); }

    // The end of one run: the window closes and the configuration is written.
    void EndRun()
    {
        ASSERT_TRUE(frame->Close(true));
        ASSERT_TRUE(RunEventsUntil([] { return pAppFrame == nullptr; }));
        frame = nullptr;
        // What the program's exit does with the configuration, and the
        // next start's reading of the file.
        VxCloseConfiguration();
        gAppConfig = VxCreateAppConfig();
    }

    std::vector<vxMessageBoxRequest> messages;
    wxString chosen;
    int answer = wxOK;
};

} // namespace

TEST_F(RecentFilesTest, EntriesOpenByTheirNumberAndAMissingFileStaysListed)
{
    MakeFrame();
    const wxString a = Document("A.vxicp");
    const wxString b = Document("B.vxicp");
    OpenThroughTheMenu(a);
    OpenThroughTheMenu(b);
    EXPECT_EQ(History(), (std::vector<wxString>{b, a}));
    const auto entries = MenuEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].first, wxID_FILE1);
    EXPECT_EQ(entries[1].first, wxID_FILE1 + 1);
    EXPECT_TRUE(entries[0].second.EndsWith("B.vxicp")) << entries[0].second;
    EXPECT_TRUE(entries[1].second.EndsWith("A.vxicp")) << entries[1].second;

    // 5052 is the second entry; a file already open gets a second page.
    const size_t pages = Pages();
    Command(wxID_FILE1 + 1);
    ASSERT_EQ(Pages(), pages + 1);
    EXPECT_EQ(SelectedPath(), a);
    EXPECT_EQ(History(), (std::vector<wxString>{a, b}));

    // Numbers past the end of the list do nothing.
    Command(wxID_FILE1 + 2);
    Command(wxID_FILE1 + kVxRecentFileCount - 1);
    EXPECT_EQ(Pages(), pages + 1);
    EXPECT_TRUE(messages.empty());

    // A file that went missing: the message, no page, the entry stays.
    ASSERT_TRUE(wxRemoveFile(b));
    Command(wxID_FILE1 + 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].message, "File not found or Error while parsing the document.");
    EXPECT_EQ(messages[0].style, wxOK | wxICON_ERROR);
    EXPECT_EQ(Pages(), pages + 1);
    EXPECT_EQ(History(), (std::vector<wxString>{a, b}));

    // A saved document comes first.
    Command(ID_FILE_NEW);
    chosen = wxString(dir.File("C.vxicp"));
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(History(), (std::vector<wxString>{chosen, a, b}));
}

TEST_F(RecentFilesTest, TheListKeepsTenEntriesAndTheTenthIsCommand5060)
{
    MakeFrame();
    std::vector<wxString> files;
    for (int i = 1; i <= kVxRecentFileCount + 1; ++i) {
        files.push_back(Document("Doc" + std::to_string(i) + ".vxicp"));
        ASSERT_TRUE(frame->DoFileOpen(files.back()));
    }
    ASSERT_EQ(frame->GetFileHistory()->GetCount(), static_cast<size_t>(kVxRecentFileCount));
    // Newest first; the first one opened has dropped off.
    EXPECT_EQ(History().front(), files.back());
    EXPECT_EQ(History().back(), files[1]);
    const auto entries = MenuEntries();
    ASSERT_EQ(entries.size(), static_cast<size_t>(kVxRecentFileCount));
    EXPECT_EQ(entries.back().first, 5060);

    Command(5060);
    EXPECT_EQ(SelectedPath(), files[1]);
    EXPECT_TRUE(messages.empty());
}

TEST_F(RecentFilesTest, TheListIsSavedAtCloseAndReadByTheNextRun)
{
    const wxString a = Document("A.vxicp");
    const wxString b = Document("B.vxicp");
    const wxString c = Document("C.vxicp");
    MakeFrame();
    ASSERT_TRUE(frame->DoFileOpen(a));
    ASSERT_TRUE(frame->DoFileOpen(b));
    EndRun();

    MakeFrame();
    EXPECT_EQ(History(), (std::vector<wxString>{b, a}));
    const auto entries = MenuEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(entries[0].second.EndsWith("B.vxicp")) << entries[0].second;
    const size_t pages = Pages();
    Command(wxID_FILE1 + 1);
    ASSERT_EQ(Pages(), pages + 1);
    EXPECT_EQ(SelectedPath(), a);

    // A quit cancelled at the question leaves the stored list as it was.
    ASSERT_TRUE(frame->DoFileOpen(c));
    frame->GetCurrentDocumentCollection()->SetModified(true);
    answer = wxCANCEL;
    EXPECT_FALSE(frame->Close(false));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].message, "Want to save your changes to \"C.vxicp\"?");
    EXPECT_EQ(pAppFrame, frame);
    EXPECT_EQ(gAppConfig->Read("file1", wxString()), b);
    EXPECT_EQ(History(), (std::vector<wxString>{c, a, b}));

    // Quitting without saving stores it.
    answer = wxNO;
    EndRun();
    MakeFrame();
    EXPECT_EQ(History(), (std::vector<wxString>{c, a, b}));
}
