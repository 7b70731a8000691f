/*
 * Shows or hides an object through two cooperating animators: the outer one owns the VISIBLE
 * value, and its sub-animator moves a list of slots between two stored locations. Starting
 * computes both locations and launches the sub-animator; when that ends, its DO method finishes
 * the outer animation, which restores the object and sets the final visibility. Interrupting
 * reuses the stored locations, so it depends on a start having run before.
 */
#include "animation/Ov_Visible_Animator.h"

#include <windows.h>

#include <algorithm>
#include <iostream>

#include "animation/Ov_Animation_Reads_internal.h"
#include "animation/Ov_Animation_Slot_Keys.h"
#include "animation/Ov_Animator.h"
#include "animation/Ov_Animator_Control.h"
#include "animation/Ov_Animator_Methods.h"
#include "animation/Ov_Path_Functions.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Inter_Trace.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Value_List.h"

constinit Ov_Object Ov_Visible_Animator;

namespace {

bool Traced(const Ov_Object& animator)
{
    return Ov_Inter_Trace_Object_On(animator);
}

Ov_Object Sub_Animator_Of(const Ov_Object& animator)
{
    return Ov_Quiet_Object(animator, Ov_SUB_ANIMATOR);
}

void Visible_Start_Do(Ov_Object animator)
{
    if (Traced(animator))
        std::cout << "Visible Start of " << animator << std::endl;
    Ov_Object object = Ov_Quiet_Object(animator, Ov_OPERATES_ON);
    Ov_Object sub = Sub_Animator_Of(animator);
    // The object's present box is taken as its visible location, so it must stand there when the
    // animation starts; Visible_Do puts it back at each end for this reason.
    const int left = Ov_Anim_Int_Of(object.Get(Ov_LEFT, Ov_QUIET_READ));
    const int top = Ov_Anim_Int_Of(object.Get(Ov_TOP, Ov_QUIET_READ));
    const int width = Ov_Anim_Int_Of(object.Get(Ov_WIDTH, Ov_QUIET_READ));
    const int height = Ov_Anim_Int_Of(object.Get(Ov_HEIGHT, Ov_QUIET_READ));
    // The size when hidden is the present one unless the animator gives another. It limits the
    // hidden place below, so WIDTH and HEIGHT have to be handled before LEFT and TOP.
    int hidden_width = width;
    int hidden_height = height;
    Ov_Value_List slots = Ov_Value_List::New_Empty_List();
    Ov_Value_List visible = Ov_Value_List::New_Empty_List();
    Ov_Value_List invisible = Ov_Value_List::New_Empty_List();
    // The three lists run in parallel: item n of each location belongs to slot n. Adding through
    // this one helper keeps their lengths and order equal.
    auto add = [&](Ov_Slot_Key key, int shown, int hidden) {
        slots.Add(int(key));
        visible.Add(shown);
        invisible.Add(hidden);
    };
    // Only an int counts as given; for any other type, such as a float, the slot is left out of
    // the motion and `out` stays untouched.
    auto given = [&](Ov_Slot_Key key, int& out) {
        const Ov_Value& value = animator.Get(key, Ov_QUIET_READ);
        if (value.Get_Tag() != Ov_INT_TAG)
            return false;
        out = value.Payload_Int();
        return true;
    };
    int hidden = 0;
    if (given(Ov_WIDTH, hidden)) {
        add(Ov_WIDTH, width, hidden);
        hidden_width = hidden;
    }
    if (given(Ov_HEIGHT, hidden)) {
        add(Ov_HEIGHT, height, hidden);
        hidden_height = hidden;
    }
    // A hidden place lies at most just off the screen.
    if (given(Ov_LEFT, hidden))
        add(Ov_LEFT, left, std::max(-hidden_width, std::min(GetSystemMetrics(SM_CXSCREEN), hidden)));
    if (given(Ov_TOP, hidden))
        add(Ov_TOP, top, std::max(-hidden_height, std::min(GetSystemMetrics(SM_CYSCREEN), hidden)));
    if (animator.Get(Ov_FADE_WITH_VALUE, Ov_QUIET_READ).Is_Valid())
        add(Ov_VALUE, 0, 100);
    // Both locations are kept in slots because later calls need them: Visible_Do restores from the
    // visible one and Visible_Interrupt heads for either.
    Ov_Set_Creating(animator, Ov_VISIBLE_LOCATION, Ov_Value_Of(visible));
    Ov_Set_Creating(animator, Ov_INVISIBLE_LOCATION, Ov_Value_Of(invisible));
    Ov_Set_Creating(sub, Ov_SLOT_TO_ANIMATE, Ov_Value_Of(slots));
    Ov_Set_Creating(sub, Ov_OPERATES_ON, object);
    // VALUE_2 holds the visibility being headed for, so true runs from the hidden location to the
    // visible one and false the other way.
    if (animator.Get(Ov_VALUE_2, Ov_QUIET_READ).Is_Valid()) {
        Ov_Begin_Animation(sub, Ov_Value_Of(invisible), Ov_Value_Of(visible));
        if (Traced(animator))
            std::cout << "  Animating to visible from " << Ov_Value_Of(invisible) << " to " << Ov_Value_Of(visible)
                      << std::endl;
    } else {
        Ov_Begin_Animation(sub, Ov_Value_Of(visible), Ov_Value_Of(invisible));
        if (Traced(animator))
            std::cout << "  Animating invisible from " << Ov_Value_Of(visible) << " to " << Ov_Value_Of(invisible)
                      << std::endl;
    }
    // The object stays visible while it moves.
    animator.Set(Ov_VALUE, true);
    Ov_Apply_Animator_Value(animator);
}

// The object returns to its visible location even after hiding, so only VISIBLE tells the two
// outcomes apart and the next start reads the right box. The sub-animator's VALUE serves as the
// vehicle, since it already names the object and its slots.
void Visible_Do(Ov_Object animator)
{
    if (Traced(animator))
        std::cout << "Visible Stop of " << animator << std::endl;
    Ov_Object sub = Sub_Animator_Of(animator);
    // Without a sub-animator there is no place to restore, but VISIBLE still gets its final value.
    if (sub.Is_Valid()) {
        sub.Set(Ov_VALUE, Ov_Value(animator.Get(Ov_VISIBLE_LOCATION, Ov_GET_ERROR_VALUE)));
        Ov_Apply_Animator_Value(sub);
    }
    animator.Set(Ov_VALUE, Ov_Value(animator.Get(Ov_VALUE_2, Ov_GET_ERROR_VALUE)));
    Ov_Apply_Animator_Value(animator);
}

// While the object is being shown, a new value of false stops the sub-animator and sends it from
// its present VALUE to the hidden location, with VALUE_1 now true and VALUE_2 false.
void Visible_Interrupt(Ov_Object animator, Ov_Value new_value)
{
    if (Traced(animator))
        std::cout << "Visible Interrupt of " << animator << std::endl;
    if (!animator.Get(Ov_INTERRUPTIBLE, Ov_QUIET_READ).Is_Valid()) {
        Ov_Animator_Interrupt(animator, new_value);
        return;
    }
    const Ov_Value heading_for = animator.Get(Ov_VALUE_2, Ov_GET_ERROR_VALUE);
    if (new_value == heading_for) {
        // Where it goes already: the animation ends at once in its final state.
        Ov_Cancel_Animation(animator);
        return;
    }
    if (Traced(animator))
        std::cout << "Visible Interrupt changing direction, now animating to " << new_value << std::endl;
    Ov_Object sub = Sub_Animator_Of(animator);
    // The running motion must end before a new one begins on the same sub-animator. The new start
    // is the sub-animator's own VALUE, not a stored location, so the object does not jump to an
    // end of the path.
    Ov_Cancel_Animation(sub);
    const Ov_Slot_Key toward = new_value.Is_Valid() ? Ov_VISIBLE_LOCATION : Ov_INVISIBLE_LOCATION;
    Ov_Begin_Animation(sub, Ov_Value(sub.Get(Ov_VALUE, Ov_GET_ERROR_VALUE)),
                       Ov_Value(animator.Get(toward, Ov_GET_ERROR_VALUE)));
    // VALUE_2 has to follow the turn, because Visible_Do takes the final visibility from it and
    // the next interrupt compares against it.
    animator.Set(Ov_VALUE_1, heading_for);
    animator.Set(Ov_VALUE_2, new_value);
    animator.Set(Ov_VALUE, true);
    Ov_Apply_Animator_Value(animator);
}

// The sub-animator is stopped first; left running, it would move the object again after Visible_Do
// has restored it.
void Visible_Abort_Do(Ov_Object animator)
{
    if (Traced(animator))
        std::cout << "Visible Abort of " << animator << std::endl;
    Ov_Cancel_Animation(Sub_Animator_Of(animator));
    Visible_Do(animator);
}

// The sub-animator ends itself first, because finishing the owner then writes the visible location
// into the sub-animator's VALUE, and that has to be the last write. The owner is found through the
// part relation, so this method suits only an animator added as a part.
void Visible_Sub_Do(Ov_Object sub)
{
    Ov_Animator_Do(sub);
    Ov_Finish_Animation(sub.Get_Owner(Ov_QUIET_READ));
}

Ov_Object_Method::Wrapper start_do_wrapper(Visible_Start_Do, "Ov_Visible_Animator_Start_Do");
Ov_Anim_Update_Method::Wrapper interrupt_wrapper(Visible_Interrupt, "Ov_Visible_Animator_Interrupt");
Ov_Object_Method::Wrapper abort_do_wrapper(Visible_Abort_Do, "Ov_Visible_Animator_Abort_Do");
Ov_Object_Method::Wrapper do_wrapper(Visible_Do, "Ov_Visible_Animator_Do");
Ov_Object_Method::Wrapper sub_do_wrapper(Visible_Sub_Do, "Ov_Visible_Sub_Do");

}  // namespace

