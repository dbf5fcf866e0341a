// The generation pane's own controls in the real main window: stepping
// through the composed icons, the caption, the overlay corner toggles and
// "No Overlay", the typed line stroke, the rows shown for the icon set, and
// the colorize boxes, link and colour choice (picker and menus through their
// seams). Clicks are the controls' own events, sent as a click sends them.

#include "MainFrameFixture.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/tglbtn.h>

#include <gtk/gtk.h>

#include <memory>
#include <optional>
#include <vector>

#include "app/ApplicationGlobals.h"
#include "browser/BrowserGlobals.h"
#include "generation/CurrentSelection.h"
#include "generation/GenerationPanel.h"
#include "generation/GenerationReportCtrl.h"
#include "generation/GenerationTestLibrary.h"
#include "export/GenerationState.h"
#include "library/IconsetInfo.h"
#include "mainframe/CollectionGeneration.h"
#include "mainframe/CommandIds.h"
#include "ui/ColorPickerDialog.h"
#include "ui/ColourPalette.h"
#include "ui/ContextMenuPopup.h"
#include "ui/OwnerDrawnButtons.h"
#include "ui/VxSpinCtrlDouble.h"
#include "app/ConfigStore.h"
#include "app/GenerationPaneOptions.h"
#include "app/InterfaceOptions.h"

namespace {

// The expected captions start with this character. It is built from its code point, so the
// comparison does not depend on how a narrow string literal would be converted.
const wxString kNoBreakSpace(wxUniChar(0xA0));

// Gives each test a main window of its own and a small icon library. The helpers work on the
// program's global controls and options, so a test sets its options before it selects icons and
// refreshes.
class GenerationPanelTest : public MainFrameFixture {
protected:
    // The order matters: the screen size is known before the window is made, and the library comes
    // after it because making the window settles the library roots.
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        gScreenWidth = wxSystemSettings::GetMetric(wxSYS_SCREEN_X);
        gScreenHeight = wxSystemSettings::GetMetric(wxSYS_SCREEN_Y);
        MakeFrame();
        library = std::make_unique<GenerationTestLibrary>();
        ASSERT_NE(gpGenerationPanel, nullptr);
        // The palettes of the run are loaded once; the tests set their own.
        LoadPalettes();
        // Emptied after the load, so that a colour button starts out with no palettes to offer. A
        // test that wants a palette menu adds its own palettes.
        gaAcoPalettes.Clear();
    }

    // The responders capture locals of the test body by reference, and those are gone by now. They
    // are taken out before the rest of the teardown could call them.
    void TearDown() override
    {
        VxSetColorPickerResponder({});
        VxSetContextMenuResponder({});
        VxSetExportDialogFunction({});
        gaAcoPalettes.Clear();
        library.reset();
        MainFrameFixture::TearDown();
    }

    // 2 icons with 3 overlays: 6 composed icons.
    void SelectSix()
    {
        // The same overlay file is listed three times on purpose: every entry counts, duplicates
        // included, which gives 2 x 3 = 6 without needing three different files.
        GenerationTestLibrary::Select({library->Icon("home"), library->Icon("star")},
                                      {library->SmallIcon("home"), library->SmallIcon("star")},
                                      {library->Overlay("add"), library->Overlay("add"),
                                       library->Overlay("add")},
                                      {});
        // Select only sets up the selection. The refresh brings the index text, the caption and
        // the shown rows into line with it.
        frame->RefreshGenerationWnd();
    }

    // What a click on the control sends, from the control itself.
    static void Click(wxWindow* control, wxEventType type, int checked = -1)
    {
        // Carries the control's id and the control as sender, so handlers bound on the control or
        // on a parent window both find it. It is processed before Click returns.
        wxCommandEvent event(type, control->GetId());
        event.SetEventObject(control);
        // With the default of -1 the event keeps its own integer, as for a plain button. Boxes and
        // toggles pass 0 or 1.
        if (checked >= 0)
            event.SetInt(checked);
        control->GetEventHandler()->ProcessEvent(event);
    }
    static void ClickBox(wxCheckBox* box, bool value)
    {
        // SetValue changes the box without sending an event, so the event follows separately. The
        // state has to be set first, because a handler may read it from the box instead of from
        // the event.
        box->SetValue(value);
        Click(box, wxEVT_CHECKBOX, value ? 1 : 0);
    }
    static void ClickToggle(wxBitmapToggleButton* toggle)
    {
        // Flips the toggle first, as the toolkit does on a real click. Pressing a toggle that is
        // already down therefore arrives at the handler as released, with 0 in the event.
        toggle->SetValue(!toggle->GetValue());
        Click(toggle, wxEVT_TOGGLEBUTTON, toggle->GetValue() ? 1 : 0);
    }
    // The pane's corner buttons post their commands to the main window.
    void RunPosted() { RunEventsUntil([] { return false; }, 100); }

