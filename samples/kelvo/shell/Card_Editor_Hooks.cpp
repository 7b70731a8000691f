#include "shell/Card_Editor_Hooks.h"

namespace {

void No_Editor(const Ov_Object&) {}
void No_Editors() {}

}  // namespace

Card_Editor_Procedures card_editor_procedures{No_Editor, No_Editor, No_Editors};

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
