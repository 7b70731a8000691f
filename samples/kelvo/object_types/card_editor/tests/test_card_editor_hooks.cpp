/*
 * Compares the shell's hook pointers with the card editor's own functions. Nothing here sets them,
 * so the test relies on the environment in started_toolkit.cpp having started the toolkit with the
 * editor's module.
 */
#include <gtest/gtest.h>

#include "object_types/card_editor/Card_Editor_Pools.h"
#include "object_types/card_editor/Card_Editor_Window.h"
#include "shell/Card_Editor_Hooks.h"

namespace {

TEST(Card_Editor_Hooks, TheStartedModuleInstallsTheEditorsProceduresIntoTheShellsHooks)
{
    EXPECT_EQ(init_card_editor_procedure, &init_card_editor_window);
    EXPECT_EQ(cleanup_card_editor_procedure, &cleanup_card_editor_window);
    EXPECT_EQ(card_editor_procedures.open_card_editor, &open_card_in_editor);
    EXPECT_EQ(card_editor_procedures.open_deck_editor, &open_deck_in_editor);
    EXPECT_EQ(card_editor_procedures.hide_all_card_editors, &hide_open_card_editors);
}

}  // namespace
