#pragma once

// A small library for the composition tests: one stock family "F" with a set
// "S" of 32 pixel compressed vector icons, the family's overlays at every
// corner with their masks, and SVG drawings made from short texts.

#include <string>

#include <wx/image.h>

#include "LibraryTestSupport.h"

namespace compose {

// An SVG drawing text with the given size and view box side and content.
inline std::string Svg(int side, const std::string& content, bool withViewBox = true)
{
    const std::string s = std::to_string(side);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + s + "\" height=\"" + s + "\"" +
           (withViewBox ? " viewBox=\"0 0 " + s + " " + s + "\"" : std::string()) + ">" +
           content + "</svg>";
}

// A ".vxvi" icon of 32 pixels (drawn at 320).
inline std::string Vxvi320(const std::string& content)
{
    return fixtures::MakeVxvi(Svg(320, content));
}

// The icon: a red square from 4 to 28 nominal pixels.
const std::string kIconShape = "<rect x=\"40\" y=\"40\" width=\"240\" height=\"240\" fill=\"#FF0000\"/>";
// The variant drawn for use under an overlay: a smaller green square.
const std::string kVariantShape = "<rect x=\"40\" y=\"40\" width=\"160\" height=\"160\" fill=\"#00FF00\"/>";

// The badge in the corner's 12 x 12 nominal pixel square (blue), and its
// mask: everything but that square grown by 2 pixels.
inline std::string BadgeShape(int corner)
{
    const int x = (corner == 2 || corner == 4) ? 200 : 0;
    const int y = (corner == 3 || corner == 4) ? 200 : 0;
    return "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
           "\" width=\"120\" height=\"120\" fill=\"#0000FF\"/>";
}
inline std::string MaskShape(int corner)
{
    // Two bands that leave the corner square (grown by 20) out.
    const bool right = corner == 2 || corner == 4;
    const bool bottom = corner == 3 || corner == 4;
    const std::string bandX = right ? "0" : "140";
    const std::string bandY = bottom ? "0" : "140";
    return "<rect x=\"" + bandX + "\" y=\"0\" width=\"180\" height=\"320\" fill=\"#000000\"/>" +
           "<rect x=\"0\" y=\"" + bandY + "\" width=\"320\" height=\"180\" fill=\"#000000\"/>";
}

struct Library {
    LibraryFolder folder;

    Library()
    {
        folder.WriteIconset("stock/F/S", "<IconSet><Name>S</Name><Family>F</Family>"
                                         "<Size>32</Size></IconSet>");
        WriteIcon("home.vxvi", kIconShape);
        for (int corner = 1; corner <= 4; ++corner) {
            folder.Write("stock/F/Overlays/large/star." + std::to_string(corner) + ".vxvi",
                         Vxvi320(BadgeShape(corner)));
            folder.Write("stock/F/Overlays/large/star." + std::to_string(corner) + ".mask.vxvi",
                         Vxvi320(MaskShape(corner)));
            // An overlay without mask.
            folder.Write("stock/F/Overlays/large/dot." + std::to_string(corner) + ".vxvi",
                         Vxvi320(BadgeShape(corner)));
        }
    }

    std::string WriteIcon(const std::string& name, const std::string& content) const
    {
        return folder.Write("stock/F/S/large/" + name, Vxvi320(content));
    }
    wxString Icon(const std::string& name) const { return folder.Path("stock/F/S/large/" + name); }
    // The unpositioned overlay path, as callers pass it.
    wxString Overlay(const std::string& name = "star") const
    {
        return folder.Path("stock/F/Overlays/large/" + name + ".vxvi");
    }
};

// Pixel access for checks.
inline int Alpha(const wxImage& image, int x, int y)
{
    return image.HasAlpha() ? image.GetAlpha(x, y) : 255;
}

} // namespace compose