const Ov_Object_Method Ov_Visible_Animator_Start_Do(&start_do_wrapper, Visible_Start_Do);
const Ov_Anim_Update_Method Ov_Visible_Animator_Interrupt(&interrupt_wrapper, Visible_Interrupt);
const Ov_Object_Method Ov_Visible_Animator_Abort_Do(&abort_do_wrapper, Visible_Abort_Do);
const Ov_Object_Method Ov_Visible_Animator_Do(&do_wrapper, Visible_Do);
const Ov_Object_Method Ov_Visible_Sub_Do(&sub_do_wrapper, Visible_Sub_Do);

void Ov_Make_Visible_Animator()
{
    Ov_Object sub = Ov_Animator.Create("Ov_Visible_Sub_Animator");
    sub.Set(Ov_DO_METHOD, Ov_Value(Ov_Visible_Sub_Do));
    sub.Set(Ov_DURATION, Ov_Anim_Time_Value(500));

    Ov_Object animator = Ov_Animator.Create("Ov_Visible_Animator");
    animator.Set(Ov_START_DO_METHOD, Ov_Value(Ov_Visible_Animator_Start_Do));
    animator.Set(Ov_INTERRUPT_METHOD, Ov_Value(Ov_Visible_Animator_Interrupt));
    animator.Set(Ov_ABORT_DO_METHOD, Ov_Value(Ov_Visible_Animator_Abort_Do));
    animator.Set(Ov_DO_METHOD, Ov_Value(Ov_Visible_Animator_Do));
    // Visibility has no values between true and false to interpolate, so the outer animator gets
    // the step path; the sub-animator keeps the path function of Ov_Animator.
    animator.Set(Ov_PATH_FUNCTION, Ov_Value(Ov_Step_Path));
    // Adding the sub-animator as a part under this key gives both directions: Sub_Animator_Of
    // finds it by the slot, and Visible_Sub_Do gets back through its owner.
    animator.Add_Part(Ov_SUB_ANIMATOR, sub);
    // No value is not an int, so until an instance sets one of these, Visible_Start_Do leaves that
    // slot out of the motion.
    for (Ov_Slot_Key hidden : {Ov_LEFT, Ov_TOP, Ov_WIDTH, Ov_HEIGHT})
        animator.Add(hidden, Ov_No_Value);
    animator.Add(Ov_FADE_WITH_VALUE, false);
    animator.Add(Ov_VISIBLE_LOCATION, 0);
    animator.Add(Ov_INVISIBLE_LOCATION, 0);
    Ov_Visible_Animator = animator;
}

void Ov_Release_Visible_Animator()
{
    Ov_Visible_Animator = Ov_Object();
}
