// The program's colour picker driven in-process: its views in step, the
// hexadecimal field, the preview, the recent swatches and the ways it ends;
// and colorPickerDialog with its test responder.

#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include "ColourPickerDriver.h"
#include "app/InterfaceOptions.h"
#include "app/MessageBox.h"
#include "ui/ColorPickerDialog.h"
#include "ui/ColourPickerPanels.h"
#include "ui/HueBar.h"
#include "ui/SatValBox.h"

using namespace pickertest;

namespace {

// Recent colours, the picker option and the seams as each test left them.
class ColorPicker : public ::testing::Test {
protected:
    // Tests change global options and the recent list, so both are saved and then set to a known
    // start: no recent colours and the program's own picker. The responder records each message
    // and answers OK at once; a real message box would wait for a user.
    void SetUp() override
    {
        savedRecents = gRecentColors;
        savedOwnPicker = gUseVendrumColorPicker;
        gRecentColors.clear();
        gUseVendrumColorPicker = true;
        VxSetMessageBoxResponder([this](const vxMessageBoxRequest& request, bool&) {
            messages.push_back(request);
            return wxOK;
        });
    }
    // Puts the globals back and removes both responders. The message responder holds a pointer to
    // this fixture, so it must not outlast it. The idle call then deletes windows the test has
    // destroyed.
    void TearDown() override
    {
        gRecentColors = savedRecents;
        gUseVendrumColorPicker = savedOwnPicker;
        VxSetMessageBoxResponder({});
        VxSetColorPickerResponder({});
        wxTheApp->ProcessIdle();
    }

    // The requests in the order they were made, so tests can check both their number and their
    // content.
    std::vector<vxMessageBoxRequest> messages;
    std::vector<wxColour> savedRecents;
    bool savedOwnPicker = true;
};

// Swatch counts of the rows in the recent-colour sizer.
std::vector<size_t> SwatchRows(const VxColorPickerDialog& dialog)
{
    std::vector<size_t> rows;
    // An item that holds no sizer counts as 0, so a dialog without recent colours gives {0}, not
    // an empty list.
    for (wxSizerItem* item : dialog.m_pRecentSizer->GetChildren())
        rows.push_back(item->GetSizer() ? item->GetSizer()->GetItemCount() : 0);
    return rows;
}

// Swatches are found by consecutive window ids. The result is null for an index that has no
// swatch, which the tests use to prove that none is shown.
wxWindow* Swatch(VxColorPickerDialog& dialog, int index)
{
    return dialog.FindWindow(kRecentSwatchFirstId + index);
}

// Runs the action once, polling from the event loop until found() gives
// true (a dialog being built may run the loop before it is shown, and the
// system dialog runs a loop of its own).
class WindowWatch : public wxTimer {
public:
    // Starts polling every 10 ms at once, so a watch has to be created before the call that opens
    // the dialog: that call does not return until the dialog has ended.
    explicit WindowWatch(std::function<bool()> found) : m_found(std::move(found)) { Start(10); }
    // Fails the test when the window never appeared; otherwise checks inside the action could be
    // skipped without anyone noticing.
    ~WindowWatch() override { EXPECT_TRUE(m_done) << "no window was shown"; }

    // Stops the timer once found() has succeeded, so an action is not repeated on a later dialog.
    void Notify() override
    {
        if (!m_done && m_found()) {
            m_done = true;
            Stop();
        }
    }

private:
    std::function<bool()> m_found;
    bool m_done = false;
};

// The action on the shown colour picker.
std::unique_ptr<WindowWatch> WhenPickerShown(std::function<void(VxColorPickerDialog*)> action)
{
    // The action is captured by value, because the watch goes on using it after this function has
    // returned.
    return std::make_unique<WindowWatch>([action] {
        for (wxWindow* window : wxTopLevelWindows)
            if (window->GetName() == "VxColorPickerDialog" && window->IsShown()) {
                // The cast relies on the window name checked above, which the dialog gives itself;
                // the first test checks that name. Returning straight after the action also ends
                // the walk over the window list, which the action may have changed.
                action(static_cast<VxColorPickerDialog*>(window));
                return true;
            }
        return false;
    });
}

} // namespace

