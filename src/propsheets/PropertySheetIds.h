#pragma once

// Control ids inside the icon property sheets (their own range, shared by
// both sheets) and the code a sheet's OK button ends with.

enum : int {
    // The four boxes of a General page.
    vxID_SHEET_NAME = 1000,
    vxID_SHEET_OVERLAY_OR_ID = 1001,
    vxID_SHEET_FAMILY_OR_VALUE = 1002,
    vxID_SHEET_SET_OR_INDEX = 1003,
    // The code boxes of every image page.
    vxID_SHEET_SVG_CODE = 1004,
    vxID_SHEET_XAML_CODE = 1005,
    // Copy and save buttons of the large (or only) image page, then the small
    // page's: first + 10 x small + 2 x kind + save, kind 0 SVG, 1 XAML,
    // 2 to 4 the bitmap at 1:1, 2:1 and 10:1.
    vxID_SHEET_IMAGE_FIRST = 1006,
    vxID_SHEET_SMALL_IMAGE_FIRST = 1016,
    vxID_SHEET_IMAGE_LAST = 1025,
    // The collection sheet's overlay corner and colour controls.
    vxID_SHEET_OVERLAY_POS = 1026,
    vxID_SHEET_ICON_COLOUR = 1027,
    vxID_SHEET_COLORIZE_ICON = 1028,
    vxID_SHEET_OVERLAY_COLOUR = 1029,
    vxID_SHEET_COLORIZE_OVERLAY = 1030,
    vxID_SHEET_BACKGROUND_COLOUR = 1031,
    vxID_SHEET_SHOW_BACKGROUND = 1032,
    vxID_SHEET_COLORIZE_BACKGROUND = 1033,
    // The colour menu: palette p, entry e is 7001 + 100 x p + e (ten
    // palettes); "Choose Color..." takes 8000 out of the last block.
    vxID_SHEET_PALETTE_FIRST = 7001,
    vxID_SHEET_PALETTE_LAST = 8001,
    vxID_SHEET_CHOOSE_COLOUR = 8000,
};

// OK ends a property sheet with this plain code, not the toolkit's OK id.
constexpr int vxSHEET_RETURN_OK = 4;
