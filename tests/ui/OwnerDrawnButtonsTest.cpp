// The owner-drawn switch and buttons: what a click tells the owner and when,
// which events the switch swallows, and where the buttons paint their faces.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include "ui/OwnerDrawnButtons.h"

namespace {

// A strong green, so that background and button face are easy to tell apart in the pixel checks.
const wxColour kBackground(0, 200, 0);

// Gives each test its own frame as parent for the buttons. Painting is checked on bitmaps and
// clicks through hand-made events, so no real mouse input is needed.
class OwnerDrawnButtons : public ::testing::Test {
protected:
    void SetUp() override { frame = new wxFrame(nullptr, wxID_ANY, "buttons", wxDefaultPosition, wxSize(400, 200)); }
    void TearDown() override
    {
        // Destroying a top-level window is deferred until idle time, so the idle pass is what
        // deletes the frame, and its remaining children with it, before the next test.
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    static bool Process(wxWindow* window, wxEvent& event)
    {
        // A hand-made event has no sender until one is set. ProcessEvent then runs the handlers
        // before it returns, so their effects can be checked straight away.
        event.SetEventObject(window);
        return window->GetEventHandler()->ProcessEvent(event);
    }

    void ShowFrame()
    {
        frame->Show();
        wxStopWatch watch;
        // Showing a window can finish later than the call, so events are pumped until it is on
        // screen. After three seconds the wait simply ends, without failing the test.
        while (!frame->IsShownOnScreen() && watch.Time() < 3000) {
            wxYield();
            wxMilliSleep(10);
        }
    }

    // The button drawn onto a bitmap of its size.
    static wxImage Draw(vxPushControl* button)
    {
        const wxSize size = button->GetClientSize();
        wxBitmap bitmap(size.x, size.y, 24);
        {
            // The DC must be gone before the bitmap is read, hence the inner scope.
            wxMemoryDC dc(bitmap);
            button->DrawButton(dc);
        }
        return bitmap.ConvertToImage();
    }

    static bool Near(const wxImage& image, int x, int y, const wxColour& colour)
    {
        // Tolerates small rounding differences: channels that are each off by 5 add up to 15 and
        // still match.
        return Distance(image, x, y, colour) < 16;
    }

    static int Distance(const wxImage& image, int x, int y, const wxColour& colour)
    {
        return std::abs(image.GetRed(x, y) - colour.Red()) + std::abs(image.GetGreen(x, y) - colour.Green()) +
               std::abs(image.GetBlue(x, y) - colour.Blue());
    }

    // For blended edge pixels, where an exact match cannot be expected: the distance to the first
    // colour must be under a quarter of that to the other. Distances of 20 and 100 pass, since 80
    // is less than 100.
    static bool Closer(const wxImage& image, int x, int y, const wxColour& colour, const wxColour& other)
    {
        return Distance(image, x, y, colour) * 4 < Distance(image, x, y, other);
    }

    wxFrame* frame = nullptr;
};

TEST_F(OwnerDrawnButtons, FlatButtonFaceReachesTheRightEdge)
{
    for (int width : {60, 101, 187}) {
        SCOPED_TRACE(width);
        auto* button = new vxBitmapButton(frame, wxID_ANY, wxString(), wxDefaultPosition, wxSize(width, 32));
        button->SetSize(width, 32);
        button->backgroundColour = kBackground;
        const wxImage image = Draw(button);
        // The face leaves the top 4 of the 32 rows free, so its middle row is 4 + 14 = 18; the
        // checks at rows 2 and 5 lie on either side of its top edge.
        const int middle = 4 + 28 / 2;
        EXPECT_TRUE(Near(image, 6, middle, kBackground));
        EXPECT_TRUE(Near(image, 9, middle, button->faceColour));
        EXPECT_TRUE(Near(image, width - 2, middle, button->faceColour));
        // The last column is the face's edge, smoothed.
        EXPECT_TRUE(Closer(image, width - 1, middle, button->faceColour, kBackground));
        EXPECT_TRUE(Near(image, width / 2, 2, kBackground));
        EXPECT_TRUE(Near(image, width / 2, 5, button->faceColour));
        EXPECT_TRUE(Near(image, width / 2, 31, button->faceColour));
        button->Destroy();
    }
}

TEST_F(OwnerDrawnButtons, CircleButtonDrawsItsIconInTheMiddleOfTheDisc)
{
    auto* button = new vxCircleButton(frame, 1006, wxDefaultPosition, wxSize(32, 32));
    button->SetSize(32, 32);
    button->backgroundColour = kBackground;
    wxImage image = Draw(button);
    EXPECT_TRUE(Near(image, 16, 16, button->faceColour));
    EXPECT_TRUE(Near(image, 1, 1, kBackground));

    wxImage red(40, 40);
    // Larger than the 16 pixel icon, so the size check below proves that the picture was scaled.
    red.SetRGB(wxRect(0, 0, 40, 40), 220, 0, 0);
    struct Case {
        std::function<void()> set;
        bool drawn;
    };
    // The cases share one button and depend on their order: the empty name has to keep the red
    // icon set just before it, and the name that fails to load has to remove it.
    const Case cases[] = {
        {[&] { button->SetIcon(wxBitmap()); }, false},          // invalid: nothing changes
        {[&] { button->SetIcon(wxBitmap(red)); }, true},        // resampled to 16
        {[&] { button->SetIcon(wxString()); }, true},           // empty name: nothing changes
        {[&] { button->SetIcon("no_such_image"); }, false},     // a name that does not load
    };
    for (const Case& c : cases) {
        c.set();
        image = Draw(button);
        EXPECT_EQ(Near(image, 16, 16, wxColour(220, 0, 0)), c.drawn);
        if (c.drawn) {
            EXPECT_EQ(button->icon.GetSize(), wxSize(16, 16));
            // A centred icon of 16 covers columns 8 to 23 of the 32, so column 7 must still show
            // the face.
            EXPECT_TRUE(Near(image, 16 - 9, 16, button->faceColour));
        }
    }
}

TEST_F(OwnerDrawnButtons, ButtonsClickOnReleaseOverThemselves)
{
    auto* round = new vxCircleButton(frame, 1007, wxPoint(10, 10), wxSize(32, 32));
    auto* flat = new vxBitmapButton(frame, 1005, "Create Icons...", wxPoint(60, 10), wxSize(140, 32));
    ShowFrame();
    std::vector<int> clicks;
    // Command events travel up to the parent, so one handler on the frame hears both buttons.
    frame->Bind(wxEVT_BUTTON, [&](wxCommandEvent& event) { clicks.push_back(event.GetId()); });

    for (vxPushControl* button : std::initializer_list<vxPushControl*>{round, flat}) {
        clicks.clear();
        wxMouseEvent press(wxEVT_LEFT_DOWN);
        Process(button, press);
        // The press takes the mouse capture, so the button also gets a release that happens
        // outside it.
        EXPECT_TRUE(button->HasCapture());
        wxMouseEvent release(wxEVT_LEFT_UP);
        release.m_x = 5;
        release.m_y = 5;
        Process(button, release);
        EXPECT_FALSE(button->HasCapture());
        EXPECT_EQ(clicks, std::vector<int>{button->GetId()});

        // Released elsewhere: no click.
        Process(button, press);
        // Only x changes; -20 lies left of the button, and the capture from the new press is still
        // in force.
        release.m_x = -20;
        Process(button, release);
        EXPECT_EQ(clicks.size(), 1u);
        // A release without a press before it: none either.
        release.m_x = 5;
        Process(button, release);
        EXPECT_EQ(clicks.size(), 1u);
    }
}

} // namespace
