/*
 * Exercises the on-disk thumbnail cache, from the naming of files through saving and loading to
 * the call that renders only when no usable file exists. The fixture points the process-wide cache
 * settings at a temporary folder, so each test starts with an empty cache. Counting calls of the
 * render function and files in the folder shows which path was taken, since the returned pixels
 * alone would not always tell.
 */
#include <gtest/gtest.h>

#include <wx/dir.h>

#include "PixelTestImages.h"
#include "app/FolderOptions.h"
#include "app/ThumbnailCacheOptions.h"
#include "render/ThumbnailCache.h"
#include "support/TempDir.h"

using namespace pixeltest;

namespace {

class ThumbnailCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The cache folder and switch are globals shared by the whole process, so their values are
        // kept here for TearDown to restore.
        m_savedDir = gsAppDataImageCacheDir;
        m_savedUse = gbUseImageCache;
        gsAppDataImageCacheDir = wxString::FromUTF8(m_dir.Path()) + "/";
        gbUseImageCache = true;
    }
    void TearDown() override
    {
        gsAppDataImageCacheDir = m_savedDir;
        gbUseImageCache = m_savedUse;
    }
    // Hidden files count too, so a leftover work file with a dotted name would show. Subfolders
    // are not entered, because wxDIR_DIRS is absent.
    size_t Files() const
    {
        wxArrayString files;
        return wxDir::GetAllFiles(m_dir.Path(), &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    }

    TempDir m_dir;
    wxString m_savedDir;
    bool m_savedUse = true;
};

bool SamePixels(const wxImage& a, const wxImage& b)
{
    // Both images must agree on having alpha before the buffers are compared, so testing a alone
    // is enough below. An 8 by 8 image compares 192 colour bytes and 64 alpha bytes.
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize() || a.HasAlpha() != b.HasAlpha())
        return false;
    const size_t n = static_cast<size_t>(a.GetWidth()) * a.GetHeight();
    return memcmp(a.GetData(), b.GetData(), 3 * n) == 0 && (!a.HasAlpha() || memcmp(a.GetAlpha(), b.GetAlpha(), n) == 0);
}

} // namespace

TEST(MakeCachedImageName, DigestPrefixAndVersion)
{
    EXPECT_EQ(MakeCachedImageName("abc"), "ba7816bf8f01cfea414140de5dae2223.v05");
    EXPECT_EQ(MakeCachedImageName(""), "e3b0c44298fc1c149afbf4c8996fb924.v05");
    const wxString a = MakeCachedImageName("72|icon.vxvi|1234|2026-01-01|4|#FF0000");
    // 32 hexadecimal digits plus the four characters of ".v05".
    EXPECT_EQ(a.length(), 36u);
    EXPECT_EQ(a, MakeCachedImageName("72|icon.vxvi|1234|2026-01-01|4|#FF0000"));
    for (const char* changed : {"48|icon.vxvi|1234|2026-01-01|4|#FF0000", "72|icon.vxvi|1234|2026-01-02|4|#FF0000",
                                "72|icon.vxvi|1234|2026-01-01|4|#FF0001"})
        EXPECT_NE(a, MakeCachedImageName(changed)) << changed;
    // The identity text is digested as UTF-8.
    EXPECT_EQ(MakeCachedImageName(wxString(L"\u00e9")), "4a99557e4033c3539de2eb65472017ca.v05");
}

TEST_F(ThumbnailCacheTest, SavedImageLoadsBackExactly)
{
    wxImage thumbnail = Pattern(72, 72);
    const wxString name = MakeCachedImageName("identity");
    ASSERT_TRUE(SaveCachedImage(&thumbnail, name));
    EXPECT_EQ(TempDir::Read(m_dir.File(name.ToStdString())).substr(0, 8), "\x89PNG\r\n\x1a\n");
    wxImage loaded;
    ASSERT_TRUE(LoadCachedImage(&loaded, name));
    EXPECT_TRUE(SamePixels(loaded, thumbnail));

    // Saving again replaces the file.
    wxImage other = Filled(72, 72, 1, 2, 3, 99);
    ASSERT_TRUE(SaveCachedImage(&other, name));
    ASSERT_TRUE(LoadCachedImage(&loaded, name));
    EXPECT_TRUE(SamePixels(loaded, other));
    EXPECT_EQ(Files(), 1u);
}

