/*
 * Allocates the type tags that animation needs, through a static initializer whose only purpose is
 * to make that call.
 */
#include "animation/Ov_Animation_Method_Types.h"

#include "animation/Animation_Constraint.h"

void Ov_Register_Animation_Types()
{
    Ov_Anim_Update_Method::Type_Tag();
    Ov_Timing_Function::Type_Tag();
    Ov_Path_Function::Type_Tag();
    Animation_Constraint::Type_Tag();
}

namespace {

[[maybe_unused]] const bool animation_types_registered = (Ov_Register_Animation_Types(), true);

}  // namespace
