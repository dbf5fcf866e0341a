#pragma once

// The waiting spinner: an SVG film strip of 12 frames of 80 x 80 units side
// by side (viewBox "0 0 960 80"). Each frame holds a faint ring and a blue
// arc of 70 degrees; the arc points straight up in frame 0 and turns a
// further 30 degrees clockwise in each following frame, one full turn in all.
// Played by wxAnimatedBitmapCtrl; the update-check window recolours it in
// place for the dark interface.

#include <wx/string.h>

extern wxString resSvgAnimWaitingCircle;

// The strip's text, built from frame 0 and the 30-degree rule: a line break,
// then one element per line, ending with the closing tag (no final line
// break). Numbers are written with at most one decimal.
wxString VxBuildWaitingCircleStrip();