    wxString IndexText() const { return stextGenerationPanelIconIndex->GetLabelText(); }
    wxString Caption() { return frame->m_mgr.GetPane("generation").caption; }

    // The preview's stored composition is marked stale by a change.
    static void MarkFresh() { gpGenerationWnd->m_nCachedOverlayPos = 0; }
    // A change is recognised by the cached corner being exactly -1. MarkFresh must run right
    // before the action under test, or a mark left by an earlier step would pass for a new one.
    static bool Stale() { return gpGenerationWnd->m_nCachedOverlayPos == -1; }

    std::unique_ptr<GenerationTestLibrary> library;
};

} // namespace

TEST_F(GenerationPanelTest, StepsThroughTheComposedIconsAndNamesThemInTheCaption)
{
    SelectSix();
    EXPECT_EQ(IndexText(), "1 of 6");
    EXPECT_EQ(Caption(), kNoBreakSpace + "Generated Icons - 6 Icons");
    EXPECT_TRUE(gpGenerationPanelNextIconBtn->IsShown());

    // At the first icon, stepping back stays there and does not wrap round to the last.
    Click(gpGenerationPanelPreviousIconBtn, wxEVT_BUTTON);
    EXPECT_EQ(IndexText(), "1 of 6");
    // Seven steps from the first of six: five reach the last icon and the other two must be
    // stopped there.
    for (int i = 0; i < 7; ++i)
        Click(gpGenerationPanelNextIconBtn, wxEVT_BUTTON);
    EXPECT_EQ(IndexText(), "6 of 6");
    // The stored index counts from 0 while the text counts from 1, so "6 of 6" is index 5.
    EXPECT_EQ(gGenationPanelDisplayIconIndex, 5);
    Click(gpGenerationPanelPreviousIconBtn, wxEVT_BUTTON);
    EXPECT_EQ(IndexText(), "5 of 6");

    // The position is 5 of 6 when the selection shrinks to one icon, so the index has to come back
    // into range. An icon without overlays still counts as one composed icon, and the caption uses
    // the singular.
    GenerationTestLibrary::Select({library->Icon("home")}, {}, {}, {});
    frame->RefreshGenerationWnd();
    EXPECT_EQ(IndexText(), "1 of 1");
    EXPECT_EQ(Caption(), kNoBreakSpace + "Generated Icons - 1 Icon");
}

TEST_F(GenerationPanelTest, WithoutIconEveryControlIsHidden)
{
    // Both optional rows are switched on and six icons selected first, so the background and line
    // stroke controls have a reason to be shown before the selection is cleared.
    gIconSetInfo.HasBackgroundOption = true;
    gIconSetInfo.AdjustableLineStroke = true;
    SelectSix();
    GenerationTestLibrary::ClearSelection();
    frame->RefreshGenerationWnd();
    const std::vector<wxWindow*> controls = {
        gpGenerationPanelPreviousIconBtn, stextGenerationPanelIconIndex, gpGenerationPanelNextIconBtn,
        spanelGenationPanelSeparator1, spanelGenationPanelSeparator2, spanelGenationPanelSeparator3,
        stextGenerationPanelLineStroke, gpGenerationPanelLineStrokeCtl, stextGenerationPanelOvPos,
        gpToggleBtnOv1, gpToggleBtnOv2, gpToggleBtnOv3, gpToggleBtnOv4, gpBtnOvNone,
        gpGenationPanelColorizeCheckbox, gpGenationPanelColorizeColorBtn, gpBtnColorizeLinked,
        gpGenationPanelColorizeOverlaySeparatelyCheckbox, gpGenationPanelColorizeOverlayColorBtn,
        gpGenationPanelColorizeBackgroundCheckbox, gpGenationPanelColorizeBackgroundColorBtn,
        gpGenerationPanelAddToCollectionBtn, gpGenerationPanelCreateIconsBtn};
    for (size_t i = 0; i < controls.size(); ++i) {
        // Stops at a control that was never created, before the next line would use the null
        // pointer. The index in the message tells which one it is.
        ASSERT_NE(controls[i], nullptr) << i;
        // IsShown reports the control's own flag and not whether it is visible on the screen, so
        // this works without showing the window.
        EXPECT_FALSE(controls[i]->IsShown()) << i;
    }
    EXPECT_TRUE(gpGenerationWnd->IsShown());
    EXPECT_EQ(Caption(), kNoBreakSpace + "Generated Icons");
}

