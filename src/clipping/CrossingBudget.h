// The crossings that the sweeps of one job may take together. A drawing
// whose edges cross each other very often (a scribble of many thousand
// points crosses itself billions of times) would hold a result point and
// two result edges per crossing: past a few hundred thousand crossings a
// cut no longer fits in reasonable time and memory. The sweeps of a job
// (its uncrossings and booleans, on whatever thread, bands and clusters
// included) count their crossings here and give up once the job has taken
// more than its limit; the job is then refused.
#pragma once

#include <atomic>

class CrossingBudget {
public:
    explicit CrossingBudget(long long limit) : limit_(limit) {}
    CrossingBudget(CrossingBudget const&) = delete;
    CrossingBudget& operator=(CrossingBudget const&) = delete;

    // Counts crossings taken; false once the job has taken more than its
    // limit. The total, and so whether the limit is passed, does not depend
    // on the order in which threads add their counts.
    bool add(long long crossings)
    {
        return taken_.fetch_add(crossings, std::memory_order_relaxed) + crossings <= limit_;
    }
    bool exceeded() const { return taken_.load(std::memory_order_relaxed) > limit_; }
    long long taken() const { return taken_.load(std::memory_order_relaxed); }

    // A sweep adds its crossings in steps of this many, and the rest at its
    // end: the shared count is touched rarely, and a job past its limit is
    // stopped within a step of crossings per sweep running.
    static constexpr long long Step = 4096;

private:
    const long long limit_;
    std::atomic<long long> taken_{0};
};
