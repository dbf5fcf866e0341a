/*
 * Checks that a tree node keeps the folders, flags and search text it is built with, and that its
 * result lists can be filled afterwards.
 */
#include <gtest/gtest.h>

#include "browser/TreeDirData.h"

TEST(TreeDirData, ConstructorStoresItsArguments)
{
    vxTreeDirData family("/lib/F", "/lib/F/Overlays", true, false, false, "");
    EXPECT_EQ(family.IconsFolder, "/lib/F");
    EXPECT_EQ(family.OverlaysFolder, "/lib/F/Overlays");
    EXPECT_TRUE(family.IsFamily);
    EXPECT_FALSE(family.IsSearchResults);
    EXPECT_FALSE(family.IsNew);
    EXPECT_TRUE(family.SetFolderName.empty());
    EXPECT_TRUE(family.FamilyLabel.empty());
    EXPECT_TRUE(family.FamilyDisplayNameOfFamily.empty());

    // Held as the base type, as a tree control hands its item data back; the downcast below is
    // valid only because the node was created as a vxTreeDirData.
    wxTreeItemData* node = new vxTreeDirData("/lib", "", false, true, false, "arrow");
    auto* search = static_cast<vxTreeDirData*>(node);
    search->SearchResultFiles.Add("/lib/F/S/large/arrow.vxvi");
    search->SearchResultSmallFiles.Add("/lib/F/S/small/arrow.vxvi");
    EXPECT_TRUE(search->IsSearchResults);
    EXPECT_EQ(search->SearchText, "arrow");
    EXPECT_EQ(search->SearchResultFiles.size(), 1u);
    delete node; // the tree deletes its nodes through the base class
}
