/*
 * Exercises one icon item from its file names to its picture: which icon and overlay files it
 * resolves to, how it is copied, how it loads through the cache and the renderer, what it draws,
 * and the SVG and XAML text it gives. The fixture supplies a temporary icon library, a private
 * cache folder and a grid to load and draw with. The cache folder, the cache switch and the render
 * function are globals, so they are saved and put back around each use. Render counts tell a
 * cached picture from a new one, and the drawing tests compare whole canvases byte by byte.
 */
#include <gtest/gtest.h>

#include <cstring>

#include <wx/dcmemory.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/frame.h>

#include "app/FolderOptions.h"
#include "app/GenerationOptions.h"
#include "app/ThumbnailCacheOptions.h"
#include "collections/IconThumbnailItem.h"
#include "library/CompositionFixtures.h"
#include "library/RasterIconComposition.h"
#include "library/SvgIconComposition.h"
#include "library/ThumbnailIdentity.h"
#include "platform/ResourcesFolder.h"
#include "render/ThumbnailCache.h"
#include "support/ScopedEnv.h"
#include "ui/ScreenScale.h"
#include "ui/ThumbnailCtrl.h"
#include "vectorout/XamlIconText.h"

namespace {

// The library's own rendering, counting the compositions.
class CountingRenders {
public:
    // The saved copy is made before the global is replaced, and the wrapper calls that copy.
    // Calling the global from inside the wrapper would call the wrapper again without end.
    CountingRenders() : m_saved(VxThumbnailRenderServices())
    {
        VxThumbnailRenderServices().LoadAndMakeComposedIcon =
            [this](const wxString& icon, const wxString& overlay, int size,
                   vxIconCustomization& customization) {
                // Counted before the call, so a render that fails is counted too; the tests on
                // failure and unpacking rely on that.
                ++renders;
                return m_saved.LoadAndMakeComposedIcon(icon, overlay, size, customization);
            };
    }
    // The installed function holds a pointer to this object, so it must be replaced before the
    // object is gone. Copying is disabled for the same reason.
    ~CountingRenders() { VxThumbnailRenderServices() = m_saved; }
    CountingRenders(const CountingRenders&) = delete;
    CountingRenders& operator=(const CountingRenders&) = delete;

    int renders = 0;

private:
    vxThumbnailRenderServices m_saved;
};

wxColour At(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// The composition library (family "F", set "S" with icon home.vxvi, overlays
// "star" and "dot"), a private thumbnail cache, the build tree's artwork and a
// grid to load and draw the items with.
class IconThumbnailItems : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Points the resource lookup at the build tree, so that the placeholders and the error
        // badge can be loaded without an installation.
        m_env.Set(kVxResourcesEnvironmentVariable, EMBLEMIST_BINARY_DIR "/share/emblemist");
        m_savedCacheDir = gsAppDataImageCacheDir;
        m_savedUseCache = gbUseImageCache;
        gsAppDataImageCacheDir = wxString::FromUTF8(m_cache.Path()) + "/";
        // Off by default, so that each load in the tests has to render. The cache test switches it
        // on itself and TearDown restores the saved value.
        gbUseImageCache = false;
        m_frame = new wxFrame(nullptr, wxID_ANY, "items");
        // The grid's thumbnails are 72 by 72, the size the pixel positions in the load tests refer
        // to.
        m_grid = new wxThumbnailCtrl(m_frame, wxID_ANY, wxDefaultPosition, wxSize(300, 300),
                                     wxTH_MULTIPLE_SELECT, wxSize(72, 72));
    }

    void TearDown() override
    {
        m_frame->Destroy();
        gsAppDataImageCacheDir = m_savedCacheDir;
        gbUseImageCache = m_savedUseCache;
    }

    // Makes the library's "home" icon with an optional overlay. Corner 4 is the bottom right one,
    // so by default a badge covers the lower right of the picture.
    static vxIconThumbnailItem Home(const wxString& overlay = wxString(), int corner = 4)
    {
        vxIconCustomization customization;
        customization.StockOverlayPos = corner;
        return vxIconThumbnailItem("Home", "home.vxvi", "F", "S", overlay, customization);
    }

