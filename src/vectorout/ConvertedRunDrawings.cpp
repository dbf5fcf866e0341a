// PostScript, EPS and PDF runs: every job composes its drawings on its own,
// and the vector converter turns the run's drawings into files after the
// run's last job, with one converter process per worker over its share of
// the drawings instead of one per drawing. Only a drawing the converter made
// a file for replaces the file named after the job.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/FilePaths.h"
#include "app/ReplacingFile.h"
#include "export/IconGenerationJob.h"
#include "library/SvgIconComposition.h"
#include "platform/TerminationSignals.h"
#include "vectorout/OutputNames.h"
#include "vectorout/SvgIconFiles.h"
#include "vectorout/VectorConverter.h"

namespace {

// Fewer drawings than this per process are not worth a process of their own.
constexpr size_t kDrawingsPerProcess = 8;

vxJobResult ComposeDrawing(const vxGenerationRequest& request, const vxIconGenerationJob& job,
                           const wxString& iconFile, const wxString& overlayFile,
                           const wxString& folder, const wxString& type, vxJobOutput& output)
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
    vxConverterDrawing drawing;
    drawing.text = text;
    drawing.target = target;
    output.ClaimFile(target);
    output.drawings.push_back(drawing);
    return vxJobResult::Success();
}

// A new private folder inside the output folder for the run's drawings and
// the converter's files, removed with the object.
class WorkFolder {
public:
    explicit WorkFolder(const wxString& folder)
    {
        // The process number lets a later run tell this folder, left behind
        // by a run that was killed, from one a running run still uses.
        std::string pattern = std::string(folder.utf8_str()) + "/.emblemist-" +
                              std::to_string(static_cast<long>(::getpid())) + "-XXXXXX";
        // A relative folder starting with "-" must not read as an option.
        if (!pattern.empty() && pattern[0] != '/')
            pattern = "./" + pattern;
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (::mkdtemp(buffer.data()))
            m_path = wxString::FromUTF8(buffer.data());
    }
    ~WorkFolder()
    {
        if (!m_path.empty())
            vxRemoveFolder(m_path);
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;
    bool IsOk() const { return !m_path.empty(); }
    wxString File(size_t index, const wxString& extension) const
    {
        return m_path + wxString::Format("/%zu.", index) + extension;
    }

private:
    wxString m_path;
};

bool IsNonEmptyFile(const wxString& path)
{
    struct stat info;
    return ::stat(path.utf8_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0;
}

// Converts the drawings first to last - 1 of the work folder in one process;
// when that process fails as a whole, each drawing again in a process of its
// own, so that one drawing the converter cannot take costs only its file.
void ConvertShare(const wxString& program, const wxString& type, const WorkFolder& work,
                  size_t first, size_t last, std::vector<char>& made)
{
    std::vector<wxString> drawings;
    for (size_t i = first; i < last; ++i)
        if (made[i] == 0)
            drawings.push_back(work.File(i, "svg"));
    if (drawings.empty())
        return;
    const vxConverterRun run = VxRunVectorConverterOnFiles(program, type, drawings);
    if (run.started && run.exitCode == 0) {
        for (size_t i = first; i < last; ++i)
            if (made[i] == 0 && IsNonEmptyFile(work.File(i, type)))
                made[i] = 1;
        return;
    }
    // A run asked to end converts nothing more.
    if (VxTerminationSignal() != 0)
        return;
    for (size_t i = first; i < last; ++i) {
        if (made[i] != 0)
            continue;
        const wxString output = work.File(i, type);
        std::remove(output.utf8_str());
        if (VxConvertSvgFile(program, work.File(i, "svg"), type, output))
            made[i] = 1;
    }
}

} // namespace

vxJobResult VxComposeConvertedDrawings(const vxGenerationRequest& request,
                                       const vxIconGenerationJob& job, const wxString& folder,
                                       const wxString& type, vxJobOutput& output)
{
    if (job.smallIconFile.empty())
        return ComposeDrawing(request, job, job.iconFile, job.overlayFile, folder, type, output);

    // The small drawing is composed also when the large one was not: each
    // file not written is named.
    vxJobResult result = vxJobResult::Success();
    const wxString largeFolder = VxVariantFolder(folder, true);
    output.KeepFailure(result, VxEnsureFolderExists(largeFolder)
                                   ? ComposeDrawing(request, job, job.iconFile, job.overlayFile,
                                                    largeFolder, type, output)
                                   : vxJobResult::FolderFailure(largeFolder));
    // A drawing that cannot be used stops the job, as in the other writers.
    if (result.drawing)
        return result;
    const wxString smallFolder = VxVariantFolder(folder, false);
    output.KeepFailure(result, VxEnsureFolderExists(smallFolder)
                                   ? ComposeDrawing(request, job, job.smallIconFile,
                                                    job.smallOverlayFile, smallFolder, type, output)
                                   : vxJobResult::FolderFailure(smallFolder));
    return result;
}

void VxConvertRunDrawings(const vxGenerationRequest& request, const wxString& folder,
                          const wxString& type, const std::vector<vxConverterDrawing>& drawings,
                          int workers, std::vector<vxJobResult>& results,
                          std::vector<std::vector<vxJobResult>>* later)
{
    if (drawings.empty())
        return;
    std::vector<char> made(drawings.size(), 0);
    std::vector<char> written(drawings.size(), 0);
    WorkFolder work(folder);
    if (work.IsOk()) {
        for (size_t i = 0; i < drawings.size(); ++i)
            written[i] = VxWriteUtf8TextFile(work.File(i, "svg"), drawings[i].text) ? 1 : 2;
        // Drawings that could not be written count as done (and failed).
        for (size_t i = 0; i < drawings.size(); ++i)
            if (written[i] == 2)
                made[i] = 2;

        const size_t shares = std::max<size_t>(
            1, std::min<size_t>(size_t(std::max(1, workers)),
                                (drawings.size() + kDrawingsPerProcess - 1) / kDrawingsPerProcess));
        const size_t perShare = (drawings.size() + shares - 1) / shares;
        // Each share its own copies of the strings: the toolkit's strings
        // keep their last conversion to bytes inside, so one string converted
        // on two threads at once is written by both.
        struct ShareStrings {
            wxString program, type;
        };
        std::vector<ShareStrings> strings;
        for (size_t s = 1; s < shares; ++s)
            strings.push_back({wxString(request.converterProgram.wc_str()), wxString(type.wc_str())});
        std::vector<std::thread> threads;
        for (size_t s = 1; s < shares; ++s) {
            const size_t first = std::min(drawings.size(), s * perShare);
            const size_t last = std::min(drawings.size(), first + perShare);
            const ShareStrings& own = strings[s - 1];
            threads.emplace_back([&, first, last] { ConvertShare(own.program, own.type, work, first, last, made); });
        }
        ConvertShare(request.converterProgram, type, work, 0, std::min(drawings.size(), perShare),
                     made);
        for (std::thread& thread : threads)
            thread.join();
    }

    // In job order: every drawing made is kept; a job's first drawing that
    // failed fails the job, and its later ones are handed back, so every
    // file not written is named.
    for (size_t i = 0; i < drawings.size(); ++i) {
        const vxConverterDrawing& drawing = drawings[i];
        const int job = drawing.jobIndex;
        if (job < 0 || size_t(job) >= results.size())
            continue;
        vxJobResult failure;
        if (!work.IsOk() || written[i] != 1)
            failure = vxJobResult::Failure(drawing.target, "the temporary drawing cannot be written");
        else if (made[i] != 1)
            failure = vxJobResult::Failure(drawing.target, "the vector converter made no file");
        else if (std::rename(work.File(i, type).utf8_str(), drawing.target.utf8_str()) != 0)
            failure = vxJobResult::Failure(drawing.target, VxWriteErrorReason(errno));
        if (failure)
            continue;
        if (results[size_t(job)])
            results[size_t(job)] = failure;
        else if (later != nullptr && size_t(job) < later->size())
            (*later)[size_t(job)].push_back(failure);
    }
}
