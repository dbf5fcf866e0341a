#pragma once

// The style sheet and the demo page written next to a generated icon font:
// the style sheet declares the font for web pages and gives one class per
// glyph; the demo page explains its use and shows every glyph with its name
// and character code. Both follow the font tool files' text conventions
// (lines ending with a carriage return, UTF-8, an existing file replaced).

#include <ctime>

#include <wx/arrstr.h>
#include <wx/string.h>

// The glyph name of a glyph source: its file name without folder and last
// extension.
wxString VxFontGlyphName(const wxString& glyphFile);

// Writes the style sheet for the glyphs (one per entry, the first at
// startCode). False when the file cannot be opened.
bool VxWriteFontCSS(wxString path, wxString fontName, wxArrayString& glyphs, int startCode);

// The first index as typed asks for hexadecimal codes: it starts with "x"
// or "X".
bool VxFontStartIsHex(const wxString& startIndex);

// Writes the demo page, its codes in hexadecimal or decimal. False when the
// file cannot be opened.
bool VxWriteFontHTMLDemo(wxString path, wxString fontName, wxArrayString& glyphs, int startCode,
                         bool hexCodes);

// The same with the time shown and the code style given.
bool VxWriteFontHTMLDemoAt(wxString path, wxString fontName, wxArrayString& glyphs, int startCode,
                           bool hexCodes, std::time_t now);

// The text with &, <, >, " and ' replaced by character references.
wxString VxHtmlEscaped(const wxString& text);
