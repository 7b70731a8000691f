/*
 * Builds the prototype that timers are created from, and writes and reads timers in documents. The
 * setup makes the time property entry first, then puts a timer together from a picture group, a
 * row of buttons and an animation interactor. ACTIVE and FLASH pass down from the timer to its
 * picture through owner formulas. The taught behaviour passes the other way: ACTIONS is stored on
 * the Tick event and relayed by formulas through command, button and row to the timer. Saving and
 * loading therefore go to the event itself and not to the timer's own ACTIONS slot.
 */
#include "object_types/types/Timer_Prototype.h"

#include <ostream>

#include "animation/Ov_Animation_Interactor.h"
#include "animation/Ov_Animation_Slot_Keys.h"
#include "behaviour_data/Global_Key_Holders.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "editor/Editor_State_Formulas.h"
#include "editor/System_Image.h"
#include "events/Event_Prototypes.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Layout.h"
#include "graphics/Ov_Layout_Formulas.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "object_types/types/Card_Reads_internal.h"
#include "object_types/types/Card_Slot_Keys.h"
#include "object_types/types/Object_Visibility.h"
#include "object_types/types/Record_Reader.h"
#include "object_types/types/Timer_Methods.h"
#include "object_types/types/Timer_Slot_Keys.h"
#include "object_types/base/Object_Type_Slot_Keys.h"
#include "object_types/base/Value_Converters.h"
#include "object_types/base/Widget_Value_Formulas.h"
#include "objects/Ov_Standard_Save_Object.h"
#include "objects/Ov_Time.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Font.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

Ov_Object Edit_Time_Prop;

namespace {

// The demons of the interactor prototype, which a timer's interactor runs before its own.
Ov_Object_Demon interactor_create_demon = nullptr;
Ov_Object_Demon interactor_copy_demon = nullptr;
Ov_Object_Demon interactor_destroy_demon = nullptr;

// The inherited demon runs first, so that the interactor is set up as an animation interactor
// before the timer's demon arranges for PREV_ACTIVE to be read.
void Timer_Interactor_Create(const Ov_Object& interactor)
{
    if (interactor_create_demon)
        interactor_create_demon(interactor);
    timer_interactor_create_demon(interactor);
}

// A copied interactor needs the same arrangement as a new one. Without it nothing would read the
// copy's PREV_ACTIVE, and a duplicated timer could be switched on without ticking.
void Timer_Interactor_Copy(const Ov_Object& interactor)
{
    if (interactor_copy_demon)
        interactor_copy_demon(interactor);
    timer_interactor_create_demon(interactor);
}

// The reverse of the order at creation: the timer's demon does its work before the inherited demon
// takes the interactor apart.
void Timer_Interactor_Destroy(const Ov_Object& interactor)
{
    timer_interactor_destroy_demon(interactor);
    if (interactor_destroy_demon)
        interactor_destroy_demon(interactor);
}

Ov_Value One_Item_List(const Ov_Value& item)
{
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    list.Add(item);
    return Ov_Value(list.To_Wrapper());
}

Ov_Object Picture_Object(const char* name, const char* file_name)
{
    Ov_Object picture = Ov_Bitmap.Create(name);
    picture.Set(Ov_IMAGE, Ov_Value(find_system_image(file_name).To_Wrapper()))
        .Set(Ov_LINE_STYLE, Ov_Black.To_Wrapper());
    return picture;
}

// SLOT_FOR_VALUE 0 stands for no slot yet. An entry made from this one names its slot, as
// Make_Timer does with DURATION, and inherits the two converters.
void Make_Edit_Time_Prop()
{
    Edit_Time_Prop = Ov_Command.Create("Edit_Time_Prop");
    Edit_Time_Prop.Set(Ov_LABEL, "property:", Ov_SET_MAY_CREATE)
        .Set(Ov_SLOT_FOR_VALUE, 0, Ov_SET_MAY_CREATE)
        .Set(TEXT_TO_VALUE_METHOD, Ov_Value(text_to_time), Ov_SET_MAY_CREATE)
        .Set(VALUE_TO_TEXT_METHOD, Ov_Value(time_to_text), Ov_SET_MAY_CREATE);
}

// The group takes its size from the clock, its LABEL part, and the frame takes its size from the
// group, so a different picture resizes the frame too. The parts are added from back to front:
// frame, clock, then the word TICK.
Ov_Object Make_Picture_Group()
{
    Ov_Object group = Ov_Group.Create("picture");
    group.Set(Ov_WIDTH, Ov_From_Part(Ov_LABEL, Ov_WIDTH))
        .Set(Ov_HEIGHT, Ov_From_Part(Ov_LABEL, Ov_HEIGHT))
        .Set(Ov_ACTIVE, Ov_From_Owner(Ov_ACTIVE), Ov_SET_MAY_CREATE)
        .Set(FLASH, Ov_From_Owner(FLASH), Ov_SET_MAY_CREATE);
    Ov_Object frame = Ov_Rectangle.Create();
    frame.Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH))
        .Set(Ov_HEIGHT, Ov_From_Owner(Ov_HEIGHT))
        .Set(Ov_FILL_STYLE, Ov_Red.To_Wrapper())
        .Set(Ov_LINE_STYLE, Ov_Purple.To_Wrapper())
        .Set(Ov_VISIBLE, Ov_From_Owner(Ov_ACTIVE));
    group.Add_Part(frame);
    Ov_Object clock = Picture_Object("timer picture", "clock.gif");
    clock.Set(Ov_FILL_STYLE, timer_picture_ground);
    group.Add_Part(Ov_LABEL, clock);
    Ov_Object tick = Ov_Text.Create();
    tick.Set(Ov_TEXT, "TICK")
        .Set(Ov_FONT, Ov_Font(0, true, false, false, 1).To_Wrapper())
        .Set(Ov_LINE_STYLE, Ov_Cyan.To_Wrapper())
        .Set(Ov_VISIBLE, Ov_From_Owner(FLASH))
        .Set(Ov_LEFT, Ov_Center_X_Is_Center_Of_Owner)
        .Set(Ov_TOP, Ov_Center_Y_Is_Center_Of_Owner);
    group.Add_Part(tick);
    return group;
}

