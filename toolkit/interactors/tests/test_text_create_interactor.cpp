// The text-creation interactor driven by events: a press where there is no text makes one
// through the application's create method at the gridded point, the user types it, an
// empty creation is taken back; and the creation command's undo, redo and repeats.

#include <string>
#include <vector>

#include "Text_Interactor_Test.h"
#include "interactors/Ov_Create_Command_Undo.h"
#include "interactors/Ov_Inter_Location.h"
#include "interactors/Ov_Interactor_Reads_internal.h"

using namespace interactor_test;

namespace {

// The create method of the tests: logs "create <x>,<y>" (" from model" for a repeat) and
// makes a text there, with the model's text when there is one, in the location's reference
// object.
Ov_Object Create_Text(Ov_Object, const Ov_Inter_Location& location, Ov_Object model)
{
    int x = 0, y = 0, width = 0, height = 0;
    location.Get_Points(x, y, width, height);
    actions.push_back("create " + std::to_string(x) + "," + std::to_string(y) + (model.Is_Valid() ? " from model" : ""));
    Ov_Object made = Ov_Text.Create("made");
    made.Set(Ov_LEFT, x).Set(Ov_TOP, y);
    if (model.Is_Valid())
        made.Set(Ov_TEXT, Ov_Value(model.Get(Ov_TEXT)));
    // Without a reference object the text is still returned, only with no owner.
    if (Ov_Object owner = location.Get_Ref_Obj(); owner.Is_Valid())
        owner.Add_Part(made);
    return made;
}
// The slot is given the wrapper's address, so the wrapper lives at namespace scope and outlasts
// the interactors of each test.
Ov_Create_New_Object_Method::Wrapper create_text_wrapper(Create_Text, "test_create_text");

class Text_Create_Test : public Text_Interactor_Test {
protected:
    Text_Create_Test()
    {
        creator = Editor(Ov_Text_Create_Interactor, "creator");
        creator.Set(Ov_CREATE_NEW_OBJECT_METHOD, Ov_Value(&create_text_wrapper));
        creator.Set(Ov_GRID_X, 10);
        // Registration involves two commands: the internal one, whose methods undo, redo and
        // repeat, and the interactor's own, which shares its model and value.
        internal = creator.Get_Object(Ov_IMPLEMENTATION_COMMAND);
        command = creator.Get_Object(Ov_COMMAND);
    }

    // Makes a text at (33, 47), gridded to (30, 50), and types the keys and RETURN.
    Ov_Object Created(const std::string& keys)
    {
        Send(window, "LEFT_DOWN", 33, 47);
        // The handle is fetched before RETURN, while the new text surely exists; afterwards its
        // validity tells the caller whether the text was kept or destroyed.
        Ov_Object made = Quiet_Object(creator, Ov_OBJECT_MODIFIED);
        Type(keys);
        Send(window, "RETURN");
        return made;
    }

    static Ov_Object Quiet_Object(const Ov_Object& object, Ov_Slot_Key key)
    {
        return Ov_Object_In(Ov_Lenient_Value(object, key));
    }
    static void Call(const Ov_Object& command, Ov_Slot_Key key)
    {
        // The slot's value is converted to a callable method first, then called with the command
        // itself as its argument.
        Ov_Object_Method method = command.Get(key);
        method(command);
    }

