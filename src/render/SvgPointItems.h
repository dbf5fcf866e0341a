#pragma once

// Tokenizer of SVG point lists written as "x,y" items separated by white
// space. It lives below the geometry and composition layers so that the
// clipping glue, which reads polygon and polyline points, can use it.

// Size of each buffer the caller gives; a longer coordinate is cut to
// kVxPointItemBufferSize - 1 characters (the rest of it is skipped).
constexpr int kVxPointItemBufferSize = 64;

// Reads one item at text: white space is skipped; when the next character is
// a digit, "+", "-" or ".", the characters up to the next "," (or the end) go
// into first, the "," is skipped and the characters up to the next white
// space (or the end) go into second; white space is skipped again. Returns
// the position reached. At any other character both buffers are left empty
// and that position is returned, which ends the caller's list. Both buffers
// must hold kVxPointItemBufferSize bytes; both are always NUL-terminated.
char* vxsvg__getNextPointItem(char* text, char* first, char* second);