TEST_F(GenerationPanelTest, RowsFollowTheIconSetsOptions)
{
    // All four combinations run in the same window, so rows must also disappear again: from the
    // second case to the third the background row goes and the stroke row comes.
    const struct {
        bool background, stroke;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.background << c.stroke);
        // Set before SelectSix, whose refresh decides which rows are shown.
        gIconSetInfo.HasBackgroundOption = c.background;
        gIconSetInfo.AdjustableLineStroke = c.stroke;
        SelectSix();
        EXPECT_EQ(gpGenationPanelColorizeBackgroundCheckbox->IsShown(), c.background);
        EXPECT_EQ(gpGenationPanelColorizeBackgroundColorBtn->IsShown(), c.background);
        EXPECT_EQ(stextGenerationPanelLineStroke->IsShown(), c.stroke);
        EXPECT_EQ(gpGenerationPanelLineStrokeCtl->IsShown(), c.stroke);
        EXPECT_TRUE(gpGenationPanelColorizeCheckbox->IsShown());
    }
}

TEST_F(GenerationPanelTest, CornerTogglesStoreTheCornerAndShowOnlyIt)
{
    // The stored position does not follow the button's number: the third button stores 4 and the
    // fourth stores 3. The table pins this down, and each case moves to a different corner from
    // the one before.
    SelectSix();
    const struct {
        wxBitmapToggleButton* toggle;
        int position;
    } cases[] = {{gpToggleBtnOv3, 4}, {gpToggleBtnOv1, 1}, {gpToggleBtnOv4, 3}, {gpToggleBtnOv2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        // Pressed twice: the second press must not release it.
        for (int press = 0; press < 2; ++press) {
            MarkFresh();
            // On the second press this releases the toggle and sends 0. The handling has to press
            // it again, otherwise no corner would be shown as chosen.
            ClickToggle(c.toggle);
            // The button only posts its command, so the event loop must run before the stored
            // option and the globals are read.
            RunPosted();
            long stored = 0;
            EXPECT_TRUE(gAppConfig->Read("Options/gGenerationPaneOverlayPos", &stored));
            EXPECT_EQ(stored, c.position);
            EXPECT_EQ(gGenerationPaneOverlayPos, c.position);
            // The four toggles act as one choice: the chosen one is down and the other three are
            // up.
            for (wxBitmapToggleButton* toggle : {gpToggleBtnOv1, gpToggleBtnOv2, gpToggleBtnOv3, gpToggleBtnOv4})
                EXPECT_EQ(toggle->GetValue(), toggle == c.toggle);
        }
    }
    EXPECT_EQ(gpToggleBtnOv3->GetId(), 1010);
}

TEST_F(GenerationPanelTest, NoOverlayDropsTheOverlaysAndKeepsTheCorner)
{
    // Set before the selection's refresh, so the second toggle can show it. The later checks then
    // prove that dropping the overlays leaves the corner alone.
    gGenerationPaneOverlayPos = 2;
    SelectSix();
    for (int i = 0; i < 4; ++i)
        Click(gpGenerationPanelNextIconBtn, wxEVT_BUTTON);
    ASSERT_EQ(IndexText(), "5 of 6");
    Click(gpBtnOvNone, wxEVT_BUTTON);
    RunPosted();
    // Without overlays the 2 x 3 composed icons shrink to 2. Position 5 no longer exists, and the
    // pane is expected on the last icon, not back on the first.
    EXPECT_EQ(IndexText(), "2 of 2");
    EXPECT_TRUE(gsaSelectedOverlayFiles.empty());
    EXPECT_EQ(gGenerationPaneOverlayPos, 2);
    EXPECT_TRUE(gpToggleBtnOv2->GetValue());
}

TEST_F(GenerationPanelTest, TypedLineStrokeIsStoredForTheFamily)
{
    // The family name is part of the key under which the stroke is stored, so it has to be set
    // before anything is typed.
    gIconSetInfo.Family = "Fam";
    gIconSetInfo.AdjustableLineStroke = true;
    SelectSix();
    wxSpinCtrlDouble* inner = gpGenerationPanelLineStrokeCtl->spin;
    ASSERT_NE(inner, nullptr);
    const wxString key = "IconSets/Fam/LineStroke";
    const auto type = [&](const char* text) {
        // The entry's text as typed: the field clamps it only when it is left.
        gtk_entry_set_text(GTK_ENTRY(inner->GetHandle()), text);
        // The field's text event, as typing sends it, from the inner field.
        wxCommandEvent typed(wxEVT_TEXT, inner->GetId());
        typed.SetEventObject(inner);
        typed.SetString(text);
        inner->GetEventHandler()->ProcessEvent(typed);
    };
    // A number below the range is stored as the least stroke, so 0.2 becomes 0.5. Text that is no
    // number stores nothing, and 12 and 1.75 are stored as typed.
    const struct {
        const char* text;
        double stored; // 0: nothing stored
    } cases[] = {{"0.2", 0.5}, {"abc", 0}, {"12", 12}, {"1.75", 1.75}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Removes what the case before stored, so that "abc" cannot find the 0.5 left by "0.2".
        gAppConfig->DeleteEntry(key);
        MarkFresh();
        type(c.text);
        // A failed Read leaves this at 0, which is also the table's value for nothing stored, so
        // the comparison below holds for both outcomes.
        double stored = 0;
        EXPECT_EQ(gAppConfig->Read(key, &stored), c.stored != 0);
        EXPECT_DOUBLE_EQ(stored, c.stored);
        // Rejected text must not cost a new composition, while an accepted value must bring one.
        EXPECT_EQ(Stale(), c.stored != 0);
        if (c.stored != 0) {
            EXPECT_DOUBLE_EQ(gIconSetInfo.LineStroke, c.stored);
        }
    }
}

TEST_F(GenerationPanelTest, LinkedColorizeBoxesFollowEachOther)
{
    gbGenerationPanelColorizeLinked = true;
    gbGenerationPanelColorizeIcons = gbGenerationPanelColorizeOverlays = true;
    SelectSix();
    gpGenationPanelColorizeCheckbox->SetValue(true);
    gpGenationPanelColorizeOverlaySeparatelyCheckbox->SetValue(true);
    // Setting the boxes from code sends no event, so the colour buttons are brought into line with
    // them here. Without this the starting state asserted next would not be certain.
    gpGenerationPanel->UpdateButtons();
    ASSERT_TRUE(gpGenationPanelColorizeColorBtn->IsEnabled());

    MarkFresh();
    // Clicks the overlay's box and expects the icon's box to follow. The click further down goes
    // the other way, so the link is proved in both directions.
    ClickBox(gpGenationPanelColorizeOverlaySeparatelyCheckbox, false);
    EXPECT_FALSE(gpGenationPanelColorizeCheckbox->GetValue());
    EXPECT_FALSE(gbGenerationPanelColorizeIcons);
    EXPECT_FALSE(gbGenerationPanelColorizeOverlays);
    EXPECT_FALSE(gpGenationPanelColorizeColorBtn->IsEnabled());
    EXPECT_FALSE(gpGenationPanelColorizeOverlayColorBtn->IsEnabled());
    EXPECT_TRUE(Stale());

    MarkFresh();
    ClickBox(gpGenationPanelColorizeCheckbox, true);
    EXPECT_TRUE(gpGenationPanelColorizeOverlaySeparatelyCheckbox->GetValue());
    EXPECT_TRUE(gpGenationPanelColorizeOverlayColorBtn->IsEnabled());
    EXPECT_TRUE(Stale());

    // Unlinked the boxes go their own ways.
    gbGenerationPanelColorizeLinked = false;
    // The icon's box was left on by the linked click above and must now stay on, with only the
    // overlay's colour button going grey.
    ClickBox(gpGenationPanelColorizeOverlaySeparatelyCheckbox, false);
    EXPECT_TRUE(gpGenationPanelColorizeCheckbox->GetValue());
    EXPECT_TRUE(gpGenationPanelColorizeColorBtn->IsEnabled());
    EXPECT_FALSE(gpGenationPanelColorizeOverlayColorBtn->IsEnabled());
}

TEST_F(GenerationPanelTest, LinkingGivesTheOverlayTheIconsColour)
{
    // Starts unlinked with two different colours and the overlay's colorizing off, so that linking
    // has to change both the colour and the switch to pass.
    gbGenerationPanelColorizeLinked = false;
    gbGenerationPanelColorizeIcons = true;
    gGenerationPanelColorColorizeIcons = *wxRED;
    gbGenerationPanelColorizeOverlays = false;
    gGenerationPanelColorColorizeOverlays = *wxBLUE;
    SelectSix();
    // ClickToggle flips the present state, so the next click links only if the toggle starts
    // released.
    ASSERT_FALSE(gpBtnColorizeLinked->GetValue());

    MarkFresh();
    ClickToggle(gpBtnColorizeLinked);
    EXPECT_TRUE(gbGenerationPanelColorizeLinked);
    EXPECT_EQ(gGenerationPanelColorColorizeOverlays, *wxRED);
    EXPECT_TRUE(gbGenerationPanelColorizeOverlays);
    EXPECT_TRUE(gpGenationPanelColorizeOverlaySeparatelyCheckbox->GetValue());
    EXPECT_TRUE(Stale());

    // Unlinking does not bring the old state back: the overlay keeps the red it was given and
    // stays colorized, rather than returning to blue and off.
    ClickToggle(gpBtnColorizeLinked);
    EXPECT_FALSE(gbGenerationPanelColorizeLinked);
    EXPECT_EQ(gGenerationPanelColorColorizeOverlays, *wxRED);
    EXPECT_TRUE(gbGenerationPanelColorizeOverlays);
}

TEST_F(GenerationPanelTest, WithoutPalettesAColourButtonOpensThePicker)
{
    gbGenerationPanelColorizeIcons = true;
    gGenerationPanelColorColorizeIcons = *wxRED;
    gbGenerationPanelColorizeLinked = false;
    SelectSix();
    std::vector<vxColorPickerRequest> requests;
    // The responder reads this by reference, so resetting it later turns the same responder into a
    // cancelled dialog.
    std::optional<wxColour> answer = wxColour(10, 200, 30);
    VxSetColorPickerResponder([&](const vxColorPickerRequest& request) {
        requests.push_back(request);
        return answer;
    });
    int menus = 0;
    VxSetContextMenuResponder([&](wxWindow*, wxMenu&) { ++menus; });
    // Emptied so that the front entry checked below can only come from this choice.
    gRecentColors.clear();

    MarkFresh();
    Click(gpGenationPanelColorizeColorBtn, wxEVT_BUTTON);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].colour, *wxRED);
    EXPECT_EQ(requests[0].title, "Colorize Icons - Choose Color");
    EXPECT_EQ(menus, 0);
    EXPECT_EQ(gGenerationPanelColorColorizeIcons, wxColour(10, 200, 30));
    ASSERT_FALSE(gRecentColors.empty());
    EXPECT_EQ(gRecentColors.front(), wxColour(10, 200, 30));
    EXPECT_TRUE(Stale());

    // Cancelled: nothing changes.
    answer.reset();
    // The accepted colour has just marked the preview stale, so the mark is taken away before
    // checking that a cancelled choice does not set it.
    MarkFresh();
    Click(gpGenationPanelColorizeBackgroundColorBtn, wxEVT_BUTTON);
    EXPECT_EQ(requests.size(), 2u);
    EXPECT_EQ(gGenerationPanelColorColorizeIcons, wxColour(10, 200, 30));
    EXPECT_FALSE(Stale());
}