    // Draws the item on a white canvas that starts at the origin and ends with the rectangle. For
    // a rectangle at 5,5 of 80 by 80 that is 85 by 85, since GetRight is 84.
    wxImage DrawItem(vxIconThumbnailItem& item, const wxRect& rect)
    {
        wxBitmap bitmap(rect.GetRight() + 1, rect.GetBottom() + 1, 24);
        {
            // The inner block ends the device context, and with it the hold on the bitmap, before
            // the pixels are read.
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            item.Draw(dc, m_grid, rect, 0);
        }
        return bitmap.ConvertToImage();
    }

    // A white canvas of that size with the bitmaps drawn at their places.
    static wxImage Expected(const wxSize& size,
                            const std::vector<std::pair<wxBitmap, wxPoint>>& pictures)
    {
        // Same depth and same white ground as in DrawItem, so that both images can be compared
        // with memcmp.
        wxBitmap bitmap(size.x, size.y, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            // Painted in list order, so a badge has to come after the picture it lies on.
            for (const auto& picture : pictures)
                dc.DrawBitmap(picture.first, picture.second, true);
        }
        return bitmap.ConvertToImage();
    }

    // The order of the names is whatever the folder listing gives, so callers compare the count,
    // or a name only when there is just one file.
    std::vector<wxString> CacheFiles() const
    {
        std::vector<wxString> names;
        wxDir dir(wxString::FromUTF8(m_cache.Path()));
        wxString name;
        for (bool more = dir.GetFirst(&name); more; more = dir.GetNext(&name))
            names.push_back(name);
        return names;
    }

    // Built before SetUp runs, so the library's folders already exist when the test creates its
    // items.
    compose::Library m_library;
    TempDir m_cache;
    ScopedEnv m_env;
    wxString m_savedCacheDir;
    bool m_savedUseCache = false;
    wxFrame* m_frame = nullptr;
    wxThumbnailCtrl* m_grid = nullptr;
};

} // namespace

TEST_F(IconThumbnailItems, BuildsIconPathsFromTheVariantFolders)
{
    const std::string stock = m_library.folder.Stock();
    const std::string custom = m_library.folder.Custom();
    // The content is a dummy, since only the folders and names matter here and nothing is
    // rendered.
    m_library.folder.Write("stock/F/Both/large/a.vxvi", "x");
    m_library.folder.Write("stock/F/Both/small/a.vxvi", "x");
    m_library.folder.Write("stock/F/Flat/a.vxvi", "x");
    m_library.folder.Write("custom/F/Mine/large/a.svg", "x");
    m_library.folder.Write("custom/F/Mine/small/a.svg", "x");

    struct Case {
        const char* icon;
        const char* set;
        bool large;
        std::string expected;
    } cases[] = {
        {"a.vxvi", "Both", true, stock + "/F/Both/large/a.vxvi"},
        {"a.vxvi", "Both", false, stock + "/F/Both/small/a.vxvi"},
        // No "large" folder: the set folder; no "small" folder: no path.
        {"a.vxvi", "Flat", true, stock + "/F/Flat/a.vxvi"},
        {"a.vxvi", "Flat", false, ""},
        // The file itself need not exist.
        {"gone.vxvi", "Both", true, stock + "/F/Both/large/gone.vxvi"},
        // SVG icons live below the custom root.
        {"a.svg", "Mine", true, custom + "/F/Mine/large/a.svg"},
        {"a.svg", "Mine", false, custom + "/F/Mine/small/a.svg"},
        {"a.svg", "Nowhere", false, ""},
    };
    for (const Case& c : cases) {
        // The overlay is empty, so the small path depends on the icon's own folders alone.
        vxIconThumbnailItem item("I", c.icon, "F", c.set, "", vxIconCustomization());
        // The extension decides it: an .svg file makes the item custom, and this also chooses the
        // root folder of its path.
        EXPECT_EQ(item.IsCustomIcon(), wxString(c.icon).EndsWith(".svg")) << c.icon;
        // The two variants differ in what happens without their folder: in the set "Flat" the
        // large path falls back to the set folder, while the small path is empty.
        EXPECT_EQ(item.GetIconFullFileName(c.large), wxString::FromUTF8(c.expected))
            << c.icon << " " << c.set << " " << c.large;
    }
}

