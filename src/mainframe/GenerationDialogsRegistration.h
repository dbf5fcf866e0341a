#pragma once

// Hands the export dialog and the generation-complete notice (dialogs layer)
// to the collection generation command. Call once before the toolkit starts
// the application; tests call it to drive the real dialogs.
void VxRegisterGenerationDialogs();
