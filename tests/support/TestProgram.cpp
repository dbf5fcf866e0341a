#include "support/TestProgram.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Filled before the signal handlers can run and read only by them.
char programName[256];
char runningCase[512];
volatile sig_atomic_t caseIsRunning = 0;

struct FatalSignal {
    int number;
    const char* name;
    bool fault;  // raised by the faulting instruction itself
    struct sigaction previous;
};

FatalSignal fatalSignals[] = {
    {SIGSEGV, "SIGSEGV (invalid memory access)", true, {}},
    {SIGBUS, "SIGBUS (bus error)", true, {}},
    {SIGFPE, "SIGFPE (arithmetic error)", true, {}},
    {SIGILL, "SIGILL (illegal instruction)", true, {}},
    {SIGABRT, "SIGABRT (abort)", false, {}},
    {SIGTERM, "SIGTERM (terminated from outside)", false, {}},
};

// Only async-signal-safe calls from here on.
void WriteError(const char* text)
{
    size_t length = 0;
    while (text[length] != '\0')
        ++length;
    while (length > 0) {
        const ssize_t written = write(STDERR_FILENO, text, length);
        if (written <= 0)
            return;
        text += written;
        length -= static_cast<size_t>(written);
    }
}

void OnFatalSignal(int number)
{
    for (FatalSignal& signal : fatalSignals) {
        if (signal.number != number)
            continue;
        WriteError("\n");
        WriteError(programName);
        WriteError(": killed by signal ");
        WriteError(signal.name);
        if (caseIsRunning) {
            WriteError(" while running ");
            WriteError(runningCase);
        } else {
            WriteError(" outside the test cases (start-up or exit)");
        }
        WriteError("\n");
        // The handler that was there before (the default one, or a sanitizer's
        // that prints its own report) finishes the job.
        sigaction(number, &signal.previous, nullptr);
        if (!signal.fault)
            raise(number);
        return;
    }
}

class CaseTracker : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo& info) override
    {
        caseIsRunning = 0;
        std::snprintf(runningCase, sizeof runningCase, "%s.%s", info.test_suite_name(), info.name());
        caseIsRunning = 1;
    }
    void OnTestEnd(const ::testing::TestInfo&) override { caseIsRunning = 0; }
};

} // namespace

void VxPrepareTestProgram(const char* programPath)
{
    // Line by line, so that nothing printed is lost when the program dies.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const char* slash = programPath;
    for (const char* p = programPath; *p; ++p)
        if (*p == '/')
            slash = p + 1;
    std::snprintf(programName, sizeof programName, "%s", slash);

    for (FatalSignal& signal : fatalSignals) {
        struct sigaction action {};
        action.sa_handler = OnFatalSignal;
        sigemptyset(&action.sa_mask);
        sigaction(signal.number, &action, &signal.previous);
    }
    ::testing::UnitTest::GetInstance()->listeners().Append(new CaseTracker);
}

int VxReportToolkitFailure(bool windowProgram)
{
    if (windowProgram) {
        const char* display = std::getenv("DISPLAY");
        std::fprintf(stderr,
                     "%s: the window toolkit could not start: no usable connection to the X "
                     "display \"%s\" (run window tests under xvfb-run)\n",
                     programName, display ? display : "(DISPLAY is not set)");
    } else {
        std::fprintf(stderr, "%s: the toolkit could not be initialised\n", programName);
    }
    std::fflush(stderr);
    return kVxTestToolkitFailure;
}

#if defined(__SANITIZE_THREAD__)
// ThreadSanitizer (-DEMBLEMIST_THREAD_SANITIZE=ON) reads this list. The
// toolkit's base library, which is not instrumented, creates some of its
// mutexes on first use behind a function-local static (the per-thread log
// flags that wxLogNull sets on a worker, the encoding converters' cache). The
// first worker to get there constructs the mutex; a later worker passes the
// static's guard with a plain load inside the library, which the sanitizer
// cannot see, and then locks the mutex: reported as a race on the mutex's
// memory although the language makes that initialisation thread-safe. Only
// races whose other side is the construction of a toolkit mutex are dropped.
extern "C" const char* __tsan_default_suppressions()
{
    return "race:wxMutex::wxMutex\n";
}
#endif
