/*
 * Builds the sibling's path from the kernel's link to the running executable, not from argv[0] or
 * PATH, and executes it in place.
 */
#include "platform/WindowProgram.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

const char* const kVxWindowProgramName = "emblemist-window";

std::string VxWindowProgramPath()
{
    std::vector<char> buffer(4096);
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    // readlink adds no NUL and cuts long paths silently, so a completely filled buffer is treated
    // as a failure.
    if (length <= 0 || static_cast<size_t>(length) >= buffer.size())
        return std::string();
    const std::string self(buffer.data(), static_cast<size_t>(length));
    const size_t slash = self.rfind('/');
    if (slash == std::string::npos)
        return std::string();
    return self.substr(0, slash + 1) + kVxWindowProgramName;
}

void VxExecWindowProgram(char** argv)
{
    const std::string program = VxWindowProgramPath();
    if (program.empty()) {
        errno = ENOENT;
        return;
    }
    ::execv(program.c_str(), argv);
}
