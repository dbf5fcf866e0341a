/*
 * Turns a composed SVG icon into a drawing made of filled paths, and builds a job's font glyph
 * files with it. VxGlyphSvgText parses the text, then RewriteChildren walks the tree downwards
 * with the inherited Paint, while ShapeAsPaths replaces a shape by its fill path and stroke
 * outline. Paint has to travel down because stroke properties are stripped from the groups that
 * held them. CreateFontIcons changes the job's customization, hands VxGlyphSvgText to
 * VxCreateSVGIcon as its filter, and puts the customization back before it returns.
 */
#include "vectorout/GlyphSvgSources.h"

#include <memory>
#include <string>
#include <vector>

#include <wx/log.h>
#include <wx/sstream.h>
#include <wx/strconv.h>
#include <wx/xml/xml.h>

#include "app/FilePaths.h"
#include "clipping/Path.h"
#include "clipping/SvgElementReaders.h"
#include "export/IconGenerationJob.h"
#include "vectorout/OutputNames.h"
#include "vectorout/SvgIconFiles.h"

namespace {

// Inherited paint of the element being visited; empty texts are unset.
struct Paint {
    wxString fill;
    wxString fillRule;
    wxString fillOpacity;
    wxString stroke;
    wxString strokeWidth;
    wxString strokeOpacity;
    wxString strokeLinecap;
    wxString strokeLinejoin;
    wxString strokeMiterlimit;
};

// Opacity and display are not inherited in SVG, so they start empty for each element instead of
// being copied down with Paint. A group's opacity stays on the group, which is kept.
struct OwnProperties {
    wxString opacity;
    wxString display;
};

// Other elements, such as "g" or "text", stay in the tree and only have their children rewritten.
bool IsShape(const wxString& name)
{
    return name == "path" || name == "rect" || name == "circle" || name == "ellipse" ||
           name == "line" || name == "polyline" || name == "polygon";
}

// The prefix also takes in keys that Paint has no field for, such as stroke-dasharray.
bool IsStrokeProperty(const wxString& key)
{
    return key.StartsWith("stroke");
}

// Sets the property when the key names one; later values win.
void ApplyProperty(const wxString& key, const wxString& value, Paint& paint, OwnProperties& own)
{
    // An absent attribute arrives as an empty text and must leave the inherited value alone.
    if (value.empty())
        return;
    if (key == "fill")
        paint.fill = value;
    else if (key == "fill-rule")
        paint.fillRule = value;
    else if (key == "fill-opacity")
        paint.fillOpacity = value;
    else if (key == "stroke")
        paint.stroke = value;
    else if (key == "stroke-width")
        paint.strokeWidth = value;
    else if (key == "stroke-opacity")
        paint.strokeOpacity = value;
    else if (key == "stroke-linecap")
        paint.strokeLinecap = value;
    else if (key == "stroke-linejoin")
        paint.strokeLinejoin = value;
    else if (key == "stroke-miterlimit")
        paint.strokeMiterlimit = value;
    else if (key == "opacity")
        own.opacity = value;
    else if (key == "display")
        own.display = value;
}

// Splits a style text into trimmed "key: value" declarations.
std::vector<std::pair<wxString, wxString>> StyleDeclarations(const wxString& style)
{
    // "Fill:#000; stroke-width : 2" gives ("fill", "#000") and ("stroke-width", "2"). Keys are
    // lowered for the comparisons in ApplyProperty; values keep their case, since ids inside url()
    // depend on it.
    std::vector<std::pair<wxString, wxString>> declarations;
    wxString rest = style;
    while (!rest.empty()) {
        wxString item = rest.BeforeFirst(';');
        rest = rest.AfterFirst(';');
        // Only the first colon separates, so a value may contain more of them; an item without one
        // is skipped.
        const int colon = item.Find(':');
        if (colon == wxNOT_FOUND)
            continue;
        wxString key = item.Left(static_cast<size_t>(colon)).Trim(true).Trim(false).Lower();
        wxString value = item.Mid(static_cast<size_t>(colon) + 1).Trim(true).Trim(false);
        declarations.emplace_back(key, value);
    }
    return declarations;
}

// The element's paint over the inherited one: attributes, then its style.
void ReadProperties(const wxXmlNode* element, Paint& paint, OwnProperties& own)
{
    // A new property needs its name here and a branch in ApplyProperty; with the branch alone it
    // would be read from a style but not from an attribute.
    static const char* const kNames[] = {"fill",           "fill-rule",       "fill-opacity",
                                         "stroke",         "stroke-width",    "stroke-opacity",
                                         "stroke-linecap", "stroke-linejoin", "stroke-miterlimit",
                                         "opacity",        "display"};
    // The order gives a style precedence, as in CSS: fill="red" with style="fill:blue" ends as
    // blue.
    for (const char* name : kNames)
        ApplyProperty(name, element->GetAttribute(name, wxString()), paint, own);
    for (const auto& declaration : StyleDeclarations(element->GetAttribute("style", wxString())))
        ApplyProperty(declaration.first, declaration.second, paint, own);
}

bool IsZero(const wxString& number)
{
    // An unset number is not zero, because the SVG default for the opacities tested here is 1.
    // Negative values count as zero.
    return !number.empty() && VxReadSvgNumber(number) <= 0.0f;
}

bool IsHidden(const OwnProperties& own)
{
    return own.display.Lower() == "none" || IsZero(own.opacity);
}

bool IsPaint(const wxString& paint)
{
    const wxString lower = paint.Lower();
    return !lower.empty() && lower != "none" && lower != "transparent";
}

JoinType ReadJoin(const wxString& text)
{
    const wxString lower = text.Lower();
    if (lower == "round")
        return JoinRound;
    if (lower == "bevel")
        return JoinBevel;
    // Unset and unknown texts fall back to miter, the initial value in SVG.
    return JoinMiter;
}

ButtType ReadCap(const wxString& text)
{
    const wxString lower = text.Lower();
    if (lower == "round")
        return CapRound;
    if (lower == "square")
        return CapSquare;
    return CapButt;
}

// The new node has no parent, so the caller owns it until it is inserted into a tree. Unset texts
// are left out, which keeps the SVG defaults in force.
wxXmlNode* NewPathNode(const std::string& data, const wxString& fill, const wxString& fillRule,
                       const wxString& fillOpacity, const wxString& opacity)
{
    wxXmlNode* node = new wxXmlNode(wxXML_ELEMENT_NODE, "path");
    node->AddAttribute("d", wxString::FromUTF8(data));
    node->AddAttribute("fill", fill);
    if (!fillRule.empty())
        node->AddAttribute("fill-rule", fillRule);
    if (!fillOpacity.empty())
        node->AddAttribute("fill-opacity", fillOpacity);
    if (!opacity.empty())
        node->AddAttribute("opacity", opacity);
    return node;
}

// The filled paths that draw a shape, in drawing order (fill, then stroke).
std::vector<wxXmlNode*> ShapeAsPaths(const wxXmlNode* element, const Paint& paint,
                                     const OwnProperties& own)
{
    std::vector<wxXmlNode*> nodes;
    // A line encloses no area, so an inherited fill must not produce a path for it.
    const bool hasFill =
        element->GetName() != "line" && IsPaint(paint.fill) && !IsZero(paint.fillOpacity);
    // The initial stroke width in SVG is 1, so a stroke colour alone is enough to draw an outline.
    const float width = paint.strokeWidth.empty() ? 1.0f : VxReadSvgNumber(paint.strokeWidth);
    const bool hasStroke = IsPaint(paint.stroke) && width > 0.0f && !IsZero(paint.strokeOpacity);
    if (!hasFill && !hasStroke)
        return nodes;

    const wxString transform = element->GetAttribute("transform", wxString());
    // A transform that cannot be read drops the shape; without it the path would land in the wrong
    // place.
    const vxMatrix matrix(transform);
    if (!transform.empty() && !matrix.IsOk())
        return nodes;
    std::unique_ptr<Path> path = VxNewLivarotPathFromSvgElement(element, nullptr, wxPoint(0, 0));
    if (!path)
        return nodes;

    // The stroke comes first because the fill step below transforms the path in place, and the
    // outline has to be taken from the untransformed one.
    if (hasStroke) {
        // Outlined in the shape's own units, so the transform scales the width too.
        const float limit = paint.strokeMiterlimit.empty() ? 4.0f : VxReadSvgNumber(paint.strokeMiterlimit);
        // With a width of 3 and no limit given, the outline runs 1.5 to each side and a miter may
        // reach 4 * 3 / 2 = 6.
        Path outline;
        outline.SetBackData(false);
        path->Outline(&outline, width / 2.0, ReadJoin(paint.strokeLinejoin), ReadCap(paint.strokeLinecap),
                      static_cast<double>(limit) * width / 2.0);
        if (transform.empty() || VxLivarotApplyMatrixToPath(&outline, &matrix)) {
            const std::string data = outline.svg_dump_path();
            if (!data.empty())
                nodes.push_back(NewPathNode(data, paint.stroke, "nonzero", paint.strokeOpacity, own.opacity));
        }
    }
    // Inserting at the front restores the drawing order, so the stroke still covers the edge of
    // the fill.
    if (hasFill && (transform.empty() || VxLivarotApplyMatrixToPath(path.get(), &matrix))) {
        const std::string data = path->svg_dump_path();
        if (!data.empty())
            nodes.insert(nodes.begin(),
                         NewPathNode(data, paint.fill, paint.fillRule, paint.fillOpacity, own.opacity));
    }
    return nodes;
}

void RemoveStrokeProperties(wxXmlNode* element)
{
    // The names are collected first, since deleting an attribute during the walk would free the
    // entry the loop stands on.
    std::vector<wxString> names;
    for (wxXmlAttribute* a = element->GetAttributes(); a; a = a->GetNext())
        if (IsStrokeProperty(a->GetName()))
            names.push_back(a->GetName());
    for (const wxString& name : names)
        element->DeleteAttribute(name);

    const wxString style = element->GetAttribute("style", wxString());
    if (style.empty())
        return;
    wxString kept;
    // The style is rebuilt from what is kept: "fill:red; stroke:blue; mask:url(#m)" becomes
    // "fill:red;". Clip and mask references go too, as a style can carry them as well as an
    // attribute.
    for (const auto& declaration : StyleDeclarations(style)) {
        if (IsStrokeProperty(declaration.first) || declaration.first == "clip-path" ||
            declaration.first == "mask")
            continue;
        kept += declaration.first + ":" + declaration.second + ";";
    }
    element->DeleteAttribute("style");
    if (!kept.empty())
        element->AddAttribute("style", kept);
}

// RemoveChild only unlinks the node, so it has to be deleted separately.
void RemoveAndDelete(wxXmlNode* parent, wxXmlNode* child)
{
    parent->RemoveChild(child);
    delete child;
}

// Each child is kept untouched, removed, replaced by paths, or stripped of strokes and walked in
// turn. The tree is changed in place.
void RewriteChildren(wxXmlNode* parent, const Paint& inherited)
{
    wxXmlNode* child = parent->GetChildren();
    while (child) {
        // The successor is fetched before the child can be deleted.
        wxXmlNode* next = child->GetNext();
        if (child->GetType() != wxXML_ELEMENT_NODE) {
            child = next;
            continue;
        }
        const wxString name = child->GetName();
        if (name == "clipPath" || name == "mask") {
            RemoveAndDelete(parent, child);
            child = next;
            continue;
        }
        // Definitions are not drawn where they stand, so the whole subtree is passed over, strokes
        // included.
        if (name == "defs" || name == "symbol") {
            child = next;
            continue;
        }
        child->DeleteAttribute("clip-path");
        child->DeleteAttribute("mask");

        // A copy for each child keeps one sibling's paint from reaching the next.
        Paint paint = inherited;
        OwnProperties own;
        ReadProperties(child, paint, own);
        // Deleting the element takes its subtree along, so a hidden group needs no flag passed
        // down to its descendants.
        if (IsHidden(own)) {
            RemoveAndDelete(parent, child);
            child = next;
            continue;
        }
        if (IsShape(name)) {
            // Each path goes in before the shape it replaces, which preserves the stacking order
            // among siblings. The tree owns the nodes from here on.
            for (wxXmlNode* node : ShapeAsPaths(child, paint, own))
                parent->InsertChild(node, child);
            RemoveAndDelete(parent, child);
            child = next;
            continue;
        }
        // The strokes may go now, because ReadProperties has already copied them into the paint
        // handed to the children.
        RemoveStrokeProperties(child);
        RewriteChildren(child, paint);
        child = next;
    }
}

} // namespace