    Ov_Object creator, internal, command;
};

TEST_F(Text_Create_Test, APressOnEmptySpaceMakesATextAtTheGriddedPointThatTakesTheKeys)
{
    Send(window, "LEFT_DOWN", 33, 47);
    Ov_Object made = Quiet_Object(creator, Ov_OBJECT_MODIFIED);
    ASSERT_TRUE(made.Is_Valid());
    EXPECT_EQ(made.Get_Owner(), window);
    // Index 0 means that the new text is open for typing straight from the press, without a second
    // click.
    EXPECT_EQ(int(made.Get(Ov_CURSOR_INDEX)), 0);
    Ov_Inter_Location location(creator.Get(Ov_INTERIM_VALUE));
    // A created text has a place but no size: the location holds the gridded point with 0 by 0,
    // relative to the window.
    EXPECT_EQ(location, Ov_Inter_Location(false, window, 30, 50, 0, 0, false));
    Type("hi");
    Send(window, "RETURN");
    // RETURN ends the editing, which leaves the cursor index at -1.
    EXPECT_EQ(State_Of(made), (Text_State{"hi", -1, false}));
    EXPECT_EQ(actions, (std::vector<std::string>{"create 30,50", "register internal", "register cmd"}));
    EXPECT_EQ(Quiet_Object(internal, Ov_VALUE), made);
    EXPECT_EQ(Quiet_Object(internal, Ov_OBJECT_MODIFIED), made);
    // The model is a separate object that already holds the typed "hi", so it was filled after the
    // typing and not at the press, when the text was still empty.
    Ov_Object model = Quiet_Object(internal, Ov_START_OBJECT);
    EXPECT_TRUE(model.Is_Valid());
    EXPECT_NE(model, made);
    EXPECT_EQ(Text_Of(model), "hi");
    EXPECT_EQ(Quiet_Object(command, Ov_START_OBJECT), model);
    EXPECT_FALSE(bool(internal.Get(Ov_HAS_BEEN_UNDONE)));
}

TEST_F(Text_Create_Test, ThePointIsTakenIntoTheOwnersCoordinatesBeforeTheGrid)
{
    Ov_Object group = Group_In(window, 20, 20, 150, 100);
    Ov_Object grouped = Ov_Text_Create_Interactor.Create("grouped");
    grouped.Set(Ov_CREATE_NEW_OBJECT_METHOD, Ov_Value(&create_text_wrapper));
    grouped.Set(Ov_GRID_X, 10);
    group.Add_Part(grouped);
    // The creator on the window is switched off so that only the interactor in the group can
    // answer the press.
    creator.Set(Ov_ACTIVE, false);
    Settle();
    // The group's origin is at 20,20, so 53,47 becomes 33,27, and the grid of 10 takes that to
    // 30,30.
    Send(window, "LEFT_DOWN", 53, 47);
    Ov_Object made = Quiet_Object(grouped, Ov_OBJECT_MODIFIED);
    EXPECT_EQ(actions, std::vector<std::string>{"create 30,30"});
    EXPECT_EQ(made.Get_Owner(), group);
}

TEST_F(Text_Create_Test, ReturnOnAnEmptyCreationTakesItBackUnlessEmptyTextsAreKept)
{
    for (bool keep : {false, true}) {
        actions.clear();
        creator.Set(Ov_KEEP_EMPTY_TEXT, keep);
        // The create method runs in both rounds, as the text has to exist before anyone can type
        // in it. What differs is the end: without KEEP_EMPTY_TEXT the empty text is destroyed and
        // no command is registered.
        Ov_Object made = Created("");
        EXPECT_EQ(made.Is_Valid(), keep);
        EXPECT_EQ(State(creator), Ov_INTER_WAITING);
        std::vector<std::string> registered{"register internal", "register cmd"};
        // The first action is the "create" line, so the comparison starts behind it.
        EXPECT_EQ(std::vector<std::string>(actions.begin() + 1, actions.end()),
                  keep ? registered : std::vector<std::string>{});
    }
}

TEST_F(Text_Create_Test, APressOnATextDoesNotStartTheCreation)
{
    Send(window, "LEFT_DOWN", Text_Left + 3, Text_Top + 3);
    EXPECT_EQ(State(creator), Ov_INTER_WAITING);
    EXPECT_TRUE(actions.empty());
}

TEST_F(Text_Create_Test, WithoutACreateMethodNothingIsMadeAndTheCreationEnds)
{
    creator.Set(Ov_CREATE_NEW_OBJECT_METHOD, 0);
    Send(window, "LEFT_DOWN", 33, 47);
    // With no text made, the interactor is back to waiting right after the press, so the key and
    // RETURN below have no creation to finish.
    EXPECT_EQ(State(creator), Ov_INTER_WAITING);
    Type("x");
    Send(window, "RETURN");
    EXPECT_TRUE(actions.empty());
}

TEST_F(Text_Create_Test, TheAbortKeyDestroysTheNewText)
{
    Send(window, "LEFT_DOWN", 33, 47);
    Ov_Object made = Quiet_Object(creator, Ov_OBJECT_MODIFIED);
    Type("ab");
    Send(window, "CONTROL_g");
    // An abort destroys the text, unlike an undo, which only takes it out of its owner. No command
    // is registered either, so there is nothing to undo later.
    EXPECT_FALSE(made.Is_Valid());
    EXPECT_EQ(actions, std::vector<std::string>{"create 30,50"});
}

TEST_F(Text_Create_Test, UndoTakesTheTextOutOfItsOwnerAndRedoPutsItBack)
{
    Ov_Object made = Created("hi");
    Call(internal, Ov_UNDO_METHOD);
    // The text must outlive the undo, because redo puts the same object back instead of making a
    // new one.
    EXPECT_TRUE(made.Is_Valid());
    EXPECT_FALSE(made.Get_Owner(Ov_GET_ERROR_VALUE | Ov_GET_ZERO).Is_Valid());
    EXPECT_TRUE(bool(internal.Get(Ov_HAS_BEEN_UNDONE)));
    Call(internal, Ov_REDO_METHOD);
    EXPECT_EQ(made.Get_Owner(), window);
    EXPECT_FALSE(bool(internal.Get(Ov_HAS_BEEN_UNDONE)));
}

// A text creation command has no HOW_MANY_POINTS: it counts as one point, so no location is
// too small for it.
TEST_F(Text_Create_Test, ARepeatMakesAnotherTextFromTheKeptModel)
{
    Ov_Object made = Created("hi");
    actions.clear();
    Call(internal, Ov_SELECTIVE_REPEAT_SAME_METHOD);
    Ov_Object again = Quiet_Object(internal, Ov_VALUE);
    // The repeat goes through the create method again at the stored point 30,50, this time with
    // the model, from which Create_Text copies "hi".
    EXPECT_EQ(actions, std::vector<std::string>{"create 30,50 from model"});
    ASSERT_TRUE(again.Is_Valid());
    EXPECT_NE(again, made);
    EXPECT_EQ(Text_Of(again), "hi");
    // The interactor's own command is brought up to date along with the internal one.
    EXPECT_EQ(Quiet_Object(command, Ov_VALUE), again);

    actions.clear();
    Ov_Inter_Location elsewhere(false, window, 80, 90, 0, 0);
    // The location passed in replaces the stored one, while the model stays the same.
    Ov_Text_Create_Command_Repeat_New(internal, Ov_No_Value, Ov_Value(elsewhere.To_Wrapper()));
    Ov_Object third = Quiet_Object(internal, Ov_VALUE);
    EXPECT_EQ(actions, std::vector<std::string>{"create 80,90 from model"});
    EXPECT_EQ(int(third.Get(Ov_LEFT)), 80);
    EXPECT_EQ(int(third.Get(Ov_TOP)), 90);
}

TEST_F(Text_Create_Test, ARepeatWithoutAModelMakesNothing)
{
    EXPECT_FALSE(Ov_Creation_Model(Ov_Object()).Is_Valid());
    Created("hi");
    actions.clear();
    // With the model gone, the repeat stops before it calls the create method, so not even a
    // "create" line is logged.
    internal.Set(Ov_START_OBJECT, 0);
    Call(internal, Ov_SELECTIVE_REPEAT_SAME_METHOD);
    EXPECT_TRUE(actions.empty());
}

// Where the press finds a text (at any depth for the leaf test), creation does not start.
TEST_F(Text_Create_Test, TheWhereTestsAnswerTheInteractorWhereThereIsNoText)
{
    // The group is at 100,50 and its text at 5,5 inside it, so the text starts at 105,55 in the
    // window; 108,58 is 3 further in each way.
    Ov_Object group = Group_In(window, 100, 50, 80, 60);
    Text_In(group, "deep", 5, 5);
    Settle();
    struct Case {
        const char* where;
        int x, y;
        bool object_or_part, leaf;
    };
    // True means that creation may start there. Only the text in the group tells the two tests
    // apart: the first does not look that deep and lets the creation start, the leaf test finds
    // the text and refuses.
    for (Case c : std::vector<Case>{{"background", 150, 20, true, true},
                                    {"text", Text_Left + 3, Text_Top + 3, false, false},
                                    {"text in a group", 108, 58, true, false}}) {
        EXPECT_EQ(Ov_Inter_Not_In_Text_Object_Or_Part(creator, window, window, c.x, c.y).Is_Valid(),
                  c.object_or_part)
            << c.where;
        EXPECT_EQ(Ov_Inter_Not_In_Text_Leaf(creator, window, window, c.x, c.y).Is_Valid(), c.leaf) << c.where;
    }
    // The answer is the interactor itself, not the window, and Start_Do insists on getting an
    // interactor, as the next test shows.
    EXPECT_EQ(Ov_Inter_Not_In_Text_Leaf(creator, window, window, 150, 20), creator);
}

TEST_F(Text_Create_Test, StartingACreationOnAnythingButTheInteractorEndsTheProgram)
{
    Ov_Inter_Location location(false, window, 0, 0, 0, 0);
    // The text passed in place of the interactor is what the message names as <txt>; the location
    // plays no part in the error.
    EXPECT_OV_FATAL(Ov_Text_Create_Start_Do(creator, text, location),
                    ov_test::Fatal_Text_After("** Orvane_Error: Text_Create but not inter: <txt>\n"));
}

}  // namespace
