#pragma once

// The command-line table and what its entries do. The application object
// calls these from the toolkit's command-line hooks; they are free functions
// so that the table can be checked without starting the program.

#include <wx/string.h>

class wxCmdLineParser;

#include <vector>

// One switch of the table and the flag it sets.
struct vxCommandLineSwitch {
    const char* shortName;
    const char* longName;
    const char* help;
    bool* flag;
};

// The usage's closing text, printed after the switches: a raster format needs
// a size switch. (A usage text entry of the parser would be matched by an
// empty long option name.)
extern const char* const kVxRasterSizeUsage;

// Every switch of the program, in declaration order.
std::vector<vxCommandLineSwitch> VxCommandLineSwitches();

// Adds the program's entries after the toolkit's own two (help, verbose).
void VxDeclareCommandLine(wxCmdLineParser& parser);

// Applies what a successful parse found to the command-line globals and the
// export option globals. Returns false when an "ic"/"oc" colour cannot be
// read; `invalidColour` then holds the text given.
bool VxApplyCommandLine(const wxCmdLineParser& parser, wxString& invalidColour);

// The help switch: a command-line run that only shows the usage page.
void VxApplyCommandLineHelp();

// The line a command-line run prints for an unreadable colour.
wxString VxInvalidColourMessage(const wxString& value);

// The line a command-line run that makes a font prints for a font name or
// first index the export dialog would refuse; empty when both are fine or no
// font is made.
wxString VxCheckCommandLineFontOptions();

// What both application objects do with a successful parse: applies it
// (VxApplyCommandLine) and checks the colours and font options; a failure
// prints its one line and returns false, which ends the run.
bool VxApplyParsedCommandLine(const wxCmdLineParser& parser);

// Declares the toolkit's own two entries (help, verbose) and then the
// program's, as the application objects' parsers hold them.
void VxDeclareFullCommandLine(wxCmdLineParser& parser);

// Decided from the arguments alone, before the toolkit starts: true when the
// run needs no window system. That is a generation ("g" or "d"), a command
// line the parser refuses (its usage text and the end), and the help switch
// (the usage text on standard output, with or without a display).
// Everything else is a window run.
bool VxIsCommandLineRun(int argc, char** argv);
