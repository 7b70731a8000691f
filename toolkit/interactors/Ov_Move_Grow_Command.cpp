/*
 * Moves or resizes an object between the two locations a command remembers, for undo, redo and the
 * selective forms. All entry points go through one routine and differ in the flags, object and
 * value they pass. That routine first settles the object and the target and gives up before
 * touching the stored locations if either is unusable. Only then does it make the locations
 * private, record the present place when needed, and move the object. The owner is changed before
 * the location is installed, because the coordinates count from that owner.
 */
#include "interactors/Ov_Move_Grow_Command.h"

#include <iostream>

#include "commands/undo/Ov_Command_Prototypes.h"
#include "graphics/Ov_Shape_Surface.h"
#include "interactors/Ov_Inter_Location.h"
#include "interactors/Ov_Inter_Lost_Objects.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor_Reads_internal.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Move_Grow_Geometry.h"
#include "interactors/Ov_Move_Grow_Owners.h"
#include "objects/Ov_Object_Errors.h"

constinit Ov_Object Ov_Move_Grow_Command_Prototype;

namespace {

// Redo also runs with undo set, since the swap after each undo leaves the place to return to in
// OLD_VALUE. The selective repeats are the forms that go on to VALUE.
struct Command_Form {
    bool undo;       // back to OLD_VALUE (else on to VALUE)
    bool selective;  // from the history, after other commands
    bool use_new;    // on a new selection with a new value
};

// What undo, redo, selective undo and the repeats share.
void Move_Grow_Command(Ov_Object command, Command_Form form, const Ov_Object& new_object,
                       const Ov_Value& new_value)
{
    Ov_Object inter = Ov_Quiet_Object(command, Ov_SAVED_OLD_OWNER);
    bool traced = Ov_Inter_Trace_Object_On(inter);
    // A slot holding 0 reads as false here, so the command then counts as a plain move.
    bool growing = command.Get(Ov_GROWING, Ov_QUIET_READ).Is_Valid();

    Ov_Inter_Location given;
    if (form.use_new && new_value.Is_Valid()) {
        if (!Ov_Inter_Location::Holds_Type(new_value)) {
            std::cerr << "** Orvane_Error: " << "New value for selective repeat of " << command
                      << " is not Ov_Inter_Location: " << new_value << std::endl;
            Ov_Object_Abort(command, Ov_VALUE);
        }
        given = new_value;
        // A zero size is refused only when the command grows and its interactor beeps on aborts;
        // otherwise it is installed like any other. The refusal comes before the object or a
        // location is changed.
        if (growing && inter.Get(Ov_INTER_BEEP_ON_ABORT, Ov_QUIET_READ).Is_Valid() && given.Is_Zero_Size()) {
            if (traced)
                std::cout << "Aborting " << command << " because zero size" << std::endl;
            Ov_Set_Creating(command, Ov_COMMAND_IS_ABORTING, true);
            Ov_Beep(Ov_Object());
            return;
        }
    }

    Ov_Object object;
    if (form.use_new && new_object.Is_Valid()) {
        object = new_object;
        // Kept in the command so that a later undo acts on this object and not on the one first
        // moved.
        Ov_Set_Creating(command, Ov_OBJECT_MODIFIED, object);
    } else {
        object = Ov_Quiet_Object(command, Ov_OBJECT_MODIFIED);
    }
    if (!object.Is_Valid())
        return;
    // The owner the object would go back (or on) to was destroyed since: it stays where it is.
    Ov_Inter_Location target = Ov_Location_In_Slot(command, form.undo ? Ov_OLD_VALUE : Ov_VALUE);
    // A given location replaces the stored one before the test, so it is the owner really aimed at
    // that is checked.
    if (given.Is_Valid())
        target = given;
    if (target.Is_Valid() && Ov_Inter_Is_Destroyed(target.Get_Ref_Obj()))
        return;
    if (traced)
        std::cout << (form.selective ? "Selective " : "") << (form.undo ? "Undo" : "Redo") << " command " << command
                  << " on obj " << object << std::endl;

    // Copies of the command kept by an undo history share these; they keep their own.
    command.Unshared_Copy(Ov_OLD_VALUE);
    command.Unshared_Copy(Ov_VALUE);
    // Read after the copies above, so that these handles refer to the command's own locations.
    // They are then changed in place without a Set, which is why Note_Changed is called at the
    // end.
    Ov_Inter_Location old_location = Ov_Location_In_Slot(command, Ov_OLD_VALUE);
    Ov_Inter_Location new_location;
    if (given.Is_Valid()) {
        new_location = given;
        Ov_Set_Creating(command, Ov_VALUE, Ov_Value(given.To_Wrapper()));
    } else {
        new_location = Ov_Location_In_Slot(command, Ov_VALUE);
    }

    // Must run before the object moves. Say a command moved x from 10 to 50 and a later one moved
    // it to 90. Selective undo records 90 in VALUE, puts the object at 10 and swaps, leaving
    // OLD_VALUE 90 and VALUE 10. A second one records 10 and goes back to 90.
    if (form.selective)
        Ov_Read_Location_Of_Object(object, form.undo ? new_location : old_location, growing);
    if (form.undo) {
        Ov_Move_Object_To_New_Owner(object, old_location);
        old_location.Install(object, growing);
        // After a move from 10 to 50, undo puts the object at 10 and leaves OLD_VALUE 50, which is
        // where the next call, the redo, puts it.
        new_location.Swap(old_location);
    } else {
        Ov_Move_Object_To_New_Owner(object, new_location);
        new_location.Install(object, growing);
        if (!form.selective)
            return;
    }
    command.Note_Changed(Ov_OLD_VALUE);
    command.Note_Changed(Ov_VALUE);
}

void Undo(Ov_Object command)
{
    Move_Grow_Command(command, {.undo = true, .selective = false, .use_new = false}, Ov_Object(), Ov_No_Value);
}

void Selective_Undo(Ov_Object command)
{
    Move_Grow_Command(command, {.undo = true, .selective = true, .use_new = false}, Ov_Object(), Ov_No_Value);
}

// Nothing is swapped: VALUE stays the goal for further repeats, and OLD_VALUE gets the place an
// undo should return to.
void Repeat_Same(Ov_Object command)
{
    Move_Grow_Command(command, {.undo = false, .selective = true, .use_new = false}, Ov_Object(), Ov_No_Value);
}

void Repeat_New(Ov_Object command, Ov_Value new_selection, Ov_Value new_value)
{
    // A selection destroyed since it was made has nothing to move.
    if (Ov_Inter_Holds_Destroyed_Object(new_selection))
        return;
    // Stays null when there is no selection, which makes the shared routine fall back on the
    // command's own object. A destroyed selection is turned away above so that it cannot be taken
    // for that case.
    Ov_Object new_object;
    if (new_selection.Is_Valid()) {
        if (new_selection.Get_Tag() != Ov_OBJECT_TAG) {
            std::cerr << "** Orvane_Error: " << "Ov_Move_Grow_Command_Repeat_New called with non-object "
                      << new_selection << std::endl;
            Ov_Object_Abort(command, NO_SLOT);
        }
        new_object = Ov_Object_In(new_selection);
    }
    // The new value goes on unchecked; the shared routine tests its type.
    Move_Grow_Command(command, {.undo = false, .selective = true, .use_new = true}, new_object, new_value);
}

// Each wrapper ties a function to its name. The public methods below point at them, so they must
// last as long as the program.
Ov_Object_Method::Wrapper undo_wrapper(Undo, "Ov_Move_Grow_Command_Undo");
Ov_Object_Method::Wrapper selective_undo_wrapper(Selective_Undo, "Ov_Move_Grow_Command_Selective_Undo");
Ov_Object_Method::Wrapper repeat_same_wrapper(Repeat_Same, "Ov_Move_Grow_Command_Repeat_Same");
Ov_Selective_Repeat_New_Method::Wrapper repeat_new_wrapper(Repeat_New, "Ov_Move_Grow_Command_Repeat_New");

}  // namespace

