// Seeded random drawings full of hostile numbers, mutated SVG texts and odd
// resampling sizes: none may crash, hang or touch memory it does not own (the
// sanitizer build runs these too).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "RasterTestImages.h"
#include "render/ImageResampling.h"
#include "render/SvgImageHelpers.h"
#include "render/SvgParser.h"

using namespace rastertest;

namespace {

// A single engine feeds all the draws of a test, so every value depends on the calls before it.
// Adding or removing one draw changes all the later rounds, and a failing round can be reached
// only by running from the seed. The standard fixes the engine's sequence but not that of the
// distributions, so another standard library may produce other drawings.
class Hostile {
public:
    explicit Hostile(unsigned seed) : rng_(seed) {}

    // Both ends are included, and lo must not be above hi; index draws therefore pass the size
    // minus one.
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

    // Mostly ordinary values, now and then one that breaks naive arithmetic.
    float Number(float lo, float hi)
    {
        // About 15 in 100 values come from the table below and ignore lo and hi, so a caller can't
        // rely on the range it asked for.
        if (!Chance(0.15))
            return std::uniform_real_distribution<float>(lo, hi)(rng_);
        // The last entry is 2^24 + 1, which a float cannot hold; it is stored as 16777216, where
        // adding 1 no longer changes the value.
        static const float special[] = {0.0f,
                                        -0.0f,
                                        1e-30f,
                                        -1e-30f,
                                        1e30f,
                                        -1e30f,
                                        3e38f,
                                        -3e38f,
                                        std::numeric_limits<float>::quiet_NaN(),
                                        std::numeric_limits<float>::infinity(),
                                        -std::numeric_limits<float>::infinity(),
                                        std::numeric_limits<float>::denorm_min(),
                                        99999.0f,
                                        16777217.0f};
        return special[Int(0, int(std::size(special)) - 1)];
    }

    std::mt19937& Engine() { return rng_; }

private:
    std::mt19937 rng_;
};

// Fills one shape with random settings. The fields are independent of each other, so contradictory
// combinations such as a dash pattern on a stroke of width 0 do occur.
void AddRandomShape(TestImage& image, Hostile& h)
{
    VXSVGshape* shape = image.AddShape();
    shape->flags = h.Chance(0.9) ? VXSVG_FLAGS_VISIBLE : 0;
    shape->opacity = h.Number(0, 1);
    shape->fillRule = char(h.Int(0, 2));
    shape->strokeWidth = h.Number(0, 12);
    shape->strokeLineJoin = char(h.Int(0, 3));
    shape->strokeLineCap = char(h.Int(0, 3));
    shape->miterLimit = h.Number(0, 10);
    // Half of the shapes are solid. The array below is filled whatever the count, with extra zeros
    // because dashes of no length make no progress along the path.
    shape->strokeDashCount = char(h.Chance(0.5) ? 0 : h.Int(1, 8));
    for (float& d : shape->strokeDashArray)
        d = h.Chance(0.2) ? 0 : h.Number(0, 6);
    shape->strokeDashOffset = h.Number(-20, 20);

    for (VXSVGpaint* paint : {&shape->fill, &shape->stroke}) {
        const int type = h.Int(0, 3);
        // Types 0 and 1 need at most a colour, whose 32 random bits include the alpha. The other
        // two types go through SetGradient.
        if (type <= 1) {
            paint->type = static_cast<signed char>(type);
            paint->color = uint32_t(h.Engine()());
        } else {
            // Values inside braces are evaluated from left to right, so the draws keep their order
            // here; for function arguments C++ leaves that order open.
            const float xform[6] = {h.Number(-1, 1), h.Number(-1, 1), h.Number(-1, 1),
                                    h.Number(-1, 1), h.Number(-2, 2), h.Number(-2, 2)};
            std::vector<std::pair<uint32_t, float>> stops;
            // There may be no stops at all, and the offsets are neither sorted nor kept within 0
            // to 1.
            for (int k = h.Int(0, 5); k > 0; --k)
                stops.push_back({uint32_t(h.Engine()()), h.Number(-0.5f, 1.5f)});
            TestImage::SetGradient(paint, static_cast<signed char>(type), xform, stops);
        }
    }

    for (int p = h.Int(1, 3); p > 0; --p) {
        std::vector<float> pts;
        const int segments = h.Int(0, 12);
        // A path is a start point and three points per cubic segment, so the count of floats must
        // be 2 + 6n. With no segments a single point remains.
        for (int k = 0; k < 2 + 6 * segments; ++k)
            pts.push_back(h.Number(-10, 70));
        TestImage::AddPath(shape, pts, h.Chance(0.5));
    }
}

// Takes the text by value, so the seed stays as it was, and applies one to six edits, each working
// on the result of the one before.
std::string Mutate(std::string text, Hostile& h)
{
    static const char* inserts[] = {"nan", "inf", "-1e38", "1e39", "0", "-", ".", "e", "\"", ">", "<", "M", "Z",
                                    "A", "999999999999", "#", "url(#", "%", ";", "0.0000001", " "};
    // Erasing can use up the whole text. The loop then has to end, because the draw of a position
    // would get an upper limit below 0.
    for (int k = h.Int(1, 6); k > 0 && !text.empty(); --k) {
        const std::size_t at = std::size_t(h.Int(0, int(text.size()) - 1));
        switch (h.Int(0, 2)) {
        case 0:
            text.insert(at, inserts[h.Int(0, int(std::size(inserts)) - 1)]);
            break;
        case 1:
            // An erase that reaches past the end is cut off there by std::string.
            text.erase(at, std::size_t(h.Int(1, 4)));
            break;
        default:
            text[at] = char(h.Int(32, 126));
            break;
        }
    }
    return text;
}

// Well-formed drawings to start from, with different features: dashes and a gradient, nested
// transforms with basic shapes, and arcs under a sliced view box. The svg delimiter of the raw
// strings is needed because the texts contain a closing parenthesis followed by a quote, which
// would end a plain raw string.
const char* kSeeds[] = {
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 320 320">
<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#F00"/>
<stop offset="1" stop-color="#00F" stop-opacity="0.5"/></linearGradient></defs>
<path d="M10,10 C100,0 200,300 310,310 L10,300 Z" fill="url(#g)" stroke="#000" stroke-width="8"
 stroke-dasharray="5 3 1" stroke-linejoin="round" stroke-linecap="square"/></svg>)svg",
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24">
<g transform="rotate(30 12 12) scale(1.5)" opacity="0.7"><circle cx="8" cy="8" r="6" fill="#0F0"/>
<ellipse cx="10" cy="12" rx="3" ry="9" stroke="#123456" fill="none"/>
<polyline points="1,1 20,5 3,22 22,22" stroke="#F0F" stroke-width="2" fill="none" stroke-miterlimit="1"/>
<rect x="2" y="2" width="10" height="6" rx="2" fill-rule="evenodd"/></g></svg>)svg",
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 10 10" preserveAspectRatio="xMaxYMin slice">
<radialGradient id="r" cx="5" cy="5" r="4" fx="4" fy="4" gradientUnits="userSpaceOnUse" spreadMethod="reflect">
<stop offset="0.2" stop-color="white"/><stop offset="0.8" stop-color="black"/></radialGradient>
<path d="M5 0 A5 5 0 1 1 4.99 0 z m1 1 h2 v2 h-2 z" fill="url(#r)" stroke="url(#r)" stroke-width="0.5"/></svg>)svg",
};

} // namespace

