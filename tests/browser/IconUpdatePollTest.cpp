// The once-a-second poll of the icon view against the disk: one removal or
// one insertion per poll, reloads of changed loaded thumbnails, and the small
// list kept by path.

#include <unistd.h>
#include <utime.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <wx/filename.h>
#include <wx/frame.h>

#include "BrowserTestSupport.h"
#include "app/FilePaths.h"
#include "app/ThumbnailCacheOptions.h"
#include "browser/IconUpdatePoll.h"
#include "ui/ThumbnailCtrl.h"
#include "ui/ThumbnailItem.h"

namespace {

using Paths = std::vector<std::string>;

const char* const kSvg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\">"
                         "<rect x=\"4\" y=\"4\" width=\"24\" height=\"24\"/></svg>";

Paths Sorted(Paths paths)
{
    std::sort(paths.begin(), paths.end());
    return paths;
}

} // namespace

class IconUpdatePollTest : public BrowserLibraryTest {
protected:
    void SetUp() override
    {
        BrowserLibraryTest::SetUp();
        // Inserted items render at once; no cache files are written.
        savedUseCache = gbUseImageCache;
        gbUseImageCache = false;
        frame = new wxFrame(nullptr, wxID_ANY, "poll");
        view = new wxThumbnailCtrl(frame, wxID_ANY);
    }
    void TearDown() override
    {
        frame->Destroy();
        gbUseImageCache = savedUseCache;
        BrowserLibraryTest::TearDown();
    }

    void Svg(const std::string& relative) const { lib.Write(relative, kSvg); }

    // Fills the lists and the view as the icon pane does.
    void Show(const Paths& large, const Paths& small)
    {
        for (const std::string& path : large) {
            icons.Add(lib.Path(path));
            view->Append(new wxImageThumbnailItem(lib.Path(path), wxString(), false, 48));
        }
        for (const std::string& path : small)
            smallIcons.Add(lib.Path(path));
    }

    vxIconPollChange Poll()
    {
        return VxPollIconFiles(*view, icons, smallIcons, lib.Path("custom/F/Set"), 48);
    }

    Paths ViewFiles() const
    {
        wxArrayString files;
        for (int i = 0; i < view->GetCount(); ++i)
            files.Add(view->GetItem(i)->GetFilename());
        return Relative(files);
    }

    bool savedUseCache = true;
    wxFrame* frame = nullptr;
    wxThumbnailCtrl* view = nullptr;
    wxArrayString icons, smallIcons;
};

TEST_F(IconUpdatePollTest, VanishedIconsLeaveOnePerPollWithTheirTwinsByPath)
{
    for (const char* name : {"a", "b", "c"}) {
        Svg(std::string("custom/F/Set/large/") + name + ".svg");
        Svg(std::string("custom/F/Set/small/") + name + ".svg");
    }
    // The small list is not aligned with the large one: b has no entry.
    Show({"custom/F/Set/large/a.svg", "custom/F/Set/large/b.svg", "custom/F/Set/large/c.svg"},
         {"custom/F/Set/small/a.svg", "custom/F/Set/small/c.svg"});
    wxRemoveFile(lib.Path("custom/F/Set/large/c.svg"));
    wxRemoveFile(lib.Path("custom/F/Set/large/b.svg"));

    EXPECT_EQ(Poll(), vxIconPollChange::Removed);
    EXPECT_EQ(ViewFiles(), (Paths{"custom/F/Set/large/a.svg", "custom/F/Set/large/c.svg"}));
    EXPECT_EQ(Relative(icons), ViewFiles());
    // b's index held c's twin; that entry stays.
    EXPECT_EQ(Relative(smallIcons), (Paths{"custom/F/Set/small/a.svg", "custom/F/Set/small/c.svg"}));

    EXPECT_EQ(Poll(), vxIconPollChange::Removed);
    EXPECT_EQ(ViewFiles(), Paths{"custom/F/Set/large/a.svg"});
    EXPECT_EQ(Relative(icons), ViewFiles());
    EXPECT_EQ(Relative(smallIcons), Paths{"custom/F/Set/small/a.svg"});

    EXPECT_EQ(Poll(), vxIconPollChange::None);
}

TEST_F(IconUpdatePollTest, NewCustomIconWaitsForItsTwinAndTakesItsSortedPlace)
{
    for (const char* name : {"apple", "house+x", "zebra"}) {
        Svg(std::string("custom/F/Set/large/") + name + ".svg");
        Svg(std::string("custom/F/Set/small/") + name + ".svg");
    }
    Show({"custom/F/Set/large/apple.svg", "custom/F/Set/large/house+x.svg",
          "custom/F/Set/large/zebra.svg"},
         {"custom/F/Set/small/apple.svg", "custom/F/Set/small/house+x.svg",
          "custom/F/Set/small/zebra.svg"});
    Svg("custom/F/Set/large/house icon.svg");
    EXPECT_EQ(Poll(), vxIconPollChange::None);

    // Placed by the key "house-icon" ('-' sorts after '+'), not by its name
    // with the blank (which would sort before "house+x").
    Svg("custom/F/Set/small/house icon.svg");
    EXPECT_EQ(Poll(), vxIconPollChange::Inserted);
    const Paths expected{"custom/F/Set/large/apple.svg", "custom/F/Set/large/house+x.svg",
                         "custom/F/Set/large/house icon.svg", "custom/F/Set/large/zebra.svg"};
    EXPECT_EQ(ViewFiles(), expected);
    EXPECT_EQ(Relative(icons), expected);
    EXPECT_EQ(Relative(smallIcons),
              (Paths{"custom/F/Set/small/apple.svg", "custom/F/Set/small/house+x.svg",
                     "custom/F/Set/small/house icon.svg", "custom/F/Set/small/zebra.svg"}));
    EXPECT_EQ(Poll(), vxIconPollChange::None);
}

