// The round and the flat owner-drawn buttons.

#include "ui/OwnerDrawnButtons.h"

#include <memory>

#include <wx/dcbuffer.h>
#include <wx/graphics.h>

#include "app/InterfaceOptions.h"
#include "render/ImageResampling.h"
#include "ui/InterfaceFonts.h"
#include "ui/ResourceBitmaps.h"
#include "ui/ScreenScale.h"

// The window does not exist yet at this point; a derived constructor creates it through
// CreatePushControl.
vxPushControl::vxPushControl()
{
    // The control paints its whole area.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
}

bool vxPushControl::CreatePushControl(wxWindow* parent, wxWindowID id, const wxString& label,
                                      const wxPoint& pos, const wxSize& size, long style,
                                      const wxValidator& validator, const wxString& name)
{
    // The handlers are bound only after creation succeeds, so a failure returns false with nothing
    // bound.
    if (!wxControl::Create(parent, id, pos, size, style | wxBORDER_NONE, validator, name))
        return false;
    SetLabel(label);
    backgroundColour = gAppBackgroundColor;
    // Stores the size as the minimum size, which DoGetBestSize reads back.
    SetInitialSize(size);
    Bind(wxEVT_PAINT, &vxPushControl::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &vxPushControl::OnLeftDown, this);
    // The toolkit reports the second press of a quick pair as a double click; without this binding
    // that press would be lost.
    Bind(wxEVT_LEFT_DCLICK, &vxPushControl::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &vxPushControl::OnLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &vxPushControl::OnCaptureLost, this);
    return true;
}

wxSize vxPushControl::DoGetBestSize() const
{
    // The owners give every button its size.
    const wxSize given = GetMinSize();
    // Both sides must be set; with only one given, the square default applies.
    return given.IsFullySpecified() ? given : wxSize(ScreenScale(32), ScreenScale(32));
}

const wxColour& vxPushControl::CurrentFaceColour() const
{
    // The mouse capture doubles as the pressed state, so the face stays pressed until the release
    // even when the pointer leaves the button.
    return HasCapture() ? pressedFaceColour : faceColour;
}

void vxPushControl::SetIcon(const wxBitmap& bitmap)
{
    // An invalid bitmap keeps the current icon, as an empty name does below, whereas a name that
    // fails to load removes it.
    if (!bitmap.IsOk())
        return;
    const int side = ScreenScale(16);
    // Resampled once here to the size at which both DrawButton methods draw it.
    icon = wxBitmap(ResampleRgbaImage(bitmap.ConvertToImage(), side, side));
}

void vxPushControl::SetIcon(const wxString& name)
{
    if (name.empty())
        return;
    const wxBitmap bitmap = VxLoadPngResource(name);
    if (!bitmap.IsOk()) {
        // A name that does not load leaves no drawable icon.
        icon = wxBitmap();
        return;
    }
    SetIcon(bitmap);
}

void vxPushControl::OnPaint(wxPaintEvent& /*event*/)
{
    wxAutoBufferedPaintDC dc(this);
    DrawButton(dc);
}

void vxPushControl::OnLeftDown(wxMouseEvent& /*event*/)
{
    if (!HasCapture())
        CaptureMouse();
    // No background erase is asked for, because DrawButton clears the whole area itself.
    Refresh(false);
}

void vxPushControl::OnLeftUp(wxMouseEvent& event)
{
    // Without the capture the press did not begin on this button, so the release is not a click.
    if (!HasCapture())
        return;
    // Released before the repaint and the event: the face is drawn unpressed, and the click
    // handler can open a dialog without this button holding the mouse.
    ReleaseMouse();
    Refresh(false);
    // Letting go outside the button cancels the click.
    if (!wxRect(GetClientSize()).Contains(event.GetPosition()))
        return;
    wxCommandEvent click(wxEVT_BUTTON, GetId());
    click.SetEventObject(this);
    // Comes last, so nothing here touches the button after the handlers have run.
    ProcessWindowEvent(click);
}

void vxPushControl::OnCaptureLost(wxMouseCaptureLostEvent& /*event*/)
{
    // The pressed look ends with the capture, so a repaint is all that is needed, and no click is
    // sent.
    Refresh(false);
}

vxCircleButton::vxCircleButton(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                               const wxSize& size, long style, const wxValidator& validator,
                               const wxString& name)
{
    CreatePushControl(parent, id, wxString(), pos, size, style, validator, name);
    Bind(wxEVT_BUTTON, &vxCircleButton::OnButtonClick, this);
}

void vxCircleButton::OnButtonClick(wxCommandEvent& event)
{
    // Lets the click travel on to other handlers, such as the parent's; without it this handler
    // would swallow the event.
    event.Skip();
}