TEST_F(GenerationPanelTest, PaletteMenuEntriesChooseTheirColour)
{
    gbGenerationPanelColorizeLinked = false;
    gbGenerationPanelColorizeOverlays = true;
    SelectSix();
    for (const char* name : {"First", "Second"}) {
        auto* palette = new vxAcoPalette(name);
        // Red tells the palettes apart and green the entries: the second entry of the second
        // palette is (20, 50, 0), the colour expected below.
        for (int e = 0; e < 3; ++e)
            palette->AddColor(wxColour(name[0] == 'F' ? 10 : 20, e * 50, 0),
                              wxString::Format("%s %d", name, e));
        gaAcoPalettes.Add(palette);
    }
    std::vector<int> offered;
    int pickers = 0;
    VxSetColorPickerResponder([&](const vxColorPickerRequest&) {
        ++pickers;
        return std::optional<wxColour>();
    });
    // The menu is answered with entry 7102: the second palette's second colour.
    VxSetContextMenuResponder([&](wxWindow* owner, wxMenu& menu) {
        for (wxMenuItem* item : menu.GetMenuItems())
            if (item->IsSubMenu())
                for (wxMenuItem* entry : item->GetSubMenu()->GetMenuItems())
                    offered.push_back(entry->GetId());
        EXPECT_NE(menu.FindItem(vxID_CHOOSE_COLOR), nullptr);
        // Stands in for the person's choice: the command goes to the menu's owner while the
        // responder still runs, as the popup itself would send it.
        wxCommandEvent choose(wxEVT_MENU, 7102);
        owner->GetEventHandler()->ProcessEvent(choose);
    });
    // Two colours are there beforehand, so the choice must be put in front of them and make three,
    // not replace one.
    gRecentColors.assign({*wxBLACK, *wxWHITE});

    MarkFresh();
    Click(gpGenationPanelColorizeOverlayColorBtn, wxEVT_BUTTON);
    EXPECT_EQ(offered, (std::vector<int>{7001, 7002, 7003, 7101, 7102, 7103}));
    EXPECT_EQ(gGenerationPanelColorColorizeOverlays, wxColour(20, 50, 0));
    EXPECT_EQ(gRecentColors.front(), wxColour(20, 50, 0));
    EXPECT_EQ(gRecentColors.size(), 3u);
    EXPECT_EQ(pickers, 0);
    EXPECT_TRUE(Stale());

    // Ids no entry has change nothing.
    for (int id : {7103 + 1, 7201, 8000 + 1, 9001}) {
        MarkFresh();
        wxCommandEvent stray(wxEVT_MENU, id);
        gpGenerationPanel->GetEventHandler()->ProcessEvent(stray);
        EXPECT_EQ(gGenerationPanelColorColorizeOverlays, wxColour(20, 50, 0)) << id;
        EXPECT_FALSE(Stale()) << id;
    }
}

