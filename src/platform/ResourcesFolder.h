#pragma once

// The folder of the program's resources: interface images, pages and the
// message catalogues under "languages". In order:
// 1. the environment variable EMBLEMIST_RESOURCES_DIR, when it is set and not
//    empty (build trees and tests point it at their own folder);
// 2. "<executable folder>/../share/emblemist", when that folder exists (an
//    installed program and the build tree's staged resources);
// 3. the toolkit's resources folder of the application.
// The result has no trailing "/".

#include <wx/string.h>

extern const char* const kVxResourcesEnvironmentVariable;

wxString VxGetResourcesFolder();
