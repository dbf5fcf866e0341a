#pragma once

// A command-line run asked to end (SIGTERM, SIGINT, SIGHUP) while it works:
// the signal only records itself and wakes whoever waits, the run notices it
// between its steps, stops the outside programs it waits for, removes its
// work files and then ends the process by the same signal. Nothing but an
// atomic store and a write to a pipe happens inside the handler.

// Installs the handlers for this process. True when they are in place.
bool VxWatchTerminationSignals();

// The signal that asked the run to end, 0 while none did (or nothing is
// watched).
int VxTerminationSignal();

// A descriptor that becomes readable once a signal arrived, for waits that
// must end with it (poll it with the other descriptors); -1 when nothing is
// watched.
int VxTerminationWakeDescriptor();

// Ends the process by the signal received, as the signal would have
// without a handler. Returns only when no signal was received.
void VxEndByTerminationSignal();

// Stops a child process started by the run: SIGTERM, then SIGKILL when it
// is still there after a short grace, and reaps it.
void VxStopChildProcess(long pid);
