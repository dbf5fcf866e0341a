// The order in which the shapes' point sorts leave their points.
#pragma once

#include <utility>
#include <vector>

// A position in sweep order: by y, then by x.
struct PositionKey {
    double y, x;
    bool operator<(PositionKey const& o) const { return y < o.y || (y == o.y && x < o.x); }
};

// The order of a three-way quicksort with the middle element as pivot (equal
// keys grouped with the pivot), computed on a scratch array of keys and point
// indices. This is the order the point sorts have always given, equal keys
// included, which the sweeps' treatment of coincident points follows.
// Inputs that would make it quadratic (organ pipes: the points of a ring
// sorted by y) use up the budget; false then, and the caller sorts otherwise.
// One step of that quicksort on a[lo..hi] (lo < hi): two records are put in
// order and lo moves past them; more are split around the middle record's
// key, the lower part queued and lo moved to the upper part. False when the
// step would spend more than the budget left.
template <typename K>
inline bool pivotStep(std::vector<std::pair<K, int>>& a, int& lo, int hi, long long& budget,
                      std::vector<std::pair<int, int>>& ranges)
{
    if (hi == lo + 1) {
        if (a[hi].first < a[lo].first)
            std::swap(a[lo], a[hi]);
        lo = hi + 1;
        return true;
    }
    K pivot = a[(lo + hi) / 2].first;
    int lt = lo, i = lo, gt = hi;
    budget -= gt - i + 1;
    if (budget < 0)
        return false;
    while (i <= gt) {
        if (a[i].first < pivot) {
            std::swap(a[lt], a[i]);
            lt++;
            i++;
        } else if (pivot < a[i].first) {
            std::swap(a[i], a[gt]);
            gt--;
        } else {
            i++;
        }
    }
    // The lower part and the upper part are independent.
    ranges.emplace_back(lo, lt - 1);
    lo = gt + 1;
    return true;
}

template <typename K> bool pivotOrder(std::vector<std::pair<K, int>>& a, long long budget)
{
    std::vector<std::pair<int, int>> ranges{{0, static_cast<int>(a.size()) - 1}};
    while (!ranges.empty()) {
        auto [lo, hi] = ranges.back();
        ranges.pop_back();
        while (lo < hi)
            if (!pivotStep(a, lo, hi, budget, ranges))
                return false;
    }
    return true;
}

// The same order for positions, computed on their ranks (see PointOrder.cpp).
bool rankedPivotOrder(std::vector<std::pair<PositionKey, int>>& a, long long budget);
