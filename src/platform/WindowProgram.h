#pragma once

// The window program. The program a user starts ("emblemist") carries the
// command-line run and loads none of the window system's libraries; a window
// run replaces it with "emblemist-window", installed beside it, which holds
// the windows. Both are plain process images: the replacement keeps the
// process, its arguments and its environment.

#include <string>

// File name of the window program.
extern const char* const kVxWindowProgramName;   // "emblemist-window"

// The window program beside the running executable; empty when the running
// executable cannot be found.
std::string VxWindowProgramPath();

// Replaces the process by the window program with the same arguments.
// Returns only when that failed, with errno set.
void VxExecWindowProgram(char** argv);
