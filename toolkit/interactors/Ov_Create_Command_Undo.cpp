#include "interactors/Ov_Create_Command_Undo.h"

#include <iostream>

#include "graphics/Ov_Shape_Surface.h"
#include "interactors/Ov_Inter_Lost_Objects.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor_Method_Types.h"
#include "interactors/Ov_Interactor_Reads_internal.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"

namespace {

// A valid create method in the object's slot, else an empty one.
Ov_Create_New_Object_Method Create_Method_Of(const Ov_Object& object)
{
    if (!object.Is_Valid())
        return Ov_Create_New_Object_Method();
    return Ov_Create_New_Object_Method(object.Get(Ov_CREATE_NEW_OBJECT_METHOD, Ov_QUIET_READ));
}

// Puts the undone object back into the owner it was taken out of.
void Put_Back(const Ov_Object& command, const Ov_Object& inter, const Ov_Object& object)
{
    Ov_Object owner = Ov_Quiet_Object(command, Ov_SAVED_OLD_OBJECT_OWNER);
    // The kept object, or the owner it came out of, destroyed since: the creation stays
    // undone, so that the command still destroys the object it kept when it goes.
    if (Ov_Inter_Is_Destroyed(object) || Ov_Inter_Is_Destroyed(owner))
        return;
    // Put back by other means meanwhile (another copy of this command in the history, a move
    // undone into its group): it stays where it is, and this command no longer keeps it.
    if (object.Is_Valid() && owner.Is_Valid() && !Ov_Quiet_Object(object, Ov_OWNER).Is_Valid()) {
        if (Ov_Inter_Trace_Object_On(inter))
            std::cout << "++Adding " << object << " back to owner " << owner << std::endl;
        owner.Add_Part(object);
    }
    Ov_Set_Creating(command, Ov_HAS_BEEN_UNDONE, false);
}

// Takes the object out of its owner, keeping it and the owner for a redo.
void Take_Out(const Ov_Object& command, const Ov_Object& inter, const Ov_Object& object)
{
    // An object destroyed since its creation has nothing left to take out.
    if (Ov_Inter_Is_Destroyed(object))
        return;
    if (object.Is_Valid()) {
        Ov_Object owner = Ov_Quiet_Object(object, Ov_OWNER);
        Ov_Set_Creating(command, Ov_SAVED_OLD_OBJECT_OWNER, owner);
        if (owner.Is_Valid()) {
            if (Ov_Inter_Trace_Object_On(inter))
                std::cout << "++Removing " << object << " from owner " << owner << std::endl;
            owner.Remove_Part(object);
        }
    }
    Ov_Set_Creating(command, Ov_HAS_BEEN_UNDONE, true);
}

// How many points made the shape. Text creations have no HOW_MANY_POINTS: one point.
int Points_Of(const Ov_Object& command)
{
    const Ov_Value& points = command.Get(Ov_HOW_MANY_POINTS, Ov_QUIET_READ);
    return !points.Has_Value() || points.Get_Tag() == Ov_ZERO_TAG ? 1 : Ov_Int_Or_Zero(points);
}

// Makes another object from the model (the new object, or the command's START_OBJECT).
void Repeat(const Ov_Object& command, const Ov_Object& inter, bool use_new, const Ov_Object& new_object,
            const Ov_Value& new_value)
{
    // The interactor whose create method makes the object was destroyed (with its window):
    // nothing is made, and the command keeps what it made.
    if (Ov_Inter_Is_Destroyed(inter))
        return;
    Ov_Object model;
    if (use_new && new_object.Is_Valid()) {
        model = new_object;
        Ov_Set_Creating(command, Ov_START_OBJECT, model);
    } else {
        model = Ov_Quiet_Object(command, Ov_START_OBJECT);
    }
    if (!model.Is_Valid())
        return;
    Ov_Inter_Location location(model);
    bool install = false;
    if (use_new && new_value.Is_Valid()) {
        location = Ov_Inter_Location(new_value);
        install = true;
    }
    if (Points_Of(command) > 1 && inter.Get(Ov_INTER_BEEP_ON_ABORT, Ov_QUIET_READ).Is_Valid() &&
        location.Is_Zero_Size()) {
        if (Ov_Inter_Trace_Object_On(inter))
            std::cout << "Aborting " << command << " because zero size" << std::endl;
        Ov_Set_Creating(command, Ov_COMMAND_IS_ABORTING, true);
        Ov_Beep(Ov_Object());
        return;
    }
    Ov_Object made = Ov_New_Points_Create_Object(inter, command, location, model, install);
    if (Ov_Inter_Trace_Object_On(inter))
        std::cout << "++Created new object " << made << " at location " << location << std::endl;
    for (const Ov_Object& holder : {command, Ov_Quiet_Object(command, Ov_IMPLEMENTATION_PARENT)}) {
        if (!holder.Is_Valid())
            continue;
        Ov_Set_Creating(holder, Ov_VALUE, made);
        Ov_Set_Creating(holder, Ov_OBJECT_MODIFIED, made);
    }
    Ov_Set_Creating(command, Ov_HAS_BEEN_UNDONE, false);
}

}  // namespace

Ov_Object Ov_New_Points_Create_Object(const Ov_Object& interactor, const Ov_Object& command,
                                      const Ov_Inter_Location& location, const Ov_Object& model, bool install)
{
    Ov_Create_New_Object_Method method = Create_Method_Of(command);
    if (!method.Is_Valid())
        method = Create_Method_Of(interactor);
    if (!method.Is_Valid())
        return Ov_Object();
    Ov_Object made = method(interactor, location, model);
    if (install && made.Is_Valid())
        location.Install(made);
    return made;
}

Ov_Object Ov_Creation_Model(const Ov_Object& created)
{
    // Copying the null object would give ROOT, a model no repeat can use.
    return created.Is_Valid() ? created.Copy() : Ov_Object();
}

void Ov_Create_Command_Undo_Or_Repeat(const Ov_Object& command, bool undo, bool selective, bool use_new,
                                      const Ov_Object& new_object, const Ov_Value& new_value)
{
    Ov_Object inter = Ov_Quiet_Object(command, Ov_SAVED_OLD_OWNER);
    Ov_Object object = Ov_Quiet_Object(command, Ov_VALUE);
    if (object.Is_Valid() && Ov_Inter_Trace_Object_On(inter))
        std::cout << (selective ? "Selective " : "") << (undo ? "Undo" : "Repeat") << " command " << command
                  << " on obj " << object << std::endl;
    if (command.Get(Ov_HAS_BEEN_UNDONE, Ov_QUIET_READ).Is_Valid())
        Put_Back(command, inter, object);
    else if (undo)
        Take_Out(command, inter, object);
    else if (object.Is_Valid())
        Repeat(command, inter, use_new, new_object, new_value);
}

void Ov_Create_Command_Destroy_Demon(const Ov_Object& command)
{
    if (!command.Get(Ov_HAS_BEEN_UNDONE, Ov_QUIET_READ).Is_Valid())
        return;
    Ov_Object object = Ov_Quiet_Object(command, Ov_VALUE);
    // Only what the command still keeps out of every owner: an object that was put back by
    // other means is shown, and stays.
    if (Ov_Quiet_Object(object, Ov_OWNER).Is_Valid())
        return;
    if (Ov_Inter_Trace_Kind_On(Ov_INTER_TRACE_SLOTS))
        std::cout << "++Destroying Command " << command << " so destroying object it created = " << object
                  << std::endl;
    if (object.Is_Valid())
        object.Destroy();
}
