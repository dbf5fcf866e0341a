/*
 * Checks the worker count read from EMBLEMIST_JOBS and the pool that runs numbered jobs on several
 * threads while the caller takes them in order. The job callbacks update atomic counters, which
 * the test thread reads to see how often jobs ran and how far they got ahead.
 */
#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "export/JobPool.h"
#include "support/ScopedEnv.h"

namespace {

TEST(GenerationWorkers, TheSettingOrOnePerCore)
{
    // hardware_concurrency may return 0 when the number of cores is unknown, hence the floor of
    // one.
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    // Anything but a positive number leaves the default, one worker per core.
    const struct {
        // Null stands for an unset variable, which is a different case from one set to an empty
        // string.
        const char* value;
        int workers;
    } cases[] = {
        {nullptr, cores}, {"1", 1},      {"8", 8},        {"0", cores},
        {"-2", cores},    {"", cores},   {"3x", cores},   {"many", cores},
    };
    for (const auto& c : cases) {
        ScopedEnv env;
        if (c.value)
            env.Set("EMBLEMIST_JOBS", c.value);
        else
            env.Unset("EMBLEMIST_JOBS");
        EXPECT_EQ(VxGenerationWorkerCount(), c.workers) << (c.value ? c.value : "unset");
    }
}

// Workers, the window asked for (0: the default) and the jobs it lets run
// beyond the one the caller waits for.
const struct {
    int workers;
    int ahead;
    // By default twice the workers, so 8 give 16; a window asked for counts as it is, so 40 stays
    // 40.
    int bound;
} kWindows[] = {
    {1, 0, 2}, {2, 0, 4}, {8, 0, 16}, {2, 40, 40}, {8, 256, 256},
};

TEST(OrderedJobs, EveryJobRunsOnceAndIsDoneWhenTaken)
{
    for (const auto& w : kWindows) {
        const int workers = w.workers;
        const int count = 600;
        std::vector<std::atomic<int>> runs(count);
        std::atomic<int> running{0};
        std::atomic<int> mostAhead{0};
        // Starts one before job 0, so a job can be bound + 1 ahead: with a bound of 2, job 2 may
        // run while job 0 is awaited, and 2 - (-1) is 3.
        std::atomic<int> taken{-1};
        {
            vxOrderedJobs jobs(workers, count, [&](int i, int worker) {
                EXPECT_TRUE(worker >= 0 && worker < workers);
                ++runs[size_t(i)];
                // Never further ahead of the job the caller takes than the
                // pool allows.
                const int ahead = i - taken.load();
                int seen = mostAhead.load();
                // Raises the maximum without a lock. A failed exchange reloads seen, so the loop
                // ends once another worker has stored a value at least as large.
                while (ahead > seen && !mostAhead.compare_exchange_weak(seen, ahead)) {
                }
                // Never lowered, so it ends as the total of callbacks run.
                ++running;
            }, w.ahead);
            for (int i = 0; i < count; ++i) {
                jobs.WaitFor(i);
                EXPECT_EQ(runs[size_t(i)].load(), 1) << workers << " workers, job " << i;
                taken = i;
            }
        }
        // Counted again once the pool is destroyed, to catch a job that ran a second time after it
        // was taken.
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(runs[size_t(i)].load(), 1) << workers << " workers, job " << i;
        EXPECT_EQ(running.load(), count);
        EXPECT_LE(mostAhead.load(), w.bound + 1) << workers << " workers, window " << w.ahead;
    }
}

TEST(OrderedJobs, AStopHandsOutNoFurtherJob)
{
    for (const auto& w : kWindows) {
        std::atomic<int> runs{0};
        vxOrderedJobs jobs(w.workers, 1000, [&](int, int) { ++runs; }, w.ahead);
        // Only job 0 is awaited, so the window holds back the rest: a bound of 256 lets at most
        // 257 of the 1000 jobs run.
        jobs.WaitFor(0);
        jobs.Stop();
        const int after = runs.load();
        EXPECT_GE(after, 1);
        EXPECT_LE(after, w.bound + 1) << w.workers << " workers, window " << w.ahead;
    }
}

} // namespace
