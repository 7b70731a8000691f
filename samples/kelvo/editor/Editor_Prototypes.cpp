/*
 * Builds the editor's prototype objects and puts the editor's procedures into hooks that lower
 * libraries call. init_editor_parts makes the prototypes first, then copies what each hook held
 * into the saved_ variables before overwriting it. cleanup_editor_parts puts the hooks back, then
 * destroys the prototypes and drops the marker styles. The order of the Make_ calls matters where
 * one prototype holds another: the ghost group needs the guts, and the window frame needs the
 * mouse mode toggle. Run the clean-up between two calls of init_editor_parts, or the saved
 * procedures would be the editor's own.
 */
#include "editor/Editor_Prototypes.h"

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Editor_Services.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "editor/Background_Drop.h"
#include "editor/Creation_Marker.h"
#include "editor/Demonstration_Ghosts.h"
#include "editor/Editor_Slot_Keys.h"
#include "editor/Flash_Object.h"
#include "editor/Ghost_Formulas.h"
#include "editor/Highlight_Lists.h"
#include "editor/Marker_Styles.h"
#include "editor/Mouse_Events.h"
#include "editor/Mouse_State_Slots.h"
#include "editor/Object_Place_Values.h"
#include "editor/Window_Views.h"
#include "events/Event_Slot_Keys.h"
#include "events/Mouse_State_Services.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Layout_Formulas.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Parts_To_Save.h"
#include "objects/Ov_Standard_Save_Object.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Style.h"
#include "widgets/Computed_Colors_Record.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

Ov_Object Ghost_Guts;
Ov_Object Background_Drop_Target;
Ov_Object Visible_Region;
Ov_Object Window_Frame;

namespace {


// The hooks' procedures before init_editor_parts, put back by the clean-up.
// Null until init_editor_parts.
Mouse_State_Procedures saved_mouse_state_procedures{};
// Doubles as the mark that the hooks are installed: cleanup_editor_parts restores them all when
// this is non-null. The flash hook must therefore already hold a procedure when init_editor_parts
// runs.
Flash_Object_Procedure* saved_flash_object_procedure = nullptr;
Ov_Part_Left_Out_Procedure* saved_part_left_out_procedure = nullptr;
Expand_Highlighted_Procedure* saved_expand_cards_procedure = nullptr;
Expand_Highlighted_Procedure* saved_expand_card_list_procedure = nullptr;
Object_Place_Procedures saved_object_place_procedures{};

// The delete marker's two line styles, kept for the run.
Ov_Style bright_bracket_style;
Ov_Style dark_bracket_style;

Ov_Value Empty_List()
{
    return Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper());
}

void Make_Ghost_Prototypes()
{
    Ghost_Guts = Ov_Group.Create("Ghost Guts");
    Ghost_Guts.Set(Ov_WIDTH, Ov_Width_Of_Parts)
        .Set(Ov_HEIGHT, Ov_Height_Of_Parts)
        .Set(Ov_LEFT, ghost_guts_left)
        .Set(Ov_TOP, ghost_guts_top);

    Ghost_Group = Ov_Fade_Group.Create("Ghost_Group");
    // The position comes from formulas on the shown object, but the size comes from the group's
    // own parts, so it follows what the guts hold.
    Ghost_Group.Set(Ov_VALUE, 50)
        .Set(Ov_LEFT, ghost_group_left)
        .Set(Ov_TOP, ghost_group_top)
        .Set(Ov_WIDTH, Ov_Width_Of_Parts)
        .Set(Ov_HEIGHT, Ov_Height_Of_Parts)
        .Add(Ov_PRETEND_TO_BE_LEAF, true)
        .Add(Ov_X1, ghost_group_x1)
        .Add(Ov_Y1, ghost_group_y1)
        .Add(Ov_X2, ghost_group_x2)
        .Add(Ov_Y2, ghost_group_y2)
        .Add(Ov_DIRECTIONAL, ghost_group_directional)
        .Add(Ov_LINE_STYLE, ghost_group_line)
        .Add(Ov_HIT_THRESHOLD, ghost_group_hit)
        .Set(Ov_INDENT, false, Ov_SET_MAY_CREATE)
        .Set(Ov_POINT_IN_OBJ_METHOD, ghost_group_point)
        .Add(TOOL_ITEM_VALUE, ghost_tool_item_value)
        .Set(Ov_AS_LINE, ghost_as_line, Ov_SET_MAY_CREATE)
        // Read by the ghost look-ups of the libraries below.
        .Add(GHOST_OBJECT, Ov_Object());
    // The part is an instance of Ghost_Guts, not the prototype itself, so Ghost_Guts has to exist
    // by now.
    Ghost_Group.Add_Part(Ov_OPERATES_ON, Ghost_Guts.Create());
}

