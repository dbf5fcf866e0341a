#pragma once

// Operations on whole parsed vector images: deep copies, scaling and moving
// (anchors included), the wireframe view of anchor and control points, and
// rendering into a toolkit image. Loading a library drawing into an image
// needs the library's SVG loading and lives there (library/NanoSvgLoading.h).

#include <cstdint>
#include <vector>

#include <wx/colour.h>
#include <wx/image.h>

#include "render/SvgImage.h"

// Deep copies; null for null or when the record cannot be allocated. A part
// that cannot be copied is left out, so the copy stays drawable and releasable.
VXSVGimage* duplicateNanoSVGImage(VXSVGimage* image);
VXSVGshape* duplicateShape(VXSVGshape* shape);
VXSVGpath* duplicatePath(VXSVGpath* path);
VXSVGanchor* DuplicateAnchorList(VXSVGanchor* first);
// A gradient paint whose gradient cannot be copied becomes no paint.
VXSVGpaint duplicatePaint(const VXSVGpaint& paint);
VXSVGgradient* duplicateGradient(const VXSVGgradient* gradient);

// Scales the image to the new size: every coordinate, bound and anchor, and
// stroke widths and dashes by the mean factor. False (nothing changed) for a
// null image or one without a positive size.
bool ScaleNanoSVGImage(VXSVGimage* image, double newWidth, double newHeight);
void ScaleShape(VXSVGshape* shape, double sx, double sy);
void ScalePaint(VXSVGpaint* paint, double sx, double sy);
// Multiplies a, c, e by sx and b, d, f by sy, entry by entry.
void ScaleGradientTransform(float* xform, float sx, float sy);

// Moves every point, anchor and bound; false for a null image.
bool OffsetNanoSVGImage(VXSVGimage* image, float dx, float dy);
void OffsetShape(VXSVGshape* shape, float dx, float dy);

// Turns the image into outlines of the colour (or nothing when outline is
// off) and, when anchors is set, adds a square at every anchor point and, when
// control points is set too, a dot and a handle line per control point.
void ConvertToWireframe(VXSVGimage* image, const wxColour& colour, bool outline, bool anchors,
                        bool controlPoints);
void AddCircleShape(VXSVGimage* image, float x, float y, float radius, uint32_t colour);
void AddLineShape(VXSVGimage* image, float x0, float y0, float x1, float y1, uint32_t colour);

// Renders the image scaled by width / its width into a width x height image
// with alpha (0 means the image's own size). Empty when nothing can be drawn.
wxImage renderNanoSVGAsImage(VXSVGimage* image, int width, int height);

// Every stored point of every path, x and y alternating.
std::vector<float> ExtractHandlePointsFromImage(VXSVGimage* image);

// 0xRRGGBB to the model's packing with alpha 255.
uint32_t RGBtoVXSVGColor(uint32_t value);

// Path builders writing into a point array that already has room.
void vxsvg__resetPath_Path(VXSVGpath* path);
void vxsvg__addPoint_Path(VXSVGpath* path, float x, float y);
void vxsvg__moveTo_Path(VXSVGpath* path, float x, float y);
void vxsvg__lineTo_Path(VXSVGpath* path, float x, float y);
void vxsvg__cubicBezTo_Path(VXSVGpath* path, float cpx1, float cpy1, float cpx2, float cpy2, float x, float y);
