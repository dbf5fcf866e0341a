#pragma once

// Compressed blocks: the unit of deflated data inside the library's own files.
//
//   block:          u32 N (bytes that follow), u32 raw length, zlib stream
//   deflated form:  the block without its first field (N bytes)
//
// Integers are unsigned 32-bit little-endian. Returned buffers come from the C
// allocator and are released by the caller with free(); decompressed data has
// 10 spare bytes behind it so that a terminating zero can be appended.

#include <cstddef>
#include <cstdint>

class wxFile;
class wxMemoryBuffer;

// Deflates the data; the result holds the raw length then the zlib stream.
// *outLength (when given) receives N. Null on failure.
unsigned char* vxCompress(const void* data, size_t length, size_t* outLength = nullptr);

// Inflates a deflated form of N bytes. *outLength (when given) receives the
// inflated length, which may be below the announced raw length. Null on
// failure, including a stream that inflates to more than announced.
unsigned char* vxUncompress(const void* deflated, size_t length, size_t* outLength = nullptr);

// Writes one whole block at the file's position and flushes; returns the
// number of bytes written (zlib length + 8), 0 on failure.
size_t vxCompressToFile(const void* data, size_t length, wxFile* file);

// Replaces the buffer's content by one whole block; returns its size (zlib
// length + 8), 0 on failure (the buffer is then empty).
size_t vxCompressToBuffer(const void* data, size_t length, wxMemoryBuffer& buffer);

// Inflates the block at the start of the buffer into a new buffer stored in
// *outData; returns the inflated length, 0 on failure (then *outData is
// untouched). Empty data looks the same as a failure.
uint32_t vxUncompressFromBuffer(unsigned char** outData, const wxMemoryBuffer& buffer);

// Little-endian 32-bit field at the given bytes.
inline uint32_t vxReadLE32(const unsigned char* at)
{
    return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
           static_cast<uint32_t>(at[2]) << 16 | static_cast<uint32_t>(at[3]) << 24;
}

inline void vxWriteLE32(unsigned char* at, uint32_t value)
{
    at[0] = static_cast<unsigned char>(value);
    at[1] = static_cast<unsigned char>(value >> 8);
    at[2] = static_cast<unsigned char>(value >> 16);
    at[3] = static_cast<unsigned char>(value >> 24);
}
