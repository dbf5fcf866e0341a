/*
 * Works out which base names a job's files carry and keeps those names apart within one list.
 * VxJobFileBaseNames is the common ground: MakeUniqueJobName compares a name with every job of a
 * list, while vxUniqueJobNames records lower-cased names as jobs are taken one after another, so
 * earlier jobs keep their names and later ones get a suffix. The remaining functions clean or
 * check a single name and word the messages about a job.
 */
#include "export/JobNames.h"

#include <algorithm>

#include "app/FilePaths.h"
#include "export/IconGenerationJob.h"
#include "rasterout/RasterOutputNames.h"
#include "vectorout/OutputNames.h"

namespace {

bool Contains(const std::vector<wxString>& names, const wxString& name)
{
    return std::any_of(names.begin(), names.end(),
                       [&name](const wxString& other) { return other.IsSameAs(name, false); });
}

wxString FileName(const wxString& path)
{
    wxString folder;
    wxString name;
    VxSplitPathName(path, folder, name);
    return name;
}

} // namespace

std::vector<wxString> VxJobFileBaseNames(const vxIconGenerationJob& job)
{
    if (!job.name.empty())
        return {job.name};
    std::vector<wxString> names;
    const auto add = [&names](const wxString& name) {
        if (!Contains(names, name))
            names.push_back(name);
    };
    // The corner is part of the overlay's positioned file name, so the same icon and overlay can
    // give other names at another corner.
    const int corner = job.customization.StockOverlayPos;
    add(VxVectorOutputBaseName(wxString(), job.iconFile, job.overlayFile, corner));
    add(VxRasterOutputBaseName(wxString(), job.iconFile, job.overlayFile, corner));
    if (!job.smallIconFile.empty()) {
        add(VxVectorOutputBaseName(wxString(), job.smallIconFile, job.smallOverlayFile, corner));
        // Sizes drawn from the small icon position the large overlay's name.
        add(VxRasterOutputBaseName(wxString(), job.smallIconFile,
                                   job.smallOverlayFile.empty() ? wxString() : job.overlayFile,
                                   corner));
    }
    add(VxContainerOutputBaseName(job));
    return names;
}

wxString MakeUniqueJobName(ArrayOfJobs* jobs, wxString name)
{
    // A job without a name is named by the list builder, which knows its files.
    if (jobs == nullptr || name.empty())
        return name;
    // The names are gathered once up front, since the passes below may go over them several times.
    std::vector<std::vector<wxString>> borne;
    for (size_t i = 0; i < jobs->GetCount(); ++i)
        borne.push_back(VxJobFileBaseNames(jobs->Item(i)));
    // Each candidate is built from the name itself, never from the previous
    // candidate; a pass that changed it is followed by another, since an
    // earlier job may bear the new candidate.
    wxString candidate = name;
    // The suffix keeps rising across passes, so no candidate is tried twice. With jobs "a_2" and
    // "a" in this order, "a" first becomes "a_2", the second pass turns it into "a_3", and a third
    // pass without a change confirms it.
    int n = 2;
    bool changed = true;
    while (changed) {
        changed = false;
        for (const std::vector<wxString>& names : borne) {
            if (Contains(names, candidate)) {
                candidate = wxString::Format("%s_%d", name, n);
                ++n;
                changed = true;
            }
        }
    }
    return candidate;
}

wxString vxUniqueJobNames::Take(const wxString& name)
{
    // The empty name is not recorded, so any number of jobs may go without one.
    if (name.empty())
        return name;
    const wxString key = name.Lower();
    // The insertion is both test and claim: it succeeds only for a name not taken yet in any case.
    if (m_used.insert(key).second)
        return name;
    // Names are only ever added, so the smallest free suffix never goes down.
    int& n = m_nextSuffix.emplace(key, 2).first->second;
    // The counter stays at the suffix just handed out, and the next call steps past it. "Icon",
    // "icon" and "ICON" give "Icon", "icon_2" and "ICON_3".
    for (;; ++n) {
        const wxString candidate = wxString::Format("%s_%d", name, n);
        if (m_used.insert(candidate.Lower()).second)
            return candidate;
    }
}

bool vxUniqueJobNames::IsTaken(const wxString& name) const
{
    return m_used.count(name.Lower()) != 0;
}

wxString vxUniqueJobNames::Take(const vxIconGenerationJob& job)
{
    if (!job.name.empty())
        return Take(job.name);
    const std::vector<wxString> names = VxJobFileBaseNames(job);
    // All names are tested before one is recorded, so a job that clashes on a single name leaves
    // none of the others taken.
    if (std::none_of(names.begin(), names.end(), [this](const wxString& name) { return IsTaken(name); })) {
        for (const wxString& name : names)
            m_used.insert(name.Lower());
        return wxString();
    }
    return Take(vxSafeJobName(VxVectorOutputBaseName(wxString(), job.iconFile, job.overlayFile,
                                                     job.customization.StockOverlayPos)));
}

wxString VxJobItemLabel(const vxIconGenerationJob& job)
{
    if (!job.name.empty())
        return "\"" + job.name + "\"";
    wxString item = "the item of \"" + FileName(job.iconFile) + "\"";
    if (!job.overlayFile.empty())
        item += " with \"" + FileName(job.overlayFile) + "\"";
    return item;
}

wxString VxReplacedFileReason(const vxIconGenerationJob& earlier)
{
    return "not written: it would replace the file of " + VxJobItemLabel(earlier);
}

vxJobResult VxReplacedFileFailure(const wxString& path, const vxIconGenerationJob& earlier)
{
    vxJobResult failure = vxJobResult::Failure(path, VxReplacedFileReason(earlier));
    failure.earlierJobsFile = true;
    return failure;
}

// Characters are replaced one for one: "a/b" becomes "a_b" and "../x" becomes ".._x". Different
// names can therefore end up equal, which is why uniqueness has to be settled on the result.
wxString vxSafeJobName(const wxString& name)
{
    wxString safe;
    safe.reserve(name.length());
    for (wxString::const_iterator it = name.begin(); it != name.end(); ++it) {
        const wxUniChar c = *it;
        const wxUint32 code = c.GetValue();
        if (c == '/' || c == '\\' || code < 0x20 || code == 0x7F)
            safe += '_';
        else
            safe += c;
    }
    if (safe == wxS(".") || safe == wxS(".."))
        return wxString();
    return safe;
}

bool vxIsSinglePathComponent(const wxString& text)
{
    // Nothing is repaired here, since a changed name would point to another entry. Control
    // characters other than NUL pass, unlike in vxSafeJobName.
    return !text.empty() && text != wxS(".") && text != wxS("..") && text.find('/') == wxString::npos &&
           text.find('\\') == wxString::npos && text.find(wxUniChar(0)) == wxString::npos;
}
