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
template <typename K> bool pivotOrder(std::vector<std::pair<K, int>>& a, long long budget)
{
    std::vector<std::pair<int, int>> ranges{{0, static_cast<int>(a.size()) - 1}};
    while (!ranges.empty()) {
        auto [lo, hi] = ranges.back();
        ranges.pop_back();
        while (lo < hi) {
            if (hi == lo + 1) {
                if (a[hi].first < a[lo].first)
                    std::swap(a[lo], a[hi]);
                break;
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
        }
    }
    return true;
}

// The same order for positions, computed on their ranks (see PointOrder.cpp).
bool rankedPivotOrder(std::vector<std::pair<PositionKey, int>>& a, long long budget);
