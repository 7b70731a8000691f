#pragma once

// The ways the shell reaches the card and deck editor, a library above it
// (object_types/card_editor). Each is a hook whose default does nothing; the editor's module
// installs its procedures when the toolkit starts and puts the defaults back when it stops.

#include "objects/Ov_Object.h"

using Card_Editor_Procedure = void(const Ov_Object& card_or_deck);
using Hide_Card_Editors_Procedure = void();

struct Card_Editor_Procedures {
    Card_Editor_Procedure* open_card_editor;
    Card_Editor_Procedure* open_deck_editor;
    Hide_Card_Editors_Procedure* hide_all_card_editors;
};

// The installed procedures; the defaults do nothing.
extern Card_Editor_Procedures card_editor_procedures;

// Opens (or raises) the card editor on the card.
void open_card_editor(const Ov_Object& card);
// Opens (or raises) the deck editor on the deck.
void open_deck_editor(const Ov_Object& deck);
// Hides every open card and deck editor (New and Open do, before the drawing changes).
void hide_all_card_editors();

// The start-up builds the card editor with the editor's undo handler, menu bar, behaviour
// control and the colour and guide dialogs; the shut-down takes it down. Both hooks do
// nothing until the card editor installs its procedures.
using Init_Card_Editor_Procedure = void(const Ov_Object& undo_handler, const Ov_Object& menubar,
                                        const Ov_Object& behavior_control, const Ov_Object& color_dialog,
                                        const Ov_Object& guide_dialog);
using Cleanup_Card_Editor_Procedure = void();
extern Init_Card_Editor_Procedure* init_card_editor_procedure;
extern Cleanup_Card_Editor_Procedure* cleanup_card_editor_procedure;

void init_card_editor(const Ov_Object& undo_handler, const Ov_Object& menubar, const Ov_Object& behavior_control,
                      const Ov_Object& color_dialog, const Ov_Object& guide_dialog);
void cleanup_card_editor();
