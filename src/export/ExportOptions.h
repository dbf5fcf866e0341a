#pragma once

// The export options in the configuration: the choices of one generation
// under "Options/Export/" (read before and written after the export dialog
// of the window's generation commands, never in a command-line run) and the
// raster file details under "Options/Image/" (read once in every generation
// run, never written). The values live in the option globals
// (app/OptionGlobals.h).

class wxConfigBase;

// The 52 keys of the export options, in their fixed order; with
// darkModeKey, "DarkModeIcons" too (the collection command's 53rd key,
// between "SaveAsImageStrips" and "SaveAsMonochromeIcons").
constexpr int kVxExportOptionKeyCount = 52;

// Reads every key into its global. Options with a built-in value (SVG, PNG,
// the scales 1x to 2x, the sub-folder per size, the home folder, the font
// name "Icons" translated, the first index "xE000", an empty custom-size
// list, the forced colours 60, 60, 60) get it first, so it stands when the
// key is absent; an absent key leaves the other globals as they are, and so
// does a value that cannot be read. With a null configuration only the
// built-in values are stored.
void VxReadExportOptions(wxConfigBase* config, bool darkModeKey);

// Writes every key from its global, in the same order: booleans as "1" and
// "0", colours as "rgb(r, g, b)" (undefined: empty), the custom sizes as
// "16;24;100". Nothing happens with a null configuration.
void VxWriteExportOptions(wxConfigBase* config, bool darkModeKey);

// Reads the six raster file details into their globals; absent or unreadable
// keys keep the values the globals hold.
void VxReadImageOptions(wxConfigBase* config);
