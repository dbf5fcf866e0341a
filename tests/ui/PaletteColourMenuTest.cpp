// The colour buttons' palette menu: which entries get which ids, what is left
// out where the id range ends, and what each id decodes back to.

#include <gtest/gtest.h>

#include <wx/menu.h>

#include <string>
#include <utility>
#include <vector>

#include "ui/ColourPalette.h"
#include "ui/PaletteColourMenu.h"

namespace {

// The collection sheet's range: ten palettes, "Choose Color..." at 8000.
constexpr vxPaletteMenuIds kIds = {7001, 8001, 8000};

class PaletteColourMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadPalettes();   // once per run; the tests then set the list themselves
        gaAcoPalettes.Clear();
    }
    void TearDown() override { gaAcoPalettes.Clear(); }

    // A palette of n entries coloured (p, e, 0); entries 5, 15, 25 ... separators.
    static void AddPalette(int p, int n)
    {
        auto* palette = new vxAcoPalette(wxString::Format("P%d", p));
        for (int e = 0; e < n; ++e)
            palette->AddColor(wxColour(p, e, 0), e % 10 == 5 ? wxString() : wxString::Format("c%d", e));
        gaAcoPalettes.Add(palette);
    }

    // (id or 0 for a submenu or -1 for a separator, label) of the menu, submenus inline.
    static std::vector<std::pair<int, wxString>> Layout(wxMenu& menu)
    {
        std::vector<std::pair<int, wxString>> items;
        for (wxMenuItem* item : menu.GetMenuItems()) {
            if (wxMenu* sub = item->GetSubMenu()) {
                items.push_back({0, item->GetItemLabelText()});
                for (const auto& inner : Layout(*sub))
                    items.push_back(inner);
            } else {
                items.push_back({item->IsSeparator() ? -1 : item->GetId(), item->GetItemLabelText()});
            }
        }
        return items;
    }
};

} // namespace

TEST_F(PaletteColourMenuTest, OnePaletteHasNoSeparatorOfItsOwn)
{
    AddPalette(0, 3);
    wxMenu menu;
    VxFillPaletteColourMenu(menu, kIds);
    const std::vector<std::pair<int, wxString>> expected = {
        {0, "P0"}, {7001, "c0"}, {7002, "c1"}, {7003, "c2"}, {-1, ""}, {8000, "Choose Color..."}};
    EXPECT_EQ(Layout(menu), expected);
}

TEST_F(PaletteColourMenuTest, TheRangeHoldsTenPalettesAndLeavesOutTheChooseId)
{
    for (int p = 0; p < 11; ++p)
        AddPalette(p, 100);
    wxMenu menu;
    VxFillPaletteColourMenu(menu, kIds);
    int submenus = 0;
    bool chooseSeen = false;
    for (const auto& item : Layout(menu)) {
        submenus += item.first == 0;
        if (item.first == 8000) {
            EXPECT_FALSE(chooseSeen);
            EXPECT_EQ(item.second, "Choose Color...");
            chooseSeen = true;
        }
    }
    EXPECT_EQ(submenus, 10);

    const struct {
        int id;
        bool found;
        wxColour colour;
    } cases[] = {
        {7001, true, wxColour(0, 0, 0)},     {7103, true, wxColour(1, 2, 0)},
        {7100, true, wxColour(0, 99, 0)},    {7999, true, wxColour(9, 98, 0)},
        {7006, false, wxColour()},           // a separator
        {8000, false, wxColour()},           // "Choose Color..."
        {8001, false, wxColour()},           // the eleventh palette is not offered
        {7000, false, wxColour()},           {8002, false, wxColour()},
    };
    for (const auto& c : cases) {
        wxColour colour(1, 1, 1);
        EXPECT_EQ(VxPaletteColourOfMenuId(c.id, kIds, colour), c.found) << c.id;
        if (c.found) {
            EXPECT_EQ(colour, c.colour) << c.id;
        }
    }
}
