#include "render/ImageResampling.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "render/CanvasLimits.h"

namespace {

// Pixels at or below this alpha take the colour of their neighbourhood before
// shrinking; only pixels above it lend their colour.
constexpr int kBleedMaxAlpha = 7;
constexpr int kBleedRadius = 8;
constexpr int kWindowPixels = (2 * kBleedRadius + 1) * (2 * kBleedRadius + 1);

// Bilinear corners at or above this alpha lend their colour to corners at or
// below kBleedMaxAlpha.
constexpr int kLendMinAlpha = 9;

// Interleaved RGBA copy of an image's colour and alpha planes.
std::vector<std::uint8_t> InterleaveRgba(const wxImage& image)
{
    const int w = image.GetWidth();
    const int h = image.GetHeight();
    const std::size_t count = std::size_t(w) * std::size_t(h);
    std::vector<std::uint8_t> rgba(count * 4);
    const unsigned char* rgb = image.GetData();
    const unsigned char* alpha = image.GetAlpha();
    for (std::size_t k = 0; k < count; ++k) {
        rgba[4 * k + 0] = rgb[3 * k + 0];
        rgba[4 * k + 1] = rgb[3 * k + 1];
        rgba[4 * k + 2] = rgb[3 * k + 2];
        rgba[4 * k + 3] = alpha[k];
    }
    return rgba;
}

// Gives every pixel with alpha <= 7 the truncated mean colour of the pixels
// with alpha >= 8 in the 17 x 17 window around it (black when there is none).
// Written pixels never count as sources, so the walk order does not matter.
// The window sums slide: per column a running sum over the 17 rows, per row a
// running sum over the 17 columns.
// floor(a / n) for a <= 289 x 255 and 1 <= n <= 289 as a product with a
// rounded-up reciprocal: exact while a x n < 2^26, and far cheaper than a
// division per channel of every bled pixel.
struct WindowDivider {
    std::uint64_t reciprocal[kWindowPixels + 1];
    WindowDivider()
    {
        reciprocal[0] = 0;
        for (int n = 1; n <= kWindowPixels; ++n)
            reciprocal[n] = ((std::uint64_t(1) << 26) + n - 1) / n;
    }
    std::uint8_t operator()(std::uint32_t a, std::uint32_t n) const
    {
        return std::uint8_t((a * reciprocal[n]) >> 26);
    }
};

void BleedNearlyTransparent(std::uint8_t* rgba, int w, int h)
{
    static const WindowDivider divide;
    bool any = false;
    for (std::size_t k = 0, n = std::size_t(w) * h; k < n && !any; ++k)
        any = rgba[4 * k + 3] <= kBleedMaxAlpha;
    if (!any)
        return;

    struct Sum {
        std::uint32_t r, g, b, n;
    };
    std::vector<Sum> column(std::size_t(w), Sum{0, 0, 0, 0});
    // Branch-free so that the compiler can vectorise it; subtraction wraps
    // back exactly in unsigned arithmetic.
    const auto addRow = [&](int y, int sign) {
        const std::uint8_t* p = rgba + std::size_t(y) * w * 4;
        const std::uint32_t k = std::uint32_t(sign);
        Sum* s = column.data();
        for (int x = 0; x < w; ++x) {
            const std::uint32_t m = k * std::uint32_t(p[4 * x + 3] > kBleedMaxAlpha);
            s[x].r += m * p[4 * x + 0];
            s[x].g += m * p[4 * x + 1];
            s[x].b += m * p[4 * x + 2];
            s[x].n += m;
        }
    };
    for (int y = 0; y <= kBleedRadius && y < h; ++y)
        addRow(y, 1);

    for (int y = 0; y < h; ++y) {
        if (y > 0) {
            if (y + kBleedRadius < h)
                addRow(y + kBleedRadius, 1);
            if (y - kBleedRadius - 1 >= 0)
                addRow(y - kBleedRadius - 1, -1);
        }
        std::uint8_t* row = rgba + std::size_t(y) * w * 4;
        bool rowHasTarget = false;
        for (int x = 0; x < w && !rowHasTarget; ++x)
            rowHasTarget = row[4 * x + 3] <= kBleedMaxAlpha;
        if (!rowHasTarget)
            continue;

        Sum window{0, 0, 0, 0};
        for (int x = 0; x <= kBleedRadius && x < w; ++x) {
            window.r += column[x].r;
            window.g += column[x].g;
            window.b += column[x].b;
            window.n += column[x].n;
        }
        for (int x = 0; x < w; ++x) {
            if (x > 0) {
                if (x + kBleedRadius < w) {
                    const Sum& in = column[x + kBleedRadius];
                    window.r += in.r;
                    window.g += in.g;
                    window.b += in.b;
                    window.n += in.n;
                }
                if (x - kBleedRadius - 1 >= 0) {
                    const Sum& out = column[x - kBleedRadius - 1];
                    window.r -= out.r;
                    window.g -= out.g;
                    window.b -= out.b;
                    window.n -= out.n;
                }
            }
            std::uint8_t* p = row + 4 * x;
            if (p[3] > kBleedMaxAlpha)
                continue;
            if (window.n == 0) {
                p[0] = p[1] = p[2] = 0;
            } else {
                p[0] = divide(window.r, window.n);
                p[1] = divide(window.g, window.n);
                p[2] = divide(window.b, window.n);
            }
        }
    }
}

void StorePixel(unsigned char* rgb, unsigned char* alpha, int index, const std::int64_t* sum,
                std::int64_t norm)
{
    for (int c = 0; c < 3; ++c)
        rgb[3 * index + c] = (unsigned char)std::min<std::int64_t>(sum[c] / norm, 255);
    alpha[index] = (unsigned char)std::min<std::int64_t>(sum[3] / norm, 255);
}

// Area-average shrink of the bled RGBA copy into the planes of a width x height
// image, in one pass over the source rows with weights in thousandths. Two
// accumulator rows: the destination row being completed and the next one,
// which receives the lower part of a source row that straddles both.
void ShrinkAreaAverage(const std::uint8_t* src, int sw, int sh, unsigned char* rgb,
                       unsigned char* alpha, int width, int height)
{
    const double sx = double(sw) / width;
    const double sy = double(sh) / height;
    // 64-bit sums keep huge area ratios exact; within 32 bits the results are the same.
    const std::int64_t norm = std::max<std::int64_t>(1, std::int64_t(1000.0 * sx * sy));

    std::vector<std::int64_t> rowA(4 * (std::size_t(width) + 1), 0);
    std::vector<std::int64_t> rowB(4 * (std::size_t(width) + 1), 0);
    std::int64_t* cur = rowA.data();
    std::int64_t* nxt = rowB.data();

    double by = sy - 1.0;
    int j = 0;
    for (int y = 0; y < sh; ++y) {
        const std::uint8_t* row = src + std::size_t(y) * sw * 4;
        const bool straddlingRow = !(by > y);
        const std::int64_t fy = straddlingRow ? std::int64_t((y - by) * 1000) : 0;
        const std::int64_t gy = straddlingRow ? 1000 - fy : 1000;
        double bx = sx - 1.0;
        int i = 0;
        int written = 0;
        int x = 0;
        while (x < sw) {
            // The run of source columns wholly inside destination column i is
            // summed first and weighted once: the same integers, fewer products.
            std::int64_t run[4] = {0, 0, 0, 0};
            for (; x < sw && (bx > x || i >= width); ++x) {
                const std::uint8_t* p = row + 4 * x;
                run[0] += p[0];
                run[1] += p[1];
                run[2] += p[2];
                run[3] += p[3];
            }
            std::int64_t* ci = cur + 4 * i;
            std::int64_t* ni = nxt + 4 * i;
            for (int c = 0; c < 4; ++c) {
                ci[c] += gy * run[c];
                if (straddlingRow)
                    ni[c] += fy * run[c];
            }
            if (x >= sw)
                break;

            // Source column x straddles destination columns i and i + 1.
            const std::uint8_t* p = row + 4 * x;
            const std::int64_t f = std::int64_t((x - bx) * 1000);
            if (!straddlingRow) {
                for (int c = 0; c < 4; ++c) {
                    ci[c] += (1000 - f) * p[c];
                    ci[4 + c] += f * p[c];
                }
            } else {
                const std::int64_t wx = 1000 - f;
                for (int c = 0; c < 4; ++c)
                    ci[c] += (p[c] * wx * gy) / 1000;
                if (j < height) {
                    StorePixel(rgb, alpha, j * width + i, ci, norm);
                    ++written;
                }
                for (int c = 0; c < 4; ++c) {
                    ni[c] += (p[c] * wx * fy) / 1000;
                    ci[4 + c] += (p[c] * f * gy) / 1000;
                    ni[4 + c] = (p[c] * f * fy) / 1000;
                }
            }
            ++i;
            bx += sx;
            ++x;
        }
        if (!straddlingRow)
            continue;
        if (written < width && j < height && i < width)
            StorePixel(rgb, alpha, j * width + i, cur + 4 * i, norm);
        for (int c = 0; c < 4; ++c)
            cur[c] = 0;
        std::swap(cur, nxt);
        ++j;
        by += sy;
    }
    if (j < height) {
        for (int i = 0; i < width; ++i)
            StorePixel(rgb, alpha, j * width + i, cur + 4 * i, norm);
    }
}

// Bilinear resampling of the source planes to an extended ew x eh image, of
// which only the rows firstRow .. firstRow + height - 1 and the columns
// 0 .. width - 1 are computed (the part the caller keeps).
void ResampleBilinear(const wxImage& source, int ew, int eh, int firstRow, unsigned char* rgb,
                      unsigned char* alpha, int width, int height)
{
    const int sw = source.GetWidth();
    const int sh = source.GetHeight();
    const unsigned char* srgb = source.GetData();
    const unsigned char* salpha = source.GetAlpha();
    const double sx = double(sw) / ew;
    const double sy = double(sh) / eh;

    struct Column {
        int x0, x1;
        double tx;
    };
    std::vector<Column> columns(static_cast<std::size_t>(width));
    for (int i = 0; i < width; ++i) {
        const double X = i * sx;
        Column& col = columns[i];
        col.x0 = int(X);
        col.x1 = col.x0 >= sw - 1 ? sw - 1 : col.x0 + 1;
        col.tx = X - col.x0;
    }

    for (int row = 0; row < height; ++row) {
        const int j = row + firstRow;
        const double Y = j * sy;
        const int y0 = int(Y);
        const int y1 = y0 >= sh - 1 ? sh - 1 : y0 + 1;
        const double ty = Y - y0;
        const std::size_t row0 = std::size_t(y0) * sw;
        const std::size_t row1 = std::size_t(y1) * sw;
        for (int i = 0; i < width; ++i) {
            const Column& col = columns[i];
            // Corner order: P00, P01 (x1, y0), P10 (x0, y1), P11.
            const std::size_t idx[4] = {row0 + col.x0, row0 + col.x1, row1 + col.x0, row1 + col.x1};
            int c[4][4];
            int lender = -1;
            for (int k = 0; k < 4; ++k) {
                c[k][0] = srgb[3 * idx[k] + 0];
                c[k][1] = srgb[3 * idx[k] + 1];
                c[k][2] = srgb[3 * idx[k] + 2];
                c[k][3] = salpha[idx[k]];
                if (lender < 0 && c[k][3] >= kLendMinAlpha)
                    lender = k;
            }
            if (lender >= 0) {
                for (int k = 0; k < 4; ++k) {
                    if (c[k][3] <= kBleedMaxAlpha) {
                        c[k][0] = c[lender][0];
                        c[k][1] = c[lender][1];
                        c[k][2] = c[lender][2];
                    }
                }
            }
            const double tx = col.tx;
            unsigned char out[4];
            for (int ch = 0; ch < 4; ++ch) {
                const double v = (c[0][ch] * (1 - ty) + c[2][ch] * ty) * (1 - tx)
                    + (c[1][ch] * (1 - ty) + c[3][ch] * ty) * tx;
                out[ch] = (unsigned char)int(v);
            }
            const std::size_t d = std::size_t(row) * width + i;
            rgb[3 * d + 0] = out[0];
            rgb[3 * d + 1] = out[1];
            rgb[3 * d + 2] = out[2];
            alpha[d] = out[3];
        }
    }
}

} // namespace

