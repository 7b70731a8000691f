/*
 * Passes the shell's calls on the card and deck editors through replaceable function pointers.
 * They start out on empty functions, so a call made before an editor is installed does nothing.
 */
#include "shell/Card_Editor_Hooks.h"

namespace {

void No_Editor(const Ov_Object&) {}
void No_Editors() {}
void No_Card_Editor(const Ov_Object&, const Ov_Object&, const Ov_Object&, const Ov_Object&, const Ov_Object&) {}

}  // namespace

// The entries follow the member order of Card_Editor_Procedures. The callers below do not test for
// null, so code that removes an editor must put a function back, not a null pointer.
Card_Editor_Procedures card_editor_procedures{No_Editor, No_Editor, No_Editors};
Init_Card_Editor_Procedure* init_card_editor_procedure = No_Card_Editor;
Cleanup_Card_Editor_Procedure* cleanup_card_editor_procedure = No_Editors;

void open_card_editor(const Ov_Object& card)
{
    card_editor_procedures.open_card_editor(card);
}

void open_deck_editor(const Ov_Object& deck)
{
    card_editor_procedures.open_deck_editor(deck);
}

void hide_all_card_editors()
{
    card_editor_procedures.hide_all_card_editors();
}

void init_card_editor(const Ov_Object& undo_handler, const Ov_Object& menubar, const Ov_Object& behavior_control,
                      const Ov_Object& color_dialog, const Ov_Object& guide_dialog)
{
    init_card_editor_procedure(undo_handler, menubar, behavior_control, color_dialog, guide_dialog);
}

void cleanup_card_editor()
{
    cleanup_card_editor_procedure();
}
