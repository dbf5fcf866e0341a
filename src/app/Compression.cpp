/*
 * Packs memory into zlib streams that carry their own lengths, and unpacks them again. vxCompress
 * and vxUncompress handle the deflated form; the file and buffer writers put a count of its bytes
 * in front, and vxUncompressFromBuffer checks that count and steps over it before inflating. The
 * deflated and inflated data travel in malloc memory, which the writers free themselves and the
 * other functions hand to the caller. No state is kept between calls.
 */
#include "app/Compression.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <wx/buffer.h>
#include <wx/file.h>

#include <zlib.h>

namespace {

// Room for the largest zlib stream that compress() may produce.
size_t DeflateSpace(size_t length)
{
    // 1000 bytes get 1000 + 10 + 12 = 1022; the constant leaves room for the stream's framing when
    // the input is tiny or empty.
    return length + length / 100 + 12;
}

// Largest output a zlib stream of this many bytes can inflate to: deflate
// cannot do better than about 1032:1. Used only to avoid allocating what an
// announced raw length claims when the stream cannot possibly fill it.
size_t InflateBound(size_t streamLength)
{
    // Keeps the multiplication below from wrapping. A stream of 10 bytes gives 10 * 1040 + 64 =
    // 10464.
    const size_t limit = std::numeric_limits<size_t>::max() / 2048;
    return streamLength > limit ? std::numeric_limits<size_t>::max() / 2 : streamLength * 1040 + 64;
}

} // namespace

unsigned char* vxCompress(const void* data, size_t length, size_t* outLength)
{
    // Null data is accepted with length 0. The upper limit is there because the raw length is
    // stored in 32 bits.
    if ((!data && length > 0) || length > std::numeric_limits<uint32_t>::max())
        return nullptr;
    const size_t space = DeflateSpace(length);
    auto* buffer = static_cast<unsigned char*>(std::malloc(4 + space));
    if (!buffer)
        return nullptr;
    static const unsigned char empty = 0;
    uLongf zlen = static_cast<uLongf>(space);
    // zlen goes in as the room available and comes back as the stream's size. The stream starts at
    // offset 4, behind the raw length.
    if (compress(buffer + 4, &zlen, data ? static_cast<const Bytef*>(data) : &empty,
                 static_cast<uLong>(length)) != Z_OK) {
        std::free(buffer);
        return nullptr;
    }
    vxWriteLE32(buffer, static_cast<uint32_t>(length));
    if (outLength)
        *outLength = static_cast<size_t>(zlen) + 4;
    return buffer;
}

unsigned char* vxUncompress(const void* deflated, size_t length, size_t* outLength)
{
    if (!deflated || length < 4)
        return nullptr;
    const auto* bytes = static_cast<const unsigned char*>(deflated);
    const size_t announced = vxReadLE32(bytes);
    const size_t streamLength = length - 4;
    // The buffer holds the announced length, unless the stream is far too
    // short to ever fill it; the inflated length can never exceed the bound.
    const size_t capacity = std::min(announced, InflateBound(streamLength));
    // The 10 spare bytes are left out of the capacity told to zlib, so inflating never uses them.
    auto* out = static_cast<unsigned char*>(std::malloc(capacity + 10));
    if (!out)
        return nullptr;
    uLongf produced = static_cast<uLongf>(capacity);
    // A stream that needs more than the capacity makes uncompress() fail instead of being cut off.
    if (uncompress(out, &produced, bytes + 4, static_cast<uLong>(streamLength)) != Z_OK) {
        std::free(out);
        return nullptr;
    }
    if (outLength)
        *outLength = static_cast<size_t>(produced);
    return out;
}

size_t vxCompressToFile(const void* data, size_t length, wxFile* file)
{
    if (!file || !file->IsOpened())
        return 0;
    size_t deflatedLength = 0;
    unsigned char* deflated = vxCompress(data, length, &deflatedLength);
    if (!deflated)
        return 0;
    unsigned char header[4];
    // The count covers the raw length and the stream but not itself: a 50-byte stream gives 54
    // here and 58 as the result.
    vxWriteLE32(header, static_cast<uint32_t>(deflatedLength));
    const bool ok = file->Write(header, 4) == 4 &&
                    file->Write(deflated, deflatedLength) == deflatedLength && file->Flush();
    std::free(deflated);
    return ok ? deflatedLength + 4 : 0;
}

size_t vxCompressToBuffer(const void* data, size_t length, wxMemoryBuffer& buffer)
{
    buffer.SetDataLen(0);
    size_t deflatedLength = 0;
    unsigned char* deflated = vxCompress(data, length, &deflatedLength);
    if (!deflated)
        return 0;
    const size_t blockLength = deflatedLength + 4;
    // Growing may move the memory, so the data pointer is fetched only afterwards.
    if (buffer.GetBufSize() < blockLength)
        buffer.SetBufSize(blockLength + 1024);
    auto* out = static_cast<unsigned char*>(buffer.GetData());
    vxWriteLE32(out, static_cast<uint32_t>(deflatedLength));
    std::memcpy(out + 4, deflated, deflatedLength);
    buffer.SetDataLen(blockLength);
    std::free(deflated);
    return blockLength;
}

uint32_t vxUncompressFromBuffer(unsigned char** outData, const wxMemoryBuffer& buffer)
{
    if (!outData)
        return 0;
    const size_t available = buffer.GetDataLen();
    if (available < 4)
        return 0;
    const auto* bytes = static_cast<const unsigned char*>(buffer.GetData());
    const size_t blockLength = vxReadLE32(bytes);
    // At least 4 bytes are known to be available, so the subtraction cannot wrap. Bytes behind the
    // block are ignored.
    if (blockLength < 4 || available - 4 < blockLength)
        return 0;
    size_t inflated = 0;
    unsigned char* data = vxUncompress(bytes + 4, blockLength, &inflated);
    if (!data)
        return 0;
    // A result of 0 tells the caller that there is nothing to free, so the empty allocation is
    // released here.
    if (inflated == 0) {
        std::free(data);
        return 0;
    }
    *outData = data;
    return static_cast<uint32_t>(inflated);
}
