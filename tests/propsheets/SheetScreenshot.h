/*
 * Lets a test wait for a sheet to finish drawing: it takes the window's picture, finds a page's
 * first preview and counts pixels of the exact grey 220 there.
 */
#pragma once

// Pictures of a shown window as it draws itself, for the property sheet
// screenshot tests.

#include <wx/image.h>
#include <wx/statbmp.h>

#include "support/WidgetImage.h"

inline wxImage Screenshot(wxWindow* window)
{
    return WidgetImage(window);
}

inline int GridPixels(const wxImage& shot, const wxRect& area)
{
    int count = 0;
    // Clipped to the picture, so no pixel outside it is read.
    const wxRect inside = area.Intersect(wxRect(shot.GetSize()));
    for (int y = inside.y; y < inside.GetBottom(); ++y)
        for (int x = inside.x; x < inside.GetRight(); ++x)
            if (shot.GetRed(x, y) == 220 && shot.GetGreen(x, y) == 220 && shot.GetBlue(x, y) == 220)
                ++count;
    return count;
}

inline wxStaticBitmap* FirstPreview(wxWindow* page)
{
    for (wxWindow* child : page->GetChildren())
        if (auto* bitmap = dynamic_cast<wxStaticBitmap*>(child))
            return bitmap;
    return nullptr;
}
