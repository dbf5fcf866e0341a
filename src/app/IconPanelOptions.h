#pragma once

// The icon panels' options: thumbnail size and the look of the panels.
// Defined with their built-in values in OptionGlobals.cpp.

extern int gIconDisplaySize;                     // thumbnail size in pixels
extern bool gbIconPanelDarkMode;
extern bool gbIconPanelFilled;
extern bool gbIconPanelBackground;
