/*
 * Puts a branch's actions into sentence fragments. describe_actions_in_english drives the rest: it
 * flattens nested decisions, gives each action a kind, joins the distinct kinds' words, names the
 * objects and, when there is one kind, adds the target the actions share. Kinds and move locations
 * are computed in a copy of the Context with the changed object current, while a property change's
 * target is computed in the Context as given. Nothing is kept here between calls; the one effect
 * besides the returned words is that move locations are stored on the dialog and command objects.
 */
#include "behaviour_data/Object_Type_Services.h"
#include "descriptions/English_Rendering.h"

#include <string>
#include <vector>

#include "events/Event_Prototypes.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Key_Holder.h"
#include "behaviour_data/List_Set_Operations.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "object_types/base/Style_Naming.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Slot_Data.h"
#include "objects/Ov_Type_Tags.h"
#include "platform_windows/Ov_Style.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Text_Widgets.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// The first object a computed value stands for: the value's object, or a list's first item
// when that is one; the null object otherwise.
Ov_Object First_Object(const Ov_Value& value)
{
    // The length is tested before Get_First, so an empty list gives the null object without its
    // first item being read.
    if (Ov_Value_List::Holds_Type(value)) {
        Ov_Value_List list(value);
        return list.Length() > 0 && Ov_Object::Holds_Type(list.Get_First()) ? Ov_Object(list.Get_First()) : Ov_Object();
    }
    return Ov_Object::Holds_Type(value) ? Ov_Object(value) : Ov_Object();
}

// The value the action's VALUE computes to with the object current.
Ov_Value Value_For(const Context& context, const Ov_Object& action, const Ov_Object& object)
{
    // The object is made current in a copy, so the caller's Context keeps its own current object.
    Context current = context;
    current.Set_Current_Object(object);
    return current.Compute(action.Get_Without_Error(Ov_VALUE));
}

// The key in the action's SLOT_FOR_VALUE. A slot that holds no Key_Holder gives the default key,
// which stands for no property, as in Action_Target.
Ov_Slot_Key Changed_Slot(const Ov_Object& action)
{
    Ov_Value holder = action.Get_Without_Error(Ov_SLOT_FOR_VALUE);
    return Key_Holder::Holds_Type(holder) ? Key_Holder(holder).Get_Key() : Ov_Slot_Key{};
}

// Whether a widget's value counts as set; no value counts as cleared.
bool Is_Set(const Ov_Value& value)
{
    // Has_Value comes first, so a missing value is not converted to bool.
    return value.Has_Value() && static_cast<bool>(value);
}

// Names a VALUE change by the widget it lands on. When the action changes several objects, the
// first one speaks for all of them.
int Value_Change_Kind(const Context& context, const Ov_Object& action)
{
    Ov_Object target = First_Object(context.Compute(action.Get_Without_Error(Ov_OBJECT_MODIFIED)));
    if (!target.Is_Valid())
        return Unnamed_Kind;
    Ov_Value value = Value_For(context, action, target);
    if (Is_Instance_Of_Prototype(target, Checkbox))
        return Is_Set(value) ? Checking_Kind : Unchecking_Kind;
    // A deck is not asked whether its value is set: 0 on a deck is still a setting, while 0 on a
    // number field is an unsetting.
    if (Is_Instance_Of_Prototype(target, Deck_Proto))
        return Setting_Kind;
    if (Is_Instance_Of_Prototype(target, Radio_Button) || Is_Instance_Of_Prototype(target, Ov_Number_Input_Widget))
        return Is_Set(value) ? Setting_Kind : Unsetting_Kind;
    return Unnamed_Kind;
}

// Looks only at whether the value is a list; the items are not checked.
bool Is_Object_List(const Ov_Value& value)
{
    return Ov_Value_List::Holds_Type(value);
}

// The word that joins item n (from 1) of `count` to the items before it: "a and b", or
// "a, b, ..., and z".
const char* Joining_Word(std::int32_t n, std::int32_t count)
{
    // Two items take no comma. With four items, n = 1 and n = 2 give "," and n = 3 gives ", and".
    // Callers skip n = 0, which has nothing before it.
    if (count == 2)
        return " and";
    return n == count - 1 ? ", and" : ",";
}

}  // namespace

const char* action_kind_word(int kind)
{
    // Indexed by the numbers of Action_Kind, so the words must stay in the enum's order.
    // Unnamed_Kind is 9, just past the last word, and so gets the fallback.
    static const char* const words[] = {" moving",    " recoloring", " checking", " unchecking", " setting",
                                        " unsetting", " shuffling",  " creating", " deleting"};
    return kind >= 0 && kind < int(std::size(words)) ? words[kind] : " *nyding*";
}

