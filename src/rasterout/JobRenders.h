#pragma once

// Composed raster images of a generation job at one requested size, served
// from the job's renders at a large size (small source, large source, the
// 1024 pixel render) or rendered directly for the largest sizes.

#include <wx/image.h>
#include <wx/string.h>

#include "export/IconGenerationJob.h"

// Which render serves a size.
enum class vxRenderSource { SmallSource, LargeSource, Render1024, Direct };

// Nominal sizes of a job's icons: the measured width of the large icon and
// of the small icon (0 when there is none or it cannot be measured), in icon
// pixels, the ".vxvi" drawing factor of ten taken out.
struct vxNominalSizes {
    int large = 0;
    int small = 0;
};
vxNominalSizes vxMeasureJobIcons(const wxString& iconFile, const wxString& smallIconFile);

// The pixel size of a job's kept source: ten times the icon's nominal size
// (source10), but no more than the larger of 1024 and four times the largest
// size the job's plan asks for, nor than the largest square canvas, so that
// an icon with a large view box (its nominal size) is neither drawn far
// larger than needed nor beyond the canvas.
int vxKeptSourceSize(int source10, int largestSize);

// Whether an image of size x size pixels can be drawn at all (within the
// canvas limits), and the reason a size that cannot is refused with ("the
// icon cannot be drawn at 9000 x 9000 pixels"). Only that size is refused:
// the drawing's other sizes are drawn.
bool vxRasterSizeDrawable(int size);
wxString vxRasterSizeRefusal(int size);

// The source of a file size (scale percentage 0: fixed and custom sizes).
// largeSource10 is the large source's pixel size (ten times the nominal size,
// capped by vxKeptSourceSize).
vxRenderSource vxRasterIconSource(bool hasSmall, bool smallPass, int scalePercent, int size,
                                  int largeSource10);
// The source of an ICO or ICNS entry.
vxRenderSource vxRasterImageSource(bool hasSmall, bool fromSmall, int size);

// Composes the job's image at size x size from the source (its render kept
// for reuse); smallSource10 and largeSource10 are ten times the nominal sizes
// of the small and large icons, largestSize the largest size of the job's
// plan (the sources are capped by vxKeptSourceSize). Invalid when the icon
// cannot be rendered. Without renderUsedAgain (no other size of the job's
// plan may take the same render) the render is kept only where the run's
// renders fit the cache (vxRenderCacheHoldsRun).
wxImage vxComposeJobImage(const vxIconGenerationJob& job, wxString icon, wxString overlay,
                          wxString smallIcon, wxString smallOverlay, int position,
                          int overlayOffset, vxRenderSource source, int size,
                          int smallSource10, int largeSource10, int largestSize,
                          bool renderUsedAgain);

// The file of one size, or the job's cell of the slot's image strip (handed
// back in output), with hot and disabled variants when the request asks for
// them. A failure at the first step that fails.
// largestSize: the largest size of the job's plan; renderUsedAgain: whether
// the plan has other sizes (see vxComposeJobImage).
vxJobResult CreateRasterIcon(const vxGenerationRequest& request, vxIconGenerationJob& job,
                             wxString name, wxString icon, wxString overlay, wxString smallIcon,
                             wxString smallOverlay, int position, wxString folder, int size,
                             vxRasterKind kind, bool smallPass, int stripSlot, int scalePercent,
                             int overlayOffset, int largestSize, bool renderUsedAgain,
                             vxJobOutput& output);

// A new composed image for the ICO and ICNS lists, owned by the caller; null
// when the composition failed. largestSize: the largest size of the list.
wxImage* CreateRasterImage(vxIconGenerationJob& job, wxString icon, wxString overlay,
                           wxString smallIcon, wxString smallOverlay, int position, int size,
                           bool fromSmall, int overlayOffset, int largestSize);
