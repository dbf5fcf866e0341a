#pragma once

// The set descriptions of one generation run. Each job asked for the
// description of its icon's set, which read the description file, listed the
// set's folder and stored its line stroke again, thousands of times for a
// collection of few sets. Nothing of that changes within a run: while a
// vxIconsetInfoRun lives, each set is read once and its record is shared,
// read only, by the run's workers.

#include <map>
#include <memory>
#include <mutex>

#include <wx/string.h>

#include "library/IconsetInfo.h"

class vxIconsetInfoRun {
public:
    vxIconsetInfoRun();
    // Runs nest: the one around this one is in force again.
    ~vxIconsetInfoRun();
    vxIconsetInfoRun(const vxIconsetInfoRun&) = delete;
    vxIconsetInfoRun& operator=(const vxIconsetInfoRun&) = delete;

    std::shared_ptr<const vxIconsetInfo> ForIcon(const wxString& iconPath);

private:
    std::mutex m_mutex;
    std::map<wxString, std::shared_ptr<const vxIconsetInfo>> m_sets; // by set folder
    vxIconsetInfoRun* m_outer;
};

// What LoadInfoFromIcon reads for the icon (a record at its defaults where it
// fails): from the run in force, read afresh outside a run.
std::shared_ptr<const vxIconsetInfo> VxIconsetInfoOfIcon(const wxString& iconPath);
