/*
 * Finds the object under a dragged selection that holds a drop-target command, keeps that command
 * highlighted during the drag, and runs it at the drop. Ov_Highlight_Drop_Target stores the
 * accepted command in the interactor's DROP_TARGET; Ov_Drop_On_Target later reads that slot and
 * clears it, so the slot is what links the steps of one drag. A command with a background test is
 * not stored there, so the drop looks for it through the new owner instead. A command that has
 * been chosen and run goes to Ov_Register_Drop_Command, which records it and aborts the
 * interactor.
 */
#include "commands/editing/Ov_Drop_Targets.h"

#include <iostream>

#include "commands/undo/Ov_Command_Chain.h"
#include "commands/undo/Ov_Command_Execution.h"
#include "commands/undo/Ov_Command_Method_Types.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "commands/editing/Ov_Selection_Method_Types.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Point_In.h"
#include "interactors/Ov_Interactor_Explicit.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Lenient_Reads.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

constinit Ov_Object Drop_Target_Command;

namespace {

// The DROP_TARGET of the object, read without errors; ZERO when it holds none.
const Ov_Value& Drop_Target_Of(const Ov_Object& object)
{
    // The result is a reference, so callers make their own object from it before they write any
    // slot.
    return object.Get(Ov_DROP_TARGET, Ov_QUIET_READ);
}

bool Has_Drop_Target(const Ov_Object& object)
{
    return Drop_Target_Of(object).Is_Valid();
}

// The search, not looking into `passed_over`: the selection widget of the drag, whose parts
// (its handles, the drag's feedback) are never targets. Its handle sets, one per selected
// object, would make each step of a drag as slow as the selection is large.
Ov_Object Find_Drop_Target(const Ov_Object& root, const Ov_Object& leaf, const Ov_Object& window, int x, int y,
                           const Ov_Object& passed_over)
{
    if (Has_Drop_Target(leaf))
        return leaf;
    // A search of a single part ends at that part, so the recursion below cannot climb back out of
    // it.
    if (leaf == root)
        return Ov_Object();
    Ov_Object current = leaf;
    Ov_Object owner = leaf.Get_Owner(Ov_LENIENT_READ);
    while (owner.Is_Valid() && owner.Is_Part_Of(root)) {
        // The parts below the way up, from the one just below it down: an object covered by
        // others (the dragged ones) is found there.
        Ov_Value_List parts = Ov_List_In(owner.Get(Ov_GRAPHICAL_PARTS, Ov_QUIET_READ));
        // The search for `current` runs from the list's current position, so the list has to be at
        // its start first.
        parts.Start();
        if (!(passed_over.Is_Valid() && owner.Is_Part_Of(passed_over)) &&
            parts.Find_From_Current(current.To_Wrapper())) {
            // Only parts before `current` in the list are tried, nearest first. With five parts
            // and the way up through the fourth, the third, second and first are tried and the
            // fifth is not.
            for (parts.Prev(); !parts.Past_First(); parts.Prev()) {
                Ov_Object part = Ov_Object_In(parts.Get());
                if (!part.Is_Valid() || part == passed_over || !Ov_Point_In_Obj(part, x, y, window).Is_Valid())
                    continue;
                Ov_Object deepest = Ov_Point_In_Leaf(part, x, y, window, true, true);
                if (!deepest.Is_Valid())
                    continue;
                // The part is now the root and its deepest hit the leaf, so each level works on a
                // smaller tree. A part that is hit but holds no target gives null, and the walk
                // goes on to the part before it.
                Ov_Object found = Find_Drop_Target(part, deepest, window, x, y, passed_over);
                if (found.Is_Valid())
                    return found;
            }
        }
        // `current` moves up before the owner is tested, so the next pass finds its place among
        // the owner's own siblings. The owner's DROP_TARGET is read after its covered parts, so a
        // target deeper down wins.
        current = owner;
        if (Has_Drop_Target(owner))
            return owner;
        owner = owner.Get_Owner(Ov_LENIENT_READ);
    }
    return Ov_Object();
}

Ov_Object In_Target(Ov_Object interactor, Ov_Object object, Ov_Object window, int x, int y)
{
    if (!Ov_Point_In_All_Owners(object, x, y, window) || !Ov_Point_In_Obj(object, x, y, window).Is_Valid())
        return Ov_Object();
    Ov_Object leaf = Ov_Point_In_Leaf(object, x, y, window, true, true);
    // Without an interactor the widget is null and nothing is passed over.
    Ov_Object widget = interactor.Is_Valid() ? interactor.Get_Owner(Ov_LENIENT_READ) : Ov_Object();
    return leaf.Is_Valid() ? Find_Drop_Target(object, leaf, window, x, y, widget) : Ov_Object();
}

// Whether the target command accepts the selection dragged over it.
bool Accepts(const Ov_Object& target, const Ov_Inter_Location& location, const Ov_Value& selection)
{
    const Ov_Value& test = target.Get(Ov_DROP_TARGET_TEST, Ov_QUIET_READ);
    if (!test.Is_Valid())
        return true;
    if (Ov_Drop_Target_Interim_Do_Method::Holds_Type(test)) {
        Ov_Drop_Target_Interim_Do_Method accepts = test;
        return accepts(target, selection);
    }
    if (Ov_Drop_Target_Background_Interim_Do_Method::Holds_Type(test)) {
        // A background follows the drag itself; it is asked, and never highlighted.
        Ov_Drop_Target_Background_Interim_Do_Method background = test;
        background(target, location, selection);
    }
    // A background test and a value of any other type both end here, so the highlighting step
    // stores no target for them.
    return false;
}

void Unhighlight(const Ov_Object& target)
{
    if (target.Is_Valid())
        Ov_Set_Creating(target, Ov_INTERIM_SELECTED, false);
}

Ov_Where_Method::Wrapper in_target_wrapper(In_Target, "Ov_In_Target");

}  // namespace

