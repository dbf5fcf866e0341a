// The SVG parser reads untrusted files: malformed, truncated and hostile
// texts must parse without a crash, an overread or a leak (the sanitizer
// build runs these), and what comes out must still keep the image model's
// invariants. Inputs are generated from a fixed seed, so every run is the same
// bounded amount of work.
#include "SvgParseTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace svgtest;

namespace {

// Parses from a heap block of exactly the text's size plus its NUL, so that
// any read past the end is caught by the address sanitizer.
ImagePtr ParseExact(const std::string& text)
{
    // The buffer is freed when this function returns, before a caller looks at the image. An image
    // that still pointed into the text would therefore be caught as a use after free. The parser
    // gets no length, so the NUL alone ends the text.
    std::unique_ptr<char[]> buffer(new char[text.size() + 1]);
    std::memcpy(buffer.get(), text.data(), text.size());
    buffer[text.size()] = '\0';
    return ImagePtr(vxsvgParse(buffer.get(), "px", 96.0f));
}

// Invariants of a finished image; returns a description of the first broken one.
std::string CheckImage(const VXSVGimage* image)
{
    // Null counts as broken, so each text a test passes in must yield an image, even an empty or
    // meaningless one.
    if (!image)
        return "null image";
    for (const VXSVGshape* s = image->shapes; s; s = s->next) {
        if (!s->paths)
            return "shape without paths";
        for (const VXSVGpaint* paint : {&s->fill, &s->stroke}) {
            if (paint->type < 0 || paint->type > 3)
                return "paint type " + std::to_string(paint->type);
            // Types 2 and 3 are the ones that need a gradient. The pointer is tested before its
            // stop count is read.
            if ((paint->type == 2 || paint->type == 3) && (!paint->gradient || paint->gradient->nstops < 1))
                return "gradient without stops";
        }
        if (s->strokeDashCount < 0 || s->strokeDashCount > 8)
            return "dash count";
        if (s->flags > 1)
            return "flags";
        for (const VXSVGpath* p = s->paths; p; p = p->next) {
            // A path is a start point plus three points per cubic segment, so 4, 7 and 10 points
            // are valid and 5 is not. The lower bound also rejects a single point, which would
            // pass the remainder test.
            if (p->npts < 4 || (p->npts - 1) % 3 != 0)
                return "point count " + std::to_string(p->npts);
            const int segments = (p->npts - 1) / 3;
            int k = 0;
            const VXSVGanchor* prev = nullptr;
            for (const VXSVGanchor* a = p->anchors; a; a = a->next, ++k) {
                // This must come before the point reads below. With 7 points there are 2 segments
                // and 3 anchors, and the last anchor, k = 2, reads floats 12 and 13, the end of
                // the 14 stored.
                if (k > segments)
                    return "too many anchors";
                if (a->prev != prev)
                    return "broken anchor links";
                // Bytes are compared because overflowing input can produce NaN, which never equals
                // itself under ==. The anchor must hold an exact copy of its point, down to the
                // sign of zero.
                if (std::memcmp(&a->x, &p->pts[k * 6], sizeof(float)) != 0 ||
                    std::memcmp(&a->y, &p->pts[k * 6 + 1], sizeof(float)) != 0)
                    return "anchor off its point";
                const bool hasOut = k < segments;
                if (hasOut && (std::memcmp(&a->outX, &p->pts[k * 6 + 2], sizeof(float)) != 0))
                    return "outgoing control";
                // An open end has no neighbouring segment, so its control must hold the marker
                // value. There is also no point after the last anchor to compare it with.
                if (!hasOut && (a->outX != VXSVG_NO_CONTROL || a->outY != VXSVG_NO_CONTROL))
                    return "last anchor has an outgoing control";
                if (k == 0 && (a->inX != VXSVG_NO_CONTROL || a->inY != VXSVG_NO_CONTROL))
                    return "first anchor has an incoming control";
                prev = a;
            }
            // A path without anchors passes. Once it has some, this catches a list that ends too
            // early, while the check inside the loop catches one that runs too long.
            if (p->anchors && k != segments + 1)
                return "anchor count";
        }
    }
    return "";
}

// SeedsParseCleanly requires a shape from each seed, including the second, whose only path is
// hidden. The path data packs numbers tightly: by SVG's number grammar, 'L10-5e1.5.5' reads as 10,
// -50, .5, .5, and '0110' in the arc is the two flags 0 and 1 followed by 10.
const char* const kSeeds[] = {
    "<?xml version='1.0'?><svg xmlns='http://www.w3.org/2000/svg' width='24' height='24' viewBox='0 0 24 24'>"
    "<defs><linearGradient id='a' x1='0' y1='0' x2='1' y2='1' gradientTransform='rotate(45)'>"
    "<stop offset='0' stop-color='#fff'/><stop offset='1' stop-color='rgb(10%,20%,30%)' stop-opacity='.5'/>"
    "</linearGradient><radialGradient id='b' xlink:href='#a' cx='50%' r='30%' fx='3' spreadMethod='repeat'/>"
    "</defs><g transform='translate(1 2) scale(.5)' style='fill:url(#a);stroke:red;stroke-width:2'>"
    "<path d='M2 2h20v20H2zM5 5l5 5-5 5z m3,3 c1,1 2,2 3,3 s4 4 5 5 q1 1 2 2 t3 3 a4 4 30 1 0 5 5 z'/>"
    "<rect x='3' y='3' width='18' height='18' rx='3'/><circle cx='12' cy='12' r='4' fill='url(#b)'/>"
    "<ellipse cx='12' cy='12' rx='6' ry='2'/><line x1='0' y1='0' x2='24' y2='24' stroke-dasharray='2 1'/>"
    "<polyline points='1,1 5,5 9,1'/><polygon points='1 1 5 5 9 1' fill-rule='evenodd'/></g></svg>",
    "<svg width='2in' height='50mm' preserveAspectRatio='xMidYMid slice' viewBox='-10 -10 100 50'>"
    "<path d='M0 0 A10 20 30 1 1 50 50 a5 5 0 0110 10 Z' display='none' opacity='0.5'/></svg>",
    "<svg><!-- comment <path d='M0 0 L1 1'/> --><path d='M0,0L10-5e1.5.5' transform='skewX(10) skewY(5) "
    "matrix(1 0 0 1 0 0)'/></svg>",
};

// Fragments that tend to hit the parser's edges.
const char* const kTokens[] = {
    "<", ">", "/", "'", "\"", "=", " ", ",", "<g>", "</g>", "<defs>", "</defs>", "<svg ", "<path d='", "<stop ",
    "<linearGradient id='a' ", "<radialGradient ", "xlink:href='#a'", "url(#a)", "url(", "fill=", "style='",
    ";", ":", "M", "m", "L", "l", "H", "v", "C", "s", "Q", "t", "A", "a", "Z", "z", "0", "1", "-", "+", ".", "e",
    "E", "1e38", "-1e38", "3.4e39", "1e-45", "1e999", "0e999", "em", "ex", "%", "in", "12345678901234567890123",
    "rgb(", "rgb(300%,", "#", "#ff", "transform='rotate(", "scale(0)", "matrix(", ")", "(", "viewBox='",
    "0 0 0 0", "width='0'", "height='-5'", "r='-1'", "points='", "stroke-dasharray='", "offset='", "\t", "\n",
    "<!--", "-->", "<?", "?>", "<!DOCTYPE", "display='none'", "preserveAspectRatio='xMaxYMax slice'",
};

// Takes the text by value, so the seed stays intact, and applies 1 to 8 edits, each working on the
// result of the one before. The generator is shared by reference, so its state carries over to the
// next call.
std::string Mutate(std::string text, std::mt19937& rng)
{
    // The standard fixes the output of mt19937 but not how this distribution maps it, so the same
    // inputs are only assured with the same standard library.
    std::uniform_int_distribution<int> pick(0, 5);
    const int edits = 1 + static_cast<int>(rng() % 8);
    for (int e = 0; e < edits; ++e) {
        // The position may equal the size, which lets an insertion append. The cases that change
        // or copy existing bytes test for that position first.
        const size_t at = text.empty() ? 0 : rng() % (text.size() + 1);
        switch (pick(rng)) {
        case 0: // flip a byte
            // Writing at the size would overwrite the string's own terminator. The new byte is 1
            // to 255, never 0, because a NUL would end the text early for the parser.
            if (at < text.size())
                text[at] = static_cast<char>(rng() % 255 + 1);
            break;
        case 1: // drop a span
            // Asks for 0 to 15 bytes; erase stops at the end of the text if fewer remain.
            if (at < text.size())
                text.erase(at, rng() % 16);
            break;
        case 2:
        case 3: // insert a token
            text.insert(at, kTokens[rng() % (sizeof(kTokens) / sizeof(kTokens[0]))]);
            break;
        case 4: // duplicate a span
            // substr makes a separate copy of up to 63 bytes, so the insertion does not read from
            // the string it is changing.
            if (at < text.size())
                text.insert(at, text.substr(at, rng() % 64));
            break;
        default: // truncate
            // The position never exceeds the size, so this can only shorten the text and never
            // pads it with NULs. At 0 the text becomes empty, and later edits can then only
            // insert.
            text.resize(at);
            break;
        }
    }
    return text;
}

// Joins 0 to 199 tokens with no regard for nesting or quoting, so the result may be empty.
std::string RandomTokens(std::mt19937& rng)
{
    std::string text;
    const int count = static_cast<int>(rng() % 200);
    for (int i = 0; i < count; ++i)
        text += kTokens[rng() % (sizeof(kTokens) / sizeof(kTokens[0]))];
    return text;
}

TEST(SvgParserRobustness, ReleaseOperationsAcceptNull)
{
    vxsvgDelete(nullptr);
    vxsvg__deleteParser(nullptr);
    vxsvg__deletePaths(nullptr);
    vxsvg__deleteAnchors(nullptr);
    vxsvg__deleteGradientData(nullptr);
    vxsvg__deletePaint(nullptr);
    // The paint lives on the stack, so the delete call may release only what the paint owns, not
    // the paint itself. The colour is read back afterwards to show that it was left alone.
    VXSVGpaint colour = {};
    colour.type = VXSVG_PAINT_COLOR;
    colour.color = 0xFF0000FFu;
    vxsvg__deletePaint(&colour); // a colour owns nothing
    EXPECT_EQ(colour.color, 0xFF0000FFu);
}

TEST(SvgParserRobustness, SeedsParseCleanly)
{
    for (const char* seed : kSeeds) {
        auto image = ParseExact(seed);
        EXPECT_EQ(CheckImage(image.get()), "") << seed;
        // CheckImage accepts an image with no shapes, so this is what shows that the seed was
        // really parsed.
        EXPECT_NE(image->shapes, nullptr) << seed;
    }
}

TEST(SvgParserRobustness, MutatedDocuments)
{
    // One generator feeds the whole loop, so each input depends on the draws before it. Changing
    // the tokens, the seeds or an edit changes the inputs that follow, which makes an old index
    // meaningless; the failure message prints the full text for that reason.
    std::mt19937 rng(20261216);
    for (int i = 0; i < 3000; ++i) {
        const std::string text = Mutate(kSeeds[static_cast<size_t>(i) % (sizeof(kSeeds) / sizeof(kSeeds[0]))], rng);
        auto image = ParseExact(text);
        const std::string broken = CheckImage(image.get());
        ASSERT_EQ(broken, "") << "input " << i << ": " << text;
    }
}

TEST(SvgParserRobustness, TokenSoup)
{
    std::mt19937 rng(7);
    for (int i = 0; i < 2000; ++i) {
        const std::string text = RandomTokens(rng);
        auto image = ParseExact(text);
        ASSERT_EQ(CheckImage(image.get()), "") << "input " << i << ": " << text;
    }
}

TEST(SvgParserRobustness, RandomBytes)
{
    std::mt19937 rng(99);
    for (int i = 0; i < 500; ++i) {
        // The zeros are placeholders: the loop below replaces each with 1 to 255, so the parser
        // sees the full length of 0 to 511 bytes.
        std::string text(rng() % 512, '\0');
        for (char& c : text)
            c = static_cast<char>(rng() % 255 + 1);
        auto image = ParseExact(text);
        // Raw bytes would not print usefully, so only the index is shown. Running again with the
        // same seed rebuilds the input.
        ASSERT_EQ(CheckImage(image.get()), "") << "input " << i;
    }
}

TEST(SvgParserRobustness, HostileShapes)
{
    std::vector<std::string> texts;
    // Deep nesting far beyond the attribute stack, open and closed.
    std::string deep;
    for (int i = 0; i < 20000; ++i)
        deep += "<g fill='red'>";
    texts.push_back(deep + "<path d='M0 0 L1 1'/>");
    std::string closing;
    for (int i = 0; i < 20000; ++i)
        closing += "</g>";
    // These closing tags have no opening ones, so they try to pop the attribute stack 20000 times
    // below its base.
    texts.push_back(closing + "<path d='M0 0 L1 1'/>");
    // Long paths (many anchors) and long numbers.
    std::string longPath = "<path d='M0 0";
    for (int i = 0; i < 50000; ++i)
        longPath += " L" + std::to_string(i % 100) + " " + std::to_string(i % 37);
    texts.push_back(longPath + "'/>");
    // The first number is far beyond float range. The second has a very long fraction and an
    // exponent of 1000 digits, too large for any built-in integer type.
    texts.push_back("<path d='M" + std::string(100000, '9') + " 0 L." + std::string(100000, '1') + "e" +
                    std::string(1000, '9') + " 0'/>");
    // Overflowing and degenerate numbers everywhere.
    texts.push_back("<svg width='1e39' height='-1e39' viewBox='1e38 -1e38 1e38 1e-38' preserveAspectRatio='xMidYMid'>"
                    "<path stroke-width='1e38' stroke-dasharray='1e38 1e38' transform='scale(1e38) rotate(1e38)' "
                    "d='M1e38 1e38 A1e38 1e-38 1e38 1 1 -1e38 -1e38 Q1e38 0 0 0 z'/></svg>");
    // A view box of zero size would make a scale computed from it divide by zero. The line has no
    // length, and 1e-40 is below the smallest normal float.
    texts.push_back("<svg viewBox='0 0 0 0'><path d='M0 0 L0 0'/><circle r='1e-40'/></svg>");
    // No size or view box is given and the line is 0 wide and 10 high, so a size taken from the
    // content has zero width.
    texts.push_back("<svg preserveAspectRatio='xMidYMid meet'><path d='M0 0 L0 10'/></svg>");
    texts.push_back("<radialGradient id='g' r='0'><stop /></radialGradient><rect width='1' height='1' "
                    "fill='url(#g)'/>");
    // Many stops, many gradients, long reference cycles.
    std::string gradients;
    // Each gradient refers to the next and g499 refers back to g0, so following the links never
    // reaches an end. None of them has a stop, so a shape must not come out with a gradient paint
    // that lacks stops.
    for (int i = 0; i < 500; ++i)
        gradients += "<linearGradient id='g" + std::to_string(i) + "' xlink:href='#g" + std::to_string((i + 1) % 500) +
                     "'/>";
    for (int i = 0; i < 200; ++i)
        gradients += "<rect width='1' height='1' fill='url(#g" + std::to_string(i) + ")'/>";
    texts.push_back(gradients);
    // Unterminated quotes, tags and values.
    texts.push_back("<svg width='10");
    texts.push_back("<path d='M0 0 L10 10");
    // The value opens with a double quote and meets only a single one, so it is never closed.
    texts.push_back("<path d=\"M0 0 L10 10'/>");
    texts.push_back("<path style='fill:url(#");
    texts.push_back("<path d='M0 0 L10 10' style='" + std::string(5000, ';') + std::string(5000, ':') + "'/>");
    texts.push_back("<path d='M0 0 L1 1' style='" + std::string(3000, 's') + ":" + std::string(3000, 'v') + "'/>");
    // The gradient comes after the path that uses it, so the reference can only be resolved later.
    // Its own link names an id that does not exist.
    texts.push_back("<path d='M0 0 L1 1' id='" + std::string(3000, 'i') + "' fill='url(#" + std::string(300, 'u') +
                    ")'/><linearGradient xlink:href='#" + std::string(300, 'h') + "' id='" + std::string(300, 'u') + "'/>");
    texts.push_back("<path d='M0 0 L1 1' transform='" + std::string(2000, '(') + std::string(2000, ')') +
                    "translate(" + std::string(200, '1') + ")'/>");
    // Neither run contains a digit, so a loop that moves forward only when it reads a number would
    // never finish.
    texts.push_back("<polygon points='" + std::string(100, '-') + " " + std::string(200, '.') + "'/>");
    // A style nesting styles as deep as its declaration buffers allow.
    std::string nested;
    // The value of each style declaration is another style declaration, so a parser that handles
    // style inside style goes one level deeper for each repeat, up to 200.
    for (int i = 0; i < 200; ++i)
        nested += "style:";
    texts.push_back("<path d='M0 0 L1 1' style='" + nested + "fill:red'/>");

    // Some texts run to hundreds of thousands of bytes, so a failure prints only the first 200.
    for (const std::string& text : texts) {
        auto image = ParseExact(text);
        ASSERT_EQ(CheckImage(image.get()), "") << text.substr(0, 200);
    }
}

} // namespace
