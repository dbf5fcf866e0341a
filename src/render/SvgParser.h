// The program's own SVG parser: SVG text in, parsed vector image out.
#pragma once

#include "render/SvgImage.h"

// Parses a NUL-terminated 8-bit SVG text. The text is consumed: NUL
// characters are written into it, so pass a copy you may lose. `units` is the
// suffix of the output units ("px" here) and `dpi` the resolution of absolute
// units. The caller owns the result and frees it with vxsvgDelete; null only
// when the parser or image record cannot be allocated.
VXSVGimage* vxsvgParse(char* input, const char* units, float dpi);

// Reads the whole file as bytes and parses it; null when the file cannot be
// opened or read whole, is larger than a drawing's text may be
// (kVxMaxXmlBytes, looked at before reading), or when memory runs out.
VXSVGimage* vxsvgParseFromFile(const char* filename, const char* units, float dpi);
