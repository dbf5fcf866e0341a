/*
 * Holds the display scale and the icon sizes derived from it. ScreenScale reads gDisplayScale at
 * each call, but the icon sizes change only when SetApplicationIconSizes runs, so it must run
 * again after the scale changes.
 */
#include "ui/ScreenScale.h"

double gDisplayScale = 1.0;
int gToolbarIconNativeSize = 0;
int gSmallIconNativeSize = 0;
int gIconNativeSize = 0;
int gToolbarIconSize = 0;
int gSmallIconSize = 0;
int gIconSize = 0;

int ScreenScale(int n)
{
    if (gDisplayScale <= 1.0)
        return n;
    return static_cast<int>(n * gDisplayScale);
}

unsigned int ScreenScale(unsigned int n)
{
    if (gDisplayScale <= 1.0)
        return n;
    return static_cast<unsigned int>(n * gDisplayScale);
}

float ScreenScale(float n)
{
    if (gDisplayScale <= 1.0)
        return n;
    return static_cast<float>(n * gDisplayScale);
}

double ScreenScale(double n)
{
    if (gDisplayScale <= 1.0)
        return n;
    return n * gDisplayScale;
}

namespace {

struct IconSizeSteps {
    int native;
    int steps[3][2]; // below steps[k][0] gives steps[k][1], checked in order
};

// For the toolbar's 24 pixels, scale 1.25 gives 30 and keeps 30, while 1.75 gives 42 and drops to
// 36. From scale 2 on no step matches and the scaled size is returned as it is, such as 60 at 2.5.
int SnapIconSize(const IconSizeSteps& kind)
{
    const int s = gDisplayScale <= 1.0 ? kind.native : static_cast<int>(kind.native * gDisplayScale);
    for (const auto& step : kind.steps)
        if (s < step[0])
            return step[1];
    return s;
}

} // namespace

void SetApplicationIconSizes()
{
    static const IconSizeSteps toolbar = {24, {{30, 24}, {36, 30}, {48, 36}}};
    static const IconSizeSteps small = {16, {{20, 16}, {24, 20}, {32, 24}}};
    static const IconSizeSteps large = {32, {{40, 32}, {48, 40}, {64, 48}}};

    gToolbarIconNativeSize = toolbar.native;
    gSmallIconNativeSize = small.native;
    gIconNativeSize = large.native;
    gToolbarIconSize = SnapIconSize(toolbar);
    gSmallIconSize = SnapIconSize(small);
    gIconSize = SnapIconSize(large);
}
