// Tree editing: the insert and remove operations, with the id table kept in
// step and the nodes they refuse.
#include "SvgDomTestSupport.h"

#include <gtest/gtest.h>

using namespace svgdom;
using namespace svgdomtest;

namespace {

// Kinds of the root's children, e.g. "g rect".
std::string ChildKinds(const SVGElement& e)
{
    // Looks at direct children only, so grandchildren do not show. A node that is no text node is
    // cast to an element to get its tag name.
    std::string out;
    for (const auto& c : e.children()) {
        if (!out.empty())
            out += ' ';
        out += c->isTextNode() ? "#text" : elementTagName(static_cast<const SVGElement*>(c.get())->id());
    }
    return out;
}

// Gives each test a fresh tree: a group g holding line l, then rect r. The insert calls take a
// unique_ptr by reference and empty it on success; on refusal the caller still owns the node.
class TreeEditing : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc = Load("<svg><g id='g'><line id='l'/></g><rect id='r'/></svg>");
        // A fatal failure here keeps googletest from running the test body, which would use a null
        // root.
        ASSERT_TRUE(doc);
        root = doc->documentModifiableElement();
    }
    // Creates a node that belongs to the fixture's document but hangs nowhere in its tree. The
    // document matters, since a node made for another one is refused. The result has the base type
    // because the insert calls take a reference to exactly that pointer type.
    std::unique_ptr<SVGNode> Make(ElementID id, const std::string& elementId = {})
    {
        std::unique_ptr<SVGElement> e = SVGElement::create(doc.get(), id);
        if (!elementId.empty())
            e->setAttribute(PropertyID::Id, elementId);
        return e;
    }

    // Owns the tree that root and the lookups point into. Nodes a test holds in local variables
    // are destroyed before it, as fixture members outlive the test body.
    std::unique_ptr<Document> doc;
    SVGSVGElement* root = nullptr;
};

// The line is a grandchild of the root, so it does not count as a position and the new node goes
// to the end.
TEST_F(TreeEditing, InsertAfterAGrandchildAppends)
{
    std::unique_ptr<SVGNode> child = Make(ElementID::Path);
    // Kept for the later checks, because a successful insert leaves child null.
    SVGNode* raw = child.get();
    EXPECT_EQ(root->insertChildAfter(ById(*doc, "l"), child), raw);
    EXPECT_EQ(child, nullptr);
    EXPECT_EQ(ChildKinds(*root), "g rect path");
    EXPECT_EQ(raw->parentElement(), root);
}

TEST_F(TreeEditing, InsertAfterAChildGoesRightAfterIt)
{
    std::unique_ptr<SVGNode> child = Make(ElementID::Path);
    root->insertChildAfter(ById(*doc, "g"), child);
    EXPECT_EQ(ChildKinds(*root), "g path rect");
}

// A null reference means the front here, while insertChildAfter goes to the end when its reference
// is no child of the parent.
TEST_F(TreeEditing, InsertBeforeWithoutReferenceGoesFirst)
{
    std::unique_ptr<SVGNode> child = Make(ElementID::Path);
    SVGNode* raw = child.get();
    EXPECT_EQ(root->insertChildBefore(nullptr, child), raw);
    EXPECT_EQ(ChildKinds(*root), "path g rect");
    std::unique_ptr<SVGNode> second = Make(ElementID::Line);
    root->insertChildBefore(ById(*doc, "r"), second);
    EXPECT_EQ(ChildKinds(*root), "path g line rect");
}

// Nodes have their ordinal before they join a tree, and inserting does not renumber them, even
// when they land ahead of older nodes.
TEST_F(TreeEditing, PrependPutsFirstAndKeepsTheOrdinal)
{
    std::unique_ptr<SVGNode> child = std::make_unique<SVGTextNode>(doc.get(), "x");
    const uint32_t ordinal = child->ordinal();
    SVGNode* raw = child.get();
    ById(*doc, "g")->prependChild(child);
    EXPECT_EQ(ChildKinds(*ById(*doc, "g")), "#text line");
    EXPECT_EQ(raw->ordinal(), ordinal);
}

TEST_F(TreeEditing, RemovingTwiceGivesNoneTheSecondTime)
{
    SVGElement* rect = ById(*doc, "r");
    // Ownership passes to the caller, which keeps the rect alive, so its raw pointer may still be
    // used for the second removal below.
    std::unique_ptr<SVGNode> removed = root->removeChild(rect);
    EXPECT_EQ(removed.get(), rect);
    EXPECT_EQ(root->removeChild(rect), nullptr);
    EXPECT_EQ(ChildKinds(*root), "g");
    // A grandchild is no child.
    EXPECT_EQ(root->removeChild(ById(*doc, "l")), nullptr);
}

// Taking out g must also drop the id of the line inside it, or the table would keep a pointer to a
// node the caller is free to destroy.
TEST_F(TreeEditing, RemovalUnregistersTheSubtreeAndClearsTheParent)
{
    std::unique_ptr<SVGNode> g = root->removeChild(ById(*doc, "g"));
    ASSERT_TRUE(g);
    EXPECT_EQ(g->parentElement(), nullptr);
    EXPECT_TRUE(doc->getElementById("g").isNull());
    EXPECT_TRUE(doc->getElementById("l").isNull());
    // Destroyed: no lookup reaches it (the sanitizer run would catch one).
    g.reset();
    EXPECT_TRUE(doc->getElementById("l").isNull());
}