const Ov_Where_Method Ov_In_Target(&in_target_wrapper, In_Target);

void Ov_Make_Drop_Target_Command()
{
    Ov_Object command = Ov_Command.Create("Drop_Target_Command");
    command.Add(Ov_INTERIM_SELECTED, false);
    Drop_Target_Command = command;
}

Ov_Object Ov_Find_Drop_Target(const Ov_Object& root, const Ov_Object& leaf, const Ov_Object& window, int x, int y)
{
    // The null last argument means that no subtree is left out of the search.
    return Find_Drop_Target(root, leaf, window, x, y, Ov_Object());
}

void Ov_Register_Drop_Command(const Ov_Object& interactor, const Ov_Object& target)
{
    Ov_Object handler = Ov_Inter_Find_Undo_Handler(interactor);
    if (handler.Is_Valid()) {
        // This stays empty when the handler's slot holds some other type. The target is then not
        // offered to the handler, but its parent commands are still processed with the empty
        // method.
        Ov_Register_Command_Method register_method;
        const Ov_Value& method = handler.Get(Ov_REGISTER_COMMAND, Ov_QUIET_READ);
        if (Ov_Register_Command_Method::Holds_Type(method))
            register_method = method;
        // A target that was a parent once still names that child: its entry would take it along.
        Ov_Forget_Implementation_Child(target);
        if (register_method.Is_Valid())
            register_method(handler, target);
        Ov_Process_All_Parent_Commands(target, handler, register_method);
    }
    // The move is over either way: its own command must not run.
    Ov_Inter_Explicit_Abort(interactor, true);
}

bool Ov_Drop_Target_Takes_Over(const Ov_Object& owner, const Ov_Inter_Location& location,
                               const Ov_Value& selection)
{
    Ov_Object target = Ov_Object_In(Drop_Target_Of(owner));
    if (!target.Is_Valid())
        return false;
    const Ov_Value& test = target.Get(Ov_DROP_TARGET_TEST, Ov_QUIET_READ);
    if (!Ov_Drop_Target_Background_Interim_Do_Method::Holds_Type(test))
        return false;
    Ov_Drop_Target_Background_Interim_Do_Method background = test;
    // Only the answer 1 takes the drag over. At the drop the same test is asked again, and there 0
    // means an ordinary move, 1 a refusal, and other answers let the command run.
    return background(target, location, selection) == 1;
}

