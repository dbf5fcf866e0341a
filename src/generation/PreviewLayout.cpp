#include "generation/PreviewLayout.h"

#include <algorithm>

#include "ui/ScreenScale.h"

namespace {

vxPreviewImagePlace Place(int x, int y, int size)
{
    vxPreviewImagePlace place;
    place.x = x;
    place.y = y;
    place.size = size;
    place.titleY = y - ScreenScale(40);
    place.gridTextY = y - ScreenScale(24);
    return place;
}

} // namespace

vxPreviewLayout VxComputePreviewLayout(const vxPreviewLayoutInput& in)
{
    vxPreviewLayout out;
    const int W = in.width, H = in.height;
    const int L = in.largeSize, S = in.smallSize;
    const int G = ScreenScale(20);
    const int hg = G / 2;

    out.margin = in.smallLists ? ScreenScale(25) : ScreenScale(50);
    const int M = out.margin;
    out.available = std::min(W, H) - 2 * M;
    const int A = out.available;
    if (A <= 0 || L <= 0) {
        out.backgroundOnly = true;
        return out;
    }

    out.largeWidth = L * A / (L + S);
    out.smallWidth = S * A / (L + S);
    out.largeDrawing = out.largeWidth - hg;
    out.smallDrawing = out.smallWidth - hg;
    out.total = A;
    if (in.smallLists) {
        const int B = H - 2 * ScreenScale(40) - 2 * M - ScreenScale(20);
        const int LW2 = L * B / (L + S);
        const int SW2 = S * B / (L + S);
        if (LW2 > out.largeWidth && SW2 > out.smallWidth) {
            out.stacked = true;
            out.total = B;
            if (LW2 - hg <= A) {
                out.largeDrawing = LW2 - hg;
                out.smallDrawing = SW2 - hg;
            } else {
                out.largeDrawing = A;
                out.smallDrawing = S * A / L;
            }
        }
    }

    out.twoImages = in.smallLists && in.hasSmall;
    // A single image never takes the stacked height: it would be wider than
    // the area.
    if (!out.twoImages)
        out.total = A;

    if (in.grid) {
        if (out.twoImages) {
            out.gridFactor = out.largeDrawing / L;
            out.largeDrawing = out.gridFactor * L;
            out.smallDrawing = out.gridFactor * S;
            out.total = out.largeDrawing + G + out.smallDrawing;
        } else {
            out.gridFactor = out.total / L;
            out.total = out.gridFactor * L;
        }
        out.captionsOnly = out.gridFactor <= 0;
    }

    const int T = out.total;
    const int LD = out.largeDrawing, SD = out.smallDrawing;
    int bottom = 0;
    if (!out.twoImages) {
        out.large = Place((W - T) / 2, (H - T) / 2, T);
        bottom = out.large.y + T - ScreenScale(15);
    } else if (!out.stacked) {
        out.large = Place((W - T) / 2, (T - LD) / 2 - ScreenScale(15) + (H - T) / 2, LD);
        out.small = Place(out.large.x + LD + G, out.large.y + LD - SD, SD);
        bottom = out.large.y + LD;
    } else {
        out.large = Place((W - LD) / 2,
                          ScreenScale(30) +
                              (H - 2 * ScreenScale(40) - (LD + G + SD + ScreenScale(20))) / 2,
                          LD);
        out.small = Place((W - SD) / 2, out.large.y + LD + G + ScreenScale(30), SD);
        bottom = out.small.y + SD;
    }
    out.nameY = bottom + ScreenScale(20);
    return out;
}
