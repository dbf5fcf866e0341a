/*
 * Splits short labels over at most two centred lines, draws them, and offers small helpers for
 * translated text and the mouse position. The layout is computed apart from the drawing: it
 * receives a measuring function and returns offsets from the rectangle's left edge, which the
 * drawing routine adds to the rectangle. Measuring and drawing use the same DC, so the font must
 * be selected before the call.
 */
#include "ui/TextRoutines.h"

#include <wx/intl.h>
#include <wx/translation.h>

#include "app/InterfaceOptions.h"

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
        // A new clipping region is intersected with the current one, so the current one is dropped
        // before the old box is set again.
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

vxTwoLineLabel VxLayoutTwoLineLabel(const wxString& text, int width, const std::function<int(const wxString&)>& measure)
{
    vxTwoLineLabel label;
    wxString copy = text;
    copy.Replace("-", " ");
    const int W = width;
    const int textWidth = measure(copy);
    if (textWidth <= W) {
        label.first = copy;
        label.firstX = (W - textWidth) / 2;
        return label;
    }

    // The longest proper prefix narrower than the rectangle, cut anywhere.
    size_t firstLength = 0;
    int firstWidth = 0;
    // Stops one short of the full length so that a character is left for the second line. With
    // 8-pixel characters and a width of 50, six of ten fit (48), giving firstX 1 and secondX 9. If
    // even one character is too wide, the first line stays empty.
    for (size_t i = 1; copy.length() >= 2 && i < copy.length(); ++i) {
        const int w = measure(copy.Left(i));
        if (w >= W)
            break;
        firstLength = i;
        firstWidth = w;
    }
    label.twoLines = true;
    label.first = copy.Left(firstLength);
    label.firstX = (W - firstWidth) / 2;

    wxString rest = copy.Mid(firstLength);
    int restWidth = measure(rest);
    if (restWidth <= W) {
        label.second = rest;
        label.secondX = (W - restWidth) / 2;
        return label;
    }

    wxString ellipsis = "...";
    int ellipsisWidth = measure(ellipsis);
    // Each removed character's own width is subtracted instead of measuring the rest again, and
    // one character is kept. With 80 pixels left, a 12-pixel ellipsis and a width of 50, the text
    // shrinks to 32, so secondX is 3 and ellipsisX is 35.
    while (rest.length() >= 2) {
        restWidth -= measure(rest.Last());
        rest.RemoveLast();
        if (restWidth + ellipsisWidth <= W)
            break;
    }
    // Reached with dots to drop when a single character and the full ellipsis are still too wide
    // together.
    while (!ellipsis.empty() && restWidth + ellipsisWidth > W) {
        ellipsis.RemoveLast();
        ellipsisWidth = ellipsis.empty() ? 0 : measure(ellipsis);
    }
    label.second = rest;
    label.secondX = (W - (restWidth + ellipsisWidth)) / 2;
    label.ellipsis = ellipsis;
    label.ellipsisX = label.secondX + restWidth;
    return label;
}

void DrawTextFormattedTwoLines(wxDC* dc, const wxString& text, const wxRect& rect)
{
    if (!dc)
        return;
    wxString copy = text;
    copy.Replace("-", " ");
    wxCoord textWidth = 0, lineHeight = 0;
    // The height of the whole text serves as the distance between the two lines.
    dc->GetTextExtent(copy, &textWidth, &lineHeight);

    const vxTwoLineLabel label = VxLayoutTwoLineLabel(text, rect.width, [dc](const wxString& part) {
        wxCoord w = 0, h = 0;
        dc->GetTextExtent(part, &w, &h);
        return static_cast<int>(w);
    });

    // Must be created before the new region is set, as it records the clipping found at that
    // moment. It also restores it on the early return for one line.
    ClippingRestorer restore(dc);
    dc->SetClippingRegion(rect);
    dc->DrawText(label.first, rect.x + label.firstX, rect.y);
    if (!label.twoLines)
        return;
    const int y2 = rect.y + lineHeight;
    dc->DrawText(label.second, rect.x + label.secondX, y2);
    if (!label.ellipsis.empty())
        dc->DrawText(label.ellipsis, rect.x + label.ellipsisX, y2);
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
    // Without a locale or a translations object there is nothing to look up, so the text comes
    // back as it is.
    if (gLocale == nullptr || wxTranslations::Get() == nullptr)
        return text;
    return gLocale->GetString(text);
}

int VxGetTranslatedTextWidth(const wxString& text, wxWindow* window, wxFont* font)
{
    if (window == nullptr)
        return 0;
    int width = 0, height = 0;
    // The translation is measured, because its length can differ from that of the source text.
    window->GetTextExtent(VxGetTranslatedString(text), &width, &height, nullptr, nullptr, font);
    return width;
}

bool VxIsMouseInWindow(wxWindow* window)
{
    if (window == nullptr)
        return false;
    // Both sides are in screen coordinates. Just the rectangle is tested, so the result is also
    // true where another window covers this one.
    return window->GetScreenRect().Contains(wxGetMousePosition());
}
