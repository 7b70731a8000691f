/*
 * Holds the shared prototype handles, two replaceable procedures and the progress bar's state.
 * Each Make function fills only handles that are still null, so repeated calls are harmless and
 * prototypes already installed stay. The is_inside_or_viewed_by and find_selection_widget calls go
 * through procedure pointers that start at the defaults here. The progress operations share one
 * nesting count, which decides when show and hide reach the window.
 */
#include "behaviour_data/Object_Type_Least_Forms.h"

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Editor_Services.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "graphics/Ov_Bitmap.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

Ov_Object Deck_Proto;
Ov_Object Image_Proto;
Ov_Object Card;
Ov_Object Card_View;

void Make_Deck_Prototype()
{
    if (Deck_Proto.Is_Valid())
        return;
    Deck_Proto = Ov_Group.Create("Deck_Proto");
    Deck_Proto.Add(Ov_VALUE, 0).Add(VALUE_TAMER, Ov_No_Value).Add(FLASH_ACTIVE, false);
    Ov_Object flip_book = Ov_Flip_Book_Group.Create();
    flip_book.Add(Ov_ACTIVE, true);
    Deck_Proto.Add_Part(FLIP_BOOK, flip_book);
}

void Make_Card_Prototypes()
{
    // The two handles are tested separately, so one that is already filled is kept while the other
    // is made.
    if (!Card.Is_Valid()) {
        Card = Ov_Group.Create("Card");
        Card.Add(Ov_OPERATES_ON, Ov_Object());
    }
    if (!Card_View.Is_Valid()) {
        Card_View = Ov_Group.Create("Card_View");
        Card_View.Add(VIEWER, Ov_Object());
    }
}

void Make_Image_Prototype()
{
    if (!Image_Proto.Is_Valid())
        Image_Proto = Ov_Bitmap.Create("Image_Proto");
}

bool least_is_inside_or_viewed_by(const Ov_Object& start, const Ov_Object& target)
{
    for (Ov_Object step = start; step.Is_Valid();) {
        // Equality is tested before the Drawing_Group stop, so a target that is itself a drawing
        // group is still found. A null start or a null VIEWER ends the walk with false.
        if (step == target)
            return true;
        if (Card_View.Is_Valid() && step.Is_Instance_Of(Card_View))
            step = Ov_Object(step.Get(VIEWER, Ov_GET_ERROR_VALUE | Ov_GET_ZERO));
        else if (Drawing_Group.Is_Valid() && step.Is_Instance_Of(Drawing_Group))
            return false;
        else
            step = step.Get_Owner(Ov_GET_ERROR_VALUE);
    }
    return false;
}

// The pointer is called without a null test, so a replacement must be a real procedure.
Inside_Or_Viewed_By_Procedure* is_inside_or_viewed_by_procedure = least_is_inside_or_viewed_by;

bool is_inside_or_viewed_by(const Ov_Object& start, const Ov_Object& target)
{
    return is_inside_or_viewed_by_procedure(start, target);
}

namespace {

Ov_Object No_Selection_Widget(const Ov_Object&)
{
    return Ov_Object();
}

}  // namespace

Find_Selection_Widget_Procedure* find_selection_widget_procedure = No_Selection_Widget;

Ov_Object find_selection_widget(const Ov_Object& object)
{
    return find_selection_widget_procedure(object);
}

namespace {

std::int32_t progress_nesting = 0;
std::int32_t progress_remaining = 0;

}  // namespace

const Progress_Bar_Window* progress_bar_window = nullptr;

void show_progress_bar(std::int32_t total)
{
    // A nested show also overwrites the remaining count, though the window is not told.
    progress_remaining = total;
    if (progress_nesting++ == 0 && progress_bar_window)
        progress_bar_window->show(total);
}

std::int32_t hide_progress_bar()
{
    if (progress_nesting == 1 && progress_bar_window)
        progress_bar_window->hide();
    // A hide without its show leaves the count at 0, so that the next show still shows.
    if (progress_nesting > 0)
        --progress_nesting;
    return progress_nesting;
}

std::int32_t suspend_progress_bar()
{
    std::int32_t saved = progress_nesting;
    // From 2, a nested show gives 3 and its hide 2 again, so neither meets the 0 or 1 that reaches
    // the window. Updates are still passed on.
    progress_nesting = 2;
    return saved;
}

void restore_progress_bar(std::int32_t count)
{
    progress_nesting = count;
}

bool progress_bar_at_top_level()
{
    return progress_nesting == 1;
}

void update_progress_bar(std::int32_t remaining)
{
    progress_remaining = remaining;
    if (progress_bar_window)
        progress_bar_window->update(remaining);
}

std::int32_t progress_bar_nesting()
{
    return progress_nesting;
}

std::int32_t progress_bar_remaining()
{
    return progress_remaining;
}
