// Creating and deleting objects by behaviour: the copies a creation hands its variable, the
// stops, deletion with undo and redo putting parts back in order, null objects in the
// lists, the ghosts and histories, and the questions.

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Event_Test.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context_Slot_Access.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/tests/Drawn_Description_Test.h"
#include "events/Action_Kind_Methods.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_String.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

using namespace event_test;

// Runs the do, stop, undo, redo, restore, history and dialog methods of creations and deletions
// directly, then compares the slots and part lists they leave. The builders only fill an action's
// slots; a test calls the do method itself, and must do so before undo, redo or a deletion's
// restore, which depend on what the do step stored in the action. Results are turned into names or
// printed text, so a comparison checks order as well as content. Objects that come into being
// during a step, or leave the drawing, are handed to the fixture's list for destruction.
class Create_Delete_Test : public Drawn_Description_Test {
public:
    // The names of the objects the value holds (one, or each of a list), "-" for null.
    static std::vector<std::string> Names(const Ov_Value& value)
    {
        std::vector<std::string> names;
        // A value that holds no object becomes a null object here, so a number or a text also
        // reads "-" and cannot be told from a null.
        auto name_of = [](const Ov_Value& item) {
            Ov_Object object = Ov_Object::Holds_Type(item) ? Ov_Object(item) : Ov_Object();
            return object.Is_Valid() ? std::string(object.Get_Name()) : std::string("-");
        };
        // A lone object gives one name and an empty list gives none, so callers can compare either
        // shape with a vector.
        if (Ov_Value_List::Holds_Type(value)) {
            Ov_Value_List list(value);
            for (list.Start(); !list.Past_Last(); list.Next())
                names.push_back(name_of(list.Get()));
        } else {
            names.push_back(name_of(value));
        }
        return names;
    }
    static std::vector<std::string> Texts(const Ov_Value_List& pieces)
    {
        std::vector<std::string> texts;
        // Start and Next move the list's own position, so the const list is walked through a
        // second handle.
        Ov_Value_List walk = pieces;
        for (walk.Start(); !walk.Past_Last(); walk.Next())
            texts.push_back(Printed(walk.Get()));
        return texts;
    }
    // Reads the drawing afresh at each call, so the result is the part order at that moment, from
    // first to last.
    std::vector<std::string> Parts() const { return Names(drawing.Get(Ov_GRAPHICAL_PARTS)); }

    // A named rectangle, a part of the drawing.
    Ov_Object Part(const char* name)
    {
        // The rectangle joins the drawing after the parts already there, so the order of the calls
        // is the order the tests expect back.
        Ov_Object part = Rectangle_In(drawing, 0, 0, 10, 10);
        part.Set_Name(name);
        return part;
    }

    // A creation of `items` rectangles whose variable is a fresh description.
    Ov_Object Creation(int items, Ov_Object& variable)
    {
        // The caller's variable is overwritten, so a second call with the same variable leaves it
        // naming the new description only.
        variable = Made(Description_Command, "variable");
        Ov_Object action = Made(Create_Object_Action, "create");
        // The description sits where the copies will go: the do method replaces it in this slot,
        // and puts the copies in the description's own value as well.
        action.Set(Ov_OBJECT_MODIFIED, variable).Set(Ov_ITEM_PROTOTYPE, Ov_Rectangle).Set(Ov_ITEMS, items);
        return action;
    }
    // Keeps the created copies with the objects the test destroys.
    void Keep(const Ov_Value& value)
    {
        // The slot has a different shape for one copy than for several, so both are taken. A
        // single null or a value that is no object adds nothing.
        if (Ov_Value_List::Holds_Type(value)) {
            Ov_Value_List list(value);
            for (list.Start(); !list.Past_Last(); list.Next())
                made.Add(list.Get());
        } else if (Ov_Object::Holds_Type(value) && Ov_Object(value).Is_Valid()) {
            made.Add(value);
        }
    }

    // Takes a lone object, a list or a null, since the deletion methods are tried with all three.
    Ov_Object Deletion(const Ov_Value& objects)
    {
        Ov_Object action = Made(Delete_Object_Action, "delete");
        action.Set(Ov_OBJECT_MODIFIED, objects);
        return action;
    }
};

