#pragma once

#include <wx/bitmap.h>

// The pixel grid drawn behind icon previews: a square of cells x cellSize + 1
// pixels, filled with the background colour of the interface mode and ruled
// every cellSize pixels (frame included) with the line colour.
wxBitmap MakeGridBitmap(int cells, int cellSize, bool dark);
