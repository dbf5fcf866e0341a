/*
 * Edits wxImage pixel planes in place: one routine lays an image over another and keeps
 * transparency, the other two flatten it away. Each unshares the image before taking plane
 * pointers, since wxImage copies share their pixels until then. Both flattening routines use
 * Blend, which truncates, while the overlay code rounds and also computes a result alpha.
 */
#include "render/ImageCompositing.h"

#include <cstring>

namespace {

// An a of 255 gives c and 0 gives bg exactly. The division truncates: c = 200, a = 100, bg = 50
// gives 27750 / 255 = 108.
inline unsigned char Blend(unsigned c, unsigned a, unsigned bg)
{
    return static_cast<unsigned char>((c * a + bg * (255 - a)) / 255);
}

} // namespace

bool ApplyImageInImage(wxImage& image, const wxImage& overlay)
{
    if (!image.IsOk() || !overlay.IsOk())
        return false;
    if (overlay.GetWidth() > image.GetWidth() || overlay.GetHeight() > image.GetHeight())
        return false;

    image.UnShare();
    const int width = image.GetWidth();
    const int ow = overlay.GetWidth();
    const int oh = overlay.GetHeight();
    // Over an opaque image the result stays opaque, so an image without alpha
    // needs no plane; one is added only when the overlay can bring holes.
    if (!image.HasAlpha() && overlay.HasAlpha()) {
        image.InitAlpha();
        std::memset(image.GetAlpha(), 255, static_cast<size_t>(width) * image.GetHeight());
    }
    unsigned char* dRgb = image.GetData();
    unsigned char* dAlpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
    const unsigned char* sRgb = overlay.GetData();
    const unsigned char* sAlpha = overlay.HasAlpha() ? overlay.GetAlpha() : nullptr;

    for (int y = 0; y < oh; ++y) {
        for (int x = 0; x < ow; ++x) {
            const size_t s = static_cast<size_t>(y) * ow + x;
            const size_t d = static_cast<size_t>(y) * width + x;
            const unsigned sa = sAlpha ? sAlpha[s] : 255;
            const unsigned da = dAlpha ? dAlpha[d] : 255;
            unsigned char* dc = dRgb + 3 * d;
            const unsigned char* sc = sRgb + 3 * s;
            if (sa == 0 && da == 0) {
                dc[0] = dc[1] = dc[2] = 255;
            } else if (da == 0) {
                // Colour stored under alpha 0 must not tint the result, so the overlay pixel is
                // taken unchanged. da is 0 only when the plane exists, so dAlpha is not null here.
                dc[0] = sc[0];
                dc[1] = sc[1];
                dc[2] = sc[2];
                dAlpha[d] = static_cast<unsigned char>(sa);
            } else if (sa != 0) {
                // a equals sa + dw, so the colour weights add up to the divisor, and h, half of a,
                // rounds the quotient. With sa = 128 over da = 255, a is 255 and dw and h are 127,
                // so 200 over 100 gives 38427 / 255 = 150. As sa is not 0, neither is a.
                const unsigned t = sa * 255 + (255 - sa) * da + 127;
                const unsigned a = t / 255;
                const unsigned dw = ((255 - sa) * da + 127) / 255;
                const unsigned h = t / 510;
                for (int c = 0; c < 3; ++c) {
                    const unsigned v = (sc[c] * sa + dc[c] * dw + h) / a;
                    dc[c] = static_cast<unsigned char>(v > 255 ? 255 : v);
                }
                if (dAlpha)
                    dAlpha[d] = static_cast<unsigned char>(a);
            }
        }
    }
    return true;
}

bool ConvertTo24bppImage(wxImage& image, const wxColour& background)
{
    if (!image.IsOk() || !image.HasAlpha())
        return true;
    image.UnShare();
    unsigned char* rgb = image.GetData();
    const unsigned char* alpha = image.GetAlpha();
    const unsigned bg[3] = {background.Red(), background.Green(), background.Blue()};
    const size_t count = static_cast<size_t>(image.GetWidth()) * image.GetHeight();
    for (size_t i = 0; i < count; ++i)
        for (int c = 0; c < 3; ++c)
            rgb[3 * i + c] = Blend(rgb[3 * i + c], alpha[i], bg[c]);
    // This frees the plane that alpha points into, so it has to follow the loop.
    image.ClearAlpha();
    return true;
}

bool ConvertTo24bppTransparentImage(wxImage& image, const wxColour& transparency,
                                    const wxColour& matte, int threshold)
{
    if (!image.IsOk() || !image.HasAlpha())
        return true;
    image.UnShare();
    unsigned char* rgb = image.GetData();
    const unsigned char* alpha = image.GetAlpha();
    const unsigned char key[3] = {transparency.Red(), transparency.Green(), transparency.Blue()};
    const unsigned bg[3] = {matte.Red(), matte.Green(), matte.Blue()};
    const size_t count = static_cast<size_t>(image.GetWidth()) * image.GetHeight();
    for (size_t i = 0; i < count; ++i) {
        // The signed comparison lets a negative threshold key no pixel, while 255 or more keys
        // them all.
        if (static_cast<int>(alpha[i]) <= threshold) {
            std::memcpy(rgb + 3 * i, key, 3);
        } else {
            for (int c = 0; c < 3; ++c)
                rgb[3 * i + c] = Blend(rgb[3 * i + c], alpha[i], bg[c]);
        }
    }
    image.ClearAlpha();
    return true;
}
