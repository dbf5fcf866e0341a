#pragma once

// The XAML files of a generation job: one Canvas XAML file per icon variant,
// or one entry per job in the resource dictionaries
// "icons.large.resource.dictionary.xaml" and
// "icons.small.resource.dictionary.xaml" of a generation run.
// vxIconGenerationJob::CreateXAML is the entry; it is defined here with the
// run's dictionary operations (declared with the job record).

#include <wx/string.h>

#include "export/GenerationRequest.h"
#include "export/GenerationResult.h"

class vxIconGenerationJob;
struct vxJobOutput;

// Composes one variant as Canvas XAML and writes it to folder + "/" + base +
// ".xaml" (base as VxVectorOutputBaseName gives it). False when the
// composition is empty, the name would leave the folder or the file could not
// be written completely (no partial file is left). With the job's output of
// a run, the file is written through the run's claims.
vxJobResult VxCreateXAMLIcon(const vxGenerationRequest& request, const vxIconGenerationJob& job,
                             wxString name, wxString iconFile, wxString overlayFile,
                             wxString folder, vxJobOutput* output = nullptr);

// The resource key of a job's entry: the job's name, or the large icon's file
// name without extension (an overlay variant named as the plain icon)
// followed by "-" and the overlay's name without corner digit; then "-large"
// or "-small" when the job has small icons.
wxString VxXamlResourceKey(const vxIconGenerationJob& job, bool large);

// A dictionary entry from a composed XAML text: re-indented by four spaces,
// without XML declaration, the resource key (XML-escaped) in place of the
// geometry placeholder key or of the Canvas namespace declaration.
wxString VxXamlDictionaryEntry(wxString text, const wxString& key);
