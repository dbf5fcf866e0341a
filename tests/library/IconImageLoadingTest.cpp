/*
 * Checks the way from an icon file to a picture: reading its native size, drawing it at a
 * requested size, trimming it to its content, recolouring it and shrinking it. The tests write
 * small drawings with simple shapes into a temporary library, load them and probe single pixels
 * whose position follows from the scale, or compare whole images byte by byte. Several results are
 * checked against a second route to the same picture, such as resampling the native render or
 * calling the rasterizer directly. The failure tests expect size 0 or an image that is not Ok.
 */
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/mstream.h>

#include "CompositionFixtures.h"
#include "library/IconImageLoading.h"
#include "library/SvgLoadFailure.h"
#include "render/ImageResampling.h"
#include "render/SvgParser.h"
#include "render/SvgRasterizer.h"

namespace {

using compose::Alpha;

// Sum of the alpha of a column, in pixels of full coverage.
double ColumnCoverage(const wxImage& image, int x)
{
    double sum = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        sum += Alpha(image, x, y);
    // A horizontal stroke 40 pixels thick gives 40 here, and partly covered edge pixels add their
    // fraction, so the sum measures a stroke's width more finely than counting pixels would.
    return sum / 255.0;
}

// Exact comparison with no tolerance. Colour bytes count even where a pixel is fully transparent,
// so two images that look alike can still differ here.
bool SameImage(const wxImage& a, const wxImage& b)
{
    // Size and the presence of alpha are settled first, because the comparisons below read the
    // same number of bytes from both images.
    if (a.GetSize() != b.GetSize() || a.HasAlpha() != b.HasAlpha())
        return false;
    const size_t pixels = size_t(a.GetWidth()) * a.GetHeight();
    if (memcmp(a.GetData(), b.GetData(), pixels * 3) != 0)
        return false;
    return !a.HasAlpha() || memcmp(a.GetAlpha(), b.GetAlpha(), pixels) == 0;
}

// A red square from 4 to 20 on a 24-unit view box, declared at the size
// given.
std::string SizedDrawing(const std::string& width, const std::string& height)
{
    // The size is taken as text so that a caller can pass forms such as "9000e-2". The view box
    // stays at 24 units, so the declared size changes the scale and not the shape: on a 48-pixel
    // square the red part runs from 8 to 40.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" + height +
           "\" viewBox=\"0 0 24 24\"><rect x=\"4\" y=\"4\" width=\"16\" height=\"16\" fill=\"#FF0000\"/></svg>";
}

TEST(GetSvgSize, NativeWidthOfVectorFiles)
{
    LibraryFolder lib;
    struct Case {
        const char* what;
        std::string file;
        std::string bytes;
        int expected;
    };
    // The size is cut to a whole number, not rounded: 24.9 gives 24. The wrong-magic case holds a
    // properly packed drawing behind other leading letters, so it is the magic alone that makes it
    // 0.
    const Case cases[] = {
        {"compressed icon", "a.vxvi", compose::Vxvi320(compose::kIconShape), 320},
        {"svg", "a.svg", compose::Svg(24, compose::kIconShape), 24},
        {"fractional width", "b.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24.9\" height=\"3\"/>", 24},
        {"wrong magic", "b.vxvi", "VXVX" + fixtures::PackBlock(compose::Svg(320, "")), 0},
        {"damaged block", "c.vxvi", "VXVI\x05\x00\x00\x00", 0},
        {"not svg", "c.svg", "hello", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GetSvgSize(wxString::FromUTF8(lib.Write(c.file, c.bytes))), c.expected);
    }
    EXPECT_EQ(GetSvgSize(lib.Path("missing.svg")), 0);
}

// A file whose size cannot be read says why: a drawing of no size, or past
// the range a drawing is read in, by its size; a file that is no SVG drawing
// at all (empty, a PNG named ".svg") as such, not by the size the parser
// made of its bytes.
TEST(GetSvgSize, ASizeThatCannotBeReadNamesItsReason)
{
    LibraryFolder lib;
    wxImage picture(8, 8);
    wxMemoryOutputStream stream;
    ASSERT_TRUE(picture.SaveFile(stream, wxBITMAP_TYPE_PNG));
    // The string is sized from the stream before the copy because PNG data contains zero bytes, at
    // which a C string would end.
    std::string png(stream.GetLength(), '\0');
    stream.CopyTo(&png[0], png.size());
    struct Case {
        const char* what;
        std::string bytes;
        int size;
        std::string reason; // "" for none
    };
    // Reading a size and drawing at it have separate limits. 9000 is reported without a reason
    // although a canvas of 9000 x 9000 is refused when drawing, while 300000 is already too large
    // to be read.
    const Case cases[] = {
        {"empty file", "", 0, "not an SVG drawing"},
        {"PNG named .svg", png, 0, "not an SVG drawing"},
        {"size 0", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0\" height=\"0\"/>", 0,
         "drawing size 0 x 0 is out of range"},
        {"past the range", SizedDrawing("300000", "300000"), 0, "drawing size 300000 x 300000 is out of range"},
        {"more than a canvas holds", SizedDrawing("9000", "9000"), 9000, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const wxString path = wxString::FromUTF8(lib.Write("d.svg", c.bytes));
        // The failure is kept outside the call that caused it, so it is cleared before each case;
        // the last case expects no reason and could otherwise see that of the case before.
        VxClearSvgLoadFailure();
        EXPECT_EQ(GetSvgSize(path), c.size);
        const vxSvgLoadFailure failure = VxLastSvgLoadFailure();
        EXPECT_EQ(failure.reason.utf8_string(), c.reason);
        if (!c.reason.empty()) {
            EXPECT_EQ(failure.file, path);
        }
    }
}

TEST(LoadSvgAsImage, SizesAndScales)
{
    LibraryFolder lib;
    const wxString icon = wxString::FromUTF8(lib.Write("a.vxvi", compose::Vxvi320(compose::kIconShape)));

    // A width and height of 0 ask for the drawing's own size, here 320 x 320. This render is also
    // the reference for the shrunk image below.
    const wxImage native = LoadSvgAsImage(icon, 0, 0, 1.0, false, false, *wxBLACK, nullptr);
    ASSERT_TRUE(native.IsOk());
    EXPECT_EQ(native.GetSize(), wxSize(320, 320));
    // The shape begins at x = 40, so column 39 is clear and column 40 is fully covered, with no
    // shaded pixel between them.
    EXPECT_EQ(Alpha(native, 39, 100), 0);
    EXPECT_EQ(Alpha(native, 40, 100), 255);
    EXPECT_EQ(native.GetRed(100, 100), 255);

    // Shrinking renders natively and resamples.
    const wxImage small = LoadSvgAsImage(icon, 32, 32, 1.0, false, false, *wxBLACK, nullptr);
    EXPECT_TRUE(SameImage(small, ResampleRgbaImage(native, 32, 32)));

    // Enlarging draws directly at the larger scale.
    const wxImage large = LoadSvgAsImage(icon, 640, 640, 1.0, false, false, *wxBLACK, nullptr);
    ASSERT_TRUE(large.IsOk());
    EXPECT_EQ(large.GetSize(), wxSize(640, 640));
    // The edge at 40 doubles to 80 and is still sharp between columns 79 and 80.
    EXPECT_EQ(Alpha(large, 79, 200), 0);
    EXPECT_EQ(Alpha(large, 80, 200), 255);

    // A canvas of another shape than the drawing: the drawing is scaled to
    // fit it and centred, drawn directly or shrunk.
    const wxImage tall = LoadSvgAsImage(icon, 320, 400, 1.0, false, false, *wxBLACK, nullptr);
    // Width limits the scale to 1, which leaves 400 - 320 = 80 spare rows, 40 of them above. The
    // shape's rows 40 to 279 therefore land on 80 to 319.
    EXPECT_EQ(tall.GetSize(), wxSize(320, 400));
    EXPECT_EQ(Alpha(tall, 100, 79), 0);
    EXPECT_EQ(Alpha(tall, 100, 80), 255);
    EXPECT_EQ(Alpha(tall, 100, 319), 255);
    EXPECT_EQ(Alpha(tall, 100, 320), 0);
    const wxImage wide = LoadSvgAsImage(icon, 64, 32, 1.0, false, false, *wxBLACK, nullptr);
    EXPECT_EQ(wide.GetSize(), wxSize(64, 32));
    // The drawing fits 32 x 32 into 64 x 32, which leaves 16 columns on either side. The middle
    // part must equal the plain 32-pixel image exactly, so centring may not resample it again.
    EXPECT_TRUE(SameImage(wide.GetSubImage(wxRect(16, 0, 32, 32)), small));
    EXPECT_EQ(Alpha(wide, 15, 16), 0);
    EXPECT_EQ(Alpha(wide, 48, 16), 0);
}

// Icon sets draw on view boxes that are not square (576 x 512): a square icon
// holds them scaled uniformly and centred.
TEST(LoadSvgAsImage, DrawingsOfOtherShapesAreFittedAndCentred)
{
    LibraryFolder lib;
    const wxString wide = wxString::FromUTF8(lib.Write(
        "wide.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 576 512\">"
                    "<rect width=\"576\" height=\"512\" fill=\"#FF0000\"/></svg>"));
    const wxString tall = wxString::FromUTF8(lib.Write(
        "tall.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"48\">"
                    "<rect width=\"24\" height=\"48\" fill=\"#FF0000\"/></svg>"));
    struct Case {
        const wxString* path;
        int size;
        wxRect covered; // opaque; everything beyond its one-pixel rim is transparent
    };
    // At 1152 the 576 x 512 view box is doubled to 1152 x 1024, which leaves 64 rows above and
    // below. At 16 the 24 x 48 drawing is a third of its size, 8 x 16, and starts at column 4.
    const Case cases[] = {
        {&wide, 48, wxRect(0, 3, 48, 42)},     // 42.7 tall, from 2.67 to 45.33
        {&wide, 1152, wxRect(0, 64, 1152, 1024)},
        {&tall, 48, wxRect(12, 0, 24, 48)},
        {&tall, 16, wxRect(4, 0, 8, 16)},
    };
    for (const Case& c : cases) {
        const wxImage image = VxLoadImage(*c.path, c.size, 1.0, false, *wxBLACK, nullptr);
        ASSERT_TRUE(image.IsOk());
        SCOPED_TRACE(c.size);
        EXPECT_EQ(image.GetSize(), wxSize(c.size, c.size));
        const wxRect& r = c.covered;
        // GetBottomRight is the last pixel inside the rectangle, (47, 44) for the first case, so
        // all three probes lie within the drawing. The bound of 250 leaves room for slight
        // rounding at the edges.
        for (const wxPoint& p : {r.GetTopLeft(), r.GetBottomRight(), wxPoint(r.x + r.width / 2, r.y + r.height / 2)})
            EXPECT_GE(Alpha(image, p.x, p.y), 250) << p.x << "," << p.y;
        const int mid = c.size / 2;
        // The probes stay two pixels away because the row next to the rectangle may be partly
        // covered: with r.y = 3 the drawing starts at 2.67, so row 2 is shaded and row 1 is clear.
        // Where the drawing touches the border there is nothing outside to probe, and the index
        // would be negative.
        if (r.y > 1) {
            EXPECT_EQ(Alpha(image, mid, r.y - 2), 0);
            EXPECT_EQ(Alpha(image, mid, r.GetBottom() + 2), 0);
        }
        if (r.x > 1) {
            EXPECT_EQ(Alpha(image, r.x - 2, mid), 0);
            EXPECT_EQ(Alpha(image, r.GetRight() + 2, mid), 0);
        }
    }
}

// A drawing may declare more pixels than a canvas holds (a custom SVG of
// width 9000 on a 24-unit view box): every size asked below a canvas's is
// drawn as the same drawing declared a hundredth as large is, and trimmed to
// its content where asked; only a canvas past the limits is refused.
TEST(LoadSvgAsImage, DrawingsDeclaringMoreThanACanvasHoldsAreDrawnAtTheSizeAsked)
{
    LibraryFolder lib;
    struct Case {
        const char* what;
        std::string width, height; // declared; the twin declares a hundredth of them
        int size;
    };
    // The twins are small enough to be drawn in the ordinary way: 8200 becomes 82 and 262100
    // becomes 2621. The wide case also covers a declared shape that matches neither the square
    // view box nor the square request.
    const Case cases[] = {
        {"9000 at 32", "9000", "9000", 32},
        {"9000 at 1024", "9000", "9000", 1024},
        {"just past a canvas", "8200", "8200", 41},
        {"the largest read", "262100", "262100", 32},
        {"wide", "19200", "9600", 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const wxString huge = wxString::FromUTF8(lib.Write("huge.svg", SizedDrawing(c.width, c.height)));
        // Appending "e-2" divides the declared number by a hundred without converting it:
        // "9000e-2" reads as 90.
        const wxString twin =
            wxString::FromUTF8(lib.Write("twin.svg", SizedDrawing(c.width + "e-2", c.height + "e-2")));
        const wxImage image = LoadSvgAsImage(huge, c.size, c.size, 1.0, false, false, *wxBLACK, nullptr);
        const wxImage expected = LoadSvgAsImage(twin, c.size, c.size, 1.0, false, false, *wxBLACK, nullptr);
        ASSERT_TRUE(image.IsOk());
        ASSERT_TRUE(expected.IsOk());
        ASSERT_EQ(image.GetSize(), expected.GetSize());
        // Holds the largest alpha difference of any single pixel, not a sum, so one wrong area
        // cannot hide among many equal pixels.
        int most = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                most = std::max(most, std::abs(Alpha(image, x, y) - Alpha(expected, x, y)));
        EXPECT_LE(most, 24) << "no more than the edges' shading apart";
        const int mid = image.GetWidth() / 2;
        // Two empty images would pass the comparison above; an opaque red centre shows that the
        // square was really drawn.
        EXPECT_EQ(Alpha(image, mid, image.GetHeight() / 2), 255);
        EXPECT_EQ(image.GetRed(mid, image.GetHeight() / 2), 255);
    }
    const wxString huge = wxString::FromUTF8(lib.Write("huge.svg", SizedDrawing("9000", "9000")));
    // Trimmed, as the overlay pane shows a badge: the square fills the picture.
    const wxImage trimmed = LoadSvgAsImage(huge, 32, 32, 1.0, true, false, *wxBLACK, nullptr);
    ASSERT_TRUE(trimmed.IsOk());
    EXPECT_EQ(trimmed.GetSize(), wxSize(32, 32));
    // Untrimmed, the square would begin at 32 * 4 / 24 = 5.33 and this pixel would be clear, so
    // its coverage proves the trim.
    EXPECT_GE(Alpha(trimmed, 2, 2), 200);
    EXPECT_EQ(Alpha(trimmed, 16, 16), 255);
    // The limit applies to the canvas asked for: the same file is drawn at 32 and refused at 9000.
    EXPECT_FALSE(LoadSvgAsImage(huge, 9000, 9000, 1.0, false, false, *wxBLACK, nullptr).IsOk());
}

TEST(LoadSvgAsImage, FailuresGiveTheEmptyImage)
{
    LibraryFolder lib;
    EXPECT_FALSE(LoadSvgAsImage(lib.Path("none.vxvi"), 32, 32, 1.0, false, false, *wxBLACK, nullptr).IsOk());
    const wxString bad = wxString::FromUTF8(lib.Write("bad.svg", "<svg"));
    EXPECT_FALSE(LoadSvgAsImage(bad, 32, 32, 1.0, false, false, *wxBLACK, nullptr).IsOk());
    // The drawing is well formed but has no width, height, view box or shapes to take a size from.
    const wxString sizeless = wxString::FromUTF8(lib.Write("z.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>"));
    EXPECT_FALSE(LoadSvgAsImage(sizeless, 32, 32, 1.0, false, false, *wxBLACK, nullptr).IsOk());
    // The file is an ordinary 32-unit drawing; it is the canvas of 100000 that makes this load
    // fail.
    const wxString huge = wxString::FromUTF8(lib.Write("h.svg", compose::Svg(32, compose::kIconShape)));
    EXPECT_FALSE(LoadSvgAsImage(huge, 100000, 100000, 1.0, false, false, *wxBLACK, nullptr).IsOk());
}

TEST(LoadSvgAsImage, TrimCentresTheContentOnASquare)
{
    LibraryFolder lib;
    struct Case {
        const char* what;
        std::string shape;
        int transparentX, transparentY; // a pixel outside the centred content
        int opaqueX, opaqueY;
    };
    // The wide content of 100 x 50 is padded to a square of 100 and scaled to 32, so it fills rows
    // 8 to 23: row 6 is clear and row 16 is covered. The tall one does the same with columns.
    // Without the trim, the centre pixel would be clear in both cases.
    const Case cases[] = {
        {"wide content", "<rect x=\"10\" y=\"200\" width=\"100\" height=\"50\" fill=\"#000000\"/>", 16, 6, 16, 16},
        {"tall content", "<rect x=\"150\" y=\"10\" width=\"50\" height=\"100\" fill=\"#000000\"/>", 6, 16, 16, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const wxString icon = wxString::FromUTF8(lib.Write("t.vxvi", compose::Vxvi320(c.shape)));
        const wxImage image = LoadSvgAsImage(icon, 32, 32, 1.0, true, false, *wxBLACK, nullptr);
        ASSERT_TRUE(image.IsOk());
        EXPECT_EQ(image.GetSize(), wxSize(32, 32));
        EXPECT_EQ(Alpha(image, c.transparentX, c.transparentY), 0);
        EXPECT_EQ(Alpha(image, c.opaqueX, c.opaqueY), 255);
    }
    // Nothing to trim: the native image is resampled.
    const wxString empty = wxString::FromUTF8(lib.Write("e.vxvi", compose::Vxvi320("")));
    EXPECT_EQ(LoadSvgAsImage(empty, 32, 32, 1.0, true, false, *wxBLACK, nullptr).GetSize(), wxSize(32, 32));
}

TEST(TrimDibDib32BppAlpha, CropsAndPads)
{
    wxImage image(20, 10);
    image.SetAlpha();
    // 200 is the pixel count of 20 x 10, one alpha byte each. The block written next covers
    // columns 2 to 11 and rows 3 to 6, its first column nearly transparent with alpha 1 so that
    // the threshold can be tested.
    memset(image.GetAlpha(), 0, 200);
    for (int x = 2; x < 12; ++x)
        for (int y = 3; y < 7; ++y)
            image.SetAlpha(x, y, x == 2 ? 1 : 200);

    wxRect bounds;
    // When a rectangle is passed, the content's bounds are reported through it and the image keeps
    // its size; the crop happens when the pointer is null.
    const wxImage same = TrimDibDib32BppAlpha(image, 0, &bounds);
    EXPECT_EQ(bounds, wxRect(2, 3, 10, 4));
    EXPECT_EQ(same.GetSize(), image.GetSize());
    TrimDibDib32BppAlpha(image, 1, &bounds);
    EXPECT_EQ(bounds, wxRect(3, 3, 9, 4)) << "alpha must be above the threshold";

    // The 10 x 4 content is padded to its longer side. (10 - 4) / 2 = 3 clear rows go above it, so
    // it fills rows 3 to 6 and rows 2 and 7 are clear.
    const wxImage square = TrimDibDib32BppAlpha(image, 0, nullptr);
    EXPECT_EQ(square.GetSize(), wxSize(10, 10));
    EXPECT_EQ(square.GetAlpha(5, 2), 0);
    EXPECT_EQ(square.GetAlpha(5, 3), 200);
    EXPECT_EQ(square.GetAlpha(5, 6), 200);
    EXPECT_EQ(square.GetAlpha(5, 7), 0);

    wxImage clear(8, 8);
    clear.SetAlpha();
    memset(clear.GetAlpha(), 0, 64);
    // With no pixel above the threshold the bounds are the whole image and not an empty rectangle,
    // so a caller can use them without a special case.
    EXPECT_EQ(TrimDibDib32BppAlpha(clear, 0, &bounds).GetSize(), wxSize(8, 8));
    EXPECT_EQ(bounds, wxRect(0, 0, 8, 8));
    // An image without an alpha channel has nothing to trim: it stays 6 x 4 and is not padded to a
    // square either.
    wxImage opaque(6, 4);
    EXPECT_EQ(TrimDibDib32BppAlpha(opaque, 0, nullptr).GetSize(), wxSize(6, 4));
}

TEST(LoadSvgAsImage, LineStrokeFollowsTheFileScale)
{
    LibraryFolder lib;
    const wxString vxvi = wxString::FromUTF8(lib.Write(
        "l.vxvi", compose::Vxvi320("<path d=\"M0 160 L320 160\" stroke=\"#000000\" stroke-width=\"40\" fill=\"none\"/>")));
    const wxString svg = wxString::FromUTF8(lib.Write(
        "l.svg", compose::Svg(32, "<path d=\"M0 16 L32 16\" stroke=\"#000000\" stroke-width=\"4\" fill=\"none\"/>")));
    vxIconCustomization c;
    c.LineStroke = 1.5;
    EXPECT_NEAR(ColumnCoverage(LoadSvgAsImage(vxvi, 0, 0, 1.0, false, false, *wxBLACK, &c), 100), 15.0, 0.5);
    EXPECT_NEAR(ColumnCoverage(LoadSvgAsImage(svg, 0, 0, 1.0, false, false, *wxBLACK, &c), 10), 1.5, 0.2);
    EXPECT_NEAR(ColumnCoverage(LoadSvgAsImage(vxvi, 0, 0, 1.0, false, false, *wxBLACK, nullptr), 100), 40.0, 0.5);
}

TEST(LoadSvgAsImage, CustomizationColours)
{
    LibraryFolder lib;
    // The icon must lie inside a set, because with a null customization the expected colour rests
    // on the set's own settings.
    lib.WriteIconset("stock/F/S", "<IconSet><Name>S</Name><Family>F</Family><Size>32</Size></IconSet>");
    const wxString icon = wxString::FromUTF8(lib.Write("stock/F/S/large/r.vxvi", compose::Vxvi320(compose::kIconShape)));
    // Reads the middle pixel, which is (160, 160) in the drawing and well inside the shape. A
    // failed load gives an invalid colour, so it cannot pass for one of the expected ones.
    auto centre = [&](const vxIconCustomization* c, bool colorize, wxColour colour) {
        const wxImage image = LoadSvgAsImage(icon, 32, 32, 1.0, false, colorize, colour, c);
        return image.IsOk() ? wxColour(image.GetRed(16, 16), image.GetGreen(16, 16), image.GetBlue(16, 16))
                            : wxColour();
    };
    vxIconCustomization c;
    EXPECT_EQ(centre(&c, false, *wxBLACK), wxColour(255, 0, 0));
    EXPECT_EQ(centre(&c, true, wxColour(0, 0, 255)), wxColour(0, 0, 255));
    EXPECT_EQ(centre(nullptr, true, wxColour(0, 255, 0)), wxColour(0, 255, 0)) << "the set's mode 0";

    // The same customization is changed step by step, so the order counts: dark mode is tried
    // without colour pairs before the first pair is added.
    c.DarkMode = 1;
    EXPECT_EQ(centre(&c, false, *wxBLACK), wxColour(255, 0, 0)) << "no pairs, no mapping";
    // The pair starts from (250, 0, 0) while the drawing is (255, 0, 0), so a close colour has to
    // be mapped too, not just an equal one.
    c.AddDarkModeColorTransformation(wxColour(250, 0, 0), wxColour(0, 128, 0));
    EXPECT_EQ(centre(&c, false, *wxBLACK), wxColour(0, 128, 0));
}

TEST(VxLoadImage, RasterFilesShrinkToFit)
{
    LibraryFolder lib;
    wxImage png(64, 32);
    png.SetRGB(wxRect(0, 0, 64, 32), 10, 20, 30);
    const wxString path = lib.Path("p.png");
    ASSERT_TRUE(png.SaveFile(path, wxBITMAP_TYPE_PNG));
    vxIconCustomization c;
    // The longer side is brought to 32 and the other follows, giving 32 x 16 with no padding to a
    // square. A raster file is not enlarged: asked for 128, it stays 64 x 32.
    EXPECT_EQ(VxLoadImage(path, 32, 1.0, true, *wxRED, &c).GetSize(), wxSize(32, 16));
    const wxImage unchanged = VxLoadImage(path, 128, 1.0, true, *wxRED, &c);
    EXPECT_EQ(unchanged.GetSize(), wxSize(64, 32));
    EXPECT_EQ(unchanged.GetRed(5, 5), 10) << "colorize does not apply to raster files";
    EXPECT_FALSE(VxLoadImage(lib.Path("none.png"), 32, 1.0, false, *wxBLACK, nullptr).IsOk());

    const wxString vxvi = wxString::FromUTF8(lib.Write("v.vxvi", compose::Vxvi320(compose::kIconShape)));
    // A vector file, in contrast, fills the size asked, even though 48 is not its native size.
    EXPECT_EQ(VxLoadImage(vxvi, 48, 1.0, false, *wxBLACK, nullptr).GetSize(), wxSize(48, 48));
}

// The shrinking load returns the full render and, where it can, a smaller image made in the same
// pass. Both must equal what separate loading and resampling give, byte for byte, and so must the
// variant that returns the shrunk image alone.
TEST(VxLoadImageShrinking, GivesTheRenderAndItsResampledImageAlsoWithoutKeepingTheRender)
{
    LibraryFolder lib;
    // Soft edges, a gradient, a shape on the border; a drawing larger than
    // the canvas (rendered natively, then fitted); a raster file.
    const std::string shapes =
        "<defs><linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"#123456\"/>"
        "<stop offset=\"1\" stop-color=\"#fedcba\" stop-opacity=\"0.4\"/></linearGradient></defs>"
        "<circle cx=\"13.3\" cy=\"11.7\" r=\"7.9\" fill=\"url(#g)\"/>"
        "<path d=\"M0 20 L9.5 24 L0 24 Z\" fill=\"#0a0\" opacity=\"0.7\"/>";
    const wxString small = wxString::FromUTF8(lib.Write("small.svg", compose::Svg(24, shapes)));
    const wxString large = wxString::FromUTF8(lib.Write("large.svg", compose::Svg(1200, "<rect x=\"100\" y=\"100\" width=\"900\" height=\"500\" fill=\"#00f\"/>")));
    wxImage png(64, 64);
    png.SetAlpha();
    const wxString raster = lib.Path("p.png");
    ASSERT_TRUE(png.SaveFile(raster, wxBITMAP_TYPE_PNG));
    struct Case {
        wxString file;
        int size, shrunkSize;
        bool shrunkInPass;
    };
    // The two cases shrunk in the pass reduce by a factor of 5. The others ask for the same size,
    // a factor of 2.4, an enlargement, a drawing that is first rendered at 1200, or a raster file
    // that is not rendered at all.
    const Case cases[] = {
        {small, 240, 48, true},  {small, 480, 96, true}, {small, 240, 240, false},
        {small, 240, 100, false}, {small, 240, 480, false}, {large, 600, 150, false},
        {raster, 64, 16, false},
    };
    // The render of the small drawing is the rasterizer's, whatever was
    // rendered before it on this thread.
    const auto plainRender = [&](int size) {
        // Each call parses the file anew and uses its own rasterizer, so nothing carries over from
        // an earlier render. Both objects are released here, after the pixels have been written
        // into the buffer. The scale divides by 24, the size of the small drawing, so this
        // reference fits no other file.
        VXSVGimage* parsed = vxsvgParseFromFile(small.utf8_string().c_str(), "px", 96.0f);
        std::vector<unsigned char> rgba(size_t(size) * size * 4);
        VXSVGrasterizer* r = vxsvgCreateRasterizer();
        vxsvgRasterize(r, parsed, 0, 0, size / 24.0f, rgba.data(), size, size, size * 4);
        vxsvgDeleteRasterizer(r);
        vxsvgDelete(parsed);
        return rgba;
    };
    // In the second round the small drawing is rendered after the large one and the raster file,
    // so state left behind by other sizes or files would show up as a difference.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.file << " " << c.size << " -> " << c.shrunkSize);
            wxImage shrunk;
            const wxImage image =
                VxLoadImageShrinking(c.file, c.size, 1.0, false, *wxBLACK, nullptr, c.shrunkSize, &shrunk);
            const wxImage expected = VxLoadImage(c.file, c.size, 1.0, false, *wxBLACK, nullptr);
            ASSERT_TRUE(image.IsOk());
            EXPECT_TRUE(SameImage(image, expected));
            if (c.file == small) {
                const std::vector<unsigned char> plain = plainRender(c.size);
                int differing = 0;
                // The rasterizer's buffer interleaves four bytes per pixel, while wxImage keeps
                // colour and alpha in separate arrays. Byte k of pixel i is thus compared with
                // colour byte 3 * i + k, or with alpha byte i when k is 3. Counting the
                // differences gives one message instead of thousands.
                for (int i = 0; i < c.size * c.size; ++i)
                    for (int k = 0; k < 4; ++k)
                        differing += plain[4 * i + k] != (k < 3 ? image.GetData()[3 * i + k] : image.GetAlpha()[i]);
                EXPECT_EQ(differing, 0);
            }
            // Where the pass cannot shrink, the output image is left not Ok although the load
            // succeeded, so a caller must test it and resample the render itself.
            EXPECT_EQ(shrunk.IsOk(), c.shrunkInPass);
            const wxImage resampled = ResampleRgbaImage(expected, c.shrunkSize, c.shrunkSize);
            if (shrunk.IsOk()) {
                EXPECT_TRUE(SameImage(shrunk, resampled));
            }
            // Without the render: from a ring of rows where the shrink streams.
            EXPECT_TRUE(SameImage(
                VxLoadImageShrunk(c.file, c.size, 1.0, false, *wxBLACK, nullptr, c.shrunkSize), resampled));
        }
    }
    // Starts out as a valid picture, so that the check below proves that a failed load clears the
    // output and leaves no old image in it.
    wxImage shrunk = png;
    EXPECT_FALSE(VxLoadImageShrinking(lib.Path("none.svg"), 64, 1.0, false, *wxBLACK, nullptr, 16, &shrunk).IsOk());
    EXPECT_FALSE(shrunk.IsOk());
    EXPECT_FALSE(VxLoadImageShrunk(lib.Path("none.svg"), 64, 1.0, false, *wxBLACK, nullptr, 16).IsOk());
}

} // namespace
