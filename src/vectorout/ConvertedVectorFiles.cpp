// PostScript, EPS and PDF files of a generation job: each variant is composed
// into a temporary SVG of its own, which the vector converter turns into a
// temporary output beside it; only a complete output replaces the file named
// after the job. Temporary files never take a name a user's file could have.

#include <cstdio>
#include <string>
#include <vector>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/FilePaths.h"
#include "app/OptionGlobals.h"
#include "export/IconGenerationJob.h"
#include "library/SvgIconComposition.h"
#include "vectorout/OutputNames.h"
#include "vectorout/SvgIconFiles.h"
#include "vectorout/VectorConverter.h"

namespace {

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
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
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

bool CreateConvertedVariant(const vxIconGenerationJob& job, const wxString& iconFile,
                            const wxString& overlayFile, const wxString& folder, const wxString& type)
{
    const wxString text =
        CreateSVGIconString(iconFile, overlayFile, job.customization, gbApplyOverlaysWithoutMasks);
    if (text.empty())
        return false;
    const wxString base =
        VxVectorOutputBaseName(job.name, iconFile, overlayFile, job.customization.StockOverlayPos);
    const wxString target = VxVectorOutputPath(folder, base, "." + type);
    if (target.empty())
        return false;

    TemporaryFile svg(folder, ".svg");
    if (!svg.IsOk() || !VxWriteUtf8TextFile(svg.Path(), text))
        return false;
    TemporaryFile output(folder, "." + std::string(type.utf8_str()));
    if (!output.IsOk())
        return false;
    if (!VxConvertSvgFile(gsInkscapeExePathname, svg.Path(), type, output.Path()))
        return false;
    return output.MoveTo(target);
}

bool CreateConvertedFiles(const vxIconGenerationJob& job, const wxString& folder, const wxString& type)
{
    if (job.smallIconFile.empty())
        return CreateConvertedVariant(job, job.iconFile, job.overlayFile, folder, type);

    const wxString largeFolder = VxVariantFolder(folder, true);
    if (!VxEnsureFolderExists(largeFolder)) {
        vxLastErrorCode = 1;
        return false;
    }
    if (!CreateConvertedVariant(job, job.iconFile, job.overlayFile, largeFolder, type))
        return false;

    const wxString smallFolder = VxVariantFolder(folder, false);
    if (!VxEnsureFolderExists(smallFolder)) {
        vxLastErrorCode = 1;
        return false;
    }
    return CreateConvertedVariant(job, job.smallIconFile, job.smallOverlayFile, smallFolder, type);
}

} // namespace

bool vxIconGenerationJob::CreatePS(const wxString& folder)
{
    return CreateConvertedFiles(*this, folder, "ps");
}

bool vxIconGenerationJob::CreateEPS(const wxString& folder)
{
    return CreateConvertedFiles(*this, folder, "eps");
}

bool vxIconGenerationJob::CreatePDF(const wxString& folder)
{
    return CreateConvertedFiles(*this, folder, "pdf");
}
