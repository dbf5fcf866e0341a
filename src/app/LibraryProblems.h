#pragma once

// Problems met in the icon library while it is read (a packed data file
// that is damaged or cannot be unpacked, a set description that is
// damaged): whoever runs the program says them, the command-line run on
// standard error, the window in a message. Each line is said once per
// process, however often the folder is listed.

#include <wx/arrstr.h>
#include <wx/string.h>

// Keeps the line ("<file>: <what is wrong>") for the next take, unless the
// same line was reported before.
void VxReportLibraryProblem(const wxString& line);

// The lines reported since the last take, oldest first.
wxArrayString VxTakeLibraryProblems();