void Ov_Highlight_Drop_Target(const Ov_Object& interactor, const Ov_Object& widget,
                              const Ov_Inter_Location& location)
{
    Ov_Object current = Ov_Quiet_Object(interactor, Ov_DROP_TARGET);
    // If the widget's test is not a where-method, this stays null, the loop is skipped and the
    // code after it clears the highlight left from before.
    Ov_Object start;
    const Ov_Value& test = widget.Get(Ov_DROP_TARGET_TEST, Ov_QUIET_READ);
    if (Ov_Where_Method::Holds_Type(test)) {
        Ov_Object window = Ov_Quiet_Object(interactor, Ov_WINDOW);
        int x = Ov_Int_Or_Zero(interactor.Get(Ov_INTERIM_X, Ov_QUIET_READ));
        int y = Ov_Int_Or_Zero(interactor.Get(Ov_INTERIM_Y, Ov_QUIET_READ));
        Ov_Where_Method where = test;
        start = where(interactor, window, window, x, y);
    }
    // The first object on the way up that holds a DROP_TARGET decides. If its command refuses the
    // selection, owners further up are not asked.
    for (Ov_Object object = start; object.Is_Valid(); object = object.Get_Owner(Ov_LENIENT_READ)) {
        const Ov_Value& held = Drop_Target_Of(object);
        if (!held.Is_Valid())
            continue;
        if (held.Get_Tag() != Ov_OBJECT_TAG) {
            std::cerr << "** Orvane_Error: " << "Discovered an object with a non-command Ov_DROP_TARGET_SLOT"
                      << std::endl;
            Ov_Fatal_Error();
        }
        Ov_Object target(held);
        // While the pointer stays over the highlighted target its test is not asked again. A
        // refused target is not stored, so it is asked at every step.
        if (target == current)
            return;
        if (Accepts(target, location, widget.Get(Ov_VALUE, Ov_LENIENT_READ))) {
            Ov_Set_Creating(interactor, Ov_DROP_TARGET, target);
            Ov_Set_Creating(target, Ov_INTERIM_SELECTED, true);
        } else {
            Ov_Set_Creating(interactor, Ov_DROP_TARGET, Ov_Object());
        }
        // `current` is known to differ from `target` here, so clearing it last cannot undo the
        // highlight just set.
        Unhighlight(current);
        return;
    }
    Unhighlight(current);
    if (current.Is_Valid())
        Ov_Set_Creating(interactor, Ov_DROP_TARGET, Ov_Object());
}

Ov_Drop_Outcome Ov_Drop_On_Target(const Ov_Object& interactor, const Ov_Object& new_owner,
                                  const Ov_Inter_Location& location, const Ov_Value& selection)
{
    Ov_Object target = Ov_Quiet_Object(interactor, Ov_DROP_TARGET);
    // A highlighted target goes first; the new owner's background is considered only when nothing
    // is highlighted.
    if (!target.Is_Valid() && new_owner.Is_Valid()) {
        const Ov_Value& held = Drop_Target_Of(new_owner);
        if (held.Is_Valid()) {
            target = Ov_Object_In(held);
            Ov_Value test = target.Is_Valid() ? target.Get(Ov_DROP_TARGET_TEST, Ov_QUIET_READ) : Ov_No_Value;
            if (Ov_Drop_Target_Background_Interim_Do_Method::Holds_Type(test)) {
                Ov_Drop_Target_Background_Interim_Do_Method background = test;
                int answer = background(target, location, selection);
                if (answer == 0)
                    target = Ov_Object();
                else if (answer == 1)
                    return Ov_Drop_Outcome::Refused;
            }
        }
    }
    if (!target.Is_Valid())
        return Ov_Drop_Outcome::Move;
    // The slot and the highlight are cleared before the command runs, so they are gone on each of
    // the paths below, including those that end in a move or a refusal.
    Ov_Set_Creating(interactor, Ov_DROP_TARGET, Ov_Object());
    Unhighlight(target);
    const Ov_Value& method = target.Get(Ov_DO_METHOD, Ov_QUIET_READ);
    if (!method.Is_Valid())
        return new_owner.Is_Valid() ? Ov_Drop_Outcome::Move : Ov_Drop_Outcome::Refused;
    if (Ov_Drop_Target_Do_Method::Holds_Type(method)) {
        Ov_Drop_Target_Do_Method drop = method;
        drop(target, selection);
    } else if (Ov_Drop_Target_Background_Do_Method::Holds_Type(method)) {
        Ov_Drop_Target_Background_Do_Method drop = method;
        drop(target, location, selection);
    }
    Ov_Register_Drop_Command(interactor, target);
    return Ov_Drop_Outcome::Dropped;
}
