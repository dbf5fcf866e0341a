/*
 * Finds the icon and overlay files of a collection item, renders them into a thumbnail and
 * composes SVG or XAML text from the same paths. The path methods derive folders from the record's
 * family, set and variant; the property text built from those paths and the customisation names
 * the cache entry, and Load fills the bitmap that Draw paints. Load, ReloadIfNecessary and Draw
 * share the bitmap and the load-failed flag. The SVG and XAML texts use neither the thumbnail nor
 * its cache.
 */
#include "collections/IconThumbnailItem.h"

#include "app/FilePaths.h"
#include "app/FolderOptions.h"
#include "app/PackedIconsetData.h"
#include "app/ThumbnailCacheOptions.h"
#include "library/IconFileNames.h"
#include "library/IconsetInfo.h"
#include "library/SvgIconComposition.h"
#include "render/IconFileTypes.h"
#include "render/ThumbnailCache.h"
#include "ui/CompositionPreferences.h"
#include "ui/ScreenScale.h"
#include "ui/ThumbnailCtrl.h"
#include "vectorout/XamlIconText.h"

wxIMPLEMENT_CLASS(vxIconThumbnailItem, wxThumbnailItem);

namespace {

bool IsSvgName(const wxString& iconFile)
{
    return DetermineImageType(iconFile) == vxIMAGE_TYPE_SVG;
}

// The record the code of a variant is composed with: the item's values, but
// the colorize mode of the icon's set and no dark-mode pairs.
vxIconCustomization CodeCustomization(const vxIconCustomization& c, const wxString& iconPath)
{
    // Dark mode is reduced to 0 or 1, so a value of 2 gives the same code as 1. The
    // flatten-to-paths flag is not carried over from the item.
    return vxIconCustomization(c.StockOverlayPos, c.Colorize, c.ColorizeColor, c.ColorizeOverlay,
                               c.ColorizeOverlayColor, GetColorizationModeFromIconFilename(iconPath),
                               c.Opacity, c.OverlayOffset, c.DarkMode != 0 ? 1 : 0,
                               c.BackgroundShow, c.BackgroundColorize, c.BackgroundColor,
                               c.LineStroke);
}

} // namespace

vxIconThumbnailItem::vxIconThumbnailItem(const wxString& name, const wxString& iconFile,
                                         const wxString& family, const wxString& iconSet,
                                         const wxString& overlayFile,
                                         const vxIconCustomization& customization,
                                         int thumbnailSize)
    : m_customIcon(IsSvgName(iconFile)), m_thumbnailSize(thumbnailSize)
{
    // The parameters hide the inherited members of the same names, so this-> is needed to reach
    // the members.
    this->name = name;
    this->iconFile = iconFile;
    this->family = family;
    this->iconSet = iconSet;
    this->overlayFile = overlayFile;
    SetIconCustomization(customization);
}

vxIconThumbnailItem::vxIconThumbnailItem(const vxCollectionItem& record, int thumbnailSize)
    : vxCollectionItem(record), m_customIcon(IsSvgName(record.iconFile)),
      m_thumbnailSize(thumbnailSize)
{
    // The record was copied whole, flag included; clearing it keeps the same rule as
    // SetIconCustomization.
    customization.FlattenToPaths = false;
}

vxIconThumbnailItem::vxIconThumbnailItem(const vxIconThumbnailItem* other)
{
    // The members already have their defaults here, so a null source leaves a blank item of the
    // large variant.
    SetFrom(other);
}

void vxIconThumbnailItem::SetFrom(const vxIconThumbnailItem* other)
{
    if (!other || other == this)
        return;
    m_filename = other->m_filename;
    m_state = other->m_state;
    // The casts select the record part alone and assign it in one go. The resource identifiers
    // come along, so a copy has the same ones as its source.
    static_cast<vxCollectionItem&>(*this) = static_cast<const vxCollectionItem&>(*other);
    m_largeVariant = other->m_largeVariant;
    m_customIcon = other->m_customIcon;
    m_thumbnail = other->m_thumbnail;
    m_thumbnailSize = other->m_thumbnailSize;
}

void vxIconThumbnailItem::GetIconCustomization(vxIconCustomization& out) const
{
    // Assigning the whole record would overwrite the caller's flag, so it is saved first and put
    // back after.
    const bool flatten = out.FlattenToPaths;
    out = customization;
    out.FlattenToPaths = flatten;
}

