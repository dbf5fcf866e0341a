#pragma once

// A static picture that plays an SVG film strip: square frames side by side,
// rendered once at three times the frame size, resampled to five resolutions
// (1, 1.25, 1.5, 2 and 3 times) and cut into frames, shown one after the
// other every 100 milliseconds. A strip of one frame is shown still; a strip
// that yields no frame leaves the previous picture.

#include <cstddef>
#include <vector>

#include <wx/bmpbndl.h>
#include <wx/statbmp.h>
#include <wx/timer.h>

class wxAnimatedBitmapCtrl : public wxStaticBitmap {
public:
    // size is in design pixels: the control is ScreenScale(size) large and
    // the frames are size.height design pixels square at 1x. Plays from
    // construction on.
    wxAnimatedBitmapCtrl(wxWindow* parent, wxWindowID id, const wxString& svg, const wxPoint& pos,
                         const wxSize& size, long style, const wxString& name);
    ~wxAnimatedBitmapCtrl() override;

    // Replaces the animation and shows its first frame.
    void SetStripSvg(const wxString& svg);
    // Start needs at least two frames.
    void Start();
    void Stop();
    bool IsRunning() const;

    wxTimer timer;
    std::vector<wxBitmapBundle> frames;
    size_t frameIndex = 0;
    wxSize frameSize;

private:
    void SliceFrames(const wxString& svg);
    void OnTimer(wxTimerEvent& event);

    wxDECLARE_EVENT_TABLE();
};