TEST_F(IconUpdatePollTest, OneNewIconPerPollAndShownNamesAreNotAddedAgain)
{
    // A stock star is shown; the user's star.svg has the same base name.
    lib.WriteIcon("stock/F/Set/star.vxvi");
    Svg("custom/F/Set/star.svg");
    Show({"stock/F/Set/star.vxvi"}, {});
    Svg("custom/F/Set/one.svg");
    Svg("custom/F/Set/two.svg");
    Svg("custom/F/Set/x.o.svg");
    EXPECT_EQ(Poll(), vxIconPollChange::Inserted);
    EXPECT_EQ(Poll(), vxIconPollChange::Inserted);
    EXPECT_EQ(Poll(), vxIconPollChange::None);
    EXPECT_EQ(Sorted(ViewFiles()),
              (Paths{"custom/F/Set/one.svg", "custom/F/Set/two.svg", "stock/F/Set/star.vxvi"}));
    EXPECT_TRUE(smallIcons.empty());
}

TEST_F(IconUpdatePollTest, OnlyChangedLoadedThumbnailsAreRenderedAgain)
{
    Svg("custom/F/Set/a.svg");
    Svg("custom/F/Set/b.svg");
    Show({"custom/F/Set/a.svg", "custom/F/Set/b.svg"}, {});
    // a was scrolled into view and loaded; b never was.
    auto* loaded = wxDynamicCast(view->GetItem(0), wxImageThumbnailItem);
    ASSERT_TRUE(loaded);
    loaded->SetBitmap(wxBitmap(8, 8));
    loaded->SetFileTime(wxFileName(lib.Path("custom/F/Set/a.svg")).GetModificationTime());
    EXPECT_EQ(Poll(), vxIconPollChange::None);

    const utimbuf later{1000000000, 1000000000};
    ASSERT_EQ(::utime(lib.Path("custom/F/Set/b.svg").fn_str().data(), &later), 0);
    EXPECT_EQ(Poll(), vxIconPollChange::None);

    ASSERT_EQ(::utime(lib.Path("custom/F/Set/a.svg").fn_str().data(), &later), 0);
    EXPECT_EQ(Poll(), vxIconPollChange::Reloaded);
    EXPECT_EQ(loaded->GetFileTime().GetTicks(), 1000000000);
    loaded->SetBitmap(wxBitmap(8, 8));
    EXPECT_EQ(Poll(), vxIconPollChange::None);
}

TEST_F(IconUpdatePollTest, EmptyViewDoesNothing)
{
    Svg("custom/F/Set/new.svg");
    EXPECT_EQ(Poll(), vxIconPollChange::None);
    EXPECT_EQ(view->GetCount(), 0);
    EXPECT_TRUE(icons.empty());
}

TEST_F(IconUpdatePollTest, ItemsOfSeveralFoldersAndOnlyRegularVisibleSvgFilesCount)
{
    // Items of two folders, visited alternately: each file is looked up in
    // its own folder.
    lib.WriteIcon("stock/F/Set/a.vxvi");
    lib.WriteIcon("stock/F/Set/c.vxvi");
    Svg("custom/F/Set/b.svg");
    Svg("custom/F/Set/d.svg");
    Show({"stock/F/Set/a.vxvi", "custom/F/Set/b.svg", "stock/F/Set/c.vxvi", "custom/F/Set/d.svg"}, {});
    EXPECT_EQ(Poll(), vxIconPollChange::None);
    wxRemoveFile(lib.Path("stock/F/Set/c.vxvi"));
    EXPECT_EQ(Poll(), vxIconPollChange::Removed);
    EXPECT_EQ(ViewFiles(), (Paths{"stock/F/Set/a.vxvi", "custom/F/Set/b.svg", "custom/F/Set/d.svg"}));

    // Hidden files, folders and broken links are no icons; a link to a file
    // and a name beyond ASCII are.
    Svg("custom/F/Set/.hidden.svg");
    ASSERT_TRUE(wxFileName::Mkdir(lib.Path("custom/F/Set/folder.svg"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_EQ(::symlink("missing.svg", lib.Path("custom/F/Set/broken.svg").fn_str()), 0);
    EXPECT_EQ(Poll(), vxIconPollChange::None);
    ASSERT_EQ(::symlink("b.svg", lib.Path("custom/F/Set/linked.svg").fn_str()), 0);
    EXPECT_EQ(Poll(), vxIconPollChange::Inserted);
    Svg("custom/F/Set/caf\xC3\xA9.svg");
    EXPECT_EQ(Poll(), vxIconPollChange::Inserted);
    EXPECT_EQ(Poll(), vxIconPollChange::None);
    EXPECT_EQ(Sorted(ViewFiles()), Sorted({"stock/F/Set/a.vxvi", "custom/F/Set/b.svg",
                                           "custom/F/Set/caf\xC3\xA9.svg", "custom/F/Set/d.svg",
                                           "custom/F/Set/linked.svg"}));
}
