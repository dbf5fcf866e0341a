// Properties (6018) on a collection view: the collection icon sheet over the
// selected items, its results applied as one undoable step, the index
// option kept in the configuration, and the refusals.

#include "MainFrameFixture.h"

#include <wx/checkbox.h>
#include <wx/textctrl.h>

#include <memory>
#include <vector>

#include "app/ApplicationGlobals.h"
#include "app/ConfigStore.h"
#include "app/InterfaceOptions.h"
#include "app/ThumbnailCacheOptions.h"
#include "collections/IconCollectionView.h"
#include "collections/IconThumbnailItem.h"
#include "mainframe/CommandIds.h"
#include "propsheets/IconCollectionPropertySheet.h"
#include "propsheets/PropertySheetIds.h"
#include "propsheets/PropertySheetTestLibrary.h"
#include "propsheets/SheetShowing.h"
#include "vectorout/XamlIconText.h"

namespace {

// Plays the user of the property sheet: the function given to VxSetPropertySheetShower replaces
// the modal display, notes the state of the index box, types newName and then either returns
// another answer or takes the results and returns OK. A test fills the collection, selects items
// and sets newName and answer before it sends the command, because the sheet is shown and answered
// while the command runs. Afterwards it compares the names in the view, the number of sheets, the
// messages and the stored option. These records add up over a test, so later checks count from the
// earlier ones.
class CollectionIconPropertiesTest : public MainFrameFixture {
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        gLastFocusLocation = 0;
        gbUseImageCache = false;
        VxRegisterXamlIconComposer();
        MakeFrame();
        library = std::make_unique<PropertySheetTestLibrary>();
        view = frame->GetCurrentDocumentCollection();
        // A fatal failure in SetUp keeps the test body from running, so the tests use view without
        // checking it.
        ASSERT_NE(view, nullptr);
        VxSetMessageBoxResponder([this](const vxMessageBoxRequest& request, bool&) {
            messages.push_back(request);
            return wxOK;
        });
        VxSetPropertySheetShower([this](wxDialog& dialog) -> int {
            // Other dialogs are cancelled and not counted, so sheets counts collection icon sheets
            // only.
            auto* sheet = wxDynamicCast(&dialog, IconCollectionPropertySheet);
            if (!sheet)
                return wxID_CANCEL;
            ++sheets;
            // Cleared first, so a sheet without the box reads as off and does not keep the value
            // of the sheet before.
            indexShown = false;
            if (auto* index = dynamic_cast<wxCheckBox*>(sheet->FindWindow(vxID_SHEET_SET_OR_INDEX)))
                indexShown = index->GetValue();
            if (!newName.empty())
                dynamic_cast<wxTextCtrl*>(sheet->FindWindow(vxID_SHEET_NAME))->SetValue(newName);
            // Leaves before TakeResults, with the new name already typed: a cancelled sheet holds
            // a change that must be dropped.
            if (answer != vxSHEET_RETURN_OK)
                return answer;
            sheet->TakeResults();
            return vxSHEET_RETURN_OK;
        });
    }

    void TearDown() override
    {
        // The shower uses this fixture's members, so it must not outlive the fixture.
        VxSetPropertySheetShower({});
        library.reset();
        gLastFocusLocation = 0;
        MainFrameFixture::TearDown();
    }

    void Add(const wxString& name, const wxString& icon = "arrow.vxvi")
    {
        vxIconCustomization custom;
        view->AddIconToCollection(name, icon, "", "Fam", "Set", false, custom, -1);
    }

    // Makes the selection exactly the given indexes, as what was selected before is cleared first.
    void Select(std::initializer_list<int> indexes)
    {
        view->ClearSelections();
        for (int index : indexes)
            view->Select(index, true);
    }

    // The command, then what it queued.
    void Command(int id)
    {
        MainFrameFixture::Command(id);
        // Handling one queued event can queue another, so one pass might leave work undone. Five
        // passes are a fixed bound, not a wait for the queue to empty.
        for (int i = 0; i < 5; ++i) {
            wxTheApp->ProcessPendingEvents();
            wxTheApp->ProcessIdle();
        }
    }

    // Joins the names in view order with commas, so items A and B give "A,B" and an empty
    // collection gives an empty string.
    wxString Names() const
    {
        wxString names;
        for (int i = 0; i < view->GetCount(); ++i)
            names += (i ? "," : "") + view->GetItem(i)->name;
        return names;
    }

    std::unique_ptr<PropertySheetTestLibrary> library;
    VxIconCollectionView* view = nullptr;
    std::vector<vxMessageBoxRequest> messages;
    int sheets = 0;
    bool indexShown = false;
    wxString newName;
    int answer = vxSHEET_RETURN_OK;
};

} // namespace

