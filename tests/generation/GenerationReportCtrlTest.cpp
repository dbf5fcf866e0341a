// The generation preview on its own, in a frame, painted into memory: the
// empty view, when it composes, the grid and outlines, the file-change poll
// and the context menu.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/menu.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GenerationTestLibrary.h"
#include "app/ApplicationGlobals.h"
#include "app/GenerationPaneOptions.h"
#include "app/IconPanelOptions.h"
#include "app/InterfaceOptions.h"
#include "app/OptionGlobals.h"
#include "generation/CurrentSelection.h"
#include "generation/GenerationReportCtrl.h"
#include "ui/InterfaceFonts.h"

namespace {

// Pixels of the image within the rectangle whose colour is (near) the given one.
int CountColour(const wxImage& image, const wxRect& area, const wxColour& colour, int tolerance = 24)
{
    int count = 0;
    // Clipped to the image, because the pixel getters must not be called outside it. GetBottom()
    // and GetRight() name the last row and column inside the rectangle, hence <= in the loops. The
    // distance is the sum of the three channel differences, so a tolerance of 0 counts exact
    // matches only.
    const wxRect inside = area.Intersect(wxRect(image.GetSize()));
    for (int y = inside.y; y <= inside.GetBottom(); ++y)
        for (int x = inside.x; x <= inside.GetRight(); ++x)
            if (std::abs(image.GetRed(x, y) - colour.Red()) + std::abs(image.GetGreen(x, y) - colour.Green()) +
                    std::abs(image.GetBlue(x, y) - colour.Blue()) <=
                tolerance)
                ++count;
    return count;
}

int CountColour(const wxBitmap& bitmap, const wxColour& colour, int tolerance = 24)
{
    const wxImage image = bitmap.ConvertToImage();
    return CountColour(image, wxRect(image.GetSize()), colour, tolerance);
}

// Sets a file's modification time that many seconds away from now.
void Touch(const wxString& path, int seconds)
{
    // Only the modification time is set; the null arguments leave the other two times alone. The
    // assertion below ends this helper, not the test that called it.
    const wxDateTime when = wxDateTime::Now() + wxTimeSpan::Seconds(seconds);
    ASSERT_TRUE(wxFileName(path).SetTimes(nullptr, &when, nullptr)) << path;
}

// The option globals at their built-in values before the library points the
// roots at its folder.
struct BuiltInOptions {
    BuiltInOptions() { ResetOptionGlobals(); }
};

class PreviewControl : public ::testing::Test {
protected:
    // Fonts are given by pixel height, 14, and the frame and control by fixed sizes, so that the
    // positions and sizes the tests expect do not hang on the system's default font.
    void SetUp() override
    {
        gBoldFont = wxFont(wxFontInfo(wxSize(0, 14)).Bold());
        gNormalFont = wxFont(wxFontInfo(wxSize(0, 14)));
        frame = new wxFrame(nullptr, wxID_ANY, "preview", wxDefaultPosition, wxSize(600, 500));
        preview = new vxGenerationReportCtrl(frame, wxID_ANY, wxPoint(0, 0), wxSize(520, 420), nullptr);
    }

    void TearDown() override
    {
        // A test's presenter captures its local variables by reference, so it must not stay
        // installed once the test body has ended.
        VxSetPreviewMenuPresenter({});
        frame->Destroy();
        // Destroy() on a frame only schedules the deletion; idle processing carries it out. The
        // control is thus gone before the fonts are reset and before the library member is
        // destroyed.
        wxTheApp->ProcessIdle();
        gBoldFont = wxFont();
        gNormalFont = wxFont();
    }

    // Calls the painting directly, so no paint event is needed and the size can differ from the
    // control's own. Tests use this to try several heights on one control.
    wxImage Paint(int width = 520, int height = 420)
    {
        wxBitmap bitmap(width, height, 24);
        {
            // The inner block ends the device context, which releases the bitmap before it is
            // converted to an image.
            wxMemoryDC dc(bitmap);
            preview->PaintPreview(dc, wxSize(width, height));
        }
        return bitmap.ConvertToImage();
    }

