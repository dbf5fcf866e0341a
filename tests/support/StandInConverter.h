#pragma once

// A stand-in for the vector converter, so that what it writes depends on its
// input alone: each drawing is written back marked with the type asked for,
// except a drawing holding `failingMark`, for which it makes no file, as for
// a drawing the converter cannot read. It takes the single-file call (svg,
// --export-type=, --export-filename=) and the many-files call
// (--export-type= then the drawings, each written beside itself).

#include <string>

class TempDir;

// Writes the stand-in as <dir>/bin/inkscape and makes it executable; its
// path, or "" when it could not be made.
std::string WriteStandInConverter(const TempDir& dir, const std::string& failingMark);
