/*
 * Turns a generation job into XAML output. CreateXAML picks the folders, CreateVariant the
 * drawings of the size asked for, and the request decides between a file per icon, made by
 * VxCreateXAMLIcon, and an entry in a shared dictionary. Entries are only collected in the job's
 * output; VxAddXamlDictionaryEntries appends them later, and VxCloseXamlDictionaries ends the
 * dictionaries. Both work on one list of open dictionaries, which records whose opening tag is
 * written and which keys are taken, so the same list must be passed from the first entry until
 * closing.
 */
#include "vectorout/XamlIconFiles.h"

#include <algorithm>
#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/filename.h>

#include "app/FilePaths.h"
#include "export/IconGenerationJob.h"
#include "vectorout/OutputNames.h"
#include "vectorout/SvgIconFiles.h"
#include "vectorout/XamlIconText.h"

namespace {

// The entries rely on both declarations here: their x:Key attributes need the "x" prefix, and
// their elements take the default namespace from this root, since VxXamlDictionaryEntry leaves
// none of their own.
const char* const kDictionaryOpening =
    "<ResourceDictionary xmlns=\"http://schemas.microsoft.com/winfx/2006/xaml/presentation\"\n"
    "                    xmlns:x=\"http://schemas.microsoft.com/winfx/2006/xaml\">\n";
const char* const kDictionaryClosing = "\n</ResourceDictionary>\n";

wxString EscapeAttribute(wxString text)
{
    // The ampersand must go first. Replaced last, it would hit the entities made by the other
    // lines and turn "&lt;" into "&amp;lt;".
    text.Replace("&", "&amp;");
    text.Replace("<", "&lt;");
    text.Replace(">", "&gt;");
    text.Replace("\"", "&quot;");
    return text;
}

wxString KeyAttribute(const wxString& key)
{
    // Writing and renaming an entry both build the attribute here, so the text searched for when a
    // key changes is exactly the text written before, escapes included.
    return "x:Key=\"" + EscapeAttribute(key) + "\"";
}

// The key, or where an earlier entry of the dictionary holds it, the key
// followed by "_" and the smallest n from 2 up that none holds. Keys are
// told apart with their case, as WPF tells them. Few entries share a key
// (job names are unique), so the search is short.
wxString UniqueKey(const vxOpenDictionary& dictionary, const wxString& key)
{
    // With "save" and "save_2" taken, another "save" becomes "save_3". The caller has to add the
    // result to the dictionary's keys, as nothing is recorded here.
    wxString candidate = key;
    for (int n = 2; dictionary.keys.count(candidate) != 0; ++n)
        candidate = wxString::Format("%s_%d", key, n);
    return candidate;
}

wxString NameWithoutExtension(const wxString& path)
{
    // Only the last extension is cut: "a.b.svg" gives "a.b".
    wxString name;
    wxFileName::SplitPath(path, nullptr, &name, nullptr);
    return name;
}

// Appends the bytes to an existing file; a failed write cuts the file back
// to where it was, so no partial entry is left. 0, or the error of the
// failure.
int AppendBytes(const wxString& path, const char* data, size_t length)
{
    // There is no O_CREAT, so the file must exist already; VxAddXamlDictionaryEntries writes the
    // opening tag before the first append.
    const int fd = ::open(path.fn_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0)
        return errno;
    // The size before the first write is what a failed append is cut back to, so it has to be read
    // here.
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        // Kept before closing, because close may set errno itself.
        const int error = errno;
        ::close(fd);
        return error;
    }
    size_t written = 0;
    int error = 0;
    // One write may take only part of the bytes, so the loop goes on from what is written, and a
    // call interrupted by a signal is repeated. A result of 0 is treated as a full disk, otherwise
    // the loop could turn forever.
    while (written < length) {
        const ssize_t n = ::write(fd, data + written, length - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? errno : ENOSPC;
            break;
        }
        written += size_t(n);
    }
    if (error != 0 && ::ftruncate(fd, info.st_size) != 0) {
        // Nothing more can be done; the write is reported failed.
    }
    // An error on closing counts only when the writing went well, so the first cause is the one
    // reported.
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

// The text appended, or the failure naming the file and why.
vxJobResult AppendText(const wxString& path, const wxString& text)
{
    // The length is taken from the converted bytes, not from the string, because a character
    // outside ASCII takes more than one byte in UTF-8.
    const wxScopedCharBuffer bytes = text.utf8_str();
    const int error = AppendBytes(path, bytes.data(), bytes.length());
    return error == 0 ? vxJobResult::Success() : vxJobResult::Failure(path, VxWriteErrorReason(error));
}

// The job's entry of its variant's dictionary, handed back for the run.
vxJobResult ComposeDictionaryEntry(const vxGenerationRequest& request,
                                   const vxIconGenerationJob& job, const wxString& folder,
                                   bool large, const wxString& iconFile,
                                   const wxString& overlayFile, vxJobOutput& output)
{
    // The path also identifies the dictionary later on: entries with equal paths end up in the
    // same file.
    const wxString path = folder + "/" +
                          (large ? "icons.large.resource.dictionary.xaml"
                                 : "icons.small.resource.dictionary.xaml");
    const wxString text =
        request.xamlGeometry
            ? CreateXAMLGeometryIconString(iconFile, overlayFile, job.customization,
                                           request.cutGeometrically)
            : CreateXAMLIconString(iconFile, overlayFile, job.customization,
                                   request.cutGeometrically);
    if (text.empty())
        return vxJobResult::DrawingFailure(iconFile, "the icon cannot be composed");
    const wxString key = VxXamlResourceKey(job, large);
    // Nothing is written here. The key travels beside the text so that a clash can be found, and
    // the key replaced, when the entry is appended.
    output.dictionaryEntries.push_back({path, key, VxXamlDictionaryEntry(text, key)});
    return vxJobResult::Success();
}

vxJobResult CreateVariant(const vxGenerationRequest& request, vxIconGenerationJob& job,
                          const wxString& folder, bool large, vxJobOutput& output)
{
    // The overlay follows the icon's size, so a small icon is never paired here with the large
    // icon's overlay file.
    const wxString& iconFile = large ? job.iconFile : job.smallIconFile;
    const wxString& overlayFile = large ? job.overlayFile : job.smallOverlayFile;
    if (request.xamlDictionary)
        return ComposeDictionaryEntry(request, job, folder, large, iconFile, overlayFile, output);
    return VxCreateXAMLIcon(request, job, job.name, iconFile, overlayFile, folder, &output);
}

} // namespace

