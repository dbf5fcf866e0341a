/*
 * Runs a program as a child process without a shell, so arguments need no quoting. Its standard
 * output and error go to files in a temporary directory, which are read back once the child has
 * ended. The tool runner and the xmllint helpers are thin layers over this one routine and judge a
 * run by its exit code.
 */
#include "ToolRun.h"

#include "support/TempDir.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace svgdomtest {

// The list must hold at least the program, as its first entry is what gets started.
ToolResult RunProgram(const std::vector<std::string>& args)
{
    ToolResult result;
    TempDir dir;
    const std::string outPath = dir.File("out"), errPath = dir.File("err");
    // The spawn call wants writable char pointers, so they point into these copies, which must
    // stay alive and unchanged until it returns.
    std::vector<std::string> copies = args;
    std::vector<char*> argv;
    for (std::string& a : copies)
        argv.push_back(a.data());
    // The argument array ends with a null pointer, as for exec.
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // A failed start returns the untouched result, whose exit code is -1.
    if (rc != 0)
        return result;
    int status = 0;
    // A child ended by a signal has no exit code, so it is reported as -1 with both texts empty.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return result;
    result.exitCode = WEXITSTATUS(status);
    result.out = TempDir::Read(outPath);
    result.err = TempDir::Read(errPath);
    return result;
}

ToolResult RunTool(const std::vector<std::string>& args)
{
    std::vector<std::string> argv{EMBLEMIST_SVGDOM_TOOL};
    argv.insert(argv.end(), args.begin(), args.end());
    return RunProgram(argv);
}

bool XmllintAvailable()
{
    return RunProgram({"xmllint", "--version"}).exitCode == 0;
}

bool XmllintAccepts(const std::string& text)
{
    TempDir dir;
    return RunProgram({"xmllint", "--noout", dir.Write("doc.xml", text)}).exitCode == 0;
}

} // namespace svgdomtest
