// The window shown while the update check runs: no way for the user to end
// it, its size from its content, gone once closed, and the spinner's dark
// recolouring done once however often the window opens.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/weakref.h>

#include "DialogDriving.h"
#include "app/InterfaceOptions.h"
#include "dialogs/CheckForUpdateProgressDialog.h"
#include "ui/AnimatedBitmapCtrl.h"
#include "ui/ScreenScale.h"
#include "ui/WaitingSpinnerSvg.h"

namespace {

// Keeps the spinner's SVG text and the interface mode, both globals that the tests or the window
// change, and puts them back so that each test starts from the unrecoloured strip.
class CheckForUpdateProgressDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_strip = resSvgAnimWaitingCircle;
        m_mode = gInterfaceColorMode;
        m_parent = new wxFrame(nullptr, wxID_ANY, "parent");
    }
    void TearDown() override
    {
        resSvgAnimWaitingCircle = m_strip;
        gInterfaceColorMode = m_mode;
        m_parent->Destroy();
        // Destroy only queues a top-level window for deletion; the idle pass carries it out.
        wxTheApp->ProcessIdle();
    }

    wxString m_strip;
    int m_mode = 0;
    wxFrame* m_parent = nullptr;
};

TEST_F(CheckForUpdateProgressDialogTest, OnlyTheCheckEndsTheWindowAndClosingDestroysIt)
{
    // The weak reference turns null when the window is deleted, so its end can be tested without
    // touching a dangling pointer.
    wxWeakRef<CheckForUpdateProgressDialog> window(new CheckForUpdateProgressDialog(m_parent));
    EXPECT_FALSE(window->IsShown());
    EXPECT_EQ(window->GetTitle(), "Checking for Updates...");
    // Masking both bits and expecting 0 demands that neither the close box nor the resize border
    // is present.
    EXPECT_EQ(window->GetWindowStyleFlag() & (wxCLOSE_BOX | wxRESIZE_BORDER), 0);
    EXPECT_EQ(window->m_pText->GetLabel(), "Checking for Updates, Please Wait...");
    EXPECT_TRUE(window->m_pAnimation->IsRunning());
    EXPECT_EQ(window->m_pAnimation->GetName(), "staticBitmap");

    // The content decides the size, not the first 500 x 250.
    EXPECT_NE(window->GetSize(), wxSize(ScreenScale(500), ScreenScale(250)));
    EXPECT_EQ(window->GetSize(), window->GetSizer()->ComputeFittingWindowSize(window.get()));

    window->Show();
    dialogs_test::PressEscape(*window);
    // If Escape had closed the window, this idle pass would delete it and the next assertion would
    // fail.
    wxTheApp->ProcessIdle();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->IsShown());

    window->Close();
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(window);
}

TEST_F(CheckForUpdateProgressDialogTest, TheSpinnerIsRecolouredOnceInTheDarkInterfaceOnly)
{
    // The light case comes first, while the strip is still untouched; after a dark opening it
    // could no longer equal the saved text.
    gInterfaceColorMode = 1;
    (new CheckForUpdateProgressDialog(m_parent))->Close();
    EXPECT_EQ(resSvgAnimWaitingCircle, m_strip);

    gInterfaceColorMode = 2;
    (new CheckForUpdateProgressDialog(m_parent))->Close();
    const wxString once = resSvgAnimWaitingCircle;
    EXPECT_NE(once, m_strip);
    (new CheckForUpdateProgressDialog(m_parent))->Close();
    // The second dark opening starts from an already recoloured strip and must leave it exactly as
    // it was.
    EXPECT_EQ(resSvgAnimWaitingCircle, once);
    // Deletes the closed windows before TearDown destroys their parent.
    wxTheApp->ProcessIdle();
}

} // namespace
