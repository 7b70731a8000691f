// The event and action prototypes: their slots and methods, inherited defaults, the method
// types' checks, the generic and eleven-piece questions, and the actions' saved forms,
// the older property-change form included.

#include <string>
#include <vector>

#include "Event_Test.h"
#include "behaviour_data/Key_Holder.h"
#include "descriptions/geometry/Point_Name.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_String.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

using namespace event_test;

using Prototype_Test = Event_Test;

// Gives a question's piece as plain text, so that it can be joined and compared with the wording
// the tests expect.
std::string Text_Of(const Ov_Value& piece)
{
    // The characters are copied into a std::string before the temporary Ov_String goes, so the
    // result never points into it.
    return static_cast<const char*>(Ov_String(piece));
}

// Printing makes unlike slots comparable as text: a method slot prints as its wrapper's name, such
// as "move_grow_do", and labels and key lists are compared with an expected value printed the same
// way.
std::string Slot_Print(const Ov_Object& object, Ov_Slot_Key key)
{
    return Printed(object.Get(key, Ov_GET_ERROR_VALUE));
}

// Walks one table with a row for each action kind. The checks go through printed text, so renaming
// a method wrapper or reordering a slot list fails here even when behaviour stays the same.
TEST_F(Prototype_Test, EveryActionKindHasItsLabelMethodsSlotListsAndSaveName)
{
    // The kind is held by pointer to the shared prototype variable, and a null save_name means
    // that the saved form is not looked at for that row.
    struct Row {
        Ov_Object* kind;
        const char* name;
        const char* label;
        // DO, UNDO, REDO, STOP, RESTORE, HISTORY, DIALOG
        std::vector<const char*> methods;
        // The three lists are separate because they can differ: Change_Property_Action prints and
        // saves Ov_SLOT_FOR_VALUE but leaves it out of its description slots. The order of keys
        // counts, since the lists are compared as printed.
        Ov_Value description_slots, print_slots, saved_slots;
        const char* save_name;
    };
    const Ov_Slot_Key M = Ov_OBJECT_MODIFIED, V = Ov_VALUE;
    // The last row is the common prototype itself. A kind that shows the same method as that row,
    // such as Move_Z_Order_Action with no_stop, no_restore, no_history and temp_value, has the
    // default behaviour for that step.
    const std::vector<Row> rows = {
        {&Create_Object_Action, "Create_Object_Action", "Create",
         {"create_object_do", "nothing_do", "nothing_do", "create_object_stop", "create_object_restore",
          "create_object_history", "create_object_dialog"},
         Keys({Ov_ITEM_PROTOTYPE, Ov_ITEMS}), Keys({Ov_ITEM_PROTOTYPE, Ov_ITEMS}),
         Keys({M, Ov_ITEM_PROTOTYPE, Ov_ITEMS}), "CREATE_OBJECT"},
        {&Delete_Object_Action, "Delete_Object_Action", "Delete",
         {"delete_object_do", "delete_object_undo", "delete_object_redo", "no_stop", "delete_object_restore",
          "delete_object_history", "delete_object_dialog"},
         Keys({M}), Keys({M}), Keys({M}), "DELETE_OBJECT"},
        {&Move_Grow_Action, "Move_Grow_Action", "Move/Grow",
         {"move_grow_do", "move_grow_undo", "move_grow_redo", "move_grow_stop", "move_grow_restore",
          "move_grow_history", "move_grow_dialog"},
         Keys({M, V}), Keys({M, V}), Keys({M, V}), "MOVE_GROW"},
        {&Change_Property_Action, "Change_Property_Action", "Change Property",
         {"change_prop_do", "change_prop_undo", "change_prop_redo", "change_prop_stop", "change_prop_restore",
          "change_prop_history", "change_prop_dialog"},
         Keys({M, V}), Keys({M, Ov_SLOT_FOR_VALUE, V}), Keys({M, Ov_SLOT_FOR_VALUE, V}), "CHANGE_PROPERTY1"},
        {&Reparent_Action, "Reparent_Action", "Reparent",
         {"reparent_do", "reparent_undo", "reparent_redo", "reparent_stop", "reparent_restore", "reparent_history",
          "temp_value"},
         Keys({M, V}), Keys({M, V}), Keys({M, V}), "REPARENT"},
        {&Shuffle_Action, "Shuffle_Action", "Shuffle",
         {"shuffle_do", "shuffle_undo", "shuffle_redo", "no_stop", "shuffle_restore", "shuffle_history",
          "shuffle_dialog"},
         Keys({M}), Keys({M}), Keys({M}), "SHUFFLE"},
        {&Move_Z_Order_Action, "Move_Z_Order_Action", "Move Z Order",
         {"move_z_order_do", "move_z_order_undo", "move_z_order_redo", "no_stop", "no_restore", "no_history",
          "temp_value"},
         Keys({}), Keys({M}), Keys({M}), "MOVE_Z_ORDER"},
        {&Action_Command, "Action_Command", "unlabelled action",
         {"nothing_do", "nothing_do", "nothing_do", "no_stop", "no_restore", "no_history", "temp_value"}, Keys({}),
         Keys({}), Keys({}), nullptr},
    };
    // These keys are paired by position with the names in each row's methods, so both must keep
    // the same order. The loop below counts by this list, so a row with fewer than seven names
    // would be read past its end.
    const std::vector<Ov_Slot_Key> method_slots = {Ov_DO_METHOD,          Ov_UNDO_METHOD,        Ov_REDO_METHOD,
                                                   ACTION_STOP_METHOD,    ACTION_RESTORE_METHOD, ACTION_HISTORY_METHOD,
                                                   DIALOG_METHOD};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Ov_Object& kind = *row.kind;
        // An assertion rather than an expectation, because the checks that follow all read slots
        // through this object.
        ASSERT_TRUE(kind.Is_Valid());
        EXPECT_EQ(Printed(kind), "<" + std::string(row.name) + ">");
        // Action_Command is a row too and cannot be its own prototype, so it passes by the first
        // half; its real prototype is checked after the loop.
        EXPECT_TRUE(kind == Action_Command || kind.Get_Prototype() == Action_Command);
        EXPECT_EQ(Slot_Print(kind, Ov_LABEL), Printed(Ov_Value(row.label)));
        for (std::size_t slot = 0; slot < method_slots.size(); ++slot)
            EXPECT_EQ(Slot_Print(kind, method_slots[slot]), row.methods[slot]) << "method " << slot;
        EXPECT_EQ(Slot_Print(kind, DESCRIPTION_SLOTS), Printed(row.description_slots));
        EXPECT_EQ(Slot_Print(kind, PRINT_SLOTS), Printed(row.print_slots));
        EXPECT_EQ(Slot_Print(kind, SLOTS_TO_SAVE), Printed(row.saved_slots));
        if (row.save_name) {
            Ov_Object action = Made(kind);
            // The text before the name is 21 characters long: 3 for "D0" and its line end, 17 for
            // "Ov_STANDARD_SAVE" and its line end, and 1 for the "P". For "SHUFFLE" the first 28
            // characters are compared, and the slots saved after the name are left to the
            // round-trip test.
            EXPECT_EQ(Saved(Ov_Value_Of(action)).substr(0, 21 + std::string(row.save_name).size()),
                      "D0\nOv_STANDARD_SAVE\nP" + std::string(row.save_name));
        }
    }
    EXPECT_EQ(Action_Command.Get_Prototype(), Ov_Command);
    EXPECT_EQ(Slot_Print(Action_Command, SAVE_OBJECT_METHOD), "Ov_Standard_Save_Object");
}

