#pragma once

// Reading library drawings (".vxvi" compressed vector icons and plain SVG
// files) into the toolkit's XML document model, ready for the rewriting
// passes: style sheets become attributes and every shape that would draw
// with the implicit default paint gets an explicit black fill, so the
// recolouring passes find a colour on every shape that draws.

#include <cstddef>
#include <string>

#include <wx/string.h>
#include <wx/xml/xml.h>

// True when the document now holds the drawing of the file. Nothing is
// reported; on failure the caller discards the document.
bool VxLoadSvgSource(wxString path, wxXmlDocument* document);
// The same, saying why a drawing was refused: "not found", "cannot be read",
// "too large", "too deeply nested", "damaged", "not an SVG drawing"...
bool VxLoadSvgSource(wxString path, wxXmlDocument* document, wxString& reason);
extern const char* const kVxNotSvgReason;        // "not an SVG drawing"
extern const char* const kVxTooManyPointsReason; // "too many path points"
// The most path and polygon points one drawing may hold.
constexpr size_t kVxMaxDrawingPoints = 1000000;

// The bytes of a plain SVG file, read only when the file is within the limit
// on a drawing's text (kVxMaxXmlBytes), which is looked at before anything
// is read. False with the reason ("not found", "cannot be read", "too
// large"), which is also kept as this thread's last load failure.
bool VxReadSvgFileBytes(const wxString& path, std::string& bytes, wxString& reason);

// Whether a drawing's text holds more path and polygon points than one
// drawing may: the count a loaded drawing is refused by ("too many path
// points"), made on the text without building its tree.
bool VxSvgTextHasTooManyPoints(const std::string& text);

// Gives shapes (at any depth below the node) that have neither a fill nor a
// stroke of their own the fill "#000000".
void VxEnsureSvgDefaultColorsOnNode(wxXmlNode* node);
void VxEnsureSvgDefaultColors(wxXmlDocument* document);

// Writes the drawing of a compressed vector icon as a new plain SVG file at
// the icon's nominal size (one tenth of the stored coordinates). Never
// replaces an existing file; false, with no file left behind, on any failure.
bool ExtractVxviToSvg(wxString sourcePath, wxString targetPath);
