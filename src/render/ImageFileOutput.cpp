#include "render/ImageFileOutput.h"

#include <wx/filefn.h>
#include <wx/mstream.h>
#include <wx/utils.h>

#include <atomic>

namespace {

std::atomic<unsigned> gTempFileCounter{0};

} // namespace

vxAtomicFile::vxAtomicFile(const wxString& path) : m_path(path) {}

vxAtomicFile::~vxAtomicFile()
{
    Discard();
}

bool vxAtomicFile::Open()
{
    if (m_path.empty() || m_file.IsOpened())
        return false;
    // O_EXCL creation with a fresh name: a name taken by another file (or a
    // link planted there) is never written through.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const wxString candidate = wxString::Format("%s.vem%lx-%x.tmp", m_path, wxGetProcessId(),
                                                    gTempFileCounter.fetch_add(1));
        if (m_file.Create(candidate, false, wxS_DEFAULT)) {
            m_tempPath = candidate;
            return true;
        }
        // Only a name already taken is worth another try; a missing or
        // unwritable folder fails the same way every time.
        if (!wxFileExists(candidate))
            return false;
    }
    return false;
}

bool vxAtomicFile::Write(const void* data, size_t size)
{
    return m_file.IsOpened() && (size == 0 || m_file.Write(data, size) == size);
}

bool vxAtomicFile::Commit()
{
    if (!m_file.IsOpened())
        return false;
    const bool closed = m_file.Close();
    if (!closed || !wxRenameFile(m_tempPath, m_path, true)) {
        Discard();
        return false;
    }
    m_tempPath.clear();
    return true;
}

void vxAtomicFile::Discard()
{
    if (m_file.IsOpened())
        m_file.Close();
    if (!m_tempPath.empty()) {
        wxRemoveFile(m_tempPath);
        m_tempPath.clear();
    }
}

bool WriteFileAtomically(const wxString& path, const void* data, size_t size)
{
    vxAtomicFile file(path);
    return file.Open() && file.Write(data, size) && file.Commit();
}

bool EncodeImageToMemory(const wxImage& image, wxBitmapType type, std::vector<unsigned char>& bytes)
{
    bytes.clear();
    if (!image.IsOk())
        return false;
    wxMemoryOutputStream stream;
    if (!image.SaveFile(stream, type) || !stream.IsOk())
        return false;
    const size_t length = static_cast<size_t>(stream.GetLength());
    bytes.resize(length);
    if (length > 0 && stream.CopyTo(bytes.data(), length) != length) {
        bytes.clear();
        return false;
    }
    return true;
}

bool vxCopyFile(wxFile& source, wxFile& destination, size_t* byteCount)
{
    if (byteCount)
        *byteCount = 0;
    if (source.Length() == wxInvalidOffset)
        return false;
    unsigned char chunk[4096];
    for (;;) {
        const ssize_t got = source.Read(chunk, sizeof chunk);
        if (got == wxInvalidOffset)
            return false;
        if (got == 0)
            return true;
        if (destination.Write(chunk, static_cast<size_t>(got)) != static_cast<size_t>(got))
            return false;
        if (byteCount)
            *byteCount += static_cast<size_t>(got);
    }
}

bool vxLoadFile(wxFile& file, std::vector<unsigned char>& bytes)
{
    bytes.clear();
    const wxFileOffset length = file.Length();
    if (length == wxInvalidOffset || file.Seek(0) == wxInvalidOffset)
        return false;
    bytes.resize(static_cast<size_t>(length));
    if (length > 0 && file.Read(bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        bytes.clear();
        return false;
    }
    return true;
}