TEST_F(GenerationPanelTest, CreateIconsAsksForTheFormatsOverThePreview)
{
    // Asks the window for the command's state through an update event, as the toolkit does for a
    // menu entry or tool.
    const auto enabled = [&] {
        wxUpdateUIEvent event(ID_CREATE_GENERATED_ICON_FILES);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
        return event.GetEnabled();
    };
    EXPECT_FALSE(enabled());
    std::vector<wxString> titles;
    // Returning false cancels the dialog, so the test only records the titles. The batch flag must
    // still be off while the question is open.
    VxSetExportDialogFunction([&](wxWindow* parent, const wxString& title, const wxString&, wxString&) {
        EXPECT_EQ(parent, gpGenerationWnd);
        EXPECT_TRUE(gbIsInBatchProcessing == false);
        titles.push_back(title);
        return false;
    });
    // F3 without a selected icon does nothing.
    wxCommandEvent f3(wxEVT_MENU, ID_CREATE_GENERATED_ICON_FILES);
    // Sent straight to the window, so the disabled state does not hold it back. The handler itself
    // has to notice that no icon is selected.
    frame->ProcessWindowEvent(f3);
    EXPECT_TRUE(titles.empty());

    SelectSix();
    EXPECT_TRUE(enabled());
    frame->ProcessWindowEvent(f3);
    // The event loop is not run before the titles are compared, so the button has to ask at once,
    // just like the key's command.
    Click(gpGenerationPanelCreateIconsBtn, wxEVT_BUTTON);
    EXPECT_EQ(titles, (std::vector<wxString>{"Create Generated Icon Files - 6 icons",
                                             "Create Generated Icon Files - 6 icons"}));
    EXPECT_FALSE(gbIsInBatchProcessing);
}

