// The layers from export down use the console application object, which this
// header declares too; the window application needs a display, so its class
// cannot be named here, and the toolkit's own application pointer is the
// console object (as in a build of the toolkit's base alone).
#include_next <wx/app.h>
#ifndef wxApp
#define wxApp wxApp_is_the_window_application_and_needs_a_display
#undef wxTheApp
#define wxTheApp wxAppConsole::GetInstance()
#endif
