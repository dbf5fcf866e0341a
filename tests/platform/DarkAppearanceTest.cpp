#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include "platform/DarkAppearance.h"

// The headless test program never starts GTK: both functions must refuse
// quietly instead of touching a display that is not open.
TEST(DarkAppearance, WithoutDisplayNothingHappens)
{
    if (gdk_display_get_default() != nullptr)
        GTEST_SKIP() << "GTK already started in this process";
    EXPECT_FALSE(vxIsSystemDarkThemeEnabled());
    EXPECT_FALSE(VxApplyDarkAppearance(true));
}

// With a display (the test suite runs under Xvfb), the request reaches GTK's
// setting. GTK is started here and stays started for the rest of the process.
TEST(DarkAppearanceWithDisplay, RequestSetsGtkPreferDarkTheme)
{
    if (!gtk_init_check(nullptr, nullptr))
        GTEST_SKIP() << "no display";
    for (const bool dark : {true, false}) {
        ASSERT_TRUE(VxApplyDarkAppearance(dark));
        gboolean value = !dark;
        g_object_get(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", &value, nullptr);
        EXPECT_EQ(value != FALSE, dark);
    }
}
