// PostScript, EPS and PDF files of a generation job: each variant is composed
// into a temporary SVG of its own, which the vector converter turns into a
// temporary output beside it; only a complete output replaces the file named
// after the job. Temporary files never take a name a user's file could have.

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/FilePaths.h"
#include "app/ReplacingFile.h"
#include "export/IconGenerationJob.h"
#include "library/SvgIconComposition.h"
#include "vectorout/OutputNames.h"
#include "vectorout/SvgIconFiles.h"
#include "vectorout/VectorConverter.h"

namespace {

// The process's umask, read without setting it: setting it, even for a
// moment, would change the files other threads create meanwhile.
mode_t ProcessUmask()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    unsigned mask = 022;
    if (status != nullptr) {
        char line[256];
        while (std::fgets(line, sizeof line, status) != nullptr)
            if (std::sscanf(line, "Umask: %o", &mask) == 1)
                break;
        std::fclose(status);
    }
    return mode_t(mask);
}

// A new, uniquely named empty file in the folder, removed with the object.
class TemporaryFile {
public:
    TemporaryFile(const wxString& folder, const std::string& extension)
    {
        // The process number lets a later run tell this file, left behind
        // by a run that was killed, from one a running run still uses.
        std::string pattern = std::string(folder.utf8_str()) + "/.emblemist-" +
                              std::to_string(static_cast<long>(::getpid())) + "-XXXXXX" + extension;
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        const int fd = ::mkstemps(buffer.data(), static_cast<int>(extension.size()));
        if (fd < 0)
            return;
        // The outputs are the user's files: usual permissions, not 0600.
        ::fchmod(fd, 0666 & ~ProcessUmask());
        ::close(fd);
        m_path = buffer.data();
    }
    ~TemporaryFile()
    {
        if (!m_path.empty())
            ::unlink(m_path.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool IsOk() const { return !m_path.empty(); }
    wxString Path() const { return wxString::FromUTF8(m_path); }
    // Moves the file to the target; the object no longer owns it.
    bool MoveTo(const wxString& target)
    {
        if (m_path.empty() || std::rename(m_path.c_str(), target.utf8_str()) != 0)
            return false;
        m_path.clear();
        return true;
    }

private:
    std::string m_path;
};

vxJobResult CreateConvertedVariant(const vxGenerationRequest& request,
                                   const vxIconGenerationJob& job, const wxString& iconFile,
                                   const wxString& overlayFile, const wxString& folder,
                                   const wxString& type)
{
    const wxString text = CreateSVGIconString(iconFile, overlayFile, job.customization,
                                              request.cutGeometrically);
    if (text.empty())
        return vxJobResult::DrawingFailure(iconFile, "the icon cannot be composed");
    const wxString base =
        VxVectorOutputBaseName(job.name, iconFile, overlayFile, job.customization.StockOverlayPos);
    const wxString target = VxVectorOutputPath(folder, base, "." + type);
    if (target.empty())
        return vxJobResult::Failure(base, "the name would leave the output folder");

    TemporaryFile svg(folder, ".svg");
    if (!svg.IsOk() || !VxWriteUtf8TextFile(svg.Path(), text))
        return vxJobResult::Failure(target, "the temporary drawing cannot be written");
    TemporaryFile output(folder, "." + std::string(type.utf8_str()));
    if (!output.IsOk())
        return vxJobResult::WriteFailure(target);
    if (!VxConvertSvgFile(request.converterProgram, svg.Path(), type, output.Path()))
        return vxJobResult::Failure(target, "the vector converter made no file");
    if (!output.MoveTo(target))
        return vxJobResult::Failure(target, VxWriteErrorReason(errno));
    return vxJobResult::Success();
}

vxJobResult CreateConvertedFiles(const vxGenerationRequest& request,
                                 const vxIconGenerationJob& job, const wxString& folder,
                                 const wxString& type)
{
    if (job.smallIconFile.empty())
        return CreateConvertedVariant(request, job, job.iconFile, job.overlayFile, folder, type);

    const wxString largeFolder = VxVariantFolder(folder, true);
    if (!VxEnsureFolderExists(largeFolder))
        return vxJobResult::FolderFailure(largeFolder);
    const vxJobResult large =
        CreateConvertedVariant(request, job, job.iconFile, job.overlayFile, largeFolder, type);
    if (!large)
        return large;

    const wxString smallFolder = VxVariantFolder(folder, false);
    if (!VxEnsureFolderExists(smallFolder))
        return vxJobResult::FolderFailure(smallFolder);
    return CreateConvertedVariant(request, job, job.smallIconFile, job.smallOverlayFile,
                                  smallFolder, type);
}

} // namespace

vxJobResult vxIconGenerationJob::CreatePS(const vxGenerationRequest& request,
                                          const wxString& folder)
{
    return CreateConvertedFiles(request, *this, folder, "ps");
}

vxJobResult vxIconGenerationJob::CreateEPS(const vxGenerationRequest& request,
                                           const wxString& folder)
{
    return CreateConvertedFiles(request, *this, folder, "eps");
}

vxJobResult vxIconGenerationJob::CreatePDF(const vxGenerationRequest& request,
                                           const wxString& folder)
{
    return CreateConvertedFiles(request, *this, folder, "pdf");
}
