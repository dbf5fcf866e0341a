/*
 * Checks how the thumbnail cache is kept within its size limit, first as pure calculation and then
 * on real folders. A sort key built from creation minute, size and name orders the files, the
 * limits say when trimming starts and how far it goes, and the choice function joins the two into
 * an ordered list of names. The folder tests run the whole pass, including removal of files with
 * older format endings and a stop function that can end it early.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include <wx/dir.h>

#include "render/ThumbnailCacheTrimming.h"
#include "support/TempDir.h"

namespace {

constexpr std::uint64_t kMiB = 1048576;

wxDateTime At(int day, int hour, int minute, int second = 0)
{
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(day), wxDateTime::Dec, 2026,
                      static_cast<wxDateTime::wxDateTime_t>(hour),
                      static_cast<wxDateTime::wxDateTime_t>(minute),
                      static_cast<wxDateTime::wxDateTime_t>(second));
}

TEST(CacheTrimKey, CreationMinuteThenSizeThenName)
{
    const wxString key = VxCacheTrimKey(At(15, 10, 35, 59), 4660, "abc.v05");
    // The first eight digits pack the date: 7EA is 2026, B is December counted from zero, and 7AA3
    // is day 15, hour 10 and minute 35 in 5, 5 and 6 bits (15 * 2048 + 10 * 64 + 35 = 31395). The
    // size 4660 follows as 00001234. Fixed widths make text order equal to order by date, then
    // size.
    EXPECT_EQ(key, "7EAB7AA300001234abc.v05");
    // Seconds do not count; only the low 32 bits of the size do.
    EXPECT_EQ(MakeCompareSetDate(At(15, 10, 35, 0)), 0x7EAB7AA3u);
    EXPECT_EQ(VxCacheTrimKey(At(15, 10, 35), 0x100000010ull, "n"), "7EAB7AA300000010n");
}

TEST(CacheTrimLimits, TriggerAndTargetAroundTheLimit)
{
    const vxCacheTrimLimits on = VxCacheTrimLimits(true, 250);
    // 250 * 1,048,576 is the limit; the trigger is 110 % of it (275 MiB) and the target 90 % (225
    // MiB). The gap between them keeps a cache that was just trimmed from being trimmed again at
    // once.
    EXPECT_EQ(on.limit, 262144000u);
    EXPECT_EQ(on.trigger, 288358400u);
    EXPECT_EQ(on.target, 235929600u);
    const vxCacheTrimLimits off = VxCacheTrimLimits(false, 250);
    EXPECT_EQ(off.limit, 0u);
    EXPECT_EQ(off.trigger, 0u);
    EXPECT_EQ(off.target, 0u);
    // 500 MB and more would overflow 32-bit counters once 110 % is added.
    EXPECT_EQ(VxCacheTrimLimits(true, 4000).trigger, 4000 * kMiB + 400 * kMiB);
}

struct TrimCase {
    const char* what;
    std::vector<vxCacheFileInfo> files;
    bool useCache;
    int megabytes;
    std::vector<const char*> deleted;   // in order
};

TEST(CacheTrimChoice, OldestFirstDownToNinetyPercent)
{
    // With a limit of 250 the total must pass 275 MiB before anything goes. In the second case 280
    // less 30 leaves 250, still above the target of 225, so the 150 MiB file goes as well; in the
    // third, 280 less 80 leaves 200 and the run ends after one file.
    const std::vector<TrimCase> cases = {
        {"270 MB stays below the trigger",
         {{"a.v05", 270 * kMiB, At(1, 8, 0)}}, true, 250, {}},
        {"280 MB goes down to the target, oldest first",
         {{"new.v05", 100 * kMiB, At(3, 8, 0)},
          {"old.v05", 30 * kMiB, At(1, 8, 0)},
          {"mid.v05", 150 * kMiB, At(2, 8, 0)}},
         true, 250, {"old.v05", "mid.v05"}},
        {"one old file can be enough",
         {{"b.v05", 200 * kMiB, At(3, 9, 0)}, {"a.v05", 80 * kMiB, At(3, 8, 59)}},
         true, 250, {"a.v05"}},
        {"cache off deletes everything, oldest first",
         {{"z.v05", 10, At(1, 8, 0)}, {"y.v05", 20, At(2, 8, 0)}, {"x.v05", 5, At(3, 8, 0)}},
         false, 250, {"z.v05", "y.v05", "x.v05"}},
        {"within one minute the smaller file goes first, then the name",
         {{"c.v05", 300 * kMiB, At(5, 12, 0, 1)},
          {"b.v05", 20, At(5, 12, 0, 50)},
          {"a.v05", 20, At(5, 12, 0, 59)}},
         false, 10, {"a.v05", "b.v05", "c.v05"}},
        {"a later minute loses to an earlier one whatever the size",
         {{"small.v05", 1, At(5, 12, 1)}, {"large.v05", 300 * kMiB, At(5, 12, 0)}},
         true, 250, {"large.v05"}},
        {"all keys used up while still above the target",
         {{"a.v05", 5 * kMiB, At(1, 1, 1)}}, true, 1, {"a.v05"}},
    };
    for (const TrimCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<wxString> chosen =
            VxChooseCacheFilesToTrim(c.files, VxCacheTrimLimits(c.useCache, c.megabytes));
        // Comparing vectors checks the order of deletion as well as the names.
        std::vector<wxString> expected(c.deleted.begin(), c.deleted.end());
        EXPECT_EQ(chosen, expected);
    }
}

// A cache folder with sparse files of the given sizes.
class CacheFolder {
public:
    void Add(const std::string& name, std::uint64_t size = 0)
    {
        const std::string path = dir.Write(name, "");
        // Growing the file sets its length without writing data, so hundreds of megabytes cost
        // next to no disk space. The file must exist first, as resize_file does not create it.
        std::filesystem::resize_file(path, size);
    }
    std::set<std::string> Names() const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            names.insert(entry.path().filename().string());
        return names;
    }
    std::uint64_t CurrentFormatBytes() const
    {
        // The hidden file is included, since the extension of ".hidden.v05" is ".v05"; callers
        // subtract it. The folder "sub.v05" and the upper-case ending are left out.
        std::uint64_t total = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            if (entry.path().extension() == ".v05" && entry.is_regular_file())
                total += entry.file_size();
        return total;
    }
    wxString Path() const { return wxString::FromUTF8(dir.Path()); }

    TempDir dir;
};

vxCacheTrimOutcome Trim(const CacheFolder& folder, bool useCache, int megabytes,
                        std::function<bool()> stop = {})
{
    // The limits are handed over as a function, not a value, so the trimming code asks for them
    // itself.
    return VxTrimThumbnailCacheFolder(
        folder.Path(), [=] { return VxCacheTrimLimits(useCache, megabytes); }, stop);
}

TEST(CacheTrimFolder, TrimsSparseFilesToTheTargetAndLeavesOtherFiles)
{
    // 270 and 280 MiB lie on either side of the 275 MiB trigger.
    for (int files : {27, 28}) {
        SCOPED_TRACE(files);
        CacheFolder folder;
        for (int i = 0; i < files; ++i)
            folder.Add(wxString::Format("%02d.v05", i).ToStdString(), 10 * kMiB);
        for (const char* old : {"a.v01", "b.v02", "c.v03", "d.v04"})
            folder.Add(old, 100);
        // If this file were counted, the run with 27 files would stand at 320 MiB and start
        // trimming.
        folder.Add(".hidden.v05", 50 * kMiB);
        folder.Add("keep.png", 10);
        folder.Add("keep.V05", 10);
        std::filesystem::create_directory(folder.dir.File("sub.v05"));

        const vxCacheTrimOutcome outcome = Trim(folder, true, 250);
        EXPECT_FALSE(outcome.stopped);
        EXPECT_EQ(outcome.oldFormatDeleted, 4u);
        const std::set<std::string> names = folder.Names();
        for (const char* gone : {"a.v01", "b.v02", "c.v03", "d.v04"})
            EXPECT_EQ(names.count(gone), 0u) << gone;
        for (const char* kept : {".hidden.v05", "keep.png", "keep.V05", "sub.v05"})
            EXPECT_EQ(names.count(kept), 1u) << kept;
        // 283,115,520 bytes stay below the trigger; 293,601,280 lose six
        // files of 10 MiB to end at most at 235,929,600.
        const std::uint64_t visible = folder.CurrentFormatBytes() - 50 * kMiB;
        if (files == 27) {
            EXPECT_EQ(outcome.currentFormatDeleted, 0u);
            EXPECT_EQ(visible, 283115520u);
        } else {
            // Five deletions leave 230 MiB, still above the target of 225; the sixth leaves 220.
            EXPECT_EQ(outcome.currentFormatDeleted, 6u);
            EXPECT_EQ(visible, 22 * 10 * kMiB);
        }
    }
}

TEST(CacheTrimFolder, CacheOffDeletesEveryCurrentFile)
{
    CacheFolder folder;
    folder.Add("a.v05", 1);
    folder.Add("b.v05", 0);
    folder.Add("c.v03", 0);
    const vxCacheTrimOutcome outcome = Trim(folder, false, 250);
    // The empty file must go too, although it adds nothing to the total.
    EXPECT_EQ(outcome.currentFormatDeleted, 2u);
    EXPECT_EQ(outcome.oldFormatDeleted, 1u);
    EXPECT_TRUE(folder.Names().empty());
}

TEST(CacheTrimFolder, StopDuringTheScanDeletesNothing)
{
    CacheFolder folder;
    folder.Add("a.v01", 1);
    folder.Add("b.v05", 1);
    int asked = 0;
    const vxCacheTrimOutcome outcome = Trim(folder, false, 250, [&] { return ++asked >= 1; });
    EXPECT_TRUE(outcome.stopped);
    // Once the answer is yes, the run must not ask again.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(folder.Names().size(), 2u);
}

TEST(CacheTrimFolder, StopAfterTheFirstDeletionEndsTheRun)
{
    CacheFolder folder;
    for (const char* name : {"a.v01", "b.v01", "c.v05"})
        folder.Add(name, 1);
    bool deleting = false;
    // The answer is taken from the folder itself: it stays no while all three files stand and
    // turns to yes as soon as one is gone, however many times the run asks during the scan.
    const vxCacheTrimOutcome outcome = Trim(folder, false, 250, [&] {
        // Asked once per listed file first, then once per deletion.
        if (folder.Names().size() < 3)
            deleting = true;
        return deleting;
    });
    EXPECT_TRUE(outcome.stopped);
    // The one deletion is an old-format file, so those go before the current format.
    EXPECT_EQ(outcome.oldFormatDeleted, 1u);
    EXPECT_EQ(folder.Names().size(), 2u);
}

TEST(CacheTrimFolder, MissingFolderDeletesNothing)
{
    TempDir dir;
    // The path is only named, not created, and the stop function is empty, so the run must also
    // manage without one.
    const vxCacheTrimOutcome outcome = VxTrimThumbnailCacheFolder(
        wxString::FromUTF8(dir.File("none")), [] { return vxCacheTrimLimits(); }, {});
    EXPECT_EQ(outcome.oldFormatDeleted + outcome.currentFormatDeleted, 0u);
    EXPECT_FALSE(outcome.stopped);
}

} // namespace
