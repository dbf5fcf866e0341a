#pragma once

// The worker threads of a format run. Jobs are handed out in index order and
// taken back by the caller in the same order, so everything done with a
// job's result (shared files, reports, progress) happens as in a run with one
// worker. Only a bounded number of jobs runs ahead of the one the caller
// waits for, so the results held at once do not grow with the job list.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Workers of a generation: EMBLEMIST_JOBS when it holds a positive number,
// otherwise the number of cores.
int VxGenerationWorkerCount();

class vxOrderedJobs {
public:
    // Runs work(i, worker) for every job i from 0 to count - 1, worker being
    // the number (from 0) of the worker that runs it. With one worker each
    // job runs on the caller's thread inside WaitFor. At most `ahead` jobs
    // are handed out beyond the one the caller waits for (0: two per worker).
    vxOrderedJobs(int workers, int count, std::function<void(int, int)> work, int ahead = 0);
    // Stops handing out jobs and waits for the running ones.
    ~vxOrderedJobs();
    vxOrderedJobs(const vxOrderedJobs&) = delete;
    vxOrderedJobs& operator=(const vxOrderedJobs&) = delete;

    // Returns once job index (the next the caller takes) has run.
    void WaitFor(int index);
    // Hands out no further job and waits for the running ones.
    void Stop();

private:
    void Work(int worker);

    std::function<void(int, int)> m_work;
    int m_count;
    int m_ahead;
    std::mutex m_mutex;
    // Workers wait for room to take a job, the caller for the job it takes
    // next: each is woken only when its own condition may have changed.
    std::condition_variable m_room;
    std::condition_variable m_finished;
    int m_next = 0;    // next job to hand out
    int m_waited = 0;  // job the caller waits for or took last
    bool m_stopped = false;
    std::vector<char> m_done;
    std::vector<std::thread> m_threads;
};
