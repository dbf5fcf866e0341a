// The framed spin field: one event per value change, with the outer id.

#include <gtest/gtest.h>

#include <vector>

#include <wx/app.h>
#include <wx/frame.h>

#include "ColourPickerDriver.h"
#include "app/OptionGlobals.h"
#include "ui/VxSpinCtrlDouble.h"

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

    spin->SetValue(2.5);
    EXPECT_TRUE(events.empty());
    EXPECT_DOUBLE_EQ(spin->GetValue(), 2.5);
    EXPECT_EQ(spin->GetTextValue(), "2.50");

    pickertest::UserSetsSpin(spin, 3.75);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, 1028);
    EXPECT_DOUBLE_EQ(events[0].second, 3.75);

    spin->SetRange(0, 5);
    pickertest::UserSetsSpin(spin, 8);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_DOUBLE_EQ(events[1].second, 5);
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