wxString VxXamlResourceKey(const vxIconGenerationJob& job, bool large)
{
    // Both sizes start from the large icon's name, so their keys differ only in the suffix.
    // Without a job name, "open.o.svg" with overlay "new.svg" gives "open-new", and with small
    // icons "open-new-large" and "open-new-small".
    wxString base = job.name;
    if (base.empty()) {
        wxString icon = job.iconFile;
        icon.Replace(".o.vxvi", ".vxvi");
        icon.Replace(".o.svg", ".svg");
        base = NameWithoutExtension(icon);
        if (!job.overlayFile.empty())
            base += "-" + NameWithoutExtension(job.overlayFile);
    }
    if (!job.smallIconFile.empty())
        base += large ? "-large" : "-small";
    return base;
}

wxString VxXamlDictionaryEntry(wxString text, const wxString& key)
{
    // The line end after the declaration becomes a line end and four spaces, so once the
    // declaration is gone the entry starts on a new, indented line.
    text.Replace("\n", "\n    ");
    text.Replace("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", wxString());
    const wxString keyAttribute = KeyAttribute(key);
    // The two composers mark the place for the key differently: geometry XAML carries the
    // placeholder key, Canvas XAML the namespace on its "Viewbox". Both searches are for exact
    // text, so a change to either attribute in the composers must be made here too.
    text.Replace("x:Key=\"icon\"", keyAttribute);
    text.Replace("xmlns=\"http://schemas.microsoft.com/winfx/2006/xaml/presentation\"",
                 keyAttribute);
    return text;
}

