#pragma once

// Items of the thumbnail grid. wxThumbnailItem holds the file an item stands
// for and draws the cell around its picture; wxImageThumbnailItem renders an
// icon or overlay file at a whole multiple of its native pixel size, or at
// the picture area's width when its drawing is larger than that, through the
// thumbnail disk cache.

#include <functional>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/datetime.h>
#include <wx/dc.h>
#include <wx/image.h>
#include <wx/object.h>
#include <wx/string.h>

class wxThumbnailCtrl;
class vxIconCustomization;

class wxThumbnailItem : public wxObject {
public:
    explicit wxThumbnailItem(const wxString& filename = wxEmptyString) : m_filename(filename) {}

    // Draws the picture into the picture area; the base draws nothing.
    virtual bool Draw(wxDC& dc, wxThumbnailCtrl* ctrl, const wxRect& rect, int style);
    // Draws the cell frame, the selection accent, the label and the edit
    // badge. style holds the grid's paint flags; dark selects the dark view.
    virtual bool DrawBackground(wxDC& dc, wxThumbnailCtrl* ctrl, const wxRect& rect, const wxRect& imageRect,
                                int style, int index, bool dark);
    // Makes the picture; the base does nothing.
    virtual bool Load(wxThumbnailCtrl* ctrl, bool forceLoad);

    const wxString& GetFilename() const { return m_filename; }
    void SetFilename(const wxString& filename) { m_filename = filename; }
    int GetState() const { return m_state; }
    void SetState(int state) { m_state = state; }
    const wxDateTime& GetFileTime() const { return m_fileTime; }
    void SetFileTime(const wxDateTime& time) { m_fileTime = time; }
    bool IsEditable() const { return m_bEditable; }
    void SetEditable(bool editable) { m_bEditable = editable; }
    bool GetLoadFailed() const { return m_bLoadFailed; }
    void SetLoadFailed(bool failed) { m_bLoadFailed = failed; }

protected:
    wxString m_filename;
    int m_state = 0;
    wxDateTime m_fileTime;
    bool m_bEditable = false;
    bool m_bLoadFailed = false;

private:
    wxDECLARE_CLASS(wxThumbnailItem);
};

class wxImageThumbnailItem : public wxThumbnailItem {
public:
    wxImageThumbnailItem(const wxString& filename, const wxString& previewFilename = wxEmptyString,
                         bool overlay = false, int size = 72);

    bool Draw(wxDC& dc, wxThumbnailCtrl* ctrl, const wxRect& rect, int style) override;
    bool Load(wxThumbnailCtrl* ctrl, bool forceLoad) override;

    // Renders again when the picture no longer fits the area last drawn into.
    bool ReloadIfNecessary(wxThumbnailCtrl* ctrl);
    // The identity text of the picture, from which its cache name is made.
    wxString GetIconCustomPropertyString(int width, int height);

    void SetPreviewImageFile(const wxString& name) { m_previewFilename = name; }
    const wxString& GetPreviewImageFile() const { return m_previewFilename; }
    wxBitmap& GetBitmap() { return m_bitmap; }
    void SetBitmap(const wxBitmap& bitmap) { m_bitmap = bitmap; }
    bool IsOverlay() const { return m_bOverlay; }
    int GetLastDrawnWidth() const { return m_lastDrawnWidth; }
    // The picture area's width the next ReloadIfNecessary fits the picture to.
    void SetLastDrawnWidth(int width) { m_lastDrawnWidth = width; }
    int GetDisplaySize() const { return m_displaySize; }
    int GetNativeSize() const { return m_nativeSize; }

protected:
    wxBitmap m_bitmap;
    wxString m_previewFilename;
    bool m_bOverlay = false;
    int m_lastDrawnWidth = 0;
    int m_displaySize = 0;
    int m_nativeSize = 0;

private:
    wxDECLARE_CLASS(wxImageThumbnailItem);
};

// What the image items need of the icon library's rendering and composition:
// the library's own functions unless replaced (tests count renders with it).
struct vxThumbnailRenderServices {
    std::function<int(const wxString& path)> GetSvgSize;
    std::function<wxImage(const wxString& path, int width, int height, double scale, bool trim, bool colorize,
                          const wxColour& colour, vxIconCustomization* customization)>
        LoadSvgAsImage;
    std::function<wxImage(const wxString& iconPath, const wxString& overlayPath, int size,
                          vxIconCustomization& customization)>
        LoadAndMakeComposedIcon;
    std::function<wxString(int width, int height, const wxString& iconPath, const wxString& overlayPath,
                           vxIconCustomization& customization)>
        GetIconCustomPropertyString;
};

vxThumbnailRenderServices& VxThumbnailRenderServices();