TEST_F(ColorPicker, OpensWithEveryViewShowingTheColour)
{
    struct Case {
        wxColour colour;
        std::vector<int> spins;   // H S B R G B C M Y K
        const char* html;
    };
    // For 10, 20, 30 the brightness is 30 / 255 = 12 percent, so K is 88; the saturation is 20 /
    // 30 = 67 percent, and so is C, while M is 10 / 30 = 33. The alpha of 40 in that row is
    // dropped: the dialog's colour is opaque.
    const Case cases[] = {
        {wxColour(255, 128, 0), {30, 100, 100, 255, 128, 0, 0, 50, 100, 0}, "FF8000"},
        {wxColour(128, 128, 128), {0, 0, 50, 128, 128, 128, 0, 0, 0, 50}, "808080"},
        {wxColour(), {0, 0, 0, 0, 0, 0, 0, 0, 0, 100}, "000000"},   // not set: black
        {wxColour(10, 20, 30, 40), {210, 67, 12, 10, 20, 30, 67, 33, 0, 88}, "0A141E"},
    };
    for (const Case& c : cases) {
        VxColorPickerDialog dialog(nullptr, c.colour, "Pick");
        EXPECT_EQ(dialog.GetName(), "VxColorPickerDialog");
        EXPECT_EQ(dialog.GetTitle(), "Pick");
        EXPECT_EQ(SpinValues(dialog), c.spins) << c.html;
        EXPECT_EQ(dialog.m_pHtmlText->GetValue(), c.html);
        EXPECT_EQ(dialog.m_colour.Alpha(), wxALPHA_OPAQUE);
        EXPECT_EQ(dialog.m_pHueBar->m_hue, c.spins[0]);
        EXPECT_EQ(dialog.m_pSatVal->m_hue, c.spins[0]);
        EXPECT_EQ(dialog.m_pSatVal->m_sat, c.spins[1]);
        EXPECT_EQ(dialog.m_pSatVal->m_val, c.spins[2]);
    }
    // A colour whose hue rounds to 360 is shown at 359 on the bar and square.
    VxColorPickerDialog dialog(nullptr, wxColour(255, 0, 1), "");
    // 255, 0, 1 has a hue of about 359.8, which rounds to 360, one more than the views can show.
    EXPECT_EQ(dialog.m_pSpinH->GetValue(), 359);   // the spin's own maximum
    EXPECT_EQ(dialog.m_pHueBar->m_hue, 359);
    EXPECT_EQ(dialog.m_pSatVal->m_hue, 359);
}

