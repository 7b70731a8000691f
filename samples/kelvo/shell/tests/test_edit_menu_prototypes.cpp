// The Edit menu's prototypes that stand behind the shell's own commands: what each records,
// and the copies made by Duplicate keeping the behaviours of their originals.

#include "Dialog_Answers.h"
#include "Shell_Test.h"
#include "commands/undo/Ov_Command_Chain.h"
#include "descriptions/Description_Prototypes.h"
#include "editor/Drawing_Selection.h"
#include "events/Event_Prototypes.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Main_Loop.h"
#include "object_types/types/Font_Editor.h"
#include "object_types/types/Object_Prototypes.h"
#include "object_types/types/Property_Editor.h"
#include "objects/Ov_Object_Iterators.h"
#include "platform_windows/Ov_Font.h"
#include "shell/Command_Prototypes.h"
#include "shell/Edit_Menu_Prototypes.h"
#include "shell/Property_Commands.h"

namespace {

using namespace shell_test;

// Tests here share one drawing, which the selection widget operates on, and run instances of the
// command prototypes that the constructor sets up and the destructor takes down again.
class Edit_Menu_Test : public Shell_Test {
protected:
    Edit_Menu_Test()
    {
        // The prototypes have to exist before a test body passes one of them to Menu_Instance.
        init_command_prototypes();
        drawing = Keep(Ov_Group.Create("edit menu test drawing"));
        selection.Add(Ov_OPERATES_ON, drawing);
    }
    ~Edit_Menu_Test() override { cleanup_command_prototypes(); }

    // A menu's instance of the prototype, working on the test's selection.
    Ov_Object Menu_Instance(const Ov_Object& prototype)
    {
        // The selection goes onto the new instance and not onto the shared prototype, so other
        // instances are not tied to this test's selection.
        Ov_Object command = Keep(prototype.Create());
        command.Set(Ov_SELECTION_WIDGET, selection, Ov_SET_MAY_CREATE);
        return command;
    }
    // The front of the history's list is the latest entry. Index 0 needs a list that is not empty,
    // so the tests assert one entry before they call this.
    Ov_Object Newest() const { return Objects_Of(history.Get(Ov_COMMAND))[0]; }
    // The new object becomes a part of the drawing instead of going through Keep, so it sits in
    // the group that the selection widget operates on, as a drawn object would.
    Ov_Object Drawn(const Ov_Object& prototype)
    {
        Ov_Object object = prototype.Create();
        drawing.Add_Part(object);
        return object;
    }

    Ov_Object drawing;
};

TEST_F(Edit_Menu_Test, EditPropertiesRecordsNothingAndTheEditorsDoubleClickOpensTheSameEditors)
{
    make_property_editor(history);
    EXPECT_EQ(open_property_editor_procedure, &open_property_editor);
    Ov_Object text = Drawn(Text_Proto);
    Select({text});
    Ov_Object edit = Menu_Instance(Edit_Prop_Command);
    EXPECT_TRUE(bool(edit.Get(Ov_ACTIVE)));
    Run(edit);
    EXPECT_EQ(Entries(), 0);
    // Opens the editors for the same text a second time, now through the procedure pointer instead
    // of the menu command. The count below must still be 1: the second route reuses the editor and
    // adds no other.
    open_property_editor_procedure(text);
    int editors = 0;
    Ov_Instance_Iterator instances(Property_Editor);
    for (instances.Start(); !instances.Past_Last(); instances.Next())
        ++editors;
    EXPECT_EQ(editors, 1);
    // The open editors are released first, and then what make_property_editor set up is taken
    // down.
    release_property_editors();
    cleanup_property_editor();
}

TEST_F(Edit_Menu_Test, AChangedFontIsRecordedAsAPropertyChangeOfTheTexts)
{
    make_font_editor();
    Ov_Screen.Add_Part(Font_Editor);
    Ov_Object text = Drawn(Text_Proto);
    Select({text});
    const Ov_Font chosen(1, true, false, false, 2);
    {
        // The lambda plays the user who confirms the dialog with the chosen font. The braces end
        // the life of the answers once the command has run, before the entry is examined.
        Dialog_Answers answers({[&](const Ov_Object&) { return Ov_Value(chosen.To_Wrapper()); }});
        Run(Menu_Instance(Edit_Font_Command));
    }
    ASSERT_EQ(Entries(), 1);
    Ov_Object entry = Newest();
    EXPECT_TRUE(entry.Is_Instance_Of(Change_Property_Event));
    EXPECT_EQ(Objects_Of(entry.Get(Ov_OBJECT_MODIFIED)), std::vector<Ov_Object>{text});
    EXPECT_EQ(entry.Get(Ov_VALUE), Ov_Value(chosen.To_Wrapper()));
    cleanup_font_editor();
    Ov_Update_Windows();
}

TEST_F(Edit_Menu_Test, DuplicateIsACreationWhoseCopyKeepsItsOwnBehaviour)
{
    Ov_Object button = Drawn(Button_Proto);
    // A behaviour that moves the button itself.
    Ov_Object move = Move_Grow_Action.Create();
    // The action refers to the very button that carries it. If Duplicate copied this reference
    // unchanged, the copy's behaviour would move the original.
    move.Set(Ov_OBJECT_MODIFIED, button);
    Ov_Object behaviour = Keep(Behavior_Holder.Create());
    behaviour.Set(ACTIONS, Objects({move}), Ov_SET_MAY_CREATE);
    // The behaviour hangs on the event that is the implementation parent of the button's command.
    // The same path is walked from the copy further down.
    Ov_Object event = button.Get_Object(Ov_COMMAND).Get_Object(Ov_IMPLEMENTATION_PARENT);
    event.Set(ACTIONS, behaviour);
    Select({button});
    Run(Menu_Instance(Duplicate_Command));

    ASSERT_EQ(Entries(), 1);
    Ov_Object entry = Newest();
    EXPECT_TRUE(entry.Is_Instance_Of(Create_Object_Event));
    EXPECT_TRUE(Objects_Of(entry.Get(MOVED_PARTS)).empty());
    const std::vector<Ov_Object> copies = Objects_Of(entry.Get(Ov_OBJECT_MODIFIED));
    ASSERT_EQ(copies.size(), 1u);
    Ov_Object copy = copies[0];
    EXPECT_NE(copy, button);
    Ov_Object copied_behaviour =
        copy.Get_Object(Ov_COMMAND).Get_Object(Ov_IMPLEMENTATION_PARENT).Get_Object(ACTIONS);
    ASSERT_TRUE(copied_behaviour.Is_Valid());
    const std::vector<Ov_Object> actions = Objects_Of(copied_behaviour.Get(ACTIONS));
    ASSERT_EQ(actions.size(), 1u);
    // The reference inside the copied behaviour has been turned from the button to the copy; the
    // next check shows that this was done on a copied action and not on the shared one.
    EXPECT_EQ(actions[0].Get_Object(Ov_OBJECT_MODIFIED), copy);
    // The original's behaviour still moves the original.
    EXPECT_EQ(Objects_Of(behaviour.Get(ACTIONS))[0].Get_Object(Ov_OBJECT_MODIFIED), button);
}

}  // namespace
