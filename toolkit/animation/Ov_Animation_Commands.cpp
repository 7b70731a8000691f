// The step methods of the animation commands.
//
// Index of sections:
//   [SECTION] Shared
//   [SECTION] Incrementer
//   [SECTION] Object in owner
//   [SECTION] Interpolation over a time
//   [SECTION] Constant velocity
//   [SECTION] List setter and blink

#include "animation/Ov_Animation_Commands.h"

#include <cmath>
#include <cstdint>
#include <iostream>
#include <utility>

#include "animation/Ov_Animation_End_Action.h"
#include "animation/Ov_Animation_Interactor.h"
#include "animation/Ov_Animation_Reads_internal.h"
#include "animation/Ov_Animation_Slot_Keys.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Timers.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Map_Int_Range.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Value_List.h"

namespace {

// [SECTION] Shared

Ov_Object Interactor_Of(const Ov_Object& command)
{
    // The walk up a command chain stores the running interactor in this slot. Restart_Time and
    // Tick_Of check the result before they read from it, since a command may be run without one.
    return Ov_Quiet_Object(command, Ov_SAVED_OLD_OWNER);
}

bool Traced(const Ov_Object& command)
{
    return Ov_Inter_Trace_Object_On(command) || Ov_Inter_Trace_Object_On(Interactor_Of(command));
}

bool Slots_Traced()
{
    return Ov_Inter_Trace_Kind_On(Ov_INTER_TRACE_SLOTS);
}

// The object the command works on, after the command's entry line; the null object when
// that is no valid object.
Ov_Object Operand_Of(const Ov_Object& command, const char* entry = "Animation command ")
{
    Ov_Object object = Ov_Quiet_Object(command, Ov_OPERATES_ON);
    // Written before the validity test, so the trace also shows a step that then does nothing for
    // lack of an object.
    if (Traced(command))
        std::cout << entry << command << " operating on " << object << std::endl;
    return object.Is_Valid() ? object : Ov_Object();
}

Ov_Slot_Key Key_In(const Ov_Value& value)
{
    // Slot keys are kept in slots as ints; the cast brings them back to the 16 bits of a key.
    return Ov_Slot_Key(static_cast<std::uint16_t>(Ov_Anim_Int_Of(value)));
}

// The command's end action; a value of another type ends the program (the enumeration's
// assignment message).
int End_Action_Of(const Ov_Object& command, Ov_Value& value)
{
    // The raw value goes back to the caller as well, because Report_Bad_End_Action prints it when
    // the index matches none of the known actions.
    value = command.Get(Ov_ANIMATE_END_ACTION, Ov_GET_ERROR_VALUE);
    Ov_Animation_End_Action action;
    action = value;
    return action.Index();
}

// The end-action chains rely on this not returning: after it there is no valid position to write.
[[noreturn]] void Report_Bad_End_Action(const Ov_Value& value, const Ov_Object& command)
{
    std::cerr << "** Orvane_Error: Bad Ov_ANIMATE_END_ACTION " << value << " in " << command << std::endl;
    Ov_Fatal_Error();
}

[[noreturn]] void Report(const char* message, const Ov_Object& command)
{
    std::cerr << "** Orvane_Error: " << message << command << std::endl;
    Ov_Fatal_Error();
}

// [SECTION] Incrementer

void Increment_Slot(const Ov_Object& command, Ov_Object& object, Ov_Slot_Key key, const Ov_Value& increment)
{
    const Ov_Value& slot = object.Get(key, Ov_QUIET_READ);
    Ov_Value stepped;
    const char* kind;
    if (Ov_Is_Whole_Number(increment)) {
        // The sum is formed in double, which holds any sum of two ints exactly; 2147483647 + 1
        // would overflow as int arithmetic.
        stepped = Ov_Anim_Truncated_Int(double(Ov_Anim_Int_Of(slot)) + increment.Payload_Int());
        kind = "(int)";
    } else if (increment.Get_Tag() == Ov_FLOAT_TAG || increment.Get_Tag() == Ov_DOUBLE_TAG) {
        // The type of the increment decides the type of the result, not that of the slot: an int
        // slot at 10 stepped by 0.5 becomes the float 10.5.
        stepped = float(Ov_Anim_Number_Of(slot) + double(increment));
        kind = "(float)";
    } else {
        std::cerr << "** Orvane_Error: Ov_SMALL_INCREMENT should be of type int or float, but it is " << increment
                  << " in " << command << std::endl;
        Ov_Fatal_Error();
    }
    if (Slots_Traced())
        std::cout << "++ Animation command " << command << " incrementing slot " << key << " of " << object << " by "
                  << increment << " to be " << kind << stepped << std::endl;
    object.Set(key, stepped);
}

void Slot_Incrementer_Do(Ov_Object command)
{
    Ov_Object object = Operand_Of(command);
    if (!object.Is_Valid())
        return;
    const Ov_Value slots = command.Get_Without_Error(Ov_SLOT_TO_ANIMATE);
    const Ov_Value increments = command.Get_Without_Error(Ov_SMALL_INCREMENT);
    const bool increment_list = increments.Get_Tag() == Ov_VALUE_LIST_TAG;
    if (slots.Get_Tag() != Ov_VALUE_LIST_TAG) {
        if (increment_list)
            Report("Ov_SMALL_INCREMENT can only be a list when Ov_SLOT_TO_ANIMATE is a list; for ", command);
        Increment_Slot(command, object, Key_In(slots), increments);
        return;
    }
    Ov_Value_List keys(slots);
    Ov_Value_List steps = increment_list ? Ov_Value_List(increments) : Ov_Value_List();
    // A list of slots needs a list of increments: one plain increment ends the program here too,
    // with the same message as lists of unequal length.
    if (!increment_list || keys.Length() != steps.Length())
        Report("length of list of slots not equal to length of list of  increment values in ", command);
    // Both lists advance together and only the keys are tested for the end, which the equal
    // lengths checked above make sufficient.
    for (keys.Start(), steps.Start(); !keys.Past_Last(); keys.Next(), steps.Next())
        Increment_Slot(command, object, Key_In(keys.Get()), steps.Get());
}

// [SECTION] Object in owner

// One axis of the step: the new place of an object of `size` at `place` moved by `offset`
// inside an owner of `room`; a bounce may turn the offset stored under `offset_key`.
std::int64_t Step_Axis(Ov_Object& command, int end_action, std::int64_t place, int offset, std::int64_t size,
                       std::int64_t room, Ov_Slot_Key offset_key)
{
    // The place is 64 bits wide, so adding an int offset cannot overflow; the caller narrows the
    // result.
    std::int64_t moved = place + offset;
    if (end_action == Ov_ANIMATION_WRAP.Index()) {
        // The object must be wholly out of sight before it wraps. With size 20 and room 100, a
        // step from -20 to -21 puts it at 100, just beyond the far side, from where it moves in
        // again.
        if (moved < -size)
            moved = room;
        else if (moved > room)
            moved = -size;
    } else if (end_action == Ov_ANIMATION_BOUNCE.Index()) {
        // The step that finds the edge still moves one more offset outward.
        if (moved < 0) {
            // Turns only an offset that still points outward; otherwise an object that is outside
            // after its turn would be turned back again. From place 1 with offset -3, the step
            // reaches -2, stores 3 and ends at -5. The next step reaches -2 with offset 3, keeps
            // that offset and ends at 1.
            if (offset < 0)
                command.Set(offset_key, -offset);
            moved += offset;
        } else if (moved + size > room) {
            // The mirror image at the far edge: with size 20 and room 100, place 79 and offset 3
            // give 82, which sticks out, so -3 is stored and the object goes to 85.
            if (offset > 0)
                command.Set(offset_key, -offset);
            moved += offset;
        }
    }
    return moved;
}

void Inc_Object_In_Owner_Do(Ov_Object command)
{
    Ov_Object object = Operand_Of(command);
    if (!object.Is_Valid())
        return;
    Ov_Object owner = Ov_Quiet_Object(object, Ov_OWNER);
    if (!owner.Is_Valid())
        return;
    // Both offsets are read before Step_Axis may turn the stored ones, so the writes at the end
    // still go by the offsets this step used.
    const int dx = Ov_Anim_Int_Of(command.Get(Ov_X_OFFSET, Ov_QUIET_READ));
    const int dy = Ov_Anim_Int_Of(command.Get(Ov_Y_OFFSET, Ov_QUIET_READ));
    const std::int64_t left = Ov_Anim_Int_Of(object.Get(Ov_LEFT, Ov_QUIET_READ));
    const std::int64_t top = Ov_Anim_Int_Of(object.Get(Ov_TOP, Ov_QUIET_READ));
    const std::int64_t width = Ov_Anim_Int_Of(object.Get(Ov_WIDTH, Ov_QUIET_READ));
    const std::int64_t height = Ov_Anim_Int_Of(object.Get(Ov_HEIGHT, Ov_QUIET_READ));
    const std::int64_t room_x = Ov_Anim_Int_Of(owner.Get(Ov_WIDTH, Ov_QUIET_READ));
    const std::int64_t room_y = Ov_Anim_Int_Of(owner.Get(Ov_HEIGHT, Ov_QUIET_READ));
    Ov_Value value;
    const int end_action = End_Action_Of(command, value);
    std::int64_t x = left + dx, y = top + dy;
    if (end_action == Ov_ANIMATION_STOP.Index()) {
        // Either axis can refuse the whole step, so a diagonal motion stops without sliding along
        // the edge. Touching the edge is allowed: with room 100 and width 20 the object may stand
        // at 80, and a step to 81 stops it.
        if (x < 0 || x + width > room_x || y < 0 || y + height > room_y) {
            Ov_Stop_Animation_Interactor_Of(command);
            return;
        }
    } else if (end_action == Ov_ANIMATION_WRAP.Index() || end_action == Ov_ANIMATION_BOUNCE.Index()) {
        // Each axis starts again from the old place, not from the sums above, since Step_Axis adds
        // the offset itself.
        x = Step_Axis(command, end_action, left, dx, width, room_x, Ov_X_OFFSET);
        y = Step_Axis(command, end_action, top, dy, height, room_y, Ov_Y_OFFSET);
    } else {
        Report_Bad_End_Action(value, command);
    }
    const int new_x = Ov_Anim_Truncated_Int(double(x)), new_y = Ov_Anim_Truncated_Int(double(y));
    if (Slots_Traced())
        std::cout << "++ Animation command " << command << " setting LEFT, TOP of " << object << " to be " << new_x
                  << ", " << new_y << std::endl;
    // An axis with offset 0 is left unwritten, so a purely horizontal motion does not touch TOP.
    if (dx != 0)
        object.Set(Ov_LEFT, new_x);
    if (dy != 0)
        object.Set(Ov_TOP, new_y);
}

// [SECTION] Interpolation over a time

void Interpolate_Slot(const Ov_Object& command, Ov_Object& object, Ov_Slot_Key key, const Ov_Value& from,
                      const Ov_Value& to, const Ov_Time& elapsed, const Ov_Time& total)
{
    const float value = Ov_Map_Float_Range(float(elapsed.Get_Milliseconds()), 0, float(total.Get_Milliseconds()),
                                           float(Ov_Anim_Number_Of(from)), float(Ov_Anim_Number_Of(to)));
    // The result is stored as an int only when both ends are whole numbers; one float end is
    // enough to keep the fraction.
    const Ov_Value stored = Ov_Anim_Number_Value(value, Ov_Is_Whole_Number(from) && Ov_Is_Whole_Number(to));
    if (Slots_Traced())
        std::cout << "++ Animation command " << command << " interpolating time " << elapsed << " out of " << total
                  << " to get " << stored << " for slot " << key << " of " << object << std::endl;
    object.Set(key, stored);
}

// Restarts the interactor's time when its timer repeats (a timer that fires once is gone).
void Restart_Time(const Ov_Object& command)
{
    Ov_Object interactor = Interactor_Of(command);
    if (interactor.Is_Valid() && interactor.Get(Ov_CONTINUOUS, Ov_QUIET_READ).Is_Valid())
        Ov_Reset_Timer_Start(interactor, Ov_ANIMATION_METHOD);
}

void Slot_Animator_Do(Ov_Object command)
{
    Ov_Object object = Operand_Of(command);
    if (!object.Is_Valid())
        return;
    const Ov_Value slots = command.Get_Without_Error(Ov_SLOT_TO_ANIMATE);
    Ov_Value from = command.Get_Without_Error(Ov_VALUE_1);
    Ov_Value to = command.Get_Without_Error(Ov_VALUE_2);
    // Running backward is done by exchanging the local copies of the ends; the command's own
    // VALUE_1 and VALUE_2 stay as they are. Lists are exchanged whole, before they are checked and
    // walked.
    if (!command.Get(Ov_ANIMATE_FORWARD, Ov_QUIET_READ).Is_Valid())
        std::swap(from, to);
    const Ov_Time elapsed(Ov_Anim_Milliseconds_Of(command.Get(Ov_ELAPSED_TIME, Ov_QUIET_READ)));
    const Ov_Time total(Ov_Anim_Milliseconds_Of(command.Get(Ov_TIME_FOR_ANIMATION, Ov_QUIET_READ)));
    if (slots.Get_Tag() == Ov_VALUE_LIST_TAG) {
        for (const auto& [value, name] : {std::pair{&from, "Ov_VALUE_1"}, std::pair{&to, "Ov_VALUE_2"}}) {
            if (value->Get_Tag() != Ov_VALUE_LIST_TAG) {
                std::cerr << "** Orvane_Error: In " << command << " Ov_SLOT_TO_ANIMATE is a list " << slots << " but "
                          << name << " is not:" << *value << std::endl;
                Ov_Fatal_Error();
            }
        }
        Ov_Value_List keys(slots), starts(from), ends(to);
        // Checked before the walk because the loop tests only the keys for their end.
        if (keys.Length() != starts.Length() || keys.Length() != ends.Length())
            Report("length of list of slots not equal to length of list in  Ov_VALUE_1 or Ov_VALUE_2 slots of ", command);
        for (keys.Start(), starts.Start(), ends.Start(); !keys.Past_Last(); keys.Next(), starts.Next(), ends.Next())
            Interpolate_Slot(command, object, Key_In(keys.Get()), starts.Get(), ends.Get(), elapsed, total);
    } else {
        Interpolate_Slot(command, object, Key_In(slots), from, to, elapsed, total);
    }
    // The slot has been written by now, also on the tick that ends the motion. The end needs a
    // time beyond the total: of 3000 ms, a tick at exactly 3000 goes on and one at 3001 is at the
    // end.
    if (elapsed <= total)
        return;
    Ov_Value value;
    const int end_action = End_Action_Of(command, value);
    if (end_action == Ov_ANIMATION_STOP.Index()) {
        Ov_Stop_Animation_Interactor_Of(command);
    } else if (end_action == Ov_ANIMATION_WRAP.Index()) {
        Restart_Time(command);
    } else if (end_action == Ov_ANIMATION_BOUNCE.Index()) {
        // Turning the direction while time starts over makes the next pass begin at the end just
        // reached. The direction turns even when Restart_Time finds no repeating timer, so a later
        // run goes the other way.
        Restart_Time(command);
        command.Set(Ov_ANIMATE_FORWARD, !command.Get(Ov_ANIMATE_FORWARD, Ov_QUIET_READ).Is_Valid());
    } else {
        Report_Bad_End_Action(value, command);
    }
}

// [SECTION] Constant velocity

// The REPEAT_DELAY of the interactor that runs the command: its owner's, or else that of
// the interactor that ran it last.
std::uint32_t Tick_Of(const Ov_Object& command)
{
    Ov_Object owner = Ov_Quiet_Object(command, Ov_OWNER);
    const Ov_Value& delay = owner.Is_Valid() ? owner.Get(Ov_REPEAT_DELAY, Ov_QUIET_READ) : Ov_Zero_Constant;
    if (delay.Get_Tag() != Ov_ZERO_TAG)
        return Ov_Anim_Milliseconds_Of(delay);
    Ov_Object interactor = Interactor_Of(command);
    // Without an interactor the tick is 0, which makes the step 0 and leaves the position where it
    // is.
    return interactor.Is_Valid() ? Ov_Anim_Milliseconds_Of(interactor.Get(Ov_REPEAT_DELAY, Ov_QUIET_READ)) : 0;
}

void Constant_Velocity_Do(Ov_Object command)
{
    Ov_Object object = Operand_Of(command, "Constant Velocity command ");
    if (!object.Is_Valid())
        return;
    const Ov_Slot_Key key = Key_In(command.Get_Without_Error(Ov_SLOT_TO_ANIMATE));
    const Ov_Value from = command.Get_Without_Error(Ov_VALUE_1);
    const Ov_Value to = command.Get_Without_Error(Ov_VALUE_2);
    const double a = Ov_Anim_Number_Of(from), b = Ov_Anim_Number_Of(to);
    const double velocity = Ov_Anim_Number_Of(command.Get_Without_Error(Ov_VELOCITY));
    // The position continues from the float kept in VALUE, because an int slot would lose the
    // fractions: at velocity 10 and a delay of 16 ms each step is 0.16, and a slot at 0 would
    // never leave it. The object's slot gives the position only while VALUE holds no float, so
    // later changes made to the slot elsewhere do not shift the motion.
    const Ov_Value& kept = command.Get(Ov_VALUE, Ov_QUIET_READ);
    const double current =
        kept.Get_Tag() == Ov_FLOAT_TAG ? double(float(kept)) : Ov_Anim_Number_Of(object.Get(key, Ov_QUIET_READ));
    const bool forward = command.Get(Ov_ANIMATE_FORWARD, Ov_QUIET_READ).Is_Valid();
    // Only the size of the velocity counts; the order of the two ends gives the step its sign.
    // With VALUE_1 100 and VALUE_2 0, velocity 1000 and a tick of 50 ms, the step is -50.
    double step = std::fabs(velocity * Tick_Of(command) / 1000.0);
    if (!(b > a))
        step = -step;
    double moved;
    bool at_end;
    if (forward) {
        moved = current + step;
        // Only passing the end counts, not landing on it. From 0 to 100 in steps of 50, the ticks
        // give 50 and 100, and the third reaches 150, is held at 100 and triggers the end action.
        at_end = (step > 0 && moved > b) || (step < 0 && moved < b);
        if (at_end)
            moved = b;
    } else {
        // Backward subtracts the same signed step, so both comparisons are mirrored and the limit
        // is VALUE_1.
        moved = current - step;
        at_end = (step > 0 && moved < a) || (step < 0 && moved > a);
        if (at_end)
            moved = a;
    }
    if (at_end) {
        Ov_Value value;
        const int end_action = End_Action_Of(command, value);
        // Returns before the writes below, so the slot keeps its last position even when that is
        // short of the end: with steps of 30 towards 100 it stays at 90.
        if (end_action == Ov_ANIMATION_STOP.Index()) {
            Ov_Stop_Animation_Interactor_Of(command);
            return;
        }
        // Replaces the end position just set by the opposite one, so the end itself is not shown
        // on this tick. A bounce keeps it and only turns the direction for the next tick.
        if (end_action == Ov_ANIMATION_WRAP.Index())
            moved = forward ? a : b;
        else if (end_action == Ov_ANIMATION_BOUNCE.Index())
            command.Set(Ov_ANIMATE_FORWARD, !forward);
        else
            Report_Bad_End_Action(value, command);
        // Runs before the new position is written: the method still sees the old slot and VALUE,
        // and whatever it stores in either is overwritten below.
        Ov_Object_Method end_method = command.Get(Ov_ANIMATE_END_METHOD, Ov_QUIET_READ);
        if (end_method.Is_Valid())
            end_method(command);
    }
    object.Set(key, Ov_Anim_Number_Value(moved, Ov_Is_Whole_Number(from) && Ov_Is_Whole_Number(to)));
    // Keeps the position unrounded, as a float, which is the type the next tick looks for.
    command.Set(Ov_VALUE, float(moved));
}

// [SECTION] List setter and blink

void Slot_List_Setter_Do(Ov_Object command)
{
    Ov_Object object = Operand_Of(command);
    if (!object.Is_Valid())
        return;
    const Ov_Slot_Key key = Key_In(command.Get_Without_Error(Ov_SLOT_TO_ANIMATE));
    const Ov_Value values_value = command.Get_Without_Error(Ov_VALUES_FOR_SLOT_TO_ANIMATE);
    if (values_value.Get_Tag() != Ov_VALUE_LIST_TAG)
        return;
    Ov_Value_List values(values_value);
    const Ov_Value indices_value = command.Get_Without_Error(Ov_INDICES_FOR_VALUES_FOR_SLOT_TO_ANIMATE);
    const bool indexed = indices_value.Get_Tag() == Ov_VALUE_LIST_TAG;
    Ov_Value_List indices = indexed ? Ov_Value_List(indices_value) : Ov_Value_List();
    // The count is that of the sequence being stepped through: the indices when there are some,
    // otherwise the values. CURRENT_STATE is a position in that sequence.
    const int count = indexed ? indices.Length() : values.Length();
    // Nothing to step through: nothing to show.
    if (count == 0 || values.Length() == 0)
        return;
    int index = Ov_Anim_Int_Of(command.Get(Ov_CURRENT_STATE, Ov_QUIET_READ)) +
                Ov_Anim_Int_Of(command.Get(Ov_CURRENT_DIRECTION, Ov_QUIET_READ));
    Ov_Value action_value;
    const int end_action = End_Action_Of(command, action_value);
    if (end_action == Ov_ANIMATION_STOP.Index()) {
        // The return leaves both CURRENT_STATE and the slot alone, so the last item stays shown.
        if (index < 0 || index >= count) {
            Ov_Stop_Animation_Interactor_Of(command);
            return;
        }
    } else if (end_action == Ov_ANIMATION_WRAP.Index()) {
        // Always lands on the first or last position, however far the step went past: of 5 items,
        // state 4 with direction 2 gives 6 and then 0.
        if (index < 0)
            index = count - 1;
        else if (index >= count)
            index = 0;
    } else if (end_action == Ov_ANIMATION_BOUNCE.Index()) {
        // Turning skips the end item, which was shown on the tick before: three items run 0, 1, 2,
        // 1, 0, 1. The direction is set to 1 or -1 whatever its size was.
        if (index < 0) {
            index = 1;
            command.Set(Ov_CURRENT_DIRECTION, 1);
        } else if (index >= count) {
            index = count - 2;
            command.Set(Ov_CURRENT_DIRECTION, -1);
        }
        // One value has nowhere to turn to: it stays.
        if (count == 1)
            index = 0;
    } else {
        Report_Bad_End_Action(action_value, command);
    }
    // Stored before the lookup in the indices, so the next tick continues from the position in the
    // sequence and not from the value's number.
    command.Set(Ov_CURRENT_STATE, index);
    // With indices 2, 0, 1, position 0 shows value 2. Such a number comes from the user's list,
    // hence the range test that follows for every end action.
    if (indexed)
        index = Ov_Anim_Int_Of(indices.Get_Nth(index));
    if (index < 0 || index >= values.Length()) {
        Ov_Stop_Animation_Interactor_Of(command);
        return;
    }
    const Ov_Value value = values.Get_Nth(index);
    if (Slots_Traced())
        std::cout << "++ Animation list command " << command << " index " << index << " setting slot " << key << " of "
                  << object << " to be " << value << std::endl;
    object.Set(key, value);
}

void Slot_Blink_Do(Ov_Object command)
{
    Ov_Object object = Operand_Of(command);
    if (!object.Is_Valid())
        return;
    const Ov_Slot_Key key = Key_In(command.Get_Without_Error(Ov_SLOT_TO_ANIMATE));
    const Ov_Value first = command.Get_Without_Error(Ov_VALUE_1);
    const Ov_Value second = command.Get_Without_Error(Ov_VALUE_2);
    // The phase is read from the object and not kept in the command, so a change made to the slot
    // between ticks decides what the next one shows.
    const Ov_Value& shown = object.Get(key, Ov_QUIET_READ);
    const Ov_Value value = shown == first ? second : first;
    if (Slots_Traced())
        std::cout << "++ Animation blink command " << command << " setting slot " << key << " of " << object
                  << " to be " << value << std::endl;
    object.Set(key, value);
}

// The wrappers have static storage, so the pointers to them in the methods below stay valid for
// the whole run.
Ov_Object_Method::Wrapper incrementer_wrapper(Slot_Incrementer_Do, "Ov_Slot_Incrementer_Do");
Ov_Object_Method::Wrapper in_owner_wrapper(Inc_Object_In_Owner_Do, "Ov_Inc_Object_In_Owner_Do");
Ov_Object_Method::Wrapper animator_wrapper(Slot_Animator_Do, "Ov_Slot_Animator_Do");
Ov_Object_Method::Wrapper velocity_wrapper(Constant_Velocity_Do, "Ov_Constant_Velocity_Do");
Ov_Object_Method::Wrapper list_setter_wrapper(Slot_List_Setter_Do, "Ov_Slot_List_Setter_Do");
Ov_Object_Method::Wrapper blink_wrapper(Slot_Blink_Do, "Ov_Slot_Blink_Do");

}  // namespace

// The extern declarations in the header give these constants external linkage, which const at
// namespace scope would otherwise lack. The prototypes take them from another source file, so they
// must be made after static initialization, as the order between files is not fixed.
const Ov_Object_Method Ov_Slot_Incrementer_Do(&incrementer_wrapper, Slot_Incrementer_Do);
const Ov_Object_Method Ov_Inc_Object_In_Owner_Do(&in_owner_wrapper, Inc_Object_In_Owner_Do);
const Ov_Object_Method Ov_Slot_Animator_Do(&animator_wrapper, Slot_Animator_Do);
const Ov_Object_Method Ov_Constant_Velocity_Do(&velocity_wrapper, Constant_Velocity_Do);
const Ov_Object_Method Ov_Slot_List_Setter_Do(&list_setter_wrapper, Slot_List_Setter_Do);
const Ov_Object_Method Ov_Slot_Blink_Do(&blink_wrapper, Slot_Blink_Do);