void vxIconThumbnailItem::SetIconCustomization(const vxIconCustomization& in)
{
    customization = in;
    customization.FlattenToPaths = false;
}

void vxIconThumbnailItem::GetDarkModeColorTransformation(ArrayOfColour& from,
                                                         ArrayOfColour& to) const
{
    customization.GetDarkModeColorTransformation(from, to);
}

void vxIconThumbnailItem::SetDarkModeColorTransformation(const ArrayOfColour& from,
                                                         const ArrayOfColour& to)
{
    customization.SetDarkModeColorTransformation(from, to);
}

wxString vxIconThumbnailItem::GetIconFullFileName(bool large) const
{
    // For family F, set S and icon a.png, the large variant is root/F/S/large/a.png, or
    // root/F/S/a.png without a "large" folder. The small one is root/F/S/small/a.png or empty, and
    // callers must take empty as "no such variant".
    const wxString& root = m_customIcon ? gsCustomIconsRootPathname : gsStockIconsRootPathname;
    const wxString setFolder = root + "/" + family + "/" + iconSet;
    wxString folder = setFolder + "/" + (large ? "large" : "small");
    if (!VxFolderExists(folder)) {
        if (!large)
            return wxString();
        folder = setFolder;
    }
    // An item whose overlay has no small drawing has no small variant: its
    // small icon alone would pass for the composition.
    if (!large && !SmallOverlayFound())
        return wxString();
    return folder + "/" + iconFile;
}

// False in one case only: the large overlay file exists and the small one does not. In a family
// without variant folders both calls give the same path, so the answer is true whether or not the
// file exists.
bool vxIconThumbnailItem::SmallOverlayFound() const
{
    if (overlayFile.empty())
        return true;
    // An overlay with no drawing at all is carried by neither variant.
    return VxFileExists(GetOverlayFullFileName(false)) || !VxFileExists(GetOverlayFullFileName(true));
}

wxString vxIconThumbnailItem::GetOverlayFullFileName(bool large) const
{
    if (overlayFile.empty())
        return wxString();
    // Overlays always come from the stock library, also for custom icons.
    wxString folder = VxFamilyOverlaysFolder(gsStockIconsRootPathname + "/" + family);
    // Without a folder for the variant, the family's overlays folder itself serves that size.
    const wxString variant = folder + "/" + (large ? "large" : "small");
    if (VxFolderExists(variant))
        folder = variant;
    wxString path = folder + "/" + overlayFile;
    // Adapts the path in place to the corner, so the file name must already be appended.
    SetOverlayNameFromPos(path, customization.StockOverlayPos);
    return path;
}

wxString vxIconThumbnailItem::GetIconCustomPropertyString(int width, int height) const
{
    vxIconCustomization record;
    GetIconCustomization(record);
    // Uses the same paths and record as Load, so with both sides at ScreenScale(m_thumbnailSize)
    // this is the text that names Load's cache entry.
    return VxThumbnailRenderServices().GetIconCustomPropertyString(
        width, height, GetIconFullFileName(m_largeVariant), GetOverlayFullFileName(m_largeVariant),
        record);
}

bool vxIconThumbnailItem::Load(wxThumbnailCtrl* /*control*/, bool reload)
{
    if (m_thumbnail.IsOk() && !reload)
        return true;

    const int size = ScreenScale(m_thumbnailSize);
    vxIconCustomization record;
    GetIconCustomization(record);
    // A set whose files are still packed is unpacked once and tried again.
    // The paths are taken afresh then: the unpacked icon may lie in a "large"
    // folder that did not exist before.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const wxString iconPath = GetIconFullFileName(m_largeVariant);
        const wxString overlayPath = GetOverlayFullFileName(m_largeVariant);
        // Made inside the loop because the paths are part of the name and may change once the set
        // is unpacked.
        const wxString cacheName = MakeCachedImageName(
            VxThumbnailRenderServices().GetIconCustomPropertyString(size, size, iconPath,
                                                                    overlayPath, record));
        wxImage image;
        // With the cache switched off, thumbnails are neither read from it nor stored in it.
        if (gbUseImageCache && LoadCachedImage(&image, cacheName)) {
            m_thumbnail = wxBitmap(image);
            break;
        }
        image = VxThumbnailRenderServices().LoadAndMakeComposedIcon(iconPath, overlayPath, size,
                                                                    record);
        if (image.IsOk()) {
            if (gbUseImageCache)
                SaveCachedImage(&image, cacheName);
            m_thumbnail = wxBitmap(image);
            m_bLoadFailed = false;
            break;
        }
        // Testing the attempt first limits unpacking to once per load. After a second failure, or
        // when there is nothing to unpack, the flag is set and the existing bitmap is left alone.
        if (attempt > 0 || !UnpackPendingSetData(iconPath)) {
            m_bLoadFailed = true;
            break;
        }
    }

    // The grid's label shows the item name.
    m_filename = name;
    return true;
}