// A group as large as its owner showing the right half of an ellipse as wide as the group
// and a vertical line at x = 1: the bracket of a delete marker.
Ov_Object Bracket(const Ov_Style& style)
{
    Ov_Object bracket = Ov_Group.Create();
    bracket.Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH)).Set(Ov_HEIGHT, Ov_From_Owner(Ov_HEIGHT));
    Ov_Object arc = Ov_Arc.Create();
    // For a group 20 wide the arc's box starts at 0 - 20 = -20 and is 2 * 20 = 40 wide, so its
    // centre lies at x = 0 and its right half fills 0 to 20. The 180 degrees from -90 select that
    // half.
    arc.Set(Ov_LEFT, Ov_From_Owner(Ov_WIDTH, 0, -1.0f))
        .Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH, 0, 2.0f))
        .Set(Ov_HEIGHT, Ov_From_Owner(Ov_HEIGHT))
        .Set(Ov_FILL_STYLE, Ov_Style().To_Wrapper())
        .Set(Ov_LINE_STYLE, style.To_Wrapper())
        .Set(Ov_ANGLE1, -90)
        .Set(Ov_ANGLE2, 180);
    Ov_Object line = Ov_Line.Create();
    line.Set(Ov_X1, 1).Set(Ov_X2, 1).Set(Ov_Y2, Ov_From_Owner(Ov_HEIGHT)).Set(Ov_LINE_STYLE, style.To_Wrapper());
    bracket.Add_Part(arc).Add_Part(line);
    return bracket;
}

Ov_Object Inactive_Commands(std::initializer_list<Ov_Slot_Key> keys)
{
    Ov_Object commands = Ov_Command.Create();
    for (Ov_Slot_Key key : keys)
        commands.Add(key, true);
    return commands;
}

void Make_Delete_Marker()
{
    bright_bracket_style = make_marker_yellow_line();
    dark_bracket_style = make_marker_dark_line();
    // Both styles must be assigned before this point, because Bracket stores the style it is
    // handed in the arc and the line.
    Ov_Object dark = Bracket(dark_bracket_style);
    Ov_Object bright = Bracket(bright_bracket_style);

    Delete_Marker = Ov_Group.Create("Delete_Marker");
    Delete_Marker.Add(Ov_OPERATES_ON, Ov_Object())
        .Set(Ov_LEFT, set_delete_marker_position)
        .Set(Ov_TOP, 0)
        .Set(Ov_WIDTH, 20)
        .Set(Ov_HEIGHT, 25)
        .Add(Ov_INACTIVE_COMMANDS,
             Inactive_Commands({Ov_CUT_INACTIVE, Ov_CLEAR_INACTIVE, Ov_COPY_INACTIVE, Ov_DUPLICATE_INACTIVE,
                                Ov_GROW_INACTIVE, Ov_MOVE_INACTIVE, Ov_GROUP_INACTIVE, Ov_TO_TOP_INACTIVE,
                                Ov_TO_BOTTOM_INACTIVE}));
    // The dark stippled bracket is drawn over the yellow one.
    Delete_Marker.Add_Part(bright).Add_Part(dark);
}

void Make_Drop_Target()
{
    Background_Drop_Target = Ov_Command.Create("Background_Drop_Target");
    // OLD_OWNER starts as a null object but OLD_PAGE as no value at all, so a reader has to test
    // the two differently.
    Background_Drop_Target.Add(OLD_ORDER, Empty_List())
        .Add(NEW_ORDER, Empty_List())
        .Add(OLD_OWNER, Ov_Object())
        .Add(OLD_PAGE, Ov_No_Value)
        .Add(Ov_DROP_TARGET_TEST, Ov_Value(background_drop_test));
}

void Make_Visible_Region()
{
    Visible_Region = Ov_Group.Create("Visible_Region");
    Visible_Region
        .Add(Ov_INACTIVE_COMMANDS,
             Inactive_Commands({Ov_CUT_INACTIVE, Ov_CLEAR_INACTIVE, Ov_COPY_INACTIVE, Ov_DUPLICATE_INACTIVE}))
        .Add(Ov_SAVE_OBJECT_METHOD, Ov_Value(Ov_Standard_Save_Object))
        .Set(Ov_POINT_IN_OBJ_METHOD, Ov_Value(frame_point_in_obj));
}

// The group at the frame's top right that holds the mode toggle as its part PALETTE.
Ov_Object Toggle_Holder()
{
    Ov_Object holder = Ov_Group.Create();
    // Passing SELECTION_WIDGET and MENUBAR down one level lets the toggle read both from its
    // direct owner. With a toggle 60 wide the holder is 60 * 1.0 + 15 = 75 wide.
    holder.Add(Ov_SELECTION_WIDGET, Ov_From_Owner(Ov_SELECTION_WIDGET))
        .Add(MENUBAR, Ov_From_Owner(MENUBAR))
        .Set(Ov_LEFT, Ov_Right_Is_Right_Of_Owner)
        .Set(Ov_WIDTH, Ov_From_Part(PALETTE, Ov_WIDTH, 15, 1.0f))
        .Set(Ov_HEIGHT, 30);
    // The toggle itself becomes the part, not an instance of it, so make_mouse_mode_toggle must
    // have run.
    holder.Add_Part(PALETTE, Mouse_Event_Toggle);
    return holder;
}

