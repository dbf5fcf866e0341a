#pragma once

// Icons and mouse cursors drawn from SVG text. A cursor's hot spot is given
// in the picture's own pixels; a point outside the picture is brought to its
// nearest edge.

#include <map>

#include <wx/cursor.h>
#include <wx/gdicmn.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/string.h>

class wxWindow;

// An icon of size x size pixels; the null icon when the text does not parse.
wxIcon CreateIconFromSvgResource(const wxString& svgText, int size);

// The picture a cursor is made from: size x size pixels, the hot spot in
// the image's cursor options (wxIMAGE_OPTION_CUR_HOTSPOT_X and _Y); a null
// image when the text does not parse.
wxImage VxCursorImageFromSvgResource(const wxString& svgText, int size, int hotSpotX, int hotSpotY);

// A cursor made from that picture; the null cursor when the text does not
// parse.
wxCursor CreateCursorFromSvgResource(const wxString& svgText, int size, int hotSpotX, int hotSpotY);

// A cursor that stays the same size on screen at any display scale: its
// size and hot spot are in window units, and it is drawn for a scale at
// size x scale pixels (rounded), with the hot spot scaled alike. Each
// scale's cursor is made on first use and kept.
class HiDpiCursor {
public:
    HiDpiCursor() = default;
    HiDpiCursor(const wxString& svgText, int size, int hotSpotX, int hotSpotY);

    // False when the text did not parse.
    bool IsOk() const { return m_ok; }
    int GetSize() const { return m_size; }
    wxPoint GetHotSpot() const { return m_hotSpot; }

    // The picture drawn for that display scale (1.0 below 1.0), as above.
    wxImage GetImage(double scale) const;
    // The cursor made from it, kept for the next call.
    const wxCursor& GetCursor(double scale) const;
    // The cursor for the display scale of the window's screen.
    const wxCursor& GetCursorFor(const wxWindow* window) const;

private:
    int PixelSize(double scale) const;

    wxString m_svgText;
    int m_size = 0;
    wxPoint m_hotSpot;
    bool m_ok = false;
    mutable std::map<int, wxCursor> m_cursors; // by pixel size
};

HiDpiCursor CreateHiDpiCursorFromSvgResource(const wxString& svgText, int size, int hotSpotX, int hotSpotY);
