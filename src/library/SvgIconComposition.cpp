#include "library/SvgIconComposition.h"

#include <memory>
#include <string>
#include <vector>

#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include "app/FilePaths.h"
#include "library/DarkModeColours.h"
#include "library/GeometricCut.h"
#include "library/IconFileNames.h"
#include "library/IconsetInfo.h"
#include "library/OverlayLayers.h"
#include "library/SvgGradients.h"
#include "library/SvgLoading.h"
#include "library/SvgNumberFormat.h"
#include "library/SvgRecolouring.h"
#include "library/SvgRescaling.h"
#include "library/SvgXmlEdit.h"
#include "render/IconFileTypes.h"

namespace {

// Library drawings are stored at ten times the icon's pixel size; the
// composed text is written at the pixel size.
constexpr double kOutputScale = 0.1;

// The icon root's view box at the output scale. A missing or unreadable one
// (fewer than four numbers) gives the 32 pixel box, unscaled.
vxSvgViewBox ReadOutputViewBox(const wxXmlNode* root)
{
    const std::string text(SvgGetAttribute(root, "viewBox").utf8_str());
    std::vector<double> numbers;
    const char* p = text.c_str();
    while (numbers.size() < 4) {
        while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == ',')
            ++p;
        const char* end = p;
        const double value = SvgStrtod(p, &end);
        if (end == p)
            break;
        numbers.push_back(value);
        p = end;
    }
    if (numbers.size() < 4)
        return {0, 0, 32, 32};
    return {numbers[0] * kOutputScale, numbers[1] * kOutputScale, numbers[2] * kOutputScale,
            numbers[3] * kOutputScale};
}

wxXmlNode* NewElement(const wxString& name, const wxString& id)
{
    wxXmlNode* element = new wxXmlNode(wxXML_ELEMENT_NODE, name);
    element->AddAttribute("id", id);
    return element;
}

// A plain SVG icon is enlarged tenfold after its gradients were gathered, and
// everything is written at one tenth: its gradients must follow the same
// enlargement, or they would come out ten times too small.
void EnlargeGradients(ArrayOfGradients& gradients, size_t first, double factor)
{
    for (size_t i = first; i < gradients.GetCount(); ++i)
        gradients[i].Scale(factor);
}

wxString SaveAsText(wxXmlDocument& document)
{
    wxString text;
    wxStringOutputStream stream(&text, wxConvUTF8);
    if (!document.Save(stream, 2))
        return wxString();
    return text;
}

} // namespace