TEST_F(Create_Delete_Test, ACreationHandsItsCopiesToTheVariable)
{
    // The three counts give three shapes: with 0 the action keeps the variable, with 1 it holds
    // the copy itself, with 3 it holds a list.
    for (int items : {0, 1, 3}) {
        SCOPED_TRACE(items);
        Ov_Object variable;
        Ov_Object action = Creation(items, variable);
        create_object_do_method(action);
        const Ov_Value& modified = action.Get(Ov_OBJECT_MODIFIED);
        Keep(modified);
        // The mark is set even when no copy was made, so it says that the creation ran, not that
        // there is an object.
        EXPECT_TRUE(variable.Get(OBJECT_CREATED) == true);
        if (items == 0) {
            EXPECT_TRUE(modified == Ov_Value_Of(variable));
            // The variable still gets a value, an empty list, although the action's own slot is
            // left as it was.
            EXPECT_EQ(Slot_Text(variable, Ov_VALUE), "LIST(0) []");
        } else if (items == 1) {
            Ov_Object copy(modified);
            // The copy must be a new object, neither the description it replaces nor the prototype
            // it was made from.
            EXPECT_TRUE(copy.Is_Valid() && !(copy == variable) && !(copy == Ov_Rectangle));
            EXPECT_TRUE(variable.Get(Ov_VALUE) == modified);
        } else {
            ASSERT_TRUE(Ov_Value_List::Holds_Type(modified));
            Ov_Value_List copies(modified);
            ASSERT_EQ(copies.Length(), 3);
            Ov_Object a(copies.Get_Nth(0)), b(copies.Get_Nth(1)), c(copies.Get_Nth(2));
            EXPECT_TRUE(!(a == b) && !(b == c) && !(a == c));
            // Compares the payloads, as the two slots must refer to one list and not merely to two
            // lists with equal elements.
            EXPECT_TRUE(variable.Get(Ov_VALUE).Get_Payload() == modified.Get_Payload()) << "one list in both";
        }
    }

    // Only a description is replaced by the copies. With a plain object in the slot the do method
    // leaves it there, even though two items are asked for.
    Ov_Object not_a_description = Named("plain");
    Ov_Object action = Made(Create_Object_Action, "create");
    action.Set(Ov_OBJECT_MODIFIED, not_a_description).Set(Ov_ITEM_PROTOTYPE, Ov_Rectangle).Set(Ov_ITEMS, 2);
    create_object_do_method(action);
    EXPECT_TRUE(action.Get(Ov_OBJECT_MODIFIED) == Ov_Value_Of(not_a_description));
}

// A count from a damaged document or a description's result: past the most, the creation
// makes the most and says so; anything but a number makes nothing.
TEST_F(Create_Delete_Test, ACreationMakesNoMoreThanTheMostAndNothingForACountThatIsNoNumber)
{
    // Just the start of the message is matched, so the check does not depend on the wording that
    // follows.
    const std::string too_many = "** Error ** a creation asks for ";
    // The limit is tried on both sides: exactly the most is made in silence, one more makes the
    // same number and prints the message. The largest 32-bit integer shows that a huge count is
    // cut the same way.
    const struct {
        Ov_Value items;
        int copies;
        bool said;
    } cases[] = {
        {Ov_Value(Most_Objects_Created_At_Once), Most_Objects_Created_At_Once, false},
        {Ov_Value(Most_Objects_Created_At_Once + 1), Most_Objects_Created_At_Once, true},
        {Ov_Value(std::numeric_limits<std::int32_t>::max()), Most_Objects_Created_At_Once, true},
        {Ov_Value(Ov_String("many")), 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Printed(c.items));
        Ov_Object variable;
        Ov_Object action = Creation(0, variable);
        // Creation takes an int, so the count is replaced here by a value that may also be a text.
        action.Set(Ov_ITEMS, c.items);
        // The capture encloses the do method alone, so text printed by the setup or by Keep cannot
        // be mistaken for its message.
        testing::internal::CaptureStdout();
        create_object_do_method(action);
        const std::string printed = testing::internal::GetCapturedStdout();
        Keep(action.Get(Ov_OBJECT_MODIFIED));
        // The variable's value is a list in every case, also for the text "many", where its length
        // is 0.
        EXPECT_EQ(Ov_Value_List(variable.Get(Ov_VALUE)).Length(), c.copies);
        EXPECT_EQ(printed.find(too_many) != std::string::npos, c.said) << printed;
    }
}