TEST_F(IconThumbnailItems, HasNoSmallVariantWhereItsBadgeHasNoSmallDrawing)
{
    const std::string stock = m_library.folder.Stock();
    // The set gets a small icon, but the star gets a small drawing for corner 2 only, so the
    // result has to change with the corner.
    m_library.folder.Write("stock/F/S/small/home.vxvi", compose::Vxvi320(compose::kIconShape));
    m_library.folder.Write("stock/F/Overlays/small/star.2.vxvi", compose::Vxvi320(compose::BadgeShape(2)));
    const wxString small = wxString::FromUTF8(stock + "/F/S/small/home.vxvi");
    struct Case {
        const char* overlay;
        int corner;
        bool small;
    } cases[] = {
        {"", 3, true},
        {"star.vxvi", 2, true},
        // The badge has no small drawing at that corner.
        {"star.vxvi", 3, false},
        // An overlay with no drawing at all: neither variant carries it.
        {"none.vxvi", 3, true},
    };
    for (const Case& c : cases) {
        vxIconThumbnailItem item = Home(c.overlay, c.corner);
        // The icon's own small file exists in every case. The path is empty only for the star at
        // corner 3, because a small icon there would lose the badge that the large one shows.
        EXPECT_EQ(item.GetIconFullFileName(false), c.small ? small : wxString())
            << c.overlay << " " << c.corner;
        // The code for the small variant follows the path: no path, no text.
        EXPECT_EQ(item.GetSvgCode(false).empty(), !c.small) << c.overlay << " " << c.corner;
        // The large variant gives code in each case, also with the overlay that has no drawing.
        EXPECT_FALSE(item.GetSvgCode(true).empty()) << c.overlay << " " << c.corner;
    }
}

TEST_F(IconThumbnailItems, BuildsOverlayPathsForTheCorner)
{
    const std::string overlays = m_library.folder.Stock() + "/F/Overlays";
    struct Case {
        const char* overlay;
        int corner;
        bool large;
        std::string expected;
    } cases[] = {
        {"star.vxvi", 3, true, overlays + "/large/star.3.vxvi"},
        {"star.vxvi", 1, true, overlays + "/large/star.1.vxvi"},
        // No "small" folder among the overlays: the overlays folder itself.
        {"star.vxvi", 4, false, overlays + "/star.4.vxvi"},
        // A corner stored in the name is replaced by the item's.
        {"star.2.vxvi", 4, true, overlays + "/large/star.4.vxvi"},
        {"star.vxvi", 0, true, overlays + "/large/star.vxvi"},
        {"", 4, true, ""},
        {"", 0, false, ""},
    };
    // The corner goes between name and extension: "star.vxvi" at corner 3 becomes "star.3.vxvi",
    // and "star.2.vxvi" at corner 4 becomes "star.4.vxvi". Corner 0 adds no number, and without an
    // overlay the path is empty.
    for (const Case& c : cases) {
        vxIconThumbnailItem item = Home(c.overlay, c.corner);
        EXPECT_EQ(item.GetOverlayFullFileName(c.large), wxString::FromUTF8(c.expected))
            << c.overlay << " " << c.corner << " " << c.large;
    }

    // Custom icons take their overlays from the stock library.
    vxIconCustomization customization;
    customization.StockOverlayPos = 2;
    // The icon is an .svg below the custom root, yet the expected overlay path starts at the stock
    // folder of the same family.
    vxIconThumbnailItem custom("C", "c.svg", "F", "Mine", "star.vxvi", customization);
    EXPECT_EQ(custom.GetOverlayFullFileName(true),
              wxString::FromUTF8(overlays + "/large/star.2.vxvi"));
}