TEST_F(Prototype_Test, ActionKindsStartWithTheirOwnSlots)
{
    Ov_Value_List stationary(Create_Object_Action.Get(STATIONARY));
    // The length must be right before the loop takes items 0 to 3 by index.
    ASSERT_EQ(stationary.Length(), 4);
    std::vector<Point_Name> expected = {Point_Name::NOT_LEFT, Point_Name::NOT_WIDTH, Point_Name::NOT_TOP,
                                        Point_Name::NOT_HEIGHT};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(stationary.Get_Nth(i), Point_Name_Value(expected[i])) << i;
    EXPECT_EQ(Create_Object_Action.Get(Ov_ITEMS), 0);
    EXPECT_TRUE(Ov_Inter_Location::Holds_Type(Move_Grow_Action.Get(Ov_VALUE)));
    EXPECT_EQ(Change_Property_Action.Get(Ov_SLOT_FOR_VALUE), 0);
    // The tag is compared because no value differs from zero: the slot to change starts as 0,
    // while the new value starts with nothing in it at all.
    EXPECT_EQ(Change_Property_Action.Get(Ov_VALUE).Get_Tag(), Ov_NO_VALUE_TAG);
    EXPECT_EQ(Slot_Print(Shuffle_Action, PRE_EVALUATION_METHOD), "shuffle_evaluate");
    EXPECT_FALSE(Ov_Object(Delete_Object_Action.Get(Ov_SAVED_OLD_OBJECT_OWNER)).Is_Valid());
}

