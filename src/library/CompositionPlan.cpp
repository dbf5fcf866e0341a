/*
 * Settles which files make up a composed icon, then loads and prepares them as XML documents that
 * later text output can be built from. VxMakeCompositionPlan first asks VxPlanCompositionFiles for
 * the paths and the offset, then edits the icon, overlay and mask of the plan in place. The order
 * of its steps carries meaning: customisation, gradient gathering, removal of undrawn elements,
 * enlargement and finally the cut each work on what the step before left. A false result leaves
 * the plan partly filled, so it must then not be used.
 */
#include "library/CompositionPlan.h"

#include "app/FilePaths.h"
#include "library/GeometricCut.h"
#include "library/IconFileNames.h"
#include "library/IconsetInfo.h"
#include "library/IconsetInfoCache.h"
#include "library/OverlayLayers.h"
#include "library/SvgLoadFailure.h"
#include "library/SvgIconComposition.h"
#include "library/SvgLoading.h"
#include "library/SvgRescaling.h"
#include "library/SvgXmlEdit.h"
#include "render/IconFileTypes.h"

namespace {

// Library drawings are stored at ten times the icon's pixel size; plain SVG
// icons are enlarged to match.
constexpr double kDrawingScale = 10.0;

// A plain SVG icon is enlarged tenfold after its gradients were gathered:
// gradients in drawing coordinates must follow the same enlargement (box
// fractions stay as they are).
void EnlargeGradients(ArrayOfGradients& gradients, double factor)
{
    for (size_t i = 0; i < gradients.GetCount(); ++i)
        gradients[i].Scale(factor);
}

void LoadIconGradients(vxCompositionPlan& plan, vxGradientFrame frame)
{
    switch (frame) {
    case vxGradientFrame::Composed:
        LoadSvgGradients(&plan.icon, plan.gradients, wxString(), nullptr);
        // Library drawings already hold coordinates at ten times the size. A plain SVG gradient
        // point at 3 becomes 30 here, matching the enlargement its drawing only gets later in
        // VxMakeCompositionPlan.
        if (!plan.files.iconIsVxvi)
            EnlargeGradients(plan.gradients, kDrawingScale);
        return;
    case vxGradientFrame::AsStored:
        LoadSvgGradients(&plan.icon, plan.gradients, wxString(), nullptr);
        return;
    }
}

} // namespace

vxCompositionFiles VxPlanCompositionFiles(const wxString& iconPath, const wxString& overlayPath,
                                          int corner, int overlayOffset, bool rasterFiles,
                                          vxOverlayPresence presence)
{
    vxCompositionFiles files;
    files.icon = iconPath;
    // Decided from the path passed in, before a variant may take its place in files.icon.
    files.iconIsVxvi = DetermineImageType(iconPath) == vxIMAGE_TYPE_VXVI;

    wxString overlay = overlayPath;
    SetOverlayNameFromPos(overlay, corner);
    // Named trusts the name alone and skips the disk check; FileExists also drops an overlay that
    // has a name but no file.
    const bool present = presence == vxOverlayPresence::Named ? !overlay.empty()
                                                              : !overlay.empty() && VxFileExists(overlay);
    // Without an overlay the mask, the variant and the offset all keep their defaults, so the icon
    // is composed alone and unshifted.
    if (!present)
        return files;
    files.overlay = overlay;

    // A drawing type without masks would name the overlay itself.
    const wxString mask = VxOverlayMaskFileName(overlay, rasterFiles);
    if (mask != overlay && VxFileExists(mask))
        files.mask = mask;
    const wxString variant = VxOverlayVariantFileName(iconPath, rasterFiles);
    // A name equal to the icon's own path means there is no separate variant, so it must not count
    // as one.
    files.variantUsed = variant != iconPath && VxFileExists(variant);
    if (files.variantUsed)
        files.icon = variant;
    // Plain SVG icons keep their place: only library drawings are made to
    // step away from a badge.
    if (files.iconIsVxvi)
        files.offset = VxIconOffsetUnderOverlay(corner, files.variantUsed, overlayOffset);
    return files;
}

