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

// The two halves of vxsvgRasterize, for callers that go over the drawn rows
// once more anyway (splitting, shrinking) and keep a cleared canvas between
// drawings. vxsvgRasterizeOnClearCanvas draws premultiplied onto pixels the
// caller has cleared and gives the box outside which every pixel is still
// transparent black (box[0..3] = x0, y0, x1, y1, inclusive; x0 > x1 when
// nothing was drawn). vxsvgUnpremultiplyRows then finishes rows from .. to - 1
// of that box as vxsvgRasterize does (box points at the box's first pixel, w x h
// its size), row by row: rows before from must be finished and a later call
// continues at to. It reads row to as well, and changes it.
void vxsvgRasterizeOnClearCanvas(VXSVGrasterizer* r, VXSVGimage* image, float tx, float ty,
                                 float scale, unsigned char* dst, int width, int height, int stride,
                                 int box[4]);
void vxsvgUnpremultiplyRows(unsigned char* box, int w, int h, int stride, int from, int to);
