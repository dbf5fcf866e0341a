/*
 * Feeds SVG path data, point lists and whole elements to the readers and compares the resulting
 * paths, mostly through their text dump. Parsed covers bare path data; ElementDump wraps one
 * element in a document and follows it through transform and offset. The dump rounds to about four
 * significant digits, which hides the single precision the numbers pass through, so the tables can
 * hold short literals. Further tests cover corner radii, locale independence, unreadable numbers,
 * a full document and a random round trip through writer and reader.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>
#include <random>

#include "SvgPathFixtures.h"
#include "clipping/SVGOStringStream.h"
#include "clipping/SvgElementReaders.h"

using Geom::Point;

namespace {

std::string Parsed(const char* data)
{
    Path path;
    VxLivarotParsePathData(&path, data);
    return path.svg_dump_path();
}

// Reads the first child of the root, so the element must directly follow the opening tag. The two
// bracketed results keep a failed load and a null path apart from an empty dump.
std::string ElementDump(const std::string& element, wxPoint offset = wxPoint(0, 0))
{
    wxXmlDocument document;
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\">" + element + "</svg>";
    EXPECT_TRUE(clipfixtures::LoadSvg(svg, document)) << element;
    // EXPECT_TRUE records the failure but goes on, so a missing root has to be caught here before
    // it is used.
    if (document.GetRoot() == nullptr)
        return "<no document>";
    const wxXmlNode* node = document.GetRoot()->GetChildren();
    const wxString transform = node->GetAttribute("transform", wxString());
    // Stays null when there is no transform attribute. A transform that cannot be read is still
    // passed on, and the table below expects no path for it.
    std::unique_ptr<vxMatrix> matrix;
    if (!transform.empty())
        matrix = std::make_unique<vxMatrix>(transform);
    auto path = VxNewLivarotPathFromSvgElement(node, matrix.get(), offset);
    return path ? path->svg_dump_path() : "<no path>";
}

} // namespace

TEST(SvgPathData, Table)
{
    // Incomplete coordinate sets are dropped, and an unknown character ends the reading with the
    // earlier commands kept. A smooth curve mirrors the last control point: (3, 4) about (5, 6)
    // gives (7, 8). Quadratics become cubics with controls two thirds of the way: Q3 6 6 0 from
    // the origin gives (2, 4) and (4, 4). Its T successor mirrors (3, 6) to (9, -6), hence (8, -4)
    // and (10, -4). Drawing on after z starts a new subpath at the old start point.
    const std::pair<const char*, const char*> cases[] = {
        {"M 10 10 20 20 30 30", "M 10 10 L 20 20 L 30 30 "},
        {"m 10 10 5 5", "M 10 10 L 15 15 "},
        {"M 0 0 L 10 0 L 10 10 Z M 20 20 L 30 20", "M 0 0 L 10 0 L 10 10 z M 20 20 L 30 20 "},
        {"m 10 10 h 10 v 10 h -10 z m 20 0 h 5", "M 10 10 L 20 10 L 20 20 L 10 20 z M 30 10 L 35 10 "},
        {"M 0 0 L 10 0 S 20 10 30 0", "M 0 0 L 10 0 C 10 0 20 10 30 0 "},
        {"M 0 0 C 1 2 3 4 5 6 S 7 8 9 10", "M 0 0 C 1 2 3 4 5 6 C 7 8 7 8 9 10 "},
        {"M0 0c1 2 3 4 5 6s2 2 4 4", "M 0 0 C 1 2 3 4 5 6 C 7 8 7 8 9 10 "},
        {"M0,0L10-5", "M 0 0 L 10 -5 "},
        {"M 0 0 L 10 10 L 5", "M 0 0 L 10 10 "},
        {"M 0 0 L 10 10 L", "M 0 0 L 10 10 "},
        {"M1.5.5L3 4", "M 1.5 0.5 L 3 4 "},
        {"M1e1 2E-1 L+1 +2", "M 10 0.2 L 1 2 "},
        {"M 1 2 H 5 V 7 h -1 v -1", "M 1 2 L 5 2 L 5 7 L 4 7 L 4 6 "},
        {"M0 0a5 5 0 01 20 0", "M 0 0 A 5 5 0 0 1 20 0 "},
        {"M0 0A5 5 30 1 0 20 0", "M 0 0 A 5 5 30 1 0 20 0 "},
        {"M0 0a5,5,0,1,1,20,0 5 5 0 0 0 10 0", "M 0 0 A 5 5 0 1 1 20 0 A 5 5 0 0 0 30 0 "},
        {"M0 0Q3 6 6 0", "M 0 0 C 2 4 4 4 6 0 "},
        {"M0 0Q3 6 6 0T12 0", "M 0 0 C 2 4 4 4 6 0 C 8 -4 10 -4 12 0 "},
        {"M0 0q3 6 6 0t6 0", "M 0 0 C 2 4 4 4 6 0 C 8 -4 10 -4 12 0 "},
        {"M0 0T6 0", "M 0 0 C 0 0 2 0 6 0 "},
        {"M0 0L10 0L10 10zL20 20", "M 0 0 L 10 0 L 10 10 z M 0 0 L 20 20 "},
        {"M0 0L1 1z 5 5", "M 0 0 L 1 1 z "},
        {"M0 0L5 5 x L 9 9", "M 0 0 L 5 5 "},
        {"M0 0L5 5)L 9 9", "M 0 0 L 5 5 "},
        {"5 5 L 1 1", ""},
        {"", ""},
        {"M0\t0\r\nL1,1", "M 0 0 L 1 1 "},
        {"L 3 4", "M 3 4 "},
    };
    for (auto const& c : cases)
        EXPECT_EQ(Parsed(c.first), c.second) << c.first;
}

TEST(SvgPathData, FloatsAndReadOneFloat)
{
    // Coordinates pass through single precision.
    Path path;
    VxLivarotParsePathData(&path, "M 0.1 0");
    EXPECT_EQ(static_cast<PathDescrMoveTo*>(path.commands[0].get())->point[Geom::X], static_cast<double>(0.1f));

    // Leading blanks and commas are skipped, and the returned pointer stands on the first
    // character after the number. The value starts at 7 so that an untouched result would be
    // noticed.
    char text[] = " ,-1.5e2x";
    float value = 7;
    char* next = VxReadOneFloat(text, value);
    EXPECT_EQ(value, -150.0f);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(*next, 'x');
    char blank[] = " , ";
    // With no number left the result is null and the value is reset to 0 instead of keeping the
    // -150 read before.
    EXPECT_EQ(VxReadOneFloat(blank, value), nullptr);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(VxReadOneFloat(nullptr, value), nullptr);

    Path cubic;
    cubic.MoveTo(Point(1, 1));
    float cx = 1, cy = 1;
    // Takes absolute control points, unlike Path::CubicTo, which takes tangents. The current point
    // passed in by address is moved to the end of the curve.
    VxLivarotAddCubicBezierCurveToPath(&cubic, 2, 2, 3, 3, 4, 4, &cx, &cy);
    EXPECT_EQ(cx, 4.0f);
    EXPECT_EQ(cubic.svg_dump_path(), "M 1 1 C 2 2 3 3 4 4 ");
}

TEST(SvgPoints, ListsAndShapes)
{
    // The columns are input, polygon and polyline. An odd last coordinate is dropped, a minus sign
    // separates numbers without a blank, and a word ends the list.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"0,0 10,0 10,10", "M 0 0 L 10 0 L 10 10 z ", "M 0 0 L 10 0 L 10 10 "},
        {"0 0 10 0 10 10", "M 0 0 L 10 0 L 10 10 z ", "M 0 0 L 10 0 L 10 10 "},
        {" 0, 0,10 ,0\n10\t10 ", "M 0 0 L 10 0 L 10 10 z ", "M 0 0 L 10 0 L 10 10 "},
        {"0,0 10,0 10", "M 0 0 L 10 0 z ", "M 0 0 L 10 0 "},
        {"1-2 3-4", "M 1 -2 L 3 -4 z ", "M 1 -2 L 3 -4 "},
        {"0,0 5,5 oops 9,9", "M 0 0 L 5 5 z ", "M 0 0 L 5 5 "},
        {"", "", ""},
    };
    for (auto const& c : cases) {
        // The result is dereferenced unchecked, so both readers must return a path even for an
        // empty list. The element reader differs: a polygon with empty points gives no path.
        EXPECT_EQ(VxNewLivarotPathFromSvgPolygon(std::get<0>(c))->svg_dump_path(), std::get<1>(c)) << std::get<0>(c);
        EXPECT_EQ(VxNewLivarotPathFromSvgPolyline(std::get<0>(c))->svg_dump_path(), std::get<2>(c))
            << std::get<0>(c);
    }
    // Items far longer than any fixed buffer are read whole.
    const std::string longNumber = "1." + std::string(200, '0') + "1";
    const auto list = VxGetArrayPointsFromSvgPoints(wxString(longNumber + "," + longNumber));
    // Two entries show that neither number was cut into pieces. The digit after 200 zeros is far
    // below double precision, so the value is 1.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_DOUBLE_EQ(list[0], 1.0);
}

TEST(SvgElements, Table)
{
    // The transform applies before the offset: a side of 10 under scale 2 spans 0 to 20, then 5 to
    // 25 after moving by 5. In a transform list the rightmost entry acts first, so translate(3 4)
    // scale(2) starts at 3 + 5 = 8 and 4 + 7 = 11. Skews, a matrix of five numbers and a missing
    // bracket give no path.
    const std::pair<const char*, const char*> cases[] = {
        {R"svg(<circle cx="0" cy="0" r="10"/>)svg",
         "M -10 0 C -10 -5.523 -5.523 -10 0 -10 C 5.523 -10 10 -5.523 10 0 C 10 5.523 5.523 10 0 10 "
         "C -5.523 10 -10 5.523 -10 0 z "},
        {R"svg(<line x1="1" y1="2" x2="3px" y2=" 4"/>)svg", "M 1 2 L 3 4 "},
        {R"svg(<rect width="10" height="5"/>)svg", "M 0 0 L 10 0 L 10 5 L 0 5 L 0 0 z "},
        {R"svg(<rect x="0" y="0" width="10" height="10" transform="matrix(2 0 0 2 0 0)"/>)svg",
         "M 5 7 L 25 7 L 25 27 L 5 27 L 5 7 z "},
        {R"svg(<rect x="0" y="0" width="10" height="10" transform="matrix(2,0,0,2,0,0)"/>)svg",
         "M 5 7 L 25 7 L 25 27 L 5 27 L 5 7 z "},
        {R"svg(<rect width="10" height="10" transform="translate(3 4) scale(2)"/>)svg",
         "M 8 11 L 28 11 L 28 31 L 8 31 L 8 11 z "},
        {R"svg(<rect width="10" height="10" transform="translate(3)"/>)svg", "M 8 7 L 18 7 L 18 17 L 8 17 L 8 7 z "},
        {R"svg(<rect width="10" height="10" transform="rotate(90)"/>)svg", "M 5 7 L 5 17 L -5 17 L -5 7 L 5 7 z "},
        {R"svg(<rect width="10" height="10" transform="rotate(90 5 5)"/>)svg",
         "M 15 7 L 15 17 L 5 17 L 5 7 L 15 7 z "},
        {R"svg(<rect width="10" height="10" transform="skewX(30)"/>)svg", "<no path>"},
        {R"svg(<rect width="10" height="10" transform="matrix(1 0 0 1 0)"/>)svg", "<no path>"},
        {R"svg(<rect width="10" height="10" transform="scale(2"/>)svg", "<no path>"},
        {R"svg(<path d=""/>)svg", "<no path>"},
        {R"svg(<path d="Z"/>)svg", "<no path>"},
        {R"svg(<polygon points=""/>)svg", "<no path>"},
        {R"svg(<text>x</text>)svg", "<no path>"},
        {R"svg(<ellipse cx="10" cy="10" rx="10" ry="5"/>)svg",
         "M 5 17 C 5 14.24 9.477 12 15 12 C 20.52 12 25 14.24 25 17 C 25 19.76 20.52 22 15 22 C 9.477 22 5 19.76 5 17 z "},
    };
    for (auto const& c : cases) {
        // The circle row is read without offset; all others with (5, 7).
        const bool circle = std::string(c.first).rfind("<circle", 0) == 0;
        // The line and the 10 by 5 rectangle are read without offset as well, so their expected
        // values are the plain coordinates.
        const bool plain = std::string(c.first).rfind("<line", 0) == 0 || std::string(c.first).find("width=\"10\" height=\"5\"") != std::string::npos;
        EXPECT_EQ(ElementDump(c.first, circle || plain ? wxPoint(0, 0) : wxPoint(5, 7)), c.second) << c.first;
    }
}

TEST(SvgElements, RoundedRectangles)
{
    struct Case {
        const char* element;
        double rx, ry; // effective corner radii
    };
    // A single radius serves for both axes, radii are cut to half the side (30 and 30 become 20
    // and 10), and a zero on one axis makes both corners square.
    const Case cases[] = {
        {R"svg(<rect width="40" height="20" rx="5"/>)svg", 5, 5},
        {R"svg(<rect width="40" height="20" ry="4"/>)svg", 4, 4},
        {R"svg(<rect width="40" height="20" rx="6" ry="3"/>)svg", 6, 3},
        {R"svg(<rect width="40" height="20" rx="30" ry="30"/>)svg", 20, 10},
        {R"svg(<rect width="40" height="20" rx="0" ry="5"/>)svg", 0, 0},
        {R"svg(<rect width="40" height="20"/>)svg", 0, 0},
    };
    for (auto const& c : cases) {
        wxXmlDocument document;
        ASSERT_TRUE(clipfixtures::LoadSvg(std::string("<svg>") + c.element + "</svg>", document));
        auto path = VxNewLivarotPathFromSvgElement(document.GetRoot()->GetChildren(), nullptr, wxPoint(0, 0));
        ASSERT_TRUE(path) << c.element;
        // Each corner loses rx * ry less a quarter ellipse, in total (4 - pi) * rx * ry. With both
        // radii 5 that leaves about 778.5 of 800.
        const double area = 40 * 20 - (4 - M_PI) * c.rx * c.ry;
        // FlattenedSurface returns twice the area with a sign for the direction, hence the halving
        // and the absolute value.
        EXPECT_NEAR(std::fabs(clipfixtures::FlattenedSurface(*path, 0.001)) / 2, area, 0.05) << c.element;
        double x0, y0, x1, y1;
        path->PolylineBoundingBox(x0, y0, x1, y1);
        // Rounding the corners must not shrink the rectangle: its far edges stay at 40 and 20.
        EXPECT_NEAR(x1, 40, 1e-9);
        EXPECT_NEAR(y1, 20, 1e-9);
    }
}

TEST(SvgElements, NumbersIgnoreProcessLocale)
{
    struct CommaPunct : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // Takes the first of these locales that is installed. There may be none, and then the C
    // library keeps its present locale.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8"}) {
        if (std::setlocale(LC_ALL, name) != nullptr)
            break;
    }
    // Sets a decimal comma for C++ streams without needing an installed locale. The locale object
    // owns the facet and deletes it with its last reference.
    std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    const std::string text = ElementDump(R"svg(<line x1="1.5" y1="2.25" x2="3,5" y2="4"/>)svg");
    const vxMatrix matrix("matrix(0.5 0 0 0.5 1.5 0)");
    // Both locales are restored before the checks below, so a failing check cannot leave the comma
    // in force for later tests.
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
    // The input "3,5" reads as 3: the comma ends the number even while it is the decimal sign of
    // the process.
    EXPECT_EQ(text, "M 1.5 2.25 L 3 4 ");
    EXPECT_TRUE(matrix.IsOk());
    EXPECT_EQ(matrix.a, 0.5f);
    EXPECT_EQ(matrix.e, 1.5f);
}

TEST(SvgElements, UnreadableNumbersReadAsZero)
{
    // A number may have blanks before it and a unit after it, which is ignored. Values too large
    // for a float, infinities and nan read as 0, so they cannot reach the path coordinates.
    const std::pair<const char*, float> cases[] = {
        {"", 0}, {"abc", 0}, {"12px", 12}, {" -3.5e1", -35}, {"1e60", 0}, {"inf", 0}, {"nan", 0}, {"+.5", 0.5f},
    };
    for (auto const& c : cases)
        EXPECT_EQ(VxReadSvgNumber(c.first), c.second) << c.first;
}

TEST(SvgElements, WholeDocumentFixture)
{
    const auto paths = clipfixtures::ReadElementPaths(clipfixtures::kAllElementsSvg, wxPoint(0, 0));
    std::vector<std::string> ids;
    for (auto const& p : paths)
        ids.push_back(p.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"p", "l", "pg", "pl", "c", "e", "r"}));
    for (auto const& p : paths) {
        ASSERT_TRUE(p.path) << p.id;
        EXPECT_FALSE(p.path->commands.empty()) << p.id;
        // An outline is expected just for the line and the polyline; the other elements must leave
        // it null.
        EXPECT_EQ(static_cast<bool>(p.outline), p.id == "l" || p.id == "pl") << p.id;
    }
    // The ellipse's own matrix doubles its height around y = 90 - 45.
    auto const& ellipse = paths[5];
    double x0, y0, x1, y1;
    ellipse.path->FastBBox(x0, y0, x1, y1);
    EXPECT_NEAR(y0, 70, 1e-4);
    EXPECT_NEAR(y1, 110, 1e-4);

    // The stroked line outlines to its 40 x 4 rectangle.
    EXPECT_NEAR(std::fabs(clipfixtures::FlattenedSurface(*paths[1].outline, 0.01)) / 2, 160, 1e-6);
}

// Seeded: path data written by the path-data output reads back to the same
// text (coordinates with at most four significant digits survive).
TEST(SvgPathData, OutputReadsBack)
{
    std::mt19937 random(4242);
    std::uniform_int_distribution<int> coordinate(-999, 999);
    // Steps of a tenth between -99.9 and 99.9 have at most three significant digits, so the dump
    // loses nothing.
    auto p = [&]() { return Point(coordinate(random) / 10.0, coordinate(random) / 10.0); };
    for (int round = 0; round < 100; ++round) {
        Path path;
        path.MoveTo(p());
        for (int k = 0; k < 8; ++k) {
            switch (random() % 5) {
            case 0:
                path.LineTo(p());
                break;
            case 1: {
                // Control points on the tenth grid too: tangents are 3 x differences.
                const Point start = path.PrevPoint(static_cast<int>(path.commands.size()) - 1);
                const Point c1 = p(), c2 = p(), end = p();
                // A control point lies a third of the tangent away from its end point, so tangents
                // of three times the difference print c1 and c2 themselves.
                path.CubicTo(end, 3 * (c1 - start), 3 * (end - c2));
                break;
            }
            case 2:
                // Adding 1 keeps the first radius above zero. The largest is 100.9, which still
                // fits in four digits.
                path.ArcTo(p(), std::abs(coordinate(random)) / 10.0 + 1, 5, coordinate(random) % 180, random() % 2,
                           random() % 2);
                break;
            case 3:
                // Can directly follow a moveto or another close, so such short subpaths go through
                // the round trip too.
                path.Close();
                break;
            default:
                path.MoveTo(p());
                break;
            }
        }
        const std::string text = path.svg_dump_path();
        Path read;
        VxLivarotParsePathData(&read, text.c_str());
        // Compares text with text, since the coordinates read back have passed through single
        // precision and need not equal the originals.
        EXPECT_EQ(read.svg_dump_path(), text) << round;
    }
}