    // One icon of the set with its small twin, and overlay "add".
    void SelectHomeWithOverlay(bool small)
    {
        GenerationTestLibrary::Select({library.Icon("home")}, {small ? library.SmallIcon("home") : wxString()},
                                      {library.Overlay("add")}, {small ? library.SmallOverlay("add") : wxString()});
        // An empty string in the small lists above is still an entry. The one-image layout needs
        // lists without entries, so they are cleared after the selection is made.
        if (!small) {
            gsaSelectedSmallIconFiles.Clear();
            gsaSelectedSmallOverlayFiles.Clear();
        }
    }

    // Must stay declared before the library: members are built in this order, and a reset after
    // the library's constructor would undo the roots it has set.
    BuiltInOptions options;
    GenerationTestLibrary library;
    wxFrame* frame = nullptr;
    vxGenerationReportCtrl* preview = nullptr;
};

} // namespace

TEST_F(PreviewControl, WithoutIconShowsTheHintAndNoMenu)
{
    const wxImage shot = Paint(400, 300);
    // Compared with tolerance 0 below, so all 48000 pixels of the top 120 rows have to be exactly
    // this colour. The text checks use wide tolerances instead, because glyph edges blend into the
    // background.
    const wxColour background(244, 244, 245);
    // Nothing but the background outside the two text lines.
    EXPECT_EQ(CountColour(shot, wxRect(0, 0, 400, 120), background, 0), 400 * 120);
    // "No icon selected" in the default (black) text colour around the middle,
    // the hint below it in grey.
    EXPECT_GT(CountColour(shot, wxRect(0, 135, 400, 30), *wxBLACK, 200), 20);
    EXPECT_GT(CountColour(shot, wxRect(100, 165, 200, 30), wxColour(96, 96, 96), 120), 20);
    EXPECT_EQ(preview->GetCompositionCount(), 0);

    EXPECT_EQ(preview->CreateContextMenu(), nullptr);
    int menus = 0;
    // Counts the menus that would be shown. ProcessEvent handles the click before it returns, so
    // the count can be read straight after it.
    VxSetPreviewMenuPresenter([&](wxWindow*, wxMenu&) { ++menus; });
    wxMouseEvent click(wxEVT_RIGHT_DOWN);
    click.SetEventObject(preview);
    preview->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(menus, 0);
}

TEST_F(PreviewControl, ComposesOnlyWhenTheKeyChangesOrTheCompositionIsStale)
{
    GenerationTestLibrary::Select({library.Icon("home"), library.Icon("star")}, {}, {library.Overlay("add")}, {});
    // 520 x 420 without small lists: A = 320, one image on a 10 x 32 grid.
    struct Step {
        const char* what;
        std::function<void()> change;
        int width, height;
        bool composes;
    };
    // The rows run in order on one control, and each starts from the state the one before has
    // left. With the grid, the image is a whole number of cells: height 421 leaves 321 pixels,
    // still 10 x 32, while 388 leaves 288, which is 9 x 32. Without the grid every pixel counts,
    // so 389 composes again.
    const Step steps[] = {
        {"first paint", [] {}, 520, 420, true},
        {"plain repaint", [] {}, 520, 420, false},
        {"one pixel taller, same grid size", [] {}, 520, 421, false},
        {"overlay corner", [] { gGenerationPaneOverlayPos = 1; }, 520, 421, true},
        {"colour control marks it stale", [this] { preview->m_nCachedOverlayPos = -1; }, 520, 421, true},
        {"forced redraw", [this] { preview->ForceRedrawNow(); }, 520, 421, true},
        {"next composed icon", [] { gGenationPanelDisplayIconIndex = 1; }, 520, 421, true},
        {"shorter by a grid step", [] {}, 520, 420 - 32, true},
        {"colour change without the grid", [this] {
             gbShowGenerationPanelGrid = false;
             preview->m_nCachedOverlayPos = -1;
         }, 520, 420 - 32, true},
        {"one pixel taller without the grid", [] {}, 520, 421 - 32, true},
    };
    int count = preview->GetCompositionCount();
    for (const Step& step : steps) {
        step.change();
        Paint(step.width, step.height);
        // The counter only adds up over the control's life, so each row compares it with the value
        // after the row before. A row that composed twice would fail as well.
        const int now = preview->GetCompositionCount();
        EXPECT_EQ(now - count, step.composes ? 1 : 0) << step.what;
        count = now;
    }
}

