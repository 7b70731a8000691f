// The mouse-state helpers as the events reach them: saving into a command, putting back,
// resetting, and the Mouse_State value type.

#include <sstream>
#include <vector>

#include "Object_Lists.h"
#include "Ov_Test_Support.h"
#include "Scoped_Value.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Mouse_State.h"
#include "editor/Mouse_State_Slots.h"
#include "events/Event_Slot_Keys.h"
#include "events/Mouse_State_Services.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value_List.h"

namespace {


// A holder in the given state with the given arrows as its parts, the object that names it
// (as the drawing area does) and a command to save into. Everything made is destroyed at
// the end; the real helpers are installed for the test.
class Mouse_State_Test : public ::testing::Test {
protected:
    Mouse_State_Test()
    {
        holder = Made("holder");
        holder.Add(MOUSE_STATE, Ov_Value(MOUSE_UP));
        holder.Add(DOWN_ARROW, Ov_Object()).Add(LAST_ARROW, Ov_Object()).Add(MOVE_ARROW, Ov_Object());
        holder_owner = Made("drawing area");
        holder_owner.Add(MOUSE_STATE, holder);
        command = Made("command");
        command.Add(MOUSE_STATE, Ov_Value(0));
    }
    ~Mouse_State_Test() override
    {
        for (Ov_Object& object : made)
            if (object.Is_Valid())
                object.Destroy();
    }

    Ov_Object Made(const char* name)
    {
        made.push_back(ROOT.Create(name));
        return made.back();
    }

    // Gives the holder the state and a shown arrow in each slot; returns the arrows.
    std::vector<Ov_Object> Show_Arrows(Mouse_State state)
    {
        std::vector<Ov_Object> arrows{Made("down"), Made("last"), Made("move")};
        const Ov_Slot_Key keys[] = {DOWN_ARROW, LAST_ARROW, MOVE_ARROW};
        holder.Set(MOUSE_STATE, Ov_Value(state));
        for (std::size_t i = 0; i < arrows.size(); ++i) {
            holder.Add_Part(arrows[i]);
            holder.Set(keys[i], arrows[i]);
        }
        return arrows;
    }

    void Expect_Holder(Mouse_State state, const std::vector<Ov_Object>& arrows)
    {
        EXPECT_EQ(Mouse_State(holder.Get(MOUSE_STATE)), state);
        EXPECT_EQ(holder.Get_Object(DOWN_ARROW), arrows[0]);
        EXPECT_EQ(holder.Get_Object(LAST_ARROW), arrows[1]);
        EXPECT_EQ(holder.Get_Object(MOVE_ARROW), arrows[2]);
    }

