/*
 * Splits a job of numbered pieces between the calling thread and at most seven pool threads. The
 * caller puts the job on its own stack, queues its address and starts on the pieces itself, while
 * idle workers join the front job and draw piece numbers from the same atomic counter. A thread
 * that finds the counter spent takes the job off the queue. The queue and the tallies of done and
 * running are guarded by one mutex.
 */
#include "clipping/ClippingWorkers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace clippingworkers {

namespace {

// More threads than this gain little on the jobs split here, and the
// program's own workers share the cores.
constexpr unsigned MostThreads = 8;

struct Job {
    std::function<void(int)> const* task = nullptr;
    int count = 0;
    std::atomic<int> next{0};
    // Guarded by the pool's mutex.
    int done = 0;
    int running = 0;
};

class Pool {
public:
    Pool()
    {
        // The standard lets this return 0 when the count is unknown, which then counts as one
        // core. The caller is one of the threads, so four cores start three workers and one core
        // starts none.
        unsigned cores = std::thread::hardware_concurrency();
        unsigned threads = std::min(std::max(cores, 1u), MostThreads);
        for (unsigned i = 1; i < threads; i++)
            workers.emplace_back([this] { work(); });
    }

    ~Pool()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        for (std::thread& t : workers)
            t.join();
    }

    int size() const { return static_cast<int>(workers.size()) + 1; }

    void run(int count, std::function<void(int)> const& task)
    {
        Job job;
        job.task = &task;
        job.count = count;
        if (!workers.empty()) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                jobs.push_back(&job);
            }
            wake.notify_all();
        }
        int finished = take(job);
        std::unique_lock<std::mutex> lock(mutex);
        // Comes before the wait, so that no further worker can pick up a job that ends with this
        // call.
        drop(&job);
        job.done += finished;
        // A worker may have joined too late to get a piece and still hold the job's address, so
        // done alone is not enough: running must reach 0 too.
        settled.wait(lock, [&] { return job.done == job.count && job.running == 0; });
    }

private:
    // Runs pieces of the job until none is left; returns how many.
    static int take(Job& job)
    {
        int finished = 0;
        for (;;) {
            int i = job.next.fetch_add(1, std::memory_order_relaxed);
            if (i >= job.count)
                return finished;
            (*job.task)(i);
            finished++;
        }
    }

    void drop(Job* job)
    {
        auto at = std::find(jobs.begin(), jobs.end(), job);
        if (at != jobs.end())
            jobs.erase(at);
    }

    void work()
    {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            wake.wait(lock, [&] { return stopping || !jobs.empty(); });
            if (stopping)
                return;
            Job* job = jobs.front();
            job->running++;
            lock.unlock();
            int finished = take(*job);
            lock.lock();
            // Nothing is left to hand out: no other thread need look at it.
            drop(job);
            job->done += finished;
            job->running--;
            settled.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable settled;
    std::deque<Job*> jobs;
    bool stopping = false;
    std::vector<std::thread> workers;
};

Pool& pool()
{
    static Pool instance;
    return instance;
}

} // namespace

void forEach(int count, std::function<void(int)> const& task)
{
    if (count <= 0)
        return;
    if (count == 1) {
        task(0);
        return;
    }
    pool().run(count, task);
}

int threadCount()
{
    return pool().size();
}

std::vector<int> contiguousRuns(std::vector<long long> const& workBefore)
{
    // A few runs per thread even out pieces of unequal cost.
    constexpr int RunsPerThread = 4;
    const int count = static_cast<int>(workBefore.size()) - 1;
    const long long runCount = std::min(count, RunsPerThread * threadCount());
    const long long total = workBefore.back();
    // A piece opens a new run once the work before it reaches the next of runCount equal shares.
    // With one thread and eight pieces of work 1, runCount is 4 and total 8, which gives 0, 2, 4,
    // 6, 8.
    std::vector<int> starts{0};
    for (int i = 1; i < count; i++)
        if (workBefore[i] * runCount >= total * static_cast<long long>(starts.size()))
            starts.push_back(i);
    starts.push_back(count);
    return starts;
}

} // namespace clippingworkers
