#pragma once

// Process-wide values the start-up settles before the main window exists.

#include <wx/string.h>

class EmblemistApp;

extern EmblemistApp* pApp;              // the application object, set by OnInit
extern wxString gsAppPathname;          // full path of the executable
extern wxString gsAppDirPathname;       // folder of the executable
extern int gLastFocusLocation;          // pane whose context menu opened last (0 none)
extern bool gbDisplayWhatsNewUpdate;    // show What's New once after an update
extern int gScreenWidth;                // screen size at start
extern int gScreenHeight;
