#include <gtest/gtest.h>

#include <regex>

#include <wx/dcmemory.h>
#include <wx/dir.h>
#include <wx/frame.h>

#include "TestRenderServices.h"
#include "app/FolderOptions.h"
#include "app/IconPanelOptions.h"
#include "app/ThumbnailCacheOptions.h"
#include "fixtures/LibraryFixtures.h"
#include "platform/ResourcesFolder.h"
#include "render/PngWriter.h"
#include "render/ThumbnailCache.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "ui/ThumbnailCtrl.h"
#include "ui/ThumbnailItem.h"

namespace {

// The rectangle covers the whole canvas, so the outermost coloured pixels of a drawn item are the
// edges of its picture. There is no viewBox: the declared side is also the coordinate range.
std::string SquareSvg(int side, const char* colour)
{
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(side) + "' height='"
        + std::to_string(side) + "'><rect x='0' y='0' width='" + std::to_string(side) + "' height='"
        + std::to_string(side) + "' fill='" + colour + "'/></svg>";
}

// Transparency is left out, so the result compares equal to opaque colours such as *wxRED.
wxColour At(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// A grid of 72-pixel picture areas, the artwork of the build tree, a private
// cache folder and the rendering stand-ins.
class ThumbnailItems : public ::testing::Test {
protected:
    // The globals are saved before they are changed. Cache and dark mode start switched off,
    // whatever ran before, and a test that needs either turns it on itself before loading.
    void SetUp() override
    {
        m_env.Set(kVxResourcesEnvironmentVariable, EMBLEMIST_BINARY_DIR "/share/emblemist");
        m_savedCacheDir = gsAppDataImageCacheDir;
        m_savedUseCache = gbUseImageCache;
        m_savedDark = gbIconPanelDarkMode;
        gsAppDataImageCacheDir = wxString::FromUTF8(m_cache.Path()) + "/";
        gbUseImageCache = false;
        gbIconPanelDarkMode = false;
        m_frame = new wxFrame(nullptr, wxID_ANY, "items");
        m_grid = new wxThumbnailCtrl(m_frame, wxID_ANY, wxDefaultPosition, wxSize(300, 300), wxTH_MULTIPLE_SELECT,
                                     wxSize(72, 72));
    }

    // The test framework runs this even when an ASSERT ends the test body early, so the globals do
    // not leak into the next test. Destroying the frame takes the grid along.
    void TearDown() override
    {
        m_frame->Destroy();
        gsAppDataImageCacheDir = m_savedCacheDir;
        gbUseImageCache = m_savedUseCache;
        gbIconPanelDarkMode = m_savedDark;
    }

    wxString Write(const std::string& name, const std::string& bytes)
    {
        return wxString::FromUTF8(m_files.Write(name, bytes));
    }

    // Draws the item into a white 72 x 72 area.
    wxImage DrawItem(wxThumbnailItem& item, int side = 72)
    {
        // The side is that of the area, not of the picture. An item remembers the width it was
        // last drawn into, so passing another side can make its next reload check render again.
        wxBitmap bitmap(side, side, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            item.Draw(dc, m_grid, wxRect(0, 0, side, side), 0);
        }
        return bitmap.ConvertToImage();
    }

    // Names come in directory order, which is not sorted. Compare their number, or look at a name
    // only when there is just one.
    std::vector<std::string> CacheFiles()
    {
        std::vector<std::string> names;
        wxDir dir(wxString::FromUTF8(m_cache.Path()));
        wxString name;
        for (bool more = dir.GetFirst(&name); more; more = dir.GetNext(&name))
            names.push_back(name.ToStdString());
        return names;
    }

    ScopedEnv m_env;
    TempDir m_files;
    TempDir m_cache;
    // The counter starts afresh with each test, since the fixture is built anew for each one.
    // Tests can therefore compare it with absolute numbers.
    testrender::Installed m_render;
    wxFrame* m_frame = nullptr;
    wxThumbnailCtrl* m_grid = nullptr;
    wxString m_savedCacheDir;
    bool m_savedUseCache = true;
    bool m_savedDark = false;
};

} // namespace

TEST_F(ThumbnailItems, IconRendersAtWholeMultiplesOfItsNativeSizeAndDrawsCentred)
{
    const wxString path = Write("red.svg", SquareSvg(32, "#FF0000"));
    // The arguments are the icon path, the overlay path, whether the overlay is the picture
    // wanted, and the side of the picture area.
    wxImageThumbnailItem item(path, "", false, 72);
    ASSERT_TRUE(item.Load(m_grid, false));
    EXPECT_EQ(item.GetNativeSize(), 32);
    // Twice 32 is the largest whole multiple within 72, as three times would be 96.
    EXPECT_EQ(item.GetDisplaySize(), 64);
    ASSERT_TRUE(item.GetBitmap().IsOk());
    EXPECT_EQ(item.GetBitmap().GetWidth(), 64);
    EXPECT_TRUE(item.IsEditable());

    const wxImage drawn = DrawItem(item);
    // The margin is (72 - 64) / 2 = 4, so the picture covers pixels 4 to 67 and the pixels at 3
    // and 68 keep the white of the canvas.
    EXPECT_EQ(At(drawn, 3, 3), *wxWHITE);
    EXPECT_EQ(At(drawn, 4, 4), *wxRED);
    EXPECT_EQ(At(drawn, 67, 67), *wxRED);
    EXPECT_EQ(At(drawn, 68, 36), *wxWHITE);
    // The width kept is that of the area, 72, and not the 64 of the picture. It equals the width
    // the item was made for, so the reload check finds nothing to do.
    EXPECT_EQ(item.GetLastDrawnWidth(), 72);
    EXPECT_FALSE(item.ReloadIfNecessary(m_grid));

    // Already loaded: no new render unless forced.
    const int renders = m_render.renders;
    EXPECT_TRUE(item.Load(m_grid, false));
    EXPECT_EQ(m_render.renders, renders);

    // A drawing larger than the area is drawn at the area's width.
    wxImageThumbnailItem narrow(path, "", false, 31);
    // Not even one whole 32 fits into 31, so the whole-multiple rule gives way to the width of the
    // area.
    ASSERT_TRUE(narrow.Load(m_grid, false));
    EXPECT_EQ(narrow.GetBitmap().GetWidth(), 31);
}

// Custom SVG files may declare any size: the picture is the largest whole
// multiple of that size within the area, or the area itself when the drawing
// is larger, and nothing is painted outside the area.
TEST_F(ThumbnailItems, DrawingsOfAnyDeclaredSizeFitTheirArea)
{
    struct Case {
        int declared;
        bool overlay;
        int picture; // in a 72-pixel area
    };
    // 16 fits four times and 32 twice, both giving 64, and 72 fits exactly once. From 73 on no
    // whole multiple fits and the picture is 72. Overlays follow the same rule.
    const Case cases[] = {
        {16, false, 64},  {32, false, 64},  {72, false, 72},   {73, false, 72},
        {320, false, 72}, {512, false, 72}, {2048, false, 72}, {16, true, 64},
        {512, true, 72},  {2048, true, 72},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.declared) + (c.overlay ? " overlay" : " icon"));
        const wxString path = Write("d" + std::to_string(c.declared) + ".svg", SquareSvg(c.declared, "#FF0000"));
        // For an overlay the first path names a file the test never writes; the picture comes from
        // the second path alone.
        wxImageThumbnailItem item(c.overlay ? wxString("/overlays/d.vxvi") : path, c.overlay ? path : wxString(),
                                  c.overlay, 72);
        ASSERT_TRUE(item.Load(m_grid, false));
        ASSERT_TRUE(item.GetBitmap().IsOk());
        EXPECT_EQ(item.GetBitmap().GetSize(), wxSize(c.picture, c.picture));

