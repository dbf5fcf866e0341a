#pragma once

// Copying one composed icon to the clipboard or saving it to a file, as SVG
// code, XAML code or a bitmap at 1:1, 2:1 or 10:1 of the icon's native size,
// in its large or small variant, from the generation pane's shown icon or
// from the single selected item of the current collection. Forty commands,
// one family: the id names the four choices.

#include <wx/string.h>

class wxWindow;

enum vxIconImageSource { vxIMAGE_FROM_GENERATION = 0, vxIMAGE_FROM_COLLECTION = 1 };
enum vxIconImageAction { vxIMAGE_COPY = 0, vxIMAGE_SAVE = 1 };
enum vxIconImageFormat {
    vxIMAGE_SVG = 0,
    vxIMAGE_XAML = 1,
    vxIMAGE_BITMAP_1X = 2,
    vxIMAGE_BITMAP_2X = 3,
    vxIMAGE_BITMAP_10X = 4,
};

struct vxIconImageCommand {
    int source = vxIMAGE_FROM_GENERATION;
    int action = vxIMAGE_COPY;
    bool large = true;
    int format = vxIMAGE_SVG;
};

// The choices of a command id; false for an id outside the forty.
bool VxDecodeIconImageCommand(int id, vxIconImageCommand& command);
int VxIconImageCommandId(const vxIconImageCommand& command);

// Runs one command; nothing happens without a composed icon (or a single
// collection item), for an empty code text or an image that cannot be made,
// or when the clipboard cannot be opened. The save dialogs and their error
// message report for themselves. False when nothing was copied or saved.
bool VxRunIconImageCommand(int id, wxWindow* parent);

// The icon's native pixel size: its drawing's width, a compressed vector
// icon's divided by ten; 0 when it cannot be read.
int VxIconNativeSize(const wxString& iconPath);
