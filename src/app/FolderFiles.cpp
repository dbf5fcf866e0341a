#include "app/FolderFiles.h"

#include <algorithm>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

vxFolderFiles::vxFolderFiles(const wxString& folder)
{
    if (folder.empty())
        return;
    const wxCharBuffer path = folder.fn_str();
    DIR* dir = path.data() ? ::opendir(path.data()) : nullptr;
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        bool regular = entry->d_type == DT_REG;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat st;
            regular = ::fstatat(::dirfd(dir), entry->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
        }
        if (!regular)
            continue;
        const wxString name(entry->d_name, *wxConvFileName);
        if (name.empty())
            continue;
        m_names.push_back(name);
        m_lookup.insert(name);
    }
    ::closedir(dir);
}

wxArrayString vxFolderFiles::Matching(const wxString& suffix) const
{
    wxArrayString names;
    for (const wxString& name : m_names)
        if (!name.StartsWith(".") && name.EndsWith(suffix))
            names.Add(name);
    return names;
}

void VxSortByCharacterCode(wxArrayString& strings)
{
    // The toolkit's strings have no move: sorting them in place would copy
    // each string at every exchange.
    std::vector<wxString*> order;
    order.reserve(strings.size());
    for (wxString& text : strings)
        order.push_back(&text);
    std::stable_sort(order.begin(), order.end(),
                     [](const wxString* a, const wxString* b) { return a->Cmp(*b) < 0; });
    wxArrayString sorted;
    sorted.Add(wxString(), order.size());
    for (size_t i = 0; i < order.size(); ++i)
        sorted[i].swap(*order[i]);
    strings.swap(sorted);
}
