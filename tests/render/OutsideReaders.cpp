/*
 * Starts a program as a child process, without a shell, and hands back its combined output and
 * exit code; a failed pipe, fork or exec comes back as exit code -1. The Pillow helpers build on
 * that: the first request tries interpreters until one can import the module, and later requests
 * reuse the answer.
 */
#include "OutsideReaders.h"

#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace outside {

Result Run(const std::vector<std::string>& argv)
{
    Result result;
    if (argv.empty())
        return result;
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return result;
    const pid_t pid = fork();
    if (pid < 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        return result;
    }
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        dup2(pipeFds[1], STDERR_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        // Reached only if execvp failed. _exit skips the exit handlers and stdio buffers copied
        // from the parent, which would otherwise run or be flushed twice.
        _exit(127);
    }
    // The parent must drop its write end, or read would never see end of file. Reading to the end
    // before waitpid keeps a child with much output from blocking on a full pipe.
    close(pipeFds[1]);
    char buffer[4096];
    ssize_t got;
    while ((got = read(pipeFds[0], buffer, sizeof buffer)) > 0)
        result.output.append(buffer, static_cast<size_t>(got));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // A program that itself exits with 127 is also reported as -1.
    if (result.exitCode == 127)
        result.exitCode = -1;
    return result;
}

bool Available(const std::string& program)
{
    if (program.find('/') != std::string::npos) {
        struct stat st;
        return stat(program.c_str(), &st) == 0;
    }
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    size_t start = 0;
    // For "/bin:/usr/bin" the first colon is at 4, so the next entry starts at 5. Empty entries
    // are skipped.
    while (start <= dirs.size()) {
        const size_t end = dirs.find(':', start);
        const std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0)
            return true;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return false;
}

std::string PythonWithPillow()
{
    static const std::string found = [] {
        // The system interpreter first: a private Python on PATH may lack the
        // Debian package.
        for (const char* candidate : {"/usr/bin/python3", "python3"}) {
            if (!Available(candidate))
                continue;
            if (Run({candidate, "-c", "import PIL.Image"}).exitCode == 0)
                return std::string(candidate);
        }
        return std::string();
    }();
    return found;
}

Result RunPillow(const std::string& script, const std::vector<std::string>& args)
{
    std::vector<std::string> argv{PythonWithPillow(), "-c", script};
    argv.insert(argv.end(), args.begin(), args.end());
    return Run(argv);
}

} // namespace outside