TEST_F(PreviewControl, PaintClampsTheShownIndex)
{
    GenerationTestLibrary::Select({library.Icon("home"), library.Icon("star")}, {},
                                  {library.Overlay("add"), library.Overlay("add"), library.Overlay("add")}, {});
    // Two icons with three overlay entries make six composed icons, the repeated overlay counting
    // each time. Index 9 therefore becomes 5, and 5 / 3 = 1 is "star". Painting writes the
    // corrected index back to the global.
    gGenationPanelDisplayIconIndex = 9;
    Paint();
    EXPECT_EQ(gGenationPanelDisplayIconIndex, 5);
    EXPECT_EQ(preview->m_sCachedIconFile, library.Icon("star"));
}

TEST_F(PreviewControl, TwoImagesOverTheirGridsWithOutlines)
{
    SelectHomeWithOverlay(true);
    gbShowGenerationPanelAnchorPoints = true;
    gbShowGenerationPanelControlPoints = true;
    const wxImage shot = Paint();
    ASSERT_TRUE(preview->m_bmpLarge.IsOk());
    ASSERT_TRUE(preview->m_bmpSmall.IsOk());
    // 520 x 420, small lists: A = 370, LD = 236 -> q = 7; one pixel more for
    // the closing grid line.
    EXPECT_EQ(preview->m_bmpLarge.GetWidth(), 7 * 32 + 1);
    // With 7 pixels a cell the large image is 225 wide and the small one 113. The cached size is 7
    // x 48 + 20 = 356 and leaves out the closing lines, so it is not the sum of the bitmap widths.
    EXPECT_EQ(preview->m_bmpSmall.GetWidth(), 7 * 16 + 1);
    EXPECT_EQ(preview->m_nCachedSize, 7 * 48 + 20);
    for (const wxBitmap* bitmap : {&preview->m_bmpLarge, &preview->m_bmpSmall}) {
        // Grid lines are looked for in their exact colour; the drawn shapes get a tolerance, since
        // their pixels may be blended at the edges.
        EXPECT_GT(CountColour(*bitmap, wxColour(220, 220, 220), 0), 0);       // grid lines
        EXPECT_GT(CountColour(*bitmap, wxColour(255, 0, 255), 30), 0);        // outlines
        EXPECT_GT(CountColour(*bitmap, wxColour(0x20, 0x60, 0xC0), 30), 0);   // the icon
        EXPECT_GT(CountColour(*bitmap, wxColour(0x20, 0xA0, 0x40), 30), 0);   // the overlay
    }
    // Both images reached the screen.
    EXPECT_GT(CountColour(shot, wxRect(shot.GetSize()), wxColour(255, 0, 255), 30), 100);
}

TEST_F(PreviewControl, DarkIconViewDarkensTheGrid)
{
    SelectHomeWithOverlay(false);
    for (bool dark : {false, true}) {
        gbIconPanelDarkMode = dark;
        // Makes each round compose anew, so the bitmap read below belongs to the mode just set.
        preview->ForceRedrawNow();
        Paint();
        ASSERT_TRUE(preview->m_bmpLarge.IsOk());
        const wxImage image = preview->m_bmpLarge.ConvertToImage();
        // The grid's corner: a line in both directions.
        EXPECT_EQ(wxColour(image.GetRed(0, 0), image.GetGreen(0, 0), image.GetBlue(0, 0)),
                  dark ? wxColour(112, 112, 112) : wxColour(220, 220, 220));
        // At 10 pixels a cell, (2, 2) is inside the first cell and off its lines. The house starts
        // at 40, so the icon does not cover it either.
        EXPECT_EQ(wxColour(image.GetRed(2, 2), image.GetGreen(2, 2), image.GetBlue(2, 2)),
                  dark ? wxColour(48, 48, 48) : wxColour(252, 251, 250));
    }
}

