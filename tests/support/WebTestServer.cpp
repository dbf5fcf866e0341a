/*
 * Runs helper programs as child processes and reads their standard output through a pipe. Spawn
 * forks and returns the read end: the WebTestServer constructor takes the port from it, while
 * MakeLocalCertificate drains it to end of file and then judges the exit status. Each child is
 * reaped with waitpid, the server only in the destructor, after SIGKILL.
 */
#include "support/WebTestServer.h"

#include "support/TempDir.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Starts `arguments` with standard output on a pipe; the read end, or -1.
int Spawn(const std::vector<std::string>& arguments, int& pid)
{
    int fds[2];
    // Close-on-exec keeps the original pipe ends out of the started program; the copy that dup2
    // puts on descriptor 1 does not carry the flag and stays open.
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return -1;
    pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return -1;
    }
    if (pid == 0) {
        ::dup2(fds[1], 1);
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0)
            ::dup2(null, 2);
        std::vector<char*> argv;
        for (const std::string& each : arguments)
            argv.push_back(const_cast<char*>(each.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    return fds[0];
}

}  // namespace

WebTestServer::WebTestServer(const std::string& root, const std::string& logPath,
                             const std::string& certificate, const std::string& key)
    : m_log(logPath)
{
    std::vector<std::string> arguments = {
        ::access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3",
        std::string(EMBLEMIST_SOURCE_DIR) + "/tests/support/WebTestServer.py",
        "--root", root, "--log", logPath};
    if (!certificate.empty())
        arguments.insert(arguments.end(), {"--cert", certificate, "--key", key});
    const int out = Spawn(arguments, m_pid);
    if (out < 0)
        return;
    // The server prints its port once it listens, then closes the pipe.
    std::string text;
    char buffer[64];
    ssize_t count = 0;
    // The line may arrive in pieces, so they are gathered up to the newline. A child that exits
    // without printing gives end of file, atoi then gives 0 and IsRunning() stays false.
    while (text.find('\n') == std::string::npos &&
           (count = ::read(out, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<size_t>(count));
    ::close(out);
    m_port = std::atoi(text.c_str());
}

WebTestServer::~WebTestServer()
{
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
    }
}

std::string WebTestServer::Host() const
{
    return "127.0.0.1:" + std::to_string(m_port);
}

std::string WebTestServer::Log() const
{
    return TempDir::Read(m_log);
}

bool MakeLocalCertificate(const std::string& certificate, const std::string& key)
{
    int pid = -1;
    const int out = Spawn({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                           "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                           "-keyout", key, "-out", certificate},
                          pid);
    if (out < 0)
        return false;
    char buffer[256];
    while (::read(out, buffer, sizeof buffer) > 0) {
    }
    ::close(out);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A failed execvp ends the child with 127, so a missing openssl gives false here.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
