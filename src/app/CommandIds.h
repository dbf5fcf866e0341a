#pragma once

// Command ids the application shell posts to the main window. The main window
// maps them in its command table; every other layer that triggers one of
// these commands posts the id instead of calling a handler.

#include <wx/defs.h>

enum : int {
    vxID_EXIT = wxID_EXIT,                      // close the main window for good
    vxID_CHECK_FOR_UPDATES = 6105,              // update check (automatic at start)
    vxID_WHATS_NEW = 6109,                      // the What's New page
    vxID_CMDLINE_USAGE = 6110,                  // the command-line usage page
    vxID_DO_PRELIMINARY_TASKS = 6125,           // posted once at the end of start-up
};