TEST_F(PreviewControl, OutlinesShowTheOverlayVariantInBothLayouts)
{
    gbShowGenerationPanelAnchorPoints = true;
    for (bool small : {false, true}) {
        GenerationTestLibrary::Select({library.Icon("star")}, {library.SmallIcon("star")}, {library.Overlay("add")},
                                      {library.SmallOverlay("add")});
        if (!small) {
            gsaSelectedSmallIconFiles.Clear();
            gsaSelectedSmallOverlayFiles.Clear();
        }
        preview->ForceRedrawNow();
        Paint();
        // Asserted, not just expected, because the lines below follow both pointers.
        ASSERT_NE(preview->m_pSvgImageIcon, nullptr);
        ASSERT_NE(preview->m_pSvgImageIcon->shapes, nullptr);
        // The variant is the square from 80 to 240; the house starts at 40.
        EXPECT_FLOAT_EQ(preview->m_pSvgImageIcon->shapes->bounds[0], 80.0f) << "small " << small;
    }
}

TEST_F(PreviewControl, AnOverlayWithoutItsSmallDrawingShowsOneImageWithTheBadge)
{
    // Small icons exist, but the overlay has no small drawing to go with them:
    // the generated files are drawn from the large drawings, and the preview
    // shows that one image.
    const struct {
        const char* what;
        std::function<void()> select;
    } cases[] = {
        {"no small overlay listed",
         [this] {
             // The small icon is listed but the small overlay list is empty, so the two selections
             // do not match.
             GenerationTestLibrary::Select({library.Icon("home")}, {library.SmallIcon("home")},
                                           {library.Overlay("add")}, {});
         }},
        {"no small drawing at the corner",
         [this] {
             // Deletes the small drawing for corner 4, the corner set below, while the selection
             // still lists the overlay. This runs when the loop reaches the case, so the first
             // case still finds the file. The library is a member of the fixture and is built anew
             // for the next test.
             wxRemoveFile(library.Stock("Fam/Overlays/small/add.4.vxvi"));
             SelectHomeWithOverlay(true);
         }},
    };
    // Without the grid the image takes the full room, 420 - 2 x 50 = 320, with no rounding to
    // cells and no closing line added.
    gbShowGenerationPanelGrid = false;
    gGenerationPaneOverlayPos = 4;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.select();
        preview->ForceRedrawNow();
        Paint();
        EXPECT_FALSE(preview->m_bmpSmall.IsOk());
        // One image as in a set without small icons: T = A = 420 - 2 x 50.
        EXPECT_EQ(preview->m_bmpLarge.GetWidth(), 320);
        EXPECT_GT(CountColour(preview->m_bmpLarge, wxColour(0x20, 0xA0, 0x40), 30), 100);
        const vxPreviewLayout& layout = preview->GetPaintedLayout();
        EXPECT_FALSE(layout.twoImages);
        EXPECT_GE(layout.large.title.y, 0);
    }
}

TEST_F(PreviewControl, MissingIconFileKeepsTheLastComposition)
{
    SelectHomeWithOverlay(false);
    Paint();
    const int count = preview->GetCompositionCount();
    // The path is selected but no such file exists. The paint then composes nothing, and the
    // cached name stays that of "home", so name and bitmap still belong together.
    GenerationTestLibrary::Select({library.Icon("absent")}, {}, {}, {});
    Paint();
    EXPECT_EQ(preview->GetCompositionCount(), count);
    EXPECT_EQ(preview->m_sCachedIconFile, library.Icon("home"));
    EXPECT_TRUE(preview->m_bmpLarge.IsOk());
}

TEST_F(PreviewControl, GridCellsOfNoPixelComposeNothing)
{
    SelectHomeWithOverlay(true);
    // So little room is left that a grid cell rounds down to 0 pixels. The paint must then skip
    // the composition but still draw its captions, which is why some pixels differ from the
    // background.
    const wxImage shot = Paint(100, 100);
    EXPECT_EQ(preview->GetCompositionCount(), 0);
    // The captions are still drawn.
    EXPECT_LT(CountColour(shot, wxRect(0, 0, 100, 100), wxColour(244, 244, 245), 0), 100 * 100);
}

