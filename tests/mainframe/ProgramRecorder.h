#pragma once

// A stand-in for an outside program (an SVG editor, "xdg-open"): a script
// whose every run writes its argument list into a file of its own, named
// after its process id, whole or not at all.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <wx/dir.h>

#include "support/TempDir.h"

class ProgramRecorder {
public:
    // The script is <dir>/bin/<name>.
    ProgramRecorder(const TempDir& dir, const std::string& name)
        : m_runs(dir.File("runs-" + name))
    {
        ::mkdir(m_runs.c_str(), 0755);
        path = dir.Write("bin/" + name,
                         "#!/bin/sh\nr='" + m_runs + "'/$$\n"
                         "{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '%s\\0' \"$a\"; done; } "
                         "> \"$r.part\" && /bin/mv \"$r.part\" \"$r\"\n");
        ::chmod(path.c_str(), 0755);
    }

    // Waits up to ten seconds for count runs; their argument lists in the
    // order the runs were started (process ids grow with each start).
    std::vector<std::vector<std::string>> Runs(size_t count) const
    {
        std::vector<long> pids;
        for (int i = 0; i < 1000; ++i) {
            pids = Finished();
            if (pids.size() >= count)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::sort(pids.begin(), pids.end());
        std::vector<std::vector<std::string>> runs;
        for (long pid : pids) {
            const std::string text = TempDir::Read(m_runs + "/" + std::to_string(pid));
            std::vector<std::string> arguments;
            size_t at = text.find('\n');
            while (at != std::string::npos && at + 1 < text.size()) {
                const size_t end = text.find('\0', at + 1);
                if (end == std::string::npos)
                    break;
                arguments.push_back(text.substr(at + 1, end - at - 1));
                at = end;
            }
            runs.push_back(arguments);
        }
        return runs;
    }

    std::string path;

private:
    std::vector<long> Finished() const
    {
        std::vector<long> pids;
        wxDir listing(wxString::FromUTF8(m_runs));
        wxString name;
        for (bool found = listing.GetFirst(&name, "*", wxDIR_FILES); found; found = listing.GetNext(&name))
            if (!name.Contains(".part"))
                pids.push_back(std::stol(name.ToStdString()));
        return pids;
    }

    std::string m_runs;
};
