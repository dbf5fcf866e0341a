/*
 * Runs VxInitLibraryFolders inside a temporary folder and checks three results together: the
 * global path strings, the folders on disk and the entries written to the configuration. The cases
 * differ in what the configuration holds beforehand: nothing, stored roots, or empty roots,
 * followed by a call with no configuration at all. In each test the LibraryFolder object comes
 * first, because its destructor puts the previous stock and custom roots back.
 */
#include <string>

#include <gtest/gtest.h>

#include "LibraryTestSupport.h"
#include "app/FolderOptions.h"
#include "library/LibraryFolders.h"

namespace {

bool IsFolder(const wxString& path)
{
    return wxDirExists(path);
}

} // namespace

TEST(LibraryFolders, FirstRunCreatesAndRecordsTheDefaults)
{
    LibraryFolder lib;
    wxFileConfig& config = lib.UseConfig();
    const wxString data = lib.Path("local/");
    const wxString roaming = lib.Path("roaming/");
    // Passed without a trailing slash, unlike the other two; the result must still be
    // "Documents/Icons" with one separator.
    const wxString documents = lib.Path("Documents");

    VxInitLibraryFolders(&config, data, roaming, documents);
    EXPECT_EQ(gsAppDataImageCacheDir, lib.Path("local/ImageCache/"));
    EXPECT_EQ(gsStockIconsRootPathname, lib.Path("roaming/Stock Icons"));
    EXPECT_EQ(gsCustomIconsRootPathname, lib.Path("Documents/Icons"));
    EXPECT_TRUE(IsFolder(gsAppDataImageCacheDir));
    EXPECT_TRUE(IsFolder(gsStockIconsRootPathname));
    EXPECT_TRUE(IsFolder(gsCustomIconsRootPathname));
    // The empty default makes a missing key fail the comparison, so these reads prove the paths
    // were recorded. The cache path keeps its trailing slash, whereas the two roots have none.
    EXPECT_EQ(config.Read("Folders/ImageCache", wxString()), gsAppDataImageCacheDir);
    EXPECT_EQ(config.Read("Folders/StockIconsRootPathname", wxString()), gsStockIconsRootPathname);
    EXPECT_EQ(config.Read("Folders/CustomIconsRootPathname", wxString()),
              gsCustomIconsRootPathname);
}

TEST(LibraryFolders, StoredRootsAreUsedAsTheyStand)
{
    LibraryFolder lib;
    // Neither path is created here, so the checks below can tell whether the call made them.
    const std::string stock = lib.Root() + "/elsewhere/stock";
    const std::string custom = lib.Root() + "/elsewhere/custom";
    wxFileConfig& config = lib.UseConfig("[Folders]\nStockIconsRootPathname=" + stock +
                                         "\nCustomIconsRootPathname=" + custom +
                                         "\nImageCache=/old/cache/\n");

    VxInitLibraryFolders(&config, lib.Path("local"), lib.Path("roaming/"), lib.Path("Documents/"));
    EXPECT_EQ(gsStockIconsRootPathname, wxString::FromUTF8(stock));
    EXPECT_EQ(gsCustomIconsRootPathname, wxString::FromUTF8(custom));
    // A stored root is taken over even when its folder does not exist, and it is not created. The
    // default stock folder is not created beside it either.
    EXPECT_FALSE(IsFolder(gsStockIconsRootPathname));
    EXPECT_FALSE(IsFolder(gsCustomIconsRootPathname));
    EXPECT_FALSE(IsFolder(lib.Path("roaming/Stock Icons")));
    // The cache folder is always the current one, and recorded as such.
    EXPECT_EQ(gsAppDataImageCacheDir, lib.Path("local/ImageCache/"));
    EXPECT_EQ(config.Read("Folders/ImageCache", wxString()), gsAppDataImageCacheDir);
}

TEST(LibraryFolders, EmptyStoredRootsGetTheDefaults)
{
    LibraryFolder lib;
    // Both keys exist but hold nothing, which has to count the same as not being stored.
    wxFileConfig& config =
        lib.UseConfig("[Folders]\nStockIconsRootPathname=\nCustomIconsRootPathname=\n");
    VxInitLibraryFolders(&config, lib.Path("local/"), lib.Path("roaming/"), lib.Path("Documents/"));
    EXPECT_EQ(gsStockIconsRootPathname, lib.Path("roaming/Stock Icons"));
    EXPECT_EQ(gsCustomIconsRootPathname, lib.Path("Documents/Icons"));
    EXPECT_EQ(config.Read("Folders/CustomIconsRootPathname", wxString()),
              lib.Path("Documents/Icons"));

    // Without a configuration the defaults come from the arguments alone: the stock root moves to
    // roaming2, although the call before had settled on roaming. The folders are still created.
    VxInitLibraryFolders(nullptr, lib.Path("other/"), lib.Path("roaming2/"), lib.Path("Docs"));
    EXPECT_EQ(gsAppDataImageCacheDir, lib.Path("other/ImageCache/"));
    EXPECT_EQ(gsStockIconsRootPathname, lib.Path("roaming2/Stock Icons"));
    EXPECT_TRUE(IsFolder(gsCustomIconsRootPathname));
}
