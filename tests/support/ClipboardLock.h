#pragma once

// Test programs run side by side on one display share its clipboard: a test
// that puts something there and reads it back holds this lock meanwhile, so
// no other test replaces the content in between.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

class ClipboardLock {
public:
    ClipboardLock()
    {
        const char* display = std::getenv("DISPLAY");
        std::string name = "/tmp/emblemist-tests-clipboard";
        for (const char* c = display ? display : ""; *c; ++c)
            name += (*c == ':' || *c == '/') ? '-' : *c;
        m_fd = ::open((name + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (m_fd >= 0)
            ::flock(m_fd, LOCK_EX);
    }
    ~ClipboardLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);   // releases the lock
    }
    ClipboardLock(const ClipboardLock&) = delete;
    ClipboardLock& operator=(const ClipboardLock&) = delete;

private:
    int m_fd = -1;
};
