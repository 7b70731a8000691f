/*
 * Drives an animated change of visibility from start to end or abandonment. Fly_Apart_Start_Do has
 * Ov_Make_Fly_Pieces collect copies and launch them, then stores the list in GRAPHICAL_PARTS and
 * its length in WIGGLES. Those two slots are the state the later calls share: Fly_Apart_Anim_Done
 * lowers the count as flights end and at zero asks for the finish, while Ov_Remove_Fly_Pieces
 * empties the list. Fly_Apart_Do and Fly_Apart_Abort_Do both settle the object's value first, then
 * remove the pieces, then run the command chain.
 */
#include "animation/Ov_Fly_Apart_Animator.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <numbers>

#include "animation/Animation_Constraint.h"
#include "animation/Ov_Animation_Reads_internal.h"
#include "animation/Ov_Animation_Slot_Keys.h"
#include "animation/Ov_Animator.h"
#include "animation/Ov_Animator_Control.h"
#include "animation/Ov_Path_Functions.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Inter_Trace.h"
#include "objects/Ov_Forget_And_Destroy.h"

// As constinit, the global is initialised before any dynamic initialiser runs, so start-up code
// elsewhere can read it as the null object.
constinit Ov_Object Ov_Fly_Apart_Animator;

namespace {

// VALUE_2 holds the visibility to end with, so a valid one means the pieces fly in and an invalid
// one means they fly out. The copies are made before VALUE turns false, that is, before this start
// hides the object.
void Fly_Apart_Start_Do(Ov_Object animator)
{
    if (Ov_Inter_Trace_Object_On(animator))
        std::cout << "Animator Start of " << animator << std::endl;
    const bool fly_in = animator.Get(Ov_VALUE_2, Ov_QUIET_READ).Is_Valid();
    Ov_Object object = Ov_Quiet_Object(animator, Ov_OPERATES_ON);
    const bool in_window = Ov_Quiet_Object(object, Ov_WINDOW).Is_Valid();
    Ov_Value_List pieces = Ov_Make_Fly_Pieces(animator, object, fly_in);
    Ov_Set_Creating(animator, Ov_GRAPHICAL_PARTS, Ov_Value(pieces.To_Wrapper()));
    Ov_Set_Creating(animator, Ov_WIGGLES, pieces.Length());
    // The object itself stays hidden while its pieces fly.
    animator.Set(Ov_VALUE, false);
    Ov_Apply_Animator_Value(animator);
    // Nothing flies without a window to fly in: the object takes its final state at once.
    if (!in_window)
        Ov_Finish_Animation(animator);
}

// Takes the final value from VALUE_2, since VALUE has been false during the flight. The command
// chain runs last and so finds the value applied and the pieces gone.
void Fly_Apart_Do(Ov_Object animator)
{
    if (Ov_Inter_Trace_Object_On(animator))
        std::cout << "Fly Apart Stop of " << animator << std::endl;
    animator.Set(Ov_VALUE, Ov_Value(animator.Get(Ov_VALUE_2, Ov_GET_ERROR_VALUE)));
    Ov_Apply_Animator_Value(animator);
    Ov_Remove_Fly_Pieces(animator);
    Ov_Run_Animator_Command_Chain(animator.Get(Ov_COMMAND, Ov_GET_ERROR_VALUE), Ov_DO_METHOD, animator, false);
}

// Unlike the normal end, this does not copy VALUE_2: it applies whatever VALUE holds at the moment
// of abandonment.
void Fly_Apart_Abort_Do(Ov_Object animator)
{
    if (Ov_Inter_Trace_Object_On(animator))
        std::cout << "Fly Apart Abort of " << animator << std::endl;
    Ov_Apply_Animator_Value(animator);
    Ov_Remove_Fly_Pieces(animator);
    Ov_Run_Animator_Command_Chain(animator.Get(Ov_COMMAND, Ov_GET_ERROR_VALUE), Ov_ABORT_DO_METHOD, animator, false);
}

// A piece arrived (or its flight was abandoned): the last one ends the animation, unless it
// was abandoned already.
void Fly_Apart_Anim_Done(Ov_Object command)
{
    Ov_Object animator = Ov_Quiet_Object(command, Ov_SAVED_OLD_OBJECT_OWNER);
    if (!animator.Is_Valid())
        return;
    // With three pieces the count runs 2, 1, 0 and the third call ends the animation. The test is
    // for exactly zero, so a call that takes the count to -1 does not end it a second time.
    const int flying = Ov_Anim_Int_Of(animator.Get(Ov_WIGGLES, Ov_QUIET_READ)) - 1;
    Ov_Set_Creating(animator, Ov_WIGGLES, flying);
    if (flying == 0)
        Ov_Finish_Animation(animator);
}

// Objects in one file are initialised in the order they are written, so the wrappers stay above
// the method constants that point at them.
Ov_Object_Method::Wrapper start_do_wrapper(Fly_Apart_Start_Do, "Ov_Visible_By_Fly_Apart_Start_Do");
Ov_Object_Method::Wrapper do_wrapper(Fly_Apart_Do, "Ov_Fly_Apart_Animator_Do");
Ov_Object_Method::Wrapper abort_do_wrapper(Fly_Apart_Abort_Do, "Ov_Fly_Apart_Animator_Abort_Do");
Ov_Object_Method::Wrapper anim_done_wrapper(Fly_Apart_Anim_Done, "fly_apart_anim_done");

}  // namespace

