#pragma once

// State of the update check and the update command (main thread only): what
// the last check found and what the user accepted.

#include <functional>

#include <wx/arrstr.h>

extern bool gbUpdateEmblemist;               // a newer application was accepted

// Test seam: sees every value the icon-set update's progress dialog is moved
// to; returning false counts as a press of Cancel. An empty function removes it.
void VxSetUpdateProgressObserver(std::function<bool(int value)> observer);
