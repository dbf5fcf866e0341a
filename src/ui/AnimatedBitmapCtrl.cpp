/*
 * Renders an SVG strip, slices it into frames and steps through them with a repeating timer.
 * SetStripSvg stops the timer, lets SliceFrames refill the frame list, shows the first frame and
 * starts the timer again; each tick then moves the shared frame index on by one.
 */
#include "ui/AnimatedBitmapCtrl.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <wx/image.h>

#include "ui/ScreenScale.h"
#include "ui/SvgInterfaceImages.h"

namespace {

constexpr int kFrameMilliseconds = 100;

// Nearest integer, halves away from zero, in single precision.
int Nearest(float value)
{
    return static_cast<int>(std::lround(value));
}

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(wxAnimatedBitmapCtrl, wxStaticBitmap)
    EVT_TIMER(wxID_ANY, wxAnimatedBitmapCtrl::OnTimer)
wxEND_EVENT_TABLE()
// clang-format on

wxAnimatedBitmapCtrl::wxAnimatedBitmapCtrl(wxWindow* parent, wxWindowID id, const wxString& svg,
                                           const wxPoint& pos, const wxSize& size, long style,
                                           const wxString& name)
    : wxStaticBitmap(parent, id, wxBitmapBundle(), pos,
                     wxSize(ScreenScale(size.x), ScreenScale(size.y)), style, name),
      timer(this),
      frameSize(size)
{
    SetStripSvg(svg);
    // SetStripSvg already ends with Start, so this call normally finds the timer running or too
    // few frames.
    Start();
}

wxAnimatedBitmapCtrl::~wxAnimatedBitmapCtrl()
{
    Stop();
}

void wxAnimatedBitmapCtrl::SetStripSvg(const wxString& svg)
{
    // Stopping comes first because Start halts nothing: a one-frame strip would otherwise keep the
    // old strip's timer ticking.
    Stop();
    SliceFrames(svg);
    frameIndex = 0;
    if (!frames.empty())
        SetBitmap(frames[0]);
    Start();
}

void wxAnimatedBitmapCtrl::Start()
{
    if (frames.size() >= 2 && !timer.IsRunning())
        timer.Start(kFrameMilliseconds, wxTIMER_CONTINUOUS);
}

void wxAnimatedBitmapCtrl::Stop()
{
    if (timer.IsRunning())
        timer.Stop();
}

bool wxAnimatedBitmapCtrl::IsRunning() const
{
    return timer.IsRunning();
}

void wxAnimatedBitmapCtrl::SliceFrames(const wxString& svg)
{
    // Clearing first means that an early return leaves no frames, and the caller then keeps its
    // picture.
    frames.clear();
    const std::unique_ptr<vxSvgDocument> document = vxSvgDocument::loadFromData(svg);
    if (!document)
        return;
    const float documentWidth = static_cast<float>(document->width());
    const float documentHeight = static_cast<float>(document->height());
    const int frameHeight = frameSize.y;
    if (frameHeight < 1 || documentHeight <= 0)
        return;
    // Keeps the document's proportions: 400 by 100 at frame height 32 gives a strip 128 wide.
    const int stripWidth = Nearest(documentWidth * (static_cast<float>(frameHeight) / documentHeight));

    // One render at three times the size; the five resolutions are resampled
    // from it.
    const wxBitmap render =
        ConvertLunaSVGARGBBitmapToWxBitmap(document->renderToBitmap(stripWidth * 3, frameHeight * 3, 0));
    if (!render.IsOk())
        return;
    const wxImage image = render.ConvertToImage();

    static const float kScales[] = {1.0f, 1.25f, 1.5f, 2.0f, 3.0f};
    std::vector<wxBitmap> strips;
    for (float scale : kScales) {
        const int width = Nearest(scale * stripWidth);
        const int height = Nearest(scale * frameHeight);
        if (width < 1 || height < 1)
            return;
        wxBitmap strip(image.Scale(width, height, wxIMAGE_QUALITY_HIGH));
        if (!strip.IsOk())
            return;
        strips.push_back(strip);
    }

    // Frames are square, so width over height is their number: 384 by 96 gives 4. A ratio of 2.5
    // rounds up to 3.
    const int count = Nearest(static_cast<float>(render.GetWidth()) / static_cast<float>(render.GetHeight()));
    for (int i = 0; i < count; ++i) {
        wxVector<wxBitmap> cuts;
        for (const wxBitmap& strip : strips) {
            const int side = strip.GetHeight();
            const int x = side * i;
            // The five widths are rounded one by one, so a last frame may
            // reach past the end of a strip: it is cut at the strip's end.
            const int width = std::min(side, strip.GetWidth() - x);
            // No pixels are left in this strip for frame i. The short list of cuts then ends the
            // slicing below, so each bundle holds all five resolutions.
            if (width < 1)
                break;
            cuts.push_back(strip.GetSubBitmap(wxRect(x, 0, width, side)));
        }
        if (cuts.size() != strips.size())
            break;
        frames.push_back(wxBitmapBundle::FromBitmaps(cuts));
    }
}

void wxAnimatedBitmapCtrl::OnTimer(wxTimerEvent& /*event*/)
{
    if (frames.empty())
        return;
    // Wraps to the start: with four frames, index 3 is followed by 0.
    frameIndex = (frameIndex + 1) % frames.size();
    SetBitmap(frames[frameIndex]);
}
