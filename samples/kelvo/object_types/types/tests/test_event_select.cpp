// The event selection dialog as a user answers it: the names offered, ticked at first, the
// answer for every name, the ways of leaving it, and its width.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Form_Dialog_Test.h"
#include "editor/Editor_Slot_Keys.h"
#include "interactors/Ov_Modal_Wait.h"
#include "object_types/types/Event_Select.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

using namespace form_dialog_test;

namespace {

// Runs the event selection dialog modally and answers it from a callback. Answered fills in the
// names and their offered flags, registers the callback with When_Shown and then blocks in the
// pop-up call until the callback has left the dialog. The value that comes back is a list of
// flags, which Flags unpacks for comparison, or no value when the dialog was cancelled or closed.
// The window is built and cleaned up once per test by the constructor and destructor.
class Event_Select_Test : public Form_Dialog_Test {
protected:
    Event_Select_Test() { make_event_select(); }
    ~Event_Select_Test() override { cleanup_event_select(); }

    // The dialog's answer for the names, those flagged offered, when the user does what the
    // answer does.
    Ov_Value Answered(const Answer& answer)
    {
        Ov_Value_List names = Ov_Value_List::New_Empty_List();
        Ov_Value_List offered = Ov_Value_List::New_Empty_List();
        for (const char* name : {"Click Event", "Down Event", "Up Event"})
            names.Add(Ov_Value(name), true, false);
        // The two lists run in parallel, so the flag at a position belongs to the name there.
        // "Down Event" gets false and is not offered, which leaves two boxes for three names.
        for (bool flag : {true, false, true})
            offered.Add(Ov_Value(flag), true, false);
        Event_Select.Set(Ov_OPERATES_ON, Ov_Value(names.To_Wrapper())).Set(Ov_VALUE, Ov_Value(offered.To_Wrapper()));
        // The callback has to be in place before the pop-up call, which does not return until the
        // dialog has been left.
        When_Shown(answer);
        Ov_Value value;
        Ov_Pop_Up_Window_And_Wait(Event_Select, value, true);
        return value;
    }
    static std::vector<bool> Flags(const Ov_Value& value)
    {
        std::vector<bool> flags;
        Ov_Value_List list(value);
        for (list.Start(); !list.Past_Last(); list.Next())
            flags.push_back(bool(list.Get()));
        return flags;
    }

    static Ov_Object Panel() { return Event_Select.Get_Object(PART).Get_Object(PART); }
    static Ov_Object Button(int n) { return Part_Of(Part_Of(Event_Select, 1), n); }
    // Unticks "Up Event", the second box shown.
    static void Untick_Up(const Ov_Object& dialog)
    {
        std::vector<Ov_Object> boxes = Parts_Of(Panel());
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(Ov_Value_List(Panel().Get(Ov_VALUE)).Length(), 2);
        Click_On(dialog, boxes[1]);
    }
};

TEST_F(Event_Select_Test, TheOfferedNamesShowTickedAndTheAnswerHasAFlagForEveryName)
{
    // "Click Event" stays ticked, "Down Event" was not offered and answers false, and "Up Event"
    // was unticked. The answer keeps the positions of the three names, not those of the two boxes.
    const std::vector<bool> up_unticked{true, false, false};
    EXPECT_EQ(Flags(Answered([](const Ov_Object& dialog) {
                  Untick_Up(dialog);
                  Click_On(dialog, Button(0));
              })),
              up_unticked);
    EXPECT_EQ(Flags(Answered([](const Ov_Object& dialog) {
                  Untick_Up(dialog);
                  Press_Return_In(dialog);
              })),
              up_unticked);
    EXPECT_EQ(Flags(Answered([](const Ov_Object& dialog) { Click_On(dialog, Button(0)); })),
              (std::vector<bool>{true, false, true}));
}

TEST_F(Event_Select_Test, CancelAndTheFrameAnswerNoValue)
{
    EXPECT_FALSE(Answered([](const Ov_Object& dialog) { Click_On(dialog, Button(1)); }).Has_Value());
    EXPECT_FALSE(Answered([](const Ov_Object& dialog) { Close(dialog); }).Has_Value());
    EXPECT_TRUE(Event_Select.Is_Valid());
}

TEST_F(Event_Select_Test, TheWindowIsAsWideAsTheWiderOfTheFramedPanelAndTheButtons)
{
    Answered([](const Ov_Object& dialog) {
        // The 20 is what the frame adds to the panel's own width.
        int panel = int(Panel().Get(Ov_WIDTH)) + 20;
        int buttons = int(Part_Of(dialog, 1).Get(Ov_WIDTH));
        EXPECT_EQ(int(dialog.Get(Ov_WIDTH)), std::max(panel, buttons));
        EXPECT_EQ(int(dialog.Get_Object(PART).Get(Ov_WIDTH)), int(dialog.Get(Ov_WIDTH)));
        Close(dialog);
    });
}

}  // namespace
