/*
 * Loads and paints the grid's cells: background, label and badges in the base item, the picture
 * itself in the image item. Load picks the preview or the file, renders vector types at a whole
 * multiple of their native size, by way of the image cache when that is on, and shrinks raster
 * files to the picture area. Draw records the width it was given, and ReloadIfNecessary compares
 * the bitmap with that width to decide on a new render, so a size change takes effect only after a
 * Draw followed by a reload. Rendering goes through a replaceable table of functions.
 */
#include "ui/ThumbnailItem.h"

#include <algorithm>

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/settings.h>

#include "app/IconPanelOptions.h"
#include "app/InterfaceOptions.h"
#include "app/ThumbnailCacheOptions.h"
#include "library/IconCustomization.h"
#include "library/IconImageLoading.h"
#include "library/RasterIconComposition.h"
#include "library/ThumbnailIdentity.h"
#include "library/IconsetInfo.h"
#include "render/ColourAdjustments.h"
#include "render/IconFileTypes.h"
#include "render/ImageResampling.h"
#include "render/ThumbnailCache.h"
#include "ui/CompositionPreferences.h"
#include "ui/ResourceBitmaps.h"
#include "ui/ScreenScale.h"
#include "ui/TextRoutines.h"
#include "ui/ThumbnailCtrl.h"

// Edit badges shared by every item; loaded on first use.
static wxBitmap gBitmapOverlayEdit;
static wxBitmap gBitmapOverlayEditSel;

// These macros give run-time type information without creation by name, so the classes need no
// default constructor.
wxIMPLEMENT_CLASS(wxThumbnailItem, wxObject);
wxIMPLEMENT_CLASS(wxImageThumbnailItem, wxThumbnailItem);

// The table is filled once, on the first call, and returned as a modifiable reference, so a caller
// can replace an entry for the whole program. An entry may also be left empty: the image item
// tests each one before calling it.
vxThumbnailRenderServices& VxThumbnailRenderServices()
{
    static vxThumbnailRenderServices services = [] {
        vxThumbnailRenderServices library;
        library.GetSvgSize = [](const wxString& path) { return GetSvgSize(path); };
        library.LoadSvgAsImage = [](const wxString& path, int width, int height, double scale, bool trim,
                                    bool colorize, const wxColour& colour, vxIconCustomization* customization) {
            // A null customization is passed on as null because there is nothing to apply the
            // preferences to. Otherwise the adjusted copy lives in a local, which must outlast the
            // call that takes its address.
            if (customization == nullptr)
                return LoadSvgAsImage(path, width, height, scale, trim, colorize, colour, nullptr);
            const vxIconCustomization preferred = VxPreferredCustomization(*customization);
            return LoadSvgAsImage(path, width, height, scale, trim, colorize, colour, &preferred);
        };
        library.LoadAndMakeComposedIcon = [](const wxString& iconPath, const wxString& overlayPath, int size,
                                             vxIconCustomization& customization) {
            return LoadAndMakeComposedIcon(iconPath, overlayPath, size, VxPreferredCustomization(customization),
                                           nullptr, nullptr, nullptr);
        };
        library.GetIconCustomPropertyString = [](int width, int height, const wxString& iconPath,
                                                 const wxString& overlayPath, vxIconCustomization& customization) {
            return GetIconCustomPropertyString(width, height, iconPath, overlayPath, customization);
        };
        return library;
    }();
    return services;
}