bool vxIconThumbnailItem::UnpackPendingSetData(const wxString& iconPath) const
{
    // Only a set folder inside a library root is ever unpacked.
    if (iconPath.empty() || family.empty() || iconSet.empty() || !VxIsPlainName(family) ||
        !VxIsPlainName(iconSet))
        return false;
    // The packed file lies in the set folder, so root/F/S/large/a.png must lose both its file name
    // and "large", while root/F/S/a.png loses only the name.
    wxString setFolder = VxGetDir(iconPath);
    if (setFolder.AfterLast('/') == "large")
        setFolder = setFolder.BeforeLast('/');
    if (!VxFileExists(setFolder + "/" + VX_PACKED_DATA_FILENAME))
        return false;
    // Whether it unpacked or not, the caller tries once more.
    VxUnpackPendingData(setFolder);
    return true;
}

bool vxIconThumbnailItem::ReloadIfNecessary(wxThumbnailCtrl* control)
{
    // Without the failed-load test, an item that cannot be composed would be composed again at
    // every call. The result true means that a load was tried, not that it gave a picture.
    if (m_bLoadFailed || m_thumbnail.IsOk())
        return false;
    Load(control, true);
    return true;
}

bool vxIconThumbnailItem::Draw(wxDC& dc, wxThumbnailCtrl* control, const wxRect& rect,
                               int /*style*/)
{
    wxBitmap picture = m_thumbnail;
    if (!picture.IsOk() && control) {
        // The placeholder takes about two thirds of the cell: a width of 100 gives 100 - 33 = 67.
        // The control holds one for all its items, so it is rebuilt only when the width differs.
        const int side = rect.width - rect.width / 3;
        if (!control->GetDefaultImage().IsOk() || control->GetDefaultImage().GetWidth() != side)
            control->LoadDefaultThumbnailImage(side);
        // The placeholder follows the item's own dark mode, whereas the error badge below follows
        // the control's.
        picture = customization.DarkMode != 0 ? control->GetDefaultImageDark()
                                              : control->GetDefaultImage();
    }
    if (picture.IsOk())
        dc.DrawBitmap(picture, rect.x + (rect.width - picture.GetWidth()) / 2,
                      rect.y + (rect.height - picture.GetHeight()) / 2, true);

    // Drawn after the picture so that the badge lies on top, also over an earlier thumbnail that a
    // failed reload left in place.
    if (m_bLoadFailed && control) {
        const wxBitmap& badge =
            control->IsDarkView() ? control->GetErrorBadgeDark() : control->GetErrorBadge();
        if (badge.IsOk()) {
            // Unscaled, a margin of 10 gives an inset of 5, so a badge 16 wide in a cell 100 wide
            // starts at 100 - 16 - 5 = 79.
            const int inset = control->GetThumbnailMargin() - ScreenScale(5);
            dc.DrawBitmap(badge, rect.x + rect.width - badge.GetWidth() - inset,
                          rect.y + rect.height - badge.GetHeight() - inset, true);
        }
    }
    return true;
}

wxString vxIconThumbnailItem::GetSvgCode(bool large) const
{
    const wxString iconPath = GetIconFullFileName(large);
    // Tested before composing, since CodeCustomization reads the colorize mode from this path.
    if (iconPath.empty())
        return wxString();
    return CreateSVGIconString(iconPath, GetOverlayFullFileName(large),
                               VxPreferredCustomization(CodeCustomization(customization, iconPath)),
                               VxPreferredCutGeometrically());
}

wxString vxIconThumbnailItem::GetXamlCode(bool large) const
{
    // Follows the same steps as GetSvgCode; a rule changed in one must change in the other, or the
    // two formats of an item would differ.
    const wxString iconPath = GetIconFullFileName(large);
    if (iconPath.empty())
        return wxString();
    return CreateXAMLIconString(iconPath, GetOverlayFullFileName(large),
                                VxPreferredCustomization(CodeCustomization(customization, iconPath)),
                                VxPreferredCutGeometrically());
}
