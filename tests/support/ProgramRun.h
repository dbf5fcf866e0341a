#pragma once

// Runs the built program as a separate process with its own HOME and XDG
// folders, an argument vector and no shell, keeping the toolkit's events
// flowing in this process while it waits (the running instance's server is
// served from here).

#include <functional>
#include <map>
#include <string>
#include <vector>

struct ProgramRunResult {
    bool started = false;
    bool finished = false;    // ended before the time limit
    int exitStatus = -1;      // the process's exit status (or 128 + signal)
    std::string standardError;
    std::string standardOutput;
};

// The program of the build tree; empty when it was not built.
std::string EmblemistProgramPath();

// Environment of a private user under `root`: HOME, XDG_CONFIG_HOME,
// XDG_DATA_HOME, XDG_CACHE_HOME, XDG_RUNTIME_DIR below it; DISPLAY and PATH
// from this process.
std::map<std::string, std::string> PrivateUserEnvironment(const std::string& root);

// The time limit only guards against a run that hangs: a start that takes
// 3 s on a quiet machine took over 20 s while eight parallel builds and
// window suites shared its cores, so the limit leaves room for such a load.
constexpr int kProgramRunTimeLimit = 120000;

ProgramRunResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                            const std::map<std::string, std::string>& environment,
                            int timeoutMilliseconds = kProgramRunTimeLimit);

// One run of a program, as RunProgram takes it.
struct ProgramRunRequest {
    std::string program;
    std::vector<std::string> arguments;
    std::map<std::string, std::string> environment;
};

// Starts every run at the same moment and waits until all have ended (or
// the time is up); the results in the order of the requests.
std::vector<ProgramRunResult> RunProgramsTogether(const std::vector<ProgramRunRequest>& requests,
                                                  int timeoutMilliseconds = kProgramRunTimeLimit);

// Runs one program as RunProgram does and calls watch with its process id
// every few milliseconds while it runs: a test's way to signal it at the
// moment it chooses.
ProgramRunResult RunProgramWatched(const ProgramRunRequest& request,
                                   const std::function<void(int pid)>& watch,
                                   int timeoutMilliseconds = kProgramRunTimeLimit);