namespace {

// ColoursFor fills these by position, so reordering the fields silently swaps colours.
struct CellColours {
    wxColour background;
    wxColour unfocusedSelection;
    wxColour focusedSelection;
    wxColour selectedLabel;
    wxColour unselectedLabel;
};

// The dark view takes precedence over the interface mode; mode 2 only picks the greyer variant of
// the light palette. The palettes are static, so the returned reference stays valid.
const CellColours& ColoursFor(bool darkView)
{
    static const CellColours light = {{248, 248, 248}, {235, 235, 235}, {224, 230, 255}, {20, 20, 20}, {80, 80, 80}};
    static const CellColours darkInterface = {
        {228, 228, 228}, {215, 215, 215}, {204, 210, 235}, {20, 20, 20}, {50, 50, 50}};
    static const CellColours dark = {{75, 75, 75}, {100, 100, 100}, {91, 95, 140}, {230, 230, 230}, {180, 180, 180}};
    if (darkView)
        return dark;
    return gInterfaceColorMode == 2 ? darkInterface : light;
}

// Keeps only the hue of the system highlight and fixes saturation and lightness, so the frame has
// the same strength under any system theme. By the usual HSL formula the strongest channel becomes
// 195 and the weakest 34; a pure blue highlight gives (34, 34, 195).
wxColour AccentColour()
{
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    double h = 0, s = 0, l = 0;
    RgbToHsl(highlight.Red() / 255.0, highlight.Green() / 255.0, highlight.Blue() / 255.0, &h, &s, &l);
    double r = 0, g = 0, b = 0;
    HslToRgb(h, 0.7, 0.45, &r, &g, &b);
    return wxColour(static_cast<unsigned char>(r * 255), static_cast<unsigned char>(g * 255),
                    static_cast<unsigned char>(b * 255));
}

// Returns an invalid bitmap when the resource can't be loaded, so callers must test IsOk.
wxBitmap LoadEditBadge(const char* name)
{
    const wxBitmap source = VxLoadPngResource(name);
    if (!source.IsOk())
        return wxBitmap();
    const int side = ScreenScale(20);
    return wxBitmap(ResampleRgbaImage(source.ConvertToImage(), side, side));
}

// An empty path or a missing file gives an invalid date, and the log is silenced so that no
// message appears for it.
wxDateTime ModificationTime(const wxString& path)
{
    wxLogNull noLog;
    if (path.empty() || !wxFileName::FileExists(path))
        return wxInvalidDateTime;
    return wxFileName(path).GetModificationTime();
}

// The display size of a picture drawn into an area of that width: the
// largest whole multiple of the native size that fits, so pixel-aligned
// icons stay sharp; a drawing larger than the area (a custom SVG may declare
// any size) is drawn at the area's width.
int FittedSize(int width, int native)
{
    // With width 100, a native size of 32 gives 3 multiples and 96, while 150 gives none and so
    // 100. The native size must be positive, since it is the divisor: Load replaces other values
    // and the remaining callers test for it first.
    const int multiples = width / native;
    return multiples > 0 ? multiples * native : std::max(1, width);
}

// The picture shrunk, keeping its proportions, to fit a side x side square.
// A cache file is fitted as a render is: one holding a picture at a drawing's
// declared size is never drawn over the neighbouring cells.
wxImage FitInSquare(const wxImage& picture, int side)
{
    // Pictures that already fit are returned unchanged, never enlarged. An invalid one also passes
    // straight through, so the caller still has to test it.
    if (!picture.IsOk() || (picture.GetWidth() <= side && picture.GetHeight() <= side))
        return picture;
    // The smaller ratio keeps both sides within the square: 200 x 100 into 50 gives 0.25 and 50 x
    // 25. The lower bound of 1 keeps a very thin picture from losing a dimension.
    const double scale = std::min(static_cast<double>(side) / picture.GetWidth(),
                                  static_cast<double>(side) / picture.GetHeight());
    return ResampleRgbaImage(picture, std::max(1, static_cast<int>(picture.GetWidth() * scale)),
                             std::max(1, static_cast<int>(picture.GetHeight() * scale)));
}

} // namespace

// ---- wxThumbnailItem

bool wxThumbnailItem::Draw(wxDC& /*dc*/, wxThumbnailCtrl* /*ctrl*/, const wxRect& /*rect*/, int /*style*/)
{
    return false;
}

// The base item has no picture of its own, so loading and drawing both report false until a
// subclass overrides them.
bool wxThumbnailItem::Load(wxThumbnailCtrl* /*ctrl*/, bool /*forceLoad*/)
{
    return false;
}

