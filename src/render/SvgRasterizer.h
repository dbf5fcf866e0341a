#pragma once

// The scanline rasterizer of parsed vector images. One rasterizer serves one
// rasterization at a time and may be reused for any number of images; its
// storage only grows while it lives.

#include "render/SvgImage.h"

struct VXSVGrasterizer;

// A new rasterizer, or null when it cannot be allocated.
VXSVGrasterizer* vxsvgCreateRasterizer();

// Frees the rasterizer and all its storage; null is ignored.
void vxsvgDeleteRasterizer(VXSVGrasterizer* r);

// Draws the image into dst (width x height pixels of red, green, blue, alpha;
// rows `stride` bytes apart). The pixels are cleared first; on return they
// hold straight (not premultiplied) alpha, and fully transparent pixels carry
// the mean colour of their drawn neighbours. A drawing point (x, y) lands at
// pixel position (x * scale + tx, y * scale + ty).
void vxsvgRasterize(VXSVGrasterizer* r, VXSVGimage* image, float tx, float ty, float scale,
                    unsigned char* dst, int width, int height, int stride);