void vxCircleButton::DrawButton(wxDC& dc)
{
    // This colour stays visible in the corners outside the disc.
    dc.SetBackground(wxBrush(backgroundColour));
    dc.Clear();
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
    if (!gc)
        return;
    const wxPoint origin = GetClientAreaOrigin();
    const wxSize size = GetClientSize();
    gc->SetPen(*wxTRANSPARENT_PEN);
    gc->SetBrush(wxBrush(CurrentFaceColour()));
    wxGraphicsPath disc = gc->CreatePath();
    // The ellipse fills the client area, so it is a circle only when the button is square.
    disc.AddEllipse(origin.x, origin.y, size.x, size.y);
    gc->FillPath(disc, wxODDEVEN_RULE);
    if (icon.IsOk()) {
        const int s = ScreenScale(16);
        // Centres the icon: with a side of 32 and an icon of 16 it starts 8 pixels in.
        gc->DrawBitmap(icon, origin.x + (size.x - s) / 2, origin.y + (size.y - s) / 2, s, s);
    }
}

vxBitmapButton::vxBitmapButton(wxWindow* parent, wxWindowID id, const wxString& label,
                               const wxPoint& pos, const wxSize& size, long style,
                               const wxValidator& validator, const wxString& name)
{
    CreatePushControl(parent, id, label, pos, size, style, validator, name);
}

void vxBitmapButton::DrawButton(wxDC& dc)
{
    dc.SetBackground(wxBrush(backgroundColour));
    dc.Clear();
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
    if (!gc)
        return;
    const wxString label = GetLabelText();
    const wxPoint origin = GetClientAreaOrigin();
    const wxSize size = GetClientSize();

    // Fixed pixels, not design sizes: the face reaches the right and bottom
    // edges.
    const int faceLeft = origin.x + 8;
    const int faceTop = origin.y + 4;
    // A 100 x 32 button gets a face of 92 x 28, starting at 8, 4.
    const int faceWidth = size.x - 8;
    const int faceHeight = size.y - 4;
    gc->SetPen(*wxTRANSPARENT_PEN);
    gc->SetBrush(wxBrush(CurrentFaceColour()));
    wxGraphicsPath face = gc->CreatePath();
    face.AddRoundedRectangle(faceLeft, faceTop, faceWidth, faceHeight, ScreenScale(14));
    gc->FillPath(face, wxODDEVEN_RULE);

    const wxFont* font = GetVxBitmapButtonFont();
    // Until the caption font is set, the control's own font is used.
    const wxFont& textFont = font->IsOk() ? *font : GetFont();
    gc->SetFont(textFont, wxColour(255, 255, 255));
    int textWidth = 0;
    if (!label.empty()) {
        double width = 0, height = 0;
        gc->GetTextExtent(label, &width, &height);
        textWidth = static_cast<int>(width);
    }
    // The slot is the icon's 16 design pixels plus a gap of 6 before the text.
    const int iconSlot = icon.IsOk() ? ScreenScale(22) : 0;
    // Icon and text are centred as one group. At scale 1, a face of 92 with text 40 wide and a
    // slot of 22 leaves 30, so the icon starts at 15 and the text at 37.
    const int left = (faceWidth - (textWidth + iconSlot)) / 2;

    if (iconSlot != 0) {
        // An icon without a label is centred by itself. The group formula would count the gap too
        // and place it 3 design pixels too far left.
        const int x = label.empty() ? faceLeft + faceWidth / 2 - ScreenScale(8) : faceLeft + left;
        const int y = faceTop + faceHeight / 2 - ScreenScale(8);
        gc->DrawBitmap(icon, x, y, ScreenScale(16), ScreenScale(16));
    }
    if (textWidth != 0) {
        double width = 0, height = 0;
        gc->GetTextExtent(label, &width, &height);
        gc->DrawText(label, faceLeft + left + iconSlot,
                     faceTop + (faceHeight - static_cast<int>(height)) / 2);
    }
}

wxFont* GetVxBitmapButtonFont()
{
    // The caption font at 12 design pixels and weight 500, once the main
    // window has given its captions their font.
    static wxFont font;
    // The font is built once, so later changes to the caption font are not picked up. The pointer
    // returned is never null, but the font is invalid until the caption font is set, so callers
    // must test IsOk.
    if (!gPaneCaptionFont.IsOk() || font.IsOk())
        return &font;
    font = gPaneCaptionFont;
    VxSetFontFaceName(font);
    // A width of 0 lets the toolkit choose the width that suits the height. The setters change
    // only this copy, not the caption font.
    font.SetPixelSize(wxSize(0, ScreenScale(12)));
    font.SetNumericWeight(500);
    return &font;
}