int action_kind(const Context& context, const Ov_Object& action)
{
    if (Is_Instance_Of_Prototype(action, Move_Grow_Action))
        return Moving_Kind;
    if (Is_Instance_Of_Prototype(action, Shuffle_Action))
        return Shuffling_Kind;
    if (Is_Instance_Of_Prototype(action, Create_Object_Action))
        return Creating_Kind;
    if (Is_Instance_Of_Prototype(action, Delete_Object_Action))
        return Deleting_Kind;
    if (!Is_Instance_Of_Prototype(action, Change_Property_Action))
        return Unnamed_Kind;
    // Only property changes get this far; the changed slot decides, and just a VALUE change needs
    // the Context.
    Ov_Slot_Key key = Changed_Slot(action);
    if (key == Ov_FILL_STYLE || key == Ov_LINE_STYLE)
        return Recoloring_Kind;
    if (key == Ov_VALUE)
        return Value_Change_Kind(context, action);
    return Unnamed_Kind;
}

void flatten_actions(const Ov_Value_List& actions, Ov_Value_List& result)
{
    // Walking moves a position held in the handle, so the const list is walked through a handle of
    // its own.
    Ov_Value_List walk = actions;
    for (walk.Start(); !walk.Past_Last(); walk.Next()) {
        const Ov_Value& item = walk.Get();
        // Whatever is not a decision passes through unchanged, even an item that is no object;
        // describe_actions_in_english counts such an item as Unnamed_Kind.
        if (!Holds_Instance_Of(item, Choice_Command)) {
            result.Add(item);
            continue;
        }
        Ov_Object decision(item);
        Ov_Value alternatives = decision.Get_Without_Error(ALL_ACTIONS);
        if (!Ov_Value_List::Holds_Type(alternatives))
            continue;
        Ov_Value_List all(alternatives);
        // BRANCH counts from 0: with three alternatives, 0 to 2 are followed, while -1 or 3 adds
        // nothing. The recursion unfolds decisions inside the chosen alternative in their place,
        // so the order of the actions is kept.
        std::int32_t branch = Ov_Int_Or_Zero(decision.Get_Without_Error(BRANCH));
        if (branch >= 0 && branch < all.Length() && Ov_Value_List::Holds_Type(all.Get_Nth(branch)))
            flatten_actions(Ov_Value_List(all.Get_Nth(branch)), result);
    }
}

Action_Target property_change_target(const Context& context, const Ov_Object& action)
{
    if (!Is_Instance_Of_Prototype(action, Change_Property_Action))
        return {};
    Ov_Value value = context.Compute(action.Get_Without_Error(Ov_VALUE));
    // A list must not leave here as a value, because describe_actions_in_english takes a list
    // target for the locations of moves. The key is still returned.
    if (Is_Object_List(value))
        value = Ov_Value();
    return {value, Changed_Slot(action)};
}

void move_locations(const Context& context, const Ov_Object& action, Ov_Value_List& result)
{
    // A list of locations is spread out rather than nested, so that the result's length is the
    // number of places, which later decides between " location" and " locations".
    auto append = [&](const Ov_Object& object) {
        Ov_Value location = Value_For(context, action, object);
        if (Ov_Value_List::Holds_Type(location))
            result.Append(Ov_Value_List(location));
        else
            result.Add(location);
    };
    Ov_Value modified = context.Compute(action.Get_Without_Error(Ov_OBJECT_MODIFIED));
    if (Ov_Value_List::Holds_Type(modified)) {
        Ov_Value_List objects(modified);
        // An item that is no object still gets its turn, with the null object current, so VALUE is
        // computed once for each item.
        for (objects.Start(); !objects.Past_Last(); objects.Next())
            append(Ov_Object::Holds_Type(objects.Get()) ? Ov_Object(objects.Get()) : Ov_Object());
    } else {
        append(Ov_Object::Holds_Type(modified) ? Ov_Object(modified) : Ov_Object());
    }
}

Action_Target common_action_target(const Context& context, const Ov_Value_List& actions)
{
    Ov_Value_List walk = actions;
    walk.Start();
    if (walk.Past_Last() || !Ov_Object::Holds_Type(walk.Get()))
        return {};
    Ov_Object first(walk.Get());
    // Only an exact move as the first action opens this path, though the later ones may be
    // instances derived from it. The loop has no Start of its own: it goes on from the first
    // action, whose locations must be included.
    if (first.Get_Prototype() == Move_Grow_Action) {
        Ov_Value_List locations = Ov_Value_List::New_Empty_List();
        for (; !walk.Past_Last(); walk.Next()) {
            if (!Holds_Instance_Of(walk.Get(), Move_Grow_Action))
                return {};
            move_locations(context, Ov_Object(walk.Get()), locations);
        }
        return {Ov_Value(locations.To_Wrapper()), Ov_Slot_Key{}};
    }
    // The first action's target is the measure for the others, so the loop begins with Next.
    // Actions that are no property changes, such as two deletions, agree on an empty target, and
    // no target words follow.
    Action_Target target = property_change_target(context, first);
    for (walk.Next(); !walk.Past_Last(); walk.Next()) {
        if (!Ov_Object::Holds_Type(walk.Get()))
            return {};
        Ov_Object action(walk.Get());
        if (action.Get_Prototype() != first.Get_Prototype())
            return {};
        Action_Target other = property_change_target(context, action);
        if (other.key != target.key || !(other.value == target.value))
            return {};
    }
    return target;
}