TEST_F(PreviewControl, PollRecomposesForTheIconFilesNotTheOverlay)
{
    SelectHomeWithOverlay(true);
    Paint();
    ASSERT_EQ(preview->m_nCachedSize, 7 * 48 + 20);
    struct Case {
        wxString file;
        bool recomposes;
    };
    // Only the icon's own files, large and small, are watched. A newer overlay drawing is not
    // picked up by the poll, whether it is the drawing for a corner or the plain overlay name.
    const Case cases[] = {
        {library.Stock("Fam/Overlays/large/add.4.vxvi"), false},
        {library.Overlay("add"), false},
        {library.Icon("home"), true},
        {library.SmallIcon("home"), true},
    };
    int seconds = 10;
    for (const Case& c : cases) {
        // A listed file that does not exist is left alone, and the poll must not react to it.
        // Times move ahead in steps of ten seconds, 20 for the first file touched, so each differs
        // clearly from the file's real time.
        if (wxFileExists(c.file))
            Touch(c.file, seconds += 10);
        preview->CheckForIconUpdates();
        // The poll itself composes nothing: it sets the cached size to 0, and the next paint sees
        // the mismatch and composes.
        EXPECT_EQ(preview->m_nCachedSize == 0, c.recomposes) << c.file;
        Paint();
        // A second poll after the paint must stay quiet. That shows the new file time was taken
        // over with the composition; otherwise each poll would ask for another one.
        preview->CheckForIconUpdates();
        EXPECT_NE(preview->m_nCachedSize, 0) << "after the new composition of " << c.file;
    }
}

TEST_F(PreviewControl, ContextMenuOffersCopyAndSaveAtTheNativeSizes)
{
    const auto submenuItems = [](wxMenu* menu) {
        std::vector<std::pair<int, wxString>> items;
        for (const wxMenuItem* item : menu->GetMenuItems())
            if (!item->IsSeparator())
                items.push_back({item->GetId(), item->GetItemLabelText()});
        return items;
    };
    // Gives null when no item has that label, which the test also uses to show that a submenu is
    // absent. Labels are compared without mnemonics and accelerators.
    const auto submenu = [](wxMenu* menu, const wxString& label) -> wxMenu* {
        for (wxMenuItem* item : menu->GetMenuItems())
            if (item->GetItemLabelText() == label)
                return item->GetSubMenu();
        return nullptr;
    };

    // A 32 pixel set without small icons: two submenus.
    GenerationTestLibrary::Select({library.FlatIcon("home")}, {}, {}, {});
    // The caller owns the menu that CreateContextMenu returns; it is attached to no window here,
    // so nothing else would delete it.
    std::unique_ptr<wxMenu> menu(preview->CreateContextMenu());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(submenu(menu.get(), "Copy Large Image as"), nullptr);
    wxMenu* copy = submenu(menu.get(), "Copy Image as");
    wxMenu* save = submenu(menu.get(), "Save Image as");
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(save, nullptr);
    // Sizes are the set's native size times the scale: 32 x 10 = 320. Copy items have the ids 6056
    // to 6060 and the matching save items 6066 to 6070, ten higher, with "..." after the bitmap
    // labels.
    const std::vector<std::pair<int, wxString>> copyItems = {
        {6056, "Vector SVG Code"},
        {6057, "Vector XAML Code"},
        {6058, "Bitmap at Scale 1:1 (32x32)"},
        {6059, "Bitmap at Scale 2:1 (64x64)"},
        {6060, "Bitmap at Scale 10:1 (320x320)"}};
    EXPECT_EQ(submenuItems(copy), copyItems);
    const std::vector<std::pair<int, wxString>> saveItems = {
        {6066, "Vector SVG Code"},
        {6067, "Vector XAML Code"},
        {6068, "Bitmap at Scale 1:1 (32x32)..."},
        {6069, "Bitmap at Scale 2:1 (64x64)..."},
        {6070, "Bitmap at Scale 10:1 (320x320)..."}};
    EXPECT_EQ(submenuItems(save), saveItems);

    // The whole menu in order.
    std::vector<std::pair<int, wxString>> labels;
    // Separators and submenus are left out, so this list holds the plain commands alone, in menu
    // order.
    for (const wxMenuItem* item : menu->GetMenuItems())
        if (!item->IsSeparator() && !item->IsSubMenu())
            labels.push_back({item->GetId(), item->GetItemLabelText()});
    // Bottom-Left, 6050, comes before Bottom-Right, 6049: the menu's order is not that of the ids,
    // so neither can be worked out from the other.
    const std::vector<std::pair<int, wxString>> expectedTop = {
        {6007, "Add All Generated Icons to Collection..."},
        {6008, "Add This Icon to Collection..."},
        {6103, "Create Generated Icon Files..."},
        {6047, "Overlay Position: Top-Left"},
        {6048, "Overlay Position: Top-Right"},
        {6050, "Overlay Position: Bottom-Left"},
        {6049, "Overlay Position: Bottom-Right"},
        {6051, "No Overlay"},
        {6100, "Show Grid"},
        {6101, "Show Anchor Points"},
        {6102, "Show Control Points"},
        {6018, "Properties"}};
    EXPECT_EQ(labels, expectedTop);

    // With small icons: large and small submenus, the small ones at the set's
    // small size.
    SelectHomeWithOverlay(true);
    // Replacing the menu deletes the first one together with its submenus, so copy and save from
    // above must not be used from here on.
    menu.reset(preview->CreateContextMenu());
    ASSERT_NE(submenu(menu.get(), "Copy Large Image as"), nullptr);
    ASSERT_NE(submenu(menu.get(), "Save Large Image as"), nullptr);
    wxMenu* copySmall = submenu(menu.get(), "Copy Small Image as");
    wxMenu* saveSmall = submenu(menu.get(), "Save Small Image as");
    ASSERT_NE(copySmall, nullptr);
    ASSERT_NE(saveSmall, nullptr);
    // The small images of this set are 16 pixels, hence 160 at 10:1. The small copy ids end at
    // 6065 and the small save ids run from 6071 to 6075.
    EXPECT_EQ(submenuItems(copySmall).back(), std::make_pair(6065, wxString("Bitmap at Scale 10:1 (160x160)")));
    EXPECT_EQ(submenuItems(saveSmall).front().first, 6071);
    EXPECT_EQ(submenuItems(saveSmall).back(), std::make_pair(6075, wxString("Bitmap at Scale 10:1 (160x160)...")));
}

