#pragma once

// The smallest screen the program's windows are laid out for: a 1366 x 768
// laptop. The display the tests run on may be another size, so a window is
// measured by its own outer size: it fits when that leaves the screen's
// height room for a desktop panel (28 pixels) and the window's own title bar
// (36 pixels), which the test display, without a window manager, does not
// draw. The width is taken whole.

#include <string>

#include <wx/gdicmn.h>

constexpr int kVxLaptopScreenWidth = 1366;
constexpr int kVxLaptopScreenHeight = 768;
constexpr int kVxLaptopPanelAllowance = 28;
constexpr int kVxLaptopTitleBarAllowance = 36;

inline wxSize LaptopRoomForAWindow()
{
    return wxSize(kVxLaptopScreenWidth,
                  kVxLaptopScreenHeight - kVxLaptopPanelAllowance - kVxLaptopTitleBarAllowance);
}

inline bool FitsLaptopScreen(const wxSize& outer)
{
    const wxSize room = LaptopRoomForAWindow();
    return outer.x <= room.x && outer.y <= room.y;
}

inline std::string SizeText(const wxSize& size)
{
    return std::to_string(size.x) + "x" + std::to_string(size.y);
}