// The event becomes a part of the Step button's command, so its formulas read that command.
// OBJECT_MODIFIED climbs from the command's SOURCE_EVENT to the button's, which is the owner of
// the button's owner: the button's owner is the row, and the row's owner is the timer.
Ov_Object Make_Tick_Event()
{
    Ov_Object event = Trigger_Event.Create();
    event.Set(Ov_LABEL, "Tick", Ov_SET_MAY_CREATE)
        .Set(Ov_OBJECT_MODIFIED, Ov_From_Owner(SOURCE_EVENT), Ov_SET_MAY_CREATE)
        .Set(Ov_VALUE, Ov_From_Owner(Ov_LABEL), Ov_SET_MAY_CREATE)
        .Set(ACTIONS, Ov_Object(), Ov_SET_MAY_CREATE);
    return event;
}

Ov_Object Make_Step_Button()
{
    Ov_Object button = Button.Create("Step");
    button.Set(SOURCE_EVENT, Ov_From_Owner(Ov_OWNER), Ov_SET_MAY_CREATE)
        .Set(Ov_ACTIVE_2, Widgets_Are_Active, Ov_SET_MAY_CREATE)
        .Set(Ov_LEAVE_ROOM_FOR_FRINGE, false)
        .Set(Ov_ITEM_OFFSET, shrink_for_windows, Ov_SET_MAY_CREATE)
        .Set(Ov_FILL_STYLE, Ov_Motif_Gray.To_Wrapper());
    Ov_Object command = button.Get_Object(Ov_COMMAND);
    command.Set(SOURCE_EVENT, Ov_From_Owner(SOURCE_EVENT), Ov_SET_MAY_CREATE)
        .Set(Ov_DO_METHOD, Ov_Value(blink_timer), Ov_SET_MAY_CREATE)
        .Set(Ov_LABEL, Picture_Object("step", "sm_step.gif"), Ov_SET_MAY_CREATE);
    // Set as a part, so that a timer made from the prototype gets an event of its own and a
    // behaviour taught to one timer does not reach another.
    command.Set_Part(Ov_IMPLEMENTATION_PARENT, Make_Tick_Event(), Ov_SET_MAY_CREATE);
    command.Set(ACTIONS, Ov_From_Part(Ov_IMPLEMENTATION_PARENT, ACTIONS), Ov_SET_MAY_CREATE);
    button.Set(ACTIONS, Ov_From_Part(Ov_COMMAND, ACTIONS), Ov_SET_MAY_CREATE);
    return button;
}