        // Drawn into a 72 x 72 area at (40, 40) of a white 152 x 152 canvas.
        wxBitmap canvas(152, 152, 24);
        {
            // The canvas leaves 40 white pixels on each side of the area, 40 + 72 + 40 = 152. A
            // picture painted past its area lands there and is counted instead of being cut off by
            // the bitmap's edge.
            wxMemoryDC dc(canvas);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            item.Draw(dc, m_grid, wxRect(40, 40, 72, 72), 0);
        }
        const wxImage drawn = canvas.ConvertToImage();
        const wxRect area(40, 40, 72, 72);
        int outside = 0;
        for (int y = 0; y < drawn.GetHeight(); ++y)
            for (int x = 0; x < drawn.GetWidth(); ++x)
                if (!area.Contains(x, y) && At(drawn, x, y) != *wxWHITE)
                    ++outside;
        EXPECT_EQ(outside, 0);
        // The middle of the area is 40 + 36 = 76. Without this check an item that paints nothing
        // would pass the count above.
        EXPECT_EQ(At(drawn, 76, 76), *wxRED);
        // The picture fits the area it was drawn into: no new render.
        EXPECT_FALSE(item.ReloadIfNecessary(m_grid));
    }
}

// A cache file holding a picture larger than its name stands for is drawn
// fitted, as a render would be.
TEST_F(ThumbnailItems, AnOversizedCachedPictureIsFitted)
{
    gbUseImageCache = true;
    wxImageThumbnailItem item(Write("red.svg", SquareSvg(32, "#FF0000")), "", false, 72);
    wxImage oversized(512, 512);
    oversized.SetRGB(wxRect(0, 0, 512, 512), 255, 0, 0);
    oversized.InitAlpha();
    // The name is built for 64 x 64, the size a 32-pixel icon gets in a 72-pixel area. With
    // another size the load would look for a different file and render instead.
    ASSERT_TRUE(SaveCachedImage(&oversized, MakeCachedImageName(item.GetIconCustomPropertyString(64, 64))));

    ASSERT_TRUE(item.Load(m_grid, false));
    // The planted picture and the icon are the same red, so colour cannot tell them apart. The
    // zero count is what shows that the picture came from the cache.
    EXPECT_EQ(m_render.renders, 0);
    EXPECT_EQ(item.GetBitmap().GetSize(), wxSize(64, 64));
    EXPECT_EQ(At(item.GetBitmap().ConvertToImage(), 32, 32), *wxRED);
}