const Ov_Object_Method Ov_Visible_By_Fly_Apart_Start_Do(&start_do_wrapper, Fly_Apart_Start_Do);
const Ov_Object_Method Ov_Fly_Apart_Animator_Do(&do_wrapper, Fly_Apart_Do);
const Ov_Object_Method Ov_Fly_Apart_Animator_Abort_Do(&abort_do_wrapper, Fly_Apart_Abort_Do);
const Ov_Object_Method fly_apart_anim_done(&anim_done_wrapper, Fly_Apart_Anim_Done);

// Walks the tree depth first, a parent before its parts, so the list order, and with it the angle
// each piece gets, follows the order of the parts. A plain aggregate adds no piece and does not
// raise the maxima, but its parts are still searched.
void Ov_Collect_Fly_Pieces(const Ov_Object& g, Ov_Value_List& pieces, int& max_width, int& max_height)
{
    const Ov_Value& draw = g.Get(Ov_DRAW_METHOD, Ov_QUIET_READ);
    Ov_Object copy;
    if (draw != Ov_Aggregate.Get(Ov_DRAW_METHOD, Ov_QUIET_READ) && draw != Ov_Fade_Group.Get(Ov_DRAW_METHOD, Ov_QUIET_READ)) {
        copy = g.Copy_Without_Constraints();
        pieces.Add(Ov_Value(copy.To_Wrapper()));
        max_width = std::max(max_width, Ov_Anim_Int_Of(g.Get(Ov_WIDTH, Ov_QUIET_READ)));
        max_height = std::max(max_height, Ov_Anim_Int_Of(g.Get(Ov_HEIGHT, Ov_QUIET_READ)));
    }
    if (!g.Is_Instance_Of(Ov_Map) && !g.Is_Instance_Of(Ov_Group))
        return;
    // The parts are collected below as pieces of their own; emptying the copy's list keeps them
    // from also flying inside it.
    if (copy.Is_Valid())
        copy.Set(Ov_GRAPHICAL_PARTS, Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper()), Ov_SET_MAY_CREATE);
    const Ov_Value parts_value = g.Get(Ov_GRAPHICAL_PARTS, Ov_QUIET_READ);
    if (parts_value.Get_Tag() != Ov_VALUE_LIST_TAG)
        return;
    Ov_Value_List parts(parts_value);
    for (parts.Start(); !parts.Past_Last(); parts.Next()) {
        Ov_Object part = Ov_Object_In(parts.Get());
        if (part.Is_Valid() && part.Is_Instance_Of(Ov_Graphical_Object))
            Ov_Collect_Fly_Pieces(part, pieces, max_width, max_height);
    }
}