Ov_Object Make_Timer_Controls(const Ov_Object& menubar)
{
    Ov_Object panel = Button_Panel.Create("Timer Controls");
    panel.Set(Ov_ACTIVE_2, Widgets_Are_Active, Ov_SET_MAY_CREATE)
        .Set(Ov_FILL_STYLE, Ov_Motif_Gray.To_Wrapper())
        .Set(Ov_ITEM_OFFSET, shrink_for_windows, Ov_SET_MAY_CREATE)
        .Set(Ov_LAYOUT, Ov_Horizontal_Layout, Ov_SET_MAY_CREATE);
    Ov_Object stop = Picture_Object("stop", "sm_stop.gif");
    // The item's VALUE is what ACTIVE becomes when the item is chosen: false for stop, true for
    // play.
    stop.Add(Ov_VALUE, false);
    Ov_Object play = Picture_Object("play", "right.gif");
    play.Add(Ov_VALUE, true);
    Ov_Value_List items = Ov_Value_List::New_Empty_List();
    items.Add(Ov_Value(stop.To_Wrapper())).Add(Ov_Value(play.To_Wrapper()));
    panel.Set(Ov_ITEMS, Ov_Value(items.To_Wrapper()));
    Ov_Object command = panel.Get_Object(Ov_COMMAND);
    command.Set(MENUBAR, menubar, Ov_SET_MAY_CREATE)
        .Set(Ov_DO_METHOD, Ov_Value(timer_do), Ov_SET_MAY_CREATE)
        .Set(Ov_UNDO_METHOD, Ov_Value(timer_undo), Ov_SET_MAY_CREATE)
        .Set(Ov_REDO_METHOD, Ov_Value(timer_redo), Ov_SET_MAY_CREATE);
    // Describes the switch for the undo history. The loop makes the event follow three slots of
    // the command, so choosing play on a stopped timer reads as ACTIVE going from false to true.
    Ov_Object event = Change_Property_Event.Create();
    for (Ov_Slot_Key key : {Ov_OBJECT_MODIFIED, Ov_OLD_VALUE, Ov_VALUE})
        event.Set(key, Ov_From_Owner(key), Ov_SET_MAY_CREATE);
    event.Set(Ov_SLOT_FOR_VALUE, int{Ov_ACTIVE}, Ov_SET_MAY_CREATE);
    command.Set_Part(Ov_IMPLEMENTATION_PARENT, event, Ov_SET_MAY_CREATE);
    return panel;
}

// BUTTONS is used at two levels: on the timer it is this row, on the row it is the Step button.
// The way from a timer to its Tick event takes it twice, so these part keys and timer_tick_event
// must change together.
Ov_Object Make_Buttons_Row(const Ov_Object& menubar)
{
    Ov_Object row = Ov_Group.Create();
    row.Set(Ov_LAYOUT, Ov_Horizontal_Layout, Ov_SET_MAY_CREATE)
        .Set(Ov_WIDTH, Ov_Width_Of_Parts)
        .Set(Ov_HEIGHT, Ov_Height_Of_Parts)
        .Set(Ov_H_SPACING, 3, Ov_SET_MAY_CREATE);
    row.Add_Part(BUTTONS, Make_Step_Button());
    row.Add_Part(PART, Make_Timer_Controls(menubar));
    row.Set(ACTIONS, Ov_From_Part(BUTTONS, ACTIONS), Ov_SET_MAY_CREATE);
    return row;
}

// No input event starts this interactor: reading the PREV_ACTIVE formula starts or aborts it as
// ACTIVE changes. Aborting is the ordinary way for a timer to stop, hence no beep on abort.
Ov_Object Make_Timer_Interactor(const Ov_Object& menubar, const Ov_Object& undo_handler)
{
    Ov_Object interactor = Ov_Animation_Interactor.Create("timer inter");
    interactor.Set(Ov_START_WHEN, true)
        .Set(Ov_ACTIVE, owner_active_and_waiting)
        .Set(PREV_ACTIVE, start_stop_interactor, Ov_SET_MAY_CREATE)
        .Set(MENUBAR, menubar, Ov_SET_MAY_CREATE)
        .Set(Ov_UNDO_HANDLER, undo_handler, Ov_SET_MAY_CREATE)
        .Set(Ov_INTER_BEEP_ON_ABORT, false, Ov_SET_MAY_CREATE)
        .Set(Ov_REPEAT_DELAY, timer_pace)
        .Set(Ov_PRIORITY, -301, Ov_SET_MAY_CREATE);
    Ov_Object command = interactor.Get_Object(Ov_COMMAND);
    command.Set_Name("animation_timer_command");
    command.Set(HISTORY, Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper()), Ov_SET_MAY_CREATE)
        .Set(Ov_INTERIM_DO_METHOD, Ov_Value(timer_tick_do), Ov_SET_MAY_CREATE);
    // The demon set is copied before it is changed, because an inherited set is shared: changed in
    // place, it would give other animation interactors the timer's demons.
    Ov_Demon_Set demons = interactor.Get_Demons().Copy();
    // The inherited demons must be saved before they are replaced. Read afterwards, they would be
    // the Timer_Interactor functions, which would then call themselves without end.
    interactor_create_demon = demons.Get_Object_Demon(Ov_CREATE_DEMON);
    interactor_copy_demon = demons.Get_Object_Demon(Ov_COPY_DEMON);
    interactor_destroy_demon = demons.Get_Object_Demon(Ov_DESTROY_DEMON);
    demons.Set_Object_Demon(Ov_CREATE_DEMON, Timer_Interactor_Create);
    demons.Set_Object_Demon(Ov_COPY_DEMON, Timer_Interactor_Copy);
    demons.Set_Object_Demon(Ov_DESTROY_DEMON, Timer_Interactor_Destroy);
    interactor.Set_Demons(demons);
    return interactor;
}

