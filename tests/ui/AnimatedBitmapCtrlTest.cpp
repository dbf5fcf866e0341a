// The animated picture: the frames it cuts from a film strip at five
// resolutions, the timer that steps through them, and the waiting spinner's
// strip.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/regex.h>

#include "ui/AnimatedBitmapCtrl.h"
#include "ui/SvgInterfaceImages.h"
#include "ui/WaitingSpinnerSvg.h"

namespace {

// A strip of width x 80 units: red on the left 80 units, blue to the right.
wxString Strip(int width)
{
    // The order of the rectangles matters: blue fills the whole strip and red is then painted over
    // its left 80 units. Strip(240) is one red square followed by two blue ones.
    return wxString::Format("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 %d 80'>"
                            "<rect width='%d' height='80' fill='#0000FF'/>"
                            "<rect width='80' height='80' fill='#FF0000'/></svg>",
                            width, width);
}

// Gives each test a parent frame. The tests create their controls with new and never delete them,
// because the frame owns its children and takes them along when it goes. The helpers reach into
// the control's timer and bitmap, so frames can be stepped without waiting for real time.
class AnimatedBitmap : public ::testing::Test {
protected:
    void SetUp() override { frame = new wxFrame(nullptr, wxID_ANY, "animation"); }
    void TearDown() override
    {
        // Destroy only schedules a top-level window for deletion; the idle call after it carries
        // the deletion out, so no control or timer lives on into the next test.
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    // Sends the timer's event by hand. ProcessEvent handles it before returning, so the new frame
    // can be checked on the very next line.
    static void Tick(wxAnimatedBitmapCtrl* control)
    {
        wxTimerEvent tick(control->timer);
        control->GetEventHandler()->ProcessEvent(tick);
    }

    static wxImage Shown(wxAnimatedBitmapCtrl* control)
    {
        return control->GetBitmap().ConvertToImage();
    }

    wxFrame* frame = nullptr;
};

// Compares the colour bytes only; alpha is not looked at.
bool SameImage(const wxImage& a, const wxImage& b)
{
    // Has to come first: the comparison below reads as many bytes from b as a holds.
    if (a.GetSize() != b.GetSize())
        return false;
    // Three bytes per pixel, widened before multiplying so that the product is not computed as an
    // int.
    const size_t bytes = static_cast<size_t>(a.GetWidth()) * a.GetHeight() * 3;
    return std::equal(a.GetData(), a.GetData() + bytes, b.GetData());
}

// The strip is 960 by 80 units, so it cuts into twelve squares, each offered at five scales.
TEST_F(AnimatedBitmap, SpinnerHasTwelveFramesAtFiveResolutionsAndSteps)
{
    auto* spinner = new wxAnimatedBitmapCtrl(frame, wxID_ANY, resSvgAnimWaitingCircle, wxPoint(10, 10),
                                             wxSize(84, 84), 0, "staticBitmap");
    ASSERT_EQ(spinner->frames.size(), 12u);
    for (const wxBitmapBundle& frameBundle : spinner->frames) {
        for (double scale : {1.0, 1.25, 1.5, 2.0, 3.0}) {
            // A side of 84 becomes 84, 105, 126, 168 and 252 pixels.
            const int side = static_cast<int>(std::lround(84 * scale));
            EXPECT_EQ(frameBundle.GetPreferredBitmapSizeAtScale(scale), wxSize(side, side)) << scale;
        }
    }
    EXPECT_TRUE(spinner->IsRunning());
    EXPECT_EQ(spinner->frameIndex, 0u);

    Tick(spinner);
    EXPECT_EQ(spinner->frameIndex, 1u);
    // Checked against both frames: equal to frame 1 shows the right picture, unequal to frame 0
    // shows that the tick changed anything.
    EXPECT_TRUE(SameImage(Shown(spinner), spinner->frames[1].GetBitmap(wxSize(84, 84)).ConvertToImage()));
    EXPECT_FALSE(SameImage(Shown(spinner), spinner->frames[0].GetBitmap(wxSize(84, 84)).ConvertToImage()));
    // With the tick above this makes twelve, one full round, so the index is back at 0.
    for (int i = 0; i < 11; ++i)
        Tick(spinner);
    EXPECT_EQ(spinner->frameIndex, 0u);
    spinner->Stop();
    EXPECT_FALSE(spinner->IsRunning());
}

TEST_F(AnimatedBitmap, StripsOfOtherShapes)
{
    struct Case {
        const char* name;
        wxString svg;
        size_t frames;
        bool running;
        int lastFrameWidth;   // of the 1x rendition; 0 without frames
    };
    // A frame is as wide as the strip is high, 80 units. 112 / 80 = 1.4 gives one frame and 200 /
    // 80 = 2.5 gives three, the last only 40 units wide, which is 42 pixels where 80 units take
    // 84. The timer runs only in the row with more than one frame.
    const Case cases[] = {
        {"square", Strip(80), 1, false, 84},
        {"not svg", "<svg", 0, false, 0},
        {"1.4 frames: one from the left", Strip(112), 1, false, 84},
        {"2.5 frames: the last cut at the end", Strip(200), 3, true, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* control = new wxAnimatedBitmapCtrl(frame, wxID_ANY, c.svg, wxDefaultPosition, wxSize(84, 84), 0,
                                                 "staticBitmap");
        // An assertion, because front() and back() below need at least one frame.
        ASSERT_EQ(control->frames.size(), c.frames);
        EXPECT_EQ(control->IsRunning(), c.running);
        if (c.frames == 0) {
            EXPECT_FALSE(control->GetBitmap().IsOk());
            continue;
        }
        const wxBitmap last = control->frames.back().GetBitmap(wxSize(c.lastFrameWidth, 84));
        EXPECT_EQ(last.GetWidth(), c.lastFrameWidth);
        // The first frame is the strip's left (red) square.
        const wxImage first = control->frames.front().GetBitmap(wxSize(84, 84)).ConvertToImage();
        // Pixel 70 of 84 lies at unit 67, inside the red square. Had the whole 112-unit strip been
        // squeezed into the frame, it would lie at unit 93 and be blue.
        EXPECT_GT(first.GetRed(70, 42), 200);
        EXPECT_LT(first.GetBlue(70, 42), 50);
    }
}

TEST_F(AnimatedBitmap, NewStripReplacesTheFramesOrKeepsThePicture)
{
    auto* control = new wxAnimatedBitmapCtrl(frame, wxID_ANY, Strip(240), wxDefaultPosition, wxSize(40, 40), 0,
                                             "staticBitmap");
    ASSERT_EQ(control->frames.size(), 3u);
    // Moves off the first frame, so that the picture kept below is not simply the one a fresh
    // control shows.
    Tick(control);
    const wxImage before = Shown(control);
    // A strip without frames stops the animation and keeps what is shown.
    control->SetStripSvg("not svg at all");
    EXPECT_TRUE(control->frames.empty());
    EXPECT_FALSE(control->IsRunning());
    EXPECT_TRUE(SameImage(Shown(control), before));
    // A tick with no frames has nothing to step to and must be harmless.
    Tick(control);
    // The control recovers from the bad strip: it starts again at the first frame, and its size
    // stays the one it was created with.
    control->SetStripSvg(Strip(160));
    EXPECT_EQ(control->frames.size(), 2u);
    EXPECT_EQ(control->frameIndex, 0u);
    EXPECT_TRUE(control->IsRunning());
    EXPECT_EQ(control->GetSize(), wxSize(40, 40));
}

// Frame i's arc is centred 30 x i degrees clockwise from straight up; the
// opposite side of the ring is the faint track.
TEST(WaitingSpinner, TwelveFramesMakeOneTurn)
{
    const wxString& svg = resSvgAnimWaitingCircle;
    EXPECT_TRUE(svg.StartsWith("\n<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 960 80\""));
    EXPECT_TRUE(svg.EndsWith("</svg>"));
    EXPECT_EQ(svg.Freq('\n'), 26);
    wxRegEx path("<path [^>]*/>");
    size_t count = 0;
    // Each round cuts the text off behind the match and searches the rest, which counts the path
    // elements one by one.
    for (wxString rest = svg; path.Matches(rest); ++count) {
        size_t start = 0, length = 0;
        path.GetMatch(&start, &length);
        rest = rest.Mid(start + length);
    }
    // Two paths per frame, the faint ring and the arc: 12 x 2.
    EXPECT_EQ(count, 24u);
    // The ring and the arc of the first frame, character for character. Both are centred on 40,40;
    // the ring runs between the radii 38.6 and 34.1, and the arc between 39.3 and 33.8.
    EXPECT_NE(svg.Find("d=\"M40 78.6C18.7 78.6 1.4 61.3 1.4 40S18.7 1.4 40 1.4 S78.6 18.7 78.6 40S61.3 78.6 40 78.6z"
                       "M40 5.9C21.2 5.9 5.9 21.2 5.9 40S21.2 74.1 40 74.1S74.1 58.8 74.1 40 S58.8 5.9 40 5.9z\""),
              wxNOT_FOUND);
    EXPECT_NE(svg.Find("<path fill=\"#238bcb\" d=\"M59.4 12.4C53.7 8.3 47 6.2 40 6.2C33 6.2 26.3 8.4 20.6 12.4"
                       "L19.9 12.9L16.7 8.4L17.4 7.9C24 3.2 31.8 .7 40 .7C48.2 .7 56 3.2 62.6 7.9L63.3 8.4"
                       "L60.1 12.9L59.4 12.4z\"/>"),
              wxNOT_FOUND);

    const std::unique_ptr<vxSvgDocument> document = vxSvgDocument::loadFromData(svg);
    ASSERT_TRUE(document);
    EXPECT_DOUBLE_EQ(document->width(), 960);
    EXPECT_DOUBLE_EQ(document->height(), 80);
    // Rendered at one pixel per unit, so positions in the strip are pixel positions too.
    const wxImage image = ConvertLunaSVGARGBBitmapToWxBitmap(document->renderToBitmap(960, 80, 0)).ConvertToImage();
    for (int frame = 0; frame < 12; ++frame) {
        SCOPED_TRACE(frame);
        const double angle = (30.0 * frame) * M_PI / 180.0;
        // A point on the middle of the ring, at radius 36.5 in the current frame, clockwise from
        // the top; y grows downwards, hence the minus. Frame 3 at 90 degrees gives x = 40 + 240 +
        // 36.5, rounded to 317, and y = 40.
        const auto at = [&](double radians) {
            return wxPoint(static_cast<int>(std::lround(40 + 80 * frame + 36.5 * std::sin(radians))),
                           static_cast<int>(std::lround(40 - 36.5 * std::cos(radians))));
        };
        const wxPoint arc = at(angle);
        EXPECT_GT(image.GetAlpha(arc.x, arc.y), 200);
        EXPECT_GT(image.GetBlue(arc.x, arc.y), 150);
        // 30 degrees on either side is still the arc's 35; 45 is not.
        EXPECT_GT(image.GetAlpha(at(angle + 0.5236).x, at(angle + 0.5236).y), 150);
        const wxPoint beyond = at(angle + 0.7854);
        EXPECT_LT(image.GetAlpha(beyond.x, beyond.y), 80);
        const wxPoint opposite = at(angle + M_PI);
        EXPECT_LT(image.GetAlpha(opposite.x, opposite.y), 80);
        // The lower bound makes sure the track is drawn at all; the upper one, that it stays
        // faint.
        EXPECT_GT(image.GetAlpha(opposite.x, opposite.y), 10);
    }
}

} // namespace
