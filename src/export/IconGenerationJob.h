#pragma once

// One icon to generate and the owning list of them. The record belongs to the
// export pipeline; its per-format writer operations are defined by the vector
// writers (vectorout/) and the raster writers (rasterout/), which include only
// this header. It includes nothing above the icon library layer.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include <wx/image.h>
#include <wx/string.h>

#include "export/GenerationState.h"
#include "library/IconCustomization.h"

class vxIconGenerationJob {
public:
    vxIconGenerationJob(const wxString& name, const wxString& iconFile, const wxString& overlayFile,
                        const wxString& smallIconFile, const wxString& smallOverlayFile,
                        const vxIconCustomization& customization)
        : name(name), iconFile(iconFile), overlayFile(overlayFile), smallIconFile(smallIconFile),
          smallOverlayFile(smallOverlayFile), customization(customization)
    {
    }
    vxIconGenerationJob(const vxIconGenerationJob&) = default;
    vxIconGenerationJob& operator=(const vxIconGenerationJob&) = default;
    ~vxIconGenerationJob() = default;

    // Vector writers.
    bool CreateSVG(const wxString& folder);
    bool CreateXAML(const wxString& folder, int jobIndex, int jobCount);
    bool CreatePS(const wxString& folder);
    bool CreateEPS(const wxString& folder);
    bool CreatePDF(const wxString& folder);
    bool CreateFontIcons(const wxString& folder);

    // Raster writers; rasterKind 1 PNG, 2 BMP with alpha, 3 BMP 24 bits, 4 JPEG.
    bool CreateRaster(const wxString& folder, int rasterKind);
    bool CreateICO(const wxString& folder);
    bool CreateICNS(const wxString& folder);

    wxString name;             // base name of every output file, no folder or extension
    wxString iconFile;         // large icon (".vxvi" or SVG)
    wxString overlayFile;      // large overlay, unpositioned name; empty without overlay
    wxString smallIconFile;    // empty when the set has no small variant
    wxString smallOverlayFile; // empty without overlay or small variant
    vxIconCustomization customization;

    // Filled and reused by the raster writers only.
    wxImage smallSourceRender;
    wxImage largeSourceRender;
    wxImage largeRender1024;

    // Paths of the SVG files last written per variant (read by the icon-font step).
    wxString largeGlyphFile;
    wxString smallGlyphFile;
};

// Owning list of jobs: Add takes ownership of a heap-allocated job.
class ArrayOfJobs {
public:
    void Add(vxIconGenerationJob* job) { m_jobs.emplace_back(job); }
    size_t GetCount() const { return m_jobs.size(); }
    bool IsEmpty() const { return m_jobs.empty(); }
    vxIconGenerationJob& Item(size_t index) const { return *m_jobs[index]; }
    vxIconGenerationJob& operator[](size_t index) const { return *m_jobs[index]; }
    // Deletes every job.
    void Clear() { m_jobs.clear(); }
    void Empty() { m_jobs.clear(); }

private:
    std::vector<std::unique_ptr<vxIconGenerationJob>> m_jobs;
};

// Written by the raster writers: saves the image strips that the jobs of one
// raster driver run pasted into gpImageStripNormal, gpImageStripHot and
// gpImageStripDisabled, as files of the raster kind (as for CreateRaster) in
// the folder. The raster drivers call it once, after the last job was
// written, so a failure of that job does not lose the strips.
bool vxSaveImageStrips(const wxString& folder, int rasterKind);
