#pragma once

// What a generation preview layout must keep, for the layout tests and the
// window tests of the real pane: the images (with the grid's closing line),
// their captions and the name line cover one another nowhere, and every
// caption lies inside the area's width.

#include <string>
#include <vector>

#include "generation/PreviewLayout.h"
#include "ui/ScreenScale.h"

namespace preview_checks {

struct Piece {
    std::string name;
    vxPreviewRect rect;
};

inline std::string Describe(const Piece& piece)
{
    const vxPreviewRect& r = piece.rect;
    return piece.name + " (" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " +
           std::to_string(r.width) + " x " + std::to_string(r.height) + ")";
}

inline bool Overlap(const vxPreviewRect& a, const vxPreviewRect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

inline vxPreviewRect Square(int x, int y, int side)
{
    vxPreviewRect rect;
    rect.x = x;
    rect.y = y;
    rect.width = side;
    rect.height = side;
    return rect;
}

// Empty when the layout of an area `width` wide keeps its pieces apart and
// its captions inside; otherwise what is wrong.
inline std::string PreviewLayoutFault(const vxPreviewLayout& layout, int width, bool grid)
{
    if (layout.backgroundOnly)
        return std::string();
    // The grid bitmap is one pixel wider and higher than the drawing.
    const int line = grid ? 1 : 0;
    std::vector<Piece> pieces;
    const auto add = [&](const std::string& name, const vxPreviewImagePlace& place) {
        if (!layout.captionsOnly)
            pieces.push_back({name + " image", Square(place.x, place.y, place.size + line)});
        pieces.push_back({name + " title", place.title});
        pieces.push_back({name + " grid text", place.gridText});
    };
    add(layout.twoImages ? "large" : "only", layout.large);
    if (layout.twoImages)
        add("small", layout.small);
    if (!layout.captionsOnly) {
        vxPreviewRect name;
        name.y = layout.nameY;
        name.width = width;
        name.height = ScreenScale(30);
        pieces.push_back({"name line", name});
    }
    for (const Piece& piece : pieces)
        if (piece.name.find("title") != std::string::npos ||
            piece.name.find("grid text") != std::string::npos)
            if (piece.rect.x < 0 || piece.rect.x + piece.rect.width > width)
                return Describe(piece) + " reaches outside the area's width " + std::to_string(width);
    for (size_t i = 0; i < pieces.size(); ++i)
        for (size_t j = i + 1; j < pieces.size(); ++j)
            if (Overlap(pieces[i].rect, pieces[j].rect))
                return Describe(pieces[i]) + " covers " + Describe(pieces[j]);
    return std::string();
}

} // namespace preview_checks
