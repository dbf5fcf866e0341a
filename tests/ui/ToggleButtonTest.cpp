// The owner-drawn switch: a press flips it (and the bound flag) before the
// click is told, nothing else changes it, and it draws its label and then its
// picture.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include <vector>

#include "ui/ScreenScale.h"
#include "ui/ToggleButton.h"

namespace {

class ToggleButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "test");
        gDisplayScale = 1.0;
    }
    void TearDown() override
    {
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    void Send(wxWindow* window, wxEvent& event)
    {
        event.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(event);
    }

    // The switch drawn on white; the columns and rows that are not white.
    static wxImage Render(vxToggleButton& toggle)
    {
        const wxSize size = toggle.GetSize();
        wxBitmap bitmap(size.x, size.y, 24);
        {
            wxMemoryDC dc(bitmap);
            toggle.Draw(dc);
        }
        return bitmap.ConvertToImage();
    }

    static bool IsWhite(const wxImage& image, int x, int y)
    {
        return image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 255 && image.GetBlue(x, y) == 255;
    }

    wxFrame* frame = nullptr;
};

} // namespace

TEST_F(ToggleButtonTest, APressFlipsTheFlagBeforeTheClickIsTold)
{
    auto* toggle = new vxToggleButton(frame, 1024, "Filled", wxDefaultPosition, wxSize(90, 32));
    EXPECT_EQ(toggle->GetName(), "panel");
    EXPECT_EQ(toggle->GetMinSize(), wxSize(90, 32));
    EXPECT_FALSE(toggle->value);
    bool flag = false;
    toggle->pValue = &flag;
    std::vector<bool> seen;
    int others = 0;
    frame->Bind(wxEVT_BUTTON, [&](wxCommandEvent& event) {
        if (event.GetId() != 1024) {
            ++others;
            return;
        }
        EXPECT_EQ(event.GetEventObject(), toggle);
        EXPECT_EQ(event.GetExtraLong(), wxEVT_LEFT_UP);
        seen.push_back(flag);
    });

    wxMouseEvent down(wxEVT_LEFT_DOWN), up(wxEVT_LEFT_UP), leave(wxEVT_LEAVE_WINDOW);
    Send(toggle, down);
    EXPECT_TRUE(flag);
    EXPECT_TRUE(toggle->value);
    EXPECT_TRUE(toggle->pressed);
    // Leaving while pressed only ends the press.
    Send(toggle, leave);
    EXPECT_FALSE(toggle->pressed);
    EXPECT_TRUE(toggle->value);
    Send(toggle, down);
    Send(toggle, up);
    EXPECT_FALSE(flag);
    EXPECT_FALSE(toggle->pressed);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));

    // Right button, keys and the wheel are taken and change nothing.
    wxMouseEvent right(wxEVT_RIGHT_DOWN), wheel(wxEVT_MOUSEWHEEL);
    wxKeyEvent keyDown(wxEVT_KEY_DOWN), keyUp(wxEVT_KEY_UP);
    keyDown.m_keyCode = keyUp.m_keyCode = WXK_SPACE;
    for (wxEvent* event : std::vector<wxEvent*>{&right, &wheel, &keyDown, &keyUp})
        Send(toggle, *event);
    EXPECT_FALSE(flag);
    EXPECT_EQ(seen.size(), 2u);

    // Without a bound flag the switch still flips and tells.
    auto* unbound = new vxToggleButton(frame, 1023, "", wxDefaultPosition, wxSize(40, 32));
    Send(unbound, down);
    EXPECT_TRUE(unbound->value);
    EXPECT_EQ(others, 1);
}

TEST_F(ToggleButtonTest, DrawsThePictureAfterTheLabelCentredInHeight)
{
    struct Case {
        const char* label;
        bool on;
    };
    for (const Case& c : {Case{"", false}, Case{"", true}, Case{"Dark Mode Icons", true}}) {
        SCOPED_TRACE(c.label);
        auto* toggle = new vxToggleButton(frame, wxID_ANY, c.label, wxDefaultPosition, wxSize(160, 32));
        toggle->SetSize(160, 32);
        toggle->SetBackgroundColour(*wxWHITE);
        toggle->value = c.on;
        wxMemoryDC measure;
        if (GetVxToggleButtonFont()->IsOk())
            measure.SetFont(*GetVxToggleButtonFont());
        const int textWidth = *c.label ? measure.GetTextExtent(c.label).x : 0;
        const wxImage image = Render(*toggle);
        // The 32 x 19 picture at x = text + 6, y = (32 - 19) / 2 - 1 = 5.
        const int left = textWidth + ScreenScale(6);
        for (int x = textWidth; x < 160; ++x)
            for (int y : {0, 4, 24, 31})
                EXPECT_TRUE(IsWhite(image, x, y)) << x << "," << y;
        int firstColumn = -1;
        for (int x = textWidth; x < 160 && firstColumn == -1; ++x)
            for (int y = 5; y < 24; ++y)
                if (!IsWhite(image, x, y)) {
                    firstColumn = x;
                    break;
                }
        EXPECT_GE(firstColumn, left);
        EXPECT_LE(firstColumn, left + 1);
        EXPECT_TRUE(IsWhite(image, left + 33, 14));
        // The knob is at the right when on, the track left of it is coloured.
        const bool blueish = image.GetBlue(left + 6, 14) > image.GetRed(left + 6, 14) + 60;
        EXPECT_EQ(blueish, c.on);
        if (*c.label) {
            bool ink = false;
            for (int x = 0; x < textWidth && !ink; ++x)
                for (int y = 0; y < 32 && !ink; ++y)
                    ink = !IsWhite(image, x, y);
            EXPECT_TRUE(ink);
        }
        toggle->Destroy();
    }
}
