// Paint: solid colours and gradient tables blended over the coverage of one
// pixel row with premultiplied alpha, and the final conversion of the whole
// image to straight alpha.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "render/SvgRasterizerInternal.h"

namespace {

inline int Div255(int v)
{
    return ((v + 1) * 257) >> 16;
}

// A 0..1 factor as an integer 0..256; a value that is not a number counts as 0.
int UnitTo256(float u)
{
    if (!(u == u))
        return 0;
    return (int)(vxsvg__clampf(u, 0.0f, 1.0f) * 256.0f);
}

// Gradient table index of a position; a position that is not a number selects entry 0.
inline int TableIndex(float position)
{
    if (!(position == position))
        return 0;
    return (int)vxsvg__clampf(position * 255.0f, 0.0f, 255.0f);
}

// Table index of a position beyond 0..1 as the spread method makes it:
// repeated, or mirrored every other time.
inline int SpreadIndex(float position, char spread)
{
    if (!(position == position) || !std::isfinite(position))
        return 0;
    if (spread == VXSVG_SPREAD_REPEAT) {
        position -= std::floor(position);
    } else if (spread == VXSVG_SPREAD_REFLECT) {
        position = std::fabs(position);
        position -= 2.0f * std::floor(position * 0.5f);
        if (position > 1.0f)
            position = 2.0f - position;
    }
    return (int)vxsvg__clampf(position * 255.0f, 0.0f, 255.0f);
}

// Positions of a radial gradient whose focus is not its centre: the circles
// grow from the focal circle (centre F, radius fr) to the unit circle around
// the origin, and a point's position t is the largest for which it lies on
// the circle of centre F·(1 - t) and radius fr + t·(1 - fr).
class FocalCone
{
public:
    FocalCone(float fx, float fy, float fr)
        : m_fx(fx), m_fy(fy), m_fr(fr), m_dr(1.0f - fr), m_a(fx * fx + fy * fy - (1.0f - fr) * (1.0f - fr))
    {
    }

    bool Position(float x, float y, float* t) const
    {
        const float dx = x - m_fx;
        const float dy = y - m_fy;
        const float b = -(dx * m_fx + dy * m_fy) + m_fr * m_dr;
        const float c = dx * dx + dy * dy - m_fr * m_fr;
        if (std::fabs(m_a) < 1e-6f) {
            if (b == 0.0f)
                return false;
            *t = c / (2.0f * b);
            return m_fr + *t * m_dr >= 0.0f;
        }
        const float discriminant = b * b - m_a * c;
        if (discriminant < 0.0f)
            return false;
        const float root = std::sqrt(discriminant);
        const float t1 = (b + root) / m_a;
        const float t2 = (b - root) / m_a;
        const float high = std::max(t1, t2);
        const float low = std::min(t1, t2);
        if (m_fr + high * m_dr >= 0.0f)
            *t = high;
        else if (m_fr + low * m_dr >= 0.0f)
            *t = low;
        else
            return false;
        return true;
    }

private:
    float m_fx, m_fy, m_fr, m_dr, m_a;
};

inline void Blend(unsigned char* dst, int cover, unsigned int c)
{
    const int cr = c & 0xff;
    const int cg = (c >> 8) & 0xff;
    const int cb = (c >> 16) & 0xff;
    const int ca = (c >> 24) & 0xff;
    const int a = Div255(cover * ca);
    if (a == 255) {
        dst[0] = (unsigned char)cr;
        dst[1] = (unsigned char)cg;
        dst[2] = (unsigned char)cb;
        dst[3] = 255;
        return;
    }
    const int ia = 255 - a;
    dst[0] = (unsigned char)(Div255(cr * a) + Div255(ia * dst[0]));
    dst[1] = (unsigned char)(Div255(cg * a) + Div255(ia * dst[1]));
    dst[2] = (unsigned char)(Div255(cb * a) + Div255(ia * dst[2]));
    dst[3] = (unsigned char)(a + Div255(ia * dst[3]));
}

} // namespace

