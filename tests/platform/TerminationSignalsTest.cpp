// A run asked to end by a signal: the wait for an outside program ends at
// once, the program is stopped, the run goes on to its clean-up and then
// ends by the signal. Each case runs in a child process of its own, since
// the handlers are the process's.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "platform/ProgramRuns.h"
#include "platform/TerminationSignals.h"
#include "support/TempDir.h"

namespace {

bool IsRunning(pid_t pid)
{
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

TEST(TerminationSignals, AWaitForAProgramEndsAndTheRunCleansUpBeforeItEnds)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        TempDir dir;
        const std::string cleaned = dir.File("cleaned");
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t run = ::fork();
        ASSERT_GE(run, 0);
        if (run == 0) {
            ::close(ready[0]);
            if (!VxWatchTerminationSignals() || VxTerminationSignal() != 0)
                ::_exit(10);
            const long sleeper = VxStartProgramInFolder({"sleep", "300"}, wxString());
            if (sleeper < 0 || ::write(ready[1], &sleeper, sizeof sleeper) != sizeof sleeper)
                ::_exit(11);
            const int status = VxWaitForProgram(sleeper);
            // The clean-up a run does before it ends.
            if (status != -1 || VxTerminationSignal() != signal)
                ::_exit(12);
            if (std::FILE* file = std::fopen(cleaned.c_str(), "w"))
                std::fclose(file);
            VxEndByTerminationSignal();
            ::_exit(13);
        }
        ::close(ready[1]);
        long sleeper = 0;
        const bool started = ::read(ready[0], &sleeper, sizeof sleeper) == sizeof sleeper;
        ::close(ready[0]);
        if (started)
            ::kill(run, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(run, &status, 0), run);
        ASSERT_TRUE(started);
        EXPECT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
        if (WIFSIGNALED(status)) {
            EXPECT_EQ(WTERMSIG(status), signal);
        }
        EXPECT_TRUE(TempDir::Read(cleaned).empty() && ::access(cleaned.c_str(), F_OK) == 0)
            << "the run cleaned up before it ended";
        // The program waited for was stopped with the run (and reaped by it).
        EXPECT_FALSE(IsRunning(pid_t(sleeper)));
        if (IsRunning(pid_t(sleeper)))
            ::kill(pid_t(sleeper), SIGKILL);
    }
}

TEST(TerminationSignals, NothingIsRecordedWithoutASignal)
{
    EXPECT_EQ(VxTerminationSignal(), 0);
    // Returns at once when no signal arrived.
    VxEndByTerminationSignal();
    EXPECT_EQ(VxWaitForProgram(VxStartProgramInFolder({"true"}, wxString())), 0);
}

} // namespace
