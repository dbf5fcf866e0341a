#pragma once

#include <string>

// A private folder under the system's temporary folder, removed with all its
// content when the object goes out of scope.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return m_path; }
    // Path of a name inside the folder (no check that it exists).
    std::string File(const std::string& name) const { return m_path + "/" + name; }

    // Writes bytes to a file inside the folder, creating missing sub-folders.
    std::string Write(const std::string& name, const std::string& bytes) const;
    // Reads a whole file; empty when it cannot be read.
    static std::string Read(const std::string& path);

private:
    std::string m_path;
};
