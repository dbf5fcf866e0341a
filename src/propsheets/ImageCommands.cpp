/*
 * Turns a button id into a command and carries it out on whatever source the sheet supplies. The
 * id is decoded into variant, kind and action; code kinds then use the text the source holds, and
 * bitmap kinds are composed afresh from its files. Both branches end at the clipboard or in a save
 * routine.
 */
#include "propsheets/ImageCommands.h"

#include <wx/dataobj.h>

#include "export/GenerationRequestOptions.h"
#include "library/RasterIconComposition.h"
#include "library/SingleIconSaving.h"
#include "propsheets/IconImageSource.h"
#include "propsheets/PropertySheetIds.h"
#include "ui/ClipboardData.h"
#include "ui/CompositionPreferences.h"

bool VxDecodeSheetImageCommand(int id, vxSheetImageCommand& command)
{
    if (id < vxID_SHEET_IMAGE_FIRST || id > vxID_SHEET_IMAGE_LAST)
        return false;
    // Id 1021 gives n = 15: not below 10, so small; 15 % 10 / 2 = 2, the bitmap at 1:1; odd, so
    // save.
    const int n = id - vxID_SHEET_IMAGE_FIRST;
    command.large = n < 10;
    command.kind = n % 10 / 2;
    command.save = n % 2 == 1;
    return true;
}

int VxSheetImageScale(int kind)
{
    switch (kind) {
    case 2: return 1;
    case 3: return 2;
    case 4: return 10;
    default: return 0;
    }
}

bool VxRunSheetImageCommand(int id, const vxIconImageSource& source, wxWindow* parent)
{
    vxSheetImageCommand command;
    if (!VxDecodeSheetImageCommand(id, command))
        return false;

    if (command.kind < 2) {
        const bool xaml = command.kind == 1;
        const wxString text = source.GetImageCode(command.large, xaml);
        if (text.empty())
            return false;
        if (!command.save)
            return VxPutOnClipboard(new wxTextDataObject(text));
        return xaml ? SaveAsXAML(text, source.GetImageFileName(), parent)
                    : SaveAsSVG(text, source.GetImageFileName(), parent);
    }

    wxString iconPath, overlayPath;
    vxIconCustomization customization;
    if (!source.GetImageInputs(command.large, iconPath, overlayPath, customization))
        return false;
    // The icon is composed at its final size instead of being enlarged afterwards: a native size
    // of 24 with kind 4 gives 240 pixels. The scale is never 0 here, as the code kinds have
    // returned above.
    const int size = source.GetImageNativeSize(command.large) * VxSheetImageScale(command.kind);
    const wxImage image =
        LoadAndMakeComposedIcon(iconPath, overlayPath, size, VxPreferredCustomization(customization),
                                nullptr, nullptr, nullptr);
    // An empty composition would only clear the user's clipboard or offer a
    // save that must fail.
    if (!image.IsOk())
        return false;
    if (!command.save)
        return VxPutOnClipboard(new wxBitmapDataObject(wxBitmap(image, wxBITMAP_SCREEN_DEPTH, 1.0)));
    return SaveAsBitmap(image, source.GetImageFileName(), parent,
                        VxRasterFileDetailsFromOptions());
}