const Ov_Object_Method Ov_Move_Grow_Command_Undo(&undo_wrapper, Undo);
const Ov_Object_Method Ov_Move_Grow_Command_Selective_Undo(&selective_undo_wrapper, Selective_Undo);
const Ov_Object_Method Ov_Move_Grow_Command_Repeat_Same(&repeat_same_wrapper, Repeat_Same);
const Ov_Selective_Repeat_New_Method Ov_Move_Grow_Command_Repeat_New(&repeat_new_wrapper, Repeat_New);

void Ov_Make_Move_Grow_Command_Prototype()
{
    // The debugging name is the one traces and saved histories have always shown.
    Ov_Object proto = Ov_Command.Create("Ov_Move_Grow_Interal_Command");
    Ov_Set_Creating(proto, Ov_LABEL, "Move_Grow");
    Ov_Set_Creating(proto, Ov_UNDO_METHOD, Ov_Value(Ov_Move_Grow_Command_Undo));
    Ov_Set_Creating(proto, Ov_REDO_METHOD, Ov_Value(Ov_Move_Grow_Command_Undo));
    Ov_Set_Creating(proto, Ov_SELECTIVE_UNDO_METHOD, Ov_Value(Ov_Move_Grow_Command_Selective_Undo));
    Ov_Set_Creating(proto, Ov_SELECTIVE_REPEAT_SAME_METHOD, Ov_Value(Ov_Move_Grow_Command_Repeat_Same));
    Ov_Set_Creating(proto, Ov_SELECTIVE_REPEAT_ON_NEW_METHOD, Ov_Value(Ov_Move_Grow_Command_Repeat_New));
    // A command not yet filled by a stop thus reads as a move.
    Ov_Set_Creating(proto, Ov_GROWING, 0);
    // Published last, once all slots are set.
    Ov_Move_Grow_Command_Prototype = proto;
}
