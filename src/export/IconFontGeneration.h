#pragma once

// The icon-font driver and pieces of it that tests reach on their own.

#include <wx/string.h>

#include "export/GenerationRequest.h"
#include "export/GenerationResult.h"

class ArrayOfJobs;
class vxGenerationProgress;

// The icon-font driver with the run's request. The failures go to the report
// (which may be null).
bool VxGenerateFontIcons(const vxGenerationRequest& request, ArrayOfJobs* jobs, wxString folder,
                         bool subFolder, vxGenerationProgress* progress, wxString* message,
                         int* counter, bool* continueGeneration, vxGenerationReport* report);

// The code of the first glyph from its text: a leading "x" or "X" reads the
// rest as hexadecimal (white space, a sign and "0x" allowed), anything else
// as decimal; no digit gives 0. Values are limited to the int range.
int VxParseFontStartCode(const wxString& text);

// One glyph entry line of the settings file; separator is "," or "".
wxString VxFontGlyphEntry(int code, const wxString& name, int em, const wxString& separator);

// Makes an Embedded OpenType file from a TrueType file with "mkeot". False
// when the tool is missing or fails; no partial file is left.
bool VxMakeEotFromTtf(const wxString& ttfPath, const wxString& eotPath);
