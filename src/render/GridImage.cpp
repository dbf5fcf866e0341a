#include "render/GridImage.h"

wxImage MakeGridImage(int cells, int cellSize, bool dark)
{
    if (cells <= 0 || cellSize <= 0)
        return wxImage();
    const int size = cells * cellSize + 1;
    const unsigned char line[3] = {static_cast<unsigned char>(dark ? 112 : 220),
                                   static_cast<unsigned char>(dark ? 112 : 220),
                                   static_cast<unsigned char>(dark ? 112 : 220)};
    const unsigned char fill[3] = {static_cast<unsigned char>(dark ? 48 : 252),
                                   static_cast<unsigned char>(dark ? 48 : 251),
                                   static_cast<unsigned char>(dark ? 48 : 250)};

    // Drawn into the planes directly: the result is exactly what a one-pixel
    // pen and a solid brush give (frame and rules on every multiple of the cell
    // size, the last one on the frame), and no display is needed to make it.
    wxImage image(size, size, false);
    unsigned char* rgb = image.GetData();
    for (int y = 0; y < size; ++y) {
        const bool rowRule = y % cellSize == 0;
        for (int x = 0; x < size; ++x) {
            const unsigned char* colour = rowRule || x % cellSize == 0 ? line : fill;
            unsigned char* p = rgb + 3 * (static_cast<size_t>(y) * size + x);
            p[0] = colour[0];
            p[1] = colour[1];
            p[2] = colour[2];
        }
    }
    return image;
}
