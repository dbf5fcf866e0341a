#pragma once

// Design sizes (pixels at a display scale of 1) and the icon sizes of the
// interface for the current display scale.

extern double gDisplayScale;          // 1.0 until the main window sets it
extern int gToolbarIconNativeSize;    // 24 once SetApplicationIconSizes ran
extern int gSmallIconNativeSize;      // 16
extern int gIconNativeSize;           // 32
extern int gToolbarIconSize;          // toolbar images at the current scale
extern int gSmallIconSize;            // menu, list and tree images
extern int gIconSize;                 // large images

// A design length at the current scale, truncated toward zero; unchanged at a
// scale of 1 or less.
int ScreenScale(int n);
unsigned int ScreenScale(unsigned int n);
float ScreenScale(float n);
double ScreenScale(double n);

// Sets the six icon-size globals from gDisplayScale, snapping each kind down
// to the sizes its images are drawn at.
void SetApplicationIconSizes();

// Of three alternative design values of one length this platform uses the
// second.
inline int cpValue(int /*first*/, int second, int /*third*/)
{
    return second;
}
