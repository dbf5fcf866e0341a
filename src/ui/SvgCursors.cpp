/*
 * Renders SVG text into icons and cursors. The free functions draw at once at a given pixel size;
 * HiDpiCursor keeps the text and makes a cursor when a scale first needs it, then reuses it from
 * m_cursors. The reference it returns can point into that store, so it must not outlive the
 * HiDpiCursor.
 */
#include "ui/SvgCursors.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <wx/window.h>

#include "ui/SvgInterfaceImages.h"

wxImage VxCursorImageFromSvgResource(const wxString& svgText, int size, int hotSpotX, int hotSpotY)
{
    const wxBitmap bitmap = CreateBitmapFromSvgResource(svgText, size, size);
    if (!bitmap.IsOk())
        return wxImage();
    wxImage image = bitmap.ConvertToImage();
    // The hot spot must lie on the image: 32 on a 32-pixel cursor becomes 31.
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, std::clamp(hotSpotX, 0, size - 1));
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, std::clamp(hotSpotY, 0, size - 1));
    return image;
}

wxIcon CreateIconFromSvgResource(const wxString& svgText, int size)
{
    wxIcon icon;
    const wxBitmap bitmap = CreateBitmapFromSvgResource(svgText, size, size);
    if (bitmap.IsOk())
        icon.CopyFromBitmap(bitmap);
    return icon;
}

wxCursor CreateCursorFromSvgResource(const wxString& svgText, int size, int hotSpotX, int hotSpotY)
{
    const wxImage image = VxCursorImageFromSvgResource(svgText, size, hotSpotX, hotSpotY);
    return image.IsOk() ? wxCursor(image) : wxNullCursor;
}

HiDpiCursor::HiDpiCursor(const wxString& svgText, int size, int hotSpotX, int hotSpotY)
    : m_svgText(svgText),
      m_size(size),
      m_hotSpot(hotSpotX, hotSpotY)
{
    // The parsed document serves only as a check; drawing starts from the text again.
    m_ok = size > 0 && vxSvgDocument::loadFromData(svgText) != nullptr;
}

int HiDpiCursor::PixelSize(double scale) const
{
    return static_cast<int>(std::lround(m_size * std::max(scale, 1.0)));
}

wxImage HiDpiCursor::GetImage(double scale) const
{
    if (!m_ok)
        return wxImage();
    scale = std::max(scale, 1.0);
    // The hot spot grows with the picture: 5 at scale 1.5 becomes 8, from 7.5.
    return VxCursorImageFromSvgResource(m_svgText, PixelSize(scale), static_cast<int>(std::lround(m_hotSpot.x * scale)),
                                        static_cast<int>(std::lround(m_hotSpot.y * scale)));
}

const wxCursor& HiDpiCursor::GetCursor(double scale) const
{
    if (!m_ok)
        return wxNullCursor;
    const int pixels = PixelSize(scale);
    // Scales that round to the same pixel size share one cursor.
    auto found = m_cursors.find(pixels);
    if (found == m_cursors.end()) {
        const wxImage image = GetImage(scale);
        // A failed drawing is stored as an invalid cursor too, so it is not tried again at each
        // call.
        found = m_cursors.emplace(pixels, image.IsOk() ? wxCursor(image) : wxCursor()).first;
    }
    return found->second;
}

const wxCursor& HiDpiCursor::GetCursorFor(const wxWindow* window) const
{
    return GetCursor(window != nullptr ? window->GetDPIScaleFactor() : 1.0);
}

HiDpiCursor CreateHiDpiCursorFromSvgResource(const wxString& svgText, int size, int hotSpotX, int hotSpotY)
{
    return HiDpiCursor(svgText, size, hotSpotX, hotSpotY);
}
