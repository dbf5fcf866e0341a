// Cutting whole SVG drawings under a mask drawing: what becomes of each
// element, the order and paint of the written paths, and the areas they cover.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <wx/sstream.h>

#include "SvgPathFixtures.h"
#include "clipping/Shape.h"
#include "clipping/SvgElementReaders.h"
#include "clipping/SvgMaskClipping.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The view box of 320 by 320 is shared by targets and masks, so coordinates in both drawings can
// be compared directly. The content is inserted without whitespace around it, which makes the
// first child of the root the first element.
std::string Svg(const std::string& content)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 320 320\">" + content + "</svg>";
}

// Covers the whole view box, so a shape that lies inside 0..320 must come out with its full area.
const std::string kFullMask = Svg("<rect x=\"0\" y=\"0\" width=\"320\" height=\"320\"/>");
// Cuts along x = 160. Shapes centred on that line lose exactly half of their area, and shapes that
// start right of it vanish.
const std::string kLeftHalfMask = Svg("<rect x=\"0\" y=\"0\" width=\"160\" height=\"320\"/>");

// One complete run of the clipping. The constructor loads both texts and applies the mask to the
// target in place, so afterwards the target holds the result. The nodes handed out by Elements
// belong to the target and are valid as long as the Cut lives.
struct Cut {
    wxXmlDocument target;
    wxXmlDocument mask;
    bool result = false;

    Cut(const std::string& targetText, const std::string& maskText, wxPoint offset = wxPoint(0, 0))
    {
        EXPECT_TRUE(clipfixtures::LoadSvg(targetText, target));
        // An empty text leaves the mask as a document without root. Its address is still passed
        // on, which is a different case from passing a null mask.
        if (!maskText.empty()) {
            EXPECT_TRUE(clipfixtures::LoadSvg(maskText, mask));
        }
        // The first offset moves the target's shapes: a rect at x 10 with offset 30 ends up at 40.
        // The second point stays at zero in every test here.
        result = VxLivarotApplySvgMask(&target, &mask, 1, offset, wxPoint(0, 0), false);
    }

    // The element children of the root (or of the node).
    std::vector<wxXmlNode*> Elements(wxXmlNode* parent = nullptr) const
    {
        // Text and comment nodes between the elements are skipped, so the indices used by the
        // tests count elements alone.
        std::vector<wxXmlNode*> out;
        if (!parent)
            parent = target.GetRoot();
        for (wxXmlNode* child = parent->GetChildren(); child; child = child->GetNext())
            if (child->GetType() == wxXML_ELEMENT_NODE)
                out.push_back(child);
        return out;
    }
};

// Names come in the order in which they are stored on the node, so comparing the list checks the
// order as well as the set of attributes.
std::vector<std::string> AttributeNames(const wxXmlNode* node)
{
    std::vector<std::string> names;
    for (const wxXmlAttribute* a = node->GetAttributes(); a; a = a->GetNext())
        names.push_back(a->GetName().utf8_string());
    return names;
}

// An absent attribute and an empty one both give an empty string; where the difference matters,
// use HasAttribute.
std::string Attribute(const wxXmlNode* node, const char* name)
{
    return node->GetAttribute(name, wxString()).utf8_string();
}

// Turns a node with its attributes and children into text, so that two subtrees can be compared in
// one step.
std::string Serialize(const wxXmlNode* node)
{
    wxXmlDocument document;
    // The document deletes its root when it is destroyed, so it gets a copy. Copying a wxXmlNode
    // takes the children along but leaves out the siblings, which keeps neighbouring elements out
    // of the text.
    document.SetRoot(new wxXmlNode(*node));
    wxString text;
    wxStringOutputStream stream(&text, wxConvUTF8);
    document.Save(stream);
    return text.utf8_string();
}

// Area covered by the written path data (holes subtracted) and its box.
struct Measure {
    // Stays zero when the data gives no path, so a missing shape fails an area check instead of
    // crashing.
    double area = 0;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
};

