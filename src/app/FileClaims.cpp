#include "app/FileClaims.h"

#include <algorithm>

#include <wx/filefn.h>
#include <wx/strconv.h>

vxFileClaims::vxFileClaims(int writers)
    : m_claimed(size_t(std::max(0, writers)))
{
}

vxFileClaims::Entry* vxFileClaims::Claim(const wxString& path, int writer)
{
    // Converted from the wide characters: the string's own UTF-8 conversion
    // keeps a cache in it, which writers on other threads may share.
    const wxCharBuffer utf8 = wxConvUTF8.cWC2MB(path.wc_str());
    std::string key(utf8.data(), utf8.length());
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_entries.find(key);
    if (found == m_entries.end())
        found = m_entries.emplace(std::move(key), std::make_unique<Entry>(writer)).first;
    Entry* entry = found->second.get();
    if (writer >= 0 && size_t(writer) < m_claimed.size()) {
        auto& claimed = m_claimed[size_t(writer)];
        // A writer may write one file twice (a custom size equal to a fixed one).
        if (std::none_of(claimed.begin(), claimed.end(),
                         [entry](const auto& claim) { return claim.second == entry; }))
            claimed.emplace_back(&found->first, entry);
    }
    if (entry->holder < writer)
        return nullptr;
    entry->holder = writer;
    return entry;
}

bool vxFileClaims::StillHolds(const Entry& entry, int writer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return entry.holder == writer;
}

void vxFileClaims::Written(const wxString& path, Entry& entry, int writer, bool written)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (written) {
        entry.writtenBy = writer;
    } else if (entry.writtenBy > writer) {
        // A failed write keeps the file it would replace: a higher writer's.
        wxRemoveFile(path);
        entry.writtenBy = -1;
    }
}

void vxFileClaims::ClaimLater(const wxString& path, int writer)
{
    Claim(path, writer);
}

std::vector<std::pair<wxString, int>> vxFileClaims::TakeLost(int writer)
{
    std::vector<std::pair<wxString, int>> lost;
    if (writer < 0 || size_t(writer) >= m_claimed.size())
        return lost;
    std::lock_guard<std::mutex> lock(m_mutex);
    auto& claimed = m_claimed[size_t(writer)];
    for (const auto& claim : claimed)
        if (claim.second->holder < writer)
            lost.emplace_back(wxString::FromUTF8(*claim.first), claim.second->holder);
    claimed.clear();
    claimed.shrink_to_fit();
    return lost;
}
