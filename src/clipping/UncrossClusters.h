// The size from which the uncrossing splits a source into clusters that lie
// apart (see ShapeUncrossClusters.cpp): smaller sources, icons among them,
// are uncrossed whole. Tests lower it to reach the split with small inputs.
#pragma once

extern int gUncrossClustersFromEdges;
