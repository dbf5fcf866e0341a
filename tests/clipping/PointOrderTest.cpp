/*
 * Holds rankedPivotOrder to the results of pivotOrder on generated keys: the same order, and
 * success or failure for the same budgets. Keys travel with their starting index, so a different
 * placing of equal keys is caught too. The first test varies the shape of the data under one
 * budget per size; the second searches for the exact budget at which the plain order starts to
 * succeed and tries the ranked one around it. Fixed seeds repeat the same data on each run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "clipping/PointOrder.h"

namespace {

using Keys = std::vector<std::pair<PositionKey, int>>;

Keys Indexed(std::vector<PositionKey> const& keys)
{
    Keys out;
    for (size_t i = 0; i < keys.size(); i++)
        out.emplace_back(keys[i], static_cast<int>(i));
    return out;
}

// The ranked order is the plain order, equal keys included, wherever the
// plain order succeeds, and fails where it fails.
TEST(PointOrder, RanksGiveThePlainOrder)
{
    std::mt19937 rng(7);
    // The subtraction is unsigned and wraps for small draws; the cast to int brings the negative
    // value back. A range of 4000 gives steps -2000 to 1999, so -3.90625 to 3.904296875, exact in
    // a double.
    auto grid = [&](int range) { return static_cast<int>(rng() % range - range / 2) / 512.0; };
    struct Case {
        const char* name;
        std::vector<PositionKey> keys;
    };
    std::vector<Case> cases;
    {
        Case c{"random grid positions, a tenth of them repeated", {}};
        // The test i > 0 keeps rng() % i from dividing by zero on the first key.
        for (int i = 0; i < 20000; i++)
            c.keys.push_back(i > 0 && rng() % 10 == 0 ? c.keys[rng() % i] : PositionKey{grid(4000), grid(400000)});
        cases.push_back(c);
    }
    {
        Case c{"few rows, many points per row", {}};
        // The first value is the row, y. There are only 8 * 600 = 4800 positions for 20000 points,
        // so many must coincide.
        for (int i = 0; i < 20000; i++)
            c.keys.push_back({grid(8), grid(600)});
        cases.push_back(c);
    }
    {
        // Ranges of different keys are written out in their one order.
        Case c{"all different, along a wave", {}};
        // Rows repeat along the wave, but x = i / 512 grows with each point, so no two keys are
        // equal.
        for (int i = 0; i < 20000; i++)
            c.keys.push_back({std::round(2560 * std::sin(i * 0.01)) / 512.0, i / 512.0});
        cases.push_back(c);
    }
    {
        // Pairs of coincident points among different ones, as the outline
        // of a dashed stroke has them.
        Case c{"every eighth position twice", {}};
        for (int i = 0; i < 20000; i++)
            c.keys.push_back(i % 8 == 7 ? c.keys[rng() % i] : PositionKey{grid(6000), grid(5000000)});
        cases.push_back(c);
    }
    {
        Case c{"all the same", std::vector<PositionKey>(5000, PositionKey{1.5, -2.25})};
        cases.push_back(c);
    }
    {
        // Both zeros are one position; far and negative positions in steps
        // beyond 16 and 32 bits.
        Case c{"signs, zeros and far positions", {}};
        // In steps of 1/512, 127.998046875 is 65535, the largest 16-bit value, and 4000000 is
        // 2048000000, just below 2^31.
        const double values[] = {0.0, -0.0, 1.0 / 512, -1.0 / 512, 300.5, -300.5, 4000000.0, -4000000.0, 127.998046875};
        for (int i = 0; i < 6000; i++)
            c.keys.push_back({values[rng() % 9], values[rng() % 9]});
        cases.push_back(c);
    }
    {
        Case c{"off the grid", {}};
        // The added 0.0001 is smaller than a grid step of about 0.00195, so every seventh key
        // falls between grid positions.
        for (int i = 0; i < 6000; i++)
            c.keys.push_back({grid(100) + (i % 7 == 0 ? 0.0001 : 0.0), grid(100)});
        cases.push_back(c);
    }
    {
        Case c{"beyond 2^31 grid steps", {}};
        // A draw of -50 steps times 1e9 is 5e10 steps, far past 2^31.
        for (int i = 0; i < 6000; i++)
            c.keys.push_back({grid(100) * (i % 5 == 0 ? 1e9 : 1.0), grid(100)});
        cases.push_back(c);
    }
    {
        Case c{"organ pipes: over the budget", {}};
        for (int i = 0; i < 6000; i++)
            c.keys.push_back({static_cast<double>(i < 3000 ? i : 6000 - i), 0});
        cases.push_back(c);
    }
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // For 20000 keys this is 25600000. Both orders get the same figure, so their success can
        // be compared.
        const long long budget = 64LL * 20 * static_cast<long long>(c.keys.size());
        Keys plain = Indexed(c.keys), ranked = Indexed(c.keys);
        const bool plainDone = pivotOrder(plain, budget);
        ASSERT_EQ(rankedPivotOrder(ranked, budget), plainDone);
        if (!plainDone)
            continue;
        for (size_t k = 0; k < plain.size(); k++) {
            // Positions alone would not tell equal keys apart, nor 0.0 from -0.0, which compare
            // equal; the index does. The coordinates are checked as well, in case a right index
            // comes with a wrong key.
            ASSERT_EQ(ranked[k].second, plain[k].second) << "at " << k;
            ASSERT_EQ(ranked[k].first.y, plain[k].first.y);
            ASSERT_EQ(ranked[k].first.x, plain[k].first.x);
        }
    }
}

// The plain order fails exactly when its work exceeds the budget; the ranked
// order, which skips much of that work, fails for the same budgets and gives
// the same order for the others.
TEST(PointOrder, RanksKeepThePlainBudget)
{
    std::mt19937 rng(11);
    struct Case {
        const char* name;
        std::vector<PositionKey> keys;
    };
    std::vector<Case> cases;
    {
        Case c{"organ pipes, all different", {}};
        for (int i = 0; i < 3000; i++)
            c.keys.push_back({static_cast<double>(i < 1500 ? i : 3000 - i), i / 512.0});
        cases.push_back(c);
    }
    {
        Case c{"organ pipes with repeats", {}};
        // Values climb from 0 to 1499 and fall from 1500 to 1, so 1 to 1499 occur twice.
        for (int i = 0; i < 3000; i++)
            c.keys.push_back({static_cast<double>(i < 1500 ? i : 3000 - i), 0});
        cases.push_back(c);
    }
    {
        Case c{"random, some repeated", {}};
        for (int i = 0; i < 3000; i++)
            c.keys.push_back(i > 0 && rng() % 6 == 0 ? c.keys[rng() % i]
                                                     : PositionKey{static_cast<double>(rng() % 400) / 512.0,
                                                                   static_cast<double>(rng() % 400) / 512.0});
        cases.push_back(c);
    }
    {
        Case c{"random, all different", {}};
        for (int i = 0; i < 3000; i++)
            c.keys.push_back({static_cast<double>(rng() % 512), i / 512.0});
        cases.push_back(c);
    }
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // The least budget with which the plain order succeeds.
        long long low = 0, high = 1LL << 40;
        // Bisection relies on success at one budget implying success at larger ones. Each probe
        // sorts a fresh copy, because keys already moved by an earlier probe could cost a
        // different amount of work.
        while (low < high) {
            const long long mid = low + (high - low) / 2;
            Keys plain = Indexed(c.keys);
            if (pivotOrder(plain, mid))
                high = mid;
            else
                low = mid + 1;
        }
        Keys plain = Indexed(c.keys);
        // Also catches a starting upper bound of 2^40 that was too small, since low would then end
        // there without a success.
        ASSERT_TRUE(pivotOrder(plain, low));
        // The budgets next to low expose a work count that is off by one; the larger ones check
        // that spare budget leaves the order unchanged.
        for (long long budget : {low - 1, low, low + 1, 2 * low, 64 * low}) {
            SCOPED_TRACE(budget);
            Keys ranked = Indexed(c.keys);
            ASSERT_EQ(rankedPivotOrder(ranked, budget), budget >= low);
            if (budget < low)
                continue;
            for (size_t k = 0; k < plain.size(); k++)
                ASSERT_EQ(ranked[k].second, plain[k].second) << "at " << k;
        }
    }
}

} // namespace
