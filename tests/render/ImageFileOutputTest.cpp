#include <gtest/gtest.h>

#include <wx/log.h>

#include "render/ImageFileOutput.h"
#include "support/TempDir.h"

#include <string>
#include <vector>

TEST(vxCopyFile, CopiesRestOfSourceInChunks)
{
    TempDir dir;
    std::string content;
    for (int i = 0; i < 10000; ++i)
        content += static_cast<char>(i * 7);
    wxFile source(dir.Write("src.bin", content));
    ASSERT_TRUE(source.IsOpened());
    ASSERT_EQ(source.Seek(100), 100);
    wxFile destination;
    ASSERT_TRUE(destination.Create(dir.File("dst.bin")));
    size_t count = 0;
    ASSERT_TRUE(vxCopyFile(source, destination, &count));
    destination.Close();
    EXPECT_EQ(count, content.size() - 100);
    EXPECT_EQ(TempDir::Read(dir.File("dst.bin")), content.substr(100));

    // A destination that refuses writes.
    wxLogNull quiet;
    ASSERT_EQ(source.Seek(0), 0);
    wxFile readOnly(dir.File("dst.bin"), wxFile::read);
    EXPECT_FALSE(vxCopyFile(source, readOnly, &count));
}

TEST(vxLoadFile, ReadsWholeFile)
{
    TempDir dir;
    wxFile file(dir.Write("a.bin", std::string("\0\1\2abc", 6)));
    file.Seek(3);
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(vxLoadFile(file, bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), std::string("\0\1\2abc", 6));

    wxFile empty(dir.Write("empty.bin", ""));
    ASSERT_TRUE(vxLoadFile(empty, bytes));
    EXPECT_TRUE(bytes.empty());

    wxFile closed;
    bytes.assign(3, 1);
    wxLogNull quiet;
    EXPECT_FALSE(vxLoadFile(closed, bytes));
    EXPECT_TRUE(bytes.empty());
}
