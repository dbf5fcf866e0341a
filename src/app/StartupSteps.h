#pragma once

// The start-up and shutdown steps that the window run and the command-line
// run share. The window's own steps (screen, appearance, main window, single
// instance) stay with the window's application object.

#include <functional>

#include <wx/string.h>

// The toolkit's log and its assertions are switched off for the whole run
// (their texts are for developers, never for the user); the toolkit's usage
// text and the run's messages go to standard error in UTF-8, their control
// characters escaped.
void VxQuietToolkitOutput();

// gsAppPathname and gsAppDirPathname from the running executable.
void VxSetExecutablePaths();

// Application and vendor names, the toolkit's image handlers, the
// configuration object, the locale and LoadAppConfig, in this order.
void VxOpenConfiguration();

// The line naming the settings file and what is wrong with it when
// VxOpenConfiguration could not use it (the run then has the built-in
// settings, and the file is not written); empty when it could.
const wxString& VxSettingsFileProblemLine();

// The shutdown's part of the configuration: deletes the locale, runs the
// work registered to come before the save, saves the option globals and
// deletes the configuration object, which writes the file.
void VxCloseConfiguration();

// Work of higher layers that must run at exit before the configuration is
// saved (the line stroke of the icon set shown). Registered by the program's
// entry.
void VxSetBeforeSaveConfigFunction(std::function<void()> function);
