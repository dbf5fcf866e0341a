// A few threads the clipping engine keeps for splitting one large job into
// independent pieces. They live as long as the program, so their per-thread
// scratch stays warm from one job to the next.
#pragma once

#include <functional>
#include <vector>

namespace clippingworkers {

// Calls task(i) once for every i in [0, count), on the calling thread and on
// the pool's threads, and returns once every call has returned. Any thread
// may call it, several at once, a pool thread (from within a task) included:
// the caller works on its own job too and only waits for pieces already
// running elsewhere. Tasks must not throw.
void forEach(int count, std::function<void(int)> const& task);

// How many threads forEach may use, the caller's included.
int threadCount();

// Splits count pieces into runs of consecutive pieces of about equal work,
// a few per thread, to hand to forEach: the first piece of each run, then
// count. workBefore(i) is the work of the pieces before piece i.
std::vector<int> contiguousRuns(std::vector<long long> const& workBefore);

} // namespace clippingworkers