// Flattens the path into points and applies the shoelace formula to each run between two move-to
// points. The sums stay signed until the end: an outer square of 100 gives 20000, a hole of 50
// wound the other way gives -5000, and half of 15000 is 7500.
Measure MeasureData(const std::string& data)
{
    Measure m;
    auto path = VxNewLivarotPathFromSvgPath(wxString::FromUTF8(data.c_str()));
    if (!path)
        return m;
    // The polyline read below is produced by this flattening. Curves become chords, which is why
    // the tests on round shapes allow a tolerance.
    path->Convert(0.05);
    double sum = 0;
    size_t runStart = 0;
    // Adds twice the signed area of the points from runStart up to, but not including, end.
    auto closeRun = [&](size_t end) {
        for (size_t i = runStart; i < end; ++i) {
            const Geom::Point a = path->polyline[i].point;
            // The last point of a run is joined to its first one, so a run counts as closed even
            // if its end point isn't repeated.
            const Geom::Point b = path->polyline[i + 1 < end ? i + 1 : runStart].point;
            sum += a[Geom::X] * b[Geom::Y] - b[Geom::X] * a[Geom::Y];
        }
    };
    // Starts at 1 because the first point opens the first run; a move-to there has no earlier run
    // to close.
    for (size_t i = 1; i < path->polyline.size(); ++i) {
        if (path->polyline[i].pointKind == PointMoveTo) {
            closeRun(i);
            runStart = i;
        }
    }
    // No move-to follows the last run, so it has to be added after the loop. With an empty
    // polyline this adds nothing.
    closeRun(path->polyline.size());
    // The absolute value is taken once over the total. Taking it per run would add the holes
    // instead of subtracting them.
    m.area = std::fabs(sum) / 2;
    path->PolylineBoundingBox(m.minX, m.minY, m.maxX, m.maxY);
    return m;
}

Measure MeasureNode(const wxXmlNode* node)
{
    return MeasureData(Attribute(node, "d"));
}

TEST(SvgMaskClipping, NullDocumentsChangeNothing)
{
    wxXmlDocument document;
    ASSERT_TRUE(clipfixtures::LoadSvg(Svg("<rect width=\"10\" height=\"10\"/>"), document));
    // A null pointer on either side is refused with false, and the target that was given must keep
    // its rect.
    EXPECT_FALSE(VxLivarotApplySvgMask(&document, nullptr, 1, wxPoint(), wxPoint(), false));
    EXPECT_FALSE(VxLivarotApplySvgMask(nullptr, &document, 1, wxPoint(), wxPoint(), false));
    EXPECT_EQ(document.GetRoot()->GetChildren()->GetName(), "rect");

    // A target without root is a valid argument with nothing to cut, so the call reports success,
    // unlike the null cases above.
    wxXmlDocument empty;
    EXPECT_TRUE(VxLivarotApplySvgMask(&empty, &document, 1, wxPoint(), wxPoint(), false));
}

TEST(SvgMaskClipping, FilledRectUnderFullMaskBecomesOnePath)
{
    Cut cut(Svg("<rect id=\"r\" class=\"c\" x=\"10\" y=\"20\" width=\"100\" height=\"50\" fill=\"#FF0000\" "
                "fill-opacity=\"0.5\" transform=\"translate(5 7)\"/>"),
            kFullMask, wxPoint(30, -10));
    ASSERT_TRUE(cut.result);
    const auto elements = cut.Elements();
    ASSERT_EQ(elements.size(), 1u);
    const wxXmlNode* path = elements[0];
    EXPECT_EQ(path->GetName(), "path");
    // The id, the class, the geometry and the transform are gone. The transform must not survive,
    // since it is already worked into the path data and would be applied a second time.
    EXPECT_EQ(AttributeNames(path), (std::vector<std::string>{"d", "fill", "fill-opacity"}));
    EXPECT_EQ(Attribute(path, "fill"), "#FF0000");
    EXPECT_EQ(Attribute(path, "fill-opacity"), "0.5");
    const Measure m = MeasureNode(path);
    EXPECT_NEAR(m.area, 5000, 10);
    // The left edge is x 10 plus translation 5 plus offset 30. The top edge below is 20 + 7 - 10 =
    // 17, and the size of 100 by 50 is unchanged.
    EXPECT_NEAR(m.minX, 45, 0.2);
    EXPECT_NEAR(m.minY, 17, 0.2);
    EXPECT_NEAR(m.maxX, 145, 0.2);
    EXPECT_NEAR(m.maxY, 67, 0.2);
}

