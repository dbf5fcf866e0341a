#pragma once

#include <wx/file.h>
#include <wx/image.h>
#include <wx/string.h>

#include <cstddef>
#include <vector>

// File plumbing shared by the image file writers.

// A file written under a temporary name beside its destination and renamed over
// it only when everything was written, so a failed write never leaves a
// partial file and an existing file is replaced in one step. The file is
// created with the bits 0666 before the process's file-creation mask. Without
// Commit() the temporary file is removed.
class vxAtomicFile {
public:
    explicit vxAtomicFile(const wxString& path);
    ~vxAtomicFile();
    vxAtomicFile(const vxAtomicFile&) = delete;
    vxAtomicFile& operator=(const vxAtomicFile&) = delete;

    bool Open();
    wxFile& File() { return m_file; }
    bool Write(const void* data, size_t size);
    // Closes the file and moves it over the destination.
    bool Commit();

private:
    void Discard();

    wxString m_path;
    wxString m_tempPath;
    wxFile m_file;
};

// Writes bytes to a path through vxAtomicFile.
bool WriteFileAtomically(const wxString& path, const void* data, size_t size);

// Encodes the image with the toolkit's handler for the type (its default
// options and whatever options the caller set on the image).
bool EncodeImageToMemory(const wxImage& image, wxBitmapType type, std::vector<unsigned char>& bytes);

// Copies the rest of the source to the destination in 4096-byte chunks;
// optionally reports the bytes copied. False when the source's length cannot
// be told, on a read error or a short write.
bool vxCopyFile(wxFile& source, wxFile& destination, size_t* byteCount = nullptr);

// Reads the whole file from its start; on a short read the buffer is emptied
// and false returned.
bool vxLoadFile(wxFile& file, std::vector<unsigned char>& bytes);