bool wxThumbnailItem::DrawBackground(wxDC& dc, wxThumbnailCtrl* ctrl, const wxRect& rect, const wxRect& imageRect,
                                     int style, int /*index*/, bool dark)
{
    // A badge that fails to load stays invalid and is tried again with the next cell; the drawing
    // below needs both to be valid.
    if (!gBitmapOverlayEdit.IsOk())
        gBitmapOverlayEdit = LoadEditBadge("edit_overlay");
    if (!gBitmapOverlayEditSel.IsOk())
        gBitmapOverlayEditSel = LoadEditBadge("edit_overlay_sel");

    const CellColours& colours = ColoursFor(dark);
    const wxColour& selection = (style & wxTHUMBNAIL_FOCUSSED) ? colours.focusedSelection : colours.unfocusedSelection;
    const bool selected = (style & wxTHUMBNAIL_SELECTED) != 0;
    // The pen and text colour set here stay in force for the frames and the label below; only the
    // brush is changed again later.
    if (selected) {
        dc.SetBrush(wxBrush(selection));
        dc.SetPen(wxPen(selection, 1, wxPENSTYLE_SOLID));
        dc.SetTextForeground(colours.selectedLabel);
    } else {
        dc.SetBrush(wxBrush(colours.background));
        dc.SetPen(wxPen(colours.background, 1, wxPENSTYLE_SOLID));
        dc.SetTextForeground(colours.unselectedLabel);
    }

    const wxFileName name(m_filename);
    // An item without a file name gets a plain filled cell, with no frame or label.
    if (name.GetFullName().empty()) {
        dc.DrawRectangle(rect);
    } else {
        const int margin = ctrl->GetThumbnailMargin();
        dc.SetFont(ctrl->GetFont());
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        wxCoord xw = 0, xh = 0;
        dc.GetTextExtent("X", &xw, &xh);
        // The label starts two thirds of a margin below the picture height and is two text lines
        // high. With a margin of 6 and a picture height of 80 it begins 84 below the cell's top.
        const wxRect labelRect(rect.x + margin, rect.y + imageRect.height + (2 * margin) / 3,
                               rect.width - 2 * margin, 2 * xh);
        wxRect frame = rect;
        frame.Deflate(ScreenScale(2));

        if (!selected) {
            dc.DrawRoundedRectangle(frame, 5);
        } else {
            // The selection ring is made of two fills: the whole frame in the accent colour, or
            // grey when the grid lacks the keyboard focus, then a smaller rectangle in the
            // background colour over it.
            dc.SetBrush(wxBrush((style & wxTHUMBNAIL_FOCUSSED) ? AccentColour() : wxColour(160, 160, 160)));
            dc.DrawRoundedRectangle(frame, 5);
            frame.Deflate(ScreenScale(4));
            dc.SetBrush(wxBrush(colours.background));
            dc.DrawRoundedRectangle(frame, 1);
        }

        // Long names are cut off at the label area. The clip has to be removed before the badge is
        // drawn, or it would cut that off too.
        dc.SetClippingRegion(labelRect);
        DrawTextFormattedTwoLines(&dc, name.GetName(), labelRect);
        dc.DestroyClippingRegion();
    }

    if (m_bEditable && gBitmapOverlayEdit.IsOk() && gBitmapOverlayEditSel.IsOk()) {
        const wxBitmap& badge = selected ? gBitmapOverlayEditSel : gBitmapOverlayEdit;
        dc.DrawBitmap(badge, rect.x + rect.width - ScreenScale(10) - badge.GetWidth(),
                      rect.y + rect.height - ScreenScale(42) - badge.GetHeight(), false);
    }
    return true;
}

// ---- wxImageThumbnailItem

wxImageThumbnailItem::wxImageThumbnailItem(const wxString& filename, const wxString& previewFilename, bool overlay,
                                           int size)
    : wxThumbnailItem(filename), m_previewFilename(previewFilename), m_bOverlay(overlay), m_displaySize(size)
{
}

