#include "vectorout/XamlIconText.h"

#include <string>

#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include "app/FilePaths.h"
#include "library/SvgIconComposition.h"
#include "library/DarkModeColours.h"
#include "library/GeometricCut.h"
#include "library/IconCode.h"
#include "library/IconFileNames.h"
#include "library/IconsetInfo.h"
#include "library/OverlayLayers.h"
#include "library/SvgGradients.h"
#include "library/SvgLoading.h"
#include "library/SvgNumberFormat.h"
#include "library/SvgNumberRescaling.h"
#include "library/SvgRecolouring.h"
#include "library/SvgRescaling.h"
#include "library/SvgXmlEdit.h"
#include "render/IconFileTypes.h"
#include "vectorout/XamlCanvasMapping.h"
#include "vectorout/XamlGeometryMapping.h"

namespace {

const char* const kPresentationNamespace =
    "http://schemas.microsoft.com/winfx/2006/xaml/presentation";

// The four numbers of a view box ("x y w h", blanks and commas between
// them); false when there are fewer than four.
bool ReadViewBox(const wxXmlNode* root, double numbers[4])
{
    if (!root)
        return false;
    const std::string text = SvgGetAttribute(root, "viewBox").utf8_string();
    const char* p = text.c_str();
    for (int i = 0; i < 4; ++i) {
        while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == ',')
            ++p;
        const char* end = p;
        numbers[i] = SvgStrtod(p, &end);
        if (end == p)
            return false;
        p = end;
    }
    return true;
}

// Everything both XAML dialects share before their documents differ: the
// loaded, customised and possibly cut drawings and what the writers need to
// place them.
struct XamlComposition {
    wxXmlDocument icon, overlay, mask;
    ArrayOfGradients gradients;
    bool overlayFound = false;
    bool maskFound = false;
    bool cutDone = false;
    wxPoint offset{0, 0};
    double factor = 0.1;
    double width = 32, height = 32;
};

// The composition preamble; false when a document that should be there
// cannot be loaded. withGradientRectangle: gradient coordinates of the icon
// relative to its view box (Canvas brushes use relative coordinates).
bool Compose(XamlComposition& c, wxString iconFile, wxString overlayFile,
             const vxIconCustomization& customization, bool cutGeometrically,
             bool withGradientRectangle)
{
    vxIconsetInfo info;
    info.Empty();
    if (!info.LoadInfoFromIcon(iconFile))
        info.Empty();
    const int resolvedMode =
        customization.ColorizeMode == -1 ? info.Colorization : customization.ColorizeMode;
    const bool iconIsVxvi = DetermineImageType(iconFile) == vxIMAGE_TYPE_VXVI;

    SetOverlayNameFromPos(overlayFile, customization.StockOverlayPos);
    c.overlayFound = !overlayFile.empty() && VxFileExists(overlayFile);
    wxString maskFile;
    wxString loadFile = iconFile;
    if (c.overlayFound) {
        maskFile = VxOverlayMaskFileName(overlayFile, false);
        c.maskFound = !maskFile.empty() && VxFileExists(maskFile);
        const wxString variantFile = VxOverlayVariantFileName(iconFile, false);
        const bool variantUsed = variantFile != iconFile && VxFileExists(variantFile);
        if (variantUsed)
            loadFile = variantFile;
        if (iconIsVxvi)
            c.offset = VxIconOffsetUnderOverlay(customization.StockOverlayPos, variantUsed,
                                                customization.OverlayOffset);
    }

    if (!VxLoadSvgSource(loadFile, &c.icon))
        return false;
    VxApplyCustomizationPasses(c.icon, customization, iconIsVxvi ? 10.0 : 1.0, customization.Colorize,
                       customization.ColorizeColor, resolvedMode);

    wxRect rectangle;
    bool useRectangle = false;
    if (withGradientRectangle) {
        double box[4];
        if (ReadViewBox(c.icon.GetRoot(), box))
            rectangle = wxRect(int(box[0]), int(box[1]), int(box[2]), int(box[3]));
        else // the default 32-pixel box in the drawing's own units
            rectangle = wxRect(0, 0, iconIsVxvi ? 320 : 32, iconIsVxvi ? 320 : 32);
        // A box without area gives no relative coordinates.
        useRectangle = rectangle.width > 0 && rectangle.height > 0;
    }
    LoadSvgGradients(&c.icon, c.gradients, wxString(), useRectangle ? &rectangle : nullptr);

    if (c.overlayFound) {
        if (!VxLoadSvgSource(overlayFile, &c.overlay))
            return false;
        LoadSvgGradients(&c.overlay, c.gradients, "_OV", nullptr);
        // The overlay's strokes scale with its own file type, as in the SVG
        // composition.
        VxApplyCustomizationPasses(c.overlay, customization, VxStrokeFactorForFile(overlayFile),
                           customization.ColorizeOverlay, customization.ColorizeOverlayColor,
                           resolvedMode);
        if (c.maskFound && !VxLoadSvgSource(maskFile, &c.mask))
            return false;
    }

    if (!c.icon.GetRoot())
        c.factor = 1.0;
    else if (!iconIsVxvi)
        TransformSvgResize(&c.icon, 10.0);

    if (customization.FlattenToPaths || (cutGeometrically && c.overlayFound && c.maskFound)) {
        wxXmlDocument noMask;
        c.cutDone = VxApplyGeometricCut(&c.icon, c.maskFound ? &c.mask : &noMask,
                                        wxPoint(int(c.offset.x * 10.0), int(c.offset.y * 10.0)));
    }

    double box[4];
    if (ReadViewBox(c.icon.GetRoot(), box)) {
        c.width = box[2] * c.factor;
        c.height = box[3] * c.factor;
    }
    return true;
}