// The application window's title, centred on y = 15 of the 30-pixel title bar.
Ov_Object Window_Title()
{
    Ov_Object title = Ov_Text.Create("Window Title");
    // For text 14 high, TOP is 15 - 0.5 * 14 = 8, so the text covers 8 to 22 and stays centred
    // when its height changes.
    title.Set(Ov_LEFT, 15)
        .Set(Ov_TOP, Ov_Same_As(Ov_HEIGHT, 15, -0.5f))
        .Set(Ov_TEXT, Ov_From_Owner(Ov_TITLE))
        .Set(Ov_LINE_STYLE, Ov_Black.To_Wrapper());
    return title;
}

// The rectangle that draws the frame in the colours of the frame's fill style.
Ov_Object Frame_Rectangle()
{
    Ov_Object rectangle = Ov_Rectangle.Create();
    rectangle.Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH))
        .Set(Ov_HEIGHT, Ov_From_Owner(Ov_HEIGHT))
        .Set(Ov_FILL_STYLE, Ov_From_Owner(Ov_FILL_STYLE))
        .Add(Ov_STYLE_RECORD, Ov_Get_Computed_Colors_Record_Form)
        .Set(Ov_DRAW_METHOD, Ov_Value(window_frame_draw));
    return rectangle;
}

void Make_Window_Frame()
{
    Ov_Object rectangle = Frame_Rectangle();
    Ov_Object title = Window_Title();
    Ov_Object holder = Toggle_Holder();
    Window_Frame = Ov_Group.Create("Window_Frame");
    Window_Frame.Add(Ov_TITLE, "")
        .Add(Ov_SELECTION_WIDGET, Ov_Object())
        .Add(MENUBAR, Ov_Object())
        .Add(Ov_ACTIVE, value_is_mouse_event)
        // The frame's rectangle draws in this colour; the shell sets it on its frame.
        .Add(Ov_FILL_STYLE, Ov_Motif_Blue.To_Wrapper());
    // The rectangle goes in first so that the title and the holder are drawn over it. PALETTE
    // names a part at two levels, the holder in the frame and the toggle in the holder, so
    // reaching the toggle takes two look-ups.
    Window_Frame.Add_Part(rectangle).Add_Part(title).Add_Part(PALETTE, holder);
}

void Destroy(Ov_Object& handle)
{
    destroy_editor_prototype(handle);
}

}  // namespace

void destroy_editor_prototype(Ov_Object& handle)
{
    if (handle.Is_Valid())
        handle.Destroy();
    // Runs even when the object was already gone. The handle is passed by reference, so the
    // caller's own variable becomes null and a second call finds nothing to destroy.
    handle = Ov_Object();
}

void init_editor_parts()
{
    Make_Ghost_Prototypes();
    Make_Delete_Marker();
    Drawing_Group = Ov_Group.Create("Drawing_Group");
    Make_Drop_Target();
    Make_Visible_Region();
    make_mouse_mode_toggle();
    Make_Window_Frame();
    make_run_event_prototypes();
    // The prototypes above exist before the first hook changes, so editor procedures reached
    // through the hooks find their handles filled.
    saved_mouse_state_procedures = mouse_state_procedures;
    saved_flash_object_procedure = flash_object_procedure;
    saved_expand_cards_procedure = expand_highlighted_cards_procedure;
    saved_expand_card_list_procedure = expand_highlighted_card_list_procedure;
    expand_highlighted_cards_procedure = editor_expand_highlighted_cards;
    expand_highlighted_card_list_procedure = editor_expand_highlighted_card_list;
    saved_object_place_procedures = object_place_procedures;
    install_editor_mouse_state_procedures();
    flash_object_procedure = editor_flash_object;
    object_place_procedures = editor_object_place_procedures;
    saved_part_left_out_procedure = Ov_Part_Left_Out_Of_Documents;
    Ov_Part_Left_Out_Of_Documents = is_demonstration_feedback;
}

void cleanup_editor_parts()
{
    if (saved_flash_object_procedure) {
        flash_object_procedure = saved_flash_object_procedure;
        mouse_state_procedures = saved_mouse_state_procedures;
        object_place_procedures = saved_object_place_procedures;
        // Cleared so that a second clean-up skips this block and leaves alone a hook that was
        // changed in between.
        saved_flash_object_procedure = nullptr;
        expand_highlighted_cards_procedure = saved_expand_cards_procedure;
        expand_highlighted_card_list_procedure = saved_expand_card_list_procedure;
        Ov_Part_Left_Out_Of_Documents = saved_part_left_out_procedure;
    }
    destroy_run_event_prototypes();
    Destroy(Window_Frame);
    Destroy(Visible_Region);
    Destroy(Background_Drop_Target);
    Destroy(Drawing_Group);
    Destroy(Delete_Marker);
    // The group goes before the guts, since its OPERATES_ON part is an instance of Ghost_Guts and
    // destroying a prototype takes its instances with it.
    Destroy(Ghost_Group);
    Destroy(Ghost_Guts);
    bright_bracket_style = Ov_Style();
    dark_bracket_style = Ov_Style();
}
