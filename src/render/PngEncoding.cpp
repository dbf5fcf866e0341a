/*
 * Encodes images with alpha directly through libpng into a byte vector and leaves the other cases
 * to EncodeImageToMemory. VxEncodePng owns the libpng structs and the row buffers, WriteRgbaPng
 * interleaves and writes the rows, and VxChoosePngRowFilter picks a filter for each row after the
 * first by the smallest sum of magnitudes. A libpng error jumps back into WriteRgbaPng, which
 * returns false so that VxEncodePng can clean up.
 */
#include "render/PngEncoding.h"

#include <csetjmp>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <png.h>
#include <wx/imagpng.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "render/ImageFileOutput.h"

namespace {

// The magnitude of a filtered byte read as signed.
inline unsigned Magnitude(int v)
{
    // PNG filtering works modulo 256: 3 - 10 = -7 becomes 249 here, and its magnitude is 256 - 249
    // = 7.
    v &= 255;
    return unsigned(v < 128 ? v : 256 - v);
}

// Adds byte x's filtered magnitudes under the five filters (a: the byte one
// pixel to the left, b: the byte above, c: above and to the left).
inline void ScoreByte(int x, int a, int b, int c, std::uint64_t sums[5])
{
    sums[0] += Magnitude(x);
    sums[1] += Magnitude(x - a);
    sums[2] += Magnitude(x - b);
    sums[3] += Magnitude(x - ((a + b) >> 1));
    // The Paeth estimate is a + b - c, so its distances to a, b and c reduce to these three. Ties
    // go to a, then b. With a = 10, b = 20, c = 12 the distances are 8, 2 and 6, so b is the
    // prediction.
    const int pa = std::abs(b - c);
    const int pb = std::abs(a - c);
    const int pc = std::abs(a + b - 2 * c);
    sums[4] += Magnitude(x - (pa <= pb && pa <= pc ? a : pb <= pc ? b : c));
}

#if defined(__SSE2__)
// The Paeth predictor of eight pixels' bytes in 16-bit lanes.
inline __m128i Paeth16(__m128i a, __m128i b, __m128i c)
{
    // The lanes must be 16 bits wide and signed, since a + b - 2c runs from -510 to 510.
    const __m128i zero = _mm_setzero_si128();
    __m128i pa = _mm_sub_epi16(b, c);
    __m128i pb = _mm_sub_epi16(a, c);
    __m128i pc = _mm_add_epi16(pa, pb);
    // The larger of a value and its negation is its absolute value.
    pa = _mm_max_epi16(pa, _mm_sub_epi16(zero, pa));
    pb = _mm_max_epi16(pb, _mm_sub_epi16(zero, pb));
    pc = _mm_max_epi16(pc, _mm_sub_epi16(zero, pc));
    // Strict comparisons keep the tie order of ScoreByte: a is dropped only when pa exceeds pb or
    // pc, and b only when pb exceeds pc.
    const __m128i notA = _mm_or_si128(_mm_cmpgt_epi16(pa, pb), _mm_cmpgt_epi16(pa, pc));
    const __m128i notB = _mm_cmpgt_epi16(pb, pc);
    const __m128i bOrC = _mm_or_si128(_mm_andnot_si128(notB, b), _mm_and_si128(notB, c));
    return _mm_or_si128(_mm_andnot_si128(notA, a), _mm_and_si128(notA, bOrC));
}

// Sixteen filtered bytes' magnitudes summed into two 64-bit lanes.
inline __m128i SumMagnitudes(__m128i v)
{
    const __m128i zero = _mm_setzero_si128();
    // Taken as unsigned bytes, the smaller of v and -v is the magnitude: 249 and 7 give 7. The
    // difference from zero then adds up each half's eight bytes.
    return _mm_sad_epu8(_mm_min_epu8(v, _mm_sub_epi8(zero, v)), zero);
}
#endif

void RaiseError(png_structp png, png_const_charp)
{
    // libpng does not allow an error handler to return; this lands at the setjmp in WriteRgbaPng.
    std::longjmp(png_jmpbuf(png), 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

void AppendBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* bytes = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    bytes->insert(bytes->end(), data, data + length);
}

void NoFlush(png_structp) {}

// Options of the toolkit's PNG handler that change what it writes.
bool HasPngOptions(const wxImage& image)
{
    // An image carrying one of these goes to the toolkit's handler, because the direct path does
    // not read them.
    const wxString options[] = {wxIMAGE_OPTION_PNG_FORMAT, wxIMAGE_OPTION_PNG_BITDEPTH, wxIMAGE_OPTION_PNG_FILTER,
          wxIMAGE_OPTION_PNG_COMPRESSION_LEVEL, wxIMAGE_OPTION_PNG_COMPRESSION_MEM_LEVEL,
          wxIMAGE_OPTION_PNG_COMPRESSION_STRATEGY, wxIMAGE_OPTION_PNG_COMPRESSION_BUFFER_SIZE,
          wxIMAGE_OPTION_RESOLUTION, wxIMAGE_OPTION_RESOLUTIONX, wxIMAGE_OPTION_RESOLUTIONY,
          wxIMAGE_OPTION_RESOLUTIONUNIT};
    for (const wxString& option : options)
        if (image.HasOption(option))
            return true;
    return false;
}

// Writes the image through the PNG library; false on any failure. The
// objects the error jump leaves behind are made before it can happen.
bool WriteRgbaPng(const wxImage& image, std::vector<unsigned char>& bytes, png_structp png, png_infop info,
                  std::vector<unsigned char>& rows)
{
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    const size_t count = size_t(width) * 4;
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, &bytes, AppendBytes, NoFlush);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_color_8 bits;
    bits.red = bits.green = bits.blue = bits.alpha = 8;
    bits.gray = 0;
    png_set_sBIT(png, info, &bits);
    png_write_info(png, info);

    // Two rows after 16 zero bytes each (the pixels left of the first).
    unsigned char* current = rows.data() + 16;
    // Both rows share one buffer of 2 * (count + 16) bytes. For a width of 10, count is 40 and
    // previous starts at byte 72 of 112.
    unsigned char* previous = rows.data() + 16 + count + 16;
    std::memset(previous - 16, 0, count + 16);
    std::memset(current - 16, 0, 16);
    const unsigned char* rgb = image.GetData();
    const unsigned char* alpha = image.GetAlpha();
    static const int kFilterFlags[5] = {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG,
                                        PNG_FILTER_PAETH};
    for (int y = 0; y < height; ++y) {
        // Widening y first keeps the offset from overflowing int on large images.
        const unsigned char* r = rgb + size_t(y) * width * 3;
        const unsigned char* a = alpha + size_t(y) * width;
        for (int x = 0; x < width; ++x) {
            current[4 * x] = r[3 * x];
            current[4 * x + 1] = r[3 * x + 1];
            current[4 * x + 2] = r[3 * x + 2];
            current[4 * x + 3] = a[x];
        }
        // The first row is filtered by the library's own choice, which sets
        // up everything the later filters need; each later row gets the
        // filter that choice would take.
        png_set_filter(png, PNG_FILTER_TYPE_BASE,
                       y == 0 ? PNG_ALL_FILTERS : kFilterFlags[VxChoosePngRowFilter(current, previous, count)]);
        png_write_row(png, current);
        // The row just written, still unfiltered, becomes the row above for the next one; swapping
        // the pointers saves a copy.
        std::swap(current, previous);
    }
    png_write_end(png, info);
    return true;
}

} // namespace

