// The size from which the uncrossing sweep splits a source into bands of rows
// (see ShapeUncrossBands.cpp): smaller sources, icons among them, are swept
// whole. Tests lower it to reach the split with small inputs.
#pragma once

extern int gUncrossBandsFromEdges;