TEST_F(IconThumbnailItems, CopiesKeepEveryFieldAndShareTheThumbnail)
{
    // The fields below get values that are easy to tell apart, so a field left out of the copy
    // shows up in the comparison. A new customization field should be set here too.
    vxIconCustomization customization;
    customization.StockOverlayPos = 2;
    customization.Colorize = true;
    customization.ColorizeColor = wxColour(10, 20, 30);
    customization.ColorizeOverlay = true;
    customization.ColorizeOverlayColor = wxColour(40, 50, 60);
    customization.ColorizeMode = 3;
    customization.Opacity = 128;
    customization.OverlayOffset = 2;
    customization.DarkMode = 1;
    customization.LineStroke = 1.5;
    customization.AddDarkModeColorTransformation(*wxBLACK, *wxWHITE);
    customization.BackgroundShow = false;
    customization.BackgroundColorize = true;
    customization.BackgroundColor = wxColour(70, 80, 90);
    vxIconThumbnailItem source("Mine", "m.svg", "F", "Mine", "star.vxvi", customization, 48);
    source.hasBackground = true;
    source.resourceIdValue = 123;
    source.resourceId = "ID_MINE";
    source.SetFilename("Mine");
    source.SetState(3);
    source.SetFileTime(wxDateTime::Now());
    source.SetLoadFailed(true);
    // An 8 by 8 picture, although the item's size is 48: a copy that rendered its own picture
    // could not match it.
    source.SetThumbnail(wxBitmap(wxImage(8, 8)));

    // Shared by the three ways of copying tested below, so all have to carry the same fields.
    auto expectSameContent = [&](const vxIconThumbnailItem& copy) {
        EXPECT_EQ(copy.name, "Mine");
        EXPECT_EQ(copy.iconFile, "m.svg");
        EXPECT_EQ(copy.family, "F");
        EXPECT_EQ(copy.iconSet, "Mine");
        EXPECT_EQ(copy.overlayFile, "star.vxvi");
        EXPECT_TRUE(copy.hasBackground);
        EXPECT_EQ(copy.resourceIdValue, 123);
        EXPECT_EQ(copy.resourceId, "ID_MINE");
        EXPECT_TRUE(copy.customization == customization);
        EXPECT_EQ(copy.GetFilename(), "Mine");
        EXPECT_EQ(copy.GetState(), 3);
        EXPECT_TRUE(copy.IsCustomIcon());
        EXPECT_TRUE(copy.IsLargeVariant());
        // IsSameAs is true only when both bitmaps refer to the same data, not when they merely
        // look alike.
        EXPECT_EQ(copy.GetThumbnailSize(), 48);
        // The very same picture, not a new render.
        EXPECT_TRUE(copy.GetThumbnail().IsSameAs(source.GetThumbnail()));
    };

    const vxIconThumbnailItem copy(&source);
    expectSameContent(copy);
    // The file time and the failed flag belong to the loading of one item, so the new copy starts
    // without them although the source has both.
    EXPECT_FALSE(copy.GetFileTime().IsValid());
    EXPECT_FALSE(copy.GetLoadFailed());
    EXPECT_FALSE(copy.IsEditable());

    // SetFrom assigns the same fields and leaves the target's load state.
    vxIconThumbnailItem target = Home();
    const wxDateTime time(1, wxDateTime::Jan, 2020);
    target.SetFileTime(time);
    // Set before the assignment, because SetFrom has to leave these two values of the target
    // alone, unlike the fields it copies.
    target.SetLoadFailed(true);
    target.SetFrom(&source);
    expectSameContent(target);
    EXPECT_EQ(target.GetFileTime(), time);
    EXPECT_TRUE(target.GetLoadFailed());

    // With itself or nothing it changes nothing.
    target.SetFrom(&target);
    target.SetFrom(nullptr);
    expectSameContent(target);

    // Undo records hold copies in their own list.
    vxIconThumbnailItemArray records;
    records.emplace_back(new vxIconThumbnailItem(&source));
    expectSameContent(*records[0]);
}

TEST_F(IconThumbnailItems, CustomisationAccessLeavesTheFlattenFlagAlone)
{
    vxIconCustomization in;
    in.FlattenToPaths = true;
    in.Opacity = 77;
    vxIconThumbnailItem item = Home();
    item.SetIconCustomization(in);
    // The item refuses the flag on the way in but takes the other values, as the opacity shows.
    EXPECT_FALSE(item.customization.FlattenToPaths);
    EXPECT_EQ(item.customization.Opacity, 77);

    vxIconCustomization out;
    // Set beforehand to show that reading the item's values does not overwrite the caller's own
    // flag.
    out.FlattenToPaths = true;
    item.GetIconCustomization(out);
    EXPECT_TRUE(out.FlattenToPaths);
    EXPECT_EQ(out.Opacity, 77);

    // The two lists belong together by position: black turns to white and red to green.
    ArrayOfColour from{*wxBLACK, *wxRED}, to{*wxWHITE, *wxGREEN};
    item.SetDarkModeColorTransformation(from, to);
    // Filled with a colour first, to show that the getter replaces old content instead of
    // appending to it.
    ArrayOfColour gotFrom{*wxBLUE}, gotTo;
    item.GetDarkModeColorTransformation(gotFrom, gotTo);
    EXPECT_EQ(gotFrom, from);
    EXPECT_EQ(gotTo, to);
}

