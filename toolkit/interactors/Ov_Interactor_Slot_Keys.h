#pragma once

// The fixed slot keys of the interactor module: the behaviour of interactors, their state
// and bookkeeping, the slots of commands and undo handlers, and the users. Each constant is
// named after its slot with the prefix (Ov_START_WHEN for START_WHEN, Ov_CURRENT_STATE for
// ~CURRENT_STATE~). Keys that layers below use before this module exists are fixed there:
// the command slots in commands/undo/Ov_Command_Slot_Keys.h, AS_LINE, ~INTER_LIST~,
// ~WINDOW_WANT_MOVE_CNT~, UNDO_HANDLER and LAST_USER_ID in graphics/Ov_Graphics_Slot_Keys.h.
// The module registers the names of all of them at once (Ov_Register_Interactor_Slot_Keys).

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Slot_Key.h"

// X(key, constant name without the prefix).
#define OV_INTERACTOR_SLOT_KEYS(X)                                                                       \
    X(186, START_WHEN) X(187, START_WHERE_TEST) X(188, RUNNING_WHERE_TEST) X(189, ABORT_WHEN)            \
    X(190, STOP_WHEN) X(191, INTER_START_METHOD) X(192, INTER_RUNNING_METHOD) X(193, INTER_OUTSIDE_METHOD) \
    X(194, INTER_BACK_INSIDE_METHOD) X(195, INTER_STOP_METHOD) X(196, INTER_OUTSIDE_STOP_METHOD)         \
    X(197, INTER_ABORT_METHOD) X(199, IMPLEMENTATION_COMMAND) X(204, CONTINUOUS) X(206, PRIORITY)        \
    X(207, GRID_X) X(208, GRID_Y) X(209, GRID_ORIGIN_X) X(210, GRID_ORIGIN_Y) X(211, GRID_METHOD)        \
    X(213, HOW_SET) X(214, FIRST_ONE_ONLY) X(215, WHERE_ATTACH) X(216, MINIMUM_WIDTH)                     \
    X(217, MINIMUM_HEIGHT) X(218, MINIMUM_LENGTH) X(219, GROWING) X(221, FEEDBACK_OBJECT)                 \
    X(222, SET_SELECTED) X(223, CREATE_NEW_OBJECT_METHOD) X(224, HOW_MANY_POINTS)                          \
    X(225, FLIP_IF_CHANGE_SIDES) X(226, ABORT_IF_TOO_SMALL) X(227, EDIT_TRANSLATION_TABLE)                 \
    X(228, TEXT_EDIT_METHOD) X(230, WANT_PENDING_DELETE)                           \
    X(231, TEXT_CHECK_LEGAL_METHOD) X(279, MULTI_OWNERS) X(280, MULTI_FEEDBACK_OWNERS)                    \
    X(281, ALL_WINDOWS) X(282, CURRENT_OBJECT) X(283, START_OBJECT) X(285, RUN_ALSO)   \
    X(288, FIRST_X) X(289, FIRST_Y) X(290, INTERIM_X) X(291, INTERIM_Y) X(292, CURRENT_STATE)             \
    X(294, WHERE_HIT_WHERE_ATTACH) X(295, DEPENDS_ON_PRIORITY) X(296, DEPENDS_ON_RANK_DEPTH)              \
    X(297, DEPENDS_ON_MULTI_OWNERS) X(298, LAST_WINDOW) X(299, LAST_WINDOWS) X(301, REAL_RUN_ALSO)        \
    X(302, SET_COMMAND_OLD_OWNER) X(303, INITIAL_REF_OBJECT) X(346, MOVE_INACTIVE)                        \
    X(347, GROW_INACTIVE) X(348, SELECT_INACTIVE) X(349, TEXT_EDIT_INACTIVE)                              \
    X(350, SET_PROPERTY_INACTIVE) X(351, CLEAR_INACTIVE) X(352, COPY_INACTIVE) X(353, CUT_INACTIVE)       \
    X(354, DUPLICATE_INACTIVE) X(355, TO_TOP_INACTIVE) X(356, TO_BOTTOM_INACTIVE)                         \
    X(357, GROUP_INACTIVE) X(358, UNGROUP_INACTIVE) X(364, OLD_INTERIM_VALUE) X(367, TOO_SMALL)          \
    X(371, SELECTED) X(372, INTERIM_SELECTED) X(335, SHORT_HELP)              \
    X(336, LONG_HELP) X(503, INTERNAL_USER_ID)

#define OV_DECLARE_INTERACTOR_SLOT_KEY(key, constant) inline constexpr Ov_Slot_Key Ov_##constant{key};
OV_INTERACTOR_SLOT_KEYS(OV_DECLARE_INTERACTOR_SLOT_KEY)
#undef OV_DECLARE_INTERACTOR_SLOT_KEY

// Registers the names of the interactor module's keys, in the module's order: the
// interactor behaviour (186..231), the state and bookkeeping, the command slots and the
// users. Calling it twice ends the program like any second registration of a name.
void Ov_Register_Interactor_Slot_Keys();
