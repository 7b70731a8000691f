/*
 * Connects the card editor to the shell by swapping function pointers: starting saves the shell's
 * current hooks and installs the pool and window functions, stopping puts the saved ones back.
 */
#include "object_types/card_editor/Card_Editor_Module.h"

#include "object_types/card_editor/Card_Editor_Pools.h"
#include "object_types/card_editor/Card_Editor_Window.h"
#include "objects/Ov_Module_Init_Entry.h"
#include "shell/Card_Editor_Hooks.h"

namespace {

Card_Editor_Procedures saved_procedures{};
// Also the sign that the hooks are installed: Card_Editor_Cleanup does nothing while it is null.
Init_Card_Editor_Procedure* saved_init = nullptr;
Cleanup_Card_Editor_Procedure* saved_cleanup = nullptr;

void Card_Editor_Initialize()
{
    // The old hooks must be saved before the assignments below overwrite them.
    saved_procedures = card_editor_procedures;
    saved_init = init_card_editor_procedure;
    saved_cleanup = cleanup_card_editor_procedure;
    card_editor_procedures = {open_card_in_editor, open_deck_in_editor, hide_open_card_editors};
    init_card_editor_procedure = init_card_editor_window;
    cleanup_card_editor_procedure = cleanup_card_editor_window;
}

void Card_Editor_Cleanup()
{
    if (!saved_init)
        return;
    card_editor_procedures = saved_procedures;
    init_card_editor_procedure = saved_init;
    cleanup_card_editor_procedure = saved_cleanup;
    // Cleared so that a second clean-up leaves the hooks alone.
    saved_init = nullptr;
}

}  // namespace

// After every toolkit module: the hooks are the program's, not the toolkit's.
Ov_Module_Init_Entry* const Card_Editor_Module =
    new Ov_Module_Init_Entry("Card_Editor", Card_Editor_Initialize, 20.0f, Card_Editor_Cleanup);
