/*
 * Supplies the methods and formulas that menu commands keep in their slots. Each do method records
 * on its own command what undo and redo need, so those read the command and never work out the
 * earlier state again. The toggles share one pair of recorded values and one write-back routine,
 * while the timer commands record the list of timers they stopped. The label formulas read the
 * same settings that the toggles write, so a menu text changes with its setting.
 */
#include "shell/Shell_Commands.h"

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Main_Loop.h"
#include "object_types/types/Timer_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "shell/Program_Slot_Keys.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// [SECTION] Quit

void Menu_Quit(Ov_Object command)
{
    quit_program(Ov_Lenient_Object(command, MENUBAR));
}

// [SECTION] Toggles

Ov_Slot_Key Toggled_Key(const Ov_Object& command)
{
    // A slot key is stored in the command as an int and turned back into a key here, which lets
    // one set of methods serve every boolean setting.
    return Ov_Slot_Key(Ov_Lenient_Int(command, Ov_SLOT_FOR_VALUE));
}

void Toggle_Do(Ov_Object command)
{
    Ov_Object holder = Ov_Lenient_Object(command, Ov_OPERATES_ON);
    const Ov_Slot_Key key = Toggled_Key(command);
    // A missing slot reads as false, so the first toggle of a setting that does not exist yet
    // creates it as true.
    const bool old_value = Ov_Lenient_Bool(holder, key);
    // Both values are recorded before the setting changes; undo and redo copy them back instead of
    // flipping again, so they give the right value even if the setting was changed in between.
    command.Set(Ov_OLD_VALUE, old_value, Ov_SET_MAY_CREATE).Set(Ov_VALUE, !old_value, Ov_SET_MAY_CREATE);
    holder.Set(key, !old_value, Ov_SET_MAY_CREATE);
}

void Write_Back(const Ov_Object& command, Ov_Slot_Key recorded)
{
    Ov_Object holder = Ov_Lenient_Object(command, Ov_OPERATES_ON);
    // Called with Ov_OLD_VALUE for undo and Ov_VALUE for redo; the record itself is not altered,
    // so the two can alternate any number of times.
    holder.Set(Toggled_Key(command), command.Get(recorded), Ov_SET_MAY_CREATE);
}

void Toggle_Undo(Ov_Object command)
{
    Write_Back(command, Ov_OLD_VALUE);
}

void Toggle_Redo(Ov_Object command)
{
    Write_Back(command, Ov_VALUE);
}

// [SECTION] Stopping every timer

void Switch_Timers(const Ov_Value_List& timers, bool on)
{
    for (Ov_Object timer : Ov_Objects_In(timers))
        if (timer.Is_Valid())
            timer.Set(Ov_ACTIVE, on);
}

void Stop_Timer_Do(Ov_Object command)
{
    Ov_Object menubar = Ov_Lenient_Object(command, MENUBAR);
    Ov_Value_List running = Ov_Lenient_List(menubar, TIMER_LIST);
    // Recorded before the menu bar's list is replaced below. A missing list is recorded as an
    // empty one, so undo finds a list in either case.
    command.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(running.Has_Data() ? running : Ov_Value_List::New_Empty_List()),
                Ov_SET_MAY_CREATE);
    Switch_Timers(running, false);
    // A new empty list is put in place of the old one, which is not cleared, because the command's
    // record was taken from it.
    menubar.Set(TIMER_LIST, Ov_Value_Of(Ov_Value_List::New_Empty_List()), Ov_SET_MAY_CREATE);
}

void Stop_Timer_Undo(Ov_Object command)
{
    Ov_Object menubar = Ov_Lenient_Object(command, MENUBAR);
    Ov_Value_List stopped = Ov_Lenient_List(command, Ov_OBJECT_MODIFIED);
    Switch_Timers(stopped, true);
    // The timers come back paused, so that nothing runs until the user says so.
    menubar.Set(TIMER_LIST, Ov_Value_Of(stopped.Has_Data() ? stopped.Copy() : Ov_Value_List::New_Empty_List()),
                Ov_SET_MAY_CREATE);
    menubar.Set(PAUSED, true, Ov_SET_MAY_CREATE);
}