TEST_F(ThumbnailItems, WiderAreaRerendersOnTheNextCheck)
{
    wxImageThumbnailItem item(Write("blue.svg", SquareSvg(32, "#0000FF")), "", false, 72);
    ASSERT_TRUE(item.Load(m_grid, false));
    // Drawing only records the new width of 100; the picture stays at 64 until the check that
    // follows. That check renders at 3 x 32 = 96, and the second one finds the width unchanged.
    DrawItem(item, 100);
    EXPECT_TRUE(item.ReloadIfNecessary(m_grid));
    EXPECT_EQ(item.GetBitmap().GetWidth(), 96);
    EXPECT_FALSE(item.ReloadIfNecessary(m_grid));
}

TEST_F(ThumbnailItems, CompressedIconsStoreTenTimesTheirSize)
{
    // The declared 480 is divided by ten to a native size of 48, which fits twice into 100 and
    // gives 96. Taken as 480 it would have filled the area at 100.
    wxImageThumbnailItem item(Write("big.vxvi", fixtures::MakeVxvi(SquareSvg(480, "#00FF00"))), "", false, 100);
    ASSERT_TRUE(item.Load(m_grid, false));
    EXPECT_EQ(item.GetNativeSize(), 48);
    EXPECT_EQ(item.GetBitmap().GetWidth(), 96);
    EXPECT_FALSE(item.IsEditable());
}

TEST_F(ThumbnailItems, CacheFileIsWrittenOnceAndReadOnTheNextFill)
{
    gbUseImageCache = true;
    const wxString path = Write("red.svg", SquareSvg(32, "#FF0000"));
    {
        // The first item is gone before the second is made, so the second can get its picture only
        // from the file or from a new render.
        wxImageThumbnailItem item(path, "", false, 72);
        ASSERT_TRUE(item.Load(m_grid, false));
    }
    EXPECT_EQ(m_render.renders, 1);
    const std::vector<std::string> files = CacheFiles();
    ASSERT_EQ(files.size(), 1u);
    // The name is 32 lowercase hexadecimal digits and a fixed extension. The size check above must
    // stop the test first, as an empty list has no element 0.
    EXPECT_TRUE(std::regex_match(files[0], std::regex("^[0-9a-f]{32}\\.v05$"))) << files[0];

    wxImageThumbnailItem again(path, "", false, 72);
    ASSERT_TRUE(again.Load(m_grid, false));
    // The count staying at 1 shows that the second item read the file.
    EXPECT_EQ(m_render.renders, 1);
    EXPECT_EQ(again.GetBitmap().GetWidth(), 64);
    EXPECT_EQ(At(again.GetBitmap().ConvertToImage(), 10, 10), *wxRED);

    // The dark-mode option is part of the identity: a new picture, a new file.
    gbIconPanelDarkMode = true;
    wxImageThumbnailItem dark(path, "", false, 72);
    ASSERT_TRUE(dark.Load(m_grid, false));
    EXPECT_EQ(m_render.renders, 2);
    EXPECT_EQ(CacheFiles().size(), 2u);
}

TEST_F(ThumbnailItems, WithoutAnIdentityNothingGoesToTheCache)
{
    gbUseImageCache = true;
    // The identity string is what the cache file name is made from. Without the function that
    // supplies it the item still renders, but there is no name to store the picture under.
    VxThumbnailRenderServices().GetIconCustomPropertyString = nullptr;
    wxImageThumbnailItem item(Write("red.svg", SquareSvg(32, "#FF0000")), "", false, 72);
    ASSERT_TRUE(item.Load(m_grid, false));
    EXPECT_TRUE(item.GetBitmap().IsOk());
    EXPECT_TRUE(CacheFiles().empty());
}

