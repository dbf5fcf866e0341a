/*
 * Lists one folder's regular files in a single directory pass, then answers lookups and suffix
 * filters from memory. The names are a snapshot: files created or deleted later go unnoticed. The
 * first lookup sorts pointers to the stored names, and later lookups reuse that order. The
 * separate array sort also works through pointers, with the same character-code comparison.
 */
#include "app/FolderFiles.h"

#include <algorithm>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Most icon names are plain ASCII, the same in every file name encoding:
// they are widened directly, the others converted as file names.
wxString FileName(const char* bytes)
{
    const size_t length = std::strlen(bytes);
    for (size_t i = 0; i < length; ++i)
        if (static_cast<unsigned char>(bytes[i]) >= 0x80)
            return wxString(bytes, *wxConvFileName);
    return wxString(std::wstring(bytes, bytes + length));
}

} // namespace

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
        // A link, or a file system that reports no type, needs a real query. With flags 0 fstatat
        // follows links, so a link to a regular file counts and a dangling one is skipped.
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat st;
            regular = ::fstatat(::dirfd(dir), entry->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
        }
        if (!regular)
            continue;
        m_names.emplace_back(FileName(entry->d_name));
        // A name that comes out of the conversion empty could not be looked up, so it is dropped
        // again.
        if (m_names.back().empty())
            m_names.pop_back();
    }
    ::closedir(dir);
}

bool vxFolderFiles::Has(const wxString& name) const
{
    const auto less = [](const wxString* a, const wxString* b) { return a->Cmp(*b) < 0; };
    if (!m_sortedBuilt) {
        m_sorted.reserve(m_names.size());
        for (const wxString& entry : m_names)
            m_sorted.push_back(&entry);
        std::sort(m_sorted.begin(), m_sorted.end(), less);
        m_sortedBuilt = true;
    }
    // The address of the caller's string serves as the key: the comparison reads the texts behind
    // the pointers, and must be the one used for sorting.
    return std::binary_search(m_sorted.begin(), m_sorted.end(), &name, less);
}

wxArrayString vxFolderFiles::Matching(const wxString& suffix) const
{
    wxArrayString names;
    names.Alloc(m_names.size());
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
    // Empty strings fill all places first, so that each swap below has a target.
    sorted.Add(wxString(), order.size());
    for (size_t i = 0; i < order.size(); ++i)
        sorted[i].swap(*order[i]);
    strings.swap(sorted);
}
