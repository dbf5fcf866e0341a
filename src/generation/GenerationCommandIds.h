#pragma once

// The main window's commands that the generation preview offers in its
// context menu and the copy and save commands of one composed icon. The main
// window's command table binds them (its own names must equal these).

#include <wx/defs.h>

enum : int {
    vxID_ADD_TO_COLLECTION = 6007,
    vxID_ADD_THIS_TO_COLLECTION = 6008,
    vxID_EDIT_PROPERTIES = 6018,
    vxID_GENERATED_OVERLAY_POS1 = 6047,   // top-left
    vxID_GENERATED_OVERLAY_POS2 = 6048,   // top-right
    vxID_GENERATED_OVERLAY_POS3 = 6049,   // bottom-right, position 4
    vxID_GENERATED_OVERLAY_POS4 = 6050,   // bottom-left, position 3
    vxID_GENERATED_OVERLAY_NONE = 6051,
    vxID_VIEW_SHOW_GRID = 6100,
    vxID_VIEW_SHOW_ANCHOR_POINTS = 6101,
    vxID_VIEW_SHOW_CONTROL_POINTS = 6102,
    vxID_CREATE_GENERATED_ICON_FILES = 6103,

    // Copy and save of one composed icon:
    // first + 20 x source + 10 x action + 5 x size + format.
    vxID_ICON_IMAGE_FIRST = 6056,
    vxID_ICON_IMAGE_LAST = 6095,
};
