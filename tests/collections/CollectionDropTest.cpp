// Drops on a collection view: items dragged within it are moved (or copied
// with Option held), icons from the browser are inserted, overlays applied,
// anything else refused without a trace; and the drag of its own items.

#include "CollectionViewWindow.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/log.h>

#include <string>
#include <vector>

#include "app/MessageBox.h"
#include "collections/BrowserDragTexts.h"
#include "collections/IconCollectionView.h"
#include "support/TempDir.h"

namespace {

using Indexes = std::vector<int>;

// Has no line break at its end; the builders below add it. A text dropped on the view must begin
// with this declaration, and a single blank in front is enough to have it refused.
const char* const kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// Builds the text of icons dragged from the browser. Names go into the XML unescaped, so a test
// must not use characters such as & or < in them. The icon file is the name plus ".vxvi".
std::string IconList(const std::vector<std::string>& names)
{
    std::string text = std::string(kDeclaration) + "\n<VendrumIconList>\n";
    for (const std::string& name : names)
        text += "  <Icon><Name>" + name + "</Name><StockIconName>" + name +
                ".vxvi</StockIconName><StockIconFamily>Fam</StockIconFamily>"
                "<StockIconSet>Set</StockIconSet></Icon>\n";
    return text + "</VendrumIconList>\n";
}

// Every overlay asks for position 1, so a test can tell that the position arrived along with the
// overlay file.
std::string Overlays(const std::string& family, const std::vector<std::string>& names)
{
    std::string text = std::string(kDeclaration) + "\n<VendrumOverlayCollection>\n";
    for (const std::string& name : names)
        text += "  <Overlay><StockIconFamily>" + family + "</StockIconFamily><StockOverlayName>" +
                name + "</StockOverlayName><StockOverlayPos>1</StockOverlayPos></Overlay>\n";
    return text + "</VendrumOverlayCollection>\n";
}

// Every test starts with the five items A to E in a real view inside a frame that is not shown.
// Adding them leaves no undo record and no modified mark, and the tests that expect 0 and false
// rely on that.
class CollectionDropTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseEmptyLibrary(dir);
        frame = new wxFrame(nullptr, wxID_ANY, "test", wxDefaultPosition, wxSize(620, 360));
        view = NewCollectionView(frame, wxDefaultPosition, wxSize(600, 320));
        for (const char* name : {"A", "B", "C", "D", "E"})
            Add(name);
        // The function reads the member each time it is called, so a test can hold or release
        // Option at any moment by setting optionHeld.
        VxSetOptionKeyFunction([this] { return optionHeld; });
        // Answers each message box with OK and keeps its text. Without this a message would open a
        // modal dialog and the test would wait for a user.
        VxSetMessageBoxResponder([this](const vxMessageBoxRequest& request, bool&) {
            messages.push_back(request.message.ToStdString());
            return wxOK;
        });
    }

    // The installed functions capture the fixture or locals of a test, so they are cleared before
    // those go away. Destroy on a frame merely schedules the deletion; the idle pass carries it
    // out while the temporary folder still exists.
    void TearDown() override
    {
        VxSetOptionKeyFunction({});
        VxSetDoDragDropFunction({});
        VxSetMessageBoxResponder({});
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    void Add(const wxString& name, const wxString& family = "Fam")
    {
        vxIconCustomization custom;
        view->AddIconToCollection(name, name + ".vxvi", "", family, "Set", false, custom, -1);
    }

    std::string Names() const
    {
        std::string names;
        for (int i = 0; i < view->GetCount(); ++i)
            names += (i ? " " : "") + std::string(view->GetItem(i)->name.utf8_str());
        return names;
    }

    // Returns the indexes in ascending order, whatever order the items were selected in, so the
    // tests can compare against fixed lists.
    Indexes Selected() const
    {
        Indexes indexes;
        for (int index : view->GetSortedSelections())
            indexes.push_back(index);
        return indexes;
    }

    void SelectOnly(const Indexes& indexes)
    {
        view->ClearSelections();
        for (int index : indexes)
            view->Select(index, true);
    }

    // Gives a point inside the item in the coordinates that both mouse events and DropIcons
    // expect. The rectangle is fetched on each call because earlier commands may have moved the
    // item.
    wxPoint Centre(int index) const
    {
        wxRect rect;
        view->GetItemRect(index, rect, true);
        return rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
    }

    // A press on item `from` dragged far enough; the drag drops its text on
    // the view at item `to` (-1: empty space), as the drop target would.
    void DragWithinView(int from, int to)
    {
        // Stands in for the system's drag loop, which would wait for a real mouse. It runs inside
        // the handling of the motion event below, so the drop reaches the view while its own drag
        // is still under way. That is how the view can move items instead of inserting copies.
        VxSetDoDragDropFunction([this, to](wxWindow*, const wxString& text, bool allowMove) {
            EXPECT_TRUE(allowMove);
            const wxPoint at = to == -1 ? emptySpace : Centre(to);
            // The dragged text ends in "@@", which is cut off at the first '@'; item names in
            // these tests must therefore hold none. The return value tells the view whether its
            // drop was accepted.
            return view->DropIcons(at.x, at.y, text.BeforeFirst('@')) ? wxDragMove : wxDragNone;
        });
        wxMouseEvent press(wxEVT_LEFT_DOWN);
        press.SetPosition(Centre(from));
        view->GetEventHandler()->ProcessEvent(press);
        wxMouseEvent motion(wxEVT_MOTION);
        // Thirty pixels are enough to count as a drag and not as a shaky click. The left button
        // has to be set on the event by hand, since a motion without a button down starts no drag.
        motion.SetPosition(Centre(from) + wxPoint(0, 30));
        motion.SetLeftDown(true);
        view->GetEventHandler()->ProcessEvent(motion);
    }

    // Hands the text to the view with no drag of its own under way, so the view treats the content
    // as coming from elsewhere.
    bool DropAt(int index, const std::string& text)
    {
        const wxPoint at = index == -1 ? emptySpace : Centre(index);
        return view->DropIcons(at.x, at.y, wxString::FromUTF8(text));
    }

    TempDir dir;
    wxFrame* frame = nullptr;
    VxIconCollectionView* view = nullptr;
    bool optionHeld = false;
    std::vector<std::string> messages;
    // Lies 10 pixels from the right and lower edges of the 600 by 320 view, clear of the few items
    // the tests use. A larger view or many more items would need another point.
    const wxPoint emptySpace{590, 310};
};

} // namespace