TEST_F(IconThumbnailItems, LoadRendersTheComposedIconThroughTheCache)
{
    // Has to be on before the first load, or no file is written and the twin further down renders
    // again.
    gbUseImageCache = true;
    CountingRenders counter;
    vxIconThumbnailItem item = Home("star.vxvi", 4);
    ASSERT_TRUE(item.Load(m_grid, false));
    EXPECT_EQ(counter.renders, 1);
    EXPECT_FALSE(item.GetLoadFailed());
    EXPECT_EQ(item.GetFilename(), "Home");
    ASSERT_TRUE(item.GetThumbnail().IsOk());
    // The grid's 72 is a logical size; the picture is made in screen pixels.
    EXPECT_EQ(item.GetThumbnail().GetWidth(), ScreenScale(72));
    EXPECT_EQ(item.GetThumbnail().GetHeight(), ScreenScale(72));

    // The red icon is under the blue badge of the bottom-right corner.
    const wxImage picture = item.GetThumbnail().ConvertToImage();
    // The first point lies on the icon alone and the second in the lower right, where the badge
    // covers it.
    EXPECT_EQ(At(picture, 20, 20), wxColour(255, 0, 0));
    EXPECT_EQ(At(picture, 60, 60), wxColour(0, 0, 255));
    // It is the library's composition of the item's files.
    vxIconCustomization record;
    item.GetIconCustomization(record);
    // Renders the same files directly, past the item and the cache, to have something independent
    // to compare with. It does not go through the counted function, so the count stays at 1.
    const wxImage composed = LoadAndMakeComposedIcon(
        item.GetIconFullFileName(true), item.GetOverlayFullFileName(true), ScreenScale(72),
        record, nullptr, nullptr, nullptr);
    ASSERT_TRUE(composed.IsOk());
    EXPECT_EQ(At(composed, 20, 20), At(picture, 20, 20));
    EXPECT_EQ(At(composed, 60, 60), At(picture, 60, 60));

    // Stored under the digest of the identity text for that size.
    const wxString identity = item.GetIconCustomPropertyString(72, 72);
    // The item's own identity text has to equal the one made from its full paths and settings. If
    // they differed, the same icon would be looked up under two names.
    EXPECT_EQ(identity, GetIconCustomPropertyString(72, 72, item.GetIconFullFileName(true),
                                                    item.GetOverlayFullFileName(true), record));
    const std::vector<wxString> files = CacheFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0], MakeCachedImageName(identity));
    // The name is 32 characters of digest followed by four more for the extension.
    EXPECT_EQ(files[0].length(), 32u + 4u);
    wxImage cached;
    ASSERT_TRUE(LoadCachedImage(&cached, files[0]));
    ASSERT_EQ(cached.GetSize(), composed.GetSize());
    // The sizes were compared before, so the two buffers have the same length; 72 * 72 * 3 is
    // 15552 bytes, three for each pixel.
    EXPECT_EQ(0, memcmp(cached.GetData(), composed.GetData(), 72 * 72 * 3));

    // A loaded item keeps its picture unless asked to reload.
    const wxBitmap before = item.GetThumbnail();
    item.Load(m_grid, false);
    EXPECT_TRUE(item.GetThumbnail().IsSameAs(before));
    // Returns whether a load was attempted, so it is false for an item that already has its
    // picture.
    EXPECT_FALSE(item.ReloadIfNecessary(m_grid));

    // Another item of the same icon comes from the cache.
    vxIconThumbnailItem twin = Home("star.vxvi", 4);
    EXPECT_TRUE(twin.ReloadIfNecessary(m_grid));
    // The twin has a picture now, yet the count did not move, so the picture was read from the
    // cache file.
    EXPECT_EQ(counter.renders, 1);
    EXPECT_TRUE(twin.GetThumbnail().IsOk());

    // A changed customisation is a new picture and a new cache file.
    twin.customization.StockOverlayPos = 1;
    // Without the true the twin would keep the picture it has, as its changed corner alone does
    // not start a load.
    twin.Load(m_grid, true);
    EXPECT_EQ(counter.renders, 2);
    // Corner 1 is the top left, so the blue badge is now found near the origin.
    EXPECT_EQ(At(twin.GetThumbnail().ConvertToImage(), 10, 10), wxColour(0, 0, 255));
    // The file for the old corner stays beside the new one, because each identity has its own
    // name.
    EXPECT_EQ(CacheFiles().size(), 2u);
}

