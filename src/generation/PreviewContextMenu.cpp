// The generation preview's context menu: the generation commands, the
// overlay corners, the copy and save submenus and the view options.

#include "generation/GenerationReportCtrl.h"

#include <wx/menu.h>

#include "app/GenerationPaneOptions.h"
#include "ui/SharedBitmaps.h"
#include "generation/CurrentSelection.h"
#include "generation/GenerationCommandIds.h"
#include "generation/IconImageCommands.h"
#include "library/IconFileNames.h"
#include "library/IconsetInfo.h"

namespace {

void AppendWithIcon(wxMenu* menu, int id, const wxString& label, const wxBitmapBundle& icon)
{
    // The bitmap is set before the item is appended because some wxWidgets ports ignore one set
    // later. The menu owns the item once appended. An invalid icon leaves a text-only entry.
    auto* item = new wxMenuItem(menu, id, label);
    if (icon.IsOk())
        item->SetBitmap(icon);
    menu->Append(item);
}

// "Vector SVG Code", "Vector XAML Code" and the three bitmaps of an icon of
// that native size, from the first of five ids.
wxMenu* ImageSubmenu(int firstId, bool save, int size)
{
    auto* menu = new wxMenu;
    // The offsets from the first id are the vxIconImageFormat values, 0 for SVG up to 4 for the
    // 10:1 bitmap, so the entries must keep that numbering.
    menu->Append(firstId, _("Vector SVG Code"));
    menu->Append(firstId + 1, _("Vector XAML Code"));
    menu->AppendSeparator();
    // wxTRANSLATE only marks these strings for the catalogue; the lookup happens in the loop,
    // before the sizes are filled in. A translation must therefore keep both %d placeholders.
    const char* const copyLabels[] = {wxTRANSLATE("Bitmap at Scale 1:1 (%dx%d)"),
                                      wxTRANSLATE("Bitmap at Scale 2:1 (%dx%d)"),
                                      wxTRANSLATE("Bitmap at Scale 10:1 (%dx%d)")};
    const char* const saveLabels[] = {wxTRANSLATE("Bitmap at Scale 1:1 (%dx%d)..."),
                                      wxTRANSLATE("Bitmap at Scale 2:1 (%dx%d)..."),
                                      wxTRANSLATE("Bitmap at Scale 10:1 (%dx%d)...")};
    // Same order as the labels and as the bitmap formats 2, 3 and 4. With size 32, the last pass
    // adds firstId + 4 labelled 320x320.
    const int scales[] = {1, 2, 10};
    for (int i = 0; i < 3; ++i) {
        const int s = scales[i] * size;
        menu->Append(firstId + 2 + i,
                     wxString::Format(wxGetTranslation(save ? saveLabels[i] : copyLabels[i]), s, s));
    }
    return menu;
}

} // namespace

wxMenu* vxGenerationReportCtrl::CreateContextMenu()
{
    if (gsaSelectedIconFiles.empty())
        return nullptr;
    // The guard above makes index 0 valid. This size only feeds the labels; the command measures
    // its own icon when it runs.
    const int native = VxIconNativeSize(gsaSelectedIconFiles[0]);
    // The shown composition offers a small image only where it has one: an
    // overlay without a small drawing leaves the small icon without its badge.
    wxString icon, overlay, family, set;
    // The order of the tests matters: GetCurrentComposedIcon fills the four strings that
    // VxHasSmallComposition then reads. The command makes the same kind of check before composing
    // a small bitmap.
    const bool withSmall = !gsaSelectedSmallIconFiles.empty() &&
                           GetCurrentComposedIcon(icon, overlay, family, set) &&
                           VxHasSmallComposition(icon, overlay, family, set, gGenerationPaneOverlayPos);
    const int nativeSmall = withSmall ? gIconSetInfo.SizeSmall : 0;

    auto* menu = new wxMenu;
    AppendWithIcon(menu, vxID_ADD_TO_COLLECTION, _("Add All Generated Icons to Collection..."),
                   gSmBitmap_add_to_collection_menu);
    AppendWithIcon(menu, vxID_ADD_THIS_TO_COLLECTION, _("Add This Icon to Collection..."),
                   gSmBitmap_add_to_collection_menu);
    menu->AppendSeparator();
    AppendWithIcon(menu, vxID_CREATE_GENERATED_ICON_FILES, _("Create Generated Icon Files...\tF3"),
                   gSmBitmap_generate_icons);
    menu->AppendSeparator();
    // The entries run row by row across the icon, so the fourth position's id comes before the
    // third's. Keep id, label, shortcut and bitmap together when reordering.
    AppendWithIcon(menu, vxID_GENERATED_OVERLAY_POS1, _("Overlay Position: Top-Left\tF5"),
                   gSmBitmap_ov1);
    AppendWithIcon(menu, vxID_GENERATED_OVERLAY_POS2, _("Overlay Position: Top-Right\tF6"),
                   gSmBitmap_ov2);
    AppendWithIcon(menu, vxID_GENERATED_OVERLAY_POS4, _("Overlay Position: Bottom-Left\tF7"),
                   gSmBitmap_ov4);
    AppendWithIcon(menu, vxID_GENERATED_OVERLAY_POS3, _("Overlay Position: Bottom-Right\tF8"),
                   gSmBitmap_ov3);
    AppendWithIcon(menu, vxID_GENERATED_OVERLAY_NONE, _("No Overlay"), gSmBitmap_delete);
    menu->AppendSeparator();

    // These bases follow the id encoding with source 0, the generation pane: 10 selects saving and
    // 5 the small variant. Entry 4 under saveSmall is 6071 + 4 = 6075, offset 19, which decodes to
    // save, small, 10:1.
    const int copyLarge = vxID_ICON_IMAGE_FIRST;      // 6056
    const int copySmall = copyLarge + 5;              // 6061
    const int saveLarge = copyLarge + 10;             // 6066
    const int saveSmall = copyLarge + 15;             // 6071
    // Without a small image the labels drop the word "Large", but the ids stay those of the large
    // variant.
    if (withSmall) {
        menu->AppendSubMenu(ImageSubmenu(copyLarge, false, native), _("Copy Large Image as"));
        menu->AppendSubMenu(ImageSubmenu(saveLarge, true, native), _("Save Large Image as"));
        menu->AppendSeparator();
        menu->AppendSubMenu(ImageSubmenu(copySmall, false, nativeSmall), _("Copy Small Image as"));
        menu->AppendSubMenu(ImageSubmenu(saveSmall, true, nativeSmall), _("Save Small Image as"));
    } else {
        menu->AppendSubMenu(ImageSubmenu(copyLarge, false, native), _("Copy Image as"));
        menu->AppendSubMenu(ImageSubmenu(saveLarge, true, native), _("Save Image as"));
    }
    menu->AppendSeparator();
    // The item is checked after it has been appended, through the pointer the append returns. The
    // three marks are read from the option flags while the menu is built, so a later change shows
    // only in a newly created menu.
    menu->AppendCheckItem(vxID_VIEW_SHOW_GRID, _("Show Grid"))->Check(gbShowGenerationPanelGrid);
    menu->AppendCheckItem(vxID_VIEW_SHOW_ANCHOR_POINTS, _("Show Anchor Points"))
        ->Check(gbShowGenerationPanelAnchorPoints);
    menu->AppendCheckItem(vxID_VIEW_SHOW_CONTROL_POINTS, _("Show Control Points"))
        ->Check(gbShowGenerationPanelControlPoints);
    menu->AppendSeparator();
    AppendWithIcon(menu, vxID_EDIT_PROPERTIES, _("Properties"), gSmBitmap_properties);
    return menu;
}