TEST(PaletteColorIds, OnlyIdsOfOfferedEntriesDecode)
{
    // Each palette takes a block of 100 ids from 7001 on: 7102 is 101 past the start, so palette
    // 1, entry 1, both counted from 0. The last id is 9000, palette 19, entry 99. Within the range
    // 8000 is refused, though its neighbours 7999 and 8001 decode.
    const struct {
        int id;
        bool decodes;
        int palette, entry;
    } cases[] = {{7001, true, 0, 0},    {7102, true, 1, 1},  {7100, true, 0, 99},
                 {8000, false, 0, 0},   {7999, true, 9, 98}, {8001, true, 10, 0},
                 {8900, true, 18, 99},  {8901, true, 19, 0}, {9000, true, 19, 99},
                 {9001, false, 0, 0},   {7000, false, 0, 0}, {-1, false, 0, 0}};
    for (const auto& c : cases) {
        // Starting at -1, which no valid id gives, shows up a decoder that returns true without
        // filling in both values. For a refused id their content is left open.
        int palette = -1, entry = -1;
        EXPECT_EQ(VxDecodePaletteColorId(c.id, palette, entry), c.decodes) << c.id;
        if (c.decodes) {
            EXPECT_EQ(palette, c.palette) << c.id;
            EXPECT_EQ(entry, c.entry) << c.id;
        }
    }
}
