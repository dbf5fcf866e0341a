// The program's art provider, toolbar and pane art, and the interface colours.

#include "MainFrameFixture.h"

#include <wx/artprov.h>
#include <wx/aui/dockart.h>
#include <wx/dcmemory.h>

#include <algorithm>

#include "ui/SharedBitmaps.h"
#include "mainframe/VendrumArtProvider.h"
#include "mainframe/VendrumDockArt.h"
#include "mainframe/VendrumToolBarArt.h"
#include "ui/ResourceBitmaps.h"
#include "app/InterfaceOptions.h"

namespace {

// One lookup in the provider's table. The id and client go in and the other three fields are what
// must come out; in rows with a null image the two flags are never read.
struct ArtCase {
    const char* id;
    const char* client;
    const char* image;   // null: nothing served
    bool dark;
    bool toolbar;
};

// Some ids appear under two clients, because a match needs both strings: wxART_QUESTION gives
// "help" in a message box and nothing under wxART_OTHER, while wxART_INFORMATION gives "info"
// under both. wxART_FILE_OPEN is refused here for toolbars and menus, yet the next test finds it
// under wxART_OTHER, so it is the client that decides.
const ArtCase kArtCases[] = {
    {"wxART_INFORMATION", wxART_MESSAGE_BOX, "info", true, false},
    {"wxART_QUESTION", wxART_MESSAGE_BOX, "help", true, false},
    {"wxART_HELP", wxART_MESSAGE_BOX, nullptr, false, false},
    {"wxART_QUESTION", wxART_OTHER, nullptr, false, false},
    {"wxART_INFORMATION", wxART_OTHER, "info", true, false},
    {"wxART_NORMAL_FILE", wxART_OTHER, "new", true, false},
    {"vxART_STOCKICONS_FILE_SEL", wxART_OTHER, "stockicons_file_sel", false, false},
    {"vxART_LINKED", wxART_OTHER, "linked", true, false},
    {"vxART_TB_PATHQUILL", wxART_OTHER, "pathquill", false, true},
    {"vxART_TB_GENERATE_ICONS", wxART_OTHER, "generate_icons", false, true},
    {"wxART_FILE_OPEN", wxART_TOOLBAR, nullptr, false, false},
    {"wxART_FILE_OPEN", wxART_MENU, nullptr, false, false},
    {"vxART_NO_SUCH_IMAGE", wxART_OTHER, nullptr, false, false},
    // Exact strings only.
    {"wxart_file_open", wxART_OTHER, nullptr, false, false},
};

} // namespace

TEST(VendrumArtProvider, ServesItsIdsForTheOtherAndMessageBoxClientsOnly)
{
    for (const ArtCase& c : kArtCases) {
        SCOPED_TRACE(std::string(c.id) + " / " + c.client);
        const vxArtImage* image = VxFindArtImage(c.id, c.client);
        // A null expectation ends the row here, since there is no image whose fields could be
        // compared.
        if (!c.image) {
            EXPECT_EQ(image, nullptr);
            continue;
        }
        // The fatal form is needed because the next lines dereference the pointer. It also ends
        // the whole test, so the rows after a missing image are not tried.
        ASSERT_NE(image, nullptr);
        EXPECT_STREQ(image->name, c.image);
        EXPECT_EQ(image->darkVariant, c.dark);
        EXPECT_EQ(image->toolbar, c.toolbar);
    }
}