wxString VxGlyphSvgText(const wxString& composed)
{
    wxXmlDocument document;
    {
        wxStringInputStream input(composed);
        // Parse errors are told by the empty result alone; wxWidgets' own log messages are held
        // back until this scope ends.
        wxLogNull quiet;
        if (!document.Load(input) || !document.GetRoot())
            return wxString();
    }
    wxXmlNode* root = document.GetRoot();
    Paint paint;
    OwnProperties own;
    // RewriteChildren handles only the nodes below its argument, so the root's paint is read and
    // its strokes are removed here.
    ReadProperties(root, paint, own);
    RemoveStrokeProperties(root);
    RewriteChildren(root, paint);

    // A converter of its own: the toolkit's shared UTF-8 converter is made
    // on first use without a guard, and glyph sources are made on workers.
    wxMBConvStrictUTF8 utf8;
    wxString text;
    // The stream keeps a reference to the converter, which must therefore outlive it.
    wxStringOutputStream output(&text, utf8);
    if (!document.Save(output, 2))
        return wxString();
    return text;
}

vxJobResult vxIconGenerationJob::CreateFontIcons(const wxString& folder, bool twoSizes,
                                                 vxJobOutput* output)
{
    // Cleared first: the font step deletes the files these name after the
    // font was built, and must never find the job's ordinary SVG here.
    largeGlyphFile.clear();
    smallGlyphFile.clear();

    // Either two sizes are asked for or the job has a small drawing; otherwise the glyph goes
    // straight into the folder.
    const bool hasSmall = twoSizes || !smallIconFile.empty();
    wxString largeFolder = folder;
    if (hasSmall) {
        largeFolder = folder.EndsWith("/") ? folder + "large" : folder + "/large";
        if (!VxEnsureFolderExists(largeFolder))
            return vxJobResult::FolderFailure(largeFolder);
    }

    // VxCreateSVGIcon composes from the job's own customization, so the glyph settings are written
    // into the job itself. There must be no return between here and the restoring assignment, or
    // later outputs would come out black.
    const vxIconCustomization saved = customization;
    customization.Colorize = true;
    customization.ColorizeColor = wxColour(0, 0, 0, 255);
    customization.ColorizeOverlay = true;
    customization.ColorizeOverlayColor = wxColour(0, 0, 0, 255);
    customization.ColorizeMode = 0;
    customization.DarkMode = 0;
    customization.FlattenToPaths = true;

    vxJobResult result = VxCreateSVGIcon(*this, name, iconFile, overlayFile, largeFolder,
                                         &largeGlyphFile, true, VxGlyphSvgText, output);
    // The small glyph is attempted only after the large one succeeded; until then smallGlyphFile
    // stays empty.
    if (result && hasSmall) {
        const wxString smallFolder = VxVariantFolder(folder, false);
        if (!VxEnsureFolderExists(smallFolder))
            result = vxJobResult::FolderFailure(smallFolder);
        else if (!smallIconFile.empty())
            result = VxCreateSVGIcon(*this, name, smallIconFile, smallOverlayFile, smallFolder,
                                     &smallGlyphFile, true, VxGlyphSvgText, output);
        else // a set without small drawings: the large one stands in the small font
            result = VxCreateSVGIcon(*this, name, iconFile, overlayFile, smallFolder,
                                     &smallGlyphFile, true, VxGlyphSvgText, output);
    }
    customization = saved;
    return result;
}
