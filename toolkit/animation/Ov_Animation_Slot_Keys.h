#pragma once

// The fixed slot keys of animation: those of the animation interactor and its commands
// (registered by the module "Inter_Anim") and those of the animators (registered by
// "Anim_Constraint"). Each constant is named after its slot with the prefix (Ov_RUNNING for
// ~RUNNING~, Ov_ANIMATE_FORWARD for ~Ov_ANIMATE_FORWARD~).

#include "objects/Ov_Slot_Key.h"

// X(key, constant name without the prefix, registered name), in the order of registration.
#define OV_INTER_ANIM_SLOT_KEYS(X)                                              \
    X(243, ANIMATE_FORWARD, "~Ov_ANIMATE_FORWARD~")                             \
    X(233, ANIMATION_METHOD, "ANIMATION_METHOD")                                \
    X(234, REPEAT_DELAY, "REPEAT_DELAY")                                        \
    X(235, ELAPSED_TIME, "ELAPSED_TIME")                                        \
    X(236, SLOT_TO_ANIMATE, "SLOT_TO_ANIMATE")                                  \
    X(237, TIME_FOR_ANIMATION, "TIME_FOR_ANIMATION")                            \
    X(238, VALUES_FOR_SLOT_TO_ANIMATE, "VALUES_FOR_SLOT_TO_ANIMATE")            \
    X(239, INDICES_FOR_VALUES_FOR_SLOT_TO_ANIMATE, "INDICES_FOR_VALUES_FOR_SLOT_TO_ANIMATE") \
    X(240, CURRENT_DIRECTION, "CURRENT_DIRECTION")                              \
    X(241, ANIMATE_END_ACTION, "ANIMATE_END_ACTION")                            \
    X(242, ANIMATE_END_METHOD, "ANIMATE_END_METHOD")

#define OV_ANIMATOR_SLOT_KEYS(X)                                \
    X(245, ANIM_UPDATE_METHOD, "ANIM_UPDATE_METHOD")            \
    X(246, INTERRUPT_METHOD, "INTERRUPT_METHOD")                \
    X(247, ANIM_CONSTRAINT, "ANIM_CONSTRAINT")                  \
    X(248, RUNNING, "~RUNNING~")                                \
    X(249, PATH_LENGTH, "PATH_LENGTH")                          \
    X(251, VALUES, "VALUES")                                    \
    X(252, CURRENT_PHASE, "CURRENT_PHASE")                      \
    X(250, INTERRUPTIBLE, "INTERRUPTIBLE")                      \
    X(265, SUB_ANIMATOR, "SUB_ANIMATOR")                        \
    X(253, VELOCITY, "VELOCITY")                                \
    X(255, CURRENT_VELOCITY, "CURRENT_VELOCITY")                \
    X(254, DURATION, "DURATION")                                \
    X(256, CURRENT_DURATION, "CURRENT_DURATION")                \
    X(257, TIMING_MODE, "~TIMING_MODE~")                        \
    X(258, MIN_REPEAT_DELAY, "MIN_REPEAT_DELAY")                \
    X(259, TIMING_FUNCTION, "TIMING_FUNCTION")                  \
    X(260, PATH_FUNCTION, "PATH_FUNCTION")                      \
    X(261, INITIAL_DELAY, "INITIAL_DELAY")                      \
    X(262, SHARPNESS_1, "SHARPNESS_1")                          \
    X(263, SHARPNESS_2, "SHARPNESS_2")                          \
    X(264, RGB_COLOR, "RGB_COLOR")                              \
    X(270, WINDUP_DELAY, "WINDUP_DELAY")                        \
    X(269, WINDUP_AMOUNT, "WINDUP_AMOUNT")                      \
    X(273, WIGGLE_DELAY, "WIGGLE_DELAY")                        \
    X(272, WIGGLE_AMOUNT, "WIGGLE_AMOUNT")                      \
    X(271, WIGGLES, "WIGGLES")                                  \
    X(274, EXAGGERATOR_STATE, "~EXAGGERATOR_STATE~")            \
    X(266, VISIBLE_LOCATION, "VISIBLE_LOCATION")                \
    X(267, INVISIBLE_LOCATION, "INVISIBLE_LOCATION")            \
    X(275, POINT_VALUE_1, "~POINT_VALUE_1~")                    \
    X(276, POINT_VALUE_2, "~POINT_VALUE_2~")                    \
    X(278, CURRENT_PATH, "~CURRENT_PATH~")                      \
    X(277, LIST_OF_VALUES, "LIST_OF_VALUES")

#define OV_DECLARE_ANIMATION_SLOT_KEY(key, constant, name) inline constexpr Ov_Slot_Key Ov_##constant{key};
OV_INTER_ANIM_SLOT_KEYS(OV_DECLARE_ANIMATION_SLOT_KEY)
OV_ANIMATOR_SLOT_KEYS(OV_DECLARE_ANIMATION_SLOT_KEY)
#undef OV_DECLARE_ANIMATION_SLOT_KEY

// The visible animator's fade switch: a fixed key used without a registered name, so it
// prints by its number.
inline constexpr Ov_Slot_Key Ov_FADE_WITH_VALUE{268};

// Slots of the widgets' table that animation reads and writes before the widgets exist:
// their keys are fixed here and their names registered by the widgets' module.
inline constexpr Ov_Slot_Key Ov_VALUE_1{386};
inline constexpr Ov_Slot_Key Ov_VALUE_2{387};
inline constexpr Ov_Slot_Key Ov_SMALL_INCREMENT{388};
inline constexpr Ov_Slot_Key Ov_OPERATES_ON{404};

// Register the names of the interactor module's keys (OV_INTER_ANIM_SLOT_KEYS) and of the
// animators' keys (OV_ANIMATOR_SLOT_KEYS), in their orders. Calling either twice ends the
// program like any second registration of a name.
void Ov_Register_Inter_Anim_Slot_Keys();
void Ov_Register_Animator_Slot_Keys();
