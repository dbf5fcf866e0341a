/*
 * Runs the external converter as a child process and reports how it ended. Both public runners
 * build an argument list for RunConverter, which prepares arguments, environment and pipes, forks,
 * collects the output and then waits for the exit status. A second pipe tells a failed exec from a
 * program that ran and returned an error. A termination signal interrupts the reading and stops
 * the child. VxConvertSvgFile adds a check of the file produced.
 */
#include "vectorout/VectorConverter.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/FilePaths.h"
#include "platform/TerminationSignals.h"

extern char** environ;

namespace {

// Sole owner of a descriptor, so the early returns in RunConverter close what was opened. Close
// may be called repeatedly, because it leaves -1 behind.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return m_fd; }
    void Reset(int fd)
    {
        Close();
        m_fd = fd;
    }
    void Close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

// Accepts the null that getenv returns for an unset variable. Creating entries in a folder needs
// both write and search permission.
bool IsWritableFolder(const char* path)
{
    struct stat info;
    return path && *path && ::stat(path, &info) == 0 && S_ISDIR(info.st_mode) &&
           ::access(path, W_OK | X_OK) == 0;
}

bool IsExecutableFile(const std::string& path)
{
    struct stat info;
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

// A private HOME for one run, made only when the user's cannot be written
// (the converter keeps its preferences there and fails without one).
class PrivateHome {
public:
    PrivateHome()
    {
        if (IsWritableFolder(std::getenv("HOME")))
            return;
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(IsWritableFolder(tmp) ? tmp : "/tmp") + "/emblemist-home-XXXXXX";
        // mkdtemp replaces the X characters in place, so it needs a writable, terminated buffer.
        // If it fails, the path stays empty and the child gets the environment unchanged.
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (::mkdtemp(buffer.data()))
            m_path = buffer.data();
    }
    ~PrivateHome()
    {
        if (!m_path.empty())
            vxRemoveFolder(wxString::FromUTF8(m_path));
    }
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// One read of what the child writes, appended to `into`.
enum class ReadStep { Got, Interrupted, Closed };

ReadStep ReadOnce(int fd, std::string& into)
{
    char buffer[4096];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
        into.append(buffer, static_cast<size_t>(n));
        return ReadStep::Got;
    }
    // End of file and read errors other than an interruption both count as closed, so the read
    // loops end on either.
    return n < 0 && errno == EINTR ? ReadStep::Interrupted : ReadStep::Closed;
}

void ReadAll(int fd, std::string& into)
{
    while (ReadOnce(fd, into) != ReadStep::Closed) {
    }
}

// Reads what the child writes until it closes its end. False, with the rest
// unread, when the run is asked to end meanwhile.
bool ReadUntilClosed(int fd, std::string& into)
{
    const int wake = VxTerminationWakeDescriptor();
    for (;;) {
        if (VxTerminationSignal() != 0)
            return false;
        // The second descriptor wakes the poll when a signal arrives while the converter is
        // silent. Without one, only the pipe is watched.
        struct pollfd watched[2] = {{fd, POLLIN, 0}, {wake, POLLIN, 0}};
        if (::poll(watched, wake >= 0 ? 2 : 1, -1) < 0) {
            if (errno == EINTR)
                continue;
            // A failed poll ends the reading but not the run: the caller still waits for the child
            // and reports its status.
            return true;
        }
        if (watched[0].revents == 0)
            continue;
        if (ReadOnce(fd, into) == ReadStep::Closed)
            return true;
    }
}

} // namespace

namespace {

vxConverterRun RunConverter(const wxString& program, std::vector<std::string> arguments)
{
    vxConverterRun run;
    const std::string executable(program.utf8_str());
    if (!IsExecutableFile(executable))
        return run;

    // Everything the child needs is prepared before the fork.
    arguments.insert(arguments.begin(), executable);
    // The pointers refer into the strings, so the list must be complete first; a later insertion
    // could move them.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(&argument[0]);
    argv.push_back(nullptr);

    // Destroyed when this function returns, after the child has been waited for or stopped, so the
    // folder outlasts the converter's use of it.
    PrivateHome home;
    std::vector<std::string> environment;
    for (char** entry = environ; entry && *entry; ++entry) {
        // The old entry is left out so that the child does not find two values for HOME.
        if (!home.Path().empty() && std::strncmp(*entry, "HOME=", 5) == 0)
            continue;
        environment.emplace_back(*entry);
    }
    if (!home.Path().empty())
        environment.push_back("HOME=" + home.Path());
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(&entry[0]);
    envp.push_back(nullptr);

    int outputPipe[2];
    int errorPipe[2];
    // Close-on-exec keeps the pipe ends out of the converter, except for the copies that dup2
    // makes. It also makes a successful exec close the error pipe, which the parent sees as an
    // empty read.
    if (::pipe2(outputPipe, O_CLOEXEC) != 0)
        return run;
    FileDescriptor outputRead(outputPipe[0]);
    FileDescriptor outputWrite(outputPipe[1]);
    if (::pipe2(errorPipe, O_CLOEXEC) != 0)
        return run;
    FileDescriptor execErrorRead(errorPipe[0]);
    FileDescriptor execErrorWrite(errorPipe[1]);
    FileDescriptor nullInput(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    if (nullInput.Get() < 0)
        return run;

    const pid_t pid = ::fork();
    if (pid < 0)
        return run;
    if (pid == 0) {
        // Child: only async-signal-safe calls until exec.
        if (::dup2(nullInput.Get(), 0) < 0 || ::dup2(outputWrite.Get(), 1) < 0 ||
            ::dup2(outputWrite.Get(), 2) < 0) {
            // Saved at once, since the write below may change errno.
            const int error = errno;
            (void)!::write(execErrorWrite.Get(), &error, sizeof error);
            ::_exit(127);
        }
        ::execve(argv[0], argv.data(), envp.data());
        // Reached only when execve failed, as it does not return on success. _exit skips the exit
        // handlers and buffered output inherited from the parent.
        const int error = errno;
        (void)!::write(execErrorWrite.Get(), &error, sizeof error);
        ::_exit(127);
    }

    // The parent's copies of the write ends must be closed, or the reads below would never see the
    // end of the data.
    outputWrite.Close();
    execErrorWrite.Close();
    nullInput.Close();
    // A run asked to end stops the converter at once: its files go with the
    // run's work folder.
    if (!ReadUntilClosed(outputRead.Get(), run.output)) {
        VxStopChildProcess(pid);
        return run;
    }
    // Read after the output has ended: the child writes at most one int here, which fits in the
    // pipe and cannot block it.
    std::string execError;
    ReadAll(execErrorRead.Get(), execError);

    int status = 0;
    // Waiting comes after reading, because a child facing a full output pipe would never exit. An
    // interrupted wait is repeated.
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return run;
    }
    // If exec fails, the pipe holds an error number, so started is false and the exit code is 127.
    // A child killed by a signal has started but gives -1.
    run.started = execError.empty();
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace

vxConverterRun VxRunVectorConverter(const wxString& program, const wxString& svgPath,
                                    const wxString& type, const wxString& outPath)
{
    return RunConverter(program, {std::string(svgPath.utf8_str()),
                                  "--export-type=" + std::string(type.utf8_str()),
                                  "--export-filename=" + std::string(outPath.utf8_str())});
}

vxConverterRun VxRunVectorConverterOnFiles(const wxString& program, const wxString& type,
                                           const std::vector<wxString>& svgPaths)
{
    std::vector<std::string> arguments = {"--export-type=" + std::string(type.utf8_str())};
    for (const wxString& path : svgPaths)
        arguments.emplace_back(path.utf8_str());
    return RunConverter(program, std::move(arguments));
}

bool VxConvertSvgFile(const wxString& program, const wxString& svgPath, const wxString& type,
                      const wxString& outPath)
{
    const vxConverterRun run = VxRunVectorConverter(program, svgPath, type, outPath);
    // An exit status of 0 does not prove that a drawing was written, so the file itself is
    // examined next.
    if (!run.started || run.exitCode != 0)
        return false;
    struct stat info;
    const std::string out(outPath.utf8_str());
    return ::stat(out.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0;
}
