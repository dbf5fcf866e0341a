#pragma once

// The save dialog and error box of the single-icon save commands.
void VxRegisterSingleIconSaveDialogs();
