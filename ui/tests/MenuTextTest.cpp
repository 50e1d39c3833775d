/*
 * Checks how menu text turns into MENUITEM entries: a number, one dropped character, then the
 * text. Ids and texts are compared as plain pairs.
 */
#include "AssetTestSupport.h"
#include "VornUI/AssetManager.h"

#include <gtest/gtest.h>

namespace
{
std::vector<std::pair<int, std::string>> Items(const std::vector<MENUITEM>& items)
{
    std::vector<std::pair<int, std::string>> out;
    for (const MENUITEM& item : items)
        out.emplace_back(item.id, item.text.utf8_string());
    return out;
}

using Entries = std::vector<std::pair<int, std::string>>;
}  // namespace

TEST(LoadMenuText, Lines)
{
    // In the case with 120 x's the text stops at 98 characters, and the "6 Six" after it yields no
    // entry.
    const struct
    {
        std::string text;
        Entries items;
    } cases[] = {
        {"1 Open\n2\tSave as\n\n  30 Quit", {{1, "Open"}, {2, "Save as"}, {30, "Quit"}}},
        // An id with a blank only is skipped; with nothing at all it ends the reading.
        {"1 \n2 Two\n3\n4 Four", {{2, "Two"}}},
        {"1 One\n# comment\n2 Two", {{1, "One"}}},
        // The character after the id is always dropped.
        {"7Open", {{7, "pen"}}},
        {"5 " + std::string(120, 'x') + "\n6 Six", {{5, std::string(98, 'x')}}},
        {"", {}},
    };
    for (const auto& c : cases)
    {
        AssetManager manager;
        manager.SetAsset(assettest::MakeAsset("m.mnu", c.text));
        std::vector<MENUITEM> items;
        // Reading that stops early, or finds no entries at all, still counts as success.
        EXPECT_TRUE(manager.LoadMenuText("m.mnu", items)) << c.text;
        EXPECT_EQ(Items(items), c.items) << c.text;
    }
}

TEST(LoadMenuText, AppendsAndFailsWithoutAsset)
{
    AssetManager manager;
    std::vector<MENUITEM> items(1);
    // The preset id shows that a failed load leaves the vector alone and a good one adds behind
    // it.
    items[0].id = 99;
    EXPECT_FALSE(manager.LoadMenuText("none.mnu", items));
    EXPECT_EQ(items.size(), 1u);
    manager.SetAsset(assettest::MakeAsset("m.mnu", "1 A\n"));
    EXPECT_TRUE(manager.LoadMenuText("m.mnu", items));
    // The outer parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(Items(items), (Entries{{99, ""}, {1, "A"}}));
}
