/*
 * Drives vxMessageBox and the file and folder choosers without a window, through responders that
 * give the answer and keep a copy of each request. The fixture's responder answers from m_answer
 * and m_tick, so a test sets those first, makes the call, then checks both the result and the
 * recorded request. A responder stays installed until it is replaced, so it is taken out with
 * nullptr after use.
 */
#include <gtest/gtest.h>

#include <vector>

#include <wx/defs.h>

#include "app/FileDialogs.h"
#include "app/MessageBox.h"

namespace {

// Answers through the test seam and records what was asked.
class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        VxSetMessageBoxResponder([this](const vxMessageBoxRequest& request, bool& checked) {
            m_requests.push_back(request);
            checked = m_tick;
            return m_answer;
        });
    }
    // The responder holds this, so it has to go before the fixture does.
    void TearDown() override { VxSetMessageBoxResponder(nullptr); }

    std::vector<vxMessageBoxRequest> m_requests;
    int m_answer = wxYES;
    bool m_tick = false;
};

TEST_F(MessageBoxTest, TheResponderAnswersAndSeesTheRequest)
{
    EXPECT_EQ(vxMessageBox("Question?", wxYES_NO | wxICON_QUESTION), wxYES);
    ASSERT_EQ(m_requests.size(), 1u);
    EXPECT_EQ(m_requests[0].message, "Question?");
    EXPECT_EQ(m_requests[0].style, wxYES_NO | wxICON_QUESTION);
    EXPECT_TRUE(m_requests[0].caption.empty());
    EXPECT_TRUE(m_requests[0].title.empty());
    EXPECT_EQ(m_requests[0].parent, nullptr);
    EXPECT_FALSE(m_requests[0].withDontShowAgain);
}

TEST_F(MessageBoxTest, TheFlagAlwaysReceivesTheCheckBoxState)
{
    m_tick = true;
    struct Case {
        int style;
        bool expected;
    };
    // Without the check box in the style the flag is cleared, whatever it held.
    for (const Case& c : {Case{wxYES_NO | wxICON_INFORMATION | vxDONT_SHOW_AGAIN, true},
                          Case{wxYES_NO | wxICON_INFORMATION, false}}) {
        // Starts as the opposite of the expected value, so a call that leaves the flag alone fails
        // in both cases.
        bool flag = !c.expected;
        EXPECT_EQ(vxMessageBox("Offer", c.style, "Heading", "Title", nullptr, &flag), wxYES);
        EXPECT_EQ(flag, c.expected);
        // True in the second case too, whose style has no check box: the request reports that a
        // flag was passed, not what the style says.
        EXPECT_TRUE(m_requests.back().withDontShowAgain);
        EXPECT_EQ(m_requests.back().caption, "Heading");
        EXPECT_EQ(m_requests.back().title, "Title");
    }
}

TEST(FileDialogs, TheResponderAnswersFileAndFolderChoosers)
{
    std::vector<vxFileDialogRequest> requests;
    VxSetFileDialogResponder([&](const vxFileDialogRequest& request) {
        requests.push_back(request);
        return request.chooseFolder ? wxString("/chosen/folder") : wxString();
    });
    EXPECT_EQ(VxChooseFile("Open", "/docs", "a.vxicp", "*.vxicp", 1, nullptr), "");
    EXPECT_EQ(VxChooseFolder("Export to", "/out", 0, nullptr), "/chosen/folder");
    // Removed before the ASSERT, which may return early, because the lambda refers to the local
    // vector.
    VxSetFileDialogResponder(nullptr);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_FALSE(requests[0].chooseFolder);
    EXPECT_EQ(requests[0].defaultFile, "a.vxicp");
    EXPECT_EQ(requests[0].wildcard, "*.vxicp");
    EXPECT_TRUE(requests[1].chooseFolder);
    EXPECT_EQ(requests[1].defaultDir, "/out");
}

} // namespace