TEST(RasterizerFuzz, RandomDrawingsWithHostileNumbers)
{
    Hostile h(20241216);
    for (int round = 0; round < 300; ++round) {
        TestImage image(h.Number(0, 64), h.Number(0, 64));
        for (int s = h.Int(1, 5); s > 0; --s)
            AddRandomShape(image, h);
        const int w = h.Int(1, 48);
        const int ht = h.Int(1, 48);
        Canvas canvas(w, ht);
        // Most rounds use an ordinary scale, so that the shapes reach the canvas and the filling
        // code is exercised; the others may be negative, zero or not finite.
        const float scale = h.Chance(0.8) ? float(w) / 64.0f : h.Number(-2, 4);
        canvas.Draw(image, scale, h.Chance(0.8) ? 0.0f : h.Number(-30, 30), h.Chance(0.8) ? 0.0f : h.Number(-30, 30));

        VXSVGimage* copy = duplicateNanoSVGImage(image.get());
        // The copy goes through the helpers one after another, each taking what the last one left,
        // hostile values included.
        ScaleNanoSVGImage(copy, h.Number(1, 100), h.Number(1, 100));
        OffsetNanoSVGImage(copy, h.Number(-10, 10), h.Number(-10, 10));
        ConvertToWireframe(copy, wxColour(255, 0, 255), h.Chance(0.5), true, true);
        // Sizes of 0 are part of the range. The result is ignored: the call only has to return.
        renderNanoSVGAsImage(copy, h.Int(0, 40), h.Int(0, 40));
        vxsvgDelete(copy);
    }
}

TEST(RasterizerFuzz, MutatedSvgTexts)
{
    Hostile h(7);
    for (int round = 0; round < 600; ++round) {
        std::string text = Mutate(kSeeds[round % std::size(kSeeds)], h);
        text.push_back('\0');
        // The parser gets a writable buffer that is made anew in each round, so nothing it does to
        // the text can reach the seeds.
        VXSVGimage* image = vxsvgParse(text.data(), "px", 96);
        // Refusing a damaged text is a valid outcome, and there is nothing to delete then.
        if (!image)
            continue;
        const int size = h.Int(1, 40);
        renderNanoSVGAsImage(image, size, size);
        VXSVGimage* copy = duplicateNanoSVGImage(image);
        ConvertToWireframe(copy, wxColour(0, 0, 0), true, true, h.Chance(0.5));
        renderNanoSVGAsImage(copy, size, size);
        vxsvgDelete(copy);
        vxsvgDelete(image);
    }
}

TEST(RasterizerFuzz, ResamplingOddSizes)
{
    Hostile h(99);
    for (int round = 0; round < 200; ++round) {
        const int sw = h.Int(1, 70), sh = h.Int(1, 70);
        wxImage source(sw, sh, false);
        // The image was created without clearing and has no alpha channel yet. GetAlpha would
        // return null without this call, and the loops below must set every byte.
        source.SetAlpha();
        unsigned char* rgb = source.GetData();
        unsigned char* alpha = source.GetAlpha();
        for (int i = 0; i < sw * sh * 3; ++i)
            rgb[i] = (unsigned char)h.Int(0, 255);
        for (int i = 0; i < sw * sh; ++i)
            alpha[i] = (unsigned char)(h.Chance(0.4) ? h.Int(0, 9) : h.Int(0, 255));
        const int w = h.Int(0, 90), ht = h.Int(0, 90);
        const wxImage result = ResampleRgbaImage(source, w, ht);
        // A target side of 0 only has to return; the size is checked when both sides are positive.
        if (w > 0 && ht > 0) {
            ASSERT_TRUE(result.IsOk());
            EXPECT_EQ(result.GetWidth(), w);
            EXPECT_EQ(result.GetHeight(), ht);
        }
    }
}
