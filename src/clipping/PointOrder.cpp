#include "clipping/PointOrder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

// pivotOrder on grid positions: each key is replaced by its rank among the
// keys, found by a radix sort of the positions in grid steps, and pivotOrder
// runs on the ranks. Every comparison has the same outcome on the ranks, so
// the order is the same, equal keys included, at about half the cost (one
// integer comparison in place of two of doubles, smaller records). Positions
// off the grid or beyond 2^31 steps take pivotOrder itself.
bool rankedPivotOrder(std::vector<std::pair<PositionKey, int>>& a, long long budget)
{
    const size_t n = a.size();
    constexpr double Steps = 512.0;
    constexpr double Limit = 2147483648.0;
    const auto biased = [](double v) { return static_cast<uint64_t>(static_cast<int64_t>(v) + 2147483648LL); };
    // Kept per thread: first writes to fresh pages cost more than the sort.
    static thread_local std::vector<std::pair<uint64_t, int>> keyed, spare;
    static thread_local std::vector<std::pair<int, int>> ranked;
    static thread_local std::vector<std::pair<PositionKey, int>> sorted;
    static thread_local std::vector<size_t> counts;
    keyed.resize(n);
    for (size_t i = 0; i < n; i++) {
        const double y = a[i].first.y * Steps, x = a[i].first.x * Steps;
        if (!(std::fabs(y) < Limit && std::fabs(x) < Limit) || y != std::floor(y) || x != std::floor(x))
            return pivotOrder(a, budget);
        keyed[i] = {biased(y) << 32 | biased(x), static_cast<int>(i)};
    }
    spare.resize(n);
    counts.resize(65537);
    for (int shift = 0; shift < 64; shift += 16) {
        std::fill(counts.begin(), counts.end(), 0);
        for (auto const& k : keyed)
            counts[((k.first >> shift) & 0xFFFF) + 1]++;
        if (counts[((keyed[0].first >> shift) & 0xFFFF) + 1] == n)
            continue; // one digit for all
        for (size_t d = 0; d < 65536; d++)
            counts[d + 1] += counts[d];
        for (auto const& k : keyed)
            spare[counts[(k.first >> shift) & 0xFFFF]++] = k;
        keyed.swap(spare);
    }
    ranked.resize(n);
    int rank = 0;
    for (size_t k = 0; k < n; k++) {
        if (k > 0 && keyed[k].first != keyed[k - 1].first)
            rank++;
        ranked[keyed[k].second] = {rank, keyed[k].second};
    }
    if (!pivotOrder(ranked, budget))
        return false;
    sorted.resize(n);
    for (size_t k = 0; k < n; k++)
        sorted[k] = a[ranked[k].second];
    std::copy(sorted.begin(), sorted.end(), a.begin());
    return true;
}