// Where moved items land is the editor's rule (CollectionEditorTest); here
// the drop hands it the item under the pointer, or none, and Option copies.
TEST_F(CollectionDropTest, ItemsDraggedWithinTheViewMoveBehindOrInFrontOfTheTarget)
{
    struct Case {
        Indexes dragged;
        int target;          // -1: empty space
        bool option;
        const char* result;
        Indexes selected;
    };
    // The first row lets B leave and puts it behind D: A C D, then B, then E. In the copy row the
    // original B stays at index 1 and the new one goes to index 3, in front of D.
    const Case cases[] = {
        {{1}, 3, false, "A C D B E", {3}},
        {{1, 3}, -1, false, "A C E B D", {3, 4}},
        // With Option held the items are copied in front of the target.
        {{1}, 3, true, "A B C B D E", {3}},
    };
    int hit = -1;
    // Guards the table: if an item ever covered this point, the rows for empty space would test a
    // drop on an item instead.
    ASSERT_FALSE(view->HitTest(emptySpace, hit));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "drag " << c.dragged.front() << " onto " << c.target);
        // The selection is made before the press. Pressing on an item that is already selected
        // keeps the whole selection, which lets B and D travel together in the second row.
        SelectOnly(c.dragged);
        optionHeld = c.option;
        // The cursor is compared, not the record count. Each round ends with an undo, which leaves
        // its record behind for redo; the next command replaces that record, so the count would
        // stay at 1 while the cursor goes from 0 to 1.
        const int records = view->GetUndoCursor();
        DragWithinView(c.dragged.front(), c.target);
        EXPECT_EQ(Names(), c.result);
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_TRUE(view->IsModified());
        EXPECT_EQ(view->GetUndoCursor(), records + 1);
        view->Undo();
        EXPECT_EQ(Names(), "A B C D E");
        EXPECT_EQ(Selected(), c.dragged);
        view->Redo();
        EXPECT_EQ(Names(), c.result);
        // Brings back A B C D E, which the next row starts from.
        view->Undo();
    }
    EXPECT_TRUE(messages.empty());
}

// Item 2 is the target and also one of the two dragged items, so DropIcons refuses and the drag
// ends with wxDragNone. No record and no modified mark may remain.
TEST_F(CollectionDropTest, ADragEndingOnTheDraggedItemChangesNothing)
{
    SelectOnly({1, 2});
    DragWithinView(1, 2);
    EXPECT_EQ(Names(), "A B C D E");
    EXPECT_EQ(view->GetUndoRecordCount(), 0);
    EXPECT_FALSE(view->IsModified());
    // Nothing was dropped: the press acts as a plain click on its item.
    EXPECT_EQ(Selected(), (Indexes{1}));
}

