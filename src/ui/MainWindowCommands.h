#pragma once

// Commands sent to the main window from the windows that do not know its
// class (the collection pages, the start-up).

// Queues a menu command with `id` to the main window; false without one.
bool VxPostCommandToMainWindow(int id);
