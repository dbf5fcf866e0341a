#pragma once

// Outside programs run to their end in a given folder, several at once if
// wanted: each is started with its argument vector (never through a shell),
// with an empty standard input and its output discarded or written to a
// file, and waited for afterwards.

#include <vector>

#include <wx/string.h>

// Starts arguments[0] (looked up on PATH when it holds no "/") with the
// arguments as they are, in folder. Returns the process id, or -1 when
// nothing was started.
long VxStartProgramInFolder(const std::vector<wxString>& arguments, const wxString& folder);

// The same with the program's standard output written to the file at
// outputPath, made or emptied first (mode 0644 before the umask).
long VxStartProgramInFolder(const std::vector<wxString>& arguments, const wxString& folder,
                            const wxString& outputPath);

// Waits for a process VxStartProgramInFolder started. Its exit status, or -1
// when it did not exit normally or pid is -1. A run asked to end by a signal
// (platform/TerminationSignals.h) stops the process and gets -1.
int VxWaitForProgram(long pid);