TEST_F(PreviewControl, RightClickSetsTheFocusLocationBeforeTheMenu)
{
    SelectHomeWithOverlay(false);
    // A start value other than the expected 3, so the click has to change it. The presenter reads
    // the global while the menu is being shown, which proves the order; if it never ran, seen
    // would still be -1.
    gLastFocusLocation = 4;
    int seen = -1;
    VxSetPreviewMenuPresenter([&](wxWindow* window, wxMenu& menu) {
        EXPECT_EQ(window, preview);
        // FindItem also searches submenus, where this copy command sits.
        EXPECT_NE(menu.FindItem(6056), nullptr);
        seen = gLastFocusLocation;
    });
    wxMouseEvent click(wxEVT_RIGHT_DOWN);
    click.SetEventObject(preview);
    preview->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(seen, 3);
    // TearDown does not reset this global, so the test does it itself.
    gLastFocusLocation = 0;
}

// Two images over their grids with anchor and control points, written to
// <build>/screenshots for a person to look at.
TEST_F(PreviewControl, Screenshot)
{
    SelectHomeWithOverlay(true);
    gbShowGenerationPanelAnchorPoints = true;
    gbShowGenerationPanelControlPoints = true;
    const wxString folder = EMBLEMIST_BINARY_DIR "/screenshots";
    // Creates missing parent folders as well and accepts a folder that is already there, so the
    // test can be run again.
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const wxImage shot = Paint(520, 420);
    EXPECT_TRUE(shot.SaveFile(folder + "/generation_preview.png", wxBITMAP_TYPE_PNG));

    GenerationTestLibrary::Select({library.FlatIcon("home")}, {}, {}, {});
    gInterfaceColorMode = 2;
    gPaneBackgroundColor = wxColour(40, 40, 40);
    gbIconPanelDarkMode = true;
    // The colours and the dark mode have changed since the last paint, so the old composition is
    // dropped explicitly.
    preview->ForceRedrawNow();
    EXPECT_TRUE(Paint(400, 300).SaveFile(folder + "/generation_preview_dark.png", wxBITMAP_TYPE_PNG));
}