// Each event kind hangs directly from Event_Command, which supplies do, undo and redo; what this
// table checks per kind is the name, label and restore method.
TEST_F(Prototype_Test, EventKindsCarryTheirLabelsAndRestoreMethods)
{
    struct Row {
        Ov_Object* kind;
        const char* name;
        const char* label;
        const char* restore;
    };
    // Property changes and shuffles name the same restore methods as their action kinds, while
    // create, delete and move/grow have restore methods of their own for events.
    const std::vector<Row> rows = {
        {&Trigger_Event, "Trigger_Event", "Trigger", "no_restore"},
        {&Input_Event, "Input_Event", "Input Event", "no_restore"},
        {&Create_Object_Event, "Create_Object_Event", "Create", "create_event_restore"},
        {&Delete_Object_Event, "Delete_Object_Event", "Delete", "delete_event_restore"},
        {&Move_Grow_Event, "Move_Grow_Event", "Move/Grow", "move_grow_event_restore"},
        {&Change_Property_Event, "Change_Property_Event", "Change Property", "change_prop_restore"},
        {&Shuffle_Event, "Shuffle_Event", "Shuffle", "shuffle_restore"},
        {&Move_Z_Order_Event, "Move_Z_Order_Event", "Move Z Order", "no_restore"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Printed(*row.kind), "<" + std::string(row.name) + ">");
        EXPECT_EQ(row.kind->Get_Prototype(), Event_Command);
        EXPECT_EQ(Slot_Print(*row.kind, Ov_LABEL), Printed(Ov_Value(row.label)));
        EXPECT_EQ(Slot_Print(*row.kind, ACTION_RESTORE_METHOD), row.restore);
    }
    EXPECT_EQ(Event_Command.Get_Prototype(), Ov_Command);
    EXPECT_EQ(Slot_Print(Event_Command, Ov_DO_METHOD), "event_do");
    EXPECT_EQ(Slot_Print(Event_Command, Ov_UNDO_METHOD), "event_undo");
    EXPECT_EQ(Slot_Print(Event_Command, Ov_REDO_METHOD), "event_redo");
    EXPECT_EQ(Slot_Print(Move_Grow_Event, OLD_ORDER), Printed(Keys({})));
    EXPECT_EQ(Slot_Print(Delete_Object_Event, MOVED_PARTS), Printed(Keys({})));

    // A fresh event has no behaviour; running it performs nothing and leaves HISTORY empty.
    Ov_Object event = Made(Trigger_Event);
        EXPECT_FALSE(Ov_Object(event.Get(ACTIONS)).Is_Valid());
    EXPECT_EQ(Ov_Value_List(event.Get(HISTORY)).Length(), 0);
    // The method is looked up on the event and called directly, so this also shows that a fresh
    // event can run without ACTIONS or a control having been set.
    Ov_Object_Method run = event.Get(Ov_DO_METHOD);
    run(event);
    EXPECT_EQ(Ov_Value_List(event.Get(HISTORY)).Length(), 0);
}

