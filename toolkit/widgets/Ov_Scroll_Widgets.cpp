/*
 * Builds the prototypes of the scrolling widgets when the module starts: the interactors' command,
 * the arrow and indicator pieces, a general bar, its vertical and horizontal kinds, the up-down
 * counter, and the scrolling group with its two bars. Each step stores its result in a global that
 * later steps create instances of, so the order of the steps is binding. Behaviour is given
 * through slots: formulas supply geometry and state, and methods in the command slots carry out a
 * press or a drag. A derived kind sets only what differs from its prototype, so a change to the
 * general bar reaches the others unless they override it.
 */
#include "widgets/Ov_Scroll_Widgets.h"

#include "animation/Animation_Constraint.h"
#include "animation/Ov_Animation_Slot_Keys.h"
#include "animation/Ov_Simple_Animators.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Graphic_Demons.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "interactors/Ov_Choice_Interactor.h"
#include "interactors/Ov_Interactor.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Move_Grow_Interactor.h"
#include "interactors/Ov_Where_Tests.h"
#include "objects/Formula_Constraint.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Module_Init_Entry.h"
#include "objects/Ov_Slot_Data.h"
#include "objects/Ov_Time.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Font.h"
#include "widgets/Computed_Colors_Record.h"
#include "widgets/Ov_Button_Commands.h"
#include "widgets/Ov_Scroll_Auto_Repeat.h"
#include "widgets/Ov_Scroll_Drawing.h"
#include "widgets/Ov_Scroll_Group_Bars.h"
#include "widgets/Ov_Scroll_Interaction.h"
#include "widgets/Ov_Scroll_Layout.h"
#include "widgets/Ov_Scrolling_Group.h"
#include "widgets/Ov_Widget_Run_Methods.h"
#include "widgets/Ov_Widget_Slot_Keys.h"
#include "widgets/Ov_Widgets_Basics.h"

// Static initialisation is forced here, so no constructor run at start-up can later wipe a handle
// that is already filled. They refer to no widget until Scroll_Widgets_Initialize has run.
constinit Ov_Object Scroll_Inter_Command;
constinit Ov_Object Ov_Scroll_Arrow;
constinit Ov_Object Ov_Scroll_Indicator;
constinit Ov_Object Scroll_Bar_Animator;
constinit Ov_Object Scroll_Bar;
constinit Ov_Object Vertical_Scroll_Bar;
constinit Ov_Object Ov_Vertical_Up_Down_Counter;
constinit Ov_Object Horizontal_Scroll_Bar;
constinit Ov_Object V_Scroll_In_Group;
constinit Ov_Object H_Scroll_In_Group;
constinit Ov_Object Scrolling_Group;

