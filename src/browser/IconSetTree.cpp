/*
 * Turns a listed library into tree nodes and keeps their look in step with the selection. The
 * image list is built in enum order, because nodes refer to their images by index alone. Filling
 * the tree attaches a data object to each family and set node and returns the nodes to expand and
 * select, leaving both actions to the caller. The selection functions later read that data back to
 * decide boldness and colour, so they do nothing for a node without it.
 */
#include "browser/IconSetTree.h"

#include <algorithm>
#include <cmath>

#include <wx/image.h>
#include <wx/imaglist.h>

#include "app/InterfaceOptions.h"
#include "ui/SharedBitmaps.h"
#include "browser/IconSetTreeCtrl.h"
#include "browser/TreeDirData.h"
#include "ui/ScreenScale.h"

namespace {

wxImage TransparentImage(int width, int height)
{
    wxImage image(width, height);
    image.InitAlpha();
    // Colour takes three bytes per pixel and alpha one. The cast comes first so that the whole
    // product is computed as size_t.
    std::fill_n(image.GetData(), static_cast<size_t>(width) * height * 3, 0);
    std::fill_n(image.GetAlpha(), static_cast<size_t>(width) * height, 0);
    return image;
}

wxColour NodeColour(const vxTreeDirData& data)
{
    return data.IsFamily || data.IsSearchResults ? VxIconSetTreeFamilyColour()
                                                  : VxIconSetTreeSetColour();
}

} // namespace