// The pieces are joined with a bar after each, so the expected texts fix where the question is
// split (three pieces) as well as its wording.
TEST_F(Prototype_Test, TheGenericQuestionIsChosenByTheNewValue)
{
    const std::string object = "TEMP: An object has changed. Please highlight the thing that this |object depends on "
                               "and press Learn. To replace the original |object with the new one, press Replace.|";
    const std::string location = "TEMP: A location has changed. Please highlight the thing that this |location "
                                 "depends on and press Learn. To replace the original |location with the new one, "
                                 "press Replace.|";
    const std::string value = "TEMP: A value has changed. Please highlight the thing that this |value depends on "
                              "and press Learn. To replace the original |value with the new one, press Replace.|";
    Ov_Value a_location(Ov_Inter_Location(false, Ov_Object(), 1, 2, 3, 4, true).To_Wrapper());
    // A list is judged by what it holds: a location beside a 5 still gives the location wording.
    // An empty list has nothing to judge by and gets the value wording, as a plain 7 does.
    const std::vector<std::pair<Ov_Value, std::string>> cases = {
        {Ov_Value_Of(Named("thing")), object},
        {a_location, location},
        {List_Value({a_location, 5}), location},
        {List_Value({}), value},
        {7, value},
    };
    Dialog_Method dialog = Action_Command.Get(DIALOG_METHOD);
    Ov_Object action = Made(Reparent_Action);
    for (const auto& [new_value, text] : cases) {
        SCOPED_TRACE(Printed(new_value));
        // The old value stays 1 in every case, so a difference in wording can come only from the
        // new value.
        Ov_Value old_value = 1, changed = new_value;
        Ov_Object none;
        Ov_Value_List pieces = dialog(context, action, Ov_VALUE, none, 0, old_value, changed);
        std::string joined;
        for (pieces.Start(); !pieces.Past_Last(); pieces.Next())
            joined += Text_Of(pieces.Get()) + std::string("|");
        EXPECT_EQ(joined, text);
    }
}

// One old object and two new ones make the two numbers differ, so a mix-up shows: the red marked
// new ones read " objects have" and " ones,", while the blue marked old one reads " object.".
TEST_F(Prototype_Test, TheDeletionQuestionFollowsTheNumberOfEachValue)
{
    Ov_Value_List pieces = Objects_Explanation(Deletion_Verbs, Ov_Value_Of(Named("old")),
                                               List_Value({Ov_Value_Of(Named("a")), Ov_Value_Of(Named("b"))}));
    const std::vector<std::string> expected = {
        "The red marked", " objects have", " been deleted instead of the blue marked", " object.",
        " Please highlight everything that determines when to delete the red marked", " objects",
        " and press Learn. To replace the original", " object", " with the new", " ones,", " press Replace."};
    ASSERT_EQ(pieces.Length(), 11);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(Text_Of(pieces.Get_Nth(i)), expected[i]) << i;
}

