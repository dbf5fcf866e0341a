#pragma once

// What a shown window draws, what the screen shows of it, and running the
// toolkit for a while, for tests that look at windows.

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <cstdint>
#include <functional>

#include <gtk/gtk.h>

// What the window draws, taken from its widget tree itself rather than from
// the display, so no other window and no unfinished repaint can show through.
inline wxImage WidgetImage(wxWindow* window)
{
    GtkWidget* widget = static_cast<GtkWidget*>(window->GetHandle());
    const int width = gtk_widget_get_allocated_width(widget);
    const int height = gtk_widget_get_allocated_height(widget);
    if (width <= 0 || height <= 0)
        return wxImage();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    gtk_widget_draw(widget, cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    wxImage image(width, height);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t pixel = *reinterpret_cast<const uint32_t*>(data + y * stride + 4 * x);
            image.SetRGB(x, y, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
        }
    cairo_surface_destroy(surface);
    return image;
}

// What the screen shows in the window's place, decorations and whatever
// covers it included (pictures for a person to look at).
inline wxImage ScreenImage(wxWindow* window)
{
    const wxRect rect = window->GetScreenRect();
    wxBitmap bitmap(rect.width, rect.height, 24);
    {
        wxMemoryDC memory(bitmap);
        wxScreenDC screen;
        memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
    }
    return bitmap.ConvertToImage();
}

// Lets the toolkit run (timers, layout, painting) until done() holds or the
// time is up; true when done() held.
inline bool RunEventsUntil(const std::function<bool()>& done, int milliseconds = 5000)
{
    wxStopWatch watch;
    while (watch.Time() < milliseconds) {
        wxYield();
        wxTheApp->ProcessIdle();
        if (done())
            return true;
        wxMilliSleep(10);
    }
    return done();
}

// Lets the toolkit run for the whole time (the window manager maps and paints
// a window before it is captured).
inline void RunEventsFor(int milliseconds)
{
    RunEventsUntil([] { return false; }, milliseconds);
}
