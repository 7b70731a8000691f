/*
 * Runs the menu command prototypes as a menu would and checks what they leave behind in the
 * history, in the drawing and in a saved document. A test makes an instance tied to the shared
 * selection and menu bar, selects objects, runs the instance, then reads the newest history entry
 * and the order of the parts. The document tests give the file dialog's answer first, save, open
 * the same file again and look at the parts read back. The last test needs no command: it places a
 * text directly.
 */
#include "Document_Test.h"

#include <sstream>

#include "behaviour_data/Global_Key_Holders.h"
#include "commands/editing/Ov_Editing_Commands.h"
#include "descriptions/Description_Slot_Keys.h"
#include "events/Object_Locations.h"
#include "interactors/Ov_Inter_Location.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Standard_Save_Object.h"

namespace document_test {
namespace {

// Three rectangles stacked a, b, c from bottom to top. With b at 5 and c at 200, b overlaps a and
// c lies apart, which the stacking test relies on.
class Command_Prototypes : public Document_Test {
protected:
    Command_Prototypes()
    {
        for (Ov_Object* part : {&a, &b, &c}) {
            *part = Rectangle_Proto.Create();
            area.Add_Part(*part);
        }
        b.Set(Ov_LEFT, 5);
        c.Set(Ov_LEFT, 200);
    }
    // A menu's instance of the prototype, working on the test's selection and menu bar.
    Ov_Object Menu_Instance(const Ov_Object& prototype)
    {
        // The slots are set on an instance, so the prototype that other tests share keeps its own
        // values.
        Ov_Object command = Keep(prototype.Create());
        command.Set(Ov_SELECTION_WIDGET, selection, Ov_SET_MAY_CREATE).Set(MENUBAR, menubar, Ov_SET_MAY_CREATE);
        return command;
    }
    // The history lists its newest entry first. There must be at least one, since the vector is
    // indexed unchecked; callers assert the count from Entries beforehand.
    Ov_Object Newest() const { return Objects_Of(history.Get(Ov_COMMAND))[0]; }

