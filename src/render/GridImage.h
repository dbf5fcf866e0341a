#pragma once

#include <wx/image.h>

// The pixel grid drawn behind icon previews: a square of cells x cellSize + 1
// pixels, filled with the background colour of the interface mode and ruled
// every cellSize pixels (frame included) with the line colour.
wxImage MakeGridImage(int cells, int cellSize, bool dark);
