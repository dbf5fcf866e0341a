/*
 * One mutex guards both the lines awaiting pickup and the set of lines seen; taking empties only
 * the former, so repeats stay dropped.
 */
#include "app/LibraryProblems.h"

#include <mutex>
#include <set>

namespace {

std::mutex gMutex;
std::set<wxString> gReported;
wxArrayString gPending;

} // namespace

void VxReportLibraryProblem(const wxString& line)
{
    std::lock_guard<std::mutex> lock(gMutex);
    if (gReported.insert(line).second)
        gPending.Add(line);
}

wxArrayString VxTakeLibraryProblems()
{
    std::lock_guard<std::mutex> lock(gMutex);
    wxArrayString taken;
    taken.swap(gPending);
    return taken;
}
