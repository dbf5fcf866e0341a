#include "support/ProgramRun.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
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
    for (const char* name : {"DISPLAY", "PATH", "XAUTHORITY", "LANG"})
        if (const char* value = std::getenv(name))
            environment[name] = value;
    environment["HOME"] = root + "/home";
    environment["XDG_CONFIG_HOME"] = root + "/config";
    environment["XDG_DATA_HOME"] = root + "/data";
    environment["XDG_CACHE_HOME"] = root + "/cache";
    environment["XDG_RUNTIME_DIR"] = root + "/run";
    for (const char* folder : {"/home", "/config", "/data", "/cache", "/run"})
        ::mkdir((root + folder).c_str(), 0700);
    // The dark-appearance query must not reach a desktop's settings service.
    environment["GSETTINGS_BACKEND"] = "memory";
    environment["NO_AT_BRIDGE"] = "1";
    return environment;
}

ProgramRunResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                            const std::map<std::string, std::string>& environment,
                            int timeoutMilliseconds)
{
    ProgramRunResult result;
    TempDir capture;
    const std::string errPath = capture.File("stderr");
    const std::string outPath = capture.File("stdout");

    std::vector<std::string> argvText{program};
    argvText.insert(argvText.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : argvText)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    std::vector<std::string> envText;
    for (const auto& [name, value] : environment)
        envText.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& text : envText)
        envp.push_back(text.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return result;
    result.started = true;

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    int status = 0;
    while (true) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            result.finished = true;
            break;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        if (wxTheApp)
            wxTheApp->Yield(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(status))
        result.exitStatus = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        result.exitStatus = 128 + WTERMSIG(status);
    result.standardError = TempDir::Read(errPath);
    result.standardOutput = TempDir::Read(outPath);
    return result;
}
