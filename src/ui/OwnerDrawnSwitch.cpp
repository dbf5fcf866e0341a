// The switch of the owner-drawn controls and the two fonts they draw with.

#include "ui/OwnerDrawnButtons.h"

#include <wx/dcclient.h>

#include "app/OptionGlobals.h"
#include "ui/InterfaceFonts.h"
#include "ui/ResourceBitmaps.h"
#include "ui/ScreenScale.h"

wxBitmapBundle bmVxToggleButtonOnBitmap;
wxBitmapBundle bmVxToggleButtonOffBitmap;

namespace {

wxFont fontVxToggleButton;
wxFont fontVxBitmapButton;

// The caption font at 12 design pixels and weight 500, once the main window
// has given its captions their font.
wxFont* BuildButtonFont(wxFont& font)
{
    if (!gPaneCaptionFont.IsOk() || font.IsOk())
        return &font;
    font = gPaneCaptionFont;
    VxSetFontFaceName(font);
    font.SetPixelSize(wxSize(0, ScreenScale(12)));
    font.SetNumericWeight(500);
    return &font;
}

void LoadSwitchPictures()
{
    if (!bmVxToggleButtonOnBitmap.IsOk())
        bmVxToggleButtonOnBitmap = GetResDPIAwarePngBitmap("toggle_on", false);
    if (!bmVxToggleButtonOffBitmap.IsOk())
        bmVxToggleButtonOffBitmap =
            GetResDPIAwarePngBitmap(gInterfaceColorMode == 2 ? "toggle_off_dark" : "toggle_off", false);
}

// The pictures are drawn at these heights, not at a scaled 19.
int SwitchPictureHeight()
{
    if (gDisplayScale >= 2)
        return 38;
    if (gDisplayScale >= 1.5)
        return 29;
    if (gDisplayScale >= 1.25)
        return 24;
    return 19;
}

} // namespace

wxFont* GetVxToggleButtonFont()
{
    return BuildButtonFont(fontVxToggleButton);
}

wxFont* GetVxBitmapButtonFont()
{
    return BuildButtonFont(fontVxBitmapButton);
}

// clang-format off
wxBEGIN_EVENT_TABLE(vxToggleButton, wxWindow)
    EVT_LEFT_DOWN(vxToggleButton::mouseDown)
    EVT_LEFT_UP(vxToggleButton::mouseReleased)
    EVT_LEAVE_WINDOW(vxToggleButton::mouseLeftWindow)
    EVT_PAINT(vxToggleButton::paintEvent)
    EVT_MOTION(vxToggleButton::mouseMoved)
    EVT_RIGHT_DOWN(vxToggleButton::rightClick)
    EVT_KEY_DOWN(vxToggleButton::keyPressed)
    EVT_KEY_UP(vxToggleButton::keyReleased)
    EVT_MOUSEWHEEL(vxToggleButton::mouseWheelMoved)
wxEND_EVENT_TABLE()
// clang-format on

vxToggleButton::vxToggleButton(wxWindow* parent, wxWindowID id, const wxString& label,
                               const wxPoint& /*pos*/, const wxSize& size)
    : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize, 0, "panel"), label(label)
{
    SetMinSize(size);
    // Only the member: the switch paints its whole area itself.
    m_backgroundColour = gAppBackgroundColor;
}

void vxToggleButton::paintNow()
{
    // GTK 3 draws only from the window's own paint: the repaint is asked for
    // and carried out before this returns.
    Refresh(false);
    Update();
}

void vxToggleButton::render(wxDC& dc)
{
    LoadSwitchPictures();
    const wxSize pictureSize(ScreenScale(32), SwitchPictureHeight());
    const wxBitmapBundle& bundle = value ? bmVxToggleButtonOnBitmap : bmVxToggleButtonOffBitmap;
    const wxBitmap picture = bundle.IsOk() ? bundle.GetBitmap(pictureSize) : wxBitmap();

    const wxSize area = GetClientSize();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(GetBackgroundColour()));
    dc.DrawRectangle(0, 0, area.x, area.y);

    dc.SetTextForeground(gAppTextColor);
    const wxFont* font = GetVxToggleButtonFont();
    if (font->IsOk())
        dc.SetFont(*font);
    const int textWidth = label.empty() ? 0 : dc.GetTextExtent(label).x;
    const int pictureWidth = picture.IsOk() ? picture.GetWidth() : 0;
    if (textWidth != 0)
        dc.DrawLabel(label, wxRect(0, -ScreenScale(1), textWidth, area.y), wxALIGN_CENTER);
    if (pictureWidth != 0)
        dc.DrawBitmap(picture, textWidth + ScreenScale(6), (area.y - picture.GetHeight()) / 2 - 1,
                      false);
}

void vxToggleButton::mouseDown(wxMouseEvent& /*event*/)
{
    value = !value;
    if (pValue)
        *pValue = value;
    pressed = true;
    paintNow();
    // The owner reads the flag it bound when the click reaches it.
    wxCommandEvent click(wxEVT_BUTTON, GetId());
    click.SetEventObject(this);
    click.SetExtraLong(wxEVT_LEFT_UP);
    GetEventHandler()->ProcessEvent(click);
}

void vxToggleButton::mouseReleased(wxMouseEvent& /*event*/)
{
    pressed = false;
    paintNow();
}

void vxToggleButton::mouseLeftWindow(wxMouseEvent& /*event*/)
{
    if (!pressed)
        return;
    pressed = false;
    paintNow();
}

void vxToggleButton::paintEvent(wxPaintEvent& /*event*/)
{
    wxPaintDC dc(this);
    render(dc);
}

void vxToggleButton::mouseMoved(wxMouseEvent& /*event*/) {}

void vxToggleButton::rightClick(wxMouseEvent& /*event*/) {}

void vxToggleButton::keyPressed(wxKeyEvent& /*event*/) {}

void vxToggleButton::keyReleased(wxKeyEvent& /*event*/) {}

void vxToggleButton::mouseWheelMoved(wxMouseEvent& /*event*/) {}
