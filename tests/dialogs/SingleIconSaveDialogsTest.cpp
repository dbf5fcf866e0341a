/*
 * Follows a save from SaveAsSVG through the registered dialogs to the file on disk. The fixture's
 * file responder returns whatever answer holds, so a test picks the outcome by setting it before
 * saving: a path, an empty string for cancel, or a path that cannot be created.
 */
#include <gtest/gtest.h>

#include <wx/filedlg.h>

#include "app/FileDialogs.h"
#include "app/MessageBox.h"
#include "dialogs/SingleIconSaveDialogs.h"
#include "library/SingleIconSaving.h"
#include "support/TempDir.h"

namespace {

// The single-icon save commands ask for a file through the file-dialog seam and
// report failures through the message box seam.
class SingleIconSaveDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        VxRegisterSingleIconSaveDialogs();
        VxSetFileDialogResponder([this](const vxFileDialogRequest& request) {
            asked = request;
            return answer;
        });
        VxSetMessageBoxResponder([this](const vxMessageBoxRequest& request, bool&) {
            messages.push_back(request.message);
            return wxOK;
        });
    }
    void TearDown() override
    {
        // Both responders capture this, and the fixture object is destroyed after each test, so
        // they have to be removed here.
        VxSetFileDialogResponder(nullptr);
        VxSetMessageBoxResponder(nullptr);
        VxSetSingleIconSaveUi(nullptr);
    }

    TempDir dir;
    wxString answer;
    vxFileDialogRequest asked;
    std::vector<wxString> messages;
};

TEST_F(SingleIconSaveDialogsTest, ChosenFileReceivesTheCode)
{
    answer = wxString::FromUTF8(dir.File("home.svg"));
    EXPECT_TRUE(SaveAsSVG("<svg/>", "home", nullptr));
    EXPECT_EQ(TempDir::Read(dir.File("home.svg")), "<svg/>");
    // style is a bit mask, so each flag is tested separately and further flags do no harm.
    EXPECT_TRUE(asked.style & wxFD_SAVE);
    EXPECT_TRUE(asked.style & wxFD_OVERWRITE_PROMPT);
    EXPECT_TRUE(messages.empty());
}

TEST_F(SingleIconSaveDialogsTest, CancelWritesNothingAndSaysNothing)
{
    answer.clear();
    EXPECT_FALSE(SaveAsSVG("<svg/>", "home", nullptr));
    EXPECT_TRUE(messages.empty());
}

TEST_F(SingleIconSaveDialogsTest, UnwritableFileIsReportedInAnErrorBox)
{
    // The parent folders do not exist, so creating the file fails whatever rights the user running
    // the test has.
    answer = wxString::FromUTF8(dir.File("missing/folder/home.svg"));
    EXPECT_FALSE(SaveAsSVG("<svg/>", "home", nullptr));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].Contains("Cannot create file"));
}

} // namespace
