#pragma once

// Output trees as the tests compare them: the files below a folder, the
// files whose bytes differ between two folders, and what stands in a folder.

#include <set>
#include <string>
#include <vector>

// Files below the folder, as paths relative to it, in sorted order.
std::vector<std::string> TreeFiles(const std::string& folder);

// Those of `files` (relative paths) whose bytes under `left` and under
// `right` are not the same.
std::vector<std::string> FilesWithOtherBytes(const std::string& left, const std::string& right,
                                             const std::vector<std::string>& files);

// Whether something (a link included, followed or not) stands at the path.
bool PathExists(const std::string& path);

// Whether the path is a symbolic link.
bool IsSymlink(const std::string& path);

// The names in a folder, without "." and "..".
std::set<std::string> EntriesOf(const std::string& folder);