wxImage ResampleRgbaImage(wxImage image, int width, int height)
{
    if (width <= 0 || height <= 0 || !image.IsOk())
        return image;
    if (!image.HasAlpha()) {
        if (!VxIsCanvasSizeAllowed(width, height))
            return wxImage();
        return image.Scale(width, height, wxIMAGE_QUALITY_HIGH);
    }

    const int sw = image.GetWidth();
    const int sh = image.GetHeight();
    // Enlarging by two or more samples an image one step larger and keeps its
    // lower-left part, which centres the sample grid better on the source.
    const int kx = width / sw;
    const int ky = height / sh;
    const int ex = kx >= 2 ? kx - 1 : 0;
    const int ey = ky >= 2 ? ky - 1 : 0;
    const std::int64_t ew = std::int64_t(width) + ex;
    const std::int64_t eh = std::int64_t(height) + ey;
    if (ew == sw && eh == sh)
        return image;
    if (!VxIsCanvasSizeAllowed(width, height) || ew > INT32_MAX || eh > INT32_MAX)
        return wxImage();

    wxImage result(width, height, false);
    if (!result.IsOk())
        return wxImage();
    result.SetAlpha();
    unsigned char* rgb = result.GetData();
    unsigned char* alpha = result.GetAlpha();

    if (sw > ew && sh > eh) {
        std::vector<std::uint8_t> work = InterleaveRgba(image);
        BleedNearlyTransparent(work.data(), sw, sh);
        // Rows the pass never writes stay transparent black.
        std::memset(rgb, 0, std::size_t(width) * height * 3);
        std::memset(alpha, 0, std::size_t(width) * height);
        ShrinkAreaAverage(work.data(), sw, sh, rgb, alpha, width, height);
    } else {
        ResampleBilinear(image, int(ew), int(eh), ey, rgb, alpha, width, height);
    }
    return result;
}