vxJobResult VxCreateXAMLIcon(const vxGenerationRequest& request, const vxIconGenerationJob& job,
                             wxString name, wxString iconFile, wxString overlayFile,
                             wxString folder, vxJobOutput* output)
{
    // Per-icon files are always Canvas XAML.
    const wxString text = CreateXAMLIconString(iconFile, overlayFile, job.customization,
                                               request.cutGeometrically);
    if (text.empty())
        return vxJobResult::DrawingFailure(iconFile, "the icon cannot be composed");
    const wxString base =
        VxVectorOutputBaseName(name, iconFile, overlayFile, job.customization.StockOverlayPos);
    const wxString path = VxVectorOutputPath(folder, base, ".xaml");
    if (path.empty())
        return vxJobResult::Failure(base, "the name would leave the output folder");
    // The lambda holds path and text by reference, so it must not be kept beyond this call.
    const auto write = [&] {
        if (!VxWriteUtf8TextFile(path, text))
            return vxJobResult::WriteFailure(path);
        return vxJobResult::Success();
    };
    return VxWriteJobFile(output, path, write);
}

vxJobResult vxIconGenerationJob::CreateXAML(const vxGenerationRequest& request,
                                            const wxString& folder, vxJobOutput& output)
{
    // Without small icons there is no variant folder: the drawing goes straight into the given
    // folder, and its key gets no size suffix.
    if (smallIconFile.empty())
        return CreateVariant(request, *this, folder, true, output);

    // The small file is written also when the large one was not: each file
    // not written is named. A drawing that cannot be used stops the job.
    vxJobResult result = vxJobResult::Success();
    const wxString largeFolder = VxVariantFolder(folder, true);
    output.KeepFailure(result, VxEnsureFolderExists(largeFolder)
                                   ? CreateVariant(request, *this, largeFolder, true, output)
                                   : vxJobResult::FolderFailure(largeFolder));
    if (result.drawing)
        return result;
    const wxString smallFolder = VxVariantFolder(folder, false);
    output.KeepFailure(result, VxEnsureFolderExists(smallFolder)
                                   ? CreateVariant(request, *this, smallFolder, false, output)
                                   : vxJobResult::FolderFailure(smallFolder));
    return result;
}

vxJobResult VxAddXamlDictionaryEntries(std::vector<vxOpenDictionary>& openDictionaries,
                                       const std::vector<vxDictionaryEntry>& entries)
{
    for (const vxDictionaryEntry& entry : entries) {
        const wxString& path = entry.dictionaryPath;
        auto dictionary = std::find_if(openDictionaries.begin(), openDictionaries.end(),
                                       [&path](const vxOpenDictionary& open) { return open.path == path; });
        if (dictionary == openDictionaries.end()) {
            // The dictionary joins the list only after its opening is written. Were it listed
            // first, a failure here would let later entries go into a file without a root tag.
            if (!VxWriteUtf8TextFile(path, kDictionaryOpening))
                return vxJobResult::WriteFailure(path);
            openDictionaries.push_back({path, {}});
            // push_back may move the elements, so the iterator has to be taken again.
            dictionary = openDictionaries.end() - 1;
        }
        // WPF refuses a dictionary that holds a key twice.
        const wxString key = UniqueKey(*dictionary, entry.key);
        wxString text = entry.text;
        // The entry was composed with its first key. Only the first match is replaced, which is
        // the one on the entry's root element.
        if (key != entry.key)
            text.Replace(KeyAttribute(entry.key), KeyAttribute(key), false);
        const vxJobResult appended = AppendText(path, text);
        if (!appended)
            return appended;
        // The key counts as taken only once its entry is in the file, so a failed append leaves it
        // free.
        dictionary->keys.insert(key);
    }
    return vxJobResult::Success();
}

vxJobResult VxCloseXamlDictionaries(std::vector<vxOpenDictionary>& openDictionaries,
                                    std::vector<vxJobResult>* later)
{
    vxJobResult result;
    for (const vxOpenDictionary& dictionary : openDictionaries) {
        // A failure does not end the loop: the other dictionaries still get their closing tag. The
        // first failure is returned and the further ones go to the later list, if there is one.
        const vxJobResult closed = AppendText(dictionary.path, kDictionaryClosing);
        if (closed)
            continue;
        if (result.ok)
            result = closed;
        else if (later)
            later->push_back(closed);
    }
    // With the list empty, a second call appends no second closing tag.
    openDictionaries.clear();
    return result;
}
