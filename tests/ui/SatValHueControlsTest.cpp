// The picker's saturation and brightness square and its hue bar: what a
// press and a drag report to the parent, and what they draw.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "ui/ColourConversions.h"
#include "ui/HueBar.h"
#include "ui/SatValBox.h"

namespace {

// A shown frame holding one control; records the slider events it receives.
class ControlFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "controls", wxDefaultPosition, wxSize(400, 400));
        frame->Bind(wxEVT_SLIDER, [this](wxCommandEvent& event) {
            ids.push_back(event.GetId());
            values.push_back(event.GetInt());
        });
        frame->Show();
    }
    void TearDown() override
    {
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    static void Mouse(wxWindow* window, wxEventType type, int x, int y)
    {
        wxMouseEvent event(type);
        event.m_x = x;
        event.m_y = y;
        event.m_leftDown = type != wxEVT_LEFT_UP;
        event.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(event);
    }

    // What the control draws, at its client size.
    template <class Control>
    static wxImage Painted(Control* control)
    {
        const wxSize size = control->GetClientSize();
        wxBitmap bitmap(size.x, size.y, 24);
        {
            wxMemoryDC dc(bitmap);
            control->PaintTo(dc);
        }
        return bitmap.ConvertToImage();
    }

    static detail::RGB Pixel(const wxImage& image, int x, int y)
    {
        return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
    }

    wxFrame* frame = nullptr;
    std::vector<int> ids;
    std::vector<int> values;
};

int Sat(int value)
{
    return (value >> 8) & 255;
}

int Val(int value)
{
    return value & 255;
}

} // namespace

TEST_F(ControlFrame, SquareReportsSaturationAndValueAndClampsWhileDragging)
{
    auto* box = new SatValBox(frame);
    box->SetSize(0, 0, 285, 285);
    const wxSize client = box->GetClientSize();
    ASSERT_GT(client.x, 100);

    Mouse(box, wxEVT_LEFT_DOWN, 0, 0);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(ids[0], box->GetId());
    EXPECT_EQ(Sat(values[0]), 0);
    EXPECT_EQ(Val(values[0]), 100);
    EXPECT_TRUE(box->m_bDragging);

    Mouse(box, wxEVT_MOTION, client.x - 1, client.y - 1);
    Mouse(box, wxEVT_MOTION, client.x + 50, -40);
    Mouse(box, wxEVT_MOTION, -10, client.y + 300);
    Mouse(box, wxEVT_MOTION, (client.x - 1) / 2, (client.y - 1) / 2);
    ASSERT_EQ(values.size(), 5u);
    EXPECT_EQ(Sat(values[1]), 100);
    EXPECT_EQ(Val(values[1]), 0);
    EXPECT_EQ(Sat(values[2]), 100);
    EXPECT_EQ(Val(values[2]), 100);
    EXPECT_EQ(Sat(values[3]), 0);
    EXPECT_EQ(Val(values[3]), 0);
    EXPECT_EQ(Sat(values[4]), 50);
    EXPECT_EQ(Val(values[4]), 50);
    EXPECT_EQ(box->m_sat, 50);
    EXPECT_EQ(box->m_val, 50);

    Mouse(box, wxEVT_LEFT_UP, 500, 500);
    EXPECT_FALSE(box->m_bDragging);
    EXPECT_FALSE(box->HasCapture());
    Mouse(box, wxEVT_MOTION, 0, 0);
    EXPECT_EQ(values.size(), 5u);   // no drag, no event

    // A square of one pixel has nothing to divide by.
    box->SetClientSize(1, 1);
    ASSERT_EQ(box->GetClientSize(), wxSize(1, 1));
    box->UpdateFromScreenPos(5, 5);
    EXPECT_EQ(box->m_sat, 0);
    EXPECT_EQ(box->m_val, 100);
}

