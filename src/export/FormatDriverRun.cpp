// The driver loop shared by every format and the run over the formats in
// their fixed order; both take the writer from the caller.

#include <memory>

#include <wx/fileconf.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>

#include "app/FilePaths.h"
#include "app/OptionGlobals.h"
#include "export/ExportOptions.h"
#include "export/FormatDrivers.h"
#include "export/IconGenerationJob.h"
#include "export/JobWriter.h"

namespace {

bool IsRasterFormat(vxOutputFormat format)
{
    return vxGetOutputFormatInfo(format).rasterKind != 0;
}

// The strip arrays of one raster driver run: allocated before the job loop,
// published in the strip globals for the raster writer, and released (the
// globals cleared) whichever way the driver ends.
class ImageStripArrays {
public:
    explicit ImageStripArrays(int jobCount)
    {
        const size_t slots = static_cast<size_t>(vxImageStripSlotCount());
        m_normal.reset(new wxImage[slots]);
        m_hot.reset(new wxImage[slots]);
        m_disabled.reset(new wxImage[slots]);
        gpImageStripNormal = m_normal.get();
        gpImageStripHot = m_hot.get();
        gpImageStripDisabled = m_disabled.get();
        giImageStripCount = jobCount;
        giImageStripIndex = 0;
    }
    ~ImageStripArrays()
    {
        gpImageStripNormal = nullptr;
        gpImageStripHot = nullptr;
        gpImageStripDisabled = nullptr;
    }
    ImageStripArrays(const ImageStripArrays&) = delete;
    ImageStripArrays& operator=(const ImageStripArrays&) = delete;

private:
    std::unique_ptr<wxImage[]> m_normal;
    std::unique_ptr<wxImage[]> m_hot;
    std::unique_ptr<wxImage[]> m_disabled;
};

// One progress step after a job: false when the user confirmed cancelling.
bool ProgressStep(vxGenerationProgress* progress, int counter, const wxString& message,
                  bool* continueGeneration)
{
    if (progress == nullptr)
        return true;
    *continueGeneration = progress->Update(counter, message);
    if (*continueGeneration)
        return true;
    const int answer = progress->Ask(_("Do you really want to cancel icon generation?"),
                                     wxYES_NO | wxICON_EXCLAMATION);
    if (answer == wxYES)
        return false;
    *continueGeneration = true;
    progress->Resume();
    return true;
}

} // namespace

bool vxRunFormatDriver(vxOutputFormat format, vxJobWriter& writer, ArrayOfJobs* jobs,
                       wxString folder, bool subFolder, vxGenerationProgress* progress,
                       wxString* message, int* counter, bool* continueGeneration)
{
    // Callers always pass the progress state; stand-ins keep a careless call
    // from touching null.
    wxString localMessage;
    int localCounter = 0;
    bool localContinue = true;
    if (message == nullptr)
        message = &localMessage;
    if (counter == nullptr)
        counter = &localCounter;
    if (continueGeneration == nullptr)
        continueGeneration = &localContinue;

    const vxOutputFormatInfo& info = vxGetOutputFormatInfo(format);
    wxString formatFolder = folder;
    if (subFolder)
        formatFolder += wxString("/") + info.subFolder;
    if (!VxEnsureFolderExists(formatFolder)) {
        vxLastErrorCode = 1;
        return false;
    }

    const int jobCount = jobs != nullptr ? static_cast<int>(jobs->GetCount()) : 0;
    const bool strips = IsRasterFormat(format) && gbSaveAsImageStrips;
    std::unique_ptr<ImageStripArrays> stripArrays;
    if (strips)
        stripArrays = std::make_unique<ImageStripArrays>(jobCount);

    int written = 0;
    for (int i = 0; i < jobCount; ++i) {
        if (IsRasterFormat(format))
            giImageStripIndex = i;
        writer.WriteJob(jobs->Item(i), format, formatFolder, i, jobCount);
        ++written;
        if (!ProgressStep(progress, *counter, *message, continueGeneration))
            break;
        ++*counter;
    }

    // The strips are complete once the last job was written, also when the
    // user cancelled right after it.
    if (strips && jobCount > 0 && written == jobCount)
        writer.SaveImageStrips(format, formatFolder);
    return true;
}

vxGenerationOutcome vxRunFormatDrivers(ArrayOfJobs* jobs, const wxString& folder,
                                       vxGenerationProgress* progress, vxJobWriter& writer,
                                       vxFormatDriver fontDriver)
{
    const bool subFolders = CalcNumOperationsGeneration() >= 2;
    const wxString prefix = _("Icon Generation In Progress, Please Wait...\n");
    wxString message;
    int counter = 0;
    bool continueGeneration = true;

    for (size_t i = 0; i < kVxOutputFormatCount; ++i) {
        const vxOutputFormatInfo& info = vxGetOutputFormatInfo(i);
        // The raster file details are read here in every run, whether or not
        // a BMP format is chosen.
        if (info.format == vxOutputFormat::BMP24)
            VxReadImageOptions(gAppConfig);
        if (!vxFormatWillRun(info.format))
            continue;
        message = prefix + wxGetTranslation(info.label);
        if (progress != nullptr)
            progress->Update(counter, message);
        bool ok;
        if (info.format == vxOutputFormat::FONT)
            ok = fontDriver != nullptr && fontDriver(jobs, folder, subFolders, progress, &message,
                                                     &counter, &continueGeneration);
        else
            ok = vxRunFormatDriver(info.format, writer, jobs, folder, subFolders, progress,
                                   &message, &counter, &continueGeneration);
        if (!ok)
            return vxGenerationOutcome::Failed;
        if (!continueGeneration)
            return vxGenerationOutcome::Cancelled;
    }
    return vxGenerationOutcome::Completed;
}
