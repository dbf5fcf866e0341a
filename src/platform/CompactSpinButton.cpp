/*
 * Slims a GTK spin button by marking it with a style class that one screen-wide style sheet
 * matches. The sheet is installed on the first successful call, and later calls only mark their
 * own widget.
 */
#include "platform/CompactSpinButton.h"

#include <gtk/gtk.h>

namespace {

const char* const kCompactClass = "vx-compact";

const char* const kCompactCss =
    "spinbutton.vx-compact { min-height: 0; padding: 0; border: none; box-shadow: none; background: none;"
    " font-size: 8pt; }"
    "spinbutton.vx-compact entry { min-width: 0; min-height: 0; padding: 0; margin: 0; border: none;"
    " box-shadow: none; background: none; }"
    "spinbutton.vx-compact button { min-width: 0; min-height: 0; padding: 0; margin: 0; border: none;"
    " box-shadow: none; background: none; -gtk-icon-transform: scale(0.6); }";

// One provider for the whole screen, matching only the marked spin buttons.
bool InstallProvider()
{
    // Set only after the sheet is in place, so a call made before a screen exists fails and a
    // later one tries again.
    static bool installed = false;
    if (installed)
        return true;
    GdkScreen* screen = gdk_screen_get_default();
    if (screen == nullptr)
        return false;
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, kCompactCss, -1, nullptr);
    gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    // The screen keeps its own reference to the provider, so the one from its creation is given up
    // here.
    g_object_unref(provider);
    installed = true;
    return true;
}

} // namespace

bool VxMakeSpinButtonCompact(WXWidget widget)
{
    if (widget == nullptr || !GTK_IS_SPIN_BUTTON(widget) || !InstallProvider())
        return false;
    GtkWidget* button = GTK_WIDGET(widget);
    gtk_style_context_add_class(gtk_widget_get_style_context(button), kCompactClass);
    // The style sheet cannot lower the width the entry asks for in characters, so that is set
    // here.
    gtk_entry_set_width_chars(GTK_ENTRY(button), 1);
    return true;
}
