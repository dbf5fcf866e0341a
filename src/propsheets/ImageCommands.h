#pragma once

// The twenty copy and save commands of a property sheet's image pages: SVG
// code, XAML code and the bitmap at 1:1, 2:1 and 10:1 of the large and small
// variant, each copied to the clipboard or saved through a save dialog. The
// button id names the command; the inputs come from the sheet's source.

class wxWindow;
class vxIconImageSource;

struct vxSheetImageCommand {
    bool large = true;
    bool save = false;
    int kind = 0;        // 0 SVG, 1 XAML, 2 to 4 the bitmap at 1:1, 2:1, 10:1
};

// The command of a button id; false outside 1006 to 1025.
bool VxDecodeSheetImageCommand(int id, vxSheetImageCommand& command);
// The bitmap scale of a kind (1, 2 or 10); 0 for the code kinds.
int VxSheetImageScale(int kind);

// Runs the button's command. An empty code text, an empty composition (the
// icon file went away) or a clipboard that cannot be opened does nothing;
// the save dialogs report their own failures. True when something was
// copied or the save routine ran and wrote the file.
bool VxRunSheetImageCommand(int id, const vxIconImageSource& source, wxWindow* parent);
