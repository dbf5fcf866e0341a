/*
 * Turns an icon's name, family and set into file paths and passes them to a composer that returns
 * the finished text. SVG goes to a direct call, XAML through a function pointer that must be
 * registered first. Both give an empty string when a step before composing fails.
 */
#include "library/IconCode.h"

#include "library/IconFileNames.h"
#include "library/SvgIconComposition.h"

namespace {

// Shared by the whole program and read without a lock, so register it before threads ask for XAML.
vxXamlIconComposer gXamlIconComposer = nullptr;

} // namespace

void VxSetXamlIconComposer(vxXamlIconComposer composer)
{
    gXamlIconComposer = composer;
}

wxString GetIconSvgCode(wxString iconName, wxString overlayName, wxString family, wxString set,
                        bool large, const vxIconCustomization& customization,
                        bool cutGeometrically)
{
    // The small form is ruled out before any path is looked up.
    if (!large && !VxHasSmallComposition(iconName, overlayName, family, set, customization.StockOverlayPos))
        return wxString();
    const wxString iconPath = GetFullIconFileName(iconName, family, set, large);
    if (iconPath.empty())
        return wxString();
    const wxString overlayPath =
        GetFullOverlayFileName(overlayName, family, customization.StockOverlayPos, large);
    return CreateSVGIconString(iconPath, overlayPath, customization, cutGeometrically);
}

wxString GetIconXamlCode(wxString iconName, wxString overlayName, wxString family, wxString set,
                         bool large, const vxIconCustomization& customization,
                         bool cutGeometrically)
{
    if (!large && !VxHasSmallComposition(iconName, overlayName, family, set, customization.StockOverlayPos))
        return wxString();
    const wxString iconPath = GetFullIconFileName(iconName, family, set, large);
    // A null pointer must not be called, so this test has to stay ahead of the composer call.
    if (iconPath.empty() || !gXamlIconComposer)
        return wxString();
    const wxString overlayPath =
        GetFullOverlayFileName(overlayName, family, customization.StockOverlayPos, large);
    return gXamlIconComposer(iconPath, overlayPath, customization, cutGeometrically);
}