TEST_F(ControlFrame, BarReportsTheHueFromTopToBottom)
{
    auto* bar = new HueBar(frame);
    bar->SetSize(0, 0, 25, 285);
    const int h = bar->GetClientSize().y;

    Mouse(bar, wxEVT_LEFT_DOWN, 3, 0);
    Mouse(bar, wxEVT_MOTION, 3, h - 1);
    Mouse(bar, wxEVT_MOTION, 3, -100);
    Mouse(bar, wxEVT_MOTION, 3, h + 100);
    Mouse(bar, wxEVT_LEFT_UP, 3, h + 100);
    EXPECT_EQ(values, (std::vector<int>{359, 0, 359, 0}));
    EXPECT_EQ(ids.front(), bar->GetId());
    EXPECT_FALSE(bar->m_bDragging);

    // Marker rows: hue 0 on the bottom row, 359 on the top one.
    EXPECT_EQ(detail::HueMarkerRow(0, h), h - 1);
    EXPECT_EQ(detail::HueMarkerRow(359, h), 0);

    bar->SetClientSize(wxSize(bar->GetClientSize().x, 1));
    ASSERT_EQ(bar->GetClientSize().y, 1);
    bar->UpdateFromScreenY(0);
    EXPECT_EQ(bar->m_hue, 359);
}

TEST_F(ControlFrame, SquareImageFollowsTheHueAndIsBuiltOnlyForANewHueOrSize)
{
    auto* box = new SatValBox(frame);
    box->SetSize(0, 0, 285, 285);
    const wxSize client = box->GetClientSize();
    // The square is kept between boxes: paint another hue first, so that the
    // next paint cannot find the picture an earlier test left.
    box->m_hue = 119;
    Painted(box);
    box->m_hue = 120;
    box->m_sat = 0;
    box->m_val = 0;
    const int before = detail::SatValImageBuilds();
    const wxImage image = Painted(box);
    EXPECT_EQ(detail::SatValImageBuilds(), before + 1);

    // Top left white, top right the pure hue, the bottom black (away from the
    // marker ring in the bottom left corner).
    const detail::RGB topLeft = Pixel(image, 0, 0);
    const detail::RGB topRight = Pixel(image, client.x - 1, 0);
    const detail::RGB bottomRight = Pixel(image, client.x - 1, client.y - 1);
    EXPECT_EQ(topLeft.red + topLeft.green + topLeft.blue, 3 * 255);
    EXPECT_LT(topRight.red, 10);
    EXPECT_GT(topRight.green, 245);
    EXPECT_LT(topRight.blue, 10);
    EXPECT_EQ(bottomRight.red + bottomRight.green + bottomRight.blue, 0);

    box->m_sat = 70;
    box->m_val = 30;
    Painted(box);
    EXPECT_EQ(detail::SatValImageBuilds(), before + 1);
    box->m_hue = 121;
    Painted(box);
    EXPECT_EQ(detail::SatValImageBuilds(), before + 2);
    box->SetSize(0, 0, 200, 200);
    Painted(box);
    EXPECT_EQ(detail::SatValImageBuilds(), before + 3);
}

TEST_F(ControlFrame, BarGradientRunsFromRedAtTheTopToRedAtTheBottomWithAMarker)
{
    auto* bar = new HueBar(frame);
    bar->SetSize(0, 0, 25, 285);
    const wxSize client = bar->GetClientSize();
    bar->m_hue = 180;
    const wxImage image = Painted(bar);
    const int x = client.x / 2;
    const detail::RGB top = Pixel(image, x, 0);
    const detail::RGB bottom = Pixel(image, x, client.y - 1);
    EXPECT_EQ(top.red, 255);
    EXPECT_EQ(top.green + top.blue, 0);
    EXPECT_EQ(bottom.red, 255);
    EXPECT_EQ(bottom.green + bottom.blue, 0);
    // The marker line of hue 180 is black across the bar; the row above is cyan-ish.
    const int row = detail::HueMarkerRow(180, client.y);
    const detail::RGB marker = Pixel(image, x, row);
    EXPECT_EQ(marker.red + marker.green + marker.blue, 0);
    const detail::RGB above = Pixel(image, x, row - 1);
    EXPECT_LT(above.red, 20);
    EXPECT_GT(above.green, 235);
    EXPECT_GT(above.blue, 235);
}
