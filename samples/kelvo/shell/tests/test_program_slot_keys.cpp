/*
 * Checks the table of the shell's slot names against the registry: 124 distinct names, each with
 * its own key from 30000 up. It then registers some names a second time and expects the key
 * already held by the variable of that name, so text and variable must stay in step.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "objects/Ov_Slot_Name_Registry.h"
#include "shell/Program_Slot_Keys.h"

namespace {

TEST(Program_Slot_Keys, EveryNameIsRegisteredOnceWithADynamicKey)
{
    ASSERT_EQ(Program_Slot_Names().size(), 124u);
    std::set<std::string> names;
    std::set<Ov_Slot_Key> keys;
    // A repeated name or a shared key would collapse in its set and leave fewer than 124 entries.
    for (const char* name : Program_Slot_Names()) {
        names.insert(name);
        Ov_Slot_Key key = Ov_Get_Slot_Key(name);
        EXPECT_GE(key, 30000) << name;
        keys.insert(key);
    }
    EXPECT_EQ(names.size(), 124u);
    EXPECT_EQ(keys.size(), 124u);
}

TEST(Program_Slot_Keys, RegisteringANameAgainGivesTheKeyOfItsVariable)
{
    // Variables of the shell and of the libraries below it, each under its own name.
    const struct {
        const Ov_Slot_Key& key;
        const char* name;
    } cases[] = {
        {LOAD_COMMAND, "LOAD_COMMAND"}, {OLD_MENU_STATE, "OLD_MENU_STATE"}, {COLOR, "COLOR"},
        {TEST_SLOT, "TEST_SLOT"},       {SELECTOR, "SELECTOR"},             {FILENAME, "FILENAME"},
        {PALETTE, "PALETTE"},           {MENUBAR, "MENUBAR"},               {CONTENTS, "CONTENTS"},
        {OLD_VIEW_LOCATION, "OLD_VIEW_LOCATION"}, {FLASH_ACTIVE, "FLASH_ACTIVE"}, {PAUSE_FLASH, "PAUSE_FLASH"},
    };
    for (const auto& c : cases) {
        // Registering must not hand out a fresh key here.
        EXPECT_EQ(Ov_Register_Slot_Name(c.name), c.key) << c.name;
        EXPECT_STREQ(Ov_Get_Slot_Name(c.key), c.name);
    }
}

}  // namespace
