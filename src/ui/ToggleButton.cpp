/*
 * Draws a two-state switch with its label and turns mouse presses into state changes. A press runs
 * through mouseDown: the state flips, the bound flag follows, the window is redrawn and a button
 * event goes to the owner. Both repaint paths, paintNow and paintEvent, end in Draw, which loads
 * what it needs on first use. The two pictures and the label font are shared by all switches and
 * kept once made, so the off picture stays the one chosen for the colour mode at its first load.
 */
#include "ui/ToggleButton.h"

#include <wx/dcclient.h>

#include "app/InterfaceOptions.h"
#include "ui/InterfaceFonts.h"
#include "ui/ResourceBitmaps.h"
#include "ui/ScreenScale.h"

// The on and off pictures shared by every switch; empty until a switch drew.
static wxBitmapBundle bmVxToggleButtonOnBitmap;
static wxBitmapBundle bmVxToggleButtonOffBitmap;

namespace {

wxFont fontVxToggleButton;

// The picture height drawn for the display scale (the pictures are 32 wide
// at a scale of 1).
int PictureHeight()
{
    // Tested from the largest scale down, so the first match is the highest step reached: a scale
    // of 1.75 fails the first test, passes the second and gives 29.
    if (gDisplayScale >= 2.0)
        return 38;
    if (gDisplayScale >= 1.5)
        return 29;
    if (gDisplayScale >= 1.25)
        return 24;
    return 19;
}

void LoadPictures()
{
    if (!bmVxToggleButtonOnBitmap.IsOk())
        bmVxToggleButtonOnBitmap = GetResDPIAwarePngBitmap("toggle_on", false);
    if (!bmVxToggleButtonOffBitmap.IsOk())
        bmVxToggleButtonOffBitmap =
            GetResDPIAwarePngBitmap(gInterfaceColorMode == 2 ? "toggle_off_dark" : "toggle_off", false);
}

} // namespace

// The pointer is never null, but the font behind it can still be empty, so callers test IsOk as
// Draw does. An empty result is not final: the next call tries again.
wxFont* GetVxToggleButtonFont()
{
    // The interface fonts exist once the main window made them.
    if (!gNormalFont.IsOk() || fontVxToggleButton.IsOk())
        return &fontVxToggleButton;
    fontVxToggleButton = gNormalFont;
    VxSetFontFaceName(fontVxToggleButton);
    // A width of 0 lets the toolkit pick the width that suits the height. These setters change
    // only the copy; gNormalFont keeps its own size and weight.
    fontVxToggleButton.SetPixelSize(wxSize(0, ScreenScale(12)));
    fontVxToggleButton.SetNumericWeight(500);
    return &fontVxToggleButton;
}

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

vxToggleButton::vxToggleButton(wxWindow* parent, wxWindowID id, const wxString& text,
                               const wxPoint& /*pos*/, const wxSize& size)
    : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize, 0, "panel"), label(text)
{
    SetMinSize(size);
    // Draw fills the window with this colour through GetBackgroundColour.
    m_backgroundColour = gAppBackgroundColor;
}

void vxToggleButton::paintNow()
{
    // Draws straight to the client area instead of queueing a refresh, so mouseDown has the new
    // picture drawn before the button handlers run.
    wxClientDC dc(this);
    Draw(dc);
}

void vxToggleButton::paintEvent(wxPaintEvent&)
{
    // A paint handler must create a wxPaintDC even if it draws little; on Windows the area
    // otherwise stays invalid and paint events keep coming.
    wxPaintDC dc(this);
    Draw(dc);
}

void vxToggleButton::Draw(wxDC& dc)
{
    LoadPictures();
    const wxSize pictureSize(ScreenScale(32), PictureHeight());
    const wxBitmap picture =
        (value ? bmVxToggleButtonOnBitmap : bmVxToggleButtonOffBitmap).GetBitmap(pictureSize);

    const wxSize size = GetSize();
    dc.SetBrush(wxBrush(GetBackgroundColour()));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(0, 0, size.x, size.y);

    dc.SetTextForeground(gAppTextColor);
    if (GetVxToggleButtonFont()->IsOk())
        dc.SetFont(*GetVxToggleButtonFont());
    // Measured only after the font is set, because the picture's position depends on this width.
    const int textWidth = label.empty() ? 0 : dc.GetTextExtent(label).x;
    const int pictureWidth = picture.IsOk() ? picture.GetWidth() : 0;
    if (textWidth != 0)
        dc.DrawLabel(label, wxRect(0, -ScreenScale(1), textWidth, size.y), wxALIGN_CENTER);
    // With a label 40 wide, a window 24 high, a 19 high picture and a scale of 1, the picture
    // lands at x = 40 + 6 = 46 and y = (24 - 19) / 2 - 1 = 1. Without a label the gap on the left
    // remains.
    if (pictureWidth != 0)
        dc.DrawBitmap(picture, textWidth + ScreenScale(6), (size.y - picture.GetHeight()) / 2 - 1,
                      false);
}

void vxToggleButton::mouseDown(wxMouseEvent&)
{
    value = !value;
    if (pValue)
        *pValue = value;
    pressed = true;
    paintNow();

    wxCommandEvent click(wxEVT_BUTTON, GetId());
    click.SetEventObject(this);
    click.SetExtraLong(wxEVT_LEFT_UP);
    // ProcessEvent runs the handlers before it returns. A button event also travels up to the
    // parents, so an owner can bind to it by the switch's id.
    GetEventHandler()->ProcessEvent(click);
}

void vxToggleButton::mouseReleased(wxMouseEvent&)
{
    pressed = false;
    paintNow();
}

// The mouse is not captured, so a release outside the window may not arrive here; leaving the
// window ends the press instead. The state flipped by the press stays.
void vxToggleButton::mouseLeftWindow(wxMouseEvent&)
{
    if (pressed) {
        pressed = false;
        paintNow();
    }
}

void vxToggleButton::mouseMoved(wxMouseEvent&) {}
void vxToggleButton::rightClick(wxMouseEvent&) {}
// Without Skip the toolkit's own handling does not follow, so a key press here produces no
// character event either.
void vxToggleButton::keyPressed(wxKeyEvent&) {}
void vxToggleButton::keyReleased(wxKeyEvent&) {}
void vxToggleButton::mouseWheelMoved(wxMouseEvent&) {}
