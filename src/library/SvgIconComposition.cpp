/*
 * Builds one SVG 1.1 document from an icon drawing, an optional overlay and an optional mask, and
 * hands it out as UTF-8 bytes or as a wxString. A composition plan supplies the drawings, the
 * gathered gradients and whether the cut to the mask is already made; ComposeDocument turns it
 * into an element tree and SaveAsBytes serialises that tree. The string form is converted from the
 * byte form, so both carry the same text. The customisation passes and the stroke factor serve
 * single drawings; the composing functions here do not call them.
 */
#include "library/SvgIconComposition.h"

#include <string>

#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include "app/XmlWriting.h"
#include "library/CompositionPlan.h"
#include "library/DarkModeColours.h"
#include "library/SvgGradients.h"
#include "library/SvgNumberFormat.h"
#include "library/SvgRecolouring.h"
#include "library/SvgRescaling.h"
#include "library/SvgXmlEdit.h"
#include "render/IconFileTypes.h"

namespace {

// Library drawings are stored at ten times the icon's pixel size; the
// composed text is written at the pixel size.
constexpr double kOutputScale = 0.1;

// The icon root's view box (or, without one, its size) at the output scale.
// Neither gives the 32 pixel box, unscaled.
vxSvgViewBox ReadOutputViewBox(const wxXmlNode* root)
{
    double numbers[4];
    if (!VxReadSvgViewBox(root, numbers))
        return {0, 0, 32, 32};
    // A view box of 0 0 320 320 comes out as 0 0 32 32, the same box a root without numbers gets.
    return {numbers[0] * kOutputScale, numbers[1] * kOutputScale, numbers[2] * kOutputScale,
            numbers[3] * kOutputScale};
}

// The element has no parent yet: the caller must attach it, which also passes on its ownership.
wxXmlNode* NewElement(const wxString& name, const wxString& id)
{
    wxXmlNode* element = new wxXmlNode(wxXML_ELEMENT_NODE, name);
    element->AddAttribute(wxS("id"), id);
    return element;
}

// The composed document; false when a drawing cannot be loaded.
bool ComposeDocument(wxXmlDocument& composed, const wxString& iconPath, const wxString& overlayPath,
                     const vxIconCustomization& customization, bool cutGeometrically)
{
    vxCompositionPlan plan;
    if (!VxMakeCompositionPlan(plan, iconPath, overlayPath, customization, cutGeometrically,
                               vxGradientFrame::Composed))
        return false;

    composed.SetDoctype(wxXmlDoctype(wxS("svg"), wxS("http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd"),
                                     wxS("-//W3C//DTD SVG 1.1//EN")));
    wxXmlNode* root = VxNewSvg11Root(ReadOutputViewBox(plan.icon.GetRoot()));
    // The document owns the tree from here on, and the elements below are attached before they are
    // filled.
    composed.SetRoot(root);
    if (!plan.gradients.IsEmpty()) {
        wxXmlNode* defs = new wxXmlNode(wxXML_ELEMENT_NODE, wxS("defs"));
        root->AddChild(defs);
        // An x2 of 320 in user space becomes 32, while a box fraction of 0.5 stays 0.5.
        AddSvgGradientsToXml(defs, plan.gradients, kOutputScale);
    }

    // Without an overlay the icon group hangs directly under the root, and neither mask nor offset
    // is looked at.
    if (plan.files.overlay.empty()) {
        wxXmlNode* group = NewElement(wxS("g"), wxS("icon"));
        root->AddChild(group);
        AddSvgChildrenToSvg(plan.icon.GetRoot(), group, kOutputScale, wxString());
        return true;
    }

    wxXmlNode* main = NewElement(wxS("g"), wxS("main"));
    root->AddChild(main);
    // A cut already made in the icon's geometry needs no clip path on top.
    const bool clip = !plan.files.mask.empty() && !plan.cutDone;
    if (clip) {
        wxXmlNode* clipPath = NewElement(wxS("clipPath"), wxS("clip_mask"));
        main->AddChild(clipPath);
        AddSvgChildrenToSvg(plan.mask.GetRoot(), clipPath, kOutputScale, wxString());
    }
    if (plan.iconHasChildren) {
        wxXmlNode* group = NewElement(wxS("g"), wxS("icon"));
        // The clip sits on the outer group and the translation on the inner one, so the mask stays
        // in place while the icon moves beneath it.
        if (clip)
            group->AddAttribute(wxS("clip-path"), wxS("url(#clip_mask)"));
        main->AddChild(group);
        wxXmlNode* target = group;
        // The offset is not multiplied by the output scale, so it has to be in output units: (3,
        // -2) is written as a translation by 3 and -2. After a geometric cut no translation is
        // added.
        if (!plan.cutDone) {
            const wxPoint offset = plan.files.offset;
            target = NewElement(wxS("g"), wxS("transformed_icon"));
            target->AddAttribute(wxS("transform"), SvgFormatNumbers("translate(%g %g)", double(offset.x),
                                                               double(offset.y)));
            group->AddChild(target);
        }
        AddSvgChildrenToSvg(plan.icon.GetRoot(), target, kOutputScale, wxString());
    }
    // Added last because SVG paints in document order: the overlay must cover the icon.
    wxXmlNode* overlayGroup = NewElement(wxS("g"), wxS("overlay"));
    main->AddChild(overlayGroup);
    AddSvgChildrenToSvg(plan.overlay.GetRoot(), overlayGroup, kOutputScale, wxS("_OV"));
    return true;
}

// Written in one pass: the toolkit's writer converts and copies every small
// piece, which cost more than the composition itself.
bool SaveAsBytes(const wxXmlDocument& document, std::string& bytes)
{
    if (VxAppendXmlText(document, 2, bytes))
        return true;
    wxMemoryOutputStream stream;
    if (!document.Save(stream, 2))
        return false;
    const wxStreamBuffer* buffer = stream.GetOutputStreamBuffer();
    // Assigned rather than appended, so anything the first attempt left in the bytes is replaced.
    bytes.assign(static_cast<const char*>(buffer->GetBufferStart()), static_cast<size_t>(stream.GetLength()));
    return true;
}

} // namespace