wxString CreateSVGIconString(wxString iconPath, wxString overlayPath,
                             const vxIconCustomization& customization, bool cutGeometrically)
{
    vxIconsetInfo info;
    if (!info.LoadInfoFromIcon(iconPath))
        info.Empty();
    const int resolvedMode =
        customization.ColorizeMode == -1 ? info.Colorization : customization.ColorizeMode;
    const bool iconIsVxvi = DetermineImageType(iconPath) == vxIMAGE_TYPE_VXVI;

    // Overlay, mask and variant files.
    SetOverlayNameFromPos(overlayPath, customization.StockOverlayPos);
    const bool useOverlay = VxFileExists(overlayPath);
    bool useMask = false;
    wxString maskPath;
    wxString loadPath = iconPath;
    wxPoint offset(0, 0);
    if (useOverlay) {
        maskPath = VxOverlayMaskFileName(overlayPath, false);
        useMask = VxFileExists(maskPath);
        const wxString variantPath = VxOverlayVariantFileName(iconPath, false);
        const bool variantUsed = variantPath != iconPath && VxFileExists(variantPath);
        if (variantUsed)
            loadPath = variantPath;
        if (iconIsVxvi)
            offset = VxIconOffsetUnderOverlay(customization.StockOverlayPos, variantUsed,
                                              customization.OverlayOffset);
    }

    // The icon.
    wxXmlDocument icon;
    if (!VxLoadSvgSource(loadPath, &icon))
        return wxString();
    const bool iconHasChildren = SvgHasChildren(icon.GetRoot());
    VxApplyCustomizationPasses(icon, customization, iconIsVxvi ? 10.0 : 1.0, customization.Colorize,
                       customization.ColorizeColor, resolvedMode);
    ArrayOfGradients gradients;
    LoadSvgGradients(&icon, gradients, wxString(), nullptr);
    if (!iconIsVxvi)
        EnlargeGradients(gradients, 0, 10.0);

    // The overlay: its gradients keep the colours it is drawn with.
    wxXmlDocument overlay;
    if (useOverlay) {
        if (!VxLoadSvgSource(overlayPath, &overlay))
            return wxString();
        LoadSvgGradients(&overlay, gradients, "_OV", nullptr);
        VxApplyCustomizationPasses(overlay, customization, VxStrokeFactorForFile(overlayPath),
                           customization.ColorizeOverlay, customization.ColorizeOverlayColor,
                           resolvedMode);
    }

    wxXmlDocument mask;
    if (useMask && !VxLoadSvgSource(maskPath, &mask))
        return wxString();

    if (!iconIsVxvi)
        TransformSvgResize(&icon, 10.0);

    bool cut = false;
    if (customization.FlattenToPaths || (cutGeometrically && useOverlay && useMask)) {
        wxXmlDocument noMask;
        cut = VxApplyGeometricCut(&icon, useMask ? &mask : &noMask,
                                  wxPoint(int(offset.x * 10.0), int(offset.y * 10.0)));
    }

    // The composed document.
    wxXmlDocument composed;
    composed.SetDoctype(wxXmlDoctype("svg", "http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd",
                                     "-//W3C//DTD SVG 1.1//EN"));
    wxXmlNode* root = VxNewSvg11Root(ReadOutputViewBox(icon.GetRoot()));
    composed.SetRoot(root);
    if (!gradients.IsEmpty()) {
        wxXmlNode* defs = new wxXmlNode(wxXML_ELEMENT_NODE, "defs");
        root->AddChild(defs);
        AddSvgGradientsToXml(defs, gradients, kOutputScale);
    }

    if (!useOverlay) {
        wxXmlNode* group = NewElement("g", "icon");
        root->AddChild(group);
        AddSvgChildrenToSvg(icon.GetRoot(), group, kOutputScale, wxString());
        return SaveAsText(composed);
    }

    wxXmlNode* main = NewElement("g", "main");
    root->AddChild(main);
    const bool clip = useMask && !cut;
    if (clip) {
        wxXmlNode* clipPath = NewElement("clipPath", "clip_mask");
        main->AddChild(clipPath);
        AddSvgChildrenToSvg(mask.GetRoot(), clipPath, kOutputScale, wxString());
    }
    if (iconHasChildren) {
        wxXmlNode* group = NewElement("g", "icon");
        if (clip)
            group->AddAttribute("clip-path", "url(#clip_mask)");
        main->AddChild(group);
        wxXmlNode* target = group;
        if (!cut) {
            target = NewElement("g", "transformed_icon");
            target->AddAttribute("transform", SvgFormatNumbers("translate(%g %g)", double(offset.x),
                                                               double(offset.y)));
            group->AddChild(target);
        }
        AddSvgChildrenToSvg(icon.GetRoot(), target, kOutputScale, wxString());
    }
    wxXmlNode* overlayGroup = NewElement("g", "overlay");
    main->AddChild(overlayGroup);
    AddSvgChildrenToSvg(overlay.GetRoot(), overlayGroup, kOutputScale, "_OV");
    return SaveAsText(composed);
}

void VxApplyCustomizationPasses(wxXmlDocument& document, const vxIconCustomization& customization,
                                double strokeFactor, bool colorize, const wxColour& colour,
                                int resolvedMode)
{
    if (customization.LineStroke != 0)
        TransformSvgStroke(&document, customization.LineStroke * strokeFactor);
    if (customization.DarkMode != 0 && !customization.DarkModeColorsFrom.IsEmpty() &&
        document.GetRoot()) {
        if (customization.ColorizeMode == 0 || customization.ColorizeMode == 2)
            DoXmlChildrenRemoveWhiteFill(document.GetRoot());
        ArrayOfColour from = customization.DarkModeColorsFrom;
        ArrayOfColour to = customization.DarkModeColorsTo;
        DoXmlChildrenAsTransformColors(document.GetRoot(), from, to);
    }
    if (colorize)
        TransformSvgColorize(&document, colour, resolvedMode);
    if (customization.ColorizeMode == 3)
        TransformSvgBackground(&document, customization.BackgroundShow,
                               customization.BackgroundColorize, customization.BackgroundColor);
}

double VxStrokeFactorForFile(const wxString& path)
{
    return DetermineImageType(path) == vxIMAGE_TYPE_VXVI ? 10.0 : 1.0;
}
