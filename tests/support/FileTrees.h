#pragma once

// Output trees as the tests compare them: the files below a folder, and the
// files whose bytes differ between two folders.

#include <string>
#include <vector>

// Files below the folder, as paths relative to it, in sorted order.
std::vector<std::string> TreeFiles(const std::string& folder);

// Those of `files` (relative paths) whose bytes under `left` and under
// `right` are not the same.
std::vector<std::string> FilesWithOtherBytes(const std::string& left, const std::string& right,
                                             const std::vector<std::string>& files);