// Drives the views one after another on the same dialog, so each block starts from the colour the
// last one left.
TEST_F(ColorPicker, EachViewUpdatesAllTheOthersButItself)
{
    VxColorPickerDialog dialog(nullptr, wxColour(255, 128, 0), "");

    // RGB spins set to a grey: the hue becomes 0 and the bar's marker drops.
    UserSetsSpin(dialog.m_pSpinR, 90);
    UserSetsSpin(dialog.m_pSpinG, 90);
    UserSetsSpin(dialog.m_pSpinBlue, 90);
    // 90 / 255 is 35 percent brightness, which leaves 65 for K.
    EXPECT_EQ(SpinValues(dialog), (std::vector<int>{0, 0, 35, 90, 90, 90, 0, 0, 0, 65}));
    EXPECT_EQ(dialog.m_pHueBar->m_hue, 0);
    EXPECT_EQ(dialog.m_pHtmlText->GetValue(), "5A5A5A");
    EXPECT_EQ(dialog.m_colour, wxColour(90, 90, 90));

    // HSB spins: the colour follows, the spins keep what was typed.
    UserSetsSpin(dialog.m_pSpinH, 240);
    UserSetsSpin(dialog.m_pSpinS, 50);
    UserSetsSpin(dialog.m_pSpinB, 100);
    // Half saturation at full brightness gives 127.5 for red and green, rounded to 128.
    EXPECT_EQ(dialog.m_colour, wxColour(128, 128, 255));
    EXPECT_EQ(SpinValues(dialog), (std::vector<int>{240, 50, 100, 128, 128, 255, 50, 50, 0, 0}));
    EXPECT_EQ(dialog.m_pSatVal->m_hue, 240);

    // CMYK spins stay as typed while the other views follow through HSB.
    UserSetsSpin(dialog.m_pSpinC, 0);
    UserSetsSpin(dialog.m_pSpinM, 0);
    UserSetsSpin(dialog.m_pSpinY, 0);
    UserSetsSpin(dialog.m_pSpinK, 33);
    // K 33 leaves a brightness of 67 percent, and 0.67 x 255 = 170.85 rounds to 171, which is AB
    // in the hex field.
    EXPECT_EQ(SpinValues(dialog), (std::vector<int>{0, 0, 67, 171, 171, 171, 0, 0, 0, 33}));
    EXPECT_EQ(dialog.m_pHtmlText->GetValue(), "ABABAB");

    // The square and the bar report through their slider events.
    dialog.m_pHueBar->UpdateFromScreenY(0);
    // The top of the bar is hue 359, not 0.
    EXPECT_EQ(dialog.m_pSpinH->GetValue(), 359);
    // The last pixel column of the top row is full saturation and full brightness. At hue 359 blue
    // is 255 / 60 = 4.25, rounded to 4, which in turn makes Y 98.
    dialog.m_pSatVal->UpdateFromScreenPos(dialog.m_pSatVal->GetClientSize().x - 1, 0);
    EXPECT_EQ(dialog.m_colour, wxColour(255, 0, 4));
    EXPECT_EQ(SpinValues(dialog), (std::vector<int>{359, 100, 100, 255, 0, 4, 0, 100, 98, 0}));
}

TEST_F(ColorPicker, HexFieldAppliesWhileTypingAndReturnEndsWithOk)
{
    VxColorPickerDialog dialog(nullptr, wxColour(255, 128, 0), "");
    // Three digits are doubled, so f80 means FF8800 and green is 0x88 = 136. While typing, the
    // field keeps its text; rewriting it would disturb the user's input.
    dialog.m_pHtmlText->SetValue("#f80");
    EXPECT_EQ(dialog.m_colour, wxColour(255, 136, 0));
    EXPECT_EQ(dialog.m_pHtmlText->GetValue(), "#f80");
    EXPECT_EQ(SpinValues(dialog)[4], 136);

    // Five digits, letters that are no hex digits, and two digits: the last valid colour stays in
    // force for each.
    for (const char* bad : {"12345", "#GGGGGG", "#f8"}) {
        dialog.m_pHtmlText->SetValue(bad);
        EXPECT_EQ(dialog.m_colour, wxColour(255, 136, 0)) << bad;
    }
    // The field still holds the last bad text, and Return would not end the dialog with that.
    dialog.m_pHtmlText->SetValue("#f80");
    EXPECT_EQ(ShowAndAct(dialog, [&] { Key(&dialog, WXK_RETURN); }), wxID_OK);
    // Confirming rewrites the field in its full form: six capital digits without the #.
    EXPECT_EQ(dialog.m_pHtmlText->GetValue(), "FF8800");
    EXPECT_EQ(dialog.m_colour, wxColour(255, 136, 0));
    EXPECT_TRUE(messages.empty());

    VxColorPickerDialog numpad(nullptr, *wxBLUE, "");
    // Surrounding spaces are accepted, and so is a value without the #.
    numpad.m_pHtmlText->SetValue(" 0a0 ");
    EXPECT_EQ(ShowAndAct(numpad, [&] { Key(&numpad, WXK_NUMPAD_ENTER); }), wxID_OK);
    EXPECT_EQ(numpad.m_pHtmlText->GetValue(), "00AA00");
    EXPECT_EQ(numpad.m_colour, wxColour(0, 170, 0));
}

