/*
 * Lists and compares folders for tests of generated output. TreeFiles gives sorted relative paths,
 * which can be passed to FilesWithOtherBytes to compare two trees; the other functions look at
 * single paths or one folder level.
 */
#include "support/FileTrees.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "support/TempDir.h"

namespace fs = std::filesystem;

std::vector<std::string> TreeFiles(const std::string& folder)
{
    std::vector<std::string> files;
    std::error_code error;
    // Errors end the walk instead of throwing, so a folder that does not exist gives an empty
    // list.
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error))
        if (it->is_regular_file())
            files.push_back(fs::relative(it->path(), folder).string());
    // Directory order is unspecified; sorting makes lists comparable.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> FilesWithOtherBytes(const std::string& left, const std::string& right,
                                             const std::vector<std::string>& files)
{
    std::vector<std::string> differing;
    for (const std::string& file : files)
        if (TempDir::Read(left + "/" + file) != TempDir::Read(right + "/" + file))
            differing.push_back(file);
    return differing;
}

bool PathExists(const std::string& path)
{
    struct stat st;
    // lstat does not follow links, so a link whose target is gone still counts.
    return ::lstat(path.c_str(), &st) == 0;
}

bool IsSymlink(const std::string& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

std::set<std::string> EntriesOf(const std::string& folder)
{
    std::set<std::string> names;
    // A folder that cannot be opened gives the same empty set as an empty one.
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir))
            if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                names.insert(entry->d_name);
        ::closedir(dir);
    }
    return names;
}
