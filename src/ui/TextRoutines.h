#pragma once

// Measuring and drawing of short interface labels.

#include <functional>

#include <wx/dc.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>
#include <wx/window.h>

// Where DrawTextFormattedTwoLines puts its texts, x offsets from the left of
// the rectangle. measure gives the width of a text in the DC's font.
struct vxTwoLineLabel {
    wxString first;       // the whole text when it fits on one line
    int firstX = 0;
    bool twoLines = false;
    wxString second;
    int secondX = 0;
    wxString ellipsis;    // part of "..." after the second line; may be empty
    int ellipsisX = 0;
};
vxTwoLineLabel VxLayoutTwoLineLabel(const wxString& text, int width, const std::function<int(const wxString&)>& measure);

// Draws the text centred in rect on one line, or on two lines with the end of
// the second line replaced by as much of "..." as fits; hyphens are drawn as
// spaces. Uses the DC's current font and colours.
void DrawTextFormattedTwoLines(wxDC* dc, const wxString& text, const wxRect& rect);

// n spaces, the label, n spaces; the label alone for n of 0 or less.
wxString VxAddBtnSpaces(const wxString& label, int n);

// The text through the application's message catalogues; the text itself
// when there is no translation.
wxString VxGetTranslatedString(const wxString& text);

// Width in pixels of the translated text in the font (the window's own font
// when font is null).
int VxGetTranslatedTextWidth(const wxString& text, wxWindow* window, wxFont* font);

// True when the mouse pointer is inside the window's screen rectangle.
bool VxIsMouseInWindow(wxWindow* window);

// Dark interface support is always there on this platform.
inline bool vxIsDarkThemeSupported()
{
    return true;
}

// Kept for callers that trace; writes nothing.
inline void DebugLog(const wxString& /*text*/) {}