    ov_test::Scoped_Value<Mouse_State_Procedures> installed{mouse_state_procedures, editor_mouse_state_procedures};
    std::vector<Ov_Object> made;
    Ov_Object holder, holder_owner, command;
};

TEST_F(Mouse_State_Test, SavingDetachesTheArrowsAndRestoringPutsTheSameOnesBack)
{
    const std::vector<Ov_Object> arrows = Show_Arrows(MOUSE_DRAG);
    save_and_reset_mouse_state(command, holder_owner);

    const Ov_Value_List saved(command.Get(MOUSE_STATE));
    ASSERT_EQ(saved.Length(), 4);
    EXPECT_EQ(Mouse_State(saved.Get_Nth(0)), MOUSE_DRAG);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(saved.Get_Nth(i + 1), Ov_Value_Of(arrows[std::size_t(i)])) << i;
    Expect_Holder(MOUSE_UP, {Ov_Object(), Ov_Object(), Ov_Object()});
    for (const Ov_Object& arrow : arrows) {
        EXPECT_TRUE(arrow.Is_Valid()) << "detached, not destroyed";
        EXPECT_FALSE(arrow.Get_Owner().Is_Valid());
    }

    // An arrow shown meanwhile stays where it is.
    Ov_Object meanwhile = Made("meanwhile");
    holder.Add_Part(meanwhile);
    restore_mouse_state(command, holder_owner);
    Expect_Holder(MOUSE_DRAG, arrows);
    for (const Ov_Object& arrow : arrows)
        EXPECT_EQ(arrow.Get_Owner(), holder);
    EXPECT_EQ(meanwhile.Get_Owner(), holder);
}

// Between the save and the restore the holder may show a gesture again: a drop redone, a
// new arrow dropped. The restore shows the saved arrows, each once, and no arrow is left
// on the screen without its role.
TEST_F(Mouse_State_Test, RestoringOverAGestureShownSinceShowsEachSavedArrowOnce)
{
    const std::vector<Ov_Object> arrows = Show_Arrows(MOUSE_DRAG);
    save_and_reset_mouse_state(command, holder_owner);
    Ov_Object dropped_since = Made("dropped since");
    holder.Add_Part(arrows[0]);
    holder.Add_Part(dropped_since);
    holder.Set(DOWN_ARROW, arrows[0]).Set(LAST_ARROW, dropped_since).Set(MOUSE_STATE, Ov_Value(MOUSE_UP));

    restore_mouse_state(command, holder_owner);
    Expect_Holder(MOUSE_DRAG, arrows);
    for (const Ov_Object& arrow : arrows)
        EXPECT_EQ(arrow.Get_Owner(), holder);
    EXPECT_FALSE(dropped_since.Get_Owner().Is_Valid());
}

TEST_F(Mouse_State_Test, EmptyArrowSlotsAreSavedAsTheyAreAndResettingThemOnlySetsMouseUp)
{
    holder.Set(MOUSE_STATE, Ov_Value(MOUSE_DOWN));
    save_and_reset_mouse_state(command, holder_owner);
    const Ov_Value_List saved(command.Get(MOUSE_STATE));
    ASSERT_EQ(saved.Length(), 4);
    EXPECT_EQ(Mouse_State(saved.Get_Nth(0)), MOUSE_DOWN);
    Expect_Holder(MOUSE_UP, {Ov_Object(), Ov_Object(), Ov_Object()});

    restore_mouse_state(command, holder_owner);
    Expect_Holder(MOUSE_DOWN, {Ov_Object(), Ov_Object(), Ov_Object()});

    reset_mouse_state(holder_owner);
    Expect_Holder(MOUSE_UP, {Ov_Object(), Ov_Object(), Ov_Object()});
}

TEST_F(Mouse_State_Test, ResettingDetachesWhateverArrowsAreShown)
{
    const std::vector<Ov_Object> arrows = Show_Arrows(MOUSE_MOVE);
    reset_mouse_state(holder_owner);
    Expect_Holder(MOUSE_UP, {Ov_Object(), Ov_Object(), Ov_Object()});
    for (const Ov_Object& arrow : arrows)
        EXPECT_FALSE(arrow.Get_Owner().Is_Valid());
}

TEST(Mouse_State_Value, PrintsByNameAndTakesZeroAsTheFirst)
{
    const char* names[] = {"MOUSE_CLICK", "MOUSE_DOWN", "MOUSE_UP", "MOUSE_DRAG", "MOUSE_MOVE"};
    for (int i = 0; i < 5; ++i) {
        std::ostringstream printed;
        printed << Mouse_State(i);
        EXPECT_EQ(printed.str(), names[i]);
    }
    EXPECT_EQ(Mouse_State(Ov_Value(0, Ov_ZERO_TAG)), MOUSE_CLICK) << "ZERO is the first value";
}

TEST_F(Mouse_State_Test, ASavedListStartingWithAnIntegerEndsTheProgram)
{
    Ov_Value_List saved = Ov_Value_List::New_Empty_List();
    for (int item = 0; item < 4; ++item)
        saved.Add(item == 0 ? Ov_Value(3) : Ov_Value_Of(Ov_Object()));
    command.Set(MOUSE_STATE, Ov_Value(saved.To_Wrapper()));
    EXPECT_OV_FATAL_THAT(restore_mouse_state(command, holder_owner),
                         ::testing::HasSubstr("** Tried to assign a Mouse_State enum with a non Mouse_State wrapper: 3"));
}

}  // namespace
