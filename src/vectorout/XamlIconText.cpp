/*
 * Composes an icon, its overlay and its mask into one XAML document and returns it as text. Both
 * composers first call Compose for the plan, the scale and the pixel size, then build the element
 * tree in painting order and save it. The icon sits in a holder that carries the mask's clip,
 * inside an element that carries its shift; the overlay comes after the holder, outside both. When
 * the plan has already cut the icon, clip and shift are left out. An empty text is the sign of
 * failure.
 */
#include "vectorout/XamlIconText.h"

#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include "library/CompositionPlan.h"
#include "library/IconCode.h"
#include "library/SvgNumberFormat.h"
#include "library/SvgNumberRescaling.h"
#include "library/SvgXmlEdit.h"
#include "vectorout/XamlCanvasMapping.h"
#include "vectorout/XamlGeometryMapping.h"

namespace {

const char* const kPresentationNamespace =
    "http://schemas.microsoft.com/winfx/2006/xaml/presentation";

// The plan of both XAML dialects and what the writers need to place it.
struct XamlComposition {
    // Holds the loaded documents and the gradients, so it must outlive the building of the tree,
    // which reads from them.
    vxCompositionPlan plan;
    // Drawings are held at ten times the pixel size, so a coordinate of 160 is written as 16.
    double factor = 0.1;
    // Gradients keep the units of their files: a plain SVG icon's are a
    // tenth of its enlarged drawing's.
    double iconGradientScale = 0.1;
    double width = 32, height = 32;
};

// False when a document that should be there cannot be loaded.
bool Compose(XamlComposition& c, const wxString& iconFile, const wxString& overlayFile,
             const vxIconCustomization& customization, bool cutGeometrically)
{
    // The gradients are asked for as their files store them, which is why the icon needs a
    // gradient scale beside the factor.
    if (!VxMakeCompositionPlan(c.plan, iconFile, overlayFile, customization, cutGeometrically,
                               vxGradientFrame::AsStored))
        return false;
    if (!c.plan.icon.GetRoot())
        c.factor = 1.0;
    // For a plain SVG icon the scale is 0.1 * 10 = 1: a gradient coordinate of 16 stays 16,
    // matching a shape coordinate of 160 that the factor brings to 16. A vxvi icon's gradients use
    // the same units as its shapes and take the factor.
    c.iconGradientScale = c.plan.files.iconIsVxvi ? c.factor : c.factor * 10;
    double box[4];
    // A view box 320 wide and high gives 32 by 32. If none can be read, the size stays at the
    // default 32 by 32.
    if (VxReadSvgViewBox(c.plan.icon.GetRoot(), box)) {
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
    // Only direct children are looked at, so a path inside a group is not found. The element
    // itself is returned, and the callers read its "d".
    for (const wxXmlNode* child = mask.GetRoot()->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == "path")
            return child;
    }
    return nullptr;
}

wxXmlNode* AddElement(wxXmlNode* parent, const wxString& name)
{
    // The parent owns the new node and deletes it with the tree. Children are appended at the end,
    // so the order of calls is the order of painting.
    wxXmlNode* element = new wxXmlNode(wxXML_ELEMENT_NODE, name);
    parent->AddChild(element);
    return element;
}

wxString SaveAsText(wxXmlDocument& document)
{
    // A failed save gives the same empty text as a failed composition, so callers have one case to
    // test.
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
    if (!Compose(c, iconFile, overlayFile, customization, cutGeometrically))
        return wxString();

    wxXmlDocument document;
    wxXmlNode* root = new wxXmlNode(wxXML_ELEMENT_NODE, "Viewbox");
    // VxXamlDictionaryEntry searches for this attribute to put the resource key in its place, so
    // its text must match there.
    root->AddAttribute("xmlns", kPresentationNamespace);
    root->AddAttribute("Stretch", "Uniform");
    document.SetRoot(root);
    wxXmlNode* canvas = AddElement(root, "Canvas");
    canvas->AddAttribute("Width", SvgFormatG(c.width));
    canvas->AddAttribute("Height", SvgFormatG(c.height));
    canvas->AddAttribute("Canvas.Left", "0");
    canvas->AddAttribute("Canvas.Top", "0");

    // Without an overlay neither mask nor shift is used; the icon is drawn where it is.
    if (c.plan.files.overlay.empty()) {
        wxXmlNode* iconCanvas = AddElement(canvas, "Canvas");
        if (c.plan.icon.GetRoot())
            AddSvgChildrenToXaml(c.plan.icon.GetRoot(), iconCanvas, c.factor, wxString(),
                                 c.plan.gradients, c.iconGradientScale);
        return SaveAsText(document);
    }

    wxXmlNode* holder = AddElement(canvas, "Canvas");
    // The clip belongs to the holder, not to the shifted canvas inside, so the mask keeps its
    // place while the icon moves beneath it. The path's numbers take the same factor as the
    // shapes.
    if (!c.plan.files.mask.empty() && !c.plan.cutDone) {
        const wxXmlNode* maskPath = FirstMaskPath(c.plan.mask);
        holder->AddAttribute(
            "Clip", maskPath ? RescalePathData(SvgGetAttribute(maskPath, "d"), c.factor) : wxString());
    }
    wxXmlNode* target = holder;
    if (!c.plan.cutDone) {
        target = AddElement(holder, "Canvas");
        wxXmlNode* group = AddElement(AddElement(target, "Canvas.RenderTransform"), "TransformGroup");
        wxXmlNode* translate = AddElement(group, "TranslateTransform");
        // The offset is written without the factor, unlike the drawing's coordinates.
        translate->AddAttribute("X", SvgFormatG(c.plan.files.offset.x));
        translate->AddAttribute("Y", SvgFormatG(c.plan.files.offset.y));
    }
    if (c.plan.icon.GetRoot())
        AddSvgChildrenToXaml(c.plan.icon.GetRoot(), target, c.factor, wxString(), c.plan.gradients,
                             c.iconGradientScale);
    // Added to the outer canvas after the holder, so the overlay lies on top of the icon and is
    // neither clipped nor shifted.
    wxXmlNode* overlayCanvas = AddElement(canvas, "Canvas");
    if (c.plan.overlay.GetRoot())
        AddSvgChildrenToXaml(c.plan.overlay.GetRoot(), overlayCanvas, c.factor, "_OV",
                             c.plan.gradients);
    return SaveAsText(document);
}

wxString CreateXAMLGeometryIconString(wxString iconFile, wxString overlayFile,
                                      const vxIconCustomization& customization,
                                      bool cutGeometrically)
{
    XamlComposition c;
    if (!Compose(c, iconFile, overlayFile, customization, cutGeometrically))
        return wxString();

    wxXmlDocument document;
    wxXmlNode* root = new wxXmlNode(wxXML_ELEMENT_NODE, "DrawingImage");
    // A placeholder that VxXamlDictionaryEntry replaces with the real key. The "x" prefix and the
    // default namespace are not declared in this text; the dictionary around it supplies them.
    root->AddAttribute("x:Key", "icon");
    document.SetRoot(root);
    wxXmlNode* drawing = AddElement(AddElement(root, "DrawingImage.Drawing"), "DrawingGroup");

    // A transparent rectangle gives the image the icon's size.
    wxXmlNode* bounds = AddElement(drawing, "DrawingGroup");
    wxXmlNode* boundsDrawing = AddElement(bounds, "GeometryDrawing");
    // The alpha of 00 keeps the rectangle unseen, yet it still counts in the drawing's bounds.
    // Without it, an icon with empty margins would be measured by its shapes alone and stretched.
    boundsDrawing->AddAttribute("Brush", "#00FFFFFF");
    wxXmlNode* rect = AddElement(
        AddElement(AddElement(boundsDrawing, "GeometryDrawing.Geometry"), "GeometryGroup"),
        "RectangleGeometry");
    rect->AddAttribute("Rect", SvgFormatNumbers("0,0,%g,%g", c.width, c.height));

    if (c.plan.files.overlay.empty()) {
        wxXmlNode* iconGroup = AddElement(drawing, "DrawingGroup");
        if (c.plan.icon.GetRoot())
            AddSvgChildrenToXamlGeometry(c.plan.icon.GetRoot(), iconGroup, c.factor, wxString(),
                                         c.plan.gradients, c.iconGradientScale);
        return SaveAsText(document);
    }

    wxXmlNode* holder = AddElement(drawing, "DrawingGroup");
    if (!c.plan.files.mask.empty() && !c.plan.cutDone) {
        // Without a path in the mask no clip element is written, and the icon is shown whole.
        if (const wxXmlNode* maskPath = FirstMaskPath(c.plan.mask)) {
            wxXmlNode* geometry = AddElement(AddElement(holder, "DrawingGroup.ClipGeometry"),
                                             "PathGeometry");
            geometry->AddAttribute("Figures",
                                   RescalePathData(SvgGetAttribute(maskPath, "d"), c.factor));
        }
    }
    wxXmlNode* iconGroup = AddElement(holder, "DrawingGroup");
    if (!c.plan.cutDone) {
        // The shift is set on the inner group for the same reason as in the Canvas form: the clip
        // of the holder must stay in place.
        wxXmlNode* translate =
            AddElement(AddElement(iconGroup, "DrawingGroup.Transform"), "TranslateTransform");
        translate->AddAttribute("X", SvgFormatG(c.plan.files.offset.x));
        translate->AddAttribute("Y", SvgFormatG(c.plan.files.offset.y));
    }
    if (c.plan.icon.GetRoot())
        AddSvgChildrenToXamlGeometry(c.plan.icon.GetRoot(), iconGroup, c.factor, wxString(),
                                     c.plan.gradients, c.iconGradientScale);
    wxXmlNode* overlayGroup = AddElement(drawing, "DrawingGroup");
    if (c.plan.overlay.GetRoot())
        AddSvgChildrenToXamlGeometry(c.plan.overlay.GetRoot(), overlayGroup, c.factor, "_OV",
                                     c.plan.gradients);
    return SaveAsText(document);
}

void VxRegisterXamlIconComposer()
{
    // Only the Canvas form is handed over; the geometry form is reached through the dictionary
    // entries of a generation job.
    VxSetXamlIconComposer(&CreateXAMLIconString);
}
