#pragma once

#include <wx/string.h>

// Keeps, from an HTML page carrying text for several languages, the text for
// one language. A block is
//     <!-- START:xx-->text<!-- END:xx -->
// (blanks at the end of the start marker's code are ignored). Blocks for the
// given code (compared case-sensitively) keep their text, blocks for other
// codes vanish, markers are always dropped and text outside blocks is kept. A
// block without its closing marker is kept as it stands, markers included.
wxString vxSelectLanguageInHtml(const wxString& html, const wxString& languageCode);