// Works out a circle around the window's centre, then gives each copy a flyer and two positions:
// where its original stands and a point on the circle. fly_in only decides which of the two is the
// start and which the goal.
Ov_Value_List Ov_Make_Fly_Pieces(const Ov_Object& animator, const Ov_Object& object, bool fly_in)
{
    Ov_Value_List pieces = Ov_Value_List::New_Empty_List();
    Ov_Object window = Ov_Quiet_Object(object, Ov_WINDOW);
    if (!object.Is_Valid() || !window.Is_Valid())
        return pieces;
    int max_width = 0;
    int max_height = 0;
    Ov_Collect_Fly_Pieces(object, pieces, max_width, max_height);
    if (Ov_Inter_Trace_Object_On(animator))
        std::cout << "  New parts = " << Ov_Value(pieces.To_Wrapper()) << std::endl;
    const int width = Ov_Anim_Int_Of(window.Get(Ov_WIDTH, Ov_QUIET_READ));
    const int height = Ov_Anim_Int_Of(window.Get(Ov_HEIGHT, Ov_QUIET_READ));
    const int center_x = width / 2;
    const int center_y = height / 2;
    // A 400 by 300 window with largest piece sizes 50 and 20 gives max(450, 320) / 2 + 1 = 226.
    // The larger sum serves both directions, so the path is a circle and not an ellipse.
    const int radius = std::max(width + max_width, height + max_height) / 2 + 1;
    // Four pieces are a quarter turn apart; an empty list gives 0 instead of a division by zero.
    const double step = pieces.Length() ? 2 * std::numbers::pi / pieces.Length() : 0;
    double angle = 0;
    for (pieces.Start(); !pieces.Past_Last(); pieces.Next(), angle += step) {
        Ov_Object piece = Ov_Object_In(pieces.Get());
        piece.Detach_From_Owner();
        int x = 0;
        int y = 0;
        // The copy is detached by now, so the place is taken from its original, as the original's
        // point (0, 0) seen in the window.
        Ov_Translate_Coordinates(piece.Get_Object(SOURCE_OF_COPY), 0, 0, window, x, y);
        // The first piece goes straight up, the next ones clockwise.
        const int outside_x = center_x + Ov_Anim_Truncated_Int(std::sin(angle) * radius);
        const int outside_y = center_y - Ov_Anim_Truncated_Int(std::cos(angle) * radius);
        Ov_Object flyer = Ov_Animator.Create();
        Ov_Object command = flyer.Get_Object(Ov_COMMAND);
        // The piece's command carries the main animator, which is how fly_apart_anim_done finds
        // the counter to lower.
        Ov_Set_Creating(command, Ov_SAVED_OLD_OBJECT_OWNER, animator);
        // Both outcomes use the same method, so an abandoned flight is counted too and the main
        // animator does not wait for it.
        command.Set(Ov_DO_METHOD, Ov_Value(fly_apart_anim_done));
        command.Set(Ov_ABORT_DO_METHOD, Ov_Value(fly_apart_anim_done));
        // The starting place is set before the constraint is attached, so the piece is put there
        // directly and not animated towards it.
        piece.Set(Ov_LEFT, fly_in ? outside_x : x).Set(Ov_TOP, fly_in ? outside_y : y);
        window.Add_Part(piece);
        Animation_Constraint* constraint = Ov_Get_Animator_Constraint(flyer);
        piece.Set(Ov_LEFT, constraint).Set(Ov_TOP, constraint);
        // These sets start the flight.
        piece.Set(Ov_LEFT, fly_in ? x : outside_x).Set(Ov_TOP, fly_in ? y : outside_y);
    }
    return pieces;
}

void Ov_Remove_Fly_Pieces(const Ov_Object& animator)
{
    // Held as a value of its own, not a reference, because the slot is overwritten before the list
    // is walked.
    const Ov_Value parts_value = animator.Get(Ov_GRAPHICAL_PARTS, Ov_QUIET_READ);
    if (parts_value.Get_Tag() != Ov_VALUE_LIST_TAG)
        return;
    Ov_Set_Creating(animator, Ov_GRAPHICAL_PARTS, Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper()));
    // A piece, its constraint and its animator hold each other: only destroying the piece
    // lets them go. An animator still moving ends its flight on its own timer.
    Ov_Value_List pieces(parts_value);
    for (pieces.Start(); !pieces.Past_Last(); pieces.Next()) {
        Ov_Object piece = Ov_Object_In(pieces.Get());
        if (!piece.Is_Valid())
            continue;
        piece.Detach_From_Owner();
        piece.Destroy();
    }
}

// Ov_Step_Path knows only the start and end value, as visibility has nothing in between; the
// visible motion comes from the pieces' own animators. The global is assigned last, when the
// prototype has all its methods.
void Ov_Make_Fly_Apart_Animator()
{
    Ov_Object animator = Ov_Animator.Create("Ov_Fly_Apart_Animator");
    animator.Set(Ov_START_DO_METHOD, Ov_Value(Ov_Visible_By_Fly_Apart_Start_Do));
    animator.Set(Ov_ABORT_DO_METHOD, Ov_Value(Ov_Fly_Apart_Animator_Abort_Do));
    animator.Set(Ov_DO_METHOD, Ov_Value(Ov_Fly_Apart_Animator_Do));
    animator.Set(Ov_PATH_FUNCTION, Ov_Value(Ov_Step_Path));
    Ov_Fly_Apart_Animator = animator;
}

void Ov_Destroy_Fly_Apart_Animator()
{
    Ov_Forget_And_Destroy(Ov_Fly_Apart_Animator);
}