TEST_F(CollectionDropTest, ItemsFromElsewhereAreInsertedInFrontOfTheTarget)
{
    // A plain press elsewhere in the view first: a later drop from another
    // view still inserts and removes nothing.
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.SetPosition(Centre(0));
    view->GetEventHandler()->ProcessEvent(press);
    wxMouseEvent release(wxEVT_LEFT_UP);
    view->GetEventHandler()->ProcessEvent(release);
    SelectOnly({3, 4});

    // The "@@" at the end of a browser drag is passed on here without being cut off, so DropIcons
    // has to cope with it. The two icons go in front of C and become the selection.
    EXPECT_TRUE(DropAt(2, IconList({"x", "y"}) + "@@"));
    EXPECT_EQ(Names(), "A B x y C D E");
    EXPECT_EQ(Selected(), (Indexes{2, 3}));
    EXPECT_NE(view->GetItem(2)->resourceIdValue, view->GetItem(0)->resourceIdValue);
    view->Undo();
    EXPECT_EQ(Names(), "A B C D E");
    EXPECT_EQ(Selected(), (Indexes{3, 4}));

    // Another collection's items on an unselected item or on empty space.
    VxIconCollectionView other(frame, 1002);
    vxIconCustomization custom;
    other.AddIconToCollection("z", "z.vxvi", "", "Fam", "Set", false, custom, -1);
    // The array holds one element, the index 0, so the text carries the single item z.
    const wxString text = other.SaveItemsToXmlString(wxArrayInt(1, 0));
    EXPECT_TRUE(view->DropIcons(Centre(0).x, Centre(0).y, text));
    EXPECT_EQ(Names(), "z A B C D E");
    // The first drop made six items; on empty space the new one goes behind them, to index 6.
    EXPECT_TRUE(view->DropIcons(emptySpace.x, emptySpace.y, text));
    EXPECT_EQ(Names(), "z A B C D E z");
    EXPECT_EQ(Selected(), (Indexes{6}));
}