// Keeps a valid bitmap unless forceLoad is set. When the file is missing or a raster file can't be
// read, it returns false and leaves the previous bitmap in place.
bool wxImageThumbnailItem::Load(wxThumbnailCtrl* ctrl, bool forceLoad)
{
    m_bEditable = false;
    m_fileTime = ModificationTime(m_filename);
    if (m_bitmap.IsOk() && !forceLoad)
        return true;

    // The preview, when there is one, supplies the picture, while the label and the file time
    // still come from m_filename.
    const wxString file = m_previewFilename.empty() ? m_filename : m_previewFilename;
    if (!wxFileName::FileExists(file))
        return false;
    const int type = DetermineImageType(file);
    if (type == vxIMAGE_TYPE_SVG)
        m_bEditable = true;

    if (VxIsVectorImageType(type)) {
        const vxThumbnailRenderServices& services = VxThumbnailRenderServices();
        int native = services.GetSvgSize ? services.GetSvgSize(file) : 0;
        // The reported size is divided by ten for this type, so 320 becomes 32; anything below 10
        // becomes 0 and takes the fallback below.
        if (type == vxIMAGE_TYPE_VXVI)
            native /= 10;
        // Covers a missing service and an unusable size alike, and keeps FittedSize from dividing
        // by zero.
        if (native <= 0)
            native = 32;
        // Before the first Draw the size given to the constructor stands in for the cell width.
        // The width is kept apart from m_displaySize, which is overwritten with the rounded
        // result: at width 100 and native size 48 that is 96, but a later native size of 50 must
        // again be fitted to 100.
        if (m_lastDrawnWidth == 0)
            m_lastDrawnWidth = m_displaySize;
        m_displaySize = FittedSize(m_lastDrawnWidth, native);
        m_nativeSize = native;

        // Without an identity no cache name could tell this picture apart.
        const wxString identity = GetIconCustomPropertyString(m_displaySize, m_displaySize);
        const bool useCache = gbUseImageCache && !identity.empty();
        const wxString cacheName = MakeCachedImageName(identity);
        wxImage picture;
        const bool cached = useCache && LoadCachedImage(&picture, cacheName);
        if (!cached) {
            // The dark mode and background settings are repeated in this class's
            // GetIconCustomPropertyString, which identifies the cache entry. Change them in both
            // places, or a picture cached with the old look may be loaded again.
            vxIconCustomization customization(1, false, *wxBLACK, false, *wxBLACK, 0, 60, 1, 0, gbIconPanelBackground,
                                              false, *wxWHITE,
                                              gIconSetInfo.AdjustableLineStroke ? gIconSetInfo.DefaultLineStroke : 0.0);
            if (gbIconPanelDarkMode) {
                customization.DarkMode = 1;
                customization.SetDarkModeColorTransformation(gIconSetInfo.DarkModeColorsFrom,
                                                             gIconSetInfo.DarkModeColorsTo);
            }
            if (gIconSetInfo.HasBackgroundOption)
                customization.ColorizeMode = 3;
            // Overlays are rendered on their own; other pictures go through icon composition with
            // an empty overlay path. If the service is absent, the picture stays invalid.
            if (m_bOverlay) {
                if (services.LoadSvgAsImage)
                    picture = services.LoadSvgAsImage(file, m_displaySize, m_displaySize, 1.0, true, false, *wxBLACK,
                                                      &customization);
            } else if (services.LoadAndMakeComposedIcon) {
                picture = services.LoadAndMakeComposedIcon(file, wxEmptyString, m_displaySize, customization);
            }
        }
        // Fitting comes before saving, so a new cache entry already has the bounded size; cached
        // pictures are fitted too but not written back.
        picture = FitInSquare(picture, m_displaySize);
        if (useCache && !cached)
            SaveCachedImage(&picture, cacheName);
        // A render that produced nothing clears the bitmap, and Draw then shows the placeholder.
        m_bitmap = picture.IsOk() ? wxBitmap(picture) : wxBitmap();
        return true;
    }

    wxImage image;
    {
        wxLogNull noLog;
        if (!image.LoadFile(file, wxBITMAP_TYPE_ANY))
            return false;
    }
    // Without a control the area is the image's own size, so nothing is scaled. Otherwise images
    // are only shrunk: 400 x 300 in an area of 80 x 80 gives a scale of 0.2 and 80 x 60.
    const wxSize area = ctrl ? ctrl->GetThumbnailImageSize() : image.GetSize();
    if (image.GetWidth() > area.x || image.GetHeight() > area.y) {
        const double scale = std::min(static_cast<double>(area.x) / image.GetWidth(),
                                      static_cast<double>(area.y) / image.GetHeight());
        const int w = std::max(1, static_cast<int>(image.GetWidth() * scale));
        const int h = std::max(1, static_cast<int>(image.GetHeight() * scale));
        image.Rescale(w, h, wxIMAGE_QUALITY_NORMAL);
    }
    m_bitmap = wxBitmap(image);
    return true;
}

