#pragma once

// Hands the dialogs that lower layers show (the toolkit's standard ones, the
// program's own message box, the command-line usage page) to the application
// shell. Call once before the toolkit starts the application.
void VxRegisterDialogs();