TEST_F(Create_Delete_Test, StoppingSomeCopiesDeletesThemAndStoppingAllTakesTheCreationBack)
{
    Ov_Object variable;
    Ov_Object three = Creation(3, variable);
    create_object_do_method(three);
    Ov_Value copies = three.Get(Ov_OBJECT_MODIFIED);
    Keep(copies);
    Ov_Value_List list(copies);
    Ov_Value first = list.Get_Nth(0), third = list.Get_Nth(2);

    // The copies are named third before first, so that the check below can tell the creation's
    // order from the order of the request.
    Ov_Value stopped = List_Value({third, first});
    Ov_Object deletion = create_object_stop_method(three, stopped);
    ASSERT_TRUE(deletion.Is_Valid());
    // The stop method returns a new deletion action, which the test has to hand over for
    // destruction itself.
    made.Add(Ov_Value_Of(deletion));
    EXPECT_TRUE(Is_Instance_Of_Prototype(deletion, Delete_Object_Action));
    Ov_Value_List doomed(deletion.Get(Ov_OBJECT_MODIFIED));
    ASSERT_EQ(doomed.Length(), 2);
    EXPECT_TRUE(doomed.Get_Nth(0) == first && doomed.Get_Nth(1) == third) << "in the creation's order";

    // With all three copies stopped there is nothing left of the creation, so a null object comes
    // back instead of a deletion.
    Ov_Value everything = copies;
    EXPECT_FALSE(create_object_stop_method(three, everything).Is_Valid());

    Ov_Object one = Creation(1, variable);
    create_object_do_method(one);
    Ov_Value single = one.Get(Ov_OBJECT_MODIFIED);
    Keep(single);
    // A creation of one holds the copy itself, while the stopped objects come as a list. The two
    // must still be recognised as the same, making this a stop of everything.
    Ov_Value stopped_single = List_Value({single});
    EXPECT_FALSE(create_object_stop_method(one, stopped_single).Is_Valid());
}

TEST_F(Create_Delete_Test, UndoPutsDeletedPartsBackInTheirOrderAndRedoTakesThemOutAgain)
{
    Ov_Object p = Part("P"), q = Part("Q"), r = Part("R"), s = Part("S");
    // Taking out the first, third and fourth parts leaves Q alone. Putting them back at the end
    // would give Q, P, R, S, so undo has to restore places and not just owners.
    Ov_Object action = Deletion(List_Value({Ov_Value_Of(p), Ov_Value_Of(r), Ov_Value_Of(s)}));
    delete_object_do_method(action);
    EXPECT_EQ(Parts(), std::vector<std::string>{"Q"});
    // The owners are saved in step with the deleted objects, one entry for each, even when all
    // three are the same drawing.
    EXPECT_EQ(Names(action.Get(Ov_SAVED_OLD_OBJECT_OWNER)), std::vector<std::string>(3, drawing.Get_Name()));
    // Each deleted object carries its former owner too, apart from the action's list.
    EXPECT_TRUE(r.Get(Ov_SAVED_OLD_OBJECT_OWNER) == Ov_Value_Of(drawing));

    delete_object_undo_method(action);
    EXPECT_EQ(Parts(), (std::vector<std::string>{"P", "Q", "R", "S"}));
    delete_object_redo_method(action);
    EXPECT_EQ(Parts(), std::vector<std::string>{"Q"});

    // R is given another owner while it is deleted. Undo reports this, yet still brings R back to
    // its old place between Q and S.
    Ov_Object elsewhere = Made(Ov_Group, "elsewhere");
    elsewhere.Add_Part(r);
    testing::internal::CaptureStdout();
    delete_object_undo_method(action);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "** Error ** delete_object_undo an object already has owner \n");
    EXPECT_EQ(Parts(), (std::vector<std::string>{"P", "Q", "R", "S"}));
    for (Ov_Object* part : {&p, &q, &r, &s})
        made.Add(Ov_Value_Of(*part));
}

