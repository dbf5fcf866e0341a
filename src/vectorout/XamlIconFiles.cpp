#include "vectorout/XamlIconFiles.h"

#include <algorithm>
#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/filename.h>

#include "app/FilePaths.h"
#include "app/OptionGlobals.h"
#include "export/GenerationState.h"
#include "export/IconGenerationJob.h"
#include "vectorout/OutputNames.h"
#include "vectorout/SvgIconFiles.h"
#include "vectorout/XamlIconText.h"

namespace {

const char* const kDictionaryOpening =
    "<ResourceDictionary xmlns=\"http://schemas.microsoft.com/winfx/2006/xaml/presentation\"\n"
    "                    xmlns:x=\"http://schemas.microsoft.com/winfx/2006/xaml\">\n";
const char* const kDictionaryClosing = "\n</ResourceDictionary>\n";

// Dictionaries the running generation has opened, in the order it opened
// them. The jobs of one run come one after another on the main thread; the
// run with job index 0 starts a new list and the last job closes them all,
// so every dictionary is well-formed whatever the last job composed.
std::vector<wxString>& OpenDictionaries()
{
    static std::vector<wxString> dictionaries;
    return dictionaries;
}

wxString EscapeAttribute(wxString text)
{
    text.Replace("&", "&amp;");
    text.Replace("<", "&lt;");
    text.Replace(">", "&gt;");
    text.Replace("\"", "&quot;");
    return text;
}

wxString NameWithoutExtension(const wxString& path)
{
    wxString name;
    wxFileName::SplitPath(path, nullptr, &name, nullptr);
    return name;
}

// Appends the bytes to an existing file; a failed write cuts the file back
// to where it was, so no partial entry is left.
bool AppendBytes(const wxString& path, const char* data, size_t length)
{
    const int fd = ::open(path.fn_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        return false;
    }
    size_t written = 0;
    while (written < length) {
        const ssize_t n = ::write(fd, data + written, length - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += size_t(n);
    }
    bool ok = written == length;
    if (!ok && ::ftruncate(fd, info.st_size) != 0) {
        // Nothing more can be done; the write is reported failed.
    }
    if (::close(fd) != 0)
        ok = false;
    return ok;
}

bool AppendText(const wxString& path, const wxString& text)
{
    const wxScopedCharBuffer bytes = text.utf8_str();
    return AppendBytes(path, bytes.data(), bytes.length());
}

bool AddDictionaryEntry(const vxIconGenerationJob& job, const wxString& folder, bool large,
                        const wxString& iconFile, const wxString& overlayFile)
{
    const wxString path = folder + "/" +
                          (large ? "icons.large.resource.dictionary.xaml"
                                 : "icons.small.resource.dictionary.xaml");
    const wxString text =
        gbVectorXamlGeometry
            ? CreateXAMLGeometryIconString(iconFile, overlayFile, job.customization,
                                           gbApplyOverlaysWithoutMasks)
            : CreateXAMLIconString(iconFile, overlayFile, job.customization,
                                   gbApplyOverlaysWithoutMasks);
    if (text.empty())
        return false;

    std::vector<wxString>& open = OpenDictionaries();
    if (std::find(open.begin(), open.end(), path) == open.end()) {
        if (!VxWriteUtf8TextFile(path, kDictionaryOpening))
            return false;
        open.push_back(path);
    }
    return AppendText(path, VxXamlDictionaryEntry(text, VxXamlResourceKey(job, large)));
}

bool CloseDictionaries()
{
    bool ok = true;
    for (const wxString& path : OpenDictionaries())
        ok = AppendText(path, kDictionaryClosing) && ok;
    OpenDictionaries().clear();
    return ok;
}

bool CreateVariant(vxIconGenerationJob& job, const wxString& folder, bool large)
{
    const wxString& iconFile = large ? job.iconFile : job.smallIconFile;
    const wxString& overlayFile = large ? job.overlayFile : job.smallOverlayFile;
    if (gbVectorXamlDictionary)
        return AddDictionaryEntry(job, folder, large, iconFile, overlayFile);
    return VxCreateXAMLIcon(job, job.name, iconFile, overlayFile, folder);
}

bool CreateVariants(vxIconGenerationJob& job, const wxString& folder)
{
    if (job.smallIconFile.empty())
        return CreateVariant(job, folder, true);

    const wxString largeFolder = VxVariantFolder(folder, true);
    if (!VxEnsureFolderExists(largeFolder)) {
        vxLastErrorCode = 1;
        return false;
    }
    if (!CreateVariant(job, largeFolder, true))
        return false;
    const wxString smallFolder = VxVariantFolder(folder, false);
    if (!VxEnsureFolderExists(smallFolder)) {
        vxLastErrorCode = 1;
        return false;
    }
    return CreateVariant(job, smallFolder, false);
}

} // namespace

wxString VxXamlResourceKey(const vxIconGenerationJob& job, bool large)
{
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
    text.Replace("\n", "\n    ");
    text.Replace("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", wxString());
    const wxString keyAttribute = "x:Key=\"" + EscapeAttribute(key) + "\"";
    text.Replace("x:Key=\"icon\"", keyAttribute);
    text.Replace("xmlns=\"http://schemas.microsoft.com/winfx/2006/xaml/presentation\"",
                 keyAttribute);
    return text;
}

bool VxCreateXAMLIcon(const vxIconGenerationJob& job, wxString name, wxString iconFile,
                      wxString overlayFile, wxString folder)
{
    // Per-icon files are always Canvas XAML.
    const wxString text = CreateXAMLIconString(iconFile, overlayFile, job.customization,
                                               gbApplyOverlaysWithoutMasks);
    if (text.empty())
        return false;
    const wxString base =
        VxVectorOutputBaseName(name, iconFile, overlayFile, job.customization.StockOverlayPos);
    const wxString path = VxVectorOutputPath(folder, base, ".xaml");
    if (path.empty())
        return false;
    return VxWriteUtf8TextFile(path, text);
}

bool vxIconGenerationJob::CreateXAML(const wxString& folder, int jobIndex, int jobCount)
{
    if (jobIndex == 0)
        OpenDictionaries().clear();
    bool ok = CreateVariants(*this, folder);
    if (jobIndex == jobCount - 1)
        ok = CloseDictionaries() && ok;
    return ok;
}
