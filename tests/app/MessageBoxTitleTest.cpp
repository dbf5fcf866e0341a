// The window title the toolkit's standard message box gets: never empty.

#include <gtest/gtest.h>

#include <vector>

#include <wx/defs.h>

#include "app/MessageBox.h"

namespace {

class MessageBoxTitleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        VxSetMessageBoxResponder(nullptr);
        VxSetMessageDialogFunction(nullptr);
        VxSetStandardMessageBoxFunction(
            [this](const wxString&, const wxString& caption, int, wxWindow*) {
                m_titles.push_back(caption);
                return wxOK;
            });
    }
    void TearDown() override { VxSetStandardMessageBoxFunction(nullptr); }

    std::vector<wxString> m_titles;
};

TEST_F(MessageBoxTitleTest, TheStandardBoxIsTitledByItsCaptionElseTheProgramsName)
{
    struct Case {
        const char* caption;
        const char* title;
        const char* windowTitle;
    };
    const Case cases[] = {
        {"", "", "Vendrum Emblemist"},
        {"SVG vector editor", "", "SVG vector editor"},
        {"", "Update", "Update"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.windowTitle);
        m_titles.clear();
        vxMessageBox("Message", wxOK | wxICON_ERROR, c.caption, c.title);
        // The don't-show-again box falls back on the standard box when the
        // program's own dialog is not there.
        bool flag = false;
        vxMessageBox("Offer", wxYES_NO | vxDONT_SHOW_AGAIN, c.caption, c.title, nullptr, &flag);
        EXPECT_EQ(m_titles, (std::vector<wxString>{c.windowTitle, c.windowTitle}));
    }
}

} // namespace
