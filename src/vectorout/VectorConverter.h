#pragma once

// The outside vector converter (Inkscape) that turns an SVG file into
// PostScript, EPS or PDF. The program is the executable that
// gsInkscapeExePathname names; it runs synchronously from an argument vector
// (no shell), with its output captured, and is judged by its result.

#include <string>
#include <vector>

#include <wx/string.h>

struct vxConverterRun {
    bool started = false; // the process was created and its program executed
    int exitCode = -1;    // exit status, -1 when it did not exit normally
    std::string output;   // what it wrote to its standard output and error
};

// Runs program with the arguments: svgPath, "--export-type=" + type,
// "--export-filename=" + outPath, and waits for it. The standard input is
// empty; a HOME that cannot be written is replaced, for this run, by a new
// private folder that is removed afterwards. A run asked to end by a signal
// (platform/TerminationSignals.h) stops the converter and gives a run that
// did not start.
vxConverterRun VxRunVectorConverter(const wxString& program, const wxString& svgPath,
                                    const wxString& type, const wxString& outPath);

// Runs program with "--export-type=" + type followed by every SVG path, and
// waits for it; the converter writes each drawing's output beside it, named
// with the type as its extension. As above otherwise.
vxConverterRun VxRunVectorConverterOnFiles(const wxString& program, const wxString& type,
                                           const std::vector<wxString>& svgPaths);

// True when the converter started, exited with 0 and left a non-empty file
// at outPath.
bool VxConvertSvgFile(const wxString& program, const wxString& svgPath, const wxString& type,
                      const wxString& outPath);
