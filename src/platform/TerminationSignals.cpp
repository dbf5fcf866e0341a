#include "platform/TerminationSignals.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kWatchedSignals[] = {SIGTERM, SIGINT, SIGHUP};

std::atomic<int> gSignal{0};
std::atomic<pid_t> gOwner{0};
int gWake[2] = {-1, -1};

void OnTerminationSignal(int signal)
{
    // A child between its fork and its exec still has this handler; only
    // this process records.
    if (::getpid() != gOwner.load())
        return;
    const int saved = errno;
    int expected = 0;
    gSignal.compare_exchange_strong(expected, signal);
    // The byte stays unread, so every waiter sees the pipe readable.
    (void)!::write(gWake[1], "x", 1);
    errno = saved;
}

} // namespace

bool VxWatchTerminationSignals()
{
    static_assert(std::atomic<int>::is_always_lock_free, "the handler stores without a lock");
    if (gWake[0] < 0 && ::pipe2(gWake, O_CLOEXEC | O_NONBLOCK) != 0) {
        gWake[0] = gWake[1] = -1;
        return false;
    }
    gOwner.store(::getpid());
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls go on: waits that must end watch the pipe.
    action.sa_flags = SA_RESTART;
    bool ok = true;
    for (const int signal : kWatchedSignals)
        ok = ::sigaction(signal, &action, nullptr) == 0 && ok;
    return ok;
}

int VxTerminationSignal()
{
    return gSignal.load();
}

int VxTerminationWakeDescriptor()
{
    return gWake[0];
}

void VxEndByTerminationSignal()
{
    const int signal = gSignal.load();
    if (signal == 0)
        return;
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(signal);
    // A signal whose default is to go on (none of the watched ones) ends here.
    ::_exit(128 + signal);
}

void VxStopChildProcess(long pid)
{
    if (pid <= 0)
        return;
    ::kill(pid_t(pid), SIGTERM);
    int status = 0;
    for (int i = 0; i < 200; ++i) {
        const pid_t ended = ::waitpid(pid_t(pid), &status, WNOHANG);
        if (ended == pid_t(pid) || (ended < 0 && errno != EINTR))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid_t(pid), SIGKILL);
    while (::waitpid(pid_t(pid), &status, 0) < 0 && errno == EINTR) {
    }
}