// Follows each id the whole way, from the lookup to the name it yields and on to the PNG
// renditions of that name, so a table entry without its images fails here.
TEST(VendrumArtProvider, EveryImageItNamesIsDrawnAtTheFourScales)
{
    // The art ids the main window and its panes ask for.
    const char* const ids[] = {
        "wxART_NORMAL_FILE", "vxART_STOCKICONS_FILE", "vxART_STOCKICONS_FILE_NEW",
        "vxART_STOCKICONS_FILE_SEL", "vxART_STOCKICONS_FILE_NEW_SEL", "vxART_COLLECTION_FILE",
        "vxART_APPLICATION", "vxART_EDIT", "vxART_COMMAND_LINE", "vxART_DUPLICATE",
        "vxART_LANGUAGE", "wxART_FILE_OPEN", "wxART_FILE_SAVE", "wxART_CUT", "wxART_COPY",
        "wxART_PASTE", "wxART_UNDO", "wxART_REDO", "wxART_INFORMATION", "wxART_DELETE",
        "wxART_FOLDER", "vxART_FOLDER_NEW", "vxART_FOLDER_SEL", "vxART_FOLDER_NEW_SEL",
        "vxART_PROPERTIES", "wxART_HELP", "vxART_ADD_TO_COLLECTION_MENU", "vxART_GENERATE_ICONS",
        "vxART_GEAR", "vxART_LOCATION", "vxART_OV1", "vxART_OV2", "vxART_OV3", "vxART_OV4",
        "vxART_OV_NO", "vxART_LINKED", "vxART_FIND", "vxART_UPDATE", "vxART_TB_NEW",
        "vxART_TB_SAVE", "vxART_TB_OPEN", "vxART_TB_EDIT", "vxART_TB_ADD", "vxART_TB_DUPLICATE",
        "vxART_TB_COPY", "vxART_TB_CUT", "vxART_TB_PASTE", "vxART_TB_UNDO", "vxART_TB_REDO",
        "vxART_TB_HELP", "vxART_TB_FIND", "vxART_TB_UPDATE", "vxART_TB_PROPERTIES",
        "vxART_TB_GENERATE_ICONS", "vxART_TB_SUGGEST", "vxART_TB_PATHQUILL"};
    for (const char* id : ids) {
        SCOPED_TRACE(id);
        const vxArtImage* image = VxFindArtImage(id, wxART_OTHER);
        ASSERT_NE(image, nullptr);
        // The toolbar flag picks the name prefix, and below it picks the base size too: "tb_"
        // images start at 24 pixels and "sm_" images at 16.
        const wxVector<wxBitmap> renditions =
            VxGatherPngRenditions(image->toolbar ? "tb_" : "sm_", image->name, false);
        // Fatal, because the checks below index up to 3. The first rendition must have the base
        // width and the last twice that, so 16 to 32 or 24 to 48; the two between are only
        // counted.
        ASSERT_EQ(renditions.size(), 4u);
        const int base = image->toolbar ? 24 : 16;
        EXPECT_EQ(renditions[0].GetWidth(), base);
        EXPECT_EQ(renditions[3].GetWidth(), base * 2);
    }
}

