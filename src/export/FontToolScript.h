#pragma once

// The two text files handed to FontForge for every icon font: the script
// "svgtofonts", which builds a font from SVG glyph sources, and the settings
// file "default.json", which names the font, lists its glyphs and the font
// files to produce. Every line of these files ends with a single carriage
// return; the text is UTF-8 without byte-order mark; an existing file of the
// same path is replaced.

#include <ctime>

#include <wx/string.h>
#include <wx/textfile.h>

// Starts a text file at path for lines added with the Mac line type. Nothing
// is written before VxFinishFontTextFile, which puts a new file in place of
// whatever is there (a link is replaced, never followed). Null when the
// path's folder does not exist.
wxTextFile* VxCreateFontTextFile(const wxString& path);

// Writes every collected line of the file with its own line end, closes it and
// disposes of it. False when the text could not be written.
bool VxFinishFontTextFile(wxTextFile* file);

// The status the script ends with when the Python running it has no FontForge
// module (a plain Python; FontForge's own program always has it).
constexpr int kFontScriptWithoutModule = 100;

// Writes the script. False when the file cannot be opened.
bool VxWriteFontForgeScript(wxString path);

// Creates the settings file and adds its head, up to the opening of the glyph
// list. The caller adds one glyph entry line per glyph (AddLine with
// wxTextFileType_Mac) and hands the file to VxFontForgeJSONEnd. Null when the
// file cannot be opened. The font name is escaped for JSON strings.
wxTextFile* VxFontForgeJSONStart(wxString path, wxString fontName, int em);

// Adds the closing members, writes and closes the settings file and disposes
// of it. False with a null file. The unique identifier of the name records
// takes the current time.
bool VxFontForgeJSONEnd(wxTextFile* file, wxString fontName);

// The same with the time given (seconds since 1970-01-01 00:00 UTC).
bool VxFontForgeJSONEndAt(wxTextFile* file, wxString fontName, std::time_t now);

// The text as a JSON string literal, quotes included.
wxString VxJsonQuoted(const wxString& text);