TEST_F(CollectionIconPropertiesTest, OkAppliesTheResultsAsOneUndoableStep)
{
    Add("A");
    Add("B");
    Select({0, 1});
    // Drops the mark left by adding the items, so a modified view afterwards is the command's
    // doing.
    view->SetModified(false);
    // The stored option and the global disagree on purpose, so the state of the box tells which of
    // them was used.
    gAppConfig->Write("Options/IndexProperties", false);
    gbIndexProperties = true;
    newName = "Btn";
    // Any value but 0 would do: it lets the check for 0 show that the command reset it.
    gLastFocusLocation = 4;
    Command(ID_EDIT_PROPERTIES);
    ASSERT_EQ(sheets, 1);
    // The stored option was read before the sheet opened.
    EXPECT_FALSE(indexShown);
    EXPECT_EQ(Names(), "Btn,Btn");
    EXPECT_TRUE(view->IsModified());
    // Starts as the opposite of the expected value, so a read that leaves it alone fails the check
    // below.
    bool stored = true;
    EXPECT_TRUE(gAppConfig->Read("Options/IndexProperties", &stored));
    EXPECT_FALSE(stored);
    EXPECT_EQ(gLastFocusLocation, 0);

    Command(ID_EDIT_UNDO);
    // One undo brings back both names, so the two renames share a record.
    EXPECT_EQ(Names(), "A,B");

    // Through Collection > Properties, with the option stored as on.
    gAppConfig->DeleteEntry("Options/IndexProperties");
    Select({0, 1});
    Command(ID_COLLECTION_PROPERTIES);
    ASSERT_EQ(sheets, 2);
    EXPECT_TRUE(indexShown);
    // With the index on, the same typed name gets an underscore and a number counted from 1. With
    // it off, both items above were named plain "Btn".
    EXPECT_EQ(Names(), "Btn_1,Btn_2");
    // The entry was deleted before the command, so finding it here shows that OK wrote it.
    EXPECT_TRUE(gAppConfig->Read("Options/IndexProperties", &stored));
    EXPECT_TRUE(stored);
    EXPECT_TRUE(messages.empty());
}

TEST_F(CollectionIconPropertiesTest, CancelChangesAndWritesNothing)
{
    Add("A");
    Select({0});
    view->SetModified(false);
    // Counted after the item was added, so only a record made by the command could change it.
    const int records = view->GetUndoRecordCount();
    newName = "Changed";
    answer = wxID_CANCEL;
    gLastFocusLocation = 4;
    Command(ID_EDIT_PROPERTIES);
    ASSERT_EQ(sheets, 1);
    EXPECT_EQ(Names(), "A");
    EXPECT_FALSE(view->IsModified());
    EXPECT_EQ(view->GetUndoRecordCount(), records);
    EXPECT_FALSE(gAppConfig->HasEntry("Options/IndexProperties"));
    EXPECT_EQ(gLastFocusLocation, 0);
}

TEST_F(CollectionIconPropertiesTest, RefusalsOpenNoSheet)
{
    // One item whose large icon is missing.
    Add("Gone", "gone.vxvi");
    Select({0});
    gLastFocusLocation = 4;
    Command(ID_EDIT_PROPERTIES);
    EXPECT_EQ(sheets, 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].message, "Can't find source icon named \"gone.vxvi\" in set \"Set\".");
    // The mask looks at these two bits alone, so other style flags may be set as well.
    EXPECT_EQ(messages[0].style & (wxOK | wxICON_ERROR), wxOK | wxICON_ERROR);
    EXPECT_EQ(gLastFocusLocation, 0);

    // Several items are not checked file by file.
    Add("A");
    // Item 0 still lacks its icon, and yet the sheet opens once a second item is selected with it.
    Select({0, 1});
    Command(ID_EDIT_PROPERTIES);
    EXPECT_EQ(sheets, 1);

    // Nothing selected.
    view->ClearSelections();
    gLastFocusLocation = 4;
    Command(ID_EDIT_PROPERTIES);
    EXPECT_EQ(sheets, 1);
    // Still the one message from the first refusal: an empty selection is refused silently.
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(gLastFocusLocation, 0);
}

TEST_F(CollectionIconPropertiesTest, ACustomIconItemOpensAndApplies)
{
    // The folders repeat the "Fam" and "Set" that Add passes, which is how the item finds this
    // drawing.
    library->Write("custom/Fam/Set/mine.svg",
                   "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='24'>"
                   "<rect x='4' y='4' width='16' height='16' fill='#2060C0'/></svg>");
    Add("Mine", "mine.svg");
    Select({0});
    // Without this check the test could pass on a stock icon and prove nothing about custom ones.
    ASSERT_TRUE(view->GetItem(0)->IsCustomIcon());
    newName = "Yours";
    gLastFocusLocation = 4;
    Command(ID_EDIT_PROPERTIES);
    ASSERT_EQ(sheets, 1);
    EXPECT_EQ(Names(), "Yours");
    EXPECT_TRUE(messages.empty());
}