TEST_F(IconThumbnailItems, FailedRenderKeepsTheOldPictureAndIsNotRetriedWhenIdle)
{
    CountingRenders counter;
    vxIconThumbnailItem item = Home();
    item.Load(m_grid, false);
    ASSERT_TRUE(item.GetThumbnail().IsOk());
    const wxBitmap before = item.GetThumbnail();

    item.iconFile = "missing.vxvi";
    // The return value does not tell whether rendering worked; GetLoadFailed does.
    EXPECT_TRUE(item.Load(m_grid, true));
    EXPECT_TRUE(item.GetLoadFailed());
    EXPECT_TRUE(item.GetThumbnail().IsSameAs(before));
    // No "_data" to unpack: one attempt only.
    EXPECT_EQ(counter.renders, 2);

    vxIconThumbnailItem never = Home();
    never.iconFile = "missing.vxvi";
    // True because the item had neither a picture nor a failure yet, so a load was tried.
    EXPECT_TRUE(never.ReloadIfNecessary(m_grid));
    EXPECT_TRUE(never.GetLoadFailed());
    EXPECT_FALSE(never.GetThumbnail().IsOk());
    // The failed flag stops further attempts. Without it idle loading would come back to a missing
    // icon on every pass.
    EXPECT_FALSE(never.ReloadIfNecessary(m_grid));

    // The next successful load clears the flag.
    item.iconFile = "home.vxvi";
    // The forced reload tries again in spite of the flag, which is how an item recovers once its
    // file is there.
    item.Load(m_grid, true);
    EXPECT_FALSE(item.GetLoadFailed());
}

TEST_F(IconThumbnailItems, RenderFailureUnpacksTheSetOnceAndRendersAgain)
{
    CountingRenders counter;
    const std::string icon = compose::Vxvi320(compose::kIconShape);
    // The set still packed: no "large" folder yet, the icon inside "_data".
    m_library.folder.Write("stock/F/Packed/_data",
                           fixtures::MakeDataArchive({{"large/home.vxvi", icon}}));
    vxIconThumbnailItem item("Home", "home.vxvi", "F", "Packed", "", vxIconCustomization());
    item.Load(m_grid, false);
    // The first render finds no file and fails, the archive is unpacked, and the second render
    // succeeds.
    EXPECT_EQ(counter.renders, 2);
    EXPECT_FALSE(item.GetLoadFailed());
    EXPECT_TRUE(item.GetThumbnail().IsOk());
    // The archive is removed after unpacking, so a later failure in this set does not unpack it
    // again.
    EXPECT_FALSE(wxFileExists(m_library.folder.Path("stock/F/Packed/_data")));
    EXPECT_TRUE(wxFileExists(m_library.folder.Path("stock/F/Packed/large/home.vxvi")));

    // An archive without the icon is unpacked once; then the item has failed.
    m_library.folder.Write("stock/F/Half/large/other.vxvi", icon);
    // The archive holds another icon, so unpacking works but cannot help this item.
    m_library.folder.Write("stock/F/Half/_data",
                           fixtures::MakeDataArchive({{"large/more.vxvi", icon}}));
    vxIconThumbnailItem half("Home", "home.vxvi", "F", "Half", "", vxIconCustomization());
    half.Load(m_grid, false);
    // Two more renders, one before and one after unpacking, and no third attempt.
    EXPECT_EQ(counter.renders, 4);
    EXPECT_TRUE(half.GetLoadFailed());
    EXPECT_TRUE(wxFileExists(m_library.folder.Path("stock/F/Half/large/more.vxvi")));
    EXPECT_FALSE(wxFileExists(m_library.folder.Path("stock/F/Half/_data")));
}

