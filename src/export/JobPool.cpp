/*
 * Runs numbered jobs on worker threads while the caller waits for them in rising order. Workers
 * take the next index under the mutex but stay within a window above the index waited for, which
 * bounds finished work not yet collected. With one worker or fewer no thread starts, and WaitFor
 * runs the job itself.
 */
#include "export/JobPool.h"

#include <algorithm>
#include <cstdlib>
#include <string>

int VxGenerationWorkerCount()
{
    if (const char* text = std::getenv("EMBLEMIST_JOBS")) {
        char* end = nullptr;
        const long value = std::strtol(text, &end, 10);
        // Text such as "8x", zero or a negative number falls through to the hardware count.
        if (end != text && *end == '\0' && value > 0)
            return int(std::min<long>(value, 256));
    }
    // hardware_concurrency may return 0 when the count is unknown.
    return std::max(1u, std::thread::hardware_concurrency());
}

vxOrderedJobs::vxOrderedJobs(int workers, int count, std::function<void(int, int)> work, int ahead)
    : m_work(std::move(work)), m_count(std::max(0, count)), m_done(size_t(std::max(0, count)), 0)
{
    workers = std::min(workers, m_count);
    // By default each worker may be one job ahead of the others besides its own.
    m_ahead = ahead > 0 ? ahead : 2 * std::max(1, workers);
    if (workers <= 1)
        return;
    m_threads.reserve(size_t(workers));
    for (int i = 0; i < workers; ++i)
        m_threads.emplace_back([this, i] { Work(i); });
}

vxOrderedJobs::~vxOrderedJobs()
{
    Stop();
}

void vxOrderedJobs::Work(int worker)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_room.wait(lock, [this] {
            // With 4 workers and the default window of 8, jobs 0 to 7 may start before the caller
            // waits for job 1.
            return m_stopped || m_next >= m_count || m_next < m_waited + m_ahead;
        });
        if (m_stopped || m_next >= m_count)
            return;
        const int index = m_next++;
        // The job runs unlocked, or the workers would take turns.
        lock.unlock();
        m_work(index, worker);
        lock.lock();
        m_done[size_t(index)] = 1;
        if (index == m_waited)
            m_finished.notify_one();
    }
}

void vxOrderedJobs::WaitFor(int index)
{
    if (index < 0 || index >= m_count)
        return;
    if (m_threads.empty()) {
        if (!m_done[size_t(index)]) {
            m_work(index, 0);
            m_done[size_t(index)] = 1;
        }
        return;
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    const int moved = index - m_waited;
    m_waited = std::max(m_waited, index);
    // Each step of the waited job makes room for one more job.
    if (moved == 1)
        m_room.notify_one();
    else if (moved > 1)
        m_room.notify_all();
    // Also returns after a stop, when the job may not have run.
    m_finished.wait(lock, [this, index] { return m_done[size_t(index)] != 0 || m_stopped; });
}

void vxOrderedJobs::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
    }
    m_room.notify_all();
    m_finished.notify_all();
    // Jobs already running are finished first; those not started are dropped.
    for (std::thread& thread : m_threads)
        thread.join();
    m_threads.clear();
}
