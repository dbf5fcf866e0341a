#pragma once

// The files of one run of numbered writers that run side by side (the jobs
// of a generation run): a file two writers would write holds the output of
// the lower number, whatever order they reach it in, and the higher is told
// that it lost the file.

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <wx/string.h>

class vxFileClaims {
public:
    // writers: the writers of the run, numbered 0 to writers - 1.
    explicit vxFileClaims(int writers);
    vxFileClaims(const vxFileClaims&) = delete;
    vxFileClaims& operator=(const vxFileClaims&) = delete;

    // Writes the file for the writer through `write` (true when written),
    // unless a lower writer claimed it: then nothing is written. A lower
    // writer that comes after this one wrote it writes it again (never both
    // at once), so the file ends holding the lowest writer's output; when
    // that write fails, the file this one left is removed, so that it does
    // not stand in the lower one's place. False only when `write` ran and
    // failed.
    template <typename WriteFunction>
    bool Write(const wxString& path, int writer, WriteFunction write)
    {
        Entry* entry = Claim(path, writer);
        if (entry == nullptr)
            return true;
        std::lock_guard<std::mutex> writing(entry->writing);
        if (!StillHolds(*entry, writer))
            return true;
        const bool written = write();
        Written(path, *entry, writer, written);
        return written;
    }

    // Claims a file that the run writes later, in writer order (the vector
    // converter's outputs).
    void ClaimLater(const wxString& path, int writer);

    // The files the writer claimed that a lower writer holds, each with that
    // writer, in the order first claimed. Final once every lower writer has
    // ended; asked once per writer.
    std::vector<std::pair<wxString, int>> TakeLost(int writer);

private:
    struct Entry {
        explicit Entry(int writer)
            : holder(writer) {}
        int holder;         // the lowest writer that claimed the file
        int writtenBy = -1; // whose output the file holds (-1: none of the run's)
        std::mutex writing; // held while the file is written
    };

    // The entry when the writer now holds the file, else null.
    Entry* Claim(const wxString& path, int writer);
    bool StillHolds(const Entry& entry, int writer);
    void Written(const wxString& path, Entry& entry, int writer, bool written);

    std::mutex m_mutex;
    std::unordered_map<std::string, std::unique_ptr<Entry>> m_entries;
    // By writer: the files it claimed, each once.
    std::vector<std::vector<std::pair<const std::string*, Entry*>>> m_claimed;
};