TEST_F(IconThumbnailItems, DrawsThePlaceholderOfTheItemsModeAndTheErrorBadge)
{
    // An unloaded item in a 60 pixel area asks for 40 pixel placeholders.
    const wxRect area(0, 0, 60, 60);
    for (int darkMode : {0, 1}) {
        vxIconThumbnailItem item = Home();
        item.customization.DarkMode = darkMode;
        // Drawing comes before the grid's images are read, since it is the draw that asks the grid
        // for placeholders of the right size.
        const wxImage drawn = DrawItem(item, area);
        ASSERT_TRUE(m_grid->GetDefaultImage().IsOk());
        EXPECT_EQ(m_grid->GetDefaultImage().GetWidth(), 40);
        const wxBitmap& placeholder =
            darkMode ? m_grid->GetDefaultImageDark() : m_grid->GetDefaultImage();
        // The 40 pixel picture is centred in the 60 pixel area, which leaves (60 - 40) / 2 = 10 on
        // each side.
        const wxImage expected = Expected(area.GetSize(), {{placeholder, wxPoint(10, 10)}});
        EXPECT_EQ(0, memcmp(drawn.GetData(), expected.GetData(), 60 * 60 * 3)) << darkMode;
    }

    // A failed item shows its old picture, centred, and the badge near the
    // lower right corner of the area.
    m_grid->SetThumbnailMargin(15);
    vxIconThumbnailItem item = Home();
    item.SetThumbnail(wxBitmap(wxImage(20, 30, true)));
    item.SetLoadFailed(true);
    // Not at the origin, so that a drawing which ignores the rectangle's position is noticed.
    const wxRect rect(5, 5, 80, 80);
    const wxImage drawn = DrawItem(item, rect);
    const wxBitmap& badge = m_grid->GetErrorBadge();
    ASSERT_TRUE(badge.IsOk());
    // The 20 by 30 picture is centred in the 80 by 80 rectangle: (80 - 20) / 2 = 30 and (80 - 30)
    // / 2 = 25, each plus the origin of 5. The badge is moved in from the lower right by the
    // margin and back out by 5 scaled pixels, so at scale 1 it ends 10 pixels before the edge.
    const wxImage expected = Expected(
        wxSize(85, 85),
        {{item.GetThumbnail(), wxPoint(5 + 30, 5 + 25)},
         {badge, wxPoint(5 + 80 - badge.GetWidth() - 15 + ScreenScale(5),
                         5 + 80 - badge.GetHeight() - 15 + ScreenScale(5))}});
    EXPECT_EQ(0, memcmp(drawn.GetData(), expected.GetData(), 85 * 85 * 3));
}

TEST_F(IconThumbnailItems, CodeIsComposedInTheModeOfTheIconsSet)
{
    // The set declares colorization 2 while the item below says 0, so the text shows which of the
    // two was used.
    m_library.folder.WriteIconset("stock/F/Two", "<IconSet><Name>Two</Name><Family>F</Family>"
                                                 "<Size>32</Size><Colorization>2</Colorization>"
                                                 "</IconSet>");
    m_library.folder.Write("stock/F/Two/large/home.vxvi",
                           compose::Vxvi320("<rect x='40' y='40' width='240' height='240' "
                                            "fill='#000000'/><circle cx='160' cy='160' r='40' "
                                            "fill='#00FF00'/>"));
    vxIconCustomization customization;
    customization.StockOverlayPos = 4;
    customization.Colorize = true;
    customization.ColorizeColor = *wxRED;
    customization.ColorizeMode = 0;
    vxIconThumbnailItem item("Home", "home.vxvi", "F", "Two", "star.vxvi", customization);

    const wxString icon = item.GetIconFullFileName(true);
    const wxString overlay = item.GetOverlayFullFileName(true);
    // What the item is expected to do by itself: take its own settings and put in the mode of the
    // set.
    vxIconCustomization inSetMode = customization;
    inSetMode.ColorizeMode = 2;
    const wxString svg = item.GetSvgCode(true);
    ASSERT_FALSE(svg.empty());
    EXPECT_EQ(svg, CreateSVGIconString(icon, overlay, inSetMode, gbApplyOverlaysWithoutMasks));
    // Guards the comparison above: if both modes gave the same text for this drawing, equality
    // would prove nothing.
    EXPECT_NE(svg, CreateSVGIconString(icon, overlay, customization, gbApplyOverlaysWithoutMasks));
    const wxString xaml = item.GetXamlCode(true);
    ASSERT_FALSE(xaml.empty());
    EXPECT_EQ(xaml, CreateXAMLIconString(icon, overlay, inSetMode, gbApplyOverlaysWithoutMasks));

    // The set has no small icons: no code for that variant.
    EXPECT_TRUE(item.GetSvgCode(false).empty());
    // Only the "large" folder was written, so the small path is empty and both kinds of code are
    // as well.
    EXPECT_TRUE(item.GetXamlCode(false).empty());
    // An icon that cannot be loaded gives no code either.
    item.iconFile = "gone.vxvi";
    EXPECT_TRUE(item.GetSvgCode(true).empty());
}