bool VxMakeCompositionPlan(vxCompositionPlan& plan, const wxString& iconPath,
                           const wxString& overlayPath, const vxIconCustomization& customization,
                           bool cutGeometrically, vxGradientFrame gradientFrame)
{
    const std::shared_ptr<const vxIconsetInfo> info = VxIconsetInfoOfIcon(iconPath);
    // A mode of -1 leaves the choice to the icon set. The resolved mode is used for the icon and
    // the overlay alike.
    plan.colorizeMode =
        customization.ColorizeMode == -1 ? info->Colorization : customization.ColorizeMode;
    // An overlay whose file does not exist is dropped here rather than making the plan fail; only
    // files that were found can fail to load below.
    plan.files = VxPlanCompositionFiles(iconPath, overlayPath, customization.StockOverlayPos,
                                        customization.OverlayOffset, false);
    const vxCompositionFiles& files = plan.files;

    if (!VxLoadSvgSource(files.icon, &plan.icon))
        return false;
    // Taken before undrawn elements are removed, so it describes the drawing as loaded and not
    // what remains of it.
    plan.iconHasChildren = plan.icon.GetRoot() && SvgHasChildren(plan.icon.GetRoot());
    // A plain SVG is still at its nominal size at this point, hence factor 1; it is enlarged
    // further down. A library drawing needs the factor 10 at once.
    VxApplyCustomizationPasses(plan.icon, customization, files.iconIsVxvi ? kDrawingScale : 1.0,
                               customization.Colorize, customization.ColorizeColor,
                               plan.colorizeMode);
    LoadIconGradients(plan, gradientFrame);
    // Gradients are gathered first: one defined inside a hidden group still
    // paints what refers to it.
    VxRemoveUndrawnElements(plan.icon.GetRoot());

    // The overlay's gradients keep the colours it is drawn with.
    if (!files.overlay.empty()) {
        if (!VxLoadSvgSource(files.overlay, &plan.overlay))
            return false;
        // Must run before the overlay is customised, whereas the icon's gradients are gathered
        // after its customisation. The suffix keeps equal ids of the two drawings apart in the
        // shared list.
        LoadSvgGradients(&plan.overlay, plan.gradients, "_OV", nullptr);
        VxApplyCustomizationPasses(plan.overlay, customization, VxStrokeFactorForFile(files.overlay),
                                   customization.ColorizeOverlay,
                                   customization.ColorizeOverlayColor, plan.colorizeMode);
        VxRemoveUndrawnElements(plan.overlay.GetRoot());
    }
    if (!files.mask.empty()) {
        if (!VxLoadSvgSource(files.mask, &plan.mask))
            return false;
        VxRemoveUndrawnElements(plan.mask.GetRoot());
    }

    // Comes after the gradients were gathered, which is why those are scaled separately, and
    // before the cut, whose offset is in enlarged units.
    if (!files.iconIsVxvi)
        TransformSvgResize(&plan.icon, kDrawingScale);

    const bool withMask = !files.mask.empty();
    // Flattening runs even without a mask: noMask has no root, so shapes become moved paths and
    // nothing is clipped away. The offset is scaled to drawing units, so (-2, 1) becomes (-20,
    // 10).
    if (customization.FlattenToPaths || (cutGeometrically && !files.overlay.empty() && withMask)) {
        wxXmlDocument noMask;
        const vxGeometricCut cut = VxApplyGeometricCut(
            &plan.icon, withMask ? &plan.mask : &noMask,
            wxPoint(int(files.offset.x * kDrawingScale), int(files.offset.y * kDrawingScale)));
        if (cut == vxGeometricCut::IconRefused || cut == vxGeometricCut::MaskRefused) {
            // The refused file is recorded so that the failure names the right drawing; a refused
            // icon is already half cut and cannot be used any more.
            VxNoteSvgLoadFailure(cut == vxGeometricCut::IconRefused ? files.icon : files.mask,
                                 kVxTooManyCrossingsReason);
            return false;
        }
        // NotCut is no failure: the plan succeeds with cutDone false, and the icon still has to be
        // clipped and moved by whoever writes the text.
        plan.cutDone = cut == vxGeometricCut::Cut;
    }
    return true;
}

bool VxReadSvgViewBox(const wxXmlNode* root, double numbers[4])
{
    // The caller's array is written only on success.
    vxSvgViewBox box;
    if (!VxReadSvgDrawingBox(root, box))
        return false;
    numbers[0] = box.x;
    numbers[1] = box.y;
    numbers[2] = box.width;
    numbers[3] = box.height;
    return true;
}
