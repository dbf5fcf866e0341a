/*
 * Starts a program with posix_spawnp and waits for it by polling. The start function returns a
 * process id or -1, and that value can go straight to VxWaitForProgram, which answers -1 for it.
 * The wait also reaps the ended child, so a given id should be waited for once.
 */
#include "platform/ProgramRuns.h"

#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include "platform/TerminationSignals.h"

extern char** environ;

long VxStartProgramInFolder(const std::vector<wxString>& arguments, const wxString& folder)
{
    return VxStartProgramInFolder(arguments, folder, wxString());
}

long VxStartProgramInFolder(const std::vector<wxString>& arguments, const wxString& folder,
                            const wxString& outputPath)
{
    if (arguments.empty() || arguments[0].empty())
        return -1;
    // The UTF-8 bytes must outlive the call; the vector of pointers ends in null.
    std::vector<wxScopedCharBuffer> bytes;
    bytes.reserve(arguments.size());
    for (const wxString& argument : arguments)
        bytes.push_back(argument.utf8_str());
    std::vector<char*> argv;
    argv.reserve(bytes.size() + 1);
    for (const wxScopedCharBuffer& b : bytes)
        argv.push_back(const_cast<char*>(b.data()));
    argv.push_back(nullptr);
    const wxScopedCharBuffer where = folder.utf8_str();
    const wxScopedCharBuffer output = outputPath.utf8_str();

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return -1;
    // The output file is opened before the folder changes: a relative path
    // names a file in the caller's folder.
    bool prepared = posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0) == 0 &&
                    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0) == 0;
    // The child carries out these actions in the order they are added. Without an output path,
    // standard output becomes a copy of descriptor 2, which must already point to /dev/null by
    // then.
    if (prepared)
        prepared = outputPath.empty()
                       ? posix_spawn_file_actions_adddup2(&actions, 2, 1) == 0
                       : posix_spawn_file_actions_addopen(&actions, 1, output.data(), O_WRONLY | O_CREAT | O_TRUNC,
                                                          0644) == 0;
    if (prepared && !folder.empty())
        prepared = posix_spawn_file_actions_addchdir_np(&actions, where.data()) == 0;
    pid_t pid = -1;
    // A program name without "/" is searched for on PATH by posix_spawnp, and the child gets this
    // process's environment.
    const bool started = prepared && posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    return started ? long(pid) : -1;
}

int VxWaitForProgram(long pid)
{
    if (pid <= 0)
        return -1;
    int status = 0;
    for (;;) {
        // A run asked to end by a signal stops the program it waits for.
        if (VxTerminationSignal() != 0) {
            VxStopChildProcess(pid);
            return -1;
        }
        // WNOHANG makes waitpid return 0 at once while the program runs, so the loop can keep
        // checking for a termination signal.
        const pid_t ended = waitpid(pid_t(pid), &status, WNOHANG);
        if (ended == pid_t(pid))
            break;
        if (ended < 0 && errno != EINTR)
            return -1;
        // Pauses up to 20 ms between checks so the loop does not spin; a readable wake descriptor
        // ends the pause early. With a negative descriptor poll watches nothing and only sleeps.
        struct pollfd wake = {VxTerminationWakeDescriptor(), POLLIN, 0};
        ::poll(&wake, wake.fd >= 0 ? 1 : 0, 20);
    }
    // Only a normal exit has an exit code; a program ended by a signal gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