TEST_F(ColorPicker, InvalidHexFieldKeepsTheDialogOpenWithAMessage)
{
    VxColorPickerDialog dialog(nullptr, wxColour(255, 128, 0), "");
    bool stillOpen = false;
    // Tries both ways to confirm, the OK button and Return, with five digits in the field. Each
    // attempt should give one message and leave the dialog open.
    const int result = ShowAndAct(dialog, [&] {
        dialog.m_pHtmlText->SetValue("12345");
        Press(dialog, wxID_OK);
        Key(&dialog, WXK_RETURN);
        // Runs later from the event loop, after both attempts, so IsModal tells whether either of
        // them ended the dialog. Escape then closes it; without that the modal loop would go on
        // waiting.
        wxTheApp->CallAfter([&] {
            stillOpen = dialog.IsModal();
            Key(&dialog, WXK_ESCAPE);
        });
    });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(messages.size(), 2u);
    for (const vxMessageBoxRequest& m : messages) {
        EXPECT_EQ(m.message, "Please enter a valid HTML color:\n#RGB or #RRGGBB (hex digits only).");
        EXPECT_EQ(m.style, wxOK | wxICON_EXCLAMATION);
        EXPECT_TRUE(m.caption.empty());
        EXPECT_TRUE(m.title.empty());
        EXPECT_EQ(m.parent, nullptr);
        EXPECT_FALSE(m.withDontShowAgain);
    }
    // The bad text stays in the field for the user to correct, and the colour is still the opening
    // one.
    EXPECT_EQ(dialog.m_pHtmlText->GetValue(), "12345");
    EXPECT_EQ(dialog.m_colour, wxColour(255, 128, 0));

    // A valid field lets the OK button end the dialog.
    VxColorPickerDialog valid(nullptr, wxColour(255, 128, 0), "");
    EXPECT_EQ(ShowAndAct(valid, [&] {
                  valid.m_pHtmlText->SetValue("#abc");
                  Press(valid, wxID_OK);
              }),
              wxID_OK);
    EXPECT_EQ(valid.m_pHtmlText->GetValue(), "AABBCC");
    EXPECT_EQ(valid.m_colour, wxColour(0xAA, 0xBB, 0xCC));
}

TEST_F(ColorPicker, PreviewLowerHalfRevertsAndUpperHalfDoesNothing)
{
    VxColorPickerDialog dialog(nullptr, wxColour(255, 128, 0), "");
    dialog.m_pHtmlText->SetValue("00FF00");
    // The halves meet at h / 2: the row above it is the last that does nothing, and the row itself
    // is the first that reverts.
    const int h = dialog.m_pPreview->GetClientSize().y;
    LeftUp(dialog.m_pPreview, 5, h / 2 - 1);
    EXPECT_EQ(dialog.m_colour, *wxGREEN);
    LeftUp(dialog.m_pPreview, 5, h / 2);
    EXPECT_EQ(dialog.m_colour, wxColour(255, 128, 0));
    EXPECT_EQ(dialog.m_pHtmlText->GetValue(), "FF8000");
    // Reverting goes back to the opening colour and leaves that colour itself as it was, so it can
    // be done again.
    EXPECT_EQ(dialog.m_initialColour, wxColour(255, 128, 0));

    // The preview paints the new colour over the opening one.
    dialog.m_pHtmlText->SetValue("0000FF");
    const wxSize size = dialog.m_pPreview->GetClientSize();
    wxBitmap bitmap(size.x, size.y, 24);
    {
        // The inner block ends the drawing context's hold on the bitmap before its pixels are read
        // below.
        wxMemoryDC dc(bitmap);
        dialog.m_pPreview->PaintTo(dc);
    }
    const wxImage image = bitmap.ConvertToImage();
    // Sampled two pixels from the top and bottom edges, well inside each half.
    EXPECT_EQ(wxColour(image.GetRed(2, 2), image.GetGreen(2, 2), image.GetBlue(2, 2)), *wxBLUE);
    EXPECT_EQ(wxColour(image.GetRed(2, size.y - 2), image.GetGreen(2, size.y - 2), image.GetBlue(2, size.y - 2)),
              wxColour(255, 128, 0));
}