// A badge that declares more pixels than a canvas holds is drawn in the
// item's picture; one that cannot be drawn fails the item, which shows the
// placeholder and the error badge, never the icon alone.
TEST_F(IconThumbnailItems, ABadgeOfAnyDeclaredSizeIsDrawnAndOneThatCannotBeFailsTheItem)
{
    // The declared size is 20000 by 20000, but the view box is the usual 320, so the badge must
    // come out scaled like any other.
    m_library.folder.Write("stock/F/Overlays/large/huge.4.vxvi",
                           fixtures::MakeVxvi("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20000\" "
                                              "height=\"20000\" viewBox=\"0 0 320 320\">" +
                                              compose::BadgeShape(4) + "</svg>"));
    // Begins like a drawing file but holds nothing that can be unpacked, so the file is found and
    // then cannot be read.
    m_library.folder.Write("stock/F/Overlays/large/broken.4.vxvi", "VXVI not a compressed drawing");

    vxIconThumbnailItem drawn = Home("huge.vxvi", 4);
    ASSERT_TRUE(drawn.Load(m_grid, false));
    EXPECT_FALSE(drawn.GetLoadFailed());
    ASSERT_TRUE(drawn.GetThumbnail().IsOk());
    const wxImage picture = drawn.GetThumbnail().ConvertToImage();
    // The same two points as for the ordinary star badge: icon at the upper left, badge at the
    // lower right.
    EXPECT_EQ(At(picture, 20, 20), wxColour(255, 0, 0));
    EXPECT_EQ(At(picture, 60, 60), wxColour(0, 0, 255));

    vxIconThumbnailItem broken = Home("broken.vxvi", 4);
    broken.Load(m_grid, false);
    EXPECT_TRUE(broken.GetLoadFailed());
    // The icon itself could have been rendered, but no picture is kept, because one without its
    // badge would look complete.
    EXPECT_FALSE(broken.GetThumbnail().IsOk());
    const wxRect area(0, 0, 60, 60);
    const wxImage shown = DrawItem(broken, area);
    const wxBitmap& placeholder = m_grid->GetDefaultImage();
    const wxBitmap& badge = m_grid->GetErrorBadge();
    ASSERT_TRUE(placeholder.IsOk());
    ASSERT_TRUE(badge.IsOk());
    // The same distance as in the test before, written as one value: the grid's margin less 5
    // scaled pixels, here with the default margin.
    const int inset = m_grid->GetThumbnailMargin() - ScreenScale(5);
    // Placeholder first and badge on top. The placeholder's position is taken from its real size,
    // so no particular size is assumed.
    const wxImage expected = Expected(
        area.GetSize(), {{placeholder, wxPoint((60 - placeholder.GetWidth()) / 2, (60 - placeholder.GetHeight()) / 2)},
                         {badge, wxPoint(60 - badge.GetWidth() - inset, 60 - badge.GetHeight() - inset)}});
    EXPECT_EQ(0, memcmp(shown.GetData(), expected.GetData(), 60 * 60 * 3));
}
