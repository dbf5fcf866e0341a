#include "generation/PreviewLayout.h"

#include <algorithm>

#include "ui/ScreenScale.h"

namespace {

vxPreviewRect Caption(int imageX, int imageSize, int y, int width)
{
    vxPreviewRect rect;
    rect.x = imageX + (imageSize - width) / 2;
    rect.y = y;
    rect.width = width;
    rect.height = ScreenScale(16);
    return rect;
}

vxPreviewImagePlace Place(int x, int y, int size, int titleWidth, int gridTextWidth)
{
    vxPreviewImagePlace place;
    place.x = x;
    place.y = y;
    place.size = size;
    place.title = Caption(x, size, y - ScreenScale(40), titleWidth);
    place.gridText = Caption(x, size, y - ScreenScale(24), gridTextWidth);
    return place;
}

// How far the wider of an image's captions reaches beyond the image, both
// sides together.
int Spill(int imageSize, int titleWidth, int gridTextWidth)
{
    return std::max(0, std::max(titleWidth, gridTextWidth) - imageSize);
}

int LargeSpill(const vxPreviewLayout& out, const vxPreviewCaptionWidths& captions)
{
    return Spill(out.largeDrawing, captions.largeTitle, captions.largeGridText);
}

int SmallSpill(const vxPreviewLayout& out, const vxPreviewCaptionWidths& captions)
{
    return Spill(out.smallDrawing, captions.smallTitle, captions.smallGridText);
}

// The grid makes every design pixel a cell of q x q pixels.
void ApplyGrid(vxPreviewLayout& out, const vxPreviewLayoutInput& in)
{
    const int L = in.largeSize, S = in.smallSize;
    out.gridFactor = 0;
    out.captionsOnly = out.twoImages && (out.largeDrawing <= 0 || out.smallDrawing <= 0);
    if (!in.grid)
        return;
    if (out.twoImages) {
        out.gridFactor = out.largeDrawing / L;
        out.largeDrawing = out.gridFactor * L;
        out.smallDrawing = out.gridFactor * S;
        out.total = out.largeDrawing + ScreenScale(20) + out.smallDrawing;
    } else {
        out.gridFactor = out.total / L;
        out.total = out.gridFactor * L;
    }
    out.captionsOnly = out.gridFactor <= 0;
}

// B: the height the captions and the name leave the two images stacked.
int StackedHeight(const vxPreviewLayout& out, const vxPreviewLayoutInput& in)
{
    return in.height - 2 * ScreenScale(40) - 2 * out.margin - ScreenScale(20);
}

// Large above small in the height B, no wider than the area inside the
// margins.
void StackSizes(vxPreviewLayout& out, const vxPreviewLayoutInput& in)
{
    const int L = in.largeSize, S = in.smallSize;
    const int hg = ScreenScale(20) / 2;
    const int A = out.available;
    const int B = StackedHeight(out, in);
    const int LW2 = L * B / (L + S);
    const int SW2 = S * B / (L + S);
    out.stacked = true;
    out.total = B;
    if (LW2 - hg <= A) {
        out.largeDrawing = LW2 - hg;
        out.smallDrawing = SW2 - hg;
    } else {
        out.largeDrawing = A;
        out.smallDrawing = S * A / L;
    }
    out.largeDrawing = std::max(0, out.largeDrawing);
    out.smallDrawing = std::max(0, out.smallDrawing);
}

// The sizes for a square of side a inside the margins, shared by the two
// images in proportion to their sizes; with small twins the images are
// stacked when the height gives both more than that.
void SizeImages(vxPreviewLayout& out, const vxPreviewLayoutInput& in, int a)
{
    const int L = in.largeSize, S = in.smallSize;
    const int hg = ScreenScale(20) / 2;
    out.largeWidth = L * a / (L + S);
    out.smallWidth = S * a / (L + S);
    out.largeDrawing = out.largeWidth - hg;
    out.smallDrawing = out.smallWidth - hg;
    out.total = a;
    out.stacked = false;
    if (out.twoImages) {
        const int B = StackedHeight(out, in);
        if (L * B / (L + S) > out.largeWidth && S * B / (L + S) > out.smallWidth)
            StackSizes(out, in);
    }
    ApplyGrid(out, in);
}

// Side by side, the two columns (each image with its captions) and the gap
// between them leave at least half a gap on either side of the area.
bool CaptionsFitBeside(const vxPreviewLayout& out, const vxPreviewLayoutInput& in)
{
    const int width = out.total + LargeSpill(out, in.captions) + SmallSpill(out, in.captions);
    return width <= in.width - ScreenScale(20);
}

} // namespace

vxPreviewLayout VxComputePreviewLayout(const vxPreviewLayoutInput& in)
{
    vxPreviewLayout out;
    const int W = in.width, H = in.height;
    const int L = in.largeSize;
    const int G = ScreenScale(20);
    const vxPreviewCaptionWidths& captions = in.captions;

    // One image, also where the selection has small twins, is laid out as
    // in a set without them: the narrower margin leaves its captions no room
    // above it.
    out.twoImages = in.smallLists && in.hasSmall;
    out.margin = out.twoImages ? ScreenScale(25) : ScreenScale(50);
    out.available = std::min(W, H) - 2 * out.margin;
    const int A = out.available;
    if (A <= 0 || L <= 0) {
        out.backgroundOnly = true;
        return out;
    }

    SizeImages(out, in, A);
    if (out.twoImages && !out.stacked && !CaptionsFitBeside(out, in)) {
        // Smaller images leave the captions room, until stacking gives both
        // images more; when no size leaves it, they are stacked.
        int a = A - 1;
        for (; a > 0; --a) {
            SizeImages(out, in, a);
            if (out.stacked || (!out.captionsOnly && CaptionsFitBeside(out, in)))
                break;
        }
        if (a <= 0) {
            StackSizes(out, in);
            ApplyGrid(out, in);
        }
    }

    const int T = out.total;
    const int LD = out.largeDrawing, SD = out.smallDrawing;
    int bottom = 0;
    if (!out.twoImages) {
        out.large = Place((W - T) / 2, (H - T) / 2, T, captions.iconTitle, captions.largeGridText);
        bottom = out.large.y + T - ScreenScale(15);
    } else if (!out.stacked) {
        // Each image centred in its column, the columns centred together.
        const int largeSpill = LargeSpill(out, captions);
        const int smallSpill = SmallSpill(out, captions);
        const int left = (W - T - largeSpill - smallSpill) / 2;
        const int y = (T - LD) / 2 - ScreenScale(15) + (H - T) / 2;
        out.large = Place(left + largeSpill / 2, y, LD, captions.largeTitle, captions.largeGridText);
        out.small = Place(out.large.x + LD + (largeSpill - largeSpill / 2) + G + smallSpill / 2,
                          y + LD - SD, SD, captions.smallTitle, captions.smallGridText);
        bottom = out.large.y + LD;
    } else {
        out.large = Place((W - LD) / 2,
                          ScreenScale(30) +
                              (H - 2 * ScreenScale(40) - (LD + G + SD + ScreenScale(20))) / 2,
                          LD, captions.largeTitle, captions.largeGridText);
        out.small = Place((W - SD) / 2, out.large.y + LD + G + ScreenScale(30), SD,
                          captions.smallTitle, captions.smallGridText);
        bottom = out.small.y + SD;
    }
    out.nameY = bottom + ScreenScale(20);
    return out;
}
