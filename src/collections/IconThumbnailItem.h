#pragma once

// One icon of a collection document as the collection view shows it: the
// item's record (which icon of which set, which overlay, how it is customised,
// its resource identifiers; CollectionDocument.h) together with its thumbnail,
// which the item renders through the thumbnail disk cache and draws into its
// grid cell. The document reader and writer work on the record part, so a
// thumbnail item is read and written exactly like a windowless document's item.

#include <memory>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/string.h>

#include "collections/CollectionDocument.h"
#include "library/ArrayOfColour.h"
#include "library/IconCustomization.h"
#include "ui/ThumbnailItem.h"

class wxThumbnailCtrl;

// The design size of a collection thumbnail, before screen scaling.
constexpr int kVxCollectionThumbnailSize = 72;

class vxIconThumbnailItem : public wxThumbnailItem, public vxCollectionItem {
public:
    // A new item without thumbnail, resource identifiers (0 and "") or
    // background option; the customisation is taken with SetIconCustomization.
    // The custom-icon flag follows the icon file's type (an SVG file lives
    // below the custom icons root).
    vxIconThumbnailItem(const wxString& name, const wxString& iconFile, const wxString& family,
                        const wxString& iconSet, const wxString& overlayFile,
                        const vxIconCustomization& customization,
                        int thumbnailSize = kVxCollectionThumbnailSize);
    // An item made of a record as the reader fills it: every record field
    // (background option and resource identifiers included) is kept.
    explicit vxIconThumbnailItem(const vxCollectionItem& record,
                                 int thumbnailSize = kVxCollectionThumbnailSize);
    // A copy for undo records and working copies: every field of the record,
    // the large-variant, custom-icon flags, the thumbnail size, the label and
    // state flags, and the thumbnail itself (shared, not rendered again). The
    // copy's file time is invalid and its editable and load-failed flags clear.
    explicit vxIconThumbnailItem(const vxIconThumbnailItem* other);
    ~vxIconThumbnailItem() override = default;

    // Assigns what the copy constructor copies to this item; the file time,
    // editable and load-failed flags stay as they are. Null or the item
    // itself changes nothing.
    void SetFrom(const vxIconThumbnailItem* other);

    // Customisation access. GetIconCustomization copies every customisation
    // value into the record except its flatten-to-paths flag, which keeps the
    // value it had; SetIconCustomization takes them all but that flag.
    void GetIconCustomization(vxIconCustomization& out) const;
    void SetIconCustomization(const vxIconCustomization& in);
    void GetDarkModeColorTransformation(ArrayOfColour& from, ArrayOfColour& to) const;
    void SetDarkModeColorTransformation(const ArrayOfColour& from, const ArrayOfColour& to);

    // Full path of the icon file of the large or small variant: below the
    // custom root for custom icons, else the stock root; then family, set and
    // the "large" or "small" folder. Without a "large" folder the large
    // variant comes from the set folder; without a "small" folder the small
    // variant is "". Whether the file exists is not tested.
    wxString GetIconFullFileName(bool large) const;
    // Full path of the overlay file for the item's corner (always below the
    // stock root, in the family's overlays folder and its "large" or "small"
    // folder when that exists); "" for an item without overlay.
    wxString GetOverlayFullFileName(bool large) const;
    // The identity text of the thumbnail at that size; its digest names the
    // thumbnail's cache file.
    wxString GetIconCustomPropertyString(int width, int height) const;

    // Makes the thumbnail at ScreenScale(thumbnail size): from the disk cache
    // when it holds it, else composed (and stored). A failed composition
    // unpacks the set's pending "_data" file once and tries again; when it
    // still fails the load-failed flag is set and an earlier thumbnail stays.
    // The label becomes the item name. Nothing happens when a thumbnail
    // exists and reload is false. Always true.
    bool Load(wxThumbnailCtrl* control, bool reload) override;
    // Loads an item that has no thumbnail and has not failed; true when it
    // loaded.
    bool ReloadIfNecessary(wxThumbnailCtrl* control);
    // Draws the thumbnail (or the grid's placeholder, dark when the item is
    // in dark mode) centred in the picture area, and the error badge of a
    // failed item. Always true.
    bool Draw(wxDC& dc, wxThumbnailCtrl* control, const wxRect& rect, int style) override;

    // The composed SVG or XAML text of the large or small variant, in the
    // colorize mode of the icon's set; "" when the variant has no icon path
    // or the composition fails.
    wxString GetSvgCode(bool large) const;
    wxString GetXamlCode(bool large) const;

    const wxBitmap& GetThumbnail() const { return m_thumbnail; }
    void SetThumbnail(const wxBitmap& thumbnail) { m_thumbnail = thumbnail; }
    int GetThumbnailSize() const { return m_thumbnailSize; }
    bool IsLargeVariant() const { return m_largeVariant; }
    bool IsCustomIcon() const { return m_customIcon; }
    // The whole record, for the document reader and writer.
    const vxCollectionItem& GetRecord() const { return *this; }
    vxCollectionItem& GetRecord() { return *this; }

private:
    // Whether the item's overlay, when it has one, has a small drawing for
    // the item's corner.
    bool SmallOverlayFound() const;

    // Unpacks the "_data" file of the icon's set folder when there is one;
    // true when it was there (whether or not it unpacked).
    bool UnpackPendingSetData(const wxString& iconPath) const;

    bool m_largeVariant = true;
    bool m_customIcon = false;
    wxBitmap m_thumbnail;
    int m_thumbnailSize = kVxCollectionThumbnailSize;

    wxDECLARE_CLASS(vxIconThumbnailItem);
};

// Owning list of item copies (undo records).
typedef std::vector<std::unique_ptr<vxIconThumbnailItem>> vxIconThumbnailItemArray;
