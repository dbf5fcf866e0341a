#pragma once

// Writes a file so that a failed write never leaves a partial file: the bytes
// go to a new file beside the target (unnamed where the file system allows),
// which replaces the target only when everything was written. The
// replacement swaps the directory entry, so a symbolic link at the target is
// replaced, never written through. A temporary name is short and never
// derived from the target's, so every name the file system takes can be
// written: ".vxtmp<process>_<n>".

#include <cstddef>
#include <string>

#include <wx/string.h>

class vxReplacingFile {
public:
    explicit vxReplacingFile(const wxString& target);
    // A target named relative to an open folder (a plain name, or a path
    // below it); the folder stays open for the object's life.
    vxReplacingFile(int folderFd, const std::string& name);
    ~vxReplacingFile();
    vxReplacingFile(const vxReplacingFile&) = delete;
    vxReplacingFile& operator=(const vxReplacingFile&) = delete;

    // Creates the temporary file (permission bits 0666 before the umask).
    bool Open();
    bool Write(const void* data, size_t length);
    // Closes the file and moves it over the target. On failure the target is
    // unchanged and the temporary file is gone.
    bool Commit();
    // Drops what was written; the target is unchanged.
    void Discard();

private:
    // Gives the unnamed file the target's name.
    bool NameUnnamedFile();

    int m_folderFd; // what m_target and m_temp are relative to
    std::string m_target;
    std::string m_temp;
    int m_fd = -1;
    bool m_failed = false;
    bool m_unnamed = false; // m_fd is a file without a name yet
};

// Whether files may be written unnamed first where the file system allows
// (the default). Tests turn it off to take the temporary-name road that file
// systems without unnamed files take.
void VxAllowUnnamedFiles(bool allow);

// Why the last failed write of this thread failed, as reported: "disk full",
// "name too long", "permission denied"... ("cannot be written" when unknown).
wxString VxLastWriteErrorReason();
// The same for an errno value; "" for 0.
wxString VxWriteErrorReason(int error);

// Writes the text as UTF-8 bytes (no byte-order mark, no line-end
// translation), replacing an existing file only when every byte was written.
bool VxWriteUtf8TextFile(const wxString& path, const wxString& text);
// The same for bytes as they are.
bool VxWriteBytesFile(const wxString& path, const void* data, size_t length);
