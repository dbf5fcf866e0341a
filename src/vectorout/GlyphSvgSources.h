#pragma once

// Glyph drawings for icon fonts. The font tool imports every path of a glyph
// source as an outline to fill, whatever its paint, so a glyph source must
// hold nothing but filled paths: no basic shapes, no strokes, no clipping,
// and no geometry that draws nothing.

#include <wx/string.h>

// Rewrites a composed SVG text into a glyph source, "" when it cannot be read:
// - "clipPath" and "mask" elements and the attributes that use them go;
// - shapes that paint nothing are dropped: no fill (missing, "none" or
//   transparent) and no stroke (missing, "none", transparent or of width 0),
//   or hidden by "display" none or an opacity of 0, their own or a group's.
//   A missing fill counts as none here, as it does for the geometric cut,
//   which leaves exactly such shapes without a fill;
// - every other shape becomes a "path" with its own transform applied: its
//   fill area, then the outline of its stroke filled with the stroke paint;
// - no stroke attribute remains, on shapes or groups.
// Elements inside "defs" and elements other than shapes and groups are kept.
wxString VxGlyphSvgText(const wxString& composed);