// Ids enter the table when the subtree joins the document, and an id already in use stays with its
// holder.
TEST_F(TreeEditing, InsertRegistersTheIdsThatAreStillFree)
{
    std::unique_ptr<SVGNode> g = root->removeChild(ById(*doc, "g"));
    // Fetched through the detached group, as a lookup by id no longer finds the line.
    SVGElement* line = static_cast<SVGElement*>(static_cast<SVGElement*>(g.get())->children()[0].get());
    std::unique_ptr<SVGNode> other = Make(ElementID::Path, "r"); // "r" is taken by the rect
    static_cast<SVGElement*>(g.get())->prependChild(other);
    // Edits inside a detached subtree register nothing.
    EXPECT_TRUE(doc->getElementById("g").isNull());
    root->insertChildAfter(nullptr, g);
    EXPECT_EQ(doc->getElementById("l").get(), line);
    EXPECT_EQ(doc->getElementById("g").id(), ElementID::G);
    // The path inside g also has the id r, but the rect had it first and keeps it.
    EXPECT_EQ(doc->getElementById("r").id(), ElementID::Rect);
}

// A changed id has to leave its old key as well as enter the new one, so that the old name finds
// nothing.
TEST_F(TreeEditing, ChangingAnIdMovesItsEntry)
{
    SVGElement* rect = ById(*doc, "r");
    Element(rect).setAttribute("id", "renamed");
    EXPECT_TRUE(doc->getElementById("r").isNull());
    EXPECT_EQ(doc->getElementById("renamed").get(), rect);
}

// Goes through three kinds of refusal: an empty pointer, a node of another document, and a node
// put inside its own subtree. None may change the tree or take the node away from the caller.
TEST_F(TreeEditing, RefusedNodesStayWithTheCaller)
{
    std::unique_ptr<SVGNode> empty;
    EXPECT_EQ(root->insertChildAfter(nullptr, empty), nullptr);
    EXPECT_EQ(root->insertChildBefore(nullptr, empty), nullptr);
    root->prependChild(empty);

    const auto other = Load("<svg/>");
    std::unique_ptr<SVGNode> foreign = SVGElement::create(other.get(), ElementID::Rect);
    EXPECT_EQ(root->insertChildAfter(nullptr, foreign), nullptr);
    EXPECT_EQ(root->insertChildBefore(nullptr, foreign), nullptr);
    // This call returns nothing, so the check that foreign is still set is what shows the refusal.
    root->prependChild(foreign);
    EXPECT_NE(foreign, nullptr);

    // A node may not be put inside itself.
    std::unique_ptr<SVGNode> g = root->removeChild(ById(*doc, "g"));
    SVGElement* line = static_cast<SVGElement*>(static_cast<SVGElement*>(g.get())->children()[0].get());
    // The line lies inside g, so accepting this would make g its own descendant, a loop owned by
    // nobody.
    EXPECT_EQ(line->insertChildAfter(nullptr, g), nullptr);
    EXPECT_NE(g, nullptr);
    EXPECT_EQ(ChildKinds(*root), "rect");
}

TEST(Canvas, SetsRoundedSizeAndViewBox)
{
    const struct
    {
        float w, h;
        bool clear;
        const char* expected;
    } cases[] = {
        {23.6f, 16.2f, false, "width=\"24px\" height=\"16px\" viewBox=\"0 0 24 16\""},
        {2.5f, -0.5f, true, "width=\"\" height=\"\" viewBox=\"0 0 3 -1\""},
        {-2.5f, 0.4f, false, "width=\"-3px\" height=\"0px\" viewBox=\"0 0 -3 0\""},
        {-0.4f, 1e10f, false, "width=\"0px\" height=\"10000000000px\" viewBox=\"0 0 0 10000000000\""},
    };
    for (const auto& c : cases) {
        const auto doc = Load("<svg/>");
        ASSERT_TRUE(doc);
        doc->setCanvas(c.w, c.h, c.clear);
        EXPECT_EQ(Attributes(*doc->rootElement()), c.expected);
    }
}

// With clear set, the old width and height of 10 become empty and the old viewBox is replaced, so
// layout takes the size from the new viewBox, 30 by 21.
TEST(Canvas, ClearedSizeFallsBackToTheViewBox)
{
    const auto doc = Load("<svg width='10' height='10' viewBox='0 0 5 5'/>");
    ASSERT_TRUE(doc);
    doc->setCanvas(30.2f, 20.7f, true);
    // The width and height below are read after a fresh layout, since the canvas change came after
    // loading.
    doc->updateLayout();
    EXPECT_FLOAT_EQ(doc->width(), 30.0f);
    EXPECT_FLOAT_EQ(doc->height(), 21.0f);
    EXPECT_EQ(Attributes(*doc->rootElement()), "width=\"\" height=\"\" viewBox=\"0 0 30 21\"");
}

} // namespace
