#pragma once

// Outside programs: their paths (as found or configured), whether each was
// found, and the SVG editors found, in menu order.
// Defined with their built-in values in OptionGlobals.cpp.

#include <wx/arrstr.h>
#include <wx/string.h>

// Outside programs: their paths (as found or configured), whether each was
// found, and the SVG editors found, in menu order.
extern wxString gsPathquillExePathname;
extern wxString gsIllustratorExePathname;
extern wxString gsAffinityExePathname;
extern wxString gsInkscapeExePathname;
extern wxString gVectorEditorPathname;           // the outside SVG editor in use
extern wxString gsFontForgeExePathname;
extern bool bPathquillInstalled;
extern bool bIllustratorInstalled;
extern bool bAffinityInstalled;
extern bool bInkscapeInstalled;
extern bool bFontForgeInstalled;
extern bool bInkscapeV1OrMore;                  // set whenever Inkscape is found (no version is read)
extern wxArrayString gsaKnownVectorEditorNames;
extern wxArrayString gsaKnownVectorEditorPathnames;