void Make_Timer(const Ov_Object& menubar, const Ov_Object& undo_handler)
{
    Ov_Object timer = Ov_Group.Create("Timer_Proto");
    Ov_Object entry = Edit_Time_Prop.Create();
    entry.Set(Ov_LABEL, "Interval (in msec):").Set(Ov_SLOT_FOR_VALUE, int{Ov_DURATION});
    timer.Set(Ov_LAYOUT, Ov_Vertical_Layout, Ov_SET_MAY_CREATE)
        .Set(Ov_WIDTH, Ov_Width_Of_Parts)
        .Set(Ov_HEIGHT, Ov_Height_Of_Parts)
        .Set(Ov_V_SPACING, 3, Ov_SET_MAY_CREATE)
        .Set(Ov_PRETEND_TO_BE_LEAF, true, Ov_SET_MAY_CREATE)
        .Set(Ov_ACTIVE_2, Widgets_Are_Active, Ov_SET_MAY_CREATE)
        .Set(FLASH, false, Ov_SET_MAY_CREATE)
        .Set(PROPERTY_MENU, One_Item_List(Ov_Value(entry.To_Wrapper())), Ov_SET_MAY_CREATE);
    timer.Add_Part(Ov_LABEL, Make_Picture_Group());
    timer.Add_Part(BUTTONS, Make_Buttons_Row(menubar));
    timer.Set_Part(Ov_INTERACTOR, Make_Timer_Interactor(menubar, undo_handler), Ov_SET_MAY_CREATE);
    // Two settings keep the user from resizing a timer: GROW_INACTIVE here and GROWING false
    // below.
    Ov_Object inactive = Ov_Command.Create();
    inactive.Add(Ov_GROW_INACTIVE, true);
    // The document record has no field for ACTIVE, so a loaded timer keeps this false and waits to
    // be switched on.
    timer.Set(Ov_ACTIVE, false, Ov_SET_MAY_CREATE)
        .Set(Ov_DURATION, Ov_Value(Ov_Time(1000u).To_Wrapper()), Ov_SET_MAY_CREATE)
        .Set(ACTIONS, Ov_From_Part(BUTTONS, ACTIONS), Ov_SET_MAY_CREATE)
        .Set(TOOL_ITEM_VALUE, 8, Ov_SET_MAY_CREATE)
        .Set(Ov_GROWING, false, Ov_SET_MAY_CREATE)
        .Set(GUIDE_OBJECT, true, Ov_SET_MAY_CREATE)
        .Set(VALUE_SLOTS, One_Item_List(Ov_Value(ACTIVE_Holder.To_Wrapper())), Ov_SET_MAY_CREATE)
        .Set(Ov_VISIBLE, object_is_visible)
        // flash_object sets ANIMATION_METHOD on what it flashes: the slot is the timer's own.
        .Set(Ov_ANIMATION_METHOD, Ov_Value(static_cast<Ov_Method_Wrapper*>(nullptr)), Ov_SET_MAY_CREATE)
        .Set(Ov_SAVE_OBJECT_METHOD, Ov_Value(save_timer), Ov_SET_MAY_CREATE);
    timer.Set_Part(Ov_INACTIVE_COMMANDS, inactive, Ov_SET_MAY_CREATE);
    Timer_Proto = timer;
}

// [SECTION] The document record

void Save_Timer(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Object& timer)
{
    // A timer takes its size from its picture and buttons; a behaviour that moved and
    // resized it gives it a size of its own, which only TIMER1 keeps (a timer of its
    // parts' size is written as before).
    const bool own_size = has_own_size(timer);
    // The type name selects the loader, so it must tell whether size fields follow TOP. The fields
    // are written in the order in which Load_Timer_Record reads them.
    context.Save_Type_Name(stream, own_size ? "TIMER1" : "TIMER");
    context.Save(stream, timer.Get(Ov_LEFT));
    context.Save(stream, timer.Get(Ov_TOP));
    if (own_size)
        save_own_size(stream, context, timer);
    context.Save(stream, timer.Get(Ov_DURATION));
    context.Save(stream, Ov_Value(timer_tick_event(timer).Get_Object(ACTIONS, Ov_LENIENT_READ).To_Wrapper()));
}

