#pragma once

// A write past a file-size limit (ulimit -f) raises SIGXFSZ, whose default
// ends the process with nothing said. Caught, the write fails with EFBIG
// instead and is reported as every other failed write is. A caught signal
// is back to its default in a program the process starts, so outside
// programs meet the limit as they would started on their own.

// Installs the handler, which does nothing. True when it is in place.
bool VxCatchFileSizeLimitSignal();
