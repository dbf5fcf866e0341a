#pragma once

// Text and file names are UTF-8 whatever locale the program is started in
// (cron, services and build machines often run with the plain "C" locale):
// the character type becomes UTF-8, in the environment too so that outside
// programs started later read and write the same, and the toolkit converts
// file names and arguments as UTF-8. Called first thing, before the toolkit
// reads the arguments.
void VxUseUtf8Text();

// Starts the toolkit with the arguments decoded as UTF-8, so a non-ASCII
// path reaches the program unchanged in any locale; a byte that is no UTF-8
// is kept as VxTextFromArgumentBytes keeps it (app/TerminalText.h), so such a
// path is told apart and refused, never turned into another one.
int VxToolkitEntryUtf8(int argc, char** argv);
