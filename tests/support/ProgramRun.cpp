/*
 * Spawns programs without a shell and collects their exit status and output. The public run
 * functions all end in RunAndWatch, which starts every request before it waits, then polls the
 * children, reaps those that have ended and kills those left at the deadline. Output goes to files
 * in a temporary directory per run, so a child cannot block on a full pipe while nobody reads.
 * Results keep the order of the requests, and one that could not be spawned keeps its slot with
 * started false.
 */
#include "support/ProgramRun.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include <wx/app.h>

#include "support/TempDir.h"

std::string EmblemistProgramPath()
{
    const std::string path = std::string(EMBLEMIST_BINARY_DIR) + "/bin/emblemist";
    return ::access(path.c_str(), X_OK) == 0 ? path : std::string();
}

std::map<std::string, std::string> PrivateUserEnvironment(const std::string& root)
{
    std::map<std::string, std::string> environment;
    // A variable that is not set here is left out of the map instead of being passed on empty.
    for (const char* name : {"DISPLAY", "PATH", "XAUTHORITY", "LANG"})
        if (const char* value = std::getenv(name))
            environment[name] = value;
    environment["HOME"] = root + "/home";
    environment["XDG_CONFIG_HOME"] = root + "/config";
    environment["XDG_DATA_HOME"] = root + "/data";
    environment["XDG_CACHE_HOME"] = root + "/cache";
    environment["XDG_RUNTIME_DIR"] = root + "/run";
    // mkdir makes one level only, so root must exist already. Mode 0700 matters for the runtime
    // folder, which the XDG rules want open to its owner alone.
    for (const char* folder : {"/home", "/config", "/data", "/cache", "/run"})
        ::mkdir((root + folder).c_str(), 0700);
    // The dark-appearance query must not reach a desktop's settings service.
    environment["GSETTINGS_BACKEND"] = "memory";
    // Keeps GTK from connecting to the desktop's accessibility bus.
    environment["NO_AT_BRIDGE"] = "1";
    return environment;
}

namespace {

// A started process and the files its output goes to.
struct StartedProgram {
    // Stays 0 when the program could not be started, which RunAndWatch reads as not started.
    pid_t pid = 0;
    std::unique_ptr<TempDir> capture;
};

StartedProgram StartProgram(const ProgramRunRequest& request)
{
    StartedProgram started;
    started.capture = std::make_unique<TempDir>();
    const std::string errPath = started.capture->File("stderr");
    const std::string outPath = started.capture->File("stdout");

    std::vector<std::string> argvText{request.program};
    argvText.insert(argvText.end(), request.arguments.begin(), request.arguments.end());
    // The pointers refer into argvText, which is complete by now: growing it later could move the
    // strings and leave them dangling.
    std::vector<char*> argv;
    for (std::string& text : argvText)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    std::vector<std::string> envText;
    for (const auto& [name, value] : request.environment)
        envText.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& text : envText)
        envp.push_back(text.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The program is taken as a path, with no search in PATH, and it sees only the variables of
    // the request, nothing inherited from this process.
    const int rc = posix_spawn(&started.pid, request.program.c_str(), &actions, nullptr,
                               argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // After a failed spawn the pid's content is unspecified, so it is set back to the mark for not
    // started.
    if (rc != 0)
        started.pid = 0;
    return started;
}

// Called once the process has been reaped, so what it wrote itself is in the files. A death by
// signal follows the shell's convention: SIGKILL, 9, gives 137.
void Collect(ProgramRunResult& result, const StartedProgram& started, int status)
{
    if (WIFEXITED(status))
        result.exitStatus = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        result.exitStatus = 128 + WTERMSIG(status);
    result.standardError = TempDir::Read(started.capture->File("stderr"));
    result.standardOutput = TempDir::Read(started.capture->File("stdout"));
}

std::vector<ProgramRunResult> RunAndWatch(const std::vector<ProgramRunRequest>& requests,
                                          int timeoutMilliseconds,
                                          const std::function<void(int pid)>* watch);

} // namespace

std::vector<ProgramRunResult> RunProgramsTogether(const std::vector<ProgramRunRequest>& requests,
                                                  int timeoutMilliseconds)
{
    return RunAndWatch(requests, timeoutMilliseconds, nullptr);
}

ProgramRunResult RunProgramWatched(const ProgramRunRequest& request,
                                   const std::function<void(int pid)>& watch, int timeoutMilliseconds)
{
    return RunAndWatch({request}, timeoutMilliseconds, &watch)[0];
}

namespace {

std::vector<ProgramRunResult> RunAndWatch(const std::vector<ProgramRunRequest>& requests,
                                          int timeoutMilliseconds,
                                          const std::function<void(int pid)>* watch)
{
    std::vector<ProgramRunResult> results(requests.size());
    std::vector<StartedProgram> started;
    for (size_t i = 0; i < requests.size(); ++i) {
        started.push_back(StartProgram(requests[i]));
        results[i].started = started[i].pid != 0;
    }

    // One deadline serves all the runs, counted from after the last start.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    size_t running = 0;
    for (const ProgramRunResult& result : results)
        running += result.started ? 1 : 0;
    while (running > 0) {
        for (size_t i = 0; i < started.size(); ++i) {
            if (!results[i].started || results[i].finished)
                continue;
            int status = 0;
            // With WNOHANG the call returns 0 for a child still running, so one slow program does
            // not hold up the others. Asking for each pid by itself leaves other children of this
            // process alone.
            if (::waitpid(started[i].pid, &status, WNOHANG) == started[i].pid) {
                results[i].finished = true;
                Collect(results[i], started[i], status);
                --running;
            }
        }
        // Leaves before the deadline check and the sleep once the last child has been reaped.
        if (running == 0)
            break;
        if (std::chrono::steady_clock::now() > deadline) {
            for (size_t i = 0; i < started.size(); ++i) {
                if (!results[i].started || results[i].finished)
                    continue;
                // SIGKILL cannot be caught, so the blocking wait ends and leaves no zombie. These
                // runs keep finished false, yet still get their exit status and the output written
                // so far.
                int status = 0;
                ::kill(started[i].pid, SIGKILL);
                ::waitpid(started[i].pid, &status, 0);
                Collect(results[i], started[i], status);
            }
            break;
        }
        // The watcher sees only pids that have not been reaped, so the system cannot have given
        // the number to another process even if the child has just ended.
        if (watch != nullptr && *watch)
            for (size_t i = 0; i < started.size(); ++i)
                if (results[i].started && !results[i].finished)
                    (*watch)(int(started[i].pid));
        // Passing true makes a nested call return quietly when a yield is already under way.
        if (wxTheApp)
            wxTheApp->Yield(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return results;
}

} // namespace

ProgramRunResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                            const std::map<std::string, std::string>& environment,
                            int timeoutMilliseconds)
{
    return RunProgramsTogether({{program, arguments, environment}}, timeoutMilliseconds)[0];
}