TEST_F(ThumbnailItems, PlaceholderBeforeTheFirstLoad)
{
    // The path is inside the temporary folder but nothing is written there, so both this draw and
    // those after the failed load have no picture of their own.
    wxImageThumbnailItem item(m_files.File("never-loaded.svg"), "", false, 72);
    DrawItem(item);
    ASSERT_TRUE(m_grid->GetDefaultImage().IsOk());
    EXPECT_EQ(m_grid->GetDefaultImage().GetWidth(), 58);
    EXPECT_EQ(m_grid->GetDefaultImageDark().GetWidth(), 58);
    EXPECT_EQ(m_grid->GetErrorBadge().GetWidth(), 29);
    EXPECT_FALSE(item.Load(m_grid, false)); // the file does not exist
    EXPECT_FALSE(item.GetBitmap().IsOk());

    // Light and dark placeholders differ where the frame is.
    const wxImage light = DrawItem(item);
    m_grid->SetDarkView(true);
    const wxImage dark = DrawItem(item);
    EXPECT_NE(At(light, 36, 36), At(dark, 36, 36));
}

TEST_F(ThumbnailItems, RasterFilesShrinkToThePictureAreaAndSkipTheCache)
{
    // The cache is switched on so that the empty folder at the end means raster files bypass it,
    // and not that caching was off.
    gbUseImageCache = true;
    wxImage big(200, 100);
    big.SetRGB(wxRect(0, 0, 200, 100), 0, 0, 255);
    const wxString path = wxString::FromUTF8(m_files.File("photo.png"));
    ASSERT_TRUE(SaveAsPng(big, path, 72, nullptr));
    wxImageThumbnailItem item(path, "", false, 72);
    ASSERT_TRUE(item.Load(m_grid, false));
    // The longer side decides the scale: 200 shrinks to 72, a factor of 0.36, and 100 becomes 36.
    // The proportions are kept.
    EXPECT_EQ(item.GetBitmap().GetSize(), wxSize(72, 36));
    // Raster pictures have no native size. The zero must never be used as a divisor, so the reload
    // check and the drawing are both run with it.
    EXPECT_EQ(item.GetNativeSize(), 0);
    EXPECT_FALSE(item.ReloadIfNecessary(m_grid));
    DrawItem(item); // no division by the native size
    EXPECT_TRUE(CacheFiles().empty());

    wxImageThumbnailItem broken(Write("broken.png", "not a png"), "", false, 72);
    EXPECT_FALSE(broken.Load(m_grid, false));
}

TEST_F(ThumbnailItems, OverlayIsCentredByItsOwnSize)
{
    // The packed 320 stands for 32, which exactly fills the item's own area of 32. As above, the
    // first path is only a name.
    wxImageThumbnailItem item("/overlays/badge.vxvi", Write("badge.4.vxvi", fixtures::MakeVxvi(SquareSvg(320, "#FF0000"))),
                              true, 32);
    ASSERT_TRUE(item.Load(m_grid, false));
    EXPECT_EQ(item.GetBitmap().GetWidth(), 32);
    EXPECT_FALSE(item.GetFileTime().IsValid());
    const wxImage drawn = DrawItem(item);
    // The item is drawn into 72 pixels but keeps its 32-pixel picture, as no reload check runs.
    // The margin is (72 - 32) / 2 = 20, so red covers pixels 20 to 51.
    EXPECT_EQ(At(drawn, 19, 19), *wxWHITE);
    EXPECT_EQ(At(drawn, 20, 20), *wxRED);
    EXPECT_EQ(At(drawn, 51, 51), *wxRED);
    EXPECT_EQ(At(drawn, 52, 52), *wxWHITE);
}