TEST_F(ColorPicker, RecentSwatchesFillTwoRowsOfAtMost22)
{
    struct Case {
        size_t recents;
        std::vector<size_t> rows;
    };
    // A row is full at 22: thirty colours make 22 + 8, and of fifty only the first 44 are shown.
    const Case cases[] = {{0, {0}}, {1, {1}}, {22, {22}}, {30, {22, 8}}, {44, {22, 22}}, {50, {22, 22}}};
    for (const Case& c : cases) {
        // The list is global and still holds the colours of the case before.
        gRecentColors.clear();
        for (size_t i = 0; i < c.recents; ++i)
            gRecentColors.emplace_back(static_cast<unsigned char>(i * 5), 100, 200);
        VxColorPickerDialog dialog(nullptr, *wxBLACK, "");
        EXPECT_EQ(SwatchRows(dialog), c.rows) << c.recents;
    }
    EXPECT_EQ(gRecentColors.size(), 50u);   // the dialog leaves the list alone
}

TEST_F(ColorPicker, EveryShownSwatchAppliesItsColourAndAnUnsetOneIsWhiteAndDead)
{
    // Fifty colours are more than the dialog shows; the red values reach 49 x 5 = 245, so they
    // still fit in a byte.
    for (int i = 0; i < 50; ++i)
        gRecentColors.emplace_back(static_cast<unsigned char>(i * 5), 100, 200);
    gRecentColors[3] = wxColour();
    VxColorPickerDialog dialog(nullptr, *wxBLACK, "");
    // The first and last swatch of each row, where a slip in the row arithmetic would show.
    for (int i : {0, 21, 22, 43}) {
        wxWindow* swatch = Swatch(dialog, i);
        ASSERT_NE(swatch, nullptr) << i;
        EXPECT_EQ(swatch->GetBackgroundColour(), gRecentColors[i]);
        LeftUp(swatch, 3, 3);
        // Through its integer HSB value, as the picker takes every swatch.
        const detail::HSV hsv = detail::RGBtoHSV({i * 5, 100, 200});
        EXPECT_EQ(SpinValues(dialog)[0], hsv.hue) << i;
        const detail::RGB rgb = detail::HSVtoRGB(hsv);
        EXPECT_EQ(dialog.m_colour, wxColour(rgb.red, rgb.green, rgb.blue)) << i;
    }
    // Two rows of 22 use the indices 0 to 43, so 44 is the first without a swatch.
    EXPECT_EQ(Swatch(dialog, 44), nullptr);

    // Sets a colour that is neither black nor white, so a click that wrongly applied the unset
    // swatch would be seen.
    dialog.m_pHtmlText->SetValue("123456");
    wxWindow* unset = Swatch(dialog, 3);
    ASSERT_NE(unset, nullptr);
    EXPECT_EQ(unset->GetBackgroundColour(), *wxWHITE);
    LeftUp(unset, 3, 3);
    EXPECT_EQ(dialog.m_colour, wxColour(0x12, 0x34, 0x56));
}

TEST_F(ColorPicker, EscapeAndTheCloseBoxEndWithCancel)
{
    VxColorPickerDialog escape(nullptr, *wxRED, "");
    EXPECT_EQ(ShowAndAct(escape, [&] { Key(&escape, WXK_ESCAPE); }), wxID_CANCEL);

    // Close is what the window's close box triggers; on a modal dialog it has to end the loop with
    // the cancel result.
    VxColorPickerDialog closed(nullptr, *wxRED, "");
    EXPECT_EQ(ShowAndAct(closed, [&] { closed.Close(); }), wxID_CANCEL);

    // Other keys pass on to the fields.
    VxColorPickerDialog other(nullptr, *wxRED, "");
    EXPECT_EQ(ShowAndAct(other, [&] {
                  Key(&other, 'A');
                  // Escape is queued from the event loop, so the letter has been dealt with first
                  // and the dialog is still there to receive it.
                  other.CallAfter([&] { Key(&other, WXK_ESCAPE); });
              }),
              wxID_CANCEL);
}

