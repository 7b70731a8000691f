#pragma once

// Actions and values put into English, for the question that tells the user what an old
// branch of a decision did and what the new one does. The text is a list of fragments, each
// word with its leading blank, so that joining them in order gives the sentence; "," is the
// only fragment without one.

#include "behaviour_data/Context.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Key.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

// The kinds of action the sentences tell apart; their words are action_kind_word's.
enum Action_Kind : int {
    Moving_Kind = 0,
    Recoloring_Kind = 1,
    Checking_Kind = 2,
    Unchecking_Kind = 3,
    Setting_Kind = 4,
    Unsetting_Kind = 5,
    Shuffling_Kind = 6,
    Creating_Kind = 7,
    Deleting_Kind = 8,
    Unnamed_Kind = 9,
};

// " moving", " recoloring", " checking", " unchecking", " setting", " unsetting",
// " shuffling", " creating", " deleting"; " *nyding*" for any other number.
const char* action_kind_word(int kind);

// The kind of the action: a move 0, a shuffle 6, a creation 7, a deletion 8. A property
// change by the property its SLOT_FOR_VALUE names: a fill or line style 1; VALUE by the
// object it changes (OBJECT_MODIFIED computed in the Context, the first item of a list) and
// the value it gives it (VALUE computed with that object current): a check box 2 when set,
// 3 when cleared, a deck 4, a radio button or number field 4 when set (non-zero), 5
// when cleared. Anything else,
// a VALUE change without an object among them, 9.
int action_kind(const Context& context, const Ov_Object& action);

// Appends the actions of the list to the result, each decision (a Choice_Command) replaced by
// the flattening of the alternative its BRANCH names (nothing when BRANCH names none).
void flatten_actions(const Ov_Value_List& actions, Ov_Value_List& result);

// What actions change things to, with the property they change (0 when none).
struct Action_Target {
    Ov_Value value;
    Ov_Slot_Key key = Ov_Slot_Key{};
};

// The property change's key (SLOT_FOR_VALUE) and its VALUE computed in the Context, no value
// when that gives a list; no value and 0 for any other action.
Action_Target property_change_target(const Context& context, const Ov_Object& action);

// Appends the places the move gives its objects: OBJECT_MODIFIED computed in the Context,
// then for each object of it (or the single object) VALUE computed with that object current;
// a list result item by item, any other result as one item.
void move_locations(const Context& context, const Ov_Object& action, Ov_Value_List& result);

// The one target all the actions share. When the first action is exactly a move, every
// action must be a move, and the target is the list of all their locations. Otherwise every
// action must have the first one's prototype and the same property change target. Any
// action that does not fit gives no value.
Action_Target common_action_target(const Context& context, const Ov_Value_List& actions);

// The value in words: a style by describe_style, an int or long as " " and its number (two
// pieces), a bool as " true" or " false", any other set value (not zero, not null)
// " *NDY*"; a value not set as " clear" for a fill style, " no line" for a line style,
// " *NDY*" otherwise.
Ov_Value_List describe_value_in_english(const Ov_Value& value, Ov_Slot_Key key);

// The words of a value in a question, as text pieces: a list by its distinct items joined
// with "," and ", and" (" empty list" when empty); another value as
// describe_value_in_english words it.
Ov_Value_List value_words(const Ov_Value& value, Ov_Slot_Key key);

// What the actions do, in words: " doing nothing" on the first side and " not doing that" on
// the other for no actions (also when the list holds only decisions whose alternative is
// empty); else the kinds' words (one, "a and b", or "a, b, ..., and z"), the objects' words
// (" an object" or " objects" for a creation on the first side, " something" without
// objects, else " the", the colour word, " marked" and " object" or " objects") and, for one
// kind acting on objects, the target: the locations of moves (" to the", " location" or
// " locations", " marked in green" on the first side, which also shows them: CONTEXT_OBJECTS
// of the dialog and command objects, when valid, become the locations), or " to" and the
// value's words.
Ov_Value_List describe_actions_in_english(const Context& context, const Ov_Value_List& actions,
                                          const char* color_word, bool first_side, const Ov_Value_List& objects,
                                          const Ov_Object& dialog, const Ov_Object& command);
