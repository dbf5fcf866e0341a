#pragma once

// The shared interface images: multi-resolution bitmaps that start empty,
// are filled by the main window and are used by the menus, the icon-set
// tree, the lists and the toolbar. Each toolbar image has a greyed twin
// ending in "_disabled".

#include <wx/bmpbndl.h>

#define VX_SM_BITMAPS(X) \
    X(file) \
    X(stockicons_file) \
    X(stockicons_file_new) \
    X(stockicons_file_sel) \
    X(stockicons_file_new_sel) \
    X(collection_file) \
    X(open) \
    X(save) \
    X(edit) \
    X(duplicate) \
    X(command_line) \
    X(cut) \
    X(copy) \
    X(paste) \
    X(undo) \
    X(redo) \
    X(language) \
    X(info) \
    X(help) \
    X(delete) \
    X(folder) \
    X(folder_new) \
    X(folder_sel) \
    X(folder_new_sel) \
    X(properties) \
    X(add_to_collection_menu) \
    X(generate_icons) \
    X(gear) \
    X(location) \
    X(ov1) \
    X(ov2) \
    X(ov3) \
    X(ov4) \
    X(ov_no) \
    X(linked) \
    X(find) \
    X(update) \
    X(application)

#define VX_TB_BITMAPS(X) \
    X(new) \
    X(save) \
    X(open) \
    X(edit) \
    X(add) \
    X(duplicate) \
    X(copy) \
    X(cut) \
    X(undo) \
    X(redo) \
    X(paste) \
    X(help) \
    X(find) \
    X(update) \
    X(properties) \
    X(generate_icons) \
    X(suggest) \
    X(pathquill)

#define VX_DECLARE_SM_BITMAP(name) extern wxBitmapBundle gSmBitmap_##name;
#define VX_DECLARE_TB_BITMAP(name) \
    extern wxBitmapBundle gTbBitmap_##name; \
    extern wxBitmapBundle gTbBitmap_##name##_disabled;
VX_SM_BITMAPS(VX_DECLARE_SM_BITMAP)
VX_TB_BITMAPS(VX_DECLARE_TB_BITMAP)
#undef VX_DECLARE_SM_BITMAP
#undef VX_DECLARE_TB_BITMAP

// Gives every shared image an empty bundle again (at exit, while the toolkit
// still runs).
void deleteGlobalBitmapBundles();