void Stop_Timer_Redo(Ov_Object command)
{
    Ov_Object menubar = Ov_Lenient_Object(command, MENUBAR);
    // Works from the recorded timers, not from the menu bar's present list, so exactly those that
    // were stopped the first time are stopped again.
    Switch_Timers(Ov_Lenient_List(command, Ov_OBJECT_MODIFIED), false);
    menubar.Set(TIMER_LIST, Ov_Value_Of(Ov_Value_List::New_Empty_List()), Ov_SET_MAY_CREATE);
}

// [SECTION] Labels

// Each label is made once and the same string handed out ever after.
const Ov_Value& Label(const Ov_Object& toggle, Ov_Slot_Key setting, const Ov_Value& when_true,
                      const Ov_Value& when_false)
{
    // Returns a reference to one of its arguments, so callers must pass values that outlive the
    // call; the formulas below pass function statics.
    return Ov_Lenient_Bool(Ov_Lenient_Object(toggle, Ov_OPERATES_ON), setting) ? when_true : when_false;
}

const Ov_Value& Guide_Hiding_Label(Ov_Object& toggle)
{
    static const Ov_Value hide("Hide Guide Objects"), show("Show Guide Objects");
    return Label(toggle, GUIDE_OBJECT, hide, show);
}

const Ov_Value& Create_Mark_Hiding_Label(Ov_Object& toggle)
{
    static const Ov_Value hide("Hide Create/Delete Marks"), show("Show Create/Delete Marks");
    return Label(toggle, CREATE_MARK, hide, show);
}

const Ov_Value& Pause_Timer_Label(Ov_Object& toggle)
{
    static const Ov_Value restart("Restart Timers"), pause("Pause All Timers");
    // The texts name the action and not the state: while PAUSED is true the menu offers to
    // restart.
    return Label(toggle, PAUSED, restart, pause);
}

// [SECTION] The selection the editing commands work on

Ov_Value Find_Selected_Widget(Ov_Object& menubar)
{
    // The order of the list decides: if the first widget has nothing selected and the second and
    // third do, the second is taken.
    for (const Ov_Object& widget : Ov_Objects_In(Ov_Lenient_List(menubar, Ov_MULTI_SELECTIONS)))
        if (Ov_Lenient_List(widget, Ov_VALUE).Is_Valid())
            return Ov_Value_Of(widget);
    return Ov_Value_Of(Ov_Lenient_Object(menubar, DEFAULT_SELECTION));
}

Ov_Object_Method::Wrapper menu_quit_wrapper(Menu_Quit, "menu_quit");
Ov_Object_Method::Wrapper toggle_do_wrapper(Toggle_Do, "toggle_do");
Ov_Object_Method::Wrapper toggle_undo_wrapper(Toggle_Undo, "toggle_undo");
Ov_Object_Method::Wrapper toggle_redo_wrapper(Toggle_Redo, "toggle_redo");
Ov_Object_Method::Wrapper stop_timer_do_wrapper(Stop_Timer_Do, "stop_timer_do");
Ov_Object_Method::Wrapper stop_timer_undo_wrapper(Stop_Timer_Undo, "stop_timer_undo");
Ov_Object_Method::Wrapper stop_timer_redo_wrapper(Stop_Timer_Redo, "stop_timer_redo");

}  // namespace

void quit_program(const Ov_Object&)
{
    // Only asks the loop to stop; the call returns and its caller runs on.
    Ov_Stop_Main_Loop();
}

const Ov_Object_Method menu_quit(&menu_quit_wrapper, Menu_Quit);
const Ov_Object_Method toggle_do(&toggle_do_wrapper, Toggle_Do);
const Ov_Object_Method toggle_undo(&toggle_undo_wrapper, Toggle_Undo);
const Ov_Object_Method toggle_redo(&toggle_redo_wrapper, Toggle_Redo);
const Ov_Object_Method stop_timer_do(&stop_timer_do_wrapper, Stop_Timer_Do);
const Ov_Object_Method stop_timer_undo(&stop_timer_undo_wrapper, Stop_Timer_Undo);
const Ov_Object_Method stop_timer_redo(&stop_timer_redo_wrapper, Stop_Timer_Redo);

Ov_Formula guide_hiding_label(Guide_Hiding_Label, "guide_hiding_label");
Ov_Formula create_mark_hiding_label(Create_Mark_Hiding_Label, "create_mark_hiding_label");
Ov_Formula pause_timer_label(Pause_Timer_Label, "pause_timer_label");
Ov_Formula find_selected_widget(Find_Selected_Widget, "find_selected_widget");
