/*
 * Checks the zlib compression helpers against blocks built by a separate writer,
 * fixtures::PackBlock. A block starts with a four-byte block length, followed by the four-byte raw
 * length and the zlib stream. vxCompress and vxUncompress work on the form without the block
 * length, which is why the tests cut four bytes off a packed block, while the buffer and file
 * functions handle whole blocks. Memory returned by the helpers is released with std::free, mostly
 * through Own.
 */
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <wx/buffer.h>
#include <wx/file.h>

#include "app/Compression.h"
#include "fixtures/LibraryFixtures.h"
#include "support/TempDir.h"

namespace {

using CBuffer = std::unique_ptr<unsigned char, decltype(&std::free)>;

// Takes over the pointer. A null from a failed call is fine, because unique_ptr doesn't run its
// deleter on null.
CBuffer Own(unsigned char* p)
{
    return CBuffer(p, &std::free);
}

// A block whose raw length field announces a different length than the
// stream holds.
std::string BlockAnnouncing(const std::string& raw, uint32_t announced)
{
    std::string block = fixtures::PackBlock(raw);
    // Offset 4 skips the block length. Only the raw length changes, so a rejection can come from
    // nothing but the mismatch with the stream.
    vxWriteLE32(reinterpret_cast<unsigned char*>(&block[4]), announced);
    return block;
}

// AppendData copies the bytes, so the string may be a temporary.
wxMemoryBuffer Buffer(const std::string& bytes)
{
    wxMemoryBuffer buffer;
    buffer.AppendData(bytes.data(), bytes.size());
    return buffer;
}

} // namespace

TEST(Compression, CompressAndUncompressRoundTrip)
{
    // The last text needs its explicit length: it starts with a zero byte, at which a plain
    // literal would end.
    const std::string texts[] = {"", "a", "<svg width=\"320\"/>", std::string(100000, 'x'),
                                 std::string("\0\1\2\3", 4)};
    for (const std::string& text : texts) {
        size_t deflatedLength = 0;
        CBuffer deflated = Own(vxCompress(text.data(), text.size(), &deflatedLength));
        ASSERT_TRUE(deflated);
        EXPECT_EQ(vxReadLE32(deflated.get()), text.size());
        // Starts at a wrong value so that the empty text, whose length is 0, proves the length was
        // really written.
        size_t inflatedLength = 99;
        CBuffer inflated = Own(vxUncompress(deflated.get(), deflatedLength, &inflatedLength));
        ASSERT_TRUE(inflated) << text.size();
        EXPECT_EQ(inflatedLength, text.size());
        EXPECT_EQ(std::string(reinterpret_cast<char*>(inflated.get()), inflatedLength), text);
        inflated.get()[inflatedLength] = 0; // the spare bytes take a terminator
    }
}

TEST(Compression, CompressedFormMatchesTheIndependentWriter)
{
    const std::string text = "<svg><path d=\"M0 0L10 10\"/></svg>";
    size_t deflatedLength = 0;
    CBuffer deflated = Own(vxCompress(text.data(), text.size(), &deflatedLength));
    ASSERT_TRUE(deflated);
    const std::string block = fixtures::PackBlock(text);
    // Equal bytes, not just equal content after inflating, so both writers must also use zlib with
    // the same settings.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(deflated.get()), deflatedLength), block.substr(4));
}

TEST(Compression, UncompressRejectsDamagedForms)
{
    const std::string good = fixtures::PackBlock("hello hello hello").substr(4);
    // The third case announces 5 bytes for a stream of 17. The fourth holds 4 length bytes and 7
    // of text, and its size of 11 is spelled out because of the zeros inside.
    const struct {
        const char* what;
        std::string form;
    } cases[] = {
        {"shorter than the raw length field", good.substr(0, 3)},
        {"stream cut off", good.substr(0, good.size() - 3)},
        {"stream inflates to more than announced", BlockAnnouncing("hello hello hello", 5).substr(4)},
        {"not a zlib stream", std::string("\x05\0\0\0garbage", 11)},
        {"raw length only", good.substr(0, 4)},
    };
    for (const auto& c : cases) {
        // A failed call must leave the length alone, and 77 would reveal a write.
        size_t length = 77;
        EXPECT_EQ(vxUncompress(c.form.data(), c.form.size(), &length), nullptr) << c.what;
        EXPECT_EQ(length, 77u) << c.what;
    }
    EXPECT_EQ(vxUncompress(nullptr, 10, nullptr), nullptr);
}

