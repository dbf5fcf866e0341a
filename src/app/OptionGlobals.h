#pragma once

// The option globals are declared by the subsystem that reads them, each
// group in its own header: ConfigStore.h (the "Emblemist.ini" store),
// InterfaceOptions.h, IconPanelOptions.h, GenerationPaneOptions.h,
// ThumbnailCacheOptions.h, UpdateOptions.h, OutsideProgramOptions.h,
// FolderOptions.h (the library and data folders), GenerationOptions.h,
// FontOptions.h and RasterOptions.h. They are all defined, with their
// built-in values, in OptionGlobals.cpp; the configuration loader
// (AppConfig.h) fills them at start and writes them back at exit.
// Everything there runs on the main thread, except that the cache-trimming
// thread reads gbUseImageCache and gImageCacheSpace.

// Puts every option global back to its built-in value (the configuration and
// locale pointers excepted, which are left alone), so tests start from a
// known state. The built-in values of the general options are the defaults
// the loader uses for absent keys.
void ResetOptionGlobals();
