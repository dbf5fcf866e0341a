#include "clipping/PointOrder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// pivotOrder on the ranks of a, with sortedIndex[k] the index of a record
// of the k-th smallest key (by a stable sort) and rankAt[k] its rank. Every
// range the quicksort works on holds the records of sorted positions lo..hi,
// so a range whose ranks are all different (rankAt[hi] - rankAt[lo] equals
// hi - lo) has only one order: it is written out instead of partitioned.
// The budget is kept as pivotOrder keeps it. A skipped range would have
// cost at most s(s+1)/2 for s records; when the work done and those bounds
// could exceed the budget, the answer is pivotOrder's own, run again.
bool rankedRangeOrder(std::vector<std::pair<int, int>>& a, std::vector<int> const& rankAt,
                      std::vector<int> const& sortedIndex, long long budget)
{
    const long long fullBudget = budget;
    long long skippedBound = 0;
    std::vector<std::pair<int, int>> ranges{{0, static_cast<int>(a.size()) - 1}};
    while (!ranges.empty()) {
        auto [lo, hi] = ranges.back();
        ranges.pop_back();
        while (lo < hi) {
            const long long s = hi - lo + 1;
            if (rankAt[hi] - rankAt[lo] == hi - lo && skippedBound + s * (s + 1) / 2 <= fullBudget / 2) {
                skippedBound += s * (s + 1) / 2;
                for (int k = lo; k <= hi; k++)
                    a[k] = {rankAt[k], sortedIndex[k]};
                break;
            }
            if (!pivotStep(a, lo, hi, budget, ranges))
                return false;
        }
    }
    if (fullBudget - budget + skippedBound <= fullBudget)
        return true;
    // The skipped ranges might have broken the budget: decide as pivotOrder.
    for (size_t k = 0; k < a.size(); k++)
        a[static_cast<size_t>(sortedIndex[k])] = {rankAt[k], sortedIndex[k]};
    return pivotOrder(a, fullBudget);
}

} // namespace

// pivotOrder on grid positions: each key is replaced by its rank among the
// keys, found by a radix sort of the positions in grid steps, and pivotOrder
// runs on the ranks. Every comparison has the same outcome on the ranks, so
// the order is the same, equal keys included, at a fraction of the cost (one
// integer comparison in place of two of doubles, smaller records, and ranges
// of different keys written out in their one order). Positions off the grid
// or beyond 2^31 steps take pivotOrder itself.
bool rankedPivotOrder(std::vector<std::pair<PositionKey, int>>& a, long long budget)
{
    const size_t n = a.size();
    if (n < 2)
        return pivotOrder(a, budget);
    constexpr double Steps = 512.0;
    constexpr double Limit = 2147483648.0;
    // Kept per thread: first writes to fresh pages cost more than the sort.
    static thread_local std::vector<std::pair<uint64_t, int>> keyed, spare;
    static thread_local std::vector<std::pair<int, int>> ranked;
    static thread_local std::vector<int> rankAt, sortedIndex;
    static thread_local std::vector<std::pair<PositionKey, int>> sorted;
    static thread_local std::vector<uint32_t> counts;
    keyed.resize(n);
    // Steps from the smallest y and x: the keys keep their order in as few
    // bits as the spans need, y above x.
    int64_t minY = 0, maxY = 0, minX = 0, maxX = 0;
    for (size_t i = 0; i < n; i++) {
        const double y = a[i].first.y * Steps, x = a[i].first.x * Steps;
        if (!(std::fabs(y) < Limit && std::fabs(x) < Limit) || y != std::floor(y) || x != std::floor(x))
            return pivotOrder(a, budget);
        const int64_t iy = static_cast<int64_t>(y), ix = static_cast<int64_t>(x);
        if (i == 0) {
            minY = maxY = iy;
            minX = maxX = ix;
        } else {
            minY = std::min(minY, iy);
            maxY = std::max(maxY, iy);
            minX = std::min(minX, ix);
            maxX = std::max(maxX, ix);
        }
    }
    auto bitsFor = [](uint64_t span) {
        int bits = 0;
        while (bits < 64 && (span >> bits) != 0)
            bits++;
        return bits;
    };
    const int xBits = bitsFor(static_cast<uint64_t>(maxX - minX));
    const int keyBits = xBits + bitsFor(static_cast<uint64_t>(maxY - minY));
    for (size_t i = 0; i < n; i++) {
        const auto iy = static_cast<uint64_t>(static_cast<int64_t>(a[i].first.y * Steps) - minY);
        const auto ix = static_cast<uint64_t>(static_cast<int64_t>(a[i].first.x * Steps) - minX);
        keyed[i] = {iy << xBits | ix, static_cast<int>(i)};
    }
    // A stable radix sort in digits of at most 12 bits.
    spare.resize(n);
    const int passes = (keyBits + 11) / 12;
    const int digitBits = passes > 0 ? (keyBits + passes - 1) / passes : 0;
    const size_t digits = size_t(1) << digitBits;
    const uint64_t mask = digits - 1;
    counts.assign(static_cast<size_t>(passes) * (digits + 1), 0);
    for (auto const& k : keyed)
        for (int p = 0; p < passes; p++)
            counts[p * (digits + 1) + ((k.first >> (p * digitBits)) & mask) + 1]++;
    for (int p = 0; p < passes; p++) {
        uint32_t* c = counts.data() + p * (digits + 1);
        const int shift = p * digitBits;
        if (c[((keyed[0].first >> shift) & mask) + 1] == n)
            continue; // one digit for all
        for (size_t d = 0; d < digits; d++)
            c[d + 1] += c[d];
        for (auto const& k : keyed)
            spare[c[(k.first >> shift) & mask]++] = k;
        keyed.swap(spare);
    }
    ranked.resize(n);
    rankAt.resize(n);
    sortedIndex.resize(n);
    int rank = 0;
    for (size_t k = 0; k < n; k++) {
        if (k > 0 && keyed[k].first != keyed[k - 1].first)
            rank++;
        rankAt[k] = rank;
        sortedIndex[k] = keyed[k].second;
        ranked[keyed[k].second] = {rank, keyed[k].second};
    }
    if (!rankedRangeOrder(ranked, rankAt, sortedIndex, budget))
        return false;
    sorted.resize(n);
    for (size_t k = 0; k < n; k++)
        sorted[k] = a[ranked[k].second];
    std::copy(sorted.begin(), sorted.end(), a.begin());
    return true;
}
