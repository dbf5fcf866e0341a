/*
 * Turns a command id into four choices (source, action, size variant, format) and carries them out
 * on one composed icon. The run step decodes the id, fetches the icon with its overlay and
 * customisation from the pane or the collection, then branches. The vector formats produce code
 * text, while the bitmap formats compose an image at a multiple of the native size. Both branches
 * end at the clipboard or a save function, and a failed step returns false before either is
 * reached.
 */
#include "generation/IconImageCommands.h"

#include <wx/dataobj.h>

#include "export/GenerationRequestOptions.h"
#include "generation/CurrentSelection.h"
#include "generation/GenerationCommandIds.h"
#include "library/IconCode.h"
#include "library/IconFileNames.h"
#include "library/IconImageLoading.h"
#include "library/RasterIconComposition.h"
#include "library/SingleIconSaving.h"
#include "render/IconFileTypes.h"
#include "ui/ClipboardData.h"
#include "ui/CompositionPreferences.h"

namespace {

int ScaleOf(int format)
{
    switch (format) {
    case vxIMAGE_BITMAP_2X: return 2;
    case vxIMAGE_BITMAP_10X: return 10;
    // Covers the 1:1 bitmap; the vector formats return from the command before a scale is asked
    // for.
    default: return 1;
    }
}

} // namespace

bool VxDecodeIconImageCommand(int id, vxIconImageCommand& command)
{
    if (id < vxID_ICON_IMAGE_FIRST || id > vxID_ICON_IMAGE_LAST)
        return false;
    // The offset is a mixed-radix number: twenties give the source, tens the action, fives the
    // small variant, units the format. Offset 37 gives source 1, action 1, small (37 % 10 / 5 = 1)
    // and format 2: save the collection item's small icon at 1:1.
    const int n = id - vxID_ICON_IMAGE_FIRST;
    command.source = n / 20;
    command.action = n % 20 / 10;
    command.large = n % 10 / 5 == 0;
    command.format = n % 5;
    return true;
}

int VxIconImageCommandId(const vxIconImageCommand& command)
{
    // Inverse of the decoding above, so both must change together. Fields are not range-checked: a
    // format of 5 would run into the small variant's ids.
    return vxID_ICON_IMAGE_FIRST + 20 * command.source + 10 * command.action +
           5 * (command.large ? 0 : 1) + command.format;
}

int VxIconNativeSize(const wxString& iconPath)
{
    const int width = GetSvgSize(iconPath);
    return DetermineImageType(iconPath) == vxIMAGE_TYPE_VXVI ? width / 10 : width;
}

bool VxRunIconImageCommand(int id, wxWindow* parent)
{
    vxIconImageCommand command;
    if (!VxDecodeIconImageCommand(id, command))
        return false;

    wxString name, icon, overlay, family, set;
    vxIconCustomization customization;
    if (command.source == vxIMAGE_FROM_GENERATION) {
        if (!GetCurrentComposedIcon(icon, overlay, family, set))
            return false;
        GetCurrentIconCustomization(customization);
        name = MakeGeneratedIconName(icon, overlay);
    } else if (!GetCurrentCollectionIcon(name, icon, overlay, family, set, customization)) {
        return false;
    }
    // Applied after either source is read, so code text and bitmaps start from the same adjusted
    // customisation.
    customization = VxPreferredCustomization(customization);

    if (command.format == vxIMAGE_SVG || command.format == vxIMAGE_XAML) {
        const wxString text =
            command.format == vxIMAGE_SVG
                ? GetIconSvgCode(icon, overlay, family, set, command.large, customization,
                                 VxPreferredCutGeometrically())
                : GetIconXamlCode(icon, overlay, family, set, command.large, customization,
                                 VxPreferredCutGeometrically());
        if (text.empty())
            return false;
        if (command.action == vxIMAGE_COPY)
            return VxPutOnClipboard(new wxTextDataObject(text));
        return command.format == vxIMAGE_SVG ? SaveAsSVG(text, name, parent)
                                             : SaveAsXAML(text, name, parent);
    }

    // The overlay is found at the corner the composition draws it at: the
    // pane's for the pane's icon, the item's own for a collection item.
    if (!command.large && !VxHasSmallComposition(icon, overlay, family, set, customization.StockOverlayPos))
        return false;
    const wxString iconPath = GetFullIconFileName(icon, family, set, command.large);
    const wxString overlayPath =
        GetFullOverlayFileName(overlay, family, customization.StockOverlayPos, command.large);
    // A native size of 32 at 10:1 composes at 320 pixels, drawn at that size rather than enlarged
    // afterwards.
    const int size = ScaleOf(command.format) * VxIconNativeSize(iconPath);
    const wxImage image =
        LoadAndMakeComposedIcon(iconPath, overlayPath, size, customization, nullptr, nullptr, nullptr);
    if (!image.IsOk())
        return false;
    if (command.action == vxIMAGE_COPY)
        return VxPutOnClipboard(new wxBitmapDataObject(wxBitmap(image)));
    return SaveAsBitmap(image, name, parent, VxRasterFileDetailsFromOptions());
}