TEST_F(ThumbnailItems, CellBackgroundRingAndPlainRectangle)
{
    // Backgrounds need only the name, so plain items are enough and neither path has to exist.
    wxThumbnailItem named("/icons/arrow-left.svg");
    wxThumbnailItem folderOnly("/icons/");
    // The picture area is centred across the cell, (104 - 72) / 2 = 16, and sits near the top,
    // leaving 40 pixels below it.
    const wxRect cell(0, 0, 104, 120);
    const wxRect image(16, 8, 72, 72);
    // The canvas starts white, so a pixel the background leaves alone can be told from the light
    // cell colour of 248.
    auto draw = [&](wxThumbnailItem& item, int style, bool dark) {
        wxBitmap bitmap(104, 120, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            item.DrawBackground(dc, m_grid, cell, image, style, 0, dark);
        }
        return bitmap.ConvertToImage();
    };

    // Selected in a grid without focus: a grey ring around the cell colour.
    wxImage out = draw(named, wxTHUMBNAIL_SELECTED, false);
    EXPECT_EQ(At(out, 4, 60), wxColour(160, 160, 160));
    EXPECT_EQ(At(out, 30, 40), wxColour(248, 248, 248));
    // The corner keeps the canvas white, so a named item does not fill its cell to the edge. The
    // item without a name does, up to the last pixel at (103, 119).
    EXPECT_EQ(At(out, 0, 0), *wxWHITE);

    // Unselected in the dark view: the dark cell colour up to the frame.
    out = draw(named, 0, true);
    EXPECT_EQ(At(out, 4, 60), wxColour(75, 75, 75));

    // A name ending with a separator: the whole cell, no label.
    out = draw(folderOnly, 0, false);
    EXPECT_EQ(At(out, 0, 0), wxColour(248, 248, 248));
    EXPECT_EQ(At(out, 103, 119), wxColour(248, 248, 248));
}

TEST(ThumbnailItemsWithTheLibrary, RenderAndCacheThroughTheIconLibrary)
{
    TempDir files, cache;
    const wxString savedDir = gsAppDataImageCacheDir;
    const bool savedUse = gbUseImageCache;
    gsAppDataImageCacheDir = wxString::FromUTF8(cache.Path()) + "/";
    gbUseImageCache = true;
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "library");
    wxThumbnailCtrl* grid = new wxThumbnailCtrl(frame, wxID_ANY, wxDefaultPosition, wxSize(300, 300),
                                                wxTH_MULTIPLE_SELECT, wxSize(72, 72));
    const wxString path = wxString::FromUTF8(files.Write("red.svg", SquareSvg(32, "#FF0000")));
    wxImageThumbnailItem item(path, "", false, 72);
    EXPECT_TRUE(item.Load(grid, false));
    ASSERT_TRUE(item.GetBitmap().IsOk());
    EXPECT_EQ(item.GetBitmap().GetWidth(), 64);
    EXPECT_EQ(At(item.GetBitmap().ConvertToImage(), 32, 32), *wxRED);
    wxArrayString names;
    wxDir::GetAllFiles(wxString::FromUTF8(cache.Path()), &names);
    ASSERT_EQ(names.size(), 1u);
    // The listing returns full paths, so each is cut down to its file name before it is matched
    // against the pattern.
    EXPECT_TRUE(std::regex_match(wxFileName(names[0]).GetFullName().ToStdString(), std::regex("^[0-9a-f]{32}\\.v05$")));
    frame->Destroy();
    gsAppDataImageCacheDir = savedDir;
    gbUseImageCache = savedUse;
}

// The overlay pane's picture of a badge that declares more pixels than a
// canvas holds is the badge, as one declared small would show it.
TEST(ThumbnailItemsWithTheLibrary, ABadgeOfAnyDeclaredSizeIsDrawn)
{
    TempDir files;
    const bool savedUse = gbUseImageCache;
    // Both rounds write the same file name. With the cache off, the second cannot be given the
    // picture of the first.
    gbUseImageCache = false;
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "library");
    wxThumbnailCtrl* grid = new wxThumbnailCtrl(frame, wxID_ANY, wxDefaultPosition, wxSize(300, 300),
                                                wxTH_MULTIPLE_SELECT, wxSize(72, 72));
    for (const int declared : {32, 20000}) {
        SCOPED_TRACE(declared);
        const std::string side = std::to_string(declared);
        // The viewBox stays 32 x 32 while the declared side changes, so both rounds describe the
        // same circle, which spans 18 to 30 in each direction.
        const wxString corner = wxString::FromUTF8(files.Write(
            "add.4.vxvi", fixtures::MakeVxvi("<svg xmlns='http://www.w3.org/2000/svg' width='" + side + "' height='" +
                                             side + "' viewBox='0 0 32 32'><circle cx='24' cy='24' r='6' "
                                                    "fill='#00FF00'/></svg>")));
        wxImageThumbnailItem item(wxString::FromUTF8(files.Path()) + "/add.vxvi", corner, true, 32);
        EXPECT_TRUE(item.Load(grid, false));
        ASSERT_TRUE(item.GetBitmap().IsOk());
        const wxImage picture = item.GetBitmap().ConvertToImage();
        // Trimmed to the badge, which fills the picture.
        EXPECT_EQ(At(picture, picture.GetWidth() / 2, picture.GetHeight() / 2), *wxGREEN);
    }
    frame->Destroy();
    gbUseImageCache = savedUse;
}
