// The editor's state formulas: widgets of the drawing answer only when neither selected nor
// inside something selected or a ghost; the menu's demonstrating and selection tests; the
// background's colour.

#include "Object_Lists.h"
#include "Ov_Test_Support.h"
#include "Scoped_Value.h"
#include "behaviour_data/Editor_Services.h"
#include "editor/Editor_State_Formulas.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// Runs the editor's formulas by installing one under a private slot key and reading that slot back
// from the object. For the yes-or-no formulas the answer is whether the value read is valid; the
// background formula gives a style to compare. The fixture nests a widget in a group in a window,
// and the window names a selection widget whose VALUE the tests change between reads. The formulas
// stay installed throughout, so a read after a change must give the new answer.
const Ov_Slot_Key STATE_FORMULA = Ov_Register_Slot_Name("EDITOR_STATE_TEST_FORMULA");

using editor_test::Object_List_Value;

// A window with a selection widget, a group in it and a widget in the group.
class Editor_State_Test : public ::testing::Test {
protected:
    Editor_State_Test()
    {
        // The selection widget sits in a slot of the window and is not one of its parts, so the
        // destructor destroys it by a separate call. The group and the widget are parts and are
        // left to the window's Destroy.
        window = Ov_Window.Create("state window");
        selection = ROOT.Create("selection widget");
        selection.Add(Ov_VALUE, 0);
        window.Add(Ov_SELECTION_WIDGET, selection);
        group = Ov_Group.Create("group");
        window.Add_Part(group);
        widget = Ov_Rectangle.Create("widget");
        group.Add_Part(widget);
        widget.Add(STATE_FORMULA, Widgets_Are_Active);
    }
    ~Editor_State_Test() override
    {
        window.Destroy();
        selection.Destroy();
    }
    bool Active() { return widget.Get(STATE_FORMULA).Is_Valid(); }

    Ov_Object window, selection, group, widget;
};

TEST_F(Editor_State_Test, AWidgetIsActiveOnlyWhileNothingHoldingItIsSelected)
{
    EXPECT_TRUE(Active()) << "a selection VALUE of 0 is the empty list";
    selection.Set(Ov_VALUE, Object_List_Value({group}));
    EXPECT_FALSE(Active()) << "its group selected";
    selection.Set(Ov_VALUE, Object_List_Value({widget}));
    EXPECT_FALSE(Active()) << "itself selected";
    // The selected object is a new instance of the window, not the window holding the widget, so
    // sharing a prototype with a holder does not count as being held.
    selection.Set(Ov_VALUE, Object_List_Value({window.Create("other")}));
    EXPECT_TRUE(Active()) << "something else selected";
    selection.Set(Ov_VALUE, 0);
    EXPECT_TRUE(Active()) << "deselected";

    Ov_Object loose = Ov_Rectangle.Create("loose");
    loose.Add(STATE_FORMULA, Widgets_Are_Active);
    EXPECT_FALSE(loose.Get(STATE_FORMULA).Is_Valid()) << "no owner with a selection widget";
    loose.Destroy();
}

TEST_F(Editor_State_Test, AWidgetInsideAGhostIsNeverActive)
{
    Ov_Object ghost_prototype = Ov_Group.Create("Ghost_Group");
    {
        ov_test::Scoped_Value<Ov_Object> ghosts(Ghost_Group, ghost_prototype);
        Ov_Object ghost = Ghost_Group.Create("ghost");
        window.Add_Part(ghost);
        Ov_Object ghost_widget = Ov_Rectangle.Create("ghost widget");
        ghost.Add_Part(ghost_widget);
        ghost_widget.Add(STATE_FORMULA, Widgets_Are_Active);
        EXPECT_FALSE(ghost_widget.Get(STATE_FORMULA).Is_Valid());
        // The fixture's widget shares the window with the ghost but is not inside it, so it stays
        // active.
        EXPECT_TRUE(Active());
        // The instance goes while Ghost_Group still names the local prototype; the prototype
        // itself is destroyed only after the block.
        ghost.Destroy();
    }
    ghost_prototype.Destroy();
}

TEST_F(Editor_State_Test, TheMenuAndBackgroundFollowTheDialogAndTheSelection)
{
    Ov_Object control = ROOT.Create("control");
    control.Add(DIALOG_NAME, 0);
    Ov_Object menubar = ROOT.Create("menubar");
    menubar.Add(BEHAVIOR_CONTROL, control);
    // The command is given only the menubar, so the dialog is reached through MENUBAR and then
    // BEHAVIOR_CONTROL; the background names the control directly.
    Ov_Object command = ROOT.Create("command");
    command.Add(MENUBAR, menubar).Add(STATE_FORMULA, Not_Currently_Demonstrating);
    Ov_Object background = ROOT.Create("background");
    background.Add(BEHAVIOR_CONTROL, control).Add(STATE_FORMULA, Editor_Background_Color);
    window.Add(STATE_FORMULA, Object_Is_Selected);

    struct Case {
        int dialog;
        bool not_demonstrating;
        const Ov_Style* color;
    };
    for (const Case& c : {Case{0, true, &Ov_Motif_Gray}, Case{2, false, &Ov_Motif_Light_Gray}}) {
        SCOPED_TRACE(c.dialog);
        control.Set(DIALOG_NAME, c.dialog);
        EXPECT_EQ(command.Get(STATE_FORMULA).Is_Valid(), c.not_demonstrating);
        EXPECT_EQ(background.Get(STATE_FORMULA), Ov_Value(c.color->To_Wrapper()));
    }

    EXPECT_FALSE(window.Get(STATE_FORMULA).Is_Valid()) << "a VALUE of 0";
    // The group is selected, not the window, yet the window's formula becomes valid: it answers
    // whether its selection holds something.
    selection.Set(Ov_VALUE, Object_List_Value({group}));
    EXPECT_TRUE(window.Get(STATE_FORMULA).Is_Valid());

    for (Ov_Object* object : {&control, &menubar, &command, &background})
        object->Destroy();
}

}  // namespace
