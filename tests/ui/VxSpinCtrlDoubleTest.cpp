// The framed spin field: one event per value change, with the outer id.

#include <gtest/gtest.h>

#include <vector>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "ColourPickerDriver.h"
#include "app/InterfaceOptions.h"
#include "ui/VxSpinCtrlDouble.h"

// The handler sits on the frame, so the test sees just what leaves the control. An event must
// carry the outer id 1028 and the outer control as its object, though the change is made by the
// spin control inside.
TEST(VxSpinCtrlDouble, ParentSeesOneEventPerUserChangeAndNoneForSetValue)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "spin");
    auto* spin = new wxVxSpinCtrlDouble(frame, 1028, wxString(), wxDefaultPosition, wxSize(55, 24),
                                        wxSP_ARROW_KEYS, 0.5, 9.5, 1.0, 0.25, "wxVxSpinCtrlDouble");
    spin->SetDigits(2);
    std::vector<std::pair<int, double>> events;
    frame->Bind(wxEVT_SPINCTRLDOUBLE, [&](wxSpinDoubleEvent& event) {
        events.emplace_back(event.GetId(), event.GetValue());
        EXPECT_EQ(event.GetEventObject(), spin);
    });

    // A value set by the program stays silent. The text reads 2.50 because SetDigits(2) fixes the
    // decimals, whatever the value needs.
    spin->SetValue(2.5);
    EXPECT_TRUE(events.empty());
    EXPECT_DOUBLE_EQ(spin->GetValue(), 2.5);
    EXPECT_EQ(spin->GetTextValue(), "2.50");

    pickertest::UserSetsSpin(spin, 3.75);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, 1028);
    EXPECT_DOUBLE_EQ(events[0].second, 3.75);

    // The current 3.75 still lies within 0 to 5, so narrowing the range must add no event. The 8
    // is then cut to 5, and the count goes from 1 to 2.
    spin->SetRange(0, 5);
    pickertest::UserSetsSpin(spin, 8);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_DOUBLE_EQ(events[1].second, 5);
    // Destroy only queues a top-level window for deletion, and idle processing carries it out.
    // Doing both here ends the frame while the locals its handler refers to still exist.
    frame->Destroy();
    wxTheApp->ProcessIdle();
}

TEST(VxSpinCtrlDouble, ColoursFollowTheInterfaceModeAtConstruction)
{
    const int saved = gInterfaceColorMode;
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "spin");
    struct Case {
        int mode;
        wxColour fill;
        wxColour border;
    };
    const Case cases[] = {{1, wxColour(250, 250, 250), wxColour(160, 160, 160)},
                          {2, wxColour(10, 10, 10), wxColour(140, 140, 140)}};
    for (const Case& c : cases) {
        // The mode has to be set before the control is made, since the colours are taken from it
        // at construction. It is a global, so the test puts the saved value back for the tests
        // that follow.
        gInterfaceColorMode = c.mode;
        auto* spin = new wxVxSpinCtrlDouble(frame, wxID_ANY, wxString(), wxDefaultPosition, wxSize(55, 24),
                                            wxSP_ARROW_KEYS, 0, 100, 0, 1, "wxVxSpinCtrlDouble");
        EXPECT_EQ(spin->customBackgroundColour, c.fill);
        EXPECT_EQ(spin->borderColour, c.border);
        EXPECT_EQ(spin->borderWidth, 1);
    }
    gInterfaceColorMode = saved;
    frame->Destroy();
    wxTheApp->ProcessIdle();
}

TEST(VxSpinCtrlDouble, TextChangesReachTheParentWithTheOuterId)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "spin");
    auto* spin = new wxVxSpinCtrlDouble(frame, 1028, wxString(), wxDefaultPosition, wxSize(55, 24),
                                        wxSP_ARROW_KEYS, 0.5, 9.5, 1.0, 0.25, "wxVxSpinCtrlDouble");
    std::vector<std::pair<int, wxString>> texts;
    frame->Bind(wxEVT_TEXT, [&](wxCommandEvent& event) {
        texts.emplace_back(event.GetId(), event.GetString());
        EXPECT_EQ(event.GetEventObject(), spin);
    });
    wxSpinCtrlDouble* inner = pickertest::InnerSpin(spin);
    ASSERT_NE(inner, nullptr);
    // Typing is imitated by an event with the inner control's own id and object, sent through the
    // inner handler. The frame must receive it with both replaced. The text 0.2 is below the
    // minimum of 0.5 and still has to arrive as typed.
    wxCommandEvent typed(wxEVT_TEXT, inner->GetId());
    typed.SetEventObject(inner);
    typed.SetString("0.2");
    inner->GetEventHandler()->ProcessEvent(typed);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].first, 1028);
    EXPECT_EQ(texts[0].second, "0.2");
    frame->Destroy();
    wxTheApp->ProcessIdle();
}

TEST(VxSpinCtrlDouble, PaintsItsFillInsideItsFrame)
{
    const int saved = gInterfaceColorMode;
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "spin");
    struct Case {
        int mode;
        wxColour fill;
        wxColour border;
    };
    const Case cases[] = {{1, wxColour(250, 250, 250), wxColour(160, 160, 160)},
                          {2, wxColour(10, 10, 10), wxColour(140, 140, 140)}};
    for (const Case& c : cases) {
        gInterfaceColorMode = c.mode;
        auto* spin = new wxVxSpinCtrlDouble(frame, wxID_ANY, wxString(), wxDefaultPosition, wxSize(55, 24),
                                            wxSP_ARROW_KEYS, 0, 100, 0, 1, "wxVxSpinCtrlDouble");
        spin->SetSize(55, 24);
        // The bitmap has the size of the control, so x runs from 0 to 54 and y from 0 to 23. With
        // a frame one pixel wide, rows 0 and 23 and columns 0 and 54 show the border, and row 1 is
        // already fill.
        wxBitmap bitmap(55, 24, 24);
        {
            // Red is none of the expected colours, so a pixel that PaintFrame leaves out shows up.
            // The inner block ends the device context, which releases the bitmap before it is
            // read.
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxRED_BRUSH);
            dc.Clear();
            spin->PaintFrame(dc);
        }
        const wxImage image = bitmap.ConvertToImage();
        const auto colour = [&](int x, int y) {
            return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
        };
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(colour(27, 12), c.fill);
        EXPECT_EQ(colour(27, 0), c.border);
        EXPECT_EQ(colour(0, 12), c.border);
        EXPECT_EQ(colour(54, 12), c.border);
        EXPECT_EQ(colour(27, 23), c.border);
        EXPECT_EQ(colour(27, 1), c.fill);
    }
    gInterfaceColorMode = saved;
    frame->Destroy();
    wxTheApp->ProcessIdle();
}
