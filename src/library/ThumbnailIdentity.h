#pragma once

// The identity text of a composed render: every input that changes the
// picture, written into one line. The thumbnail cache names its files after
// the digest of this text, so a thumbnail is rendered again exactly when one
// of these inputs changes.

#include <wx/string.h>

#include "library/IconCustomization.h"

// Pieces, each ending with a space: the render size; the icon's full path,
// size and modification time; the icon colour when colorized; with an
// overlay path, the full path, size and time of the overlay positioned for
// the corner, the corner, the overlay colour when colorized, and the mask's
// path, size and time when the mask exists; the colorize mode, opacity,
// overlay offset and dark mode; the background options in mode 3; the
// dark-mode colour pairs (source and target) when dark mode maps colours;
// the line stroke. Full paths keep same-named icons of different sets apart.
wxString GetIconCustomPropertyString(int width, int height, wxString iconPath,
                                     wxString overlayPath,
                                     const vxIconCustomization& customization);