TEST(VendrumToolBarArt, PlacesImageAndLabelByTextOrientation)
{
    const wxRect rect(10, 20, 100, 40);
    struct Case {
        int orientation;
        wxSize bitmap, text;
        wxPoint bitmapAt, textAt;
    };
    // The expected points fit this arithmetic. Text right: the image sits 3 in from the left, x =
    // 10 + 3 = 13, and is centred, y = 20 + 20 - 12 = 28; the label follows 3 after it, x = 13 +
    // 24 + 3 = 40, y = 20 + 20 - 7 = 33. Text bottom: the image is centred in the height left
    // above the label, and the label is at x = 10 + 50 - 15 + 1 = 46, y = 20 + 40 - 15 - 1 = 44.
    // Empty sizes leave the bare anchor points, and an orientation that is not handled leaves both
    // points at zero.
    const Case cases[] = {
        {wxAUI_TBTOOL_TEXT_RIGHT, {24, 24}, {30, 15}, {13, 28}, {40, 33}},
        {wxAUI_TBTOOL_TEXT_BOTTOM, {24, 24}, {30, 15}, {48, 20}, {46, 44}},
        {wxAUI_TBTOOL_TEXT_BOTTOM, {0, 0}, {0, 0}, {60, 40}, {61, 59}},
        {wxAUI_TBTOOL_TEXT_LEFT, {24, 24}, {30, 15}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        const vxToolLayout layout = VxLayoutToolButton(rect, c.bitmap, c.text, c.orientation);
        EXPECT_EQ(layout.bitmap, c.bitmapAt) << c.orientation;
        EXPECT_EQ(layout.text, c.textAt) << c.orientation;
    }

    // The drop-down tool centres its image left of the arrow and keeps
    // fractional image sizes until the end.
    const vxToolLayout right = VxLayoutDropDownToolButton(rect, 24.5, 23.0, {30, 15},
                                                          wxAUI_TBTOOL_TEXT_RIGHT, 14);
    // The 23.0 height shows the late rounding: 20 + 20 - 11.5 = 28.5 is cut to 28, whereas halving
    // 23 as an integer first would give 29.
    EXPECT_EQ(right.bitmap, wxPoint(13, 28));
    EXPECT_EQ(right.text, wxPoint(40, 33));
    const vxToolLayout bottom = VxLayoutDropDownToolButton(rect, 24.0, 24.0, {30, 15},
                                                           wxAUI_TBTOOL_TEXT_BOTTOM, 14);
    // x = 10 + (100 - 14 - 1) / 2 - 12 = 40; y = 20 + (40 - 15) / 2 - 12 = 20.
    EXPECT_EQ(bottom.bitmap, wxPoint(40, 20));
    // The label is still centred on the full 100 pixels, arrow included, so it lands where the
    // plain button puts it; only the image moves left.
    EXPECT_EQ(bottom.text, wxPoint(46, 44));

    // With an arrow width of 14 the area starts at 10 + 100 - 14 + 1 = 97 and is 15 wide. wxRect's
    // right edge is inclusive, so it ends at 111 against 109 for the button, two pixels beyond it.
    const wxRect area = VxDropDownArea(rect, 14);
    EXPECT_EQ(area, wxRect(97, 20, 15, 40));
    EXPECT_EQ(area.GetRight() - rect.GetRight(), 2);
}

TEST(VendrumToolBarArt, HighlightFollowsTheToolStateAndTheSystemAppearance)
{
    // Must be set before the table below is built, as the expected colours are computed from it at
    // that moment.
    gPaneDarkerBackgroundColor = wxColour(100, 100, 100);
    const wxColour artHighlight(40, 80, 160);
    struct Case {
        int state;
        bool sticky;
        bool dark;
        bool drawn;
        wxColour colour;
    };
    // The rows fix an order of precedence. Disabled wins over hover and pressed, and pressed wins
    // over hover. Hover with checked uses the art's highlight colour, hover or sticky alone uses
    // the pane colour unchanged, and checked alone shifts it by 5 percent. ChangeLightness leaves
    // a colour alone at 100, darkens below and lightens above, so a pressed tool gets darker in a
    // light system and lighter in a dark one; hover with checked goes the opposite way.
    const Case cases[] = {
        {0, false, false, false, {}},
        {wxAUI_BUTTON_STATE_DISABLED | wxAUI_BUTTON_STATE_HOVER, false, false, false, {}},
        {wxAUI_BUTTON_STATE_DISABLED | wxAUI_BUTTON_STATE_PRESSED, false, true, false, {}},
        {wxAUI_BUTTON_STATE_PRESSED, false, false, true,
         gPaneDarkerBackgroundColor.ChangeLightness(90)},
        {wxAUI_BUTTON_STATE_PRESSED | wxAUI_BUTTON_STATE_HOVER, false, true, true,
         gPaneDarkerBackgroundColor.ChangeLightness(110)},
        {wxAUI_BUTTON_STATE_HOVER, false, false, true, gPaneDarkerBackgroundColor},
        {0, true, true, true, gPaneDarkerBackgroundColor},
        {wxAUI_BUTTON_STATE_HOVER | wxAUI_BUTTON_STATE_CHECKED, false, false, true,
         artHighlight.ChangeLightness(180)},
        {wxAUI_BUTTON_STATE_HOVER | wxAUI_BUTTON_STATE_CHECKED, false, true, true,
         artHighlight.ChangeLightness(50)},
        {wxAUI_BUTTON_STATE_CHECKED, false, false, true,
         gPaneDarkerBackgroundColor.ChangeLightness(95)},
        {wxAUI_BUTTON_STATE_CHECKED, false, true, true,
         gPaneDarkerBackgroundColor.ChangeLightness(105)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " sticky " << c.sticky
                                        << " dark " << c.dark);
        wxColour colour;
        EXPECT_EQ(VxToolHighlightColour(c.state, c.sticky, c.dark, artHighlight, colour), c.drawn);
        // When nothing is to be drawn, only the return value counts; what the colour then holds is
        // not checked.
        if (c.drawn) {
            EXPECT_EQ(colour, c.colour);
        }
    }
}

TEST(VendrumDockArt, SashIsALineBetweenTwoPixelsOfPaneBackground)
{
    // The line is the middle pixel of a three-pixel sash, at full length: a sash at x = 100 gives
    // a line at x = 101. The orientation names the direction of the line, so a vertical sash is
    // narrowed in x and a horizontal one in y.
    EXPECT_EQ(VxSashLineRect(wxRect(100, 0, 3, 500), wxVERTICAL), wxRect(101, 0, 1, 500));
    EXPECT_EQ(VxSashLineRect(wxRect(0, 200, 800, 3), wxHORIZONTAL), wxRect(0, 201, 800, 1));

    gPaneBackgroundColor = wxColour(241, 236, 242);
    gSashColor = wxColour(197, 195, 198);
    wxBitmap bitmap(3, 10, 24);
    {
        // The inner block ends the memory DC before the bitmap is read, because a bitmap should
        // not be converted while it is still selected into a DC.
        wxMemoryDC dc(bitmap);
        VendrumDockArtProvider art;
        art.DrawSash(dc, nullptr, wxVERTICAL, wxRect(0, 0, 3, 10));
    }
    const wxImage image = bitmap.ConvertToImage();
    // Row 5 lies halfway down, and columns 0, 1 and 2 cover the whole width of the sash:
    // background, line, background.
    EXPECT_EQ(wxColour(image.GetRed(0, 5), image.GetGreen(0, 5), image.GetBlue(0, 5)),
              gPaneBackgroundColor);
    EXPECT_EQ(wxColour(image.GetRed(1, 5), image.GetGreen(1, 5), image.GetBlue(1, 5)), gSashColor);
    EXPECT_EQ(wxColour(image.GetRed(2, 5), image.GetGreen(2, 5), image.GetBlue(2, 5)),
              gPaneBackgroundColor);
}

namespace {

class InterfaceColorsTest : public MainFrameFixture {};

// Reads the colour held by the frame's dock art, which is a copy apart from the global colours and
// can differ from them until it is set again.
wxColour DockColour(MainFrame* frame, int which)
{
    return frame->GetDockArt()->GetColour(which);
}

} // namespace

TEST_F(InterfaceColorsTest, ModesSetTheSixColoursAndThePaneArt)
{
    MakeFrame();
    // The window starts in the configured mode (light by default).
    EXPECT_EQ(gAppBackgroundColor, wxColour(246, 241, 247));

    // Mode 2 is the dark set and mode 0 the light one. Going to dark and back shows that each
    // switch replaces all six globals as well as the art's border colour.
    frame->SetInterfaceColors(2);
    EXPECT_EQ(gAppBackgroundColor, wxColour(55, 55, 55));
    EXPECT_EQ(gPaneBackgroundColor, wxColour(40, 40, 40));
    EXPECT_EQ(gPaneDarkerBackgroundColor, wxColour(50, 50, 50));
    EXPECT_EQ(gPaneCaptionTextColor, wxColour(150, 150, 150));
    EXPECT_EQ(gAppTextColor, wxColour(200, 200, 200));
    EXPECT_EQ(gSashColor, wxColour(90, 90, 90));
    EXPECT_EQ(DockColour(frame, wxAUI_DOCKART_BORDER_COLOUR), wxColour(20, 20, 20));
    EXPECT_EQ(DockColour(frame, wxAUI_DOCKART_SASH_COLOUR), gSashColor);

    frame->SetInterfaceColors(0);
    EXPECT_EQ(gAppBackgroundColor, wxColour(246, 241, 247));
    EXPECT_EQ(gPaneBackgroundColor, wxColour(241, 236, 242));
    EXPECT_EQ(gPaneDarkerBackgroundColor, wxColour(231, 226, 232));
    EXPECT_EQ(gPaneCaptionTextColor, wxColour(70, 65, 72));
    EXPECT_EQ(gAppTextColor, wxColour(80, 75, 82));
    EXPECT_EQ(gSashColor, wxColour(197, 195, 198));
    EXPECT_EQ(DockColour(frame, wxAUI_DOCKART_BORDER_COLOUR), wxColour(255, 255, 255));

    // An unknown mode keeps the colours but still copies them into the art.
    gSashColor = wxColour(1, 2, 3);
    frame->SetInterfaceColors(3);
    // The odd sash colour shows both halves of the rule: it survives here, so no set was loaded,
    // and it turns up in the art below, so the copying still ran.
    EXPECT_EQ(gSashColor, wxColour(1, 2, 3));
    EXPECT_EQ(gAppBackgroundColor, wxColour(246, 241, 247));
    EXPECT_EQ(DockColour(frame, wxAUI_DOCKART_BORDER_COLOUR), wxColour(255, 255, 255));
    EXPECT_EQ(DockColour(frame, wxAUI_DOCKART_SASH_COLOUR), wxColour(1, 2, 3));
    // After SetInterfaceColors the active caption has the application background. The idle restore
    // in the next test gives it the pane background instead, so the two paths do not leave the
    // same caption colour.
    EXPECT_EQ(DockColour(frame, wxAUI_DOCKART_ACTIVE_CAPTION_COLOUR), gAppBackgroundColor);
    EXPECT_EQ(DockColour(frame, wxAUI_DOCKART_INACTIVE_CAPTION_TEXT_COLOUR),
              gPaneCaptionTextColor);
}

// The sash colour serves as the marker: the idle handler compares that one colour with its global,
// and only a mismatch makes it put the others back.
TEST_F(InterfaceColorsTest, IdlePutsTheColoursBackOnlyWhenTheSashColourWasLost)
{
    MakeFrame();
    wxAuiDockArt* art = frame->GetDockArt();
    // Sends the idle event straight to the frame, so the handler has finished when the call
    // returns and the test need not wait for the event loop.
    const auto idle = [&] {
        wxIdleEvent event;
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
    };

    // While the sash colour matches, a changed caption colour is not noticed.
    art->SetColour(wxAUI_DOCKART_ACTIVE_CAPTION_COLOUR, wxColour(1, 1, 1));
    idle();
    EXPECT_EQ(art->GetColour(wxAUI_DOCKART_ACTIVE_CAPTION_COLOUR), wxColour(1, 1, 1));

    // The caption is still (1, 1, 1) from the step above, so this one mismatch must repair the
    // caption along with the sash.
    art->SetColour(wxAUI_DOCKART_SASH_COLOUR, wxColour(9, 9, 9));
    idle();
    EXPECT_EQ(art->GetColour(wxAUI_DOCKART_SASH_COLOUR), gSashColor);
    EXPECT_EQ(art->GetColour(wxAUI_DOCKART_BACKGROUND_COLOUR), gAppBackgroundColor);
    EXPECT_EQ(art->GetColour(wxAUI_DOCKART_ACTIVE_CAPTION_COLOUR), gPaneBackgroundColor);
    EXPECT_EQ(art->GetColour(wxAUI_DOCKART_INACTIVE_CAPTION_COLOUR), gPaneBackgroundColor);
    EXPECT_EQ(art->GetColour(wxAUI_DOCKART_ACTIVE_CAPTION_TEXT_COLOUR), gPaneCaptionTextColor);
}

namespace {

// The pixels of a bundle's first rendition, for comparing images.
wxImage FirstImage(const wxBitmapBundle& bundle)
{
    return bundle.GetBitmap(bundle.GetDefaultSize()).ConvertToImage();
}

// Compares the RGB bytes only. wxImage keeps alpha in a separate buffer, so images that differ in
// transparency alone count as the same.
bool SamePixels(const wxImage& a, const wxImage& b)
{
    // Has to come first: std::equal takes its length from the first image alone and would read
    // past the end of a smaller second one.
    if (a.GetSize() != b.GetSize())
        return false;
    const size_t n = static_cast<size_t>(a.GetWidth()) * a.GetHeight() * 3;
    return std::equal(a.GetData(), a.GetData() + n, b.GetData());
}

} // namespace

TEST_F(InterfaceColorsTest, TheWindowFillsTheSharedImagesDarkeningToolbarImagesButPathquill)
{
    struct Case {
        int mode;
        bool darkened;
    };
    for (const Case c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.mode);
        // Set before the frame is made, because the window takes its starting mode from this
        // global and fills the shared images to suit.
        gInterfaceColorMode = c.mode;
        MakeFrame();
        for (const wxBitmapBundle* image : {&gSmBitmap_file, &gSmBitmap_folder, &gSmBitmap_ov_no,
                                            &gSmBitmap_application, &gTbBitmap_new,
                                            &gTbBitmap_suggest, &gTbBitmap_pathquill,
                                            &gTbBitmap_save_disabled})
            EXPECT_TRUE(image->IsOk());
        EXPECT_EQ(gSmBitmap_file.GetDefaultSize(), wxSize(16, 16));
        EXPECT_EQ(gTbBitmap_new.GetDefaultSize(), wxSize(24, 24));

        // Loaded afresh as the undarkened reference, to be held against the shared images in both
        // modes.
        const wxImage plainNew = FirstImage(GetResDPIAwarePngBitmapToolbar("new", false));
        const wxImage plainPathquill =
            FirstImage(GetResDPIAwarePngBitmapToolbar("pathquill", false));
        // Works in both directions: in mode 1 the shared image must equal the plain one, and in
        // mode 2 it must differ. The pathquill image below must match in both.
        EXPECT_EQ(SamePixels(FirstImage(gTbBitmap_new), plainNew), !c.darkened);
        EXPECT_TRUE(SamePixels(FirstImage(gTbBitmap_pathquill), plainPathquill));
        EXPECT_FALSE(SamePixels(FirstImage(gTbBitmap_new_disabled), FirstImage(gTbBitmap_new)));

        // Destroy only schedules a top-level window for deletion, and the idle pass carries it
        // out. The old window is thus gone before the next round builds another that fills the
        // same shared images.
        frame->Destroy();
        wxTheApp->ProcessIdle();
        // The fixture's pointer would otherwise refer to the deleted window until the next
        // MakeFrame.
        frame = nullptr;
    }
}
