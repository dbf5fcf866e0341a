/*
 * Carries argument bytes into a wxString without losing the invalid ones, and writes control
 * characters and such bytes as visible text. VxTextFromArgumentBytes marks each byte that
 * DecodeUtf8 refuses; VxHasBytesNotUtf8 and VxEscapeControlCharacters recognise the marks through
 * IsKeptByte, so all three depend on the same kByteMark offset.
 */
#include "app/TerminalText.h"

#include <cstring>

namespace {

constexpr wxUint32 kByteMark = 0xDC00;

// Only 0x80 to 0xFF can be marked, because DecodeUtf8 accepts every byte below 0x80 on its own.
bool IsKeptByte(wxUint32 code)
{
    return code >= kByteMark + 0x80 && code <= kByteMark + 0xFF;
}

// The length of the UTF-8 sequence at the bytes and its code point; 0 when
// the bytes there are no UTF-8 (overlong forms and surrogates included).
size_t DecodeUtf8(const unsigned char* s, size_t available, wxUint32& code)
{
    const unsigned char lead = s[0];
    size_t length;
    wxUint32 least;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        least = 0x10000;
    } else {
        return 0;
    }
    if (length > available)
        return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((s[i] & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (s[i] & 0x3F);
    }
    // The lead byte alone does not rule out every bad form: E0 80 80 decodes to 0, below least,
    // and F4 90 80 80 to 0x110000.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

wxString VxTextFromArgumentBytes(const char* bytes)
{
    const auto* s = reinterpret_cast<const unsigned char*>(bytes);
    const size_t length = std::strlen(bytes);
    wxString text;
    text.reserve(length);
    for (size_t i = 0; i < length;) {
        wxUint32 code = 0;
        const size_t used = DecodeUtf8(s + i, length - i, code);
        if (used == 0) {
            // Only one byte is passed over, so the next is tried as a fresh start: E2 41 becomes
            // U+DCE2 and then "A".
            text += wxUniChar(kByteMark + s[i]);
            ++i;
        } else {
            text += wxUniChar(code);
            i += used;
        }
    }
    return text;
}

bool VxHasBytesNotUtf8(const wxString& text)
{
    for (const wxUniChar c : text)
        if (IsKeptByte(c.GetValue()))
            return true;
    return false;
}

wxString VxEscapeControlCharacters(const wxString& text, bool keepLineFeeds)
{
    wxString escaped;
    escaped.reserve(text.length());
    for (const wxUniChar c : text) {
        const wxUint32 code = c.GetValue();
        // This test comes first, since a line feed is also below 0x20 and would be escaped.
        if (keepLineFeeds && code == '\n')
            escaped += c;
        else if (code < 0x20 || (code >= 0x7F && code <= 0x9F))
            escaped += wxString::Format("\\x%02X", code);
        else if (IsKeptByte(code))
            escaped += wxString::Format("\\x%02X", code - kByteMark);
        else
            escaped += c;
    }
    return escaped;
}
