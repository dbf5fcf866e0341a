#pragma once

// Light and dark appearance on GTK. The toolkit of this platform has no call
// to force the application's appearance; GTK's own setting
// "gtk-application-prefer-dark-theme" serves instead. Both functions need the
// GUI toolkit started; without a display they do nothing.

// True when the toolkit reports the system appearance as dark. False when no
// display is open.
bool vxIsSystemDarkThemeEnabled();

// Asks GTK for the dark (or the light) variant of the theme for this process.
// Call after the toolkit has started and before any window is made. Returns
// false when GTK has no settings object (no display).
bool VxApplyDarkAppearance(bool dark);
