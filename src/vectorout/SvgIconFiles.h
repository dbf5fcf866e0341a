#pragma once

// The SVG files of a generation job and the single-variant step that the
// glyph, PostScript, EPS and PDF writers share: compose the job's icon with
// its overlay and customisation, name the file after the job and write it.

#include <wx/string.h>

#include "app/ReplacingFile.h"  // VxWriteUtf8TextFile, which the writers share
#include "export/GenerationResult.h"

class vxIconGenerationJob;
struct vxJobOutput;

// A rewrite of the composed text before it is stored (the glyph sources use
// one); an empty result counts as a failed composition.
using VxSvgTextFilter = wxString (*)(const wxString& composed);

// Composes one variant and writes it to folder + "/" + base + ".svg" (base
// name as VxVectorOutputBaseName gives it). outPath, when given, receives the
// path as soon as the text was composed, whether or not the write succeeds.
// False when the composition is empty, the base name would leave the folder
// or the file could not be written completely (no partial file is left, an
// existing file is kept). With the job's output of a run, the file is written
// through the run's claims.
vxJobResult VxCreateSVGIcon(vxIconGenerationJob& job, wxString name, wxString iconFile,
                            wxString overlayFile, wxString folder, wxString* outPath,
                            bool cutGeometrically, VxSvgTextFilter filter = nullptr,
                            vxJobOutput* output = nullptr);