TEST(SvgMaskClipping, StrokedCircleUnderHalfMaskGivesFillThenStroke)
{
    Cut cut(Svg("<circle cx=\"160\" cy=\"160\" r=\"80\" fill=\"#00FF00\" stroke=\"#0000FF\" stroke-width=\"20\" "
                "stroke-opacity=\"0.7\" opacity=\"0.9\" fill-rule=\"nonzero\"/>"),
            kLeftHalfMask);
    const auto elements = cut.Elements();
    ASSERT_EQ(elements.size(), 2u);
    const wxXmlNode* fill = elements[0];
    const wxXmlNode* stroke = elements[1];
    // The source has opacity before fill-rule, so the expected order is that of the written path
    // and not that of the source element.
    EXPECT_EQ(AttributeNames(fill), (std::vector<std::string>{"d", "fill", "fill-rule", "opacity"}));
    EXPECT_EQ(Attribute(fill, "fill"), "#00FF00");
    // The outline is painted as a filled area: the stroke colour becomes its fill and
    // stroke-opacity its fill-opacity. The element's own opacity goes to both paths, while its
    // fill-rule stays with the fill.
    EXPECT_EQ(AttributeNames(stroke), (std::vector<std::string>{"d", "fill", "fill-opacity", "opacity"}));
    EXPECT_EQ(Attribute(stroke, "fill"), "#0000FF");
    EXPECT_EQ(Attribute(stroke, "fill-opacity"), "0.7");

    const Measure disc = MeasureNode(fill);
    EXPECT_NEAR(disc.area, kPi * 80 * 80 / 2, 40);
    EXPECT_NEAR(disc.maxX, 160, 0.2);
    EXPECT_NEAR(disc.minX, 80, 0.3);
    const Measure band = MeasureNode(stroke);
    // A width of 20 around radius 80 covers the ring from 70 to 90. Half of it is left of the mask
    // edge, about 5027, and its leftmost point is 160 - 90 = 70.
    EXPECT_NEAR(band.area, kPi * (90 * 90 - 70 * 70) / 2, 40);
    EXPECT_NEAR(band.minX, 70, 0.3);
    EXPECT_NEAR(band.maxX, 160, 0.2);
}