TEST(Compression, UncompressAcceptsAStreamShorterThanAnnounced)
{
    // The raw length acts as an upper limit: with 50 announced and 3 inflated the call succeeds
    // and reports the 3.
    const std::string form = BlockAnnouncing("abc", 50).substr(4);
    size_t length = 0;
    CBuffer data = Own(vxUncompress(form.data(), form.size(), &length));
    ASSERT_TRUE(data);
    EXPECT_EQ(length, 3u);
    EXPECT_EQ(std::memcmp(data.get(), "abc", 3), 0);
}

TEST(Compression, HugeAnnouncedLengthWithTinyStreamDoesNotAllocateIt)
{
    // The announced length is 4 GiB less one byte, and the result must still be the three bytes of
    // the stream.
    const std::string form = BlockAnnouncing("abc", 0xFFFFFFFFu).substr(4);
    size_t length = 0;
    CBuffer data = Own(vxUncompress(form.data(), form.size(), &length));
    ASSERT_TRUE(data);
    EXPECT_EQ(length, 3u);
}

TEST(Compression, CompressToBufferReplacesTheBuffersContent)
{
    wxMemoryBuffer buffer;
    // Old content makes a difference visible: if the block were appended, the buffer's length
    // would exceed the returned count.
    buffer.AppendData("old content that is longer than nothing", 39);
    const std::string text = "<svg/>";
    const size_t written = vxCompressToBuffer(text.data(), text.size(), buffer);
    // Two four-byte length fields take 8 bytes, so anything beyond them is the stream.
    ASSERT_GT(written, 8u);
    EXPECT_EQ(buffer.GetDataLen(), written);
    const std::string block(static_cast<const char*>(buffer.GetData()), buffer.GetDataLen());
    EXPECT_EQ(block, fixtures::PackBlock(text));

    unsigned char* out = nullptr;
    EXPECT_EQ(vxUncompressFromBuffer(&out, buffer), text.size());
    CBuffer owned = Own(out);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out), text.size()), text);
}

TEST(Compression, UncompressFromBufferRejectsBadBlocks)
{
    const std::string good = fixtures::PackBlock("content");
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty buffer", ""},
        {"zero block length", std::string(8, '\0')},
        {"block length below 4", std::string("\x03\0\0\0\0\0\0\0", 8)},
        {"block longer than the buffer", good.substr(0, good.size() - 1)},
        {"empty data", fixtures::PackBlock("")},
        {"more than announced", BlockAnnouncing("content", 2)},
    };
    for (const auto& c : cases) {
        // The pointer's own address serves as a non-null marker that is never read through; a
        // failed call must leave it as it was. The valid block with empty data also returns 0, so
        // the result alone doesn't tell it from a damaged one.
        unsigned char* out = reinterpret_cast<unsigned char*>(&out);
        unsigned char* const before = out;
        EXPECT_EQ(vxUncompressFromBuffer(&out, Buffer(c.bytes)), 0u) << c.what;
        EXPECT_EQ(out, before) << c.what;
    }
}

TEST(Compression, CompressToFileWritesOneBlockAtThePosition)
{
    TempDir tmp;
    const std::string path = tmp.File("block.bin");
    const std::string text = "<svg width=\"10\"/>";
    {
        // The inner scope closes the file before it is read back below.
        wxFile file(path, wxFile::write);
        ASSERT_TRUE(file.IsOpened());
        // Four bytes written first show that the block goes to the current position and not to the
        // start of the file.
        ASSERT_EQ(file.Write("VXVI", 4), 4u);
        const size_t written = vxCompressToFile(text.data(), text.size(), &file);
        EXPECT_EQ(written, fixtures::PackBlock(text).size());
    }
    EXPECT_EQ(TempDir::Read(path), fixtures::MakeVxvi(text));
    EXPECT_EQ(vxCompressToFile(text.data(), text.size(), nullptr), 0u);
}