TEST_F(Create_Delete_Test, NullObjectsAreSkippedWithTheListsKeptInStep)
{
    Ov_Object p = Part("P"), q = Part("Q"), r = Part("R");
    // The null stands between two real parts, so an entry dropped from either list would pair R
    // with the wrong owner.
    Ov_Object action = Deletion(List_Value({Ov_Value_Of(p), Ov_Value_Of(Ov_Object()), Ov_Value_Of(r)}));
    delete_object_do_method(action);
    EXPECT_EQ(Parts(), std::vector<std::string>{"Q"});
    // The null keeps its place in the owner list as "-", so index 2 still belongs to R.
    EXPECT_EQ(Names(action.Get(Ov_SAVED_OLD_OBJECT_OWNER)),
              (std::vector<std::string>{drawing.Get_Name(), "-", drawing.Get_Name()}));
    delete_object_undo_method(action);
    EXPECT_EQ(Parts(), (std::vector<std::string>{"P", "Q", "R"}));
    delete_object_redo_method(action);
    EXPECT_EQ(Parts(), std::vector<std::string>{"Q"});

    // A lone null has no owner to save, and both do and undo must pass over it. The slot is read
    // without an error because it may never have been filled.
    Ov_Object single = Deletion(Ov_Value_Of(Ov_Object()));
    delete_object_do_method(single);
    delete_object_undo_method(single);
    EXPECT_FALSE(single.Get_Without_Error(Ov_SAVED_OLD_OBJECT_OWNER).Is_Valid());

    for (Ov_Object* part : {&p, &q, &r})
        made.Add(Ov_Value_Of(*part));
}

TEST_F(Create_Delete_Test, GhostsAndHistoriesGetTheStateBeforeTheStep)
{
    Ov_Object kept = Part("kept"), created = Part("created"), deleted = Part("deleted");
    Ov_Object ghost = Named("ghost"), stranger = Named("stranger");

    Ov_Object creation = Made(Create_Object_Action, "create");
    // The created object is set by hand and the do method is not run, as restore and history need
    // only know which object the creation made.
    creation.Set(Ov_OBJECT_MODIFIED, List_Value({Ov_Value_Of(created)}));
    // The ghost has no such slot yet, so this first set must be allowed to create it; the later
    // ones find it there.
    ghost.Set(GHOST_OWNER, drawing, Ov_SET_MAY_CREATE);
    create_object_restore_method(creation, stranger, ghost);
    EXPECT_TRUE(ghost.Get(GHOST_OWNER) == Ov_Value_Of(drawing)) << "another object leaves the ghost alone";
    create_object_restore_method(creation, created, ghost);
    EXPECT_FALSE(Ov_Object(ghost.Get(GHOST_OWNER)).Is_Valid());

    Ov_Object event = Made(Create_Object_Event, "created_event");
    // The creation event is given its object in the value slot, unlike the creation action, which
    // has it among the modified objects.
    event.Set(Ov_VALUE, created);
    // The owner is put back first, since it was cleared just above and the event's own clearing
    // would otherwise go unseen.
    ghost.Set(GHOST_OWNER, drawing);
    create_event_restore_method(event, created, ghost);
    EXPECT_FALSE(Ov_Object(ghost.Get(GHOST_OWNER)).Is_Valid());

    Context_Slot_Access created_history;
    create_object_history_method(creation, created_history);
    EXPECT_FALSE(Ov_Object(created_history.Table().Get({created, Ov_OWNER})).Is_Valid());
    // A null owner could also mean that nothing was recorded, so this checks that the null was
    // really entered.
    EXPECT_TRUE(created_history.Slot_Known(created, Ov_OWNER));
    // The drawing itself still has all three parts; only the history's table shows the list
    // without the created one.
    EXPECT_EQ(Names(created_history.Table().Get({drawing, Ov_GRAPHICAL_PARTS})),
              (std::vector<std::string>{"kept", "deleted"}));

    Ov_Object deletion = Deletion(Ov_Value_Of(deleted));
    // The deletion has to run, as the ghost gets its owner from what the do method saved.
    delete_object_do_method(deletion);
    delete_object_restore_method(deletion, deleted, ghost);
    EXPECT_TRUE(ghost.Get(GHOST_OWNER) == Ov_Value_Of(drawing));

    Ov_Object deleted_event = Made(Delete_Object_Event, "deleted_event");
    deleted_event.Set(Ov_OBJECT_MODIFIED, List_Value({Ov_Value_Of(kept), Ov_Value_Of(deleted)}));
    // The stranger is not the real owner, which shows that the event's slot is used and not the
    // drawing that the parts came from.
    deleted_event.Set(Ov_SAVED_OLD_OBJECT_OWNER, stranger, Ov_SET_MAY_CREATE);
    delete_event_restore_method(deleted_event, deleted, ghost);
    EXPECT_TRUE(ghost.Get(GHOST_OWNER) == Ov_Value_Of(stranger)) << "one owner for all of the event's objects";

    Context_Slot_Access deleted_history;
    delete_object_history_method(deletion, deleted_history);
    EXPECT_TRUE(deleted_history.Table().Get({deleted, Ov_OWNER}) == Ov_Value_Of(drawing));
    // The deleted part is back at its old place in the recorded list, although the drawing no
    // longer has it.
    EXPECT_EQ(Names(deleted_history.Table().Get({drawing, Ov_GRAPHICAL_PARTS})),
              (std::vector<std::string>{"kept", "created", "deleted"}));

    for (Ov_Object* part : {&kept, &created, &deleted})
        made.Add(Ov_Value_Of(*part));
}