// Paints whatever bitmap is there and never loads the item's own picture; that is left to Load and
// ReloadIfNecessary.
bool wxImageThumbnailItem::Draw(wxDC& dc, wxThumbnailCtrl* ctrl, const wxRect& rect, int style)
{
    const bool own = m_bitmap.IsOk();
    wxBitmap picture;
    if (own) {
        picture = m_bitmap;
    } else {
        // The placeholder takes about four fifths of the width, 80 for a width of 100. It is kept
        // in the control and loaded again only when the light picture's width differs, so cells of
        // equal size share it.
        const int side = rect.width - rect.width / 5;
        if (!ctrl->GetDefaultImage().IsOk() || ctrl->GetDefaultImage().GetWidth() != side)
            ctrl->LoadDefaultThumbnailImage(side);
        picture = ctrl->IsDarkView() ? ctrl->GetDefaultImageDark() : ctrl->GetDefaultImage();
    }

    if (picture.IsOk()) {
        // Recorded for the placeholder as well, so that the first real load already knows the
        // cell's width.
        m_lastDrawnWidth = rect.width;
        // Raster pictures have no native size: they are drawn as they are.
        int w = (own && m_nativeSize > 0) ? FittedSize(rect.width, m_nativeSize) : picture.GetWidth();
        int freeHeight;
        // An overlay is centred by its bitmap's real size. Other pictures are centred as a square
        // of side w: in an area of 100 x 100 with native size 32, w is 96 and the offset is 2 each
        // way.
        if (m_bOverlay) {
            w = picture.GetWidth();
            freeHeight = rect.height - picture.GetHeight();
        } else {
            freeHeight = rect.height - w;
        }
        dc.DrawBitmap(picture, rect.x + (rect.width - w) / 2, rect.y + freeHeight / 2, true);
    }

    const wxBitmap& tag = ctrl->GetTagBitmap();
    if ((style & wxTHUMBNAIL_TAGGED) && tag.IsOk()) {
        const int margin = ctrl->GetThumbnailMargin();
        dc.DrawBitmap(tag, rect.x + rect.width - tag.GetWidth() - margin,
                      rect.y + rect.height - tag.GetHeight() - margin, true);
    }

    // Drawn last and flush with the corner, so it covers the tag where the two overlap.
    const wxBitmap& badge = ctrl->IsDarkView() ? ctrl->GetErrorBadgeDark() : ctrl->GetErrorBadge();
    if (m_bLoadFailed && badge.IsOk())
        dc.DrawBitmap(badge, rect.x + rect.width - badge.GetWidth(), rect.y + rect.height - badge.GetHeight(), true);
    return true;
}

// Returns true when a load was attempted, whether or not it succeeded, and false when the bitmap
// could be kept. With native size 32, a bitmap 96 wide still serves a width of 110, but a width of
// 130 calls for 128 and a new render.
bool wxImageThumbnailItem::ReloadIfNecessary(wxThumbnailCtrl* ctrl)
{
    if (m_bitmap.IsOk()) {
        // A raster picture (no native size) never needs a new render.
        if (m_nativeSize <= 0 || m_bitmap.GetWidth() == FittedSize(m_lastDrawnWidth, m_nativeSize))
            return false;
    }
    // The load must be forced, or Load would return early on the outdated bitmap.
    Load(ctrl, true);
    return true;
}

// Builds the text from which Load derives the cache name. A missing file or service gives an empty
// string, which makes Load bypass the cache.
wxString wxImageThumbnailItem::GetIconCustomPropertyString(int width, int height)
{
    const wxString file = m_previewFilename.empty() ? m_filename : m_previewFilename;
    if (!wxFileName::FileExists(file))
        return wxEmptyString;

    vxIconCustomization customization;
    if (gbIconPanelDarkMode) {
        customization.DarkMode = 1;
        customization.SetDarkModeColorTransformation(gIconSetInfo.DarkModeColorsFrom, gIconSetInfo.DarkModeColorsTo);
    }
    // The background settings are filled in only for icon sets that offer the option; for others
    // the defaults stand, whatever the panel's background setting.
    if (gIconSetInfo.HasBackgroundOption) {
        customization.ColorizeMode = 3;
        customization.BackgroundShow = gbIconPanelBackground;
        customization.BackgroundColorize = true;
        customization.BackgroundColor = *wxWHITE;
    }
    const vxThumbnailRenderServices& services = VxThumbnailRenderServices();
    if (!services.GetIconCustomPropertyString)
        return wxEmptyString;
    return services.GetIconCustomPropertyString(width, height, file, wxEmptyString, customization);
}