// Saves an action of each kind, loads it and compares the slots that its kind lists in
// SLOTS_TO_SAVE, then saves the loaded action again and expects the identical text.
TEST_F(Prototype_Test, ActionsComeBackAsTheyWereSaved)
{
    Ov_Object target = Named("target");
    for (Ov_Object* kind : {&Create_Object_Action, &Delete_Object_Action, &Move_Grow_Action, &Change_Property_Action,
                            &Reparent_Action, &Shuffle_Action, &Move_Z_Order_Action}) {
        SCOPED_TRACE(Printed(*kind));
        Ov_Object action = Made(*kind);
        action.Set(Ov_OBJECT_MODIFIED, 11);
        // Fills the further slot that the kind saves: Ov_ITEMS for a creation, Ov_VALUE for
        // move/grow, property change and reparent. The three kinds excluded below save
        // Ov_OBJECT_MODIFIED alone.
        if (*kind == Create_Object_Action)
            action.Set(Ov_ITEMS, 3);
        else if (*kind != Move_Z_Order_Action && *kind != Delete_Object_Action && *kind != Shuffle_Action)
            action.Set(Ov_VALUE, 12);
        std::string text = Saved(Ov_Value_Of(action));
        // Starts as true, so the assertion after loading passes only if the load itself reports
        // success.
        bool failed = true;
        Ov_Value loaded = Loaded(text, failed);
        ASSERT_FALSE(failed);
        ASSERT_TRUE(Ov_Object::Holds_Type(loaded));
        Ov_Object back(loaded);
        EXPECT_EQ(back.Get_Prototype(), *kind);
        Ov_Value_List saved_slots(kind->Get(SLOTS_TO_SAVE));
        for (saved_slots.Start(); !saved_slots.Past_Last(); saved_slots.Next()) {
            // Slot lists hold their keys as plain integers, so each one is narrowed back to a slot
            // key before it can be used to read a slot.
            Ov_Slot_Key key{static_cast<std::uint16_t>(Ov_Int_Or_Zero(saved_slots.Get()))};
            EXPECT_EQ(Slot_Print(back, key), Slot_Print(action, key));
        }
        EXPECT_EQ(Saved(loaded), text);
    }
}

// The older form is named CHANGE_PROPERTY, without the 1, and stores the slot as a bare integer
// key. Loading must turn that key into the matching Key_Holder, and saving again must write the
// newer name.
TEST_F(Prototype_Test, TheOlderPropertyChangeLoadsWithTheHolderOfItsKey)
{
    Key_Holder fill("FILL_STYLE", Ov_FILL_STYLE);
    std::string text = "D0\nOv_STANDARD_SAVE\nPCHANGE_PROPERTY\nN\nD1\nOv_INT\n" + std::to_string(int{Ov_FILL_STYLE}) +
                       "\nD2\nOv_INT\n7\n";
    bool failed = true;
    Ov_Value loaded = Loaded(text, failed);
    ASSERT_FALSE(failed);
    ASSERT_TRUE(Ov_Object::Holds_Type(loaded));
    Ov_Object action(loaded);
    EXPECT_EQ(action.Get_Prototype(), Change_Property_Action);
    EXPECT_EQ(Key_Holder(action.Get(Ov_SLOT_FOR_VALUE)), fill);
    EXPECT_EQ(action.Get(Ov_VALUE), 7);
    // The 38 characters are the 21 before the name, the 16 of "CHANGE_PROPERTY1" and the line end,
    // which makes sure that the name stops there.
    EXPECT_EQ(Saved(loaded).substr(0, 38), "D0\nOv_STANDARD_SAVE\nPCHANGE_PROPERTY1\n");
}

using Prototype_Death_Test = Event_Test;

// Each block runs in a child process that must end with code 3 and the given message, so the
// objects made here stay usable for the second block.
TEST_F(Prototype_Death_Test, AMethodOfAnotherTypeOrNoneEndsTheProgram)
{
    Ov_Object action = Made(Action_Command);
    // Storing a history method in the restore slot is accepted, because a slot takes any value.
    // The mismatch comes out when the slot is turned into a Restore_Ghost_Method.
    action.Set(ACTION_RESTORE_METHOD, Ov_Value(no_history_method));
    Ov_Object target = Named("target"), ghost = Named("ghost");
    EXPECT_EXIT(
        {
            ov_test::Close_Standard_Input();
            restore_ghost_through_actions(target, List_Of({Ov_Value_Of(action)}), ghost);
        },
        testing::ExitedWithCode(3),
        testing::HasSubstr("** Tried to assign a Restore_Ghost_Method method with a non Restore_Ghost_Method "
                           "wrapper: no_history"));
    // Zero is accepted as an empty method when it is converted; it is the call that ends the
    // program.
    EXPECT_EXIT(
        {
            ov_test::Close_Standard_Input();
            Restore_Ghost_Method empty = Ov_Value(0);
            empty(action, target, ghost);
        },
        testing::ExitedWithCode(3), testing::HasSubstr("** Invalid Method (with procedure ptr = 0) called."));
}

}  // namespace