TEST_F(Create_Delete_Test, TheQuestionsNameTheNumbersAndTheObjects)
{
    Ov_Object creation = Made(Create_Object_Action, "create"), none;
    Ov_Value one = 1, two = 2;
    // The old count is passed before the new one, but the text names the new one first. The noun
    // follows each number: "1 object" and "2 objects".
    EXPECT_EQ(Texts(create_object_dialog_method(context, creation, Ov_ITEMS, none, 0, two, one)),
              (std::vector<std::string>{"It seems you are creating ", "1", " object", " instead of ", "2", " objects",
                                        ". Please highlight everything that determines how many objects to create "
                                        "and press Learn. To replace the original number with",
                                        " the new one press Replace."}));

    Ov_Value old_object = Ov_Value_Of(Named("old")), new_objects = List_Value({Ov_Value_Of(Named("new"))});
    Ov_Value_List prototype_question =
        create_object_dialog_method(context, creation, Ov_ITEM_PROTOTYPE, none, 0, old_object, new_objects);
    // One side is a single object and the other a list, so both the plural and the singular
    // wording occur among the pieces.
    ASSERT_EQ(prototype_question.Length(), 9);
    EXPECT_TRUE(prototype_question.Get_Nth(1) == " objects" && prototype_question.Get_Nth(3) == " object." &&
                prototype_question.Get_Nth(7) == " ones,");
    // A slot that the creation has no question about gives an empty list.
    EXPECT_EQ(create_object_dialog_method(context, creation, Ov_VALUE, none, 0, old_object, new_objects).Length(), 0);

    Ov_Object deletion = Made(Delete_Object_Action, "delete");
    EXPECT_TRUE(delete_object_dialog_method(context, deletion, Ov_OBJECT_MODIFIED, none, 0, old_object, new_objects) ==
                Objects_Explanation(Deletion_Verbs, old_object, new_objects));
    // With a description inside the slot, the general explanation of the new value replaces the
    // one that names the deleted objects.
    Ov_Object inner = Made(Description_Command, "inner");
    EXPECT_TRUE(delete_object_dialog_method(context, deletion, Ov_OBJECT_MODIFIED, inner, 0, old_object, new_objects) ==
                Generic_Explanation(new_objects));
}

}  // namespace
