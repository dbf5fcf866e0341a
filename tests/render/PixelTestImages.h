#pragma once

// Small images built pixel by pixel for the image-operation and writer tests.
#include <wx/image.h>

#include <cstring>
#include <ostream>
#include <string>

namespace pixeltest {

struct Rgba {
    unsigned char r, g, b, a;
    bool operator==(const Rgba& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

inline std::ostream& operator<<(std::ostream& os, const Rgba& p)
{
    return os << "(" << int(p.r) << "," << int(p.g) << "," << int(p.b) << "," << int(p.a) << ")";
}

// An image of one colour; with alpha < 0 it has no alpha plane.
inline wxImage Filled(int w, int h, unsigned char r, unsigned char g, unsigned char b, int alpha = 255)
{
    wxImage image(w, h, false);
    unsigned char* rgb = image.GetData();
    for (int i = 0; i < w * h; ++i) {
        rgb[3 * i] = r;
        rgb[3 * i + 1] = g;
        rgb[3 * i + 2] = b;
    }
    if (alpha >= 0) {
        image.InitAlpha();
        std::memset(image.GetAlpha(), alpha, static_cast<size_t>(w) * h);
    }
    return image;
}

// A pattern where every pixel differs: colour from the coordinates, alpha
// varying too, so that moves and byte orders show.
inline wxImage Pattern(int w, int h, bool withAlpha = true)
{
    wxImage image(w, h, false);
    if (withAlpha)
        image.InitAlpha();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            image.SetRGB(x, y, static_cast<unsigned char>(x * 7 + 1), static_cast<unsigned char>(y * 11 + 2),
                         static_cast<unsigned char>((x + y) * 3 + 3));
            if (withAlpha)
                image.SetAlpha(x, y, static_cast<unsigned char>((x * 13 + y * 5) % 256));
        }
    return image;
}

inline Rgba At(const wxImage& image, int x, int y)
{
    return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y),
            static_cast<unsigned char>(image.HasAlpha() ? image.GetAlpha(x, y) : 255)};
}

inline void Set(wxImage& image, int x, int y, Rgba p)
{
    image.SetRGB(x, y, p.r, p.g, p.b);
    if (image.HasAlpha())
        image.SetAlpha(x, y, p.a);
}

// Little- and big-endian readers over file bytes.
inline unsigned U8(const std::string& s, size_t at) { return static_cast<unsigned char>(s.at(at)); }
inline unsigned U16(const std::string& s, size_t at) { return U8(s, at) | U8(s, at + 1) << 8; }
inline unsigned long U32(const std::string& s, size_t at)
{
    return static_cast<unsigned long>(U16(s, at)) | static_cast<unsigned long>(U16(s, at + 2)) << 16;
}
inline unsigned long BE32(const std::string& s, size_t at)
{
    return static_cast<unsigned long>(U8(s, at)) << 24 | static_cast<unsigned long>(U8(s, at + 1)) << 16 |
           static_cast<unsigned long>(U8(s, at + 2)) << 8 | U8(s, at + 3);
}

} // namespace pixeltest
