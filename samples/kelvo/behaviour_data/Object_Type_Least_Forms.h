#pragma once

// Least form until the object types land: the deck, card, card-view and picture prototypes,
// which the descriptions need first (a deck is located, and searched, through its flip book;
// top cards and group membership test for decks, cards and card views; a virtual deck tells
// pictures from other bitmaps). The object types' module fills the handles with its real
// prototypes at start-up. Also the progress bar's operations with their nesting count, which
// the learner calls and suspends while it searches for predicates, and the hook through which
// the object types give them a window.

#include <cstdint>

#include "objects/Ov_Object.h"

// The deck prototype: an Ov_Group whose VALUE is the current card's index, with a
// VALUE_TAMER slot (no value), FLASH_ACTIVE (false: whether it flashes when shuffled), and whose FLIP_BOOK part, an Ov_Flip_Book_Group, holds the cards and stands for the deck's place and
// parts. Null until Make_Deck_Prototype.
extern Ov_Object Deck_Proto;

// Makes Deck_Proto, named "Deck_Proto", unless it exists; its flip book is ACTIVE (it shows
// the deck's cards). The graphics prototypes must have been made.
void Make_Deck_Prototype();

// The prototype of picture objects: an instance of Ov_Bitmap named "Image_Proto". Null until
// Make_Image_Prototype.
extern Ov_Object Image_Proto;

// Makes Image_Proto unless it exists. The bitmap prototype must have been made.
void Make_Image_Prototype();

// The card prototype: an Ov_Group whose OPERATES_ON (the null object at first) is the
// object whose GRAPHICAL_PARTS are the card's contents. Null until Make_Card_Prototypes.
extern Ov_Object Card;
// The card-view prototype: an Ov_Group whose VIEWER (the null object at first) is the object
// that shows it. Null until Make_Card_Prototypes.
extern Ov_Object Card_View;

// Makes Card and Card_View, named after their handles, unless they exist. The graphics
// prototypes must have been made.
void Make_Card_Prototypes();

// Whether walking up from `start` meets `target` before any Drawing_Group: through owners,
// and from a card view to the object that shows it (its VIEWER). The object types install
// their own procedure when they land; the least default is that walk.
using Inside_Or_Viewed_By_Procedure = bool(const Ov_Object& start, const Ov_Object& target);
extern Inside_Or_Viewed_By_Procedure* is_inside_or_viewed_by_procedure;
bool is_inside_or_viewed_by(const Ov_Object& start, const Ov_Object& target);
bool least_is_inside_or_viewed_by(const Ov_Object& start, const Ov_Object& target);

// The SELECTION_WIDGET of the object or of its nearest owner that holds a valid one; the null
// object when none does. The object types install their procedure when they make their
// prototypes; until then the least default answers the null object.
using Find_Selection_Widget_Procedure = Ov_Object(const Ov_Object& object);
extern Find_Selection_Widget_Procedure* find_selection_widget_procedure;
Ov_Object find_selection_widget(const Ov_Object& object);

// The progress bar's nesting count, which the six operations below keep: showing raises the
// count and hiding lowers it; only the outermost show and hide (count 0 before the show, 1
// at the hide) reach the window. A suspended bar has the count 2, so that nested shows and
// hides do nothing visible, until it is restored. The bar is at top level when the count is
// 1. Until the object types install the window (progress_bar_window), the operations keep
// the count only and touch no window.
void show_progress_bar(std::int32_t total);
// Lowers the count (never below 0) and gives the new count; the outermost hide hides the
// window.
std::int32_t hide_progress_bar();
// Sets the count to 2 and gives the count it had.
std::int32_t suspend_progress_bar();
void restore_progress_bar(std::int32_t count);
bool progress_bar_at_top_level();
// Hands the remaining count to the window, which fills its bar (never emptying it).
void update_progress_bar(std::int32_t remaining);
// What the operations keep, for checks: the nesting count and the last remaining count.
std::int32_t progress_bar_nesting();
std::int32_t progress_bar_remaining();

// The window side of the progress bar, which the object types install when they build the
// "Working..." window and take out when they destroy it; no window while null.
struct Progress_Bar_Window {
    void (*show)(std::int32_t total);       // the outermost show
    void (*update)(std::int32_t remaining);  // every update
    void (*hide)();                          // the outermost hide
};
extern const Progress_Bar_Window* progress_bar_window;

// The progress bar suspended for the life of the scope (while nested work would show it),
// restored on every way out.
class Suspended_Progress_Bar {
public:
    Suspended_Progress_Bar() : saved(suspend_progress_bar()) {}
    ~Suspended_Progress_Bar() { restore_progress_bar(saved); }
    Suspended_Progress_Bar(const Suspended_Progress_Bar&) = delete;
    Suspended_Progress_Bar& operator=(const Suspended_Progress_Bar&) = delete;

private:
    std::int32_t saved;
};