Ov_Value_List describe_value_in_english(const Ov_Value& value, Ov_Slot_Key key)
{
    if (Ov_Style::Holds_Type(value))
        return describe_style(Ov_Style(value));
    Ov_Value_List words;
    Ov_ID_Tag tag = value.Get_Tag();
    // Numbers and bools are worded before the test for an unset value, so an int 0 under
    // Ov_FILL_STYLE reads " 0" and not " clear".
    if (tag == Ov_INT_TAG || tag == Ov_LONG_TAG)
        words.Add(" ").Add(std::to_string(long(value)).c_str());
    else if (tag == Ov_BOOL_TAG)
        words.Add(static_cast<bool>(value) ? " true" : " false");
    else if (value.Has_Value() && value.Get_Payload() != 0)
        words.Add(" *NDY*");
    else if (key == Ov_FILL_STYLE)
        words.Add(" clear");
    else if (key == Ov_LINE_STYLE)
        words.Add(" no line");
    else
        words.Add(" *NDY*");
    return words;
}

Ov_Value_List value_words(const Ov_Value& value, Ov_Slot_Key key)
{
    if (!Ov_Value_List::Holds_Type(value))
        return describe_value_in_english(value, key);
    Ov_Value_List pieces = Ov_Value_List::New_Empty_List();
    // Duplicates go before the count is taken, since the joining words depend on it: 1, 1, 2
    // counts as two items and reads " 1 and 2", not " 1, 1, and 2".
    Ov_Value_List distinct = Ov_List_In(value);
    List_Remove_Duplicates(distinct);
    const std::vector<Ov_Value> items = Ov_Items_In(distinct);
    if (items.empty()) {
        pieces.Add(Ov_Value(" empty list"));
        return pieces;
    }
    const auto count = static_cast<std::int32_t>(items.size());
    for (std::int32_t n = 0; n < count; ++n) {
        if (n > 0)
            pieces.Add(Ov_Value(Joining_Word(n, count)));
        // An item that is itself a list is worded by the same rules, with its own joining words.
        pieces.Append(value_words(items[n], key));
    }
    return pieces;
}

Ov_Value_List describe_actions_in_english(const Context& context, const Ov_Value_List& actions,
                                          const char* color_word, bool first_side, const Ov_Value_List& objects,
                                          const Ov_Object& dialog, const Ov_Object& command)
{
    bool plural = objects.Length() > 1;
    // Kinds and target are both taken from the flattened list, so a decision counts only through
    // the actions of its chosen alternative.
    Ov_Value_List flat = Ov_Value_List::New_Empty_List();
    flatten_actions(actions, flat);
    Ov_Value_List kinds = Ov_Value_List::New_Empty_List();
    for (flat.Start(); !flat.Past_Last(); flat.Next())
        kinds.Add(Ov_Object::Holds_Type(flat.Get()) ? action_kind(context, Ov_Object(flat.Get())) : int(Unnamed_Kind));
    // Three moves and a deletion leave two kinds and read " moving and deleting" or the reverse,
    // by the order kept.
    List_Remove_Duplicates(kinds);

    Ov_Value_List words;
    // A list of decisions whose alternatives hold nothing does nothing, as an empty list.
    const std::int32_t count = kinds.Length();
    if (count == 0) {
        words.Add(first_side ? " doing nothing" : " not doing that");
        return words;
    }

    for (std::int32_t n = 0; n < count; ++n) {
        if (n > 0)
            words.Add(Joining_Word(n, count));
        words.Add(action_kind_word(int(kinds.Get_Nth(n))));
    }

    // This test comes before the one for no objects, so a creation on the first side says " an
    // object" even when the list of objects is empty.
    if (first_side && count == 1 && int(kinds.Get_First()) == Creating_Kind) {
        words.Add(plural ? " objects" : " an object");
    } else if (objects.Length() == 0) {
        words.Add(" something");
    } else {
        words.Add(" the");
        // The colour word is added as it is, so it must bring its own leading blank.
        words.Add(color_word);
        words.Add(" marked");
        words.Add(plural ? " objects" : " object");
    }

    // Several kinds have no single target to name, so the sentence ends with the objects.
    if (count != 1 || objects.Length() == 0)
        return words;
    Action_Target target = common_action_target(context, flat);
    if (Ov_Value_List::Holds_Type(target.value)) {
        Ov_Value_List locations(target.value);
        // From here on plural counts locations, not objects. Equal locations are not merged, so
        // two objects moved to one place still give " locations".
        plural = locations.Length() > 1;
        if (first_side) {
            words.Add(" to the");
            words.Add(plural ? " locations" : " location");
            words.Add(" marked in green");
            for (const Ov_Object* shown : {&dialog, &command})
                if (shown->Is_Valid())
                    Ov_Object(*shown).Set(CONTEXT_OBJECTS, target.value, Ov_SET_MAY_CREATE);
        }
    } else if (target.value.Has_Value()) {
        // Reached only with a shared value that is no list; when the actions disagree there is no
        // value and nothing is added.
        words.Add(" to");
        words.Append(describe_value_in_english(target.value, target.key));
    }
    return words;
}
