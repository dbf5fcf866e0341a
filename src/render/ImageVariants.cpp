/*
 * Recolours images in place: the hot variants make one level change, the disabled ones turn grey
 * first and then shift levels.
 */
#include "render/ImageVariants.h"

#include "render/ColourAdjustments.h"

bool SetHotImage(wxImage& image)
{
    return ChangeImageColorLevels(image, 50, 230);
}

bool SetHotImageDark(wxImage& image)
{
    return ChangeImageColorLevels(image, 0, 200);
}

bool SetDisabledImage(wxImage& image)
{
    ChangeImageGrayscale(image);
    return IncreaseImageBlackLevel(image, 42);
}

bool SetDisabledImageDark(wxImage& image)
{
    ChangeImageGrayscale(image);
    return ChangeImageColorLevels(image, 140, 255);
}

bool ChangeImageGrayscale(wxImage& image)
{
    if (!image.IsOk())
        return true;
    // Copies of a wxImage share their pixels, so without this the writes below would recolour
    // those copies too.
    image.UnShare();
    unsigned char* rgb = image.GetData();
    const size_t count = static_cast<size_t>(image.GetWidth()) * image.GetHeight();
    for (size_t i = 0; i < count; ++i) {
        unsigned char* p = rgb + 3 * i;
        // The weights sum to 1000, so white stays 255; pure red gives 76245 / 1000 = 76.
        const unsigned char g = static_cast<unsigned char>((299 * p[0] + 587 * p[1] + 114 * p[2]) / 1000);
        p[0] = p[1] = p[2] = g;
    }
    return true;
}
