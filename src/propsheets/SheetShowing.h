#pragma once

// Shows a property sheet modally. A test shower, when installed, receives
// the constructed sheet in place of the modal loop and returns the code the
// sheet would have ended with, so tests can inspect and end it.

#include <functional>

class wxDialog;

int VxShowPropertySheet(wxDialog& sheet);

// Test seam; an empty function restores the modal loop.
using vxPropertySheetShower = std::function<int(wxDialog&)>;
void VxSetPropertySheetShower(vxPropertySheetShower shower);
