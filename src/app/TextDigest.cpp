/*
 * Computes SHA-256 and CRC-32 over raw bytes and writes either as lower-case hexadecimal text. The
 * two string functions take the same path: DigestBytes turns the text into bytes, the digest
 * function runs over them, and Hex formats the result. calc_sha_256 feeds full 64-byte chunks and
 * then the padded rest to CompressChunk, which updates the running state. The state shared between
 * calls is the CRC table, which vxcrc32 fills before its first lookup.
 */
#include "app/TextDigest.h"

#include <cstring>
#include <mutex>
#include <string>

namespace {

// UTF-8 bytes of the text up to its first zero byte; empty when the text
// cannot be converted.
std::string DigestBytes(const wxString& text)
{
    // Surrogates and values beyond U+10FFFF have no UTF-8 form.
    for (const wxUniChar c : text) {
        // Refused text yields no bytes, so its digest equals that of the empty text; this includes
        // text holding bytes marked by VxTextFromArgumentBytes, which are lone surrogates.
        const wxUint32 code = c.GetValue();
        if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return std::string();
    }
    const wxScopedCharBuffer bytes = text.utf8_str();
    if (!bytes.data())
        return std::string();
    return std::string(bytes.data(), std::strlen(bytes.data()));
}

wxString Hex(const uint8_t* bytes, size_t count)
{
    static const char digits[] = "0123456789abcdef";
    std::string out(count * 2, '0');
    for (size_t i = 0; i < count; ++i) {
        out[2 * i] = digits[bytes[i] >> 4];
        out[2 * i + 1] = digits[bytes[i] & 15];
    }
    return wxString::FromAscii(out.c_str());
}

const uint32_t kRoundConstants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

// bits must be from 1 to 31: a shift by 32 is undefined for a 32-bit value.
inline uint32_t RotateRight(uint32_t value, int bits)
{
    return (value >> bits) | (value << (32 - bits));
}

void CompressChunk(uint32_t state[8], const uint8_t chunk[64])
{
    uint32_t w[64];
    for (int i = 0; i < 16; ++i) {
        w[i] = static_cast<uint32_t>(chunk[4 * i]) << 24 | static_cast<uint32_t>(chunk[4 * i + 1]) << 16 |
               static_cast<uint32_t>(chunk[4 * i + 2]) << 8 | static_cast<uint32_t>(chunk[4 * i + 3]);
    }
    for (int i = 16; i < 64; ++i) {
        const uint32_t s0 = RotateRight(w[i - 15], 7) ^ RotateRight(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const uint32_t s1 = RotateRight(w[i - 2], 17) ^ RotateRight(w[i - 2], 19) ^ (w[i - 2] >> 10);
        // Each new word needs those 2, 7, 15 and 16 places back, so the loop must run upwards.
        // Sums wrap modulo 2^32, as the algorithm expects.
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
    for (int i = 0; i < 64; ++i) {
        const uint32_t s1 = RotateRight(e, 6) ^ RotateRight(e, 11) ^ RotateRight(e, 25);
        const uint32_t choose = (e & f) ^ (~e & g);
        const uint32_t t1 = h + s1 + choose + kRoundConstants[i] + w[i];
        const uint32_t s0 = RotateRight(a, 2) ^ RotateRight(a, 13) ^ RotateRight(a, 22);
        const uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
        const uint32_t t2 = s0 + majority;
        // The shift runs from h back to a so that each variable takes its neighbour's old value; e
        // must read d before d is overwritten.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
    state[5] += f;
    state[6] += g;
    state[7] += h;
}

uint32_t gCrcTable[256];
std::once_flag gCrcTableFilled;

} // namespace

void calc_sha_256(uint8_t hash[32], const void* input, size_t length)
{
    uint32_t state[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                         0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    const auto* bytes = static_cast<const uint8_t*>(input);
    // A null input counts as empty, whatever length says.
    size_t remaining = bytes ? length : 0;
    while (remaining >= 64) {
        CompressChunk(state, bytes);
        bytes += 64;
        remaining -= 64;
    }
    // Padding: a 1 bit, zeros, then the message length in bits (big-endian)
    // in the last 8 bytes of the final chunk.
    uint8_t tail[128] = {};
    if (remaining > 0)
        std::memcpy(tail, bytes, remaining);
    tail[remaining] = 0x80;
    // The 0x80 byte and the 8 length bytes must fit after the rest: 55 + 1 + 8 = 64 fills one
    // chunk, while 56 needs a second.
    const size_t tailLength = remaining < 56 ? 64 : 128;
    const uint64_t bits = static_cast<uint64_t>(bytes ? length : 0) * 8;
    // The least significant byte goes last: for 3 bytes of input, bits is 24 and lands in
    // tail[63].
    for (int i = 0; i < 8; ++i)
        tail[tailLength - 1 - i] = static_cast<uint8_t>(bits >> (8 * i));
    CompressChunk(state, tail);
    if (tailLength == 128)
        CompressChunk(state, tail + 64);
    for (int i = 0; i < 8; ++i) {
        hash[4 * i] = static_cast<uint8_t>(state[i] >> 24);
        hash[4 * i + 1] = static_cast<uint8_t>(state[i] >> 16);
        hash[4 * i + 2] = static_cast<uint8_t>(state[i] >> 8);
        hash[4 * i + 3] = static_cast<uint8_t>(state[i]);
    }
}

wxString MakeSha256StringFromString(const wxString& text)
{
    const std::string bytes = DigestBytes(text);
    uint8_t hash[32];
    calc_sha_256(hash, bytes.data(), bytes.size());
    return Hex(hash, sizeof hash);
}

void make_crc_table()
{
    for (uint32_t n = 0; n < 256; ++n) {
        // Each entry is what eight single-bit steps make of n, so vxcrc32 can handle a whole byte
        // with one lookup.
        uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        gCrcTable[n] = c;
    }
}

uint32_t vxcrc32(uint32_t crc, const unsigned char* bytes, size_t length)
{
    if (!bytes)
        return 0;
    // Several threads may make the first call at once; call_once holds them back until the table
    // is full.
    std::call_once(gCrcTableFilled, make_crc_table);
    // Inverting here undoes the inversion of the previous return, which lets a CRC continue: the
    // value for "a" passed in with "bc" gives the value for "abc".
    crc = ~crc;
    for (size_t i = 0; i < length; ++i)
        crc = gCrcTable[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

wxString MakeCrc32StringFromString(const wxString& text)
{
    const std::string bytes = DigestBytes(text);
    const uint32_t crc = vxcrc32(0, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    // The value for "abc" is 0x352441c2; taking its low byte first gives c2 41 24 35.
    const uint8_t order[4] = {static_cast<uint8_t>(crc), static_cast<uint8_t>(crc >> 8),
                              static_cast<uint8_t>(crc >> 16), static_cast<uint8_t>(crc >> 24)};
    return Hex(order, 4);
}
