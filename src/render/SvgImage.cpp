// Release and copy operations of the parsed vector image.
#include "render/SvgImage.h"

#include <cstdlib>
#include <cstring>

void vxsvg__deleteAnchors(VXSVGanchor* anchor)
{
    while (anchor) {
        // The link is read before the free, because the node may not be touched afterwards.
        VXSVGanchor* next = anchor->next;
        std::free(anchor);
        anchor = next;
    }
}

VXSVGanchor* vxsvg__getLastAnchor(VXSVGanchor* anchor)
{
    if (!anchor)
        return nullptr;
    while (anchor->next)
        anchor = anchor->next;
    return anchor;
}

// The end is found by walking from list, so any node of the list will do as the start, and a
// longer list makes each append slower. With list null the new anchor forms a list of its own, and
// the caller has to keep it as the head.
VXSVGanchor* vxsvg__addNewAnchor(VXSVGanchor* list, float x, float y, float inX, float inY, float outX,
                                 float outY)
{
    VXSVGanchor* anchor = static_cast<VXSVGanchor*>(std::malloc(sizeof(VXSVGanchor)));
    if (!anchor)
        return nullptr;
    anchor->x = x;
    anchor->y = y;
    anchor->inX = inX;
    anchor->inY = inY;
    anchor->outX = outX;
    anchor->outY = outY;
    anchor->prev = nullptr;
    anchor->next = nullptr;
    if (list) {
        VXSVGanchor* last = vxsvg__getLastAnchor(list);
        last->next = anchor;
        anchor->prev = last;
    }
    return anchor;
}

void vxsvg__deletePaths(VXSVGpath* path)
{
    while (path) {
        VXSVGpath* next = path->next;
        std::free(path->pts);
        vxsvg__deleteAnchors(path->anchors);
        std::free(path);
        path = next;
    }
}

void vxsvg__deletePaint(VXSVGpaint* paint)
{
    if (!paint)
        return;
    // Colour and gradient pointer share a union, so the type is tested first: the bits of a colour
    // must not reach free(). The pointer is cleared but the type stays, so a second call only
    // frees null.
    if (paint->type == VXSVG_PAINT_LINEAR_GRADIENT || paint->type == VXSVG_PAINT_RADIAL_GRADIENT) {
        std::free(paint->gradient);
        paint->gradient = nullptr;
    }
}

void vxsvgDelete(VXSVGimage* image)
{
    if (!image)
        return;
    VXSVGshape* shape = image->shapes;
    while (shape) {
        VXSVGshape* next = shape->next;
        // Paths and gradients are reached through the shape record, so they go before it.
        vxsvg__deletePaths(shape->paths);
        vxsvg__deletePaint(&shape->fill);
        vxsvg__deletePaint(&shape->stroke);
        std::free(shape);
        shape = next;
    }
    std::free(image);
}

VXSVGpath* vxsvgDuplicatePath(VXSVGpath* path)
{
    if (!path)
        return nullptr;
    VXSVGpath* copy = static_cast<VXSVGpath*>(std::malloc(sizeof(VXSVGpath)));
    if (!copy)
        return nullptr;
    // Leaves pts, anchors and next null until they are set, so the copy can be handed to
    // vxsvg__deletePaths.
    std::memset(copy, 0, sizeof(VXSVGpath));
    if (path->npts > 0 && path->pts) {
        copy->pts = static_cast<float*>(std::malloc(static_cast<size_t>(path->npts) * 2 * sizeof(float)));
        if (!copy->pts) {
            std::free(copy);
            return nullptr;
        }
        std::memcpy(copy->pts, path->pts, static_cast<size_t>(path->npts) * 2 * sizeof(float));
    }
    copy->npts = path->npts;
    copy->closed = path->closed;
    std::memcpy(copy->bounds, path->bounds, sizeof(copy->bounds));
    return copy;
}