// Elements that give no shape stay exactly as they were.
TEST(SvgMaskClipping, ElementsWithoutShapeStayAsTheyAre)
{
    // Each entry gives no shape for its own reason: a kind of element that isn't read,
    // definitions, a line without stroke, a fill of none in either case, empty path data, an
    // unreadable transform, or display none as attribute or style. An element that gives no shape
    // differs from one whose shape is cut away completely, which is removed.
    const std::vector<std::string> kept = {
        "<text x=\"10\" y=\"20\" fill=\"#000\">Hi</text>",
        "<image x=\"0\" y=\"0\" width=\"10\" height=\"10\" href=\"a.png\"/>",
        "<use href=\"#a\" x=\"5\"/>",
        "<defs><rect id=\"a\" width=\"10\" height=\"10\"/></defs>",
        "<line x1=\"0\" y1=\"0\" x2=\"300\" y2=\"300\"/>",
        "<line x1=\"0\" y1=\"0\" x2=\"300\" y2=\"300\" stroke=\"none\"/>",
        "<rect width=\"320\" height=\"320\" fill=\"none\"/>",
        "<rect width=\"320\" height=\"320\" fill=\"None\" stroke=\"none\"/>",
        "<path d=\"\" fill=\"#f00\"/>",
        "<rect width=\"100\" height=\"100\" transform=\"skew(3)\"/>",
        "<rect width=\"100\" height=\"100\" display=\"none\"/>",
        "<rect width=\"100\" height=\"100\" style=\"display: None\"/>",
    };
    for (const std::string& element : kept) {
        SCOPED_TRACE(element);
        // Loaded separately because the cut changes its own target. Both texts pass through the
        // same parser and writer, so any difference in the comparison comes from the clipping.
        wxXmlDocument original;
        ASSERT_TRUE(clipfixtures::LoadSvg(Svg(element), original));
        Cut cut(Svg(element), kLeftHalfMask);
        const auto elements = cut.Elements();
        ASSERT_EQ(elements.size(), 1u);
        EXPECT_EQ(Serialize(elements[0]), Serialize(original.GetRoot()->GetChildren()));
    }
}

TEST(SvgMaskClipping, ElementsOutsideTheMaskAreRemoved)
{
    // The group's rect starts at x 200 and the circle's outline at 250 - 45 = 205, both beyond the
    // mask edge at 160, so neither fill nor stroke of them remains.
    Cut cut(Svg("<g id=\"g\"><rect x=\"200\" y=\"10\" width=\"50\" height=\"50\" fill=\"#f00\"/></g>"
                "<circle cx=\"250\" cy=\"250\" r=\"40\" stroke=\"#000\" stroke-width=\"10\"/>"
                "<rect x=\"10\" y=\"10\" width=\"50\" height=\"50\" fill=\"#0f0\"/>"),
            kLeftHalfMask);
    const auto elements = cut.Elements();
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0]->GetName(), "g");
    EXPECT_EQ(Attribute(elements[0], "id"), "g");
    // The group loses its child but stays in place with its attributes; emptied groups aren't
    // dropped.
    EXPECT_TRUE(cut.Elements(elements[0]).empty());
    EXPECT_EQ(elements[1]->GetName(), "path");
    EXPECT_EQ(Attribute(elements[1], "fill"), "#0f0");
}

// A big stroked shape around a small mask: the outline misses the mask and
// only the cut fill remains, in the element's place.
TEST(SvgMaskClipping, FillAloneRemainsWhenTheStrokeMissesTheMask)
{
    // The outline runs 2 units to either side of the frame, so it comes no closer to the mask than
    // x 12. The small circle ends at x 6 and disappears completely.
    Cut cut(Svg("<rect x=\"10\" y=\"10\" width=\"300\" height=\"300\" fill=\"#f00\" stroke=\"#00f\" "
                "stroke-width=\"4\"/><circle cx=\"5\" cy=\"5\" r=\"1\"/>"),
            Svg("<rect x=\"100\" y=\"100\" width=\"20\" height=\"20\"/>"));
    const auto elements = cut.Elements();
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(Attribute(elements[0], "fill"), "#f00");
    // What remains of the fill is the mask square itself, 20 by 20.
    EXPECT_NEAR(MeasureNode(elements[0]).area, 400, 2);
}

