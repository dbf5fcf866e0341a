#include "platform/DarkAppearance.h"

#include <gtk/gtk.h>

#include <wx/settings.h>

namespace {

// GTK must be started and connected to a display before the toolkit's
// system settings can be asked.
bool HasDisplay()
{
    return gdk_display_get_default() != nullptr;
}

} // namespace

bool vxIsSystemDarkThemeEnabled()
{
    if (!HasDisplay())
        return false;
    return wxSystemSettings::GetAppearance().IsDark();
}

bool VxApplyDarkAppearance(bool dark)
{
    if (!HasDisplay())
        return false;
    GtkSettings* settings = gtk_settings_get_default();
    if (settings == nullptr)
        return false;
    g_object_set(settings, "gtk-application-prefer-dark-theme", dark ? TRUE : FALSE, nullptr);
    return true;
}
