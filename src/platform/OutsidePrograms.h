#pragma once

// Finders of the outside programs the system works with: the SVG editors
// (Pathquill, Adobe Illustrator, Affinity Designer, Inkscape), the vector
// converter (Inkscape) and the font tool (FontForge). The configuration
// loader asks them at start-up when the stored path is not an executable
// file, and the generation commands ask again for the converter and the font
// tool at every run.
//
// On this system a program is its executable: Inkscape and FontForge are run
// as the found file itself. Illustrator and Affinity Designer do not exist
// here; their finders find nothing, so they are only used when the user
// configures an executable for them.
//
// Every finder clears its output and returns false when nothing is found; none
// shows a message or starts a program.

#include <wx/string.h>

// "pathquill" on PATH.
bool FindVendrumPathquill(wxString& path);

// Finds nothing on this system.
bool FindAdobeIllustrator(wxString& name);

// Finds nothing on this system.
bool FindAffinityDesigner(wxString& name);

// "inkscape" on PATH.
bool FindInkscape(wxString& path);

// "fontforge" on PATH, or an empty text.
wxString GetFontForgeProgram();
