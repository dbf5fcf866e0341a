// Documents that try to make the layer loop, recurse or grow without end,
// and texts that are no SVG document, load or fail quickly.
#include "SvgDomTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace svgdom;
using namespace svgdomtest;

namespace {

// Counts levels below the given node, so a lone root gives 0 and a tree of n levels gives n - 1.
// It recurses once per level and relies on the loader's depth limit.
int MaxDepth(const SVGNode* node, int depth = 0)
{
    int best = depth;
    if (node->isElement())
        for (const auto& c : static_cast<const SVGElement*>(node)->children())
            best = std::max(best, MaxDepth(c.get(), depth + 1));
    return best;
}

// The root counts as the first level: a depth of 3 gives the svg and two nested groups.
std::string Nested(int depth)
{
    std::string s = "<svg>";
    for (int i = 1; i < depth; ++i)
        s += "<g>";
    for (int i = 1; i < depth; ++i)
        s += "</g>";
    return s + "</svg>";
}

// Level i holds ten uses of level i + 1; the last level holds a shape.
std::string FanOut(int levels)
{
    std::string s = "<svg><defs>";
    for (int i = 0; i < levels; ++i) {
        s += "<g id='l" + std::to_string(i) + "'>";
        for (int k = 0; k < 10; ++k)
            s += "<use href='#l" + std::to_string(i + 1) + "'/>";
        s += "</g>";
    }
    s += "<rect id='l" + std::to_string(levels) + "' width='1' height='1'/></defs><use href='#l0'/></svg>";
    return s;
}

// The document still loads and the use element stays in the tree; it merely gets no children.
TEST(UntrustedDocuments, SelfReferencingUseGetsNoCopy)
{
    const auto doc = Load("<svg><use id='u' href='#u'/></svg>");
    ASSERT_TRUE(doc);
    EXPECT_TRUE(ById(*doc, "u")->children().empty());
}

// A use that copied an element around it would copy itself along with it. This holds for a group
// two levels up and for the root itself.
TEST(UntrustedDocuments, UseOfAnAncestorGetsNoCopy)
{
    const auto doc = Load("<svg id='root'><g id='a'><g><use id='u' href='#a'/></g></g><use id='v' href='#root'/></svg>");
    ASSERT_TRUE(doc);
    EXPECT_TRUE(ById(*doc, "u")->children().empty());
    EXPECT_TRUE(ById(*doc, "v")->children().empty());
}

TEST(UntrustedDocuments, CyclesThroughOtherUsesEnd)
{
    const auto doc = Load("<svg><defs><g id='a'><use id='ua' href='#b'/></g><g id='b'><use href='#a'/></g></defs>"
                          "<use id='top' href='#a'/></svg>");
    ASSERT_TRUE(doc);
    // top copies a; a's use copies b; b's use would copy a again and stops.
    EXPECT_LE(MaxDepth(doc->rootElement()), 8);
    EXPECT_EQ(ById(*doc, "ua")->children().size(), 1u);
}

// Going over the budget ends the copying but does not refuse the document. The lower bound shows
// that copies were really made up to near the limit.
TEST(UntrustedDocuments, FanOutStopsAtTheCopyBudget)
{
    const auto doc = Load(FanOut(10));
    ASSERT_TRUE(doc);
    // Nodes in the text itself: svg and defs, ten groups with ten uses each, the rect and the
    // final use, 114 in all.
    const size_t parsed = 2 + 10 * 11 + 1 + 1;
    EXPECT_LE(Nodes(*doc).size(), parsed + Document::kMaxCopiedNodes);
    EXPECT_GT(Nodes(*doc).size(), parsed + Document::kMaxCopiedNodes / 2);
}

// Each link adds a group and a use, so following all 3000 would nest about 6000 levels. No element
// is copied into itself here, so the cycle check does not stop it; the depth limit has to.
TEST(UntrustedDocuments, ChainsOfUsesStayWithinTheDepthLimit)
{
    std::string s = "<svg><defs>";
    for (int i = 0; i < 3000; ++i)
        s += "<g id='c" + std::to_string(i) + "'><use href='#c" + std::to_string(i + 1) + "'/></g>";
    s += "</defs><use href='#c0'/></svg>";
    const auto doc = Load(s);
    ASSERT_TRUE(doc);
    EXPECT_LT(MaxDepth(doc->rootElement()), Document::kMaxDepth); // levels below the root
}

// The limit counts the root: exactly kMaxDepth levels load and one more is refused. Unlike copies
// made for uses, nesting in the text itself fails the whole load.
TEST(UntrustedDocuments, NestingDepthIsLimited)
{
    EXPECT_TRUE(Load(Nested(Document::kMaxDepth)));
    EXPECT_FALSE(Load(Nested(Document::kMaxDepth + 1)));
    EXPECT_FALSE(Load(Nested(5000)));
    // Unknown elements count too.
    std::string unknown = "<svg>";
    // These tags would leave no nodes in the tree, yet their nesting is still held to the limit.
    for (int i = 0; i < 5000; ++i)
        unknown += "<x>";
    for (int i = 0; i < 5000; ++i)
        unknown += "</x>";
    EXPECT_FALSE(Load(unknown + "</svg>"));
}

// Besides malformed XML, this refuses a root written with a prefix, even one bound to the SVG
// namespace, and also a second root and a repeated attribute.
TEST(UntrustedDocuments, TextsThatAreNoSvgDocumentGiveNone)
{
    const char* texts[] = {
        "", "plain text", "<html><body/></html>", "<svg:svg xmlns:svg='http://www.w3.org/2000/svg'/>",
        "<svg><g></svg>", "<svg", "<svg></svg><svg/>", "<svg><rect x='1' x='2'/></svg>",
    };
    for (const char* t : texts)
        EXPECT_FALSE(Load(t)) << t;
}

// A document type line with a public DTD is accepted. Entities defined in the text itself are
// expanded, also in attributes, as the fill of #f00 shows.
TEST(UntrustedDocuments, NoExternalEntityOrDtdIsLoaded)
{
    const auto withDtd = Load("<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
                              "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\"><svg width='1'/>");
    EXPECT_TRUE(withDtd);
    const auto external = Load("<!DOCTYPE svg [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                               "<svg><text>[&x;]</text></svg>");
    // Refusing the document is as good as loading it; if it loads, the external entity must have
    // left nothing between the brackets.
    if (external) {
        for (const SVGNode* n : Nodes(*external))
            if (n->isTextNode()) {
                EXPECT_EQ(static_cast<const SVGTextNode*>(n)->data(), "[]");
            }
    }
    const auto internal = Load("<!DOCTYPE svg [<!ENTITY ns \"#f00\">]><svg><rect fill='&ns;'/></svg>");
    ASSERT_TRUE(internal);
    EXPECT_EQ(First(*internal, ElementID::Rect)->getAttribute(PropertyID::Fill), "#f00");
}

// Each entity repeats the one before it ten times. With a0 ten characters long, a9 would grow to
// ten thousand million, so the load has to fail instead of expanding it.
TEST(UntrustedDocuments, EntityExpansionBombIsRefused)
{
    std::string s = "<!DOCTYPE svg [<!ENTITY a0 \"xxxxxxxxxx\">";
    for (int i = 1; i < 10; ++i)
        s += "<!ENTITY a" + std::to_string(i) + " \"" + [&] {
            std::string r;
            for (int k = 0; k < 10; ++k)
                r += "&a" + std::to_string(i - 1) + ";";
            return r;
        }() + "\">";
    s += "]><svg><text>&a9;</text></svg>";
    EXPECT_FALSE(Load(s));
}

} // namespace