TEST_F(ThumbnailCacheTest, MissingOrDamagedFileLeavesImageAlone)
{
    const wxImage original = Pattern(4, 4);
    wxImage image = original;
    EXPECT_FALSE(LoadCachedImage(&image, MakeCachedImageName("nothing here")));
    // IsSameAs compares the shared data pointer, not pixels, so this fails even if the image was
    // replaced by an equal copy.
    EXPECT_TRUE(image.IsSameAs(original));

    const wxString damaged = MakeCachedImageName("damaged");
    m_dir.Write(damaged.ToStdString(), "\x89PNG\r\n\x1a\nnot really");
    EXPECT_FALSE(LoadCachedImage(&image, damaged));
    EXPECT_TRUE(image.IsSameAs(original));

    EXPECT_FALSE(LoadCachedImage(nullptr, damaged));
    wxImage invalid;
    EXPECT_FALSE(SaveCachedImage(&invalid, MakeCachedImageName("invalid")));
    EXPECT_FALSE(SaveCachedImage(nullptr, MakeCachedImageName("invalid")));
    // The one file is the damaged one written above: failed loads do not remove it, and failed
    // saves leave nothing behind.
    EXPECT_EQ(Files(), 1u);
}

TEST_F(ThumbnailCacheTest, RendersOnMissAndReadsOnHit)
{
    int renders = 0;
    const auto render = [&] {
        ++renders;
        return Filled(8, 8, 10, 20, 30, 200);
    };
    const wxImage first = LoadOrRenderCachedImage("icon at 8", render);
    const wxImage second = LoadOrRenderCachedImage("icon at 8", render);
    EXPECT_EQ(renders, 1);
    EXPECT_TRUE(SamePixels(first, second));
    EXPECT_TRUE(wxFileExists(m_dir.File(MakeCachedImageName("icon at 8").ToStdString())));

    // A damaged file is rendered again and replaced.
    m_dir.Write(MakeCachedImageName("icon at 8").ToStdString(), "junk");
    EXPECT_TRUE(SamePixels(LoadOrRenderCachedImage("icon at 8", render), first));
    EXPECT_EQ(renders, 2);
    // The count staying at 2 shows that the second render was written over the junk and is now
    // read back.
    EXPECT_TRUE(SamePixels(LoadOrRenderCachedImage("icon at 8", render), first));
    EXPECT_EQ(renders, 2);
}

TEST_F(ThumbnailCacheTest, CacheOffNeitherReadsNorWrites)
{
    gbUseImageCache = false;
    int renders = 0;
    const auto render = [&] {
        ++renders;
        return Filled(8, 8, 10, 20, 30, 255);
    };
    LoadOrRenderCachedImage("a", render);
    EXPECT_EQ(Files(), 0u);

    wxImage stale = Filled(8, 8, 99, 99, 99, 255);
    // Saving directly works with the cache switched off; the switch governs
    // LoadOrRenderCachedImage. The stale red of 99 against the rendered 10 shows below that the
    // file was not read, and its unchanged bytes that it was not written.
    ASSERT_TRUE(SaveCachedImage(&stale, MakeCachedImageName("b")));
    const std::string before = TempDir::Read(m_dir.File(MakeCachedImageName("b").ToStdString()));
    const wxImage got = LoadOrRenderCachedImage("b", render);
    EXPECT_EQ(renders, 2);
    EXPECT_EQ(got.GetRed(0, 0), 10);
    EXPECT_EQ(TempDir::Read(m_dir.File(MakeCachedImageName("b").ToStdString())), before);
}