bool VxComposeSvgIconBytes(const wxString& iconPath, const wxString& overlayPath,
                           const vxIconCustomization& customization, bool cutGeometrically,
                           std::string& bytes)
{
    // A failed composition returns before anything is written; without this the caller would keep
    // its old text.
    bytes.clear();
    wxXmlDocument composed;
    return ComposeDocument(composed, iconPath, overlayPath, customization, cutGeometrically) &&
           SaveAsBytes(composed, bytes) && !bytes.empty();
}

wxString CreateSVGIconString(wxString iconPath, wxString overlayPath,
                             const vxIconCustomization& customization, bool cutGeometrically)
{
    std::string bytes;
    if (!VxComposeSvgIconBytes(iconPath, overlayPath, customization, cutGeometrically, bytes))
        return wxString();
    return wxString::FromUTF8(bytes.data(), bytes.size());
}

void VxApplyCustomizationPasses(wxXmlDocument& document, const vxIconCustomization& customization,
                                double strokeFactor, bool colorize, const wxColour& colour,
                                int resolvedMode)
{
    // Zero leaves the strokes alone. A LineStroke of 2 with factor 10 passes 20, which is 2 again
    // at the output scale of 0.1.
    if (customization.LineStroke != 0)
        TransformSvgStroke(&document, customization.LineStroke * strokeFactor);
    if (customization.DarkMode != 0 && !customization.DarkModeColorsFrom.IsEmpty() &&
        document.GetRoot()) {
        // Has to precede the mapping: a colour that the mapping turns white would otherwise be
        // taken for an original white fill.
        if (customization.ColorizeMode == 0 || customization.ColorizeMode == 2)
            DoXmlChildrenRemoveWhiteFill(document.GetRoot());
        ArrayOfColour from = customization.DarkModeColorsFrom;
        ArrayOfColour to = customization.DarkModeColorsTo;
        DoXmlChildrenAsTransformColors(document.GetRoot(), from, to);
    }
    // Comes after the mapping, so it works on the mapped colours.
    if (colorize)
        TransformSvgColorize(&document, colour, resolvedMode, customization.TransparentAreas);
    // Depends on the mode alone, so it also runs when colorize is false.
    if (customization.ColorizeMode == 3)
        TransformSvgBackground(&document, customization.BackgroundShow,
                               customization.BackgroundColorize, customization.BackgroundColor);
}

double VxStrokeFactorForFile(const wxString& path)
{
    return DetermineImageType(path) == vxIMAGE_TYPE_VXVI ? 10.0 : 1.0;
}
