#include "library/IconsetInfoCache.h"

#include <atomic>

namespace {

std::atomic<vxIconsetInfoRun*> gCurrentRun{nullptr};

std::shared_ptr<const vxIconsetInfo> ReadForIcon(const wxString& iconPath)
{
    auto info = std::make_shared<vxIconsetInfo>();
    if (!info->LoadInfoFromIcon(iconPath))
        info->Empty();
    return info;
}

} // namespace

vxIconsetInfoRun::vxIconsetInfoRun() : m_outer(gCurrentRun.exchange(this)) {}

vxIconsetInfoRun::~vxIconsetInfoRun()
{
    gCurrentRun.store(m_outer);
}

std::shared_ptr<const vxIconsetInfo> vxIconsetInfoRun::ForIcon(const wxString& iconPath)
{
    const wxString folder = VxIconsetFolderOfIcon(iconPath);
    // Held while a set is read: the workers of a run ask for the same few
    // sets, and each is read by the first that asks.
    std::lock_guard<std::mutex> lock(m_mutex);
    std::shared_ptr<const vxIconsetInfo>& info = m_sets[folder];
    if (!info)
        info = ReadForIcon(iconPath);
    return info;
}

std::shared_ptr<const vxIconsetInfo> VxIconsetInfoOfIcon(const wxString& iconPath)
{
    if (vxIconsetInfoRun* run = gCurrentRun.load())
        return run->ForIcon(iconPath);
    return ReadForIcon(iconPath);
}
