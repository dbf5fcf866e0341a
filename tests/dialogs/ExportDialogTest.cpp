/*
 * Runs the export dialog in its real modal loop and checks what it shows, what it asks and what it
 * writes to the option globals. The fixture resets those globals, gives each test a temporary
 * folder and config file, and replaces message boxes with a recorder that plays back queued
 * answers. A test hands its steps to the fixture's runner, which executes them inside the loop and
 * keeps the resulting path for later checks. Number entry, colour picker and context menu are
 * replaced by responders in the tests that need them. The size and menu id rules are also tested
 * directly, without a window.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/dirctrl.h>
#include <wx/fileconf.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include "app/ConfigStore.h"
#include "app/FontOptions.h"
#include "app/GenerationOptions.h"
#include "app/InterfaceOptions.h"
#include "app/MessageBox.h"
#include "app/OptionGlobals.h"
#include "dialogs/ExportDialog.h"
#include "dialogs/ExportDialogRules.h"
#include "dialogs/NumberEntry.h"
#include "support/TempDir.h"
#include "ui/ColorPickerDialog.h"
#include "ui/ColourPalette.h"
#include "ui/ContextMenuPopup.h"

namespace {

// The 47 boxes and the globals they show, written out on their own so that
// a box wired to the wrong global is caught.
struct BoxGlobal {
    int id;
    bool* global;
};

// The order matters to the test that derives each box's tick pattern from its index, and that test
// expects the Font Icons box at index 8. Add new boxes at the end, and adjust the expected count
// there.
const std::vector<BoxGlobal>& AllBoxes()
{
    static const std::vector<BoxGlobal> boxes = {
        {1005, &gbExportDlgShowHidden}, {1006, &gbVectorSvgIcons},     {1007, &gbVectorXamlIcons},
        {1060, &gbVectorXamlDictionary}, {1061, &gbVectorXamlGeometry}, {1008, &gbVectorPsIcons},
        {1009, &gbVectorEpsIcons},      {1010, &gbVectorPdfIcons},     {1011, &gbVectorFontIcons},
        {1012, &gbCreateCss},           {1013, &gbBitmapPngIcons},     {1014, &gbBitmapBmpIcons},
        {1015, &gbBitmapBmp24Icons},    {1016, &gbBitmapJpgIcons},     {1017, &gbBitmapIcoIcons},
        {1018, &gbBitmapIcnsIcons},     {1050, &gbBitmap100},          {1051, &gbBitmap125},
        {1052, &gbBitmap150},           {1053, &gbBitmap200},          {1054, &gbBitmap300},
        {1055, &gbBitmap400},           {1056, &gbBitmap500},          {1057, &gbBitmap1000},
        {1019, &gbBitmap16x16},         {1020, &gbBitmap20x20},        {1021, &gbBitmap24x24},
        {1022, &gbBitmap32x32},         {1023, &gbBitmap40x40},        {1024, &gbBitmap48x48},
        {1025, &gbBitmap60x60},         {1026, &gbBitmap64x64},        {1027, &gbBitmap80x80},
        {1028, &gbBitmap96x96},         {1029, &gbBitmap128x128},      {1030, &gbBitmap256x256},
        {1031, &gbBitmap512x512},       {1032, &gbBitmap768x768},      {1033, &gbBitmap1024x1024},
        {1034, &gbBitmap2048x2048},     {1035, &gbBitmapCustom},       {1039, &gbBitmapCreateSubdirs},
        {1040, &gbBitmapHotAndDisabled}, {1041, &gbSaveAsImageStrips}, {1042, &gbBatchColorizeIcons},
        {1058, &gbBatchColorizeOverlays}, {1044, &gbBatchDarkModeIcons},
    };
    return boxes;
}

// Every test gets a fresh instance, so the recorded messages and queued answers start empty.
// Several runs within one test share them, and such a test clears the messages itself between
// runs.
class ExportDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetOptionGlobals();
        // The config is kept in a local file inside the temporary folder, so what the dialog
        // stores does not reach the user's own settings.
        gAppConfig = new wxFileConfig("Emblemist", "Vendrum", wxString::FromUTF8(dir.File("test.ini")),
                                      wxString(), wxCONFIG_USE_LOCAL_FILE);
        VxSetMessageBoxResponder([this](const vxMessageBoxRequest& request, bool&) {
            messages.push_back(request);
            // Answers are used up in order, one per message box. With none left the box returns
            // wxOK, so a test queues answers only for real questions and lets plain error messages
            // pass.
            if (answers.empty())
                return wxOK;
            const int answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        });
        folder = wxString::FromUTF8(dir.Path());
    }

    void TearDown() override
    {
        // Responders are global and refer to the fixture or to a test's locals, so they are all
        // removed here, including those a test may not have set.
        VxSetMessageBoxResponder({});
        VxSetNumberEntryResponder({});
        VxSetColorPickerResponder({});
        VxSetContextMenuResponder({});
        // wxFileConfig writes pending changes when it is deleted, so it has to go while the
        // temporary folder still exists; the fixture's members are destroyed only after this
        // method.
        delete gAppConfig;
        gAppConfig = nullptr;
        ResetOptionGlobals();
    }

    // Builds the dialog on `start`, runs `steps` inside its modal loop and
    // cancels it when the steps left it open; returns the loop's code.
    int Run(const wxString& start, const std::function<void(vxDlgExportTo&)>& steps)
    {
        vxDlgExportTo dialog(nullptr, "Create Collection Icon Files (x) - 1 icons", start,
                             wxDD_DEFAULT_STYLE);
        // The call is queued before ShowModal and runs once the modal loop handles events, so the
        // steps see a dialog that is really modal. After an accepted OK the dialog is no longer
        // modal and the cancel is skipped, which keeps wxID_OK as the result.
        dialog.CallAfter([&] {
            steps(dialog);
            if (dialog.IsModal())
                dialog.EndModal(wxID_CANCEL);
        });
        const int code = dialog.ShowModal();
        // Read after cancelled runs as well, so only a run that returned wxID_OK makes this a
        // chosen folder.
        chosen = dialog.GetPath();
        return code;
    }

    // Gives null when the id is missing or belongs to another kind of control; the callers use the
    // result unchecked, so a wrong id crashes the test.
    static wxCheckBox* Box(vxDlgExportTo& dialog, int id)
    {
        return dynamic_cast<wxCheckBox*>(dialog.FindWindow(id));
    }

    // Ticks or unticks a box as a click would, with its event.
    static void Tick(vxDlgExportTo& dialog, int id, bool on)
    {
        wxCheckBox* box = Box(dialog, id);
        // SetValue sends no event of its own, so without the event built below the dialog would
        // not update the controls that depend on this box.
        box->SetValue(on);
        wxCommandEvent event(wxEVT_CHECKBOX, id);
        event.SetEventObject(box);
        event.SetInt(on ? 1 : 0);
        box->GetEventHandler()->ProcessEvent(event);
    }

    static void Press(vxDlgExportTo& dialog, int id)
    {
        // The event goes straight to the dialog's handler and not through the button, so a press
        // also arrives when the button is disabled. The custom size test uses this to press Remove
        // with nothing selected.
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(dialog.FindWindow(id));
        dialog.GetEventHandler()->ProcessEvent(event);
    }

    static void SetText(vxDlgExportTo& dialog, int id, const wxString& text)
    {
        // ChangeValue sets the text without sending a text event, so the dialog has to read the
        // field itself when OK is pressed.
        dynamic_cast<wxTextCtrl*>(dialog.FindWindow(id))->ChangeValue(text);
    }

    static wxListBox* List(vxDlgExportTo& dialog)
    {
        return dynamic_cast<wxListBox*>(dialog.FindWindow(ID_EXPORTDLG_CUSTOMLIST));
    }

    static std::vector<wxString> Lines(vxDlgExportTo& dialog)
    {
        std::vector<wxString> lines;
        for (const wxString& line : List(dialog)->GetStrings())
            lines.push_back(line);
        return lines;
    }

    std::vector<wxString> MessageTexts() const
    {
        std::vector<wxString> texts;
        for (const vxMessageBoxRequest& request : messages)
            texts.push_back(request.message);
        return texts;
    }

    TempDir dir;
    wxString folder;
    // The path the dialog reported at the end of the latest run.
    wxString chosen;
    std::vector<vxMessageBoxRequest> messages;
    // Return values for the coming message boxes, first one first.
    std::vector<int> answers;
};

TEST_F(ExportDialog, FontNameAndFirstIndexAreCheckedOnlyWithFontIcons)
{
    const wxString badIndex = "Please specify a valid First Icon Index.";
    const wxString badName = "Please specify a valid Font Name.";
    // A row gives the field contents, the complaint expected and what the globals hold afterwards.
    // The message is a short key, "name" or "index", that the checks below turn into the full
    // text.
    struct Case {
        bool font;
        const char* name;
        const char* index;
        const char* message;      // empty when OK is accepted
        const char* storedName;
        const char* storedIndex;
    };
    // Trailing blanks are cut before checking and storing, so "57344 \t" passes as "57344", while
    // leading blanks stay and make " 57344" fail. An index is decimal digits, or x or X followed
    // by hex digits: xE000 is the same number as 57344. x110000 lies one past the last Unicode
    // code point and is refused. The last two rows show that nothing is checked without font
    // icons, yet the trimmed texts are still stored.
    const Case cases[] = {
        {true, "Icons", "57344", "", "Icons", "57344"},
        {true, "Icons", "xE000", "", "Icons", "xE000"},
        {true, "Icons", "XE000", "", "Icons", "XE000"},
        {true, "Icons", "57344 \t", "", "Icons", "57344"},
        {true, "Icons", " 57344", "index", "Icons", " 57344"},
        {true, "Icons", "0x10", "index", "Icons", "0x10"},
        {true, "Icons", "12a", "index", "Icons", "12a"},
        {true, "Icons", "x", "index", "Icons", "x"},
        {true, "Icons", "x110000", "index", "Icons", "x110000"},
        {true, "Icons", "", "index", "Icons", ""},
        {true, "", "57344", "name", "", "57344"},
        {true, "   ", "57344", "name", "", "57344"},
        {true, "a/b", "57344", "name", "a/b", "57344"},
        {true, "a\"b", "57344", "name", "a\"b", "57344"},
        {true, "  My Font  ", "57344", "", "  My Font", "57344"},
        {false, "", "abc", "", "", "abc"},
        {false, "a/b  ", "x", "", "a/b", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.index);
        messages.clear();
        // Starts from the opposite of the wanted tick, so the check after the run proves that OK
        // wrote the box back.
        gbVectorFontIcons = !c.font;
        bool openAfterOk = false;
        const int code = Run(folder, [&](vxDlgExportTo& dialog) {
            Tick(dialog, ID_EXPORTDLG_FONT, c.font);
            SetText(dialog, ID_EXPORTDLG_FONTNAME, c.name);
            SetText(dialog, ID_EXPORTDLG_FONTINDEX, c.index);
            Press(dialog, wxID_OK);
            // Noted right after OK, because the runner cancels a dialog left open and the return
            // code alone could not tell a refused OK from a dialog that closed with cancel.
            openAfterOk = dialog.IsModal();
        });
        const std::string expected = c.message;
        if (expected.empty()) {
            EXPECT_EQ(code, wxID_OK);
            EXPECT_TRUE(messages.empty());
        } else {
            EXPECT_TRUE(openAfterOk);
            EXPECT_EQ(code, wxID_CANCEL);
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].message, expected == "name" ? badName : badIndex);
            EXPECT_EQ(messages[0].style, wxOK | wxICON_ERROR);
            EXPECT_EQ(messages[0].caption, "");
        }
        // What OK copied stays, also when a check failed and the dialog was
        // then cancelled.
        EXPECT_EQ(gbVectorFontIcons, c.font);
        EXPECT_EQ(gsFontName, c.storedName);
        EXPECT_EQ(gsFontCharStartIndex, c.storedIndex);
    }
}

TEST_F(ExportDialog, OkOnAMissingFolderAsksAndCreatesEveryLevel)
{
    // An existing folder is taken without a question.
    EXPECT_EQ(Run(folder, [](vxDlgExportTo& d) { Press(d, wxID_OK); }), wxID_OK);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(chosen, folder);

    const wxString missing = wxString::FromUTF8(dir.File("a/b/c"));
    const wxString question = "Would you like to create directory \"" + missing + "\" now?";
    // No keeps the dialog open and creates nothing.
    answers = {wxNO};
    bool open = false;
    EXPECT_EQ(Run(folder, [&](vxDlgExportTo& d) {
                  // The run starts on an existing folder and the missing one is typed in, so this
                  // also shows that OK takes the path from the text field.
                  SetText(d, ID_EXPORTDLG_PATH, missing);
                  Press(d, wxID_OK);
                  open = d.IsModal();
              }),
              wxID_CANCEL);
    EXPECT_TRUE(open);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].message, question);
    EXPECT_EQ(messages[0].caption, "Create Directory?");
    EXPECT_EQ(messages[0].style, wxYES_NO | wxICON_WARNING);
    EXPECT_FALSE(wxDirExists(wxString::FromUTF8(dir.File("a"))));

    // Yes creates a, a/b and a/b/c and ends the dialog.
    messages.clear();
    answers = {wxYES};
    EXPECT_EQ(Run(missing, [](vxDlgExportTo& d) { Press(d, wxID_OK); }), wxID_OK);
    // One question covers all three missing levels, and no error message follows it.
    EXPECT_EQ(MessageTexts(), std::vector<wxString>{question});
    EXPECT_TRUE(wxDirExists(missing));
    EXPECT_EQ(chosen, missing);
}

TEST_F(ExportDialog, AFolderBelowAPlainFileCannotBeCreated)
{
    // A plain file stands where a parent folder would be needed, so creating the folder fails
    // whatever rights the user running the test has.
    dir.Write("plain", "x");
    const wxString below = wxString::FromUTF8(dir.File("plain/out"));
    answers = {wxYES};
    bool open = false;
    EXPECT_EQ(Run(below, [&](vxDlgExportTo& d) {
                  Press(d, wxID_OK);
                  open = d.IsModal();
              }),
              wxID_CANCEL);
    EXPECT_TRUE(open);
    // The first message is the question, answered with yes; the second is the error, which gets
    // the default wxOK because the queue is then empty.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].message,
              "Failed to create directory \"" + below + "\"\n(Do you have the required permissions?)");
    EXPECT_EQ(messages[1].style, wxOK | wxICON_ERROR);
}

TEST_F(ExportDialog, NewFolderPicksAFreeNameAndStartsTheLabelEdit)
{
    Run(folder, [&](vxDlgExportTo& d) {
        wxTreeCtrl* tree = d.GetDirCtrl()->GetTreeCtrl();
        d.GetDirCtrl()->SetPath(folder);
        Press(d, ID_EXPORTDLG_NEWFOLDER);
        EXPECT_TRUE(wxDirExists(folder + "/NewName"));
        EXPECT_NE(tree->GetEditControl(), nullptr);
        // Ends the edit and discards it, so the folder keeps the name NewName and the next press
        // has to find another one.
        tree->EndEditLabel(tree->GetSelection(), true);

        // Selects the parent again, so that the second folder is made beside the first, where
        // NewName is taken and NewName0 is the next free name.
        d.GetDirCtrl()->SetPath(folder);
        Press(d, ID_EXPORTDLG_NEWFOLDER);
        EXPECT_TRUE(wxDirExists(folder + "/NewName0"));
        EXPECT_NE(tree->GetEditControl(), nullptr);
        tree->EndEditLabel(tree->GetSelection(), true);
        EXPECT_TRUE(messages.empty());

        // "/" is the top section of this platform's folder tree.
        d.GetDirCtrl()->SetPath("/");
        Press(d, ID_EXPORTDLG_NEWFOLDER);
    });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].message, "You cannot add a new directory to this section.");
    EXPECT_EQ(messages[0].caption, "Create directory");
    // NewName1 would have been the next free name, so its absence shows that the refused press did
    // not fall back to the earlier folder.
    EXPECT_FALSE(wxDirExists(folder + "/NewName1"));
}

TEST_F(ExportDialog, ChoosingAFolderInTheTreeFillsThePathField)
{
    const wxString sub = wxString::FromUTF8(dir.File("sub"));
    wxMkdir(sub);
    EXPECT_EQ(Run(folder, [&](vxDlgExportTo& d) {
                  d.GetDirCtrl()->SetPath(sub);
                  // Checked before OK, so the field must follow the tree selection at once and not
                  // only when the dialog closes.
                  EXPECT_EQ(dynamic_cast<wxTextCtrl*>(d.FindWindow(ID_EXPORTDLG_PATH))->GetValue(), sub);
                  Press(d, wxID_OK);
              }),
              wxID_OK);
    EXPECT_EQ(chosen, sub);
}

TEST_F(ExportDialog, CustomSizesAreAddedSortedAndRemovedAtOnce)
{
    giaCustomSizes.Add(50);
    giaCustomSizes.Add(200);
    gbBitmapPngIcons = gbBitmapCustom = true;
    // One entry for each press of Add: 100 is new, 16 is a standard size, the second 100 is a
    // duplicate and -1 stands for a cancelled entry.
    std::vector<long> entries = {100, 16, 100, -1};
    std::vector<vxNumberEntryRequest> asked;
    VxSetNumberEntryResponder([&](const vxNumberEntryRequest& request) {
        asked.push_back(request);
        const long entry = entries.front();
        entries.erase(entries.begin());
        return entry;
    });
    Run(folder, [&](vxDlgExportTo& d) {
        EXPECT_EQ(Lines(d), (std::vector<wxString>{"50x50", "200x200"}));
        Press(d, ID_EXPORTDLG_ADD);
        EXPECT_EQ(Lines(d), (std::vector<wxString>{"50x50", "100x100", "200x200"}));
        EXPECT_TRUE(messages.empty());

        Press(d, ID_EXPORTDLG_ADD);
        EXPECT_EQ(Lines(d).size(), 3u);
        // The refused 16 is still remembered as the last entry, and so becomes the default offered
        // by the third request.
        EXPECT_EQ(gAppConfig->ReadLong("Options/Export/BitmapCustomSizeEntered", 0), 16);

        Press(d, ID_EXPORTDLG_ADD);
        EXPECT_EQ(Lines(d).size(), 3u);

        // A cancelled entry changes nothing, not even the next default.
        Press(d, ID_EXPORTDLG_ADD);
        EXPECT_EQ(gAppConfig->ReadLong("Options/Export/BitmapCustomSizeEntered", 0), 100);

        // Removing the last of three lines selects the new last line.
        List(d)->SetSelection(2);
        Press(d, ID_EXPORTDLG_REMOVE);
        EXPECT_EQ(Lines(d), (std::vector<wxString>{"50x50", "100x100"}));
        EXPECT_EQ(List(d)->GetSelection(), 1);
        // A middle line keeps its position.
        List(d)->SetSelection(0);
        Press(d, ID_EXPORTDLG_REMOVE);
        EXPECT_EQ(Lines(d), std::vector<wxString>{"100x100"});
        EXPECT_EQ(List(d)->GetSelection(), 0);
        // The only line leaves no selection, and Remove is disabled.
        Press(d, ID_EXPORTDLG_REMOVE);
        EXPECT_TRUE(Lines(d).empty());
        EXPECT_EQ(List(d)->GetSelection(), wxNOT_FOUND);
        EXPECT_FALSE(d.FindWindow(ID_EXPORTDLG_REMOVE)->IsEnabled());
        // Nothing selected: nothing happens.
        Press(d, ID_EXPORTDLG_REMOVE);
    });

    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[0].message, "Please enter a custom image size below.");
    EXPECT_EQ(asked[0].prompt, "Size in Pixels (Square):");
    EXPECT_EQ(asked[0].caption, "Custom Image Size");
    EXPECT_EQ(asked[0].value, 100);
    EXPECT_EQ(asked[0].min, 8);
    EXPECT_EQ(asked[0].max, 2048);
    // The defaults run 100, 100, 16, 100: the first is the initial one, and each later one is the
    // number entered before it.
    EXPECT_EQ(asked[2].value, 16);   // the entry before is the next default

    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].message,
              "You entered a standard image size. Please select\nthe desired size in the dialog box.");
    EXPECT_EQ(messages[0].style, wxOK | wxICON_ERROR);
    EXPECT_EQ(messages[1].message, "This custom image size already exists.");
    EXPECT_EQ(messages[1].style, wxOK | wxICON_INFORMATION);
    // The dialog was cancelled; the sizes stay as edited.
    EXPECT_TRUE(giaCustomSizes.empty());
}

TEST_F(ExportDialog, EveryStandardSizeIsRefused)
{
    // These sixteen sizes match the fixed size boxes of the dialog, so a custom size can never
    // double one of them. The list must stay empty after each refusal.
    for (int size : {16, 20, 24, 32, 40, 48, 60, 64, 80, 96, 128, 256, 512, 768, 1024, 2048}) {
        wxArrayInt sizes;
        EXPECT_EQ(VxAddCustomSize(sizes, size), vxCustomSizeAddition::Standard) << size;
        EXPECT_TRUE(sizes.empty());
    }
    wxArrayInt sizes;
    // Added out of order on purpose: the list must come out as 8, 17, 300. The duplicate 17
    // afterwards must leave it unchanged. 8 is also the smallest value the number entry accepts.
    for (int size : {300, 8, 17})
        EXPECT_EQ(VxAddCustomSize(sizes, size), vxCustomSizeAddition::Added);
    EXPECT_EQ(VxAddCustomSize(sizes, 17), vxCustomSizeAddition::Duplicate);
    EXPECT_EQ(std::vector<int>(sizes.begin(), sizes.end()), (std::vector<int>{8, 17, 300}));
}

TEST_F(ExportDialog, ControlsFollowTheBoxesTheyDependOn)
{
    // Remove needs a size in the list as well as the ticked boxes, so one is put there before the
    // dialog opens.
    giaCustomSizes.Add(50);
    Run(folder, [&](vxDlgExportTo& d) {
        auto enabled = [&](int id) { return d.FindWindow(id)->IsEnabled(); };
        std::vector<int> raster;
        // Both loops count up from the first id, so they rely on the eight scale boxes and the
        // sixteen size boxes having consecutive ids.
        for (int i = 0; i < 8; ++i)
            raster.push_back(ID_EXPORTDLG_SCALE100 + i);
        for (int i = 0; i < 16; ++i)
            raster.push_back(ID_EXPORTDLG_SIZE16 + i);
        for (int id : {ID_EXPORTDLG_CUSTOM, ID_EXPORTDLG_CUSTOMLIST, ID_EXPORTDLG_ADD,
                       ID_EXPORTDLG_REMOVE, ID_EXPORTDLG_SUBDIRS, ID_EXPORTDLG_HOTDISABLED,
                       ID_EXPORTDLG_STRIPS})
            raster.push_back(id);
        for (int id : raster)
            EXPECT_FALSE(enabled(id)) << id;

        // Any one raster format enables the size boxes; the list and Add
        // need "Custom:" as well, Remove also a size in the list.
        Tick(d, ID_EXPORTDLG_ICNS, true);
        for (int id : raster)
            EXPECT_EQ(enabled(id), id != ID_EXPORTDLG_CUSTOMLIST && id != ID_EXPORTDLG_ADD &&
                                       id != ID_EXPORTDLG_REMOVE)
                << id;
        Tick(d, ID_EXPORTDLG_CUSTOM, true);
        for (int id : raster)
            EXPECT_TRUE(enabled(id)) << id;
        // Custom stays ticked here, yet everything goes disabled again: without a raster format no
        // other tick can enable these controls.
        Tick(d, ID_EXPORTDLG_ICNS, false);
        for (int id : raster)
            EXPECT_FALSE(enabled(id)) << id;

        // XAML: the dictionary box needs XAML, geometry needs both.
        EXPECT_FALSE(enabled(ID_EXPORTDLG_XAMLDICT));
        // The box is ticked while still disabled, which a user could not do. Its tick is kept, so
        // ticking XAML next enables the dictionary and the geometry box in one step.
        Tick(d, ID_EXPORTDLG_XAMLDICT, true);
        Tick(d, ID_EXPORTDLG_XAML, true);
        EXPECT_TRUE(enabled(ID_EXPORTDLG_XAMLDICT));
        EXPECT_TRUE(enabled(ID_EXPORTDLG_XAMLGEOMETRY));
        Tick(d, ID_EXPORTDLG_XAMLDICT, false);
        EXPECT_FALSE(enabled(ID_EXPORTDLG_XAMLGEOMETRY));

        // Font icons: CSS and both fields.
        for (int id : {ID_EXPORTDLG_CSS, ID_EXPORTDLG_FONTNAME, ID_EXPORTDLG_FONTINDEX})
            EXPECT_FALSE(enabled(id));
        Tick(d, ID_EXPORTDLG_FONT, true);
        for (int id : {ID_EXPORTDLG_CSS, ID_EXPORTDLG_FONTNAME, ID_EXPORTDLG_FONTINDEX})
            EXPECT_TRUE(enabled(id));

        // Colours: the icon button and "Overlays Separately:" need forced
        // colorization, the overlay button both.
        EXPECT_FALSE(enabled(ID_EXPORTDLG_ICONCOLOR));
        EXPECT_FALSE(enabled(ID_EXPORTDLG_OVERLAYS));
        // Again ticked while disabled: the overlay button must stay disabled until colorization is
        // forced too, and then becomes enabled with no further tick.
        Tick(d, ID_EXPORTDLG_OVERLAYS, true);
        EXPECT_FALSE(enabled(ID_EXPORTDLG_OVERLAYCOLOR));
        Tick(d, ID_EXPORTDLG_COLORIZE, true);
        EXPECT_TRUE(enabled(ID_EXPORTDLG_ICONCOLOR));
        EXPECT_TRUE(enabled(ID_EXPORTDLG_OVERLAYS));
        EXPECT_TRUE(enabled(ID_EXPORTDLG_OVERLAYCOLOR));
        Tick(d, ID_EXPORTDLG_OVERLAYS, false);
        EXPECT_FALSE(enabled(ID_EXPORTDLG_OVERLAYCOLOR));

        // Never disabled.
        for (int id : {ID_EXPORTDLG_SVG, ID_EXPORTDLG_PNG, ID_EXPORTDLG_COLORIZE, ID_EXPORTDLG_DARKMODE,
                       ID_EXPORTDLG_SHOWHIDDEN, ID_EXPORTDLG_TREE, ID_EXPORTDLG_PATH})
            EXPECT_TRUE(enabled(id)) << id;
    });
}

TEST_F(ExportDialog, EveryBoxShowsAndWritesItsOwnGlobal)
{
    // Box i gets bit k of i, then of its complement: over six rounds every
    // box sees a pattern no other box sees, so a box wired to another
    // box's global shows up.
    const std::vector<BoxGlobal>& boxes = AllBoxes();
    ASSERT_EQ(boxes.size(), 47u);
    // Six bits are enough because they tell 64 indices apart and there are 47 boxes. For example
    // box 5, binary 000101, is ticked in rounds 0 and 2 only.
    for (int bit = 0; bit < 6; ++bit) {
        SCOPED_TRACE(bit);
        auto shown = [bit](size_t i) { return ((i >> bit) & 1) != 0; };
        // OK wrote the inverted pattern into the globals in the round before, so each round starts
        // again from the defaults.
        ResetOptionGlobals();
        for (size_t i = 0; i < boxes.size(); ++i)
            *boxes[i].global = shown(i);
        // Set after the loop, since the pattern gives index 8 a tick only in round 3. The font
        // name and index are valid, so OK is accepted in every round.
        gbVectorFontIcons = true;   // OK then checks the font fields
        gsFontName = "Icons";
        gsFontCharStartIndex = "x41";
        const size_t font = 8;      // the Font Icons box keeps its tick
        ASSERT_EQ(boxes[font].id, ID_EXPORTDLG_FONT);
        EXPECT_EQ(Run(folder, [&](vxDlgExportTo& d) {
                      for (size_t i = 0; i < boxes.size(); ++i) {
                          EXPECT_EQ(Box(d, boxes[i].id)->GetValue(), i == font || shown(i))
                              << boxes[i].id;
                          if (i != font)
                              Box(d, boxes[i].id)->SetValue(!shown(i));
                      }
                      Press(d, wxID_OK);
                  }),
                  wxID_OK);
        for (size_t i = 0; i < boxes.size(); ++i)
            EXPECT_EQ(*boxes[i].global, i == font || !shown(i)) << boxes[i].id;
    }
}

TEST_F(ExportDialog, WithoutPalettesAColourButtonOpensThePickerAtOnce)
{
    LoadPalettes();
    // An empty palette list is the condition under test: there is nothing to choose from in a
    // menu, so each button goes directly to the picker.
    gaAcoPalettes.Clear();
    gbBatchColorizeIcons = gbBatchColorizeOverlays = true;
    std::vector<vxColorPickerRequest> asked;
    // Handed out in order, the first to the icon button and the second to the overlay button.
    std::vector<wxColour> picks = {wxColour(200, 10, 20), wxColour(5, 6, 7)};
    VxSetColorPickerResponder([&](const vxColorPickerRequest& request) -> std::optional<wxColour> {
        asked.push_back(request);
        const wxColour pick = picks.front();
        picks.erase(picks.begin());
        return pick;
    });
    auto swatchColour = [](vxDlgExportTo& d, int id) {
        const wxImage image =
            dynamic_cast<wxBitmapButton*>(d.FindWindow(id))->GetBitmapLabel().ConvertToImage();
        // Samples one pixel just inside the corner of the button's bitmap, which is enough to show
        // that the swatch was redrawn in the picked colour.
        return wxColour(image.GetRed(1, 1), image.GetGreen(1, 1), image.GetBlue(1, 1));
    };
    Run(folder, [&](vxDlgExportTo& d) {
        Press(d, ID_EXPORTDLG_ICONCOLOR);
        EXPECT_EQ(gBatchColorColorizeIcons, wxColour(200, 10, 20));
        EXPECT_EQ(swatchColour(d, ID_EXPORTDLG_ICONCOLOR), wxColour(200, 10, 20));
        Press(d, ID_EXPORTDLG_OVERLAYCOLOR);
        EXPECT_EQ(gBatchColorColorizeOverlays, wxColour(5, 6, 7));
        EXPECT_EQ(swatchColour(d, ID_EXPORTDLG_OVERLAYCOLOR), wxColour(5, 6, 7));
    });
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].title, "Colorize Icons - Color");
    // No overlay colour was set before, so the picker is given an invalid colour; the icon colour
    // picked just before must not leak into this request.
    EXPECT_EQ(asked[1].colour, wxColour()) ;
    // The newest pick comes first.
    EXPECT_EQ(gRecentColors, (std::vector<wxColour>{wxColour(5, 6, 7), wxColour(200, 10, 20)}));
}

TEST_F(ExportDialog, APaletteEntrySetsTheColourWithoutTouchingTheRecentColours)
{
    LoadPalettes();
    gaAcoPalettes.Clear();
    auto* first = new vxAcoPalette("Brand");
    first->AddColor(wxColour(1, 2, 3), "Ink");
    // An entry without a valid colour shows as a separator but still uses up its position, so Sky
    // gets 7003 and not 7002.
    first->AddColor(wxColour(), "");
    first->AddColor(wxColour(40, 50, 60), "Sky");
    gaAcoPalettes.Add(first);
    auto* second = new vxAcoPalette("Greys");
    second->AddColor(wxColour(90, 90, 90), "Grey");
    gaAcoPalettes.Add(second);
    gbBatchColorizeIcons = gbBatchColorizeOverlays = true;
    gBatchColorColorizeIcons = wxColour(9, 9, 9);

    std::vector<std::pair<int, wxString>> items;
    // Flattens the menu into pairs of id and label: 0 marks a submenu title and -1 a separator. It
    // chooses nothing, so the test sends the menu events itself.
    VxSetContextMenuResponder([&](wxWindow*, wxMenu& menu) {
        for (wxMenuItem* item : menu.GetMenuItems()) {
            if (item->GetSubMenu()) {
                items.push_back({0, item->GetItemLabelText()});
                for (wxMenuItem* entry : item->GetSubMenu()->GetMenuItems())
                    items.push_back({entry->IsSeparator() ? -1 : entry->GetId(),
                                     entry->GetItemLabelText()});
            } else {
                items.push_back({item->IsSeparator() ? -1 : item->GetId(), item->GetItemLabelText()});
            }
        }
    });
    VxSetColorPickerResponder([](const vxColorPickerRequest&) -> std::optional<wxColour> {
        ADD_FAILURE() << "the picker opened";
        return std::nullopt;
    });
    Run(folder, [&](vxDlgExportTo& d) {
        // This press settles which colour the later choices change: they go to the overlay colour,
        // and the icon colour must keep its 9, 9, 9.
        Press(d, ID_EXPORTDLG_OVERLAYCOLOR);
        auto choose = [&](int id) {
            wxCommandEvent event(wxEVT_MENU, id);
            d.GetEventHandler()->ProcessEvent(event);
        };
        choose(7003);
        EXPECT_EQ(gBatchColorColorizeOverlays, wxColour(40, 50, 60));
        choose(7101);
        EXPECT_EQ(gBatchColorColorizeOverlays, wxColour(90, 90, 90));
        // Ids that decode to no colour do nothing.
        for (int id : {7002, 7004, 7102, 7201, 8001})
            choose(id);
        EXPECT_EQ(gBatchColorColorizeOverlays, wxColour(90, 90, 90));
        EXPECT_EQ(gBatchColorColorizeIcons, wxColour(9, 9, 9));
    });
    const std::vector<std::pair<int, wxString>> expected = {
        {0, "Brand"}, {7001, "Ink"}, {-1, ""}, {7003, "Sky"}, {-1, ""},
        {0, "Greys"}, {7101, "Grey"}, {-1, ""}, {8000, "Choose Color..."}};
    EXPECT_EQ(items, expected);
    EXPECT_TRUE(gRecentColors.empty());
    // The palette list is global, so it is emptied to keep these two palettes out of later tests.
    gaAcoPalettes.Clear();
}

TEST_F(ExportDialog, PaletteMenuIdsDecodeBackToTheirEntries)
{
    // An id is 7000 plus 100 times the palette plus the entry plus 1, so palette 1, entry 0 gives
    // 7101 and the last pair here, 9 and 98, gives 7999. The round trip covers 990 pairs and shows
    // that no two of them share an id.
    for (int p = 0; p < 10; ++p) {
        for (int c = 0; c < 99; ++c) {
            ASSERT_TRUE(VxHasPaletteMenuId(p, c));
            int palette = -1;
            int entry = -1;
            ASSERT_TRUE(VxDecodePaletteMenuId(VxPaletteMenuId(p, c), palette, entry));
            ASSERT_EQ(palette, p);
            ASSERT_EQ(entry, c);
        }
    }
    EXPECT_FALSE(VxHasPaletteMenuId(9, 99));   // would be 8000, "Choose Color..."
    EXPECT_FALSE(VxHasPaletteMenuId(10, 0));
    // By the same sum this would be 7101, which already belongs to the first entry of palette 1.
    EXPECT_FALSE(VxHasPaletteMenuId(0, 100));
    int p = 0;
    int c = 0;
    EXPECT_FALSE(VxDecodePaletteMenuId(8000, p, c));
    // Entries count from 1 within the id, so 7000 itself stands for no entry.
    EXPECT_FALSE(VxDecodePaletteMenuId(7000, p, c));
}

} // namespace
