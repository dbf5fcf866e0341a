#pragma once

// Fixed-length hexadecimal digests of texts. The text is digested as UTF-8
// bytes up to its first zero byte.

#include <cstddef>
#include <cstdint>

#include <wx/string.h>

// SHA-256 as 64 lower-case hexadecimal digits. A text that cannot be
// converted to UTF-8 is digested as the empty text.
wxString MakeSha256StringFromString(const wxString& text);

// SHA-256 (FIPS 180-4) of any byte string.
void calc_sha_256(uint8_t hash[32], const void* input, size_t length);

// CRC-32 (zlib and PNG) as 8 lower-case hexadecimal digits, least
// significant byte first: "abc" gives "c2412435".
wxString MakeCrc32StringFromString(const wxString& text);

// The CRC-32 continued over the bytes; a first call with 0 gives the usual
// CRC. 0 when the bytes are null.
uint32_t vxcrc32(uint32_t crc, const unsigned char* bytes, size_t length);

// Fills the CRC table; vxcrc32 does it itself on first use.
void make_crc_table();
