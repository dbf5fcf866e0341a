#pragma once

// The configuration store: "Emblemist.ini", created by the start-up and
// deleted at exit; the configuration loader (AppConfig.h) reads every
// option's key from it at start and writes them back at exit.
// Defined with their built-in values in OptionGlobals.cpp.

class wxFileConfig;

extern wxFileConfig* gAppConfig;
