#include "render/ImageResampling.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "render/CanvasLimits.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Pixels at or below this alpha take the colour of their neighbourhood before
// shrinking; only pixels above it lend their colour.
constexpr int kBleedMaxAlpha = 7;
constexpr int kBleedRadius = 8;
constexpr int kWindowPixels = (2 * kBleedRadius + 1) * (2 * kBleedRadius + 1);

// Bilinear corners at or above this alpha lend their colour to corners at or
// below kBleedMaxAlpha.
constexpr int kLendMinAlpha = 9;

// Four 32-bit lanes: red, green, blue and a count.
using Quad = std::uint32_t __attribute__((vector_size(16)));

// Buffers larger than this are not kept in a worker's scratch between calls.
constexpr std::size_t kKeptScratchBytes = std::size_t(32) << 20;

// Pixels with alpha > kBleedMaxAlpha lend their colour; the test on eight
// alpha bytes at once looks at the bits above 7.
static_assert(kBleedMaxAlpha == 7, "the lender test looks at the alpha bits above 7");
constexpr std::uint64_t kLenderBits = 0xF8F8F8F8F8F8F8F8ull;

inline std::uint64_t Load8(const std::uint8_t* p)
{
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

// The first lender among alpha[from .. to - 1], or to.
int FirstLender(const std::uint8_t* alpha, int from, int to)
{
    int x = from;
    while (x + 8 <= to && (Load8(alpha + x) & kLenderBits) == 0)
        x += 8;
    while (x < to && alpha[x] <= kBleedMaxAlpha)
        ++x;
    return x;
}

// The first pixel to bleed among alpha[from .. to - 1], or to.
int FirstTarget(const std::uint8_t* alpha, int from, int to)
{
    int x = from;
    for (; x + 8 <= to; x += 8) {
        // A byte of the masked word is zero where alpha <= 7.
        const std::uint64_t bits = Load8(alpha + x) & kLenderBits;
        if (((bits - 0x0101010101010101ull) & ~bits & 0x8080808080808080ull) != 0)
            break;
    }
    while (x < to && alpha[x] > kBleedMaxAlpha)
        ++x;
    return x;
}

// Turns the pixels with alpha <= 7 among count pixels black.
void BlackenTargets(std::uint8_t* rgb, const std::uint8_t* alpha, int count)
{
    const auto blacken = [&](int x) {
        const std::uint8_t keep = std::uint8_t(-int(alpha[x] > kBleedMaxAlpha));
        rgb[3 * x] &= keep;
        rgb[3 * x + 1] &= keep;
        rgb[3 * x + 2] &= keep;
    };
    int x = 0;
    // Eight pixels at a time where none or all of them lend.
    for (; x + 8 <= count; x += 8) {
        const std::uint64_t bits = Load8(alpha + x) & kLenderBits;
        if (bits == 0) {
            std::memset(rgb + 3 * x, 0, 24);
        } else if (((bits - 0x0101010101010101ull) & ~bits & 0x8080808080808080ull) != 0) {
            for (int k = x; k < x + 8; ++k)
                blacken(k);
        }
    }
    for (; x < count; ++x)
        blacken(x);
}

// Per column the sums of red, green, blue and the count of the lenders in the
// window's rows, in 16-bit lanes (17 x 255 fits). Adds or takes away the
// lenders of pixels first .. last of one row.
void AddRowToColumns(std::uint16_t* column, const std::uint8_t* rgb, const std::uint8_t* alpha,
                     int rowWidth, int first, int last, bool add)
{
    int x = first;
#if defined(__SSE2__)
    // Two pixels at a time: their colours as r g b 1 r g b 1, cleared where
    // the pixel does not lend.
    const __m128i zero = _mm_setzero_si128();
    // The eight-byte load of a pair reads two bytes beyond it: the last
    // pairs of the row are left to the loop below.
    for (; x + 1 <= last && x + 3 <= rowWidth; x += 2) {
        const std::uint64_t mask = std::uint64_t(-std::uint32_t(alpha[x] > kBleedMaxAlpha))
            | std::uint64_t(-std::uint32_t(alpha[x + 1] > kBleedMaxAlpha)) << 32;
        if (mask == 0) {
            // Between shapes: eight more pixels that lend nothing are passed at once.
            if (x + 9 <= last && (Load8(alpha + x + 2) & kLenderBits) == 0)
                x += 8;
            continue;
        }
        const std::uint64_t v = Load8(rgb + 3 * x);
        const std::uint64_t pair =
            ((v & 0xFFFFFFull) | ((v << 8) & 0xFFFFFF00000000ull) | 0x0100000001000000ull) & mask;
        const __m128i lent = _mm_unpacklo_epi8(_mm_cvtsi64_si128(std::int64_t(pair)), zero);
        __m128i* c = reinterpret_cast<__m128i*>(column + 4 * x);
        const __m128i sums = _mm_loadu_si128(c);
        _mm_storeu_si128(c, add ? _mm_add_epi16(sums, lent) : _mm_sub_epi16(sums, lent));
    }
#endif
    for (; x <= last; ++x) {
        if (alpha[x] <= kBleedMaxAlpha)
            continue;
        const std::uint8_t* p = rgb + 3 * x;
        std::uint16_t* c = column + 4 * x;
        const int sign = add ? 1 : -1;
        for (int k = 0; k < 3; ++k)
            c[k] = std::uint16_t(c[k] + sign * p[k]);
        c[3] = std::uint16_t(c[3] + sign);
    }
}

// The first column from `from` on whose window rows hold a lender, or w.
int FirstCountedColumn(const std::uint16_t* column, int from, int w)
{
    int x = from;
    while (x < w && column[4 * x + 3] == 0)
        ++x;
    return x;
}

inline Quad ColumnSums(const std::uint16_t* c)
{
    return Quad{c[0], c[1], c[2], c[3]};
}

// The window sums at x: the columns x - 8 .. x + 8 within the row.
Quad WindowAt(const std::uint16_t* column, int x, int w)
{
    Quad window{0, 0, 0, 0};
    for (int k = std::max(0, x - kBleedRadius); k <= std::min(w - 1, x + kBleedRadius); ++k)
        window += ColumnSums(column + 4 * k);
    return window;
}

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

// Per row: the first and last lender (first > last when there is none)
// and whether the row holds a pixel to bleed.
struct RowSpan {
    int first, last;
    bool targets;
};

RowSpan SpanOf(const std::uint8_t* a, int w)
{
    RowSpan span;
    span.first = FirstLender(a, 0, w);
    span.last = w - 1;
    while (span.last > span.first && a[span.last] <= kBleedMaxAlpha)
        --span.last;
    if (span.first == w)
        span.last = -1;
    span.targets = span.first > 0 || span.last < w - 1 || FirstTarget(a, span.first, span.last) < span.last;
    return span;
}

// Rows of a colour and an alpha plane, all of them or the last ones in a
// ring of ringRows rows (a power of two; row y at y mod ringRows).
struct PlaneRows {
    const std::uint8_t* rgb;
    const std::uint8_t* alpha;
    int w;
    int ringRows; // 0: the whole planes
    std::size_t Index(int y) const { return std::size_t(ringRows ? (y & (ringRows - 1)) : y); }
    const std::uint8_t* Rgb(int y) const { return rgb + Index(y) * w * 3; }
    const std::uint8_t* Alpha(int y) const { return alpha + Index(y) * w; }
};

// Hands each row of the colour plane to visit(y, row) after giving every
// pixel with alpha <= 7 the truncated mean colour of the pixels with alpha
// >= 8 in the 17 x 17 window around it (black when there is none); alpha
// stays as it is. The planes are only read: a row with pixels to bleed is
// bled in a copy, the others are handed over as they are. Lenders keep their
// colour, so the sums are taken from the source. The window sums slide: per
// column a running sum over the 17 rows, per row over the 17 columns, and
// only the columns within reach of a lender are walked; elsewhere the window
// is empty and the pixel turns black.
// The rows may come in as they are finished: a row is handed over once the
// eight below it are there too.
class BleedStream {
public:
    BleedStream(int w, int h)
        : m_w(w), m_h(h), m_spans(static_cast<std::size_t>(h)),
          m_column(4 * (std::size_t(w) + 2), 0), m_copy(3 * std::size_t(w))
    {
    }

    // Rows 0 .. ready - 1 of the planes are final. Handing over row y reads
    // rows y - 9 .. y + 8: a ring must hold the rows from 17 before the
    // first new one on.
    template <typename Visit>
    void Advance(const PlaneRows& rows, int ready, Visit visit)
    {
        const int w = m_w;
        const int h = m_h;
        ready = std::min(ready, h);
        for (; m_spanned < ready; ++m_spanned)
            m_spans[m_spanned] = SpanOf(rows.Alpha(m_spanned), w);
        for (; m_next < h && (m_next + kBleedRadius < ready || ready == h); ++m_next)
            Row(rows, m_next, visit);
    }

    // Every row was handed over.
    bool Done() const { return m_next == m_h; }

private:
    template <typename Visit>
    void Row(const PlaneRows& rows, int y, Visit& visit)
    {
        static const WindowDivider divide;
        const int w = m_w;
        const int h = m_h;
        const std::vector<RowSpan>& spans = m_spans;
        const auto addRow = [&](int k, bool add) {
            AddRowToColumns(m_column.data(), rows.Rgb(k), rows.Alpha(k), w, spans[k].first, spans[k].last,
                            add);
        };
        if (y == 0) {
            for (int k = 0; k <= kBleedRadius && k < h; ++k)
                addRow(k, true);
        } else {
            if (y + kBleedRadius < h)
                addRow(y + kBleedRadius, true);
            if (y - kBleedRadius - 1 >= 0)
                addRow(y - kBleedRadius - 1, false);
        }
        const std::uint8_t* source = rows.Rgb(y);
        if (!spans[y].targets) {
            visit(y, source);
            return;
        }
        std::uint8_t* row = m_copy.data();
        std::memcpy(row, source, std::size_t(w) * 3);
        const std::uint8_t* a = rows.Alpha(y);

        // Lenders of the window's rows lie within lo .. hi.
        int lo = w;
        int hi = -1;
        for (int k = std::max(0, y - kBleedRadius); k <= std::min(h - 1, y + kBleedRadius); ++k) {
            lo = std::min(lo, spans[k].first);
            hi = std::max(hi, spans[k].last);
        }
        if (lo > hi) {
            BlackenTargets(row, a, w);
            visit(y, static_cast<const std::uint8_t*>(row));
            return;
        }
        const int xa = std::max(0, lo - kBleedRadius);
        const int xb = std::min(w - 1, hi + kBleedRadius);
        BlackenTargets(row, a, xa);
        BlackenTargets(row + 3 * (xb + 1), a + xb + 1, w - 1 - xb);

        // From target to target: the window slides over short runs of
        // lenders and is summed afresh after long ones.
        const std::uint16_t* c = m_column.data();
        int x = FirstTarget(a, xa, xb + 1);
        if (x <= xb) {
            Quad window = WindowAt(c, x, w);
            for (;;) {
                std::uint8_t* p = row + 3 * x;
                const std::uint32_t n = window[3];
                if (n == 0) {
                    // No lender within reach: the targets up to the one whose
                    // window reaches the next column with a lender are black.
                    const int lit = FirstCountedColumn(c, x + kBleedRadius + 1, w);
                    const int end = lit >= w ? xb : std::min(xb, lit - kBleedRadius - 1);
                    BlackenTargets(p, a + x, end - x + 1);
                    const int next = FirstTarget(a, end + 1, xb + 1);
                    if (next > xb)
                        break;
                    window = WindowAt(c, next, w);
                    x = next;
                    continue;
                }
                p[0] = divide(window[0], n);
                p[1] = divide(window[1], n);
                p[2] = divide(window[2], n);

                const int next = FirstTarget(a, x + 1, xb + 1);
                if (next > xb)
                    break;
                if (next - x > 2 * kBleedRadius + 1) {
                    window = WindowAt(c, next, w);
                } else {
                    for (int s = x + 1; s <= next; ++s) {
                        if (s + kBleedRadius < w)
                            window += ColumnSums(c + 4 * (s + kBleedRadius));
                        if (s - kBleedRadius - 1 >= 0)
                            window -= ColumnSums(c + 4 * (s - kBleedRadius - 1));
                    }
                }
                x = next;
            }
        }
        visit(y, static_cast<const std::uint8_t*>(row));
    }

    int m_w, m_h;
    int m_spanned = 0;
    int m_next = 0;
    std::vector<RowSpan> m_spans;
    // Four lanes per column and spare ones for the pairwise additions.
    std::vector<std::uint16_t> m_column;
    std::vector<std::uint8_t> m_copy;
};

// BleedStream over planes that are final: rows without any pixel to bleed
// are handed over without keeping the window's sums.
template <typename Visit>
void BleedRows(const std::uint8_t* rgb, const std::uint8_t* alpha, int w, int h, Visit visit)
{
    bool any = false;
    for (int y = 0; y < h && !any; ++y)
        any = SpanOf(alpha + std::size_t(y) * w, w).targets;
    if (!any) {
        for (int y = 0; y < h; ++y)
            visit(y, rgb + std::size_t(y) * w * 3);
        return;
    }
    BleedStream stream(w, h);
    stream.Advance(PlaneRows{rgb, alpha, w, 0}, h, visit);
}

// Shrinks by whole factors (source width and height multiples of the
// result's): each pixel is the truncated mean of its block, which is what the
// area average gives there, found without fractional weights. The block's
// rows are summed byte by byte as the bleed hands them over, then its
// columns. Blocks too large for the sums are not taken.
class WholeBlockShrink {
public:
    WholeBlockShrink(int sw, int sh, int width, int height)
        : m_sw(sw), m_width(width), m_kx(width > 0 ? sw / width : 0), m_ky(height > 0 ? sh / height : 0)
    {
        const std::uint64_t n = std::uint64_t(m_kx) * std::uint64_t(m_ky);
        // Column sums of ky rows in 16 bits; floor(a / n) = (a x m) >> 40
        // while a x n < 2^40, a <= 255 n.
        m_whole = m_kx * width == sw && m_ky * height == sh && m_ky <= 257 && n > 0 && n <= 65535;
        if (!m_whole)
            return;
        m_reciprocal = ((std::uint64_t(1) << 40) + n - 1) / n;
        m_rgbSums.assign(std::size_t(sw) * 3, 0);
        m_alphaSums.assign(static_cast<std::size_t>(sw), 0);
    }

    bool Whole() const { return m_whole; }

    // Adds source row y (its bled colours and its alpha); the last row of a
    // block writes the block's row of the result.
    void AddRow(int y, const std::uint8_t* rowRgb, const std::uint8_t* rowAlpha, unsigned char* rgb,
                unsigned char* alpha)
    {
        std::uint16_t* sumsRgb = m_rgbSums.data();
        std::uint16_t* sumsAlpha = m_alphaSums.data();
        for (int k = 0; k < m_sw * 3; ++k)
            sumsRgb[k] = std::uint16_t(sumsRgb[k] + rowRgb[k]);
        for (int k = 0; k < m_sw; ++k)
            sumsAlpha[k] = std::uint16_t(sumsAlpha[k] + rowAlpha[k]);
        if ((y + 1) % m_ky != 0)
            return;

        const int j = y / m_ky;
        unsigned char* drgb = rgb + std::size_t(j) * m_width * 3;
        unsigned char* dalpha = alpha + std::size_t(j) * m_width;
        const std::uint16_t* r = sumsRgb;
        const std::uint16_t* a = sumsAlpha;
        for (int i = 0; i < m_width; ++i) {
            std::uint64_t red = 0, green = 0, blue = 0, opacity = 0;
            for (int t = 0; t < m_kx; ++t, r += 3, ++a) {
                red += r[0];
                green += r[1];
                blue += r[2];
                opacity += a[0];
            }
            drgb[3 * i + 0] = (unsigned char)((red * m_reciprocal) >> 40);
            drgb[3 * i + 1] = (unsigned char)((green * m_reciprocal) >> 40);
            drgb[3 * i + 2] = (unsigned char)((blue * m_reciprocal) >> 40);
            dalpha[i] = (unsigned char)((opacity * m_reciprocal) >> 40);
        }
        std::fill(m_rgbSums.begin(), m_rgbSums.end(), 0);
        std::fill(m_alphaSums.begin(), m_alphaSums.end(), 0);
    }

private:
    int m_sw, m_width, m_kx, m_ky;
    bool m_whole = false;
    std::uint64_t m_reciprocal = 0;
    std::vector<std::uint16_t> m_rgbSums;
    std::vector<std::uint16_t> m_alphaSums;
};

// Interleaved RGBA copy of a colour and an alpha plane.
void InterleaveRgba(const std::uint8_t* rgb, const std::uint8_t* alpha, std::size_t count,
                    std::uint8_t* rgba)
{
    for (std::size_t k = 0; k < count; ++k) {
        rgba[4 * k + 0] = rgb[3 * k + 0];
        rgba[4 * k + 1] = rgb[3 * k + 1];
        rgba[4 * k + 2] = rgb[3 * k + 2];
        rgba[4 * k + 3] = alpha[k];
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
// 0 .. width - 1 are computed (the window the caller keeps).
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
        const unsigned char* srgb = image.GetData();
        const unsigned char* salpha = image.GetAlpha();
        WholeBlockShrink whole(sw, sh, width, height);
        if (whole.Whole()) {
            BleedRows(srgb, salpha, sw, sh, [&](int y, const std::uint8_t* row) {
                whole.AddRow(y, row, salpha + std::size_t(y) * sw, rgb, alpha);
            });
        } else {
            // The whole bled plane, kept by the worker for its next image.
            thread_local std::vector<std::uint8_t> scratch;
            const std::size_t count = std::size_t(sw) * std::size_t(sh);
            if (scratch.size() < 4 * count)
                scratch.resize(4 * count);
            std::uint8_t* rgba = scratch.data();
            BleedRows(srgb, salpha, sw, sh, [&](int y, const std::uint8_t* row) {
                const std::size_t first = std::size_t(y) * sw;
                InterleaveRgba(row, salpha + first, std::size_t(sw), rgba + 4 * first);
            });
            // Rows the pass never writes stay transparent black.
            std::memset(rgb, 0, std::size_t(width) * height * 3);
            std::memset(alpha, 0, std::size_t(width) * height);
            ShrinkAreaAverage(rgba, sw, sh, rgb, alpha, width, height);
            if (scratch.size() > kKeptScratchBytes)
                std::vector<std::uint8_t>().swap(scratch);
        }
    } else {
        ResampleBilinear(image, int(ew), int(eh), ey, rgb, alpha, width, height);
    }
    return result;
}

void VxSplitPremultipliedForShrink(const unsigned char* rgba, std::size_t count, unsigned char* rgb,
                                   unsigned char* alpha)
{
    // floor(v / a) for v <= 255 x 255 as a product with a rounded-up
    // reciprocal, exact there: the rasterizer's own division.
    struct Reciprocals {
        std::uint32_t of[256];
        Reciprocals()
        {
            of[0] = 0;
            for (std::uint32_t a = 1; a < 256; ++a)
                of[a] = ((std::uint32_t(1) << 24) + a - 1) / a;
        }
    };
    static const Reciprocals reciprocal;
    const auto splitOne = [&](std::size_t k) {
        const unsigned char* p = rgba + 4 * k;
        const std::uint32_t a = p[3];
        unsigned char* q = rgb + 3 * k;
        alpha[k] = std::uint8_t(a);
        if (a == 255) {
            q[0] = p[0];
            q[1] = p[1];
            q[2] = p[2];
        } else if (a > kBleedMaxAlpha) {
            const std::uint64_t m = reciprocal.of[a];
            q[0] = (unsigned char)((std::uint64_t(p[0] * 255u) * m) >> 24);
            q[1] = (unsigned char)((std::uint64_t(p[1] * 255u) * m) >> 24);
            q[2] = (unsigned char)((std::uint64_t(p[2] * 255u) * m) >> 24);
        } else {
            q[0] = q[1] = q[2] = 0;
        }
    };
    std::size_t i = 0;
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    // Four pixels at a time where all four are opaque (a copy) or all four
    // lend nothing (black).
    for (; i + 4 <= count; i += 4) {
        std::uint64_t first, second;
        std::memcpy(&first, rgba + 4 * i, 8);
        std::memcpy(&second, rgba + 4 * i + 8, 8);
        const std::uint64_t alphas = (first & 0xFF000000FF000000ull) | ((second & 0xFF000000FF000000ull) >> 8);
        if (alphas == 0xFFFF0000FFFF0000ull) {
            const std::uint64_t colours = (first & 0xFFFFFFu) | ((first >> 8) & 0xFFFFFF000000u) | (second << 48);
            const std::uint32_t rest =
                std::uint32_t((second >> 16) & 0xFFu) | std::uint32_t(((second >> 32) & 0xFFFFFFu) << 8);
            std::memcpy(rgb + 3 * i, &colours, 8);
            std::memcpy(rgb + 3 * i + 8, &rest, 4);
            std::memset(alpha + i, 255, 4);
            continue;
        }
        if ((alphas & 0xF8F80000F8F80000ull) == 0) {
            std::memset(rgb + 3 * i, 0, 12);
            alpha[i] = std::uint8_t(first >> 24);
            alpha[i + 1] = std::uint8_t(first >> 56);
            alpha[i + 2] = std::uint8_t(second >> 24);
            alpha[i + 3] = std::uint8_t(second >> 56);
            continue;
        }
        for (std::size_t k = i; k < i + 4; ++k)
            splitOne(k);
    }
#endif
    for (; i < count; ++i)
        splitOne(i);
}

struct vxRowShrink::State {
    State(int sw, int sh, int width, int height)
        : sourceWidth(sw), bleed(sw, sh), whole(sw, sh, width, height), result(width, height, false)
    {
    }
    int sourceWidth;
    BleedStream bleed;
    WholeBlockShrink whole;
    wxImage result;
};

vxRowShrink::vxRowShrink(int sw, int sh, int width, int height)
{
    // The cases where ResampleRgbaImage shrinks by whole blocks: smaller in
    // both directions (no enlarged sample grid), within the canvas limits.
    if (sw <= 0 || sh <= 0 || width <= 0 || height <= 0 || width >= sw || height >= sh
        || !VxIsCanvasSizeAllowed(width, height))
        return;
    if (sw % width != 0 || sh % height != 0)
        return;
    auto state = std::make_unique<State>(sw, sh, width, height);
    if (!state->whole.Whole() || !state->result.IsOk())
        return;
    state->result.SetAlpha();
    m_state = std::move(state);
}

vxRowShrink::~vxRowShrink() = default;

void vxRowShrink::RowsReady(const unsigned char* rgb, const unsigned char* alpha, int ready, int ringRows)
{
    if (!m_state)
        return;
    const PlaneRows rows{rgb, alpha, m_state->sourceWidth, ringRows};
    unsigned char* drgb = m_state->result.GetData();
    unsigned char* dalpha = m_state->result.GetAlpha();
    m_state->bleed.Advance(rows, ready, [&](int y, const std::uint8_t* row) {
        m_state->whole.AddRow(y, row, rows.Alpha(y), drgb, dalpha);
    });
}

wxImage vxRowShrink::Finish()
{
    if (!m_state || !m_state->bleed.Done())
        return wxImage();
    wxImage result = m_state->result;
    m_state.reset();
    return result;
}
