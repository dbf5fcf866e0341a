/*
 * Moves bytes between memory, paths and open wxFile objects, reporting failure as false.
 * EncodeImageToMemory fills a byte vector that WriteWholeFile or WriteToOpenFile can then take, so
 * an encoding error shows before a target is touched. Files passed in already open stay open for
 * the caller to close.
 */
#include "render/ImageFileOutput.h"

#include "app/ReplacingFile.h"

#include <wx/mstream.h>

bool WriteWholeFile(const wxString& path, const std::vector<unsigned char>& bytes)
{
    vxReplacingFile out(path);
    return out.Open() && out.Write(bytes.data(), bytes.size()) && out.Commit();
}

bool WriteToOpenFile(wxFile& file, const std::vector<unsigned char>& bytes)
{
    // An empty vector succeeds without a write, as its data() may be null.
    return file.IsOpened() && (bytes.empty() || file.Write(bytes.data(), bytes.size()) == bytes.size());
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
    if (!source.IsOpened() || !destination.IsOpened() || source.Length() == wxInvalidOffset)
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
        // Counted after a full write, so a failure leaves the total of completed chunks: if the
        // third chunk of 10000 bytes fails, 8192 is reported.
        if (byteCount)
            *byteCount += static_cast<size_t>(got);
    }
}

bool vxLoadFile(wxFile& file, std::vector<unsigned char>& bytes)
{
    bytes.clear();
    if (!file.IsOpened())
        return false;
    const wxFileOffset length = file.Length();
    if (length == wxInvalidOffset || file.Seek(0) == wxInvalidOffset)
        return false;
    bytes.resize(static_cast<size_t>(length));
    // An empty file skips the read and succeeds with an empty buffer.
    if (length > 0 && file.Read(bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        bytes.clear();
        return false;
    }
    return true;
}
