#pragma once

// The pools of card and deck editor windows: the windows on the screen (open_card_editors)
// and the hidden ones kept for reuse (hidden_card_editors); a window is never destroyed while
// the editor runs. An editor window edits one card view at a time, put into its drawing
// holder; its OPERATES_ON (the deck) makes it a deck editor.

#include <vector>

#include "objects/Ov_Object.h"
#include "objects/Ov_Value_List.h"

// The editor windows on the screen, in the order they were opened, and the hidden ones.
const std::vector<Ov_Object>& open_card_editors();
const std::vector<Ov_Object>& hidden_card_editors();

// Opens (or raises) an editor on the card: the open editor that shows it is raised; a card
// of a deck goes to the open editor of its deck, or else to a new deck editor; a lone card
// gets a card editor. The shell's open_card_editor reaches it.
void open_card_in_editor(const Ov_Object& card);
// Opens the editor of the deck on its first card, unless an open editor shows the deck (that
// one is raised). The shell's open_deck_editor reaches it.
void open_deck_in_editor(const Ov_Object& deck);
// Hides every open editor. The shell's hide_all_card_editors reaches it.
void hide_open_card_editors();

// Whether an open editor's OPERATES_ON or SELECTED is the object: the first such window is
// switched to the card when the card is valid, raised, and true answered.
bool card_editor_is_open(const Ov_Object& object, const Ov_Object& card);
// The first open editor of the deck, or the null object.
Ov_Object find_deck_editor(const Ov_Object& deck);
// Takes a hidden window (or makes one), sets it to the deck and the card, shows the card's
// view in it, joins its selection to the main menu bar's, and puts it on the screen, centred
// (at 0 where the screen is smaller than the window). Gives back the window.
Ov_Object open_editor_window(const Ov_Object& card, const Ov_Object& deck);
// Shows the card (or, for the null object, no card) in the window instead of its current one,
// and empties its selection.
void show_card_in_editor(const Ov_Object& window, const Ov_Object& card);
// Takes the window off the screen, empties its deck, card and view, and keeps it for reuse.
void hide_editor(const Ov_Object& window);

// The deck's cards: the FLIP_BOOK_PARTS of its flip book (with dependencies), or a list
// without data when it has none.
Ov_Value_List deck_cards(const Ov_Object& deck);
// The deck holding the card (the card's owner is a flip book inside a deck), or the null object.
Ov_Object deck_of_card(const Ov_Object& card);
// The first card among the deck's cards, or the null object.
Ov_Object first_card_of(const Ov_Object& deck);

// Destroys every editor window of both pools and empties them (the shut-down).
void destroy_card_editor_windows();