// Reads both kinds of record; own_size tells whether the size fields are expected after TOP. The
// result is the timer, or Ov_No_Value at the first field that cannot be read or has the wrong
// type.
Ov_Value Load_Timer_Record(std::istream& stream, Ov_Load_Save_Context& context, bool own_size)
{
    Record_Reader reader(stream, context, own_size ? "TIMER1" : "TIMER");
    Ov_Object timer = Timer_Proto.Create();
    // The context is given the timer before its fields are read, so that a behaviour which refers
    // back to the timer can find it.
    context.Recursive_Load_Ahead(timer.Get_Data());
    destroy_on_failed_load(context, timer);
    std::int32_t left = 0, top = 0;
    Ov_Value duration, behaviour;
    if (!reader.Int("LEFT", left) || !reader.Int("TOP", top))
        return Ov_No_Value;
    timer.Set(Ov_LEFT, left).Set(Ov_TOP, top);
    if ((own_size && !load_own_size(reader, timer)) || !reader.Value("DURATION", duration))
        return Ov_No_Value;
    // Checked before it is stored, since DURATION is used as an Ov_Time. The comma expression
    // reports the error first and then returns no value.
    if (!Ov_Time::Holds_Type(duration))
        return reader.Fail("DURATION is not a time"), Ov_No_Value;
    if (!reader.Value("the behaviour", behaviour))
        return Ov_No_Value;
    if (!is_null_document_value(behaviour) && !Ov_Object::Holds_Type(behaviour))
        return reader.Fail("the behaviour is not an object"), Ov_No_Value;
    timer.Set(Ov_DURATION, duration);
    // A null in the document becomes a null object, the same value Make_Tick_Event starts with. It
    // is set on the event because the timer's own ACTIONS is a formula that follows the event.
    timer_tick_event(timer).Set(ACTIONS, is_null_document_value(behaviour) ? Ov_Value(Ov_Object().To_Wrapper())
                                                                            : behaviour);
    return Ov_Value(timer.To_Wrapper());
}

// A loader is not told the type name it was called for, so the two names have a function each.
Ov_Value Load_Timer(std::istream& stream, Ov_Load_Save_Context& context)
{
    return Load_Timer_Record(stream, context, false);
}

Ov_Value Load_Timer1(std::istream& stream, Ov_Load_Save_Context& context)
{
    return Load_Timer_Record(stream, context, true);
}

// The wrappers stand before the constants that take their addresses, because objects within one
// source file are constructed in the order of their definitions.
Ov_Save_Object_Method::Wrapper save_timer_wrapper(Save_Timer, "save_timer");
Ov_Load_Method::Wrapper load_timer_wrapper(Load_Timer, "load_timer");
Ov_Load_Method::Wrapper load_timer1_wrapper(Load_Timer1, "load_timer1");

}  // namespace

const Ov_Save_Object_Method save_timer(&save_timer_wrapper, Save_Timer);
const Ov_Load_Method load_timer_method(&load_timer_wrapper, Load_Timer);
const Ov_Load_Method load_timer1_method(&load_timer1_wrapper, Load_Timer1);

// The order matters: Make_Timer creates its property entry from Edit_Time_Prop, and Add_Prototype
// needs the Timer_Proto that Make_Timer fills in.
void init_timer_prototype(const Ov_Object& menubar, const Ov_Object& undo_handler)
{
    Make_Edit_Time_Prop();
    Make_Timer(menubar, undo_handler);
    Ov_Default_Load_Save_Context.Add_Loader("TIMER", load_timer_method);
    Ov_Default_Load_Save_Context.Add_Loader("TIMER1", load_timer1_method);
    Ov_Default_Load_Save_Context.Add_Prototype("TIMER_TYPE", Timer_Proto.To_Wrapper());
}

void cleanup_timer_prototype()
{
    // The timer goes first, because its property menu holds an entry made from Edit_Time_Prop.
    // Emptying the handles makes a second call do nothing.
    for (Ov_Object* handle : {&Timer_Proto, &Edit_Time_Prop}) {
        if (handle->Is_Valid())
            handle->Destroy();
        *handle = Ov_Object();
    }
}
