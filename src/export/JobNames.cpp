#include "export/JobNames.h"

#include "export/IconGenerationJob.h"

wxString MakeUniqueJobName(ArrayOfJobs* jobs, wxString name)
{
    // A job without a name is named by its writers after its icon and overlay.
    if (jobs == nullptr || name.empty())
        return name;
    // Each candidate is built from the name itself, never from the previous
    // candidate; a pass that changed it is followed by another, since an
    // earlier job may bear the new candidate.
    wxString candidate = name;
    int n = 2;
    bool changed = true;
    while (changed) {
        changed = false;
        for (size_t i = 0; i < jobs->GetCount(); ++i) {
            if (candidate.IsSameAs(jobs->Item(i).name, false)) {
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
    if (name.empty())
        return name;
    const wxString key = name.Lower();
    if (m_used.insert(key).second)
        return name;
    // Names are only ever added, so the smallest free suffix never goes down.
    int& n = m_nextSuffix.emplace(key, 2).first->second;
    for (;; ++n) {
        const wxString candidate = wxString::Format("%s_%d", name, n);
        if (m_used.insert(candidate.Lower()).second)
            return candidate;
    }
}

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
    return !text.empty() && text != wxS(".") && text != wxS("..") && text.find('/') == wxString::npos &&
           text.find('\\') == wxString::npos && text.find(wxUniChar(0)) == wxString::npos;
}