TEST(SvgMaskClipping, PaintOfWrittenPaths)
{
    struct Case {
        std::string element;
        std::vector<std::string> fills; // "fill" of the written paths in order ("-" for none)
    };
    // In the second case the style's fill wins over the fill attribute. A line encloses no area,
    // so it yields its outline alone even when it has a fill, whereas an open polyline is filled
    // as if it were closed.
    const std::vector<Case> cases = {
        // A stroke of "none" is no stroke.
        {"<rect width=\"100\" height=\"100\" style=\"fill:#AABBCC;stroke:none\"/>", {"#AABBCC"}},
        // Names are trimmed and matched in any case; empty declarations are skipped.
        {"<rect width=\"100\" height=\"100\" fill=\"#000\" style=\" FILL : url(#GradA) ;; Stroke:#123\"/>",
         {"url(#GradA)", "#123"}},
        // An element without paint is filled and keeps the inherited fill.
        {"<rect width=\"100\" height=\"100\"/>", {"-"}},
        // A stroke without fill: the outline alone, painted with the stroke.
        {"<circle cx=\"50\" cy=\"50\" r=\"20\" fill=\"none\" stroke=\"red\" stroke-width=\"4\"/>", {"red"}},
        // An absent fill with a stroke is the default fill under the stroke.
        {"<circle cx=\"50\" cy=\"50\" r=\"20\" stroke=\"red\" stroke-width=\"4\"/>", {"-", "red"}},
        {"<line x1=\"10\" y1=\"10\" x2=\"100\" y2=\"100\" stroke=\"#00f\" fill=\"#f00\"/>", {"#00f"}},
        {"<polyline points=\"10,10 100,10 100,100\" fill=\"#f00\" stroke=\"#00f\"/>", {"#f00", "#00f"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        Cut cut(Svg(c.element), kFullMask);
        std::vector<std::string> fills;
        for (const wxXmlNode* node : cut.Elements()) {
            EXPECT_EQ(node->GetName(), "path");
            const std::string fill = Attribute(node, "fill");
            // The dash marks a path without a fill attribute, which takes its paint from its
            // surroundings. Writing a default colour there would override a fill inherited from a
            // group.
            fills.push_back(fill.empty() ? "-" : fill);
            // A stroke left on a written path would be drawn around the already outlined area, and
            // a style left on it could override the fill attribute.
            EXPECT_FALSE(node->HasAttribute("stroke"));
            EXPECT_FALSE(node->HasAttribute("style"));
        }
        EXPECT_EQ(fills, c.fills);
    }
}

// Areas of the written paths against what the geometry must cover.
TEST(SvgMaskClipping, CutAreas)
{
    struct Case {
        std::string what;
        std::string element;
        std::string mask;
        // Sum over all paths written for the element, so a fill and its outline would both count.
        double area;
    };
    // Both squares run in the same direction. Inside the inner one the winding number is 2, so
    // nonzero fills it and the area is 10000, while evenodd leaves it open: 10000 - 2500 = 7500.
    const std::string squareWithHole = "M 10 10 L 110 10 L 110 110 L 10 110 Z M 35 35 L 85 35 L 85 85 L 35 85 Z";
    // The join cases look at the outer corner at (120, 90) through a mask that starts at x 115 and
    // ends at y 95. A mitred corner leaves a square of 5 by 5 there, hence 25. The bevel runs from
    // (110, 90) to (120, 100) and merely touches the mask at (115, 95), hence 0. A right angle has
    // a miter ratio of about 1.414, which a limit of 1.3 excludes. The scaled stroke is 200 long
    // and 20 wide, hence 4000.
    const std::vector<Case> cases = {
        {"evenodd keeps the hole", "<path fill-rule=\"evenodd\" d=\"" + squareWithHole + "\"/>", kFullMask, 7500},
        {"evenodd in style", "<path style=\"fill-rule:evenodd\" d=\"" + squareWithHole + "\"/>", kFullMask, 7500},
        {"nonzero fills it", "<path d=\"" + squareWithHole + "\"/>", kFullMask, 10000},
        {"mask shapes are united",
         "<rect x=\"0\" y=\"0\" width=\"300\" height=\"100\"/>",
         Svg("<rect x=\"0\" y=\"0\" width=\"100\" height=\"320\"/><rect x=\"200\" y=\"0\" width=\"100\" "
             "height=\"320\"/>"),
         20000},
        {"overlapping mask shapes count once", "<rect x=\"0\" y=\"0\" width=\"300\" height=\"100\"/>",
         Svg("<rect x=\"0\" y=\"0\" width=\"200\" height=\"320\"/><rect x=\"100\" y=\"0\" width=\"200\" "
             "height=\"320\"/>"),
         30000},
        {"evenodd mask", "<rect x=\"0\" y=\"0\" width=\"320\" height=\"320\"/>",
         Svg("<path fill-rule=\"evenodd\" d=\"" + squareWithHole + "\"/>"), 7500},
        {"rounded corners", "<rect x=\"10\" y=\"10\" width=\"100\" height=\"100\" rx=\"20\"/>", kFullMask,
         10000 - (4 - kPi) * 400},
        {"an invalid miter limit is the default one",
         "<polyline points=\"10,100 110,100 110,200\" fill=\"none\" stroke=\"#000\" stroke-width=\"20\" "
         "stroke-miterlimit=\"0.5\"/>",
         Svg("<rect x=\"115\" y=\"0\" width=\"205\" height=\"95\"/>"), 25},
        {"a right angle is mitred under the default limit",
         "<polyline points=\"10,100 110,100 110,200\" fill=\"none\" stroke=\"#000\" stroke-width=\"20\"/>",
         Svg("<rect x=\"115\" y=\"0\" width=\"205\" height=\"95\"/>"), 25},
        {"a limit below the join's ratio bevels it",
         "<polyline points=\"10,100 110,100 110,200\" fill=\"none\" stroke=\"#000\" stroke-width=\"20\" "
         "stroke-miterlimit=\"1.3\"/>",
         Svg("<rect x=\"115\" y=\"0\" width=\"205\" height=\"95\"/>"), 0},
        {"stroke width grows with the element's scale",
         "<path d=\"M 10 50 L 110 50\" stroke=\"#000\" stroke-width=\"10\" transform=\"scale(2)\"/>", kFullMask,
         4000},
        {"thin strokes are outlined one unit wide",
         "<path d=\"M 10 50 L 110 50\" stroke=\"#000\" stroke-width=\"0.2\"/>", kFullMask, 100},
        {"half of a square stroke", "<rect x=\"100\" y=\"100\" width=\"120\" height=\"120\" fill=\"none\" "
                                    "stroke=\"#000\" stroke-width=\"10\" stroke-linejoin=\"miter\"/>",
         kLeftHalfMask, 130 * 10 + 2 * 55 * 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Cut cut(Svg(c.element), c.mask);
        // Open two-point paths also have a default fill, but it encloses nothing and adds no area
        // to that of the outline.
        double area = 0;
        for (const wxXmlNode* node : cut.Elements())
            area += MeasureNode(node).area;
        // Curves are flattened a tenth of a pixel inside.
        EXPECT_NEAR(area, c.area, c.area * 0.007 + 1);
    }
}

// A mask document without root cuts nothing: every shape becomes a path.
TEST(SvgMaskClipping, MaskWithoutRootTurnsShapesIntoPaths)
{
    // The empty mask text makes the mask a document without root. Shapes are still rewritten as
    // paths, including the one inside the group, and the text element is left alone.
    Cut cut(Svg("<rect x=\"10\" y=\"10\" width=\"50\" height=\"50\" fill=\"#f00\"/>"
                "<g><circle cx=\"200\" cy=\"200\" r=\"50\" fill=\"#0f0\"/></g>"
                "<ellipse cx=\"100\" cy=\"250\" rx=\"40\" ry=\"20\" fill=\"none\" stroke=\"#00f\" "
                "stroke-width=\"2\"/>"
                "<text>t</text>"),
            "");
    const auto elements = cut.Elements();
    // The ellipse has no fill and gives its outline alone, so the four source elements still make
    // four results.
    ASSERT_EQ(elements.size(), 4u);
    EXPECT_EQ(elements[0]->GetName(), "path");
    EXPECT_NEAR(MeasureNode(elements[0]).area, 2500, 3);
    const auto inGroup = cut.Elements(elements[1]);
    ASSERT_EQ(inGroup.size(), 1u);
    EXPECT_EQ(inGroup[0]->GetName(), "path");
    EXPECT_NEAR(MeasureNode(inGroup[0]).area, kPi * 2500, 60);
    EXPECT_EQ(elements[2]->GetName(), "path");
    EXPECT_EQ(Attribute(elements[2], "fill"), "#00f");
    EXPECT_EQ(elements[3]->GetName(), "text");
}

// Children of transformed groups are cut where they are drawn; the written
// paths stay in their group's coordinates.
TEST(SvgMaskClipping, GroupTransformsAreCarriedDown)
{
    Cut cut(Svg("<g transform=\"translate(100 0)\"><g transform=\"scale(2)\">"
                "<rect x=\"0\" y=\"0\" width=\"50\" height=\"50\" fill=\"#f00\"/></g></g>"),
            Svg("<rect x=\"0\" y=\"0\" width=\"150\" height=\"320\"/>"), wxPoint(-20, 0));
    const auto outer = cut.Elements();
    ASSERT_EQ(outer.size(), 1u);
    // The transforms stay on the groups, so the path data inside must not contain them again.
    EXPECT_EQ(Attribute(outer[0], "transform"), "translate(100 0)");
    const auto inner = cut.Elements(outer[0]);
    ASSERT_EQ(inner.size(), 1u);
    const auto paths = cut.Elements(inner[0]);
    ASSERT_EQ(paths.size(), 1u);
    // Drawn at x 80..180 (offset included) and cut at 150: local x 0..35.
    const Measure m = MeasureNode(paths[0]);
    // Drawn positions are taken back through both groups: (80 - 100) / 2 = -10 on the left and
    // (150 - 100) / 2 = 25 at the cut. The offset of -20 therefore appears halved in the data.
    EXPECT_NEAR(m.minX, -10, 0.1);
    EXPECT_NEAR(m.maxX, 25, 0.1);
    EXPECT_NEAR(m.area, 35 * 50, 3);
}

TEST(SvgMaskClipping, ElementShapes)
{
    wxXmlDocument document;
    ASSERT_TRUE(clipfixtures::LoadSvg(
        Svg("<rect width=\"10\" height=\"10\" fill=\"#f00\" stroke=\"#000\"/><rect width=\"10\" height=\"10\"/>"
            "<text>x</text>"),
        document));
    wxXmlNode* both = document.GetRoot()->GetChildren();
    // This value is neither null nor a usable address. It shows that the call itself sets the
    // second shape in every case; if it were left as it is, it could not be deleted.
    Shape* second = reinterpret_cast<Shape*>(1);
    // With both a fill and a stroke the call gives two shapes, one returned and one through the
    // pointer. The caller owns both, so each goes into its own unique_ptr.
    std::unique_ptr<Shape> stroke(VxLivarotShapeFromSvgObject(both, &second, wxPoint(0, 0), false));
    std::unique_ptr<Shape> fill(second);
    EXPECT_TRUE(stroke);
    EXPECT_TRUE(fill);

    second = reinterpret_cast<Shape*>(1);
    std::unique_ptr<Shape> only(VxLivarotShapeFromSvgObject(both->GetNext(), &second, wxPoint(0, 0), false));
    EXPECT_TRUE(only);
    // A single shape comes back as the return value, and the second is reset to null.
    EXPECT_EQ(second, nullptr);

    second = reinterpret_cast<Shape*>(1);
    // An element that isn't a shape gives null on both ways out, so callers can test the results
    // without looking at the element's name first.
    EXPECT_EQ(VxLivarotShapeFromSvgObject(both->GetNext()->GetNext(), &second, wxPoint(0, 0), false), nullptr);
    EXPECT_EQ(second, nullptr);

    // A path without any commands yields null and not an empty shape.
    Path empty;
    EXPECT_EQ(VxLivarotFilledShapeFromPath(&empty, 1.0f, 0.0f, "", "", ""), nullptr);
}

} // namespace