// The "d" of the first direct "path" child of the mask's root, or null.
const wxXmlNode* FirstMaskPath(const wxXmlDocument& mask)
{
    if (!mask.GetRoot())
        return nullptr;
    for (const wxXmlNode* child = mask.GetRoot()->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == "path")
            return child;
    }
    return nullptr;
}

wxXmlNode* AddElement(wxXmlNode* parent, const wxString& name)
{
    wxXmlNode* element = new wxXmlNode(wxXML_ELEMENT_NODE, name);
    parent->AddChild(element);
    return element;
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

wxString CreateXAMLIconString(wxString iconFile, wxString overlayFile,
                              const vxIconCustomization& customization, bool cutGeometrically)
{
    XamlComposition c;
    if (!Compose(c, iconFile, overlayFile, customization, cutGeometrically, true))
        return wxString();

    wxXmlDocument document;
    wxXmlNode* root = new wxXmlNode(wxXML_ELEMENT_NODE, "Viewbox");
    root->AddAttribute("xmlns", kPresentationNamespace);
    root->AddAttribute("Stretch", "Uniform");
    document.SetRoot(root);
    wxXmlNode* canvas = AddElement(root, "Canvas");
    canvas->AddAttribute("Width", SvgFormatG(c.width));
    canvas->AddAttribute("Height", SvgFormatG(c.height));
    canvas->AddAttribute("Canvas.Left", "0");
    canvas->AddAttribute("Canvas.Top", "0");

    if (!c.overlayFound) {
        wxXmlNode* iconCanvas = AddElement(canvas, "Canvas");
        if (c.icon.GetRoot())
            AddSvgChildrenToXaml(c.icon.GetRoot(), iconCanvas, c.factor, wxString(), c.gradients);
        return SaveAsText(document);
    }

    wxXmlNode* holder = AddElement(canvas, "Canvas");
    if (c.maskFound && !c.cutDone) {
        const wxXmlNode* maskPath = FirstMaskPath(c.mask);
        holder->AddAttribute(
            "Clip", maskPath ? RescalePathData(SvgGetAttribute(maskPath, "d"), c.factor) : wxString());
    }
    wxXmlNode* target = holder;
    if (!c.cutDone) {
        target = AddElement(holder, "Canvas");
        wxXmlNode* group = AddElement(AddElement(target, "Canvas.RenderTransform"), "TransformGroup");
        wxXmlNode* translate = AddElement(group, "TranslateTransform");
        translate->AddAttribute("X", SvgFormatG(c.offset.x));
        translate->AddAttribute("Y", SvgFormatG(c.offset.y));
    }
    if (c.icon.GetRoot())
        AddSvgChildrenToXaml(c.icon.GetRoot(), target, c.factor, wxString(), c.gradients);
    wxXmlNode* overlayCanvas = AddElement(canvas, "Canvas");
    if (c.overlay.GetRoot())
        AddSvgChildrenToXaml(c.overlay.GetRoot(), overlayCanvas, c.factor, "_OV", c.gradients);
    return SaveAsText(document);
}

wxString CreateXAMLGeometryIconString(wxString iconFile, wxString overlayFile,
                                      const vxIconCustomization& customization,
                                      bool cutGeometrically)
{
    XamlComposition c;
    if (!Compose(c, iconFile, overlayFile, customization, cutGeometrically, false))
        return wxString();

    wxXmlDocument document;
    wxXmlNode* root = new wxXmlNode(wxXML_ELEMENT_NODE, "DrawingImage");
    root->AddAttribute("x:Key", "icon");
    document.SetRoot(root);
    wxXmlNode* drawing = AddElement(AddElement(root, "DrawingImage.Drawing"), "DrawingGroup");

    // A transparent rectangle gives the image the icon's size.
    wxXmlNode* bounds = AddElement(drawing, "DrawingGroup");
    wxXmlNode* boundsDrawing = AddElement(bounds, "GeometryDrawing");
    boundsDrawing->AddAttribute("Brush", "#00FFFFFF");
    wxXmlNode* rect = AddElement(
        AddElement(AddElement(boundsDrawing, "GeometryDrawing.Geometry"), "GeometryGroup"),
        "RectangleGeometry");
    rect->AddAttribute("Rect", SvgFormatNumbers("0,0,%g,%g", c.width, c.height));

    if (!c.overlayFound) {
        wxXmlNode* iconGroup = AddElement(drawing, "DrawingGroup");
        if (c.icon.GetRoot())
            AddSvgChildrenToXamlGeometry(c.icon.GetRoot(), iconGroup, c.factor, wxString(),
                                         c.gradients);
        return SaveAsText(document);
    }

    wxXmlNode* holder = AddElement(drawing, "DrawingGroup");
    if (c.maskFound && !c.cutDone) {
        if (const wxXmlNode* maskPath = FirstMaskPath(c.mask)) {
            wxXmlNode* geometry = AddElement(AddElement(holder, "DrawingGroup.ClipGeometry"),
                                             "PathGeometry");
            geometry->AddAttribute("Figures",
                                   RescalePathData(SvgGetAttribute(maskPath, "d"), c.factor));
        }
    }
    wxXmlNode* iconGroup = AddElement(holder, "DrawingGroup");
    if (!c.cutDone) {
        wxXmlNode* translate =
            AddElement(AddElement(iconGroup, "DrawingGroup.Transform"), "TranslateTransform");
        translate->AddAttribute("X", SvgFormatG(c.offset.x));
        translate->AddAttribute("Y", SvgFormatG(c.offset.y));
    }
    if (c.icon.GetRoot())
        AddSvgChildrenToXamlGeometry(c.icon.GetRoot(), iconGroup, c.factor, wxString(), c.gradients);
    wxXmlNode* overlayGroup = AddElement(drawing, "DrawingGroup");
    if (c.overlay.GetRoot())
        AddSvgChildrenToXamlGeometry(c.overlay.GetRoot(), overlayGroup, c.factor, "_OV",
                                     c.gradients);
    return SaveAsText(document);
}

void VxRegisterXamlIconComposer()
{
    VxSetXamlIconComposer(&CreateXAMLIconString);
}