    Ov_Object a, b, c;
};

TEST_F(Command_Prototypes, KeyHoldersNameTheirOwnSlots)
{
    // Both angle holders are checked, so one that named the other's slot would be noticed.
    EXPECT_EQ(ANGLE1_Holder.Get_Key(), Ov_ANGLE1);
    EXPECT_EQ(ANGLE2_Holder.Get_Key(), Ov_ANGLE2);
    EXPECT_STREQ(ANGLE2_Holder.Get_Name(), "ANGLE2");
    EXPECT_EQ(FILENAME_Holder.Get_Key(), FILENAME);
    EXPECT_EQ(TOP_CARD_Holder.Get_Key(), TOP_CARD);
}

TEST_F(Command_Prototypes, GriddingFlipsTheSettingWithItsLabelAndIsUndone)
{
    // Label, slot to flip and methods come with the prototype; the test supplies only the object
    // to work on.
    Ov_Object gridding = Menu_Instance(Gridding);
    gridding.Set(Ov_OPERATES_ON, menubar);
    EXPECT_EQ(gridding.Get(Ov_LABEL), Ov_Value("Gridding Off"));
    Run(gridding);
    EXPECT_EQ(Entries(), 1);
    EXPECT_EQ(gridding.Get(Ov_OLD_VALUE), Ov_Value(true));
    EXPECT_EQ(gridding.Get(Ov_VALUE), Ov_Value(false));
    EXPECT_FALSE(bool(menubar.Get(GRIDDING)));
    EXPECT_EQ(gridding.Get(Ov_LABEL), Ov_Value("Gridding On"));
    Undo();
    EXPECT_TRUE(bool(menubar.Get(GRIDDING)));
    EXPECT_EQ(gridding.Get(Ov_LABEL), Ov_Value("Gridding Off"));
}

TEST_F(Command_Prototypes, StopAllTimersAddsOneEntry)
{
    Run(Menu_Instance(Stop_Command));
    EXPECT_EQ(Entries(), 1);
}

TEST_F(Command_Prototypes, GroupIsRecordedAsACreationMovingTheGroupedObjects)
{
    Select({a, b});
    Run(Menu_Instance(Group_Command));
    ASSERT_EQ(Entries(), 1);
    Ov_Object entry = Newest();
    // The newest entry is an event describing the change, with the new group as the modified
    // object and the grouped rectangles as moved parts.
    EXPECT_TRUE(entry.Is_Instance_Of(Create_Object_Event));
    Ov_Object group = entry.Get_Object(Ov_OBJECT_MODIFIED);
    EXPECT_TRUE(group.Is_Instance_Of(Resize_Proto));
    EXPECT_EQ(group.Get_Owner(), area);
    EXPECT_EQ(Objects_Of(entry.Get(MOVED_PARTS)), (std::vector<Ov_Object>{a, b}));
    EXPECT_EQ(a.Get_Owner(), group);

    Select({group});
    Run(Menu_Instance(Ungroup_Command));
    ASSERT_EQ(Entries(), 2);
    EXPECT_TRUE(Newest().Is_Instance_Of(Delete_Object_Event));
    // The parts each ungrouped group released, group by group.
    Ov_Value_List released(Newest().Get(MOVED_PARTS));
    // Unlike the flat list of a grouping, this is a list of lists, one for each group taken apart:
    // one group with a and b gives length 1.
    ASSERT_EQ(released.Length(), 1);
    EXPECT_EQ(Objects_Of(released.Get_First()), (std::vector<Ov_Object>{a, b}));
    EXPECT_EQ(a.Get_Owner(), area);
}

TEST_F(Command_Prototypes, RestackingsAreRecordedAsZOrderEventsWithTheOrdersAround)
{
    Ov_Object view = View();
    Select({a});
    Run(Menu_Instance(To_Top_Command));
    ASSERT_EQ(Entries(), 1);
    Ov_Object entry = Newest();
    EXPECT_TRUE(entry.Is_Instance_Of(Move_Z_Order_Event));
    // The entry holds the owner's complete order before and after, including the view and the
    // parts that were not selected. The view lies at the bottom although it was made last.
    EXPECT_EQ(Objects_Of(entry.Get(Ov_OLD_VALUE)), (std::vector<Ov_Object>{view, a, b, c}));
    EXPECT_EQ(Objects_Of(entry.Get(Ov_VALUE)), (std::vector<Ov_Object>{view, b, c, a}));
    EXPECT_EQ(entry.Get_Object(Ov_OPERATES_ON), area);

    // a overlaps b, the part just below it now that c lies apart: one step down passes b only.
    Select({a});
    Run(Menu_Instance(Lower_Selected_Command));
    ASSERT_EQ(Entries(), 2);
    EXPECT_TRUE(Newest().Is_Instance_Of(Move_Z_Order_Event));
    // From view, b, c, a the step takes a below c as well, since c lies between them in the stack,
    // and ends just under b.
    EXPECT_EQ(Parts(), (std::vector<Ov_Object>{view, a, b, c}));
    Undo();
    // One undo takes back only the lowering, so a is on top again, where To Top had put it.
    EXPECT_EQ(Parts(), (std::vector<Ov_Object>{view, b, c, a}));
    EXPECT_EQ(Menu_Instance(Raise_Selected_Command).Get(Ov_LABEL), Ov_Value("Raise Selected"));
}

TEST_F(Command_Prototypes, ADocumentKeepsAGroupAsAnInstanceOfTheResizePrototype)
{
    Select({a, b});
    Run(Menu_Instance(Group_Command));
    // The path has to be given before the command runs, because the command asks for it while
    // running.
    Answer(Path("grouped"));
    Run(Save_As());
    EXPECT_NE(Read_File(Path("grouped")).find("PRESIZE_RECT"), std::string::npos);
    Answer(Path("grouped"));
    Run(File_Command(Open_File_Command));
    ASSERT_TRUE(alerts.empty());
    // Grouping took a and b out of the area, so c is part 0 and the group, added on top, is part
    // 1.
    EXPECT_TRUE(Parts()[1].Is_Instance_Of(Resize_Proto));
}

// A group's guide flag is kept by a record of its own, written only for a group that is a
// guide: any other group is written byte for byte as the standard group record.
TEST_F(Command_Prototypes, AGroupKeepsItsGuideFlagAndAnyOtherGroupIsWrittenAsBefore)
{
    Select({a, b});
    Run(Menu_Instance(Group_Command));
    Ov_Object group = Parts()[1];
    ASSERT_TRUE(group.Is_Instance_Of(Resize_Proto));
    const auto record = [](const Ov_Object& object, const Ov_Save_Object_Method& method) {
        std::ostringstream text;
        // Both records are written through the same context, so it is emptied before each one to
        // give them equal starting conditions, and afterwards so that nothing carries over into
        // the real save below.
        Ov_Default_Load_Save_Context.Forget_Items();
        method(text, Ov_Default_Load_Save_Context, object);
        Ov_Default_Load_Save_Context.Forget_Items();
        return text.str();
    };
    EXPECT_EQ(record(group, save_group), record(group, Ov_Standard_Save_Group));

    group.Set(GUIDE_OBJECT, true);
    // With the flag set the record takes its own form, still naming the resize prototype, so
    // reading it gives an instance of that and not a plain group.
    EXPECT_NE(record(group, save_group).find("GROUP1\nPRESIZE_RECT\n"), std::string::npos);
    Answer(Path("guide"));
    Run(Save_As());
    Answer(Path("guide"));
    Run(File_Command(Open_File_Command));
    ASSERT_TRUE(alerts.empty()) << alerts[0];
    Ov_Object read = Parts()[1];
    ASSERT_TRUE(read.Is_Instance_Of(Resize_Proto));
    EXPECT_TRUE(bool(read.Get(GUIDE_OBJECT)));
    EXPECT_EQ(Objects_Of(read.Get(Ov_GRAPHICAL_PARTS)).size(), 2u);
}

// A text keeps measuring itself: a learnt move whose location has another size (the text's
// font changed since the demonstration) places it and leaves its size to its text and font,
// which is all a document keeps of it.
TEST_F(Command_Prototypes, ALearntMoveOfATextLeavesItsSizeToItsTextAndFont)
{
    Ov_Object text = Text_Proto.Create();
    area.Add_Part(text);
    const int width = int(text.Get(Ov_WIDTH)), height = int(text.Get(Ov_HEIGHT));
    // The location is 30 wider and 7 higher than the text measures itself; only its position may
    // be taken over.
    set_object_location(text, Ov_Inter_Location(false, area, 50, 60, width + 30, height + 7, true, false));
    EXPECT_EQ(int(text.Get(Ov_LEFT)), 50);
    EXPECT_EQ(int(text.Get(Ov_WIDTH)), width);
    EXPECT_EQ(int(text.Get(Ov_HEIGHT)), height);
    text.Set(Ov_TEXT, "a much longer text");
    // If the move had stored a fixed width, the longer text would not have widened it.
    EXPECT_GT(int(text.Get(Ov_WIDTH)), width) << "the width still follows the text";
}

}  // namespace
}  // namespace document_test