TEST_F(PreviewControl, DamagedIconFileComposesAnEmptyImage)
{
    // The file exists but holds no readable drawing, unlike the absent file above. It counts as
    // composed: its name is cached while the drawing pointer stays null, so code that uses the
    // pointer has to check it.
    library.Write("Fam/Set/large/broken.vxvi", "VXVI not a compressed drawing");
    for (bool grid : {true, false}) {
        gbShowGenerationPanelGrid = grid;
        GenerationTestLibrary::Select({library.Icon("broken")}, {}, {}, {});
        preview->ForceRedrawNow();
        Paint();
        EXPECT_EQ(preview->m_sCachedIconFile, library.Icon("broken"));
        EXPECT_EQ(preview->m_pSvgImageIcon, nullptr);
    }
}

// A badge that declares more pixels than a canvas holds is drawn with the
// icon; one that cannot be drawn is said so where the image would be, and
// the icon is never shown alone as if it were the composition. Both
// layouts, with the grid and without.
TEST_F(PreviewControl, ABadgeOfAnyDeclaredSizeIsDrawnAndOneThatCannotBeIsSaidSo)
{
    // An overlay has one drawing per corner, named by a number from 1 to 4. All four are written,
    // so the test does not depend on which corner the options select.
    for (int corner = 1; corner <= 4; ++corner) {
        const std::string name = "." + std::to_string(corner) + ".vxvi";
        library.Write("Fam/Overlays/large/big" + name,
                      fixtures::MakeVxvi(GenerationTestLibrary::OverlaySvg(20000, corner)));
        library.Write("Fam/Overlays/small/big" + name,
                      fixtures::MakeVxvi(GenerationTestLibrary::OverlaySvg(10000, corner)));
        for (const char* folder : {"large", "small"})
            library.Write("Fam/Overlays/" + std::string(folder) + "/broken" + name, "VXVI not a compressed drawing");
    }
    // The colours are far enough apart to be told from each other: icon and text differ by 58 + 6
    // + 102 = 166, more than the two tolerances of 30 and 60 together.
    const wxColour icon(0x20, 0x60, 0xC0), badge(0x20, 0xA0, 0x40), text(90, 90, 90);
    for (bool small : {false, true}) {
        for (bool grid : {false, true}) {
            for (const std::string overlay : {"big", "broken"}) {
                SCOPED_TRACE(overlay + (small ? ", two images" : ", one image") + (grid ? ", grid" : ""));
                gbShowGenerationPanelGrid = grid;
                GenerationTestLibrary::Select({library.Icon("home")}, {library.SmallIcon("home")},
                                              {library.Overlay(overlay)}, {library.SmallOverlay(overlay)});
                // Emptying both small lists after the selection gives the one-image layout from
                // the same drawings.
                if (!small) {
                    gsaSelectedSmallIconFiles.Clear();
                    gsaSelectedSmallOverlayFiles.Clear();
                }
                preview->ForceRedrawNow();
                const wxImage shot = Paint();
                // Read after the paint, since it describes what was last painted; its places are
                // in the coordinates of the shot.
                const vxPreviewLayout& layout = preview->GetPaintedLayout();
                ASSERT_EQ(layout.twoImages, small);
                std::vector<vxPreviewImagePlace> places = {layout.large};
                if (small)
                    places.push_back(layout.small);
                for (const vxPreviewImagePlace& place : places) {
                    const wxRect area(place.x, place.y, place.size, place.size);
                    if (overlay == "big") {
                        EXPECT_GT(CountColour(shot, area, icon, 30), 0);
                        EXPECT_GT(CountColour(shot, area, badge, 30), 0);
                    } else {
                        // Not a single icon pixel may appear when the badge cannot be drawn, and
                        // the same area must hold the message text instead. In the two-image
                        // layout this is required of each image.
                        EXPECT_EQ(CountColour(shot, area, icon, 30), 0);
                        EXPECT_GT(CountColour(shot, area, text, 60), 20);
                    }
                }
            }
        }
    }
}