// Returns 0 to 4 for none, sub, up, average and Paeth, the order kFilterFlags relies on. Both rows
// hold count unfiltered bytes at four bytes a pixel.
int VxChoosePngRowFilter(const unsigned char* row, const unsigned char* prev, size_t count)
{
    std::uint64_t sums[5] = {0, 0, 0, 0, 0};
    const auto left = [&](const unsigned char* line, size_t i) { return i >= 4 ? int(line[i - 4]) : 0; };
    size_t i = 0;
    // The first pixel has no left neighbour. Scoring it apart also means the loads at i - 4 below
    // start no earlier than the row itself.
    for (; i < count && i < 4; ++i)
        ScoreByte(row[i], 0, prev[i], 0, sums);
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi8(1);
    __m128i total[5] = {zero, zero, zero, zero, zero};
    // With count 40 the blocks start at 4 and 20, and bytes 36 to 39 are left to the scalar loop
    // at the end.
    for (; i + 16 <= count; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i - 4));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(prev + i));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(prev + i - 4));
        total[0] = _mm_add_epi64(total[0], SumMagnitudes(x));
        total[1] = _mm_add_epi64(total[1], SumMagnitudes(_mm_sub_epi8(x, a)));
        total[2] = _mm_add_epi64(total[2], SumMagnitudes(_mm_sub_epi8(x, b)));
        // The rounded-up mean less the bit it rounded: (a + b) >> 1.
        const __m128i mean = _mm_sub_epi8(_mm_avg_epu8(a, b), _mm_and_si128(_mm_xor_si128(a, b), one));
        total[3] = _mm_add_epi64(total[3], SumMagnitudes(_mm_sub_epi8(x, mean)));
        const __m128i low = Paeth16(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero), _mm_unpacklo_epi8(c, zero));
        const __m128i high = Paeth16(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero), _mm_unpackhi_epi8(c, zero));
        // Each predictor is one of the input bytes, so packing to 8 bits never saturates.
        total[4] = _mm_add_epi64(total[4], SumMagnitudes(_mm_sub_epi8(x, _mm_packus_epi16(low, high))));
    }
    for (int f = 0; f < 5; ++f) {
        std::uint64_t lanes[2];
        _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes), total[f]);
        sums[f] += lanes[0] + lanes[1];
    }
#endif
    for (; i < count; ++i)
        ScoreByte(row[i], left(row, i), prev[i], left(prev, i), sums);
    int best = 0;
    // On a tie the lower-numbered filter stays, so a row of zeros under another row of zeros gets
    // none.
    for (int f = 1; f < 5; ++f)
        if (sums[f] < sums[best])
            best = f;
    return best;
}

bool VxEncodePng(const wxImage& image, std::vector<unsigned char>& bytes)
{
    // The direct path needs an alpha plane to read and would drop a mask.
    if (!image.IsOk() || !image.HasAlpha() || image.HasMask() || HasPngOptions(image))
        return EncodeImageToMemory(image, wxBITMAP_TYPE_PNG, bytes);
    bytes.clear();
    std::vector<unsigned char> rows(2 * (size_t(image.GetWidth()) * 4 + 16));
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, RaiseError, IgnoreWarning);
    if (png == nullptr)
        return false;
    png_infop info = png_create_info_struct(png);
    const bool ok = info != nullptr && WriteRgbaPng(image, bytes, png, info, rows);
    // Reached after success and after an error jump alike, so the structs are freed exactly once.
    png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
    // An error may come after some output was appended; the caller gets no partial file.
    if (!ok)
        bytes.clear();
    return ok;
}