namespace {

// The slot follows the owner's slot of the same key (created when missing).
void From_Owner(Ov_Object& object, Ov_Slot_Key key)
{
    object.Set(key, Ov_From_Owner(key), Ov_SET_MAY_CREATE);
}

Ov_Value Milliseconds(std::uint32_t count)
{
    return Ov_Value(Ov_Time(count).To_Wrapper());
}

// [SECTION] Steps 1 to 6: the command, the pieces and the animator

void Make_Scroll_Inter_Command()
{
    Ov_Object command = Ov_Command.Create("Scroll_Inter_Command");
    // The parent is a formula and not a stored object, so each instance finds the command of the
    // bar it ends up in.
    command.Set(Ov_IMPLEMENTATION_PARENT, Ov_Get_Owners_Command);
    command.Set(Ov_DO_METHOD, 0);
    // Undo and redo share one method, which therefore has to work in both directions.
    command.Set(Ov_UNDO_METHOD, Ov_Value(Ov_Widget_Inter_Command_Undo));
    command.Set(Ov_REDO_METHOD, Ov_Value(Ov_Widget_Inter_Command_Undo));
    command.Set(Ov_SELECTIVE_UNDO_METHOD, Ov_Value(Ov_Widget_Inter_Command_Selective_Undo));
    command.Set(Ov_SELECTIVE_REPEAT_SAME_METHOD, Ov_Value(Ov_Widget_Inter_Command_Selective_Repeat));
    command.Set(Ov_SELECTIVE_REPEAT_ON_NEW_METHOD, 0);
    Scroll_Inter_Command = command;
}

// What arrows and indicators share: look and activity from the bar, colours from their own
// fill style.
Ov_Object Scroll_Piece(const char* name)
{
    Ov_Object piece = Ov_Graphical_Object.Create(name);
    piece.Set(Ov_INTERIM_SELECTED, false, Ov_SET_MAY_CREATE);
    From_Owner(piece, Ov_WIDGET_LOOK);
    // This purple is the colour of a piece standing alone; Bar_Piece replaces it with the owner's
    // fill style.
    piece.Set(Ov_FILL_STYLE, Ov_Orvane_Purple.To_Wrapper(), Ov_SET_MAY_CREATE);
    piece.Set(Ov_STYLE_RECORD, Ov_Get_Computed_Colors_Record_Form, Ov_SET_MAY_CREATE);
    From_Owner(piece, Ov_ACTIVE);
    return piece;
}

void Make_Scroll_Arrow()
{
    Ov_Object arrow = Scroll_Piece("Ov_Scroll_Arrow");
    arrow.Set(Ov_SELECTED, false, Ov_SET_MAY_CREATE);
    arrow.Set(Ov_ARROW_DIRECTION, 0, Ov_SET_MAY_CREATE);
    arrow.Set(Ov_DRAW_METHOD, Ov_Value(scroll_arrow_draw));
    // Each key listed has been given a value by this point, here or in Scroll_Piece; a key added
    // to the list should be created first too.
    for (Ov_Slot_Key key : {Ov_SELECTED, Ov_INTERIM_SELECTED, Ov_FILL_STYLE, Ov_ARROW_DIRECTION})
        arrow.Set_Demon_Bits(key, Ov_DEMON_BITS_5);
    Ov_Scroll_Arrow = arrow;
}

void Make_Scroll_Indicator()
{
    Ov_Scroll_Indicator = Scroll_Piece("Ov_Scroll_Indicator");
}

// A piece of the bar: its fill style and visibility from the bar.
Ov_Object Bar_Piece(const Ov_Object& prototype, const char* name)
{
    // The instance keeps the prototype's STYLE_RECORD formula, while its fill style now comes from
    // the bar. Recolouring the bar thus recolours its pieces without setting each one.
    Ov_Object piece = prototype.Create(name);
    From_Owner(piece, Ov_FILL_STYLE);
    From_Owner(piece, Ov_VISIBLE);
    return piece;
}

Ov_Object Bar_Arrow(const char* name, int direction)
{
    // The bar is built with directions 0 and 1 for its first and second arrow; the horizontal bar
    // replaces them with 2 and 3.
    Ov_Object arrow = Bar_Piece(Ov_Scroll_Arrow, name);
    arrow.Set(Ov_ARROW_DIRECTION, direction);
    return arrow;
}

// The pieces the bar is made of, made before it and its animator.
struct Bar_Pieces {
    Ov_Object indicator, arrow2, arrow1;
};

Bar_Pieces Make_Bar_Pieces()
{
    Bar_Pieces pieces;
    pieces.indicator = Bar_Piece(Ov_Scroll_Indicator, "Scroll_Indicator");
    // These are starting values that fit a Motif bar 20 across: 4 in from the edge leaves 20 - 2 x
    // 4 = 12. The formulas of the vertical and horizontal bars take over place and size.
    pieces.indicator.Set(Ov_LEFT, 4).Set(Ov_TOP, 4).Set(Ov_WIDTH, 12).Set(Ov_HEIGHT, 12);
    pieces.arrow2 = Bar_Arrow("Scroll_Arrow2", 1);
    pieces.arrow1 = Bar_Arrow("Scroll_Arrow1", 0);
    return pieces;
}

void Make_Scroll_Bar_Animator()
{
    Ov_Object animator = Ov_Stepping_Animator.Create("Scroll_Bar_Animator");
    animator.Set(Ov_START_DO_METHOD, Ov_Value(scrollbar_timer_start));
    animator.Set(Ov_ANIMATION_METHOD, Ov_Value(scrollbar_timer));
    // These slots are the animator's own. Its INITIAL_DELAY of 0 is not the bar's slot of the same
    // key, which holds the 500 milliseconds a user of the bar would change.
    animator.Set(Ov_FIRST_TICK, false, Ov_SET_MAY_CREATE);
    animator.Set(Ov_INTERACTOR, 0, Ov_SET_MAY_CREATE);
    animator.Set(Ov_INITIAL_DELAY, 0, Ov_SET_MAY_CREATE);
    // It animates only the sets that ask for it: a press's, never the program's.
    animator.Set(Ov_ACTIVE, false);
    Scroll_Bar_Animator = animator;
}

// [SECTION] Step 7: the bar

// An interactor of the bar, started by the widgets' press where the test finds something.
Ov_Object Bar_Interactor(const Ov_Object& prototype, const char* name, const Ov_Where_Method& where, double priority)
{
    Ov_Object interactor = prototype.Create(name);
    interactor.Set(Ov_START_WHEN, Ov_Value(Ov_Default_Widget_Start_Char));
    interactor.Set(Ov_START_WHERE_TEST, Ov_Value(where));
    interactor.Set(Ov_ACTIVE, Ov_Active_And_Active2);
    interactor.Set(Ov_PRIORITY, priority);
    return interactor;
}

// The interactor's command becomes a Scroll_Inter_Command with the three methods; the
// command that records the interactor's own doing undoes nothing (the bar's value is put
// back by the command above it).
void Give_Scroll_Command(Ov_Object& interactor, const char* name, const Ov_Value& start_do, const Ov_Value& do_method)
{
    Ov_Object internal = interactor.Get_Object(Ov_IMPLEMENTATION_COMMAND);
    for (Ov_Slot_Key key : {Ov_UNDO_METHOD, Ov_REDO_METHOD, Ov_SELECTIVE_UNDO_METHOD, Ov_SELECTIVE_REPEAT_SAME_METHOD,
                            Ov_SELECTIVE_REPEAT_ON_NEW_METHOD})
        internal.Set(key, 0, Ov_SET_MAY_CREATE);
    // The methods go on a new instance, so Scroll_Inter_Command keeps its empty DO_METHOD and the
    // commands of the other interactors are not affected.
    Ov_Object command = Scroll_Inter_Command.Create(name);
    command.Set(Ov_START_DO_METHOD, start_do);
    command.Set(Ov_DO_METHOD, do_method);
    command.Set(Ov_ABORT_DO_METHOD, Ov_Value(abort_save_pos_for_undo));
    interactor.Set_Part(Ov_COMMAND, command);
}

void Give_Bar_Interactors(Ov_Object& bar)
{
    Ov_Object indicator_inter = Bar_Interactor(Ov_Move_Grow_Interactor, "Scroll_Indicator_Inter",
                                               in_scroll_indicator, 30.0);
    // The interactor's own DO_METHOD is emptied because the drag does not place the thumb itself.
    // The interim method sets the bar's VALUE, and scroll_indicator_pos derives the thumb's place
    // from it. INTERIM_DO_METHOD depends on the axis, so the vertical and horizontal bars each
    // have to supply it.
    indicator_inter.Set(Ov_DO_METHOD, 0);
    // The final DO only has to clear the mark, since the interim steps have already stored the
    // value in the bar and both commands.
    Give_Scroll_Command(indicator_inter, "Command_In_Scroll_Indicator_Inter", Ov_Value(save_pos_for_undo),
                        Ov_Value(clear_save_pos_for_undo));
    bar.Set_Part(Ov_INTERACTOR, indicator_inter, Ov_SET_MAY_CREATE);

    Ov_Object arrow_inter = Bar_Interactor(Ov_Choice_Interactor, "Scroll_Arrow_Inter", in_scroll_arrows, 20.0);
    arrow_inter.Set(Ov_RUNNING_WHERE_TEST, Ov_Value(never_go_outside));
    Give_Scroll_Command(arrow_inter, "Command_In_Scroll_Arrow_Inter", Ov_Value(scroll_arrow_inter_command_start),
                        Ov_Value(scroll_arrow_inter_command_do));
    bar.Set_Part(Ov_ARROW_INTERACTOR, arrow_inter, Ov_SET_MAY_CREATE);

    // The page interactor's start test covers the whole bar, including the thumb and the arrows.
    // Its priority of 10, below their 30 and 20, leaves presses on those pieces to the other two
    // interactors, so keep this order when changing a priority.
    Ov_Object page_inter = Bar_Interactor(Ov_Choice_Interactor, "Scroll_Page_Inter", Ov_Inter_In, 10.0);
    page_inter.Set(Ov_RUNNING_WHERE_TEST, Ov_Value(never_go_outside));
    // The general bar gets the vertical start method; Make_Horizontal_Scroll_Bar exchanges it on
    // its own instance. The release needs no direction, so the arrows and the trough share one DO
    // method.
    Give_Scroll_Command(page_inter, "Command_In_Scroll_Page_Inter",
                        Ov_Value(vertical_scroll_page_inter_command_start), Ov_Value(scroll_arrow_inter_command_do));
    bar.Set_Part(Ov_BACKGROUND_INTERACTOR, page_inter, Ov_SET_MAY_CREATE);
}

void Make_Scroll_Bar(const Bar_Pieces& pieces)
{
    Ov_Object bar = Widget_Group.Create("Scroll_Bar");
    // The plain set comes first because it creates the slot, which the next set, of the
    // constraint, does not ask for. As the animator is inactive, 50 stands as the value until a
    // set forces the animation.
    bar.Set(Ov_VALUE, 50, Ov_SET_MAY_CREATE);
    bar.Set(Ov_VALUE, Ov_Get_Animator_Constraint(Scroll_Bar_Animator));
    bar.Set(Ov_WIDTH, 20).Set(Ov_HEIGHT, 200);
    bar.Set(Ov_KEY_SELECTED, false, Ov_SET_MAY_CREATE);
    // ACTIVE is computed from the command, so ACTIVE_2 is the separate switch for turning a bar
    // off without touching its command. The interactors' ACTIVE formula takes both into account.
    bar.Set(Ov_ACTIVE, Ov_Active_From_Command, Ov_SET_MAY_CREATE);
    bar.Set(Ov_ACTIVE_2, true, Ov_SET_MAY_CREATE);
    bar.Set(Ov_FILL_STYLE, Ov_Orvane_Purple.To_Wrapper(), Ov_SET_MAY_CREATE);
    bar.Set(Ov_STYLE_RECORD, Ov_Get_Computed_Colors_Record_Form, Ov_SET_MAY_CREATE);
    bar.Set(Ov_FINAL_FEEDBACK_WANTED, false, Ov_SET_MAY_CREATE);
    bar.Set(Ov_FONT, Ov_Default_Font.To_Wrapper(), Ov_SET_MAY_CREATE);
    // VALUE_1 belongs to the first arrow and VALUE_2 to the second, so swapping the two numbers
    // reverses the bar's sense.
    bar.Set(Ov_VALUE_1, 0, Ov_SET_MAY_CREATE).Set(Ov_VALUE_2, 100, Ov_SET_MAY_CREATE);
    bar.Set(Ov_SMALL_INCREMENT, 1, Ov_SET_MAY_CREATE).Set(Ov_LARGE_INCREMENT, 10, Ov_SET_MAY_CREATE);
    // A press steps at once, waits half a second, then steps every 50 milliseconds. An arrow held
    // for one second makes about 12 steps: one at 0, then one at 500, 550 and so on to 1000, which
    // moves VALUE by 12 at the small increment of 1.
    bar.Set(Ov_INITIAL_DELAY, Milliseconds(500), Ov_SET_MAY_CREATE);
    bar.Set(Ov_REPEAT_DELAY, Milliseconds(50), Ov_SET_MAY_CREATE);
    // The slot holds a fraction and not a percentage: 0.2 makes the thumb a fifth of the trough,
    // and anything from 1.0 up fills it.
    bar.Set(Ov_PERCENT_VISIBLE, 0.2f, Ov_SET_MAY_CREATE);
    bar.Set(Ov_DRAW_METHOD, Ov_Value(scroll_draw));
    // These are the figures the Motif layout yields for a bar of 20 by 200: 12 + 4 + 1 = 17 and
    // 200 - 24 - 8 - 2 = 166. The general bar has no layout formula set here; the vertical and
    // horizontal bars have one that recomputes both slots.
    bar.Set(Ov_SCROLL_AREA_SIZE, 166, Ov_SET_MAY_CREATE).Set(Ov_SCROLL_AREA_MIN, 17, Ov_SET_MAY_CREATE);
    bar.Set(Ov_WIDGET_START_METHOD, Ov_Value(Ov_Standard_Widget_Start_Method), Ov_SET_MAY_CREATE);
    bar.Set(Ov_WIDGET_ABORT_METHOD, Ov_Value(Ov_Standard_Widget_Abort_Method), Ov_SET_MAY_CREATE);
    bar.Set(Ov_WIDGET_STOP_METHOD, Ov_Value(Ov_Standard_Widget_Stop_Method), Ov_SET_MAY_CREATE);
    // As parts, the pieces now have the bar as their owner, and their formulas that read the
    // owner's look, fill style, activity and visibility get a bar to read.
    bar.Set_Part(Ov_SCROLL_ARROW1, pieces.arrow1, Ov_SET_MAY_CREATE);
    bar.Set_Part(Ov_SCROLL_ARROW2, pieces.arrow2, Ov_SET_MAY_CREATE);
    bar.Set_Part(Ov_SCROLL_INDICATOR, pieces.indicator, Ov_SET_MAY_CREATE);
    Ov_Object command = Ov_Command.Create("Scroll_Command");
    // The command starts at the same 50 as the bar, because an interaction keeps the two values
    // equal.
    command.Set(Ov_VALUE, 50, Ov_SET_MAY_CREATE).Set(Ov_LABEL, "Scrollbar");
    bar.Set_Part(Ov_COMMAND, command, Ov_SET_MAY_CREATE);
    Give_Bar_Interactors(bar);
    bar.Set(Ov_SET_COMMAND_OLD_OWNER, Ov_Set_Old_Owner_To_Me, Ov_SET_MAY_CREATE);
    for (Ov_Slot_Key key : {Ov_KEY_SELECTED, Ov_ACTIVE, Ov_WIDGET_LOOK, Ov_FINAL_FEEDBACK_WANTED, Ov_FONT,
                            Ov_FILL_STYLE, Ov_VALUE_1, Ov_VALUE_2, Ov_PERCENT_VISIBLE})
        bar.Set_Demon_Bits(key, Ov_DEMON_BITS_5);
    // Each bar keeps its own activity, whatever its prototype's.
    bar.Set_Inherit_Rule(Ov_ACTIVE, 2).Set_Inherit_Rule(Ov_ACTIVE_2, 2);
    Scroll_Bar = bar;
}

// [SECTION] Steps 8 to 10: the bars by direction

Ov_Object Indicator_Of(const Ov_Object& bar)
{
    return bar.Get_Object(Ov_SCROLL_INDICATOR);
}

Ov_Object Interactor_Of(const Ov_Object& bar, Ov_Slot_Key key)
{
    return bar.Get_Object(key);
}

void Make_Vertical_Scroll_Bar()
{
    Ov_Object bar = Scroll_Bar.Create("Vertical_Scroll_Bar");
    bar.Set(Ov_WIDTH, scroll_narrow_side_size);
    bar.Set(Ov_SCROLL_AREA_MAX, v_scroll_area_max, Ov_SET_MAY_CREATE);
    bar.Set(Ov_LAYOUT, v_scroll_layout_formula);
    Ov_Object indicator = Indicator_Of(bar);
    // Only the slots along the bar hold formulas. LEFT and WIDTH are written by the layout
    // formula, so the 12 below lasts only until the layout runs; a formula placed on them would
    // compete with it.
    indicator.Set(Ov_TOP, scroll_indicator_pos.Persistent_Constraint());
    indicator.Set(Ov_WIDTH, 12);
    indicator.Set(Ov_HEIGHT, scroll_indicator_size.Persistent_Constraint());
    indicator.Set(Ov_DRAW_METHOD, Ov_Value(v_scroll_indicator_draw));
    // This completes the drag set up in Give_Bar_Interactors: the vertical method reads the
    // dragged top, the horizontal one the dragged left.
    Interactor_Of(bar, Ov_INTERACTOR).Set(Ov_INTERIM_DO_METHOD, Ov_Value(v_scroll_indicator_inter_interim_do));
    Vertical_Scroll_Bar = bar;
}

void Make_Up_Down_Counter()
{
    Ov_Object counter = Vertical_Scroll_Bar.Create("Ov_Vertical_Up_Down_Counter");
    // At this height the second arrow lands directly below the first. In the Motif look at width
    // 20 the height is 32, and the second arrow's place 32 - 12 - 4 = 16 is where the first one
    // ends, 4 + 12.
    counter.Set(Ov_HEIGHT, just_arrows_height);
    // The slots stay, empty: without them the vertical bar's parts would show through.
    for (Ov_Slot_Key key : {Ov_SCROLL_INDICATOR, Ov_INTERACTOR, Ov_BACKGROUND_INTERACTOR}) {
        // The counter holds its own instances of the vertical bar's parts, so destroying them
        // leaves Vertical_Scroll_Bar whole. Each is taken out of the counter before it is
        // destroyed, so the counter does not keep a part that is gone.
        Ov_Object part = counter.Get_Object(key);
        counter.Remove_Part(key);
        part.Destroy();
        // With 0 in the indicator's slot, the layout and the area formulas see a bar without an
        // indicator and skip that piece. The arrow interactor is left in place, so the counter
        // still steps.
        counter.Set(key, 0, Ov_SET_MAY_CREATE);
    }
    Ov_Vertical_Up_Down_Counter = counter;
}

void Make_Horizontal_Scroll_Bar()
{
    Ov_Object bar = Scroll_Bar.Create("Horizontal_Scroll_Bar");
    bar.Set(Ov_WIDTH, 200);
    bar.Set(Ov_HEIGHT, scroll_narrow_side_size);
    bar.Set(Ov_SCROLL_AREA_MAX, h_scroll_area_max, Ov_SET_MAY_CREATE);
    bar.Set(Ov_LAYOUT, h_scroll_layout_formula);
    // The layout puts the first arrow at the left end and the second at the right, so the two
    // directions must be set in that order.
    bar.Get_Object(Ov_SCROLL_ARROW1).Set(Ov_ARROW_DIRECTION, 2);
    bar.Get_Object(Ov_SCROLL_ARROW2).Set(Ov_ARROW_DIRECTION, 3);
    Ov_Object indicator = Indicator_Of(bar);
    indicator.Set_Name("H_Scroll_Indicator");
    indicator.Set(Ov_LEFT, scroll_indicator_pos.Persistent_Constraint());
    indicator.Set(Ov_WIDTH, scroll_indicator_size.Persistent_Constraint());
    indicator.Set(Ov_HEIGHT, 12);
    indicator.Set(Ov_DRAW_METHOD, Ov_Value(h_scroll_indicator_draw));
    // Only the start method has to know the axis, because it compares the press with the thumb's
    // left edge and not its top. The DO and abort methods stay as Give_Scroll_Command set them.
    Interactor_Of(bar, Ov_BACKGROUND_INTERACTOR)
        .Get_Object(Ov_COMMAND)
        .Set(Ov_START_DO_METHOD, Ov_Value(horizontal_scroll_page_inter_command_start));
    Interactor_Of(bar, Ov_INTERACTOR).Set(Ov_INTERIM_DO_METHOD, Ov_Value(h_scroll_indicator_inter_interim_do));
    Horizontal_Scroll_Bar = bar;
}

// [SECTION] Steps 11 to 13: the scrolling group and its bars

// The slots of the group a bar of it follows, the bar's formulas given by direction.
struct Group_Bar_Formulas {
    Ov_Slot_Key link_key;  // Y1 or X1
    // The formulas are held by reference, so whatever fills this structure must outlive it. Here
    // it is a temporary that lasts for one call of Group_Bar.
    const Ov_Formula& value_from_offset;
    const Ov_Formula& left;
    const Ov_Formula& top;
    Ov_Slot_Key length_key;  // HEIGHT or WIDTH
    const Ov_Formula& length;
    const Ov_Formula& visible;
    const Ov_Formula& active;
    const Ov_Formula& value_2;
    Ov_Slot_Key small_increment, large_increment;  // the group's
    const Ov_Formula& percent_visible;
};

Ov_Object Group_Bar(const Ov_Object& prototype, const char* name, const Group_Bar_Formulas& formulas)
{
    Ov_Object bar = prototype.Create(name);
    bar.Set(Ov_VALUE, 0);
    // The formula that ties the bar to the group's offset gets a slot of its own, which leaves
    // VALUE to the animator's constraint and to the sets made by a press or a drag.
    bar.Set(formulas.link_key, formulas.value_from_offset, Ov_SET_MAY_CREATE);
    bar.Set(Ov_LEFT, formulas.left).Set(Ov_TOP, formulas.top);
    bar.Set(formulas.length_key, formulas.length);
    bar.Set(Ov_VISIBLE, formulas.visible).Set(Ov_ACTIVE, formulas.active);
    for (Ov_Slot_Key key : {Ov_ACTIVE_2, Ov_WIDGET_LOOK, Ov_FILL_STYLE})
        From_Owner(bar, key);
    // The range starts at a fixed 0 and only its far end is computed, so VALUE counts from the
    // start of the group's content.
    bar.Set(Ov_VALUE_1, 0).Set(Ov_VALUE_2, formulas.value_2);
    // The group has separate increments for each direction, while a bar has one pair. The keys
    // therefore differ on the two sides, and From_Owner, which uses the same key for both, would
    // not do.
    bar.Set(Ov_SMALL_INCREMENT, Ov_From_Owner(formulas.small_increment));
    bar.Set(Ov_LARGE_INCREMENT, Ov_From_Owner(formulas.large_increment));
    bar.Set(Ov_PERCENT_VISIBLE, formulas.percent_visible);
    return bar;
}

void Make_Scrolling_Group()
{
    Ov_Object group = Widget_Group.Create("Scrolling_Group");
    group.Set(Ov_X_OFFSET, 0, Ov_SET_MAY_CREATE).Set(Ov_Y_OFFSET, 0, Ov_SET_MAY_CREATE);
    // By default a window of 150 by 150 looks onto an inner area of 400 by 400, so there is
    // something to scroll in both directions.
    group.Set(Ov_WIDTH, 150).Set(Ov_HEIGHT, 150);
    group.Set(Ov_ACTIVE, true, Ov_SET_MAY_CREATE).Set(Ov_ACTIVE_2, true, Ov_SET_MAY_CREATE);
    group.Set(Ov_FILL_STYLE, Ov_Orvane_Purple.To_Wrapper(), Ov_SET_MAY_CREATE);
    group.Set(Ov_LINE_STYLE, Ov_Black.To_Wrapper(), Ov_SET_MAY_CREATE);
    group.Set(Ov_INNER_FILL_STYLE, 0, Ov_SET_MAY_CREATE);
    group.Set(Ov_H_SCROLL_BAR, true, Ov_SET_MAY_CREATE).Set(Ov_V_SCROLL_BAR, true, Ov_SET_MAY_CREATE);
    group.Set(Ov_H_SCROLL_BAR_ON_TOP, false, Ov_SET_MAY_CREATE);
    group.Set(Ov_V_SCROLL_BAR_ON_LEFT, false, Ov_SET_MAY_CREATE);
    group.Set(Ov_H_SMALL_INCREMENT, 10, Ov_SET_MAY_CREATE).Set(Ov_V_SMALL_INCREMENT, 10, Ov_SET_MAY_CREATE);
    group.Set(Ov_H_LARGE_INCREMENT, h_scroll_jump_page, Ov_SET_MAY_CREATE);
    group.Set(Ov_V_LARGE_INCREMENT, v_scroll_jump_page, Ov_SET_MAY_CREATE);
    // Drawing, invalidation, coordinate translation and the hit tests are replaced as a set. They
    // have to agree on where the scrolled content and the bars lie; changing one alone would let a
    // press find something other than what is drawn there.
    group.Set(Ov_DRAW_METHOD, Ov_Value(scrolling_group_draw));
    group.Set(Ov_INVALID_METHOD, Ov_Value(scrolling_group_invalid));
    group.Set(Ov_TRANSLATE_COORDINATES_METHOD, Ov_Value(scroll_group_translate_coordinates));
    group.Set(Ov_POINT_IN_PART_METHOD, Ov_Value(scroll_group_point_in_part));
    group.Set(Ov_POINT_IN_LEAF_METHOD, Ov_Value(scroll_group_point_in_leaf));
    group.Set(Ov_POINT_IN_OBJ_METHOD, Ov_Value(scroll_group_point_in_obj));
    group.Set(Ov_INNER_WIDTH, 400, Ov_SET_MAY_CREATE).Set(Ov_INNER_HEIGHT, 400, Ov_SET_MAY_CREATE);
    group.Set(Ov_COMMAND, -1, Ov_SET_MAY_CREATE);
    group.Set(Ov_SET_COMMAND_OLD_OWNER, Ov_Set_Old_Owner_To_Me, Ov_SET_MAY_CREATE);
    group.Set(Ov_CLIP_LEFT, scroll_clip_left, Ov_SET_MAY_CREATE);
    group.Set(Ov_CLIP_TOP, scroll_clip_top, Ov_SET_MAY_CREATE);
    group.Set(Ov_CLIP_WIDTH, scroll_clip_width, Ov_SET_MAY_CREATE);
    group.Set(Ov_CLIP_HEIGHT, scroll_clip_height, Ov_SET_MAY_CREATE);
    // The bar is an instance of the finished vertical bar, so it brings its own layout, arrows,
    // command and interactors, and only its ties to the group are added.
    V_Scroll_In_Group = Group_Bar(Vertical_Scroll_Bar, "V_Scroll_In_Group",
                                  {Ov_Y1, set_v_scroller_value_from_y_offset, v_scroll_left, v_scroll_top, Ov_HEIGHT,
                                   v_scroll_height, v_scroll_visible, v_scroll_active, v_scroll_value_2,
                                   Ov_V_SMALL_INCREMENT, Ov_V_LARGE_INCREMENT, v_scroll_percent_visible});
    group.Add_Part(Ov_V_SCROLLER, V_Scroll_In_Group);
    Scrolling_Group = group;
    H_Scroll_In_Group = Group_Bar(Horizontal_Scroll_Bar, "H_Scroll_In_Group",
                                  {Ov_X1, set_h_scroller_value_from_x_offset, h_scroll_left, h_scroll_top, Ov_WIDTH,
                                   h_scroll_width, h_scroll_visible, h_scroll_active, h_scroll_value_2,
                                   Ov_H_SMALL_INCREMENT, Ov_H_LARGE_INCREMENT, h_scroll_percent_visible});
    group.Add_Part(Ov_H_SCROLLER, H_Scroll_In_Group);
}

// The bars are drawn, hit and translated by the group itself, in its own coordinates: they
// leave the list of the parts it draws as content.
void Take_Out_Of_Content(Ov_Object& group, const Ov_Object& bar, const char* missing)
{
    // The list is edited in place below, so the group first needs a copy of its own; otherwise the
    // deletion could reach another holder of the same list.
    group.Unshared_Copy(Ov_GRAPHICAL_PARTS);
    Ov_Value_List parts(group.Get(Ov_GRAPHICAL_PARTS));
    // Find leaves the list standing at the bar and Delete removes the element it stands at, so
    // nothing may move the list between the two. A bar that is not found ends the program with the
    // given message, before anything is deleted.
    if (!parts.Find(bar.To_Wrapper()))
        Ov_Fatal_Error(missing);
    parts.Delete(false);
    // An edit inside the list is not a set of the slot, so the change has to be announced for
    // whatever depends on it.
    group.Note_Changed(Ov_GRAPHICAL_PARTS);
}

// Holds what differs between the vertical and the horizontal command. The undo member serves for
// redo as well, and indicator_abort goes to the command of the drag interactor, not to the bar's
// own command.
struct Scroll_Command_Methods {
    const char* label;
    const Ov_Object_Method& do_method;
    const Ov_Object_Method& undo;
    const Ov_Object_Method& selective_undo;
    const Ov_Object_Method& selective_repeat;
    const Ov_Object_Method& indicator_abort;
};

// The bar's command scrolls the group and is recorded beneath the group's command; nothing
// below it joins the record (its ~IMPLEMENTATION_CHILD~ -2).
void Make_Scroll_Command(const Ov_Object& bar, const Scroll_Command_Methods& methods)
{
    Ov_Object command = bar.Get_Object(Ov_COMMAND);
    command.Set(Ov_LABEL, methods.label);
    command.Set(Ov_DO_METHOD, Ov_Value(methods.do_method));
    command.Set(Ov_UNDO_METHOD, Ov_Value(methods.undo));
    command.Set(Ov_REDO_METHOD, Ov_Value(methods.undo));
    command.Set(Ov_SELECTIVE_UNDO_METHOD, Ov_Value(methods.selective_undo));
    command.Set(Ov_SELECTIVE_REPEAT_SAME_METHOD, Ov_Value(methods.selective_repeat));
    command.Set(Ov_SELECTIVE_REPEAT_ON_NEW_METHOD, 0);
    command.Set(Ov_IMPLEMENTATION_PARENT, get_impl_parent_from_group);
    command.Set(Ov_IMPLEMENTATION_CHILD, -2, Ov_SET_MAY_CREATE);
    // Only the drag gets the group's abort method. The arrow and page interactors of the same bar
    // keep abort_save_pos_for_undo from Give_Scroll_Command.
    bar.Get_Object(Ov_INTERACTOR)
        .Get_Object(Ov_COMMAND)
        .Set(Ov_ABORT_DO_METHOD, Ov_Value(methods.indicator_abort));
}

// Both bars must already be parts of the group, or Take_Out_Of_Content ends the program. Leaving
// the drawn list does not remove them as parts: they stay owned by the group, so their formulas
// still read it.
void Finish_Scrolling_Group()
{
    Ov_Object group = Scrolling_Group;
    for (Ov_Slot_Key key : {Ov_LINE_STYLE, Ov_X_OFFSET, Ov_Y_OFFSET, Ov_H_SCROLL_BAR, Ov_V_SCROLL_BAR,
                            Ov_H_SCROLL_BAR_ON_TOP, Ov_V_SCROLL_BAR_ON_LEFT, Ov_INNER_FILL_STYLE})
        group.Set_Demon_Bits(key, Ov_DEMON_BITS_5);
    Take_Out_Of_Content(group, V_Scroll_In_Group, "Scroll group doesn't contain V_scroller");
    Take_Out_Of_Content(group, H_Scroll_In_Group, "Scroll group doesn't contain H_scroller");
    Make_Scroll_Command(V_Scroll_In_Group, {"Scroll Vertical", scroll_group_v_do, scroll_group_v_undo,
                                            scroll_group_v_selective_undo, scroll_group_v_selective_repeat,
                                            scroll_group_v_inter_abort_do});
    Make_Scroll_Command(H_Scroll_In_Group, {"Scroll Horizontal", scroll_group_h_do, scroll_group_h_undo,
                                            scroll_group_h_selective_undo, scroll_group_h_selective_repeat,
                                            scroll_group_h_inter_abort_do});
}

}  // namespace

// The pieces need the arrow and indicator prototypes, the bar needs the pieces, the inter command
// and the animator, the counter needs the vertical bar, and the group needs both directions.
// Moving a step ahead of what it uses would create instances from an empty handle.
void Scroll_Widgets_Initialize()
{
    Ov_Make_Mac_Scroll_Stipple();
    Make_Scroll_Inter_Command();
    Make_Scroll_Arrow();
    Make_Scroll_Indicator();
    const Bar_Pieces pieces = Make_Bar_Pieces();
    Make_Scroll_Bar_Animator();
    Make_Scroll_Bar(pieces);
    Make_Vertical_Scroll_Bar();
    Make_Up_Down_Counter();
    Make_Horizontal_Scroll_Bar();
    Make_Scrolling_Group();
    Finish_Scrolling_Group();
}

// Initialising this pointer creates the entry during start-up, which is how the initializer
// becomes known without a call to it in this code. The entry is never deleted here and stays for
// the life of the program.
Ov_Module_Init_Entry* const Scroll_Widgets_Module =
    new Ov_Module_Init_Entry("Scroll_Widgets", Scroll_Widgets_Initialize, 5.1f);