wxBitmap VxFitBitmapInCell(const wxBitmapBundle& bundle, int size, int cell, int lift)
{
    wxImage canvas = TransparentImage(cell, cell);
    const wxBitmap bitmap = bundle.IsOk() ? bundle.GetBitmap(wxSize(size, size)) : wxBitmap();
    if (!bitmap.IsOk())
        return wxBitmap(canvas, 32);

    wxImage image = bitmap.ConvertToImage();
    // The copy below looks at alpha only. InitAlpha turns a mask into alpha, so masked pixels stay
    // transparent; without it they would be copied as opaque.
    if (image.HasMask() && !image.HasAlpha())
        image.InitAlpha();
    if (image.GetWidth() > cell || image.GetHeight() > cell) {
        // The smaller factor makes both sides fit and keeps the proportions: 48 x 32 in a cell of
        // 24 gives min(0.75, 0.5) = 0.5, hence 24 x 16. The lower bound of 1 keeps a very thin
        // image from being rounded to a zero side.
        const double f = std::min(static_cast<double>(cell) / image.GetHeight(),
                                  static_cast<double>(cell) / image.GetWidth());
        const int width = std::max(1, static_cast<int>(std::lround(image.GetWidth() * f)));
        const int height = std::max(1, static_cast<int>(std::lround(image.GetHeight() * f)));
        image.Rescale(width, height, wxIMAGE_QUALITY_HIGH);
    }

    // The cell is transparent, so drawing over it is copying colour and alpha.
    const int left = (cell - image.GetWidth()) / 2;
    // A height of 16 in a cell of 24 with a lift of 1 starts at row 3. A full height of 24 starts
    // at row -1, so its first row falls outside and is skipped by the test in the loop.
    const int top = (cell - image.GetHeight()) / 2 - lift;
    for (int y = 0; y < image.GetHeight(); ++y) {
        const int cy = top + y;
        if (cy < 0 || cy >= cell)
            continue;
        for (int x = 0; x < image.GetWidth(); ++x) {
            const int cx = left + x;
            if (cx < 0 || cx >= cell)
                continue;
            canvas.SetRGB(cx, cy, image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
            canvas.SetAlpha(cx, cy, image.HasAlpha() ? image.GetAlpha(x, y) : 255);
        }
    }
    return wxBitmap(canvas, 32);
}

wxImageList* VxCreateIconSetTreeImageList()
{
    const int cell = ScreenScale(24);
    // The position here becomes the index in the list, so the order must follow
    // vxIconSetTreeImage; a new image needs its place in both.
    const wxBitmapBundle* images[vxTREE_IMAGE_COUNT] = {
        &gSmBitmap_folder,
        &gSmBitmap_folder_new,
        &gSmBitmap_find,
        &gSmBitmap_stockicons_file,
        &gSmBitmap_stockicons_file_sel,
        &gSmBitmap_stockicons_file_new,
        &gSmBitmap_stockicons_file_new_sel,
        &gSmBitmap_folder_sel,
        &gSmBitmap_folder_new_sel,
    };
    auto* list = new wxImageList(cell, cell, true, vxTREE_IMAGE_COUNT);
    for (const wxBitmapBundle* image : images)
        list->Add(VxFitBitmapInCell(*image, gSmallIconSize, cell, ScreenScale(1)));
    return list;
}

wxColour VxIconSetTreeFamilyColour()
{
    return gInterfaceColorMode == 2 ? wxColour(200, 200, 200, 255) : wxColour(90, 90, 90, 255);
}

wxColour VxIconSetTreeSetColour()
{
    return gInterfaceColorMode == 2 ? wxColour(100, 200, 100, 255) : wxColour(50, 120, 50, 255);
}

vxIconSetTreeTargets VxFillIconSetTree(VxTreeCtrl& tree,
                                       const std::vector<vxIconFamilyEntry>& library,
                                       const wxString& rememberedPath)
{
    vxIconSetTreeTargets targets;
    wxString remembered = rememberedPath;
    const wxTreeItemId root = tree.AddRoot("root");
    for (const vxIconFamilyEntry& family : library) {
        // The tree takes ownership of the data object with AppendItem and deletes it together with
        // the node.
        auto* familyData = new vxTreeDirData(family.Path, family.OverlaysPath, true, false, false,
                                             wxString());
        familyData->FamilyLabel = family.DisplayName;
        familyData->FamilyDisplayNameOfFamily = family.DisplayName;
        const vxIconSetNodeImages images = family.Images();
        const wxTreeItemId familyItem = tree.AppendItem(root, family.DisplayName, images.normal,
                                                        images.selected, familyData);
        // AppendItem takes only the normal and selected images, so the two expanded ones are set
        // separately.
        tree.SetItemImage(familyItem, images.expanded, wxTreeItemIcon_Expanded);
        tree.SetItemImage(familyItem, images.selectedExpanded, wxTreeItemIcon_SelectedExpanded);
        // With nothing remembered, the first family's path is taken over. The string is then no
        // longer empty, so later families do not replace the targets.
        if (remembered.empty()) {
            remembered = family.Path;
            targets.toExpand = targets.toSelect = familyItem;
        } else if (remembered == family.Path) {
            targets.toExpand = targets.toSelect = familyItem;
        }
        tree.SetItemBold(familyItem, true);
        tree.SetItemTextColour(familyItem, VxIconSetTreeFamilyColour());

        // Set nodes get no children here, so their expanded images are not set.
        for (const vxIconSetEntry& set : family.Sets) {
            auto* setData = new vxTreeDirData(set.Path, family.OverlaysPath, false, false,
                                              set.IsNew, wxString());
            setData->FamilyLabel = family.DisplayName;
            setData->FamilyDisplayNameOfFamily = family.DisplayName;
            setData->SetFolderName = set.FolderName;
            const vxIconSetNodeImages setImages = set.Images();
            const wxTreeItemId setItem = tree.AppendItem(familyItem, set.FolderName,
                                                         setImages.normal, setImages.selected,
                                                         setData);
            tree.SetItemTextColour(setItem, VxIconSetTreeSetColour());
            if (set.IsNew)
                tree.SetItemBold(setItem, true);
            // The family is expanded because a set's node shows only under an open parent. If no
            // path matches, both targets keep their default, invalid ids, which the caller must
            // expect.
            if (remembered == set.Path) {
                targets.toExpand = familyItem;
                targets.toSelect = setItem;
            }
        }
    }
    return targets;
}

vxTreeDirData* VxGetTreeDirData(const VxTreeCtrl* tree, const wxTreeItemId& item)
{
    if (!tree || !item.IsOk())
        return nullptr;
    // The root was added without data, so the cast gives null for it, as it does for data of
    // another class.
    return dynamic_cast<vxTreeDirData*>(tree->GetItemData(item));
}

void VxShowIconSetNodeSelected(VxTreeCtrl& tree, const wxTreeItemId& item)
{
    const vxTreeDirData* data = VxGetTreeDirData(&tree, item);
    if (!data)
        return;
    // Families are bold from the time they are added and stay so, which is why they are left out
    // here.
    if (!data->IsFamily)
        tree.SetItemBold(item, true);
    tree.SetItemTextColour(item, NodeColour(*data));
}

void VxShowIconSetNodeUnselected(VxTreeCtrl& tree, const wxTreeItemId& item)
{
    const vxTreeDirData* data = VxGetTreeDirData(&tree, item);
    if (!data)
        return;
    // Undoes the bold set on selection. A new set keeps it, having been bold since the tree was
    // filled, while a search results node loses it whatever its other flags say.
    if (data->IsSearchResults || (!data->IsFamily && !data->IsNew))
        tree.SetItemBold(item, false);
    tree.SetItemTextColour(item, NodeColour(*data));
}