TEST_F(CollectionDropTest, RefusedDropsLeaveNoTrace)
{
    struct Case {
        const char* what;
        int target;
        std::string text;
    };
    wxLogNull quiet;   // the toolkit's XML reader logs its errors
    // Item 1 is the target of the last row, the one that needs a selected item. The same kind of
    // text is accepted on an unselected item or on empty space, as the test above shows.
    SelectOnly({1});
    const Case cases[] = {
        {"empty text", 2, ""},
        {"blank before the declaration", 2, " " + IconList({"x"})},
        {"no XML", 2, std::string(kDeclaration) + "<VendrumIconList><Icon>"},
        {"another root", 2, std::string(kDeclaration) + "\n<Palette><Icon/></Palette>\n"},
        {"no root of ours, no items", -1, std::string(kDeclaration) + "\n<Other/>\n"},
        {"overlays on empty space", -1, Overlays("Fam", {"star.vxvi"})},
        {"collection items on a selected item", 1,
         std::string(kDeclaration) + "\n<VendrumIconCollection>\n  <Icon><Name>q</Name><StockIconName>"
                                     "q.vxvi</StockIconName><StockIconFamily>Fam</StockIconFamily>"
                                     "<StockIconSet>Set</StockIconSet></Icon>\n</VendrumIconCollection>\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(DropAt(c.target, c.text));
        EXPECT_EQ(Names(), "A B C D E");
        // The editor records a command even for a text that brings no items, so a count of 0 shows
        // that the view turned the text away before it got that far.
        EXPECT_EQ(view->GetUndoRecordCount(), 0);
        EXPECT_FALSE(view->IsModified());
    }
    EXPECT_TRUE(messages.empty());
    // The drop target answers the same through its text entry point.
    DnDEMText target(view);
    // This text and the next differ just in the leading blank, so the blank alone decides between
    // refusal and insertion.
    EXPECT_FALSE(target.OnDropText(Centre(2).x, Centre(2).y, " " + IconList({"x"})));
    EXPECT_TRUE(target.OnDropText(Centre(2).x, Centre(2).y, IconList({"x"})));
    EXPECT_EQ(Names(), "A B x C D E");
}

TEST_F(CollectionDropTest, OverlaysGoToTheItemUnderThePointerOrItsSelection)
{
    // On an unselected item while two others are selected: that item alone.
    SelectOnly({0, 4});
    EXPECT_TRUE(DropAt(2, Overlays("Fam", {"star.vxvi", "ring.vxvi"})));
    EXPECT_EQ(Selected(), (Indexes{2}));
    EXPECT_EQ(view->GetItem(2)->overlayFile, "star.vxvi");
    EXPECT_EQ(view->GetItem(2)->customization.StockOverlayPos, 1);
    EXPECT_EQ(view->GetItem(0)->overlayFile, "");
    EXPECT_TRUE(view->IsModified());
    view->Undo();
    EXPECT_EQ(view->GetItem(2)->overlayFile, "");

    // On one of three selected items: each gets overlay i mod n.
    SelectOnly({1, 2, 3});
    // The overlay is chosen by the item's place within the selection, not by its index in the
    // view. Item 1 is number 0 and gets the star, item 2 is number 1 and gets the ring, and item 3
    // is number 2, where 2 mod 2 = 0 gives the star again.
    EXPECT_TRUE(DropAt(2, Overlays("Fam", {"star.vxvi", "ring.vxvi"})));
    EXPECT_EQ(view->GetItem(1)->overlayFile, "star.vxvi");
    EXPECT_EQ(view->GetItem(2)->overlayFile, "ring.vxvi");
    EXPECT_EQ(view->GetItem(3)->overlayFile, "star.vxvi");
    EXPECT_TRUE(messages.empty());
}

// A would match the family of the overlays and F does not. Since the drop goes to the whole
// selection, one item that does not fit is enough to leave both unchanged.
TEST_F(CollectionDropTest, OverlaysOfAnotherFamilyChangeNothingAndSaySo)
{
    Add("F", "Other");
    SelectOnly({0, 5});
    const int records = view->GetUndoRecordCount();
    // Clears the mark before the drop, so that the check below speaks for the drop alone and not
    // for the item just added.
    view->SetModified(false);
    EXPECT_FALSE(DropAt(5, Overlays("Fam", {"star.vxvi"})));
    EXPECT_EQ(messages, std::vector<std::string>{"Can't apply overlays from another icon family."});
    EXPECT_EQ(view->GetItem(0)->overlayFile, "");
    EXPECT_EQ(view->GetItem(5)->overlayFile, "");
    EXPECT_EQ(view->GetUndoRecordCount(), records);
    EXPECT_FALSE(view->IsModified());
    DnDEMText target(view);
    EXPECT_FALSE(target.OnDropText(Centre(5).x, Centre(5).y, Overlays("Fam", {"star.vxvi"})));
    // One message from the direct drop and one from the drop target: each refused attempt reports
    // once.
    EXPECT_EQ(messages.size(), 2u);
}

TEST_F(CollectionDropTest, ADragNeedsASelectionAndOffersTheCollectionText)
{
    std::vector<wxString> texts;
    VxSetDoDragDropFunction([&texts](wxWindow*, const wxString& text, bool) {
        texts.push_back(text);
        return wxDragNone;
    });
    // Selected as D then B, yet the dragged text must list B first, since it follows the order in
    // the collection.
    SelectOnly({3, 1});
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.SetPosition(Centre(1));
    view->GetEventHandler()->ProcessEvent(press);
    wxMouseEvent motion(wxEVT_MOTION);
    motion.SetPosition(Centre(1) + wxPoint(30, 0));
    motion.SetLeftDown(true);
    view->GetEventHandler()->ProcessEvent(motion);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].StartsWith(wxString(kDeclaration) + "\n<VendrumIconCollection>"));
    EXPECT_TRUE(texts[0].EndsWith("</VendrumIconCollection>\n@@"));
    EXPECT_LT(texts[0].find("<Name>B</Name>"), texts[0].find("<Name>D</Name>"));
    // Dropped nowhere: the press was a plain click on B.
    EXPECT_EQ(Selected(), (Indexes{1}));

    // A press on empty space clears the selection and arms no drag.
    press.SetPosition(emptySpace);
    // The earlier press and motion events are used again, so the left button still counts as down.
    // The number of texts staying at 1 shows that no second drag began.
    view->GetEventHandler()->ProcessEvent(press);
    motion.SetPosition(emptySpace - wxPoint(30, 30));
    view->GetEventHandler()->ProcessEvent(motion);
    EXPECT_EQ(texts.size(), 1u);
    EXPECT_TRUE(Selected().empty());
}
