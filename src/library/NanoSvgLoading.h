#pragma once

// Loading an icon file (".svg" or ".vxvi") straight into a parsed vector
// image, with the library's style classes and default paints applied. It
// sits here rather than beside the other image helpers because it reads the
// drawing through the library's SVG loading.

#include <wx/string.h>

#include "render/SvgImage.h"

// The parsed drawing of the file in pixels at 96 dpi, owned by the caller
// (free with vxsvgDelete); null for a missing or unreadable file or a text
// that does not parse. A ".vxvi" drawing comes out at ten times its icon size.
VXSVGimage* loadNanoSVGImage(wxString path);
