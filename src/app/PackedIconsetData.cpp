#include "app/PackedIconsetData.h"

#include <cstring>

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/tokenzr.h>

#include "app/Compression.h"
#include "app/FilePaths.h"
#include "app/ReplacingFile.h"

const char* const VX_PACKED_DATA_FILENAME = "_data";

namespace {

enum class UnpackResult { Complete, Damaged, WriteFailed };

bool ReadExactly(wxFile& file, void* into, size_t length)
{
    return file.Read(into, length) == static_cast<ssize_t>(length);
}

// The entry's relative path with "/" separators, or empty when the name could
// lead outside the archive's folder or cannot be a file name at all.
wxString SafeEntryName(const char* bytes, size_t length)
{
    if (std::memchr(bytes, '\0', length))
        return wxString();
    wxString name = wxString::FromUTF8(bytes, length);
    if (name.empty())
        return wxString();
    name.MakeLower();
    name.Replace("\\", "/");
    if (name.StartsWith("/"))
        return wxString();
    wxStringTokenizer parts(name, "/", wxTOKEN_RET_EMPTY_ALL);
    while (parts.HasMoreTokens()) {
        const wxString part = parts.GetNextToken();
        if (part.empty() || part == "." || part == "..")
            return wxString();
    }
    return name;
}

// Copies length bytes from the archive into a new file at target.
UnpackResult WriteEntry(wxFile& archive, const wxString& target, size_t length)
{
    // An entry cut off inside its data writes nothing: check before creating.
    const wxFileOffset position = archive.Tell();
    const wxFileOffset size = archive.Length();
    if (position < 0 || size < 0 || static_cast<wxFileOffset>(length) > size - position)
        return UnpackResult::Damaged;
    if (wxDirExists(target))
        return UnpackResult::Damaged;

    vxReplacingFile out(target);
    if (!out.Open())
        return UnpackResult::WriteFailed;
    char chunk[64 * 1024];
    while (length > 0) {
        const size_t part = length < sizeof chunk ? length : sizeof chunk;
        if (!ReadExactly(archive, chunk, part))
            return UnpackResult::Damaged;
        if (!out.Write(chunk, part))
            return UnpackResult::WriteFailed;
        length -= part;
    }
    return out.Commit() ? UnpackResult::Complete : UnpackResult::WriteFailed;
}

UnpackResult Unpack(const wxString& path)
{
    if (!VxFileExists(path))
        return UnpackResult::Damaged;
    // A bare file name lies in the current folder, not at the root.
    wxString folder = VxGetDir(path);
    if (folder.empty())
        folder = path.StartsWith("/") ? "" : ".";
    wxFile archive;
    if (!archive.Open(path, wxFile::read))
        return UnpackResult::Damaged;
    char magic[4];
    if (!ReadExactly(archive, magic, 4) || std::memcmp(magic, "VXPK", 4) != 0)
        return UnpackResult::Damaged;

    for (;;) {
        unsigned char nameLength = 0;
        if (!ReadExactly(archive, &nameLength, 1))
            return UnpackResult::Damaged;
        if (nameLength == 0)
            return UnpackResult::Complete;
        char nameBytes[255];
        if (!ReadExactly(archive, nameBytes, nameLength))
            return UnpackResult::Damaged;
        const wxString name = SafeEntryName(nameBytes, nameLength);
        if (name.empty())
            return UnpackResult::Damaged;

        const wxString target = folder + "/" + name;
        // The entry's folder is made before its data is read, as the format's
        // writers expect; it stays even when the entry then fails.
        if (!VxEnsureFolderExists(VxGetDir(target)))
            return UnpackResult::WriteFailed;

        unsigned char lengthBytes[4];
        if (!ReadExactly(archive, lengthBytes, 4))
            return UnpackResult::Damaged;
        const size_t dataLength = vxReadLE32(lengthBytes);
        if (dataLength == 0)
            return UnpackResult::Damaged;
        const UnpackResult written = WriteEntry(archive, target, dataLength);
        if (written != UnpackResult::Complete)
            return written;
    }
}

} // namespace

bool vxUnpack(wxString path, bool* writeFailed)
{
    const UnpackResult result = Unpack(path);
    if (writeFailed)
        *writeFailed = result == UnpackResult::WriteFailed;
    return result == UnpackResult::Complete;
}

bool VxUnpackPendingData(const wxString& folder)
{
    const wxString path = folder + "/" + VX_PACKED_DATA_FILENAME;
    if (!VxFileExists(path))
        return false;
    bool writeFailed = false;
    const bool unpacked = vxUnpack(path, &writeFailed);
    if (!writeFailed)
        wxRemoveFile(path);
    return unpacked;
}
