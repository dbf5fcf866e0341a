#include "ui/TextRoutines.h"

#include <wx/intl.h>
#include <wx/translation.h>

#include "app/OptionGlobals.h"

namespace {

// Puts back the clipping the DC had when drawing started.
class ClippingRestorer {
public:
    explicit ClippingRestorer(wxDC* dc) : m_dc(dc)
    {
        m_hadClip = dc->GetClippingBox(m_box);
    }
    ~ClippingRestorer()
    {
        m_dc->DestroyClippingRegion();
        if (m_hadClip)
            m_dc->SetClippingRegion(m_box);
    }
    ClippingRestorer(const ClippingRestorer&) = delete;
    ClippingRestorer& operator=(const ClippingRestorer&) = delete;

private:
    wxDC* m_dc;
    wxRect m_box;
    bool m_hadClip = false;
};

} // namespace

void DrawTextFormattedTwoLines(wxDC* dc, const wxString& text, const wxRect& rect)
{
    if (!dc)
        return;
    wxString copy = text;
    copy.Replace("-", " ");

    wxCoord textWidth = 0, textHeight = 0;
    dc->GetTextExtent(copy, &textWidth, &textHeight);
    const int W = rect.width;

    ClippingRestorer restore(dc);
    dc->SetClippingRegion(rect);

    if (textWidth <= W) {
        dc->DrawText(copy, rect.x + (W - textWidth) / 2, rect.y);
        return;
    }

    // The longest proper prefix narrower than the rectangle.
    size_t firstLength = 0;
    wxCoord firstWidth = 0;
    for (size_t i = 1; copy.length() >= 2 && i < copy.length(); ++i) {
        wxCoord w = 0, h = 0;
        dc->GetTextExtent(copy.Left(i), &w, &h);
        if (w >= W)
            break;
        firstLength = i;
        firstWidth = w;
    }
    dc->DrawText(copy.Left(firstLength), rect.x + (W - firstWidth) / 2, rect.y);

    wxString rest = copy.Mid(firstLength);
    wxCoord restWidth = 0, h = 0;
    dc->GetTextExtent(rest, &restWidth, &h);
    const int y2 = rect.y + textHeight;
    if (restWidth <= W) {
        dc->DrawText(rest, rect.x + (W - restWidth) / 2, y2);
        return;
    }

    wxString ellipsis = "...";
    wxCoord ellipsisWidth = 0;
    dc->GetTextExtent(ellipsis, &ellipsisWidth, &h);
    while (rest.length() >= 2) {
        wxCoord charWidth = 0;
        dc->GetTextExtent(rest.Last(), &charWidth, &h);
        rest.RemoveLast();
        restWidth -= charWidth;
        if (restWidth + ellipsisWidth <= W)
            break;
    }
    while (!ellipsis.empty() && restWidth + ellipsisWidth > W) {
        ellipsis.RemoveLast();
        ellipsisWidth = 0;
        if (!ellipsis.empty())
            dc->GetTextExtent(ellipsis, &ellipsisWidth, &h);
    }
    const int x0 = rect.x + (W - (restWidth + ellipsisWidth)) / 2;
    dc->DrawText(rest, x0, y2);
    if (!ellipsis.empty())
        dc->DrawText(ellipsis, x0 + restWidth, y2);
}

wxString VxAddBtnSpaces(const wxString& label, int n)
{
    if (n <= 0)
        return label;
    const wxString spaces(' ', static_cast<size_t>(n));
    return spaces + label + spaces;
}

wxString VxGetTranslatedString(const wxString& text)
{
    if (gLocale == nullptr || wxTranslations::Get() == nullptr)
        return text;
    return gLocale->GetString(text);
}

int VxGetTranslatedTextWidth(const wxString& text, wxWindow* window, wxFont* font)
{
    if (window == nullptr)
        return 0;
    int width = 0, height = 0;
    window->GetTextExtent(VxGetTranslatedString(text), &width, &height, nullptr, nullptr, font);
    return width;
}

bool VxIsMouseInWindow(wxWindow* window)
{
    if (window == nullptr)
        return false;
    return window->GetScreenRect().Contains(wxGetMousePosition());
}