TEST_F(ColorPicker, ColorPickerDialogReturnsTheConfirmedColourOnly)
{
    wxColour colour(255, 128, 0);
    // Each new watch replaces the one before, whose destructor then checks that it did find its
    // dialog.
    auto watch = WhenPickerShown([](VxColorPickerDialog* picker) {
        EXPECT_EQ(picker->GetTitle(), "Choose color");
        Key(picker, WXK_ESCAPE);
    });
    EXPECT_FALSE(colorPickerDialog(colour, "", nullptr));
    // The colour is passed by reference but changed only on OK; after Escape or closing, the
    // caller's value is untouched. An empty title falls back to "Choose color".
    EXPECT_EQ(colour, wxColour(255, 128, 0));

    watch = WhenPickerShown([](VxColorPickerDialog* picker) { picker->Close(); });
    EXPECT_FALSE(colorPickerDialog(colour, "Background", nullptr));
    EXPECT_EQ(colour, wxColour(255, 128, 0));

    watch = WhenPickerShown([](VxColorPickerDialog* picker) {
        EXPECT_EQ(picker->GetTitle(), "Background");
        picker->m_pHtmlText->SetValue("#0a0");
        Key(picker, WXK_RETURN);
    });
    EXPECT_TRUE(colorPickerDialog(colour, "Background", nullptr));
    EXPECT_EQ(colour, wxColour(0, 170, 0));
    EXPECT_TRUE(gRecentColors.empty());   // the caller adds it
}

TEST_F(ColorPicker, ResponderAnswersInPlaceOfEitherDialog)
{
    std::vector<vxColorPickerRequest> requests;
    // Read by the responder at each call, so changing it here changes the next reply; an empty
    // answer stands for cancel.
    std::optional<wxColour> answer = wxColour(1, 2, 3);
    VxSetColorPickerResponder([&](const vxColorPickerRequest& request) {
        requests.push_back(request);
        return answer;
    });

    wxColour colour(9, 9, 9);
    // Title and parent are left to their defaults, which the recorded request shows below.
    EXPECT_TRUE(colorPickerDialog(colour));
    EXPECT_EQ(colour, wxColour(1, 2, 3));

    answer.reset();
    // With the option off the responder still answers and no system dialog opens; the request only
    // reports which dialog would have been used.
    gUseVendrumColorPicker = false;
    wxFrame* parent = new wxFrame(nullptr, wxID_ANY, "owner");
    EXPECT_FALSE(colorPickerDialog(colour, "Icon Color", parent));
    // Still the first answer: the cancelled second call did not write to it.
    EXPECT_EQ(colour, wxColour(1, 2, 3));

    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].colour, wxColour(9, 9, 9));
    EXPECT_EQ(requests[0].title, "Choose color");
    EXPECT_EQ(requests[0].parent, nullptr);   // no main window in this test
    EXPECT_TRUE(requests[0].ownPicker);
    EXPECT_EQ(requests[1].title, "Icon Color");
    EXPECT_EQ(requests[1].parent, parent);
    EXPECT_FALSE(requests[1].ownPicker);
    parent->Destroy();
}

TEST_F(ColorPicker, WithTheOptionOffTheSystemDialogOpensWithTheTitle)
{
    gUseVendrumColorPicker = false;
    wxString title;
    // GTK runs this dialog itself (the only one open): it is found and
    // answered on the GTK side.
    auto watch = std::make_unique<WindowWatch>([&] {
        // The caller owns the returned list but not the windows in it, so only the list is freed
        // below.
        GList* windows = gtk_window_list_toplevels();
        bool found = false;
        for (GList* w = windows; w && !found; w = w->next)
            if (GTK_IS_DIALOG(w->data) && gtk_widget_get_visible(GTK_WIDGET(w->data))) {
                found = true;
                // The title is read before the response is sent, because the response ends the
                // dialog.
                title = wxString::FromUTF8(gtk_window_get_title(GTK_WINDOW(w->data)));
                gtk_dialog_response(GTK_DIALOG(w->data), GTK_RESPONSE_CANCEL);
            }
        g_list_free(windows);
        return found;
    });
    wxColour colour(1, 2, 3);
    // Cancelling the system dialog follows the same rule as the program's own: false, and the
    // colour stays as it was.
    EXPECT_FALSE(colorPickerDialog(colour, "System pick", nullptr));
    EXPECT_EQ(title, "System pick");
    EXPECT_EQ(colour, wxColour(1, 2, 3));
}