float vxsvg__clampf(float a, float mn, float mx)
{
    return a < mn ? mn : (a > mx ? mx : a);
}

uint32_t vxsvg__RGBA(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
{
    return (uint32_t)r | ((uint32_t)g << 8) | ((uint32_t)b << 16) | ((uint32_t)a << 24);
}

uint32_t vxsvg__lerpRGBA(uint32_t c0, uint32_t c1, float u)
{
    const int iu = UnitTo256(u);
    const int r = (((c0) & 0xff) * (256 - iu) + (((c1) & 0xff) * iu)) >> 8;
    const int g = (((c0 >> 8) & 0xff) * (256 - iu) + (((c1 >> 8) & 0xff) * iu)) >> 8;
    const int b = (((c0 >> 16) & 0xff) * (256 - iu) + (((c1 >> 16) & 0xff) * iu)) >> 8;
    const int a = (((c0 >> 24) & 0xff) * (256 - iu) + (((c1 >> 24) & 0xff) * iu)) >> 8;
    return vxsvg__RGBA((unsigned char)r, (unsigned char)g, (unsigned char)b, (unsigned char)a);
}

uint32_t vxsvg__applyOpacity(uint32_t c, float u)
{
    const int iu = UnitTo256(u);
    const int r = (c) & 0xff;
    const int g = (c >> 8) & 0xff;
    const int b = (c >> 16) & 0xff;
    const int a = (((c >> 24) & 0xff) * iu) >> 8;
    return vxsvg__RGBA((unsigned char)r, (unsigned char)g, (unsigned char)b, (unsigned char)a);
}

void vxsvg__scanlineSolid(unsigned char* dst, int count, unsigned char* cover, int x, int y,
                          float tx, float ty, float scale, VXSVGcachedPaint* cache)
{
    if (cache->type == VXSVG_PAINT_COLOR) {
        const unsigned int c = cache->colors[0];
        if ((c >> 24) == 255) {
            // Opaque colour: fully covered pixels take it as they are.
            const unsigned char bytes[4] = {(unsigned char)(c & 0xff), (unsigned char)((c >> 8) & 0xff),
                                            (unsigned char)((c >> 16) & 0xff), 255};
            std::uint64_t pair;
            std::memcpy(&pair, bytes, 4);
            std::memcpy(reinterpret_cast<unsigned char*>(&pair) + 4, bytes, 4);
            int i = 0;
            // Eight pixels at a time inside a shape (all covered) and beside
            // it (none covered).
            for (; i + 8 <= count; i += 8, dst += 32) {
                std::uint64_t covers;
                std::memcpy(&covers, cover + i, 8);
                if (covers == ~std::uint64_t(0)) {
                    for (int k = 0; k < 4; ++k)
                        std::memcpy(dst + 8 * k, &pair, 8);
                    continue;
                }
                if (covers == 0)
                    continue;
                for (int k = 0; k < 8; ++k) {
                    if (cover[i + k] == 255)
                        std::memcpy(dst + 4 * k, bytes, 4);
                    else if (cover[i + k])
                        Blend(dst + 4 * k, cover[i + k], c);
                }
            }
            for (; i < count; i++, dst += 4) {
                if (cover[i] == 255)
                    std::memcpy(dst, bytes, 4);
                else if (cover[i])
                    Blend(dst, cover[i], c);
            }
            return;
        }
        for (int i = 0; i < count; i++, dst += 4) {
            if (cover[i])
                Blend(dst, cover[i], c);
        }
        return;
    }

    // Gradients are read at the pixels' centres.
    const float* t = cache->xform;
    const float inv = 1.0f / scale;
    float fx = ((float)x + 0.5f - tx) / scale;
    const float fy = ((float)y + 0.5f - ty) / scale;
    const bool pad = cache->spread == VXSVG_SPREAD_PAD;
    if (cache->type == VXSVG_PAINT_LINEAR_GRADIENT) {
        if (!pad) {
            for (int i = 0; i < count; i++, dst += 4, fx += inv) {
                if (cover[i])
                    Blend(dst, cover[i], cache->colors[SpreadIndex(fx * t[1] + fy * t[3] + t[5], cache->spread)]);
            }
            return;
        }
        for (int i = 0; i < count; i++, dst += 4) {
            if (cover[i]) {
                const float gy = fx * t[1] + fy * t[3] + t[5];
                Blend(dst, cover[i], cache->colors[TableIndex(gy)]);
            }
            fx += inv;
        }
    } else if (cache->type == VXSVG_PAINT_RADIAL_GRADIENT) {
        if (!pad || cache->fx != 0.0f || cache->fy != 0.0f || cache->fr != 0.0f) {
            const FocalCone cone(cache->fx, cache->fy, cache->fr);
            for (int i = 0; i < count; i++, dst += 4, fx += inv) {
                if (!cover[i])
                    continue;
                float position = 0.0f;
                if (cone.Position(fx * t[0] + fy * t[2] + t[4], fx * t[1] + fy * t[3] + t[5], &position))
                    Blend(dst, cover[i], cache->colors[SpreadIndex(position, cache->spread)]);
            }
            return;
        }
        for (int i = 0; i < count; i++, dst += 4) {
            if (cover[i]) {
                const float gx = fx * t[0] + fy * t[2] + t[4];
                const float gy = fx * t[1] + fy * t[3] + t[5];
                const float gd = std::sqrt(gx * gx + gy * gy);
                float position = gd * 255.0f;
                int index = 0;
                if (position == position)
                    index = position < 255.0f ? (int)position : 255;
                Blend(dst, cover[i], cache->colors[index]);
            }
            fx += inv;
        }
    }
}

void vxsvg__initPaint(VXSVGcachedPaint* cache, VXSVGpaint* paint, float opacity)
{
    cache->type = paint->type;
    cache->spread = VXSVG_SPREAD_PAD;
    cache->fx = cache->fy = cache->fr = 0.0f;
    std::memset(cache->xform, 0, sizeof(cache->xform));

    if (paint->type == VXSVG_PAINT_COLOR) {
        cache->colors[0] = vxsvg__applyOpacity(paint->color, opacity);
        return;
    }

    const VXSVGgradient* grad = paint->gradient;
    if (!grad || grad->nstops <= 0) {
        std::memset(cache->colors, 0, sizeof(cache->colors));
        if (grad) {
            cache->spread = grad->spread;
            std::memcpy(cache->xform, grad->xform, sizeof(cache->xform));
        }
        return;
    }
    cache->spread = grad->spread;
    std::memcpy(cache->xform, grad->xform, sizeof(cache->xform));
    if (paint->type == VXSVG_PAINT_RADIAL_GRADIENT) {
        cache->fx = std::isfinite(grad->fx) ? grad->fx : 0.0f;
        cache->fy = std::isfinite(grad->fy) ? grad->fy : 0.0f;
        cache->fr = std::isfinite(grad->fr) ? grad->fr : 0.0f;
    }

    if (grad->nstops == 1) {
        const uint32_t c = vxsvg__applyOpacity(grad->stops[0].color, opacity);
        for (int i = 0; i < 256; i++)
            cache->colors[i] = c;
        return;
    }

    // Stop positions as table indices; an offset that is not a number counts as 0.
    const auto stopIndex = [](float offset) {
        return offset == offset ? (int)(vxsvg__clampf(offset, 0.0f, 1.0f) * 255.0f) : 0;
    };
    uint32_t ca = vxsvg__applyOpacity(grad->stops[0].color, opacity);
    uint32_t cb = 0;
    int ia = stopIndex(grad->stops[0].offset);
    int ib = 0;
    for (int i = 0; i < ia; i++)
        cache->colors[i] = ca;

    // Later pairs overwrite earlier entries where offsets go back.
    for (int i = 0; i < grad->nstops - 1; i++) {
        ca = vxsvg__applyOpacity(grad->stops[i].color, opacity);
        cb = vxsvg__applyOpacity(grad->stops[i + 1].color, opacity);
        ia = stopIndex(grad->stops[i].offset);
        ib = stopIndex(grad->stops[i + 1].offset);
        const int count = ib - ia;
        if (count <= 0)
            continue;
        float u = 0;
        const float du = 1.0f / (float)count;
        for (int j = 0; j < count; j++) {
            cache->colors[ia + j] = vxsvg__lerpRGBA(ca, cb, u);
            u += du;
        }
    }

    for (int i = ib; i < 256; i++)
        cache->colors[i] = cb;
}

namespace {

// floor(v / a) for v <= 255 x 255 as a product with a rounded-up reciprocal
// of a: exact while v x a < 2^24, and far cheaper than a division.
struct AlphaDivider {
    std::uint32_t reciprocal[256];
    AlphaDivider()
    {
        reciprocal[0] = 0;
        for (std::uint32_t a = 1; a < 256; ++a)
            reciprocal[a] = ((std::uint32_t(1) << 24) + a - 1) / a;
    }
    unsigned char operator()(std::uint32_t v, std::uint32_t a) const
    {
        return (unsigned char)((std::uint64_t(v) * reciprocal[a]) >> 24);
    }
};

} // namespace

void vxsvg__unpremultiplyAlpha(unsigned char* image, int w, int h, int stride)
{
    vxsvg__unpremultiplyAlphaRows(image, w, h, stride, 0, h);
}

void vxsvg__unpremultiplyAlphaRows(unsigned char* image, int w, int h, int stride, int from, int to)
{
    static const AlphaDivider divide;
    const auto unpremultiplyRow = [&](int y) {
        unsigned char* row = &image[std::size_t(y) * stride];
        for (int x = 0; x < w; x++, row += 4) {
            const int a = row[3];
            if (a != 0 && a != 255) {
                row[0] = divide(row[0] * 255u, a);
                row[1] = divide(row[1] * 255u, a);
                row[2] = divide(row[2] * 255u, a);
            }
        }
    };

    // Transparent pixels take the mean colour of their drawn neighbours, so
    // later filtering does not pull edges toward black. A row is filled in
    // once the row below it is unpremultiplied too (one pass over the image
    // while its rows are still in the cache); filled pixels are transparent,
    // so they never count as neighbours.
    to = std::min(to, h);
    if (from == 0 && h > 0)
        unpremultiplyRow(0);
    for (int y = from; y < to; y++) {
        if (y + 1 < h)
            unpremultiplyRow(y + 1);
        unsigned char* row = &image[std::size_t(y) * stride];
        const bool innerRow = y > 0 && y + 1 < h;
        for (int x = 0; x < w; x++) {
            unsigned char* p = &row[x * 4];
            if (p[3] != 0)
                continue;
            // Most transparent pixels lie amid transparent ones: one test away from the border.
            if (innerRow && x > 0 && x + 1 < w && (p[-4 + 3] | p[4 + 3] | p[3 - stride] | p[3 + stride]) == 0)
                continue;
            int r = 0, g = 0, b = 0, n = 0;
            const auto take = [&](const unsigned char* q) {
                if (q[3] != 0) {
                    r += q[0];
                    g += q[1];
                    b += q[2];
                    n++;
                }
            };
            if (x > 0)
                take(p - 4);
            if (x + 1 < w)
                take(p + 4);
            if (y - 1 >= 0)
                take(p - stride);
            if (y + 1 < h)
                take(p + stride);
            if (n > 0) {
                p[0] = (unsigned char)(r / n);
                p[1] = (unsigned char)(g / n);
                p[2] = (unsigned char)(b / n);
            }
        }
    }
}
