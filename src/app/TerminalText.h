#pragma once

// Text that reaches a terminal: names from documents and paths from the
// command line may hold control characters (an escape sequence would act on
// the terminal, a line feed would break a one-line message apart) and bytes
// that are not UTF-8. Each shows as "\x" and two hexadecimal digits.

#include <wx/string.h>

// A byte of an argument that is not UTF-8 is kept in its text as the
// character U+DC00 + the byte (a lone surrogate, which no UTF-8 text holds),
// so the text says which bytes they were.
wxString VxTextFromArgumentBytes(const char* bytes);
// True when the text holds such a byte.
bool VxHasBytesNotUtf8(const wxString& text);

// The text with every control character (C0, DEL, C1) and every byte kept
// from an argument that is not UTF-8 written "\xNN"; line feeds are kept when
// asked for.
wxString VxEscapeControlCharacters(const wxString& text, bool keepLineFeeds = false);
