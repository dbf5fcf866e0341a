/*
 * Reads a view box and computes the transform that fits it into a viewport. viewBoxTransform
 * divides by the box's width and height, so it needs a box that parseViewBox accepted.
 */
#include "svgdom/ViewBox.h"

#include "svgdom/Lengths.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace svgdom {

bool parseViewBox(const std::string& text, Rect& viewBox)
{
    std::vector<float> n;
    parseNumberList(text, n);
    // Written as negations so that NaN is refused too. On failure viewBox keeps its old value.
    if (n.size() != 4 || !(n[2] > 0.0f) || !(n[3] > 0.0f))
        return false;
    viewBox = {n[0], n[1], n[2], n[3]};
    return true;
}

Transform viewBoxTransform(const Rect& vb, const std::string& preserveAspectRatio, float w, float h)
{
    std::istringstream words(preserveAspectRatio);
    std::string align = "xMidYMid", mode = "meet", word;
    if (words >> word) {
        // "defer" is skipped; standing alone it is cleared, so the default alignment holds.
        if (word == "defer" && !(words >> word))
            word.clear();
        if (!word.empty())
            align = word;
        if (words >> word)
            mode = word;
    }
    const float sx = w / vb.w, sy = h / vb.h;
    if (align == "none")
        return Transform::scaled(sx, sy) * Transform::translated(-vb.x, -vb.y);
    const float s = mode == "slice" ? std::max(sx, sy) : std::min(sx, sy);
    float tx = -vb.x * s, ty = -vb.y * s;
    // Space left over, negative under "slice". A 10 by 10 box in 20 by 40 has s = 2 and freeH =
    // 20, so "YMid" adds 10.
    const float freeW = w - vb.w * s, freeH = h - vb.h * s;
    if (align.size() == 8) {
        // "xMidYMax" splits into "Mid" and "Max"; "Min" adds nothing.
        const std::string ax = align.substr(1, 3), ay = align.substr(5, 3);
        if (ax == "Mid")
            tx += freeW / 2.0f;
        else if (ax == "Max")
            tx += freeW;
        if (ay == "Mid")
            ty += freeH / 2.0f;
        else if (ay == "Max")
            ty += freeH;
    }
    return {s, 0.0f, 0.0f, s, tx, ty};
}

} // namespace svgdom
