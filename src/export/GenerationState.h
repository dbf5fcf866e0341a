#pragma once

// The two globals of a generation that its callers read: the last error code
// and the batch flag. The writers never touch them: they return their
// results, and a generation run sets the code once from its report.
// Main thread only.

// Error code of the generation that runs or ran last: 0 none, 1 an output
// folder could not be made, 2 the font tool's work files could not be
// written, 3 the font tool made no font (vxGenerationError). The generation
// commands reset it at their start; a command reads it only when a driver
// failed.
inline int vxLastErrorCode = 0;

// Set by the generation commands while they build and run their jobs; the job
// list builders apply the forced colours and dark mode only while it is set.
inline bool gbIsInBatchProcessing = false;
