/*
 * Keeps the widgets' slot keys in one table of number, constant and registered name, so that
 * declaring and registering work from the same rows. The table does nothing by itself: whoever
 * expands it passes two macros, one for rows declared here and one for rows whose constant a lower
 * layer declares. This header expands it to declare or check the constants, and the registering
 * function expands it to register the names. The range spans 122 numbers; without the nine that
 * have no row (415, 424 to 428, 477, 495 and 499) that gives 113 rows, 107 declared here and 6
 * checked.
 */
#pragma once

// The fixed slot keys of the widgets, 380 to 501. Each constant is named after its slot with
// the prefix, tildes and blanks dropped (Ov_WIDGET_LOOK for WIDGET_LOOK, Ov_STYLE_RECORD for
// ~STYLE_RECORD~, Ov_ATTACHED_OBJECT for ~ATTACHED OBJECT~); a name that already starts with
// "Ov_" keeps only that one prefix (Ov_MOVE_GROW_COMMAND). Keys that a layer below uses are
// fixed there: DEFAULT in commands/undo/Ov_Command_Slot_Keys.h, ~CREATED_GROUP~ in
// graphics/Ov_Graphics_Slot_Keys.h, VALUE_1, VALUE_2, SMALL_INCREMENT and OPERATES_ON in
// animation/Ov_Animation_Slot_Keys.h. The widgets' first module registers every one of the
// 113 names, those six included (Ov_Register_Widget_Slot_Keys); no lower module registers them.
// 415 and 499 are unused; 477 and 495 are used without a name; 424 to 428 belong to the
// selection handles.

#include "animation/Ov_Animation_Slot_Keys.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Slot_Key.h"

// X(key, constant without the prefix, registered name) for the keys declared here, and
// BELOW(key, constant, name) for those a lower layer declares; in key order.
#define OV_WIDGET_SLOT_KEYS(X, BELOW)                                          \
    X(380, FINAL_FEEDBACK_WANTED, "FINAL_FEEDBACK_WANTED")                     \
    X(381, KEY_SELECTED, "KEY_SELECTED")                                       \
    X(382, ACTIVE_2, "ACTIVE_2")                                               \
    X(383, ITEM_OFFSET, "ITEM_OFFSET")                                         \
    X(384, WIDGET_LOOK, "WIDGET_LOOK")                                         \
    BELOW(385, DEFAULT, "DEFAULT")                                             \
    BELOW(386, VALUE_1, "VALUE_1")                                             \
    BELOW(387, VALUE_2, "VALUE_2")                                             \
    BELOW(388, SMALL_INCREMENT, "SMALL_INCREMENT")                             \
    X(389, LARGE_INCREMENT, "LARGE_INCREMENT")                                 \
    X(390, PERCENT_VISIBLE, "PERCENT_VISIBLE")                                 \
    X(391, BOX_ON_LEFT, "BOX_ON_LEFT")                                         \
    X(392, BOX_HEIGHT, "BOX_HEIGHT")                                           \
    X(393, BOX_WIDTH, "BOX_WIDTH")                                             \
    X(394, TEXT_OFFSET, "TEXT_OFFSET")                                         \
    X(395, H_SCROLL_BAR, "H_SCROLL_BAR")                                       \
    X(396, V_SCROLL_BAR, "V_SCROLL_BAR")                                       \
    X(397, H_SCROLL_BAR_ON_TOP, "H_SCROLL_BAR_ON_TOP")                         \
    X(398, V_SCROLL_BAR_ON_LEFT, "V_SCROLL_BAR_ON_LEFT")                       \
    X(399, INNER_WIDTH, "INNER_WIDTH")                                         \
    X(400, INNER_HEIGHT, "INNER_HEIGHT")                                       \
    X(401, INNER_FILL_STYLE, "INNER_FILL_STYLE")                               \
    X(402, LABEL_FONT, "LABEL_FONT")                                           \
    X(403, USE_ERROR_DIALOG, "USE_ERROR_DIALOG")                               \
    BELOW(404, OPERATES_ON, "OPERATES_ON")                                     \
    X(405, REGION_WHERE_TEST, "REGION_WHERE_TEST")                             \
    X(406, MOVE_GROW_COMMAND, "Ov_MOVE_GROW_COMMAND")                          \
    X(407, SELECTION_MOVE_CHARS, "Ov_SELECTION_MOVE_CHARS")                    \
    X(408, SELECTION_WIDGET, "SELECTION_WIDGET")                               \
    X(409, GET_WIDGET_VALUE_METHOD, "GET_WIDGET_VALUE_METHOD")                 \
    X(410, GET_OBJECT_VALUE_METHOD, "GET_OBJECT_VALUE_METHOD")                 \
    X(411, SET_OBJECT_VALUE_METHOD, "SET_OBJECT_VALUE_METHOD")                 \
    X(412, HANDLE_OPEN_SAVE_METHOD, "HANDLE_OPEN_SAVE_METHOD")                 \
    X(413, SLOT_FOR_VALUE, "SLOT_FOR_VALUE")                                   \
    X(414, CLIPBOARD, "CLIPBOARD")                                             \
    X(416, DEFAULT_LOAD_SAVE_FILENAME, "DEFAULT_LOAD_SAVE_FILENAME")           \
    X(417, MULTI_SELECTIONS, "MULTI_SELECTIONS")                               \
    X(418, DROP_TARGET, "DROP_TARGET")                                         \
    X(419, DROP_TARGET_TEST, "DROP_TARGET_TEST")                               \
    X(420, SELECT_CLOSEST_POINT_STYLE, "SELECT_CLOSEST_POINT_STYLE")           \
    X(421, SELECT_CLOSEST_POINT_OBJ, "SELECT_CLOSEST_POINT_OBJ")               \
    X(422, SELECT_CLOSEST_POINT_WHERE, "SELECT_CLOSEST_POINT_WHERE")           \
    X(423, SELECT_CLOSEST_POINT_METHOD, "SELECT_CLOSEST_POINT_METHOD")         \
    X(429, VALID_INPUT, "VALID_INPUT")                                         \
    X(430, LIST_OF_TEXT_WIDGETS, "LIST_OF_TEXT_WIDGETS")                       \
    X(431, LABEL_LIST, "LABEL_LIST")                                           \
    X(432, CHECKED_ITEM, "CHECKED_ITEM")                                       \
    X(433, INTERACTOR, "~INTERACTOR~")                                         \
    X(434, STYLE_RECORD, "~STYLE_RECORD~")                                     \
    X(435, REAL_STRING_OR_OBJ, "~REAL_STRING_OR_OBJ~")                         \
    X(436, LABEL_OR_ID, "~LABEL_OR_ID~")                                       \
    X(437, ITEM_TO_COMMAND, "~ITEM_TO_COMMAND~")                               \
    X(438, ARROW_DIRECTION, "ARROW_DIRECTION")                                 \
    X(439, SCROLL_AREA_MIN, "SCROLL_AREA_MIN")                                 \
    X(440, SCROLL_AREA_MAX, "SCROLL_AREA_MAX")                                 \
    X(441, SCROLL_AREA_SIZE, "SCROLL_AREA_SIZE")                               \
    X(442, SCROLL_ARROW1, "~SCROLL_ARROW1~")                                   \
    X(443, SCROLL_ARROW2, "~SCROLL_ARROW2~")                                   \
    X(444, SCROLL_INDICATOR, "~SCROLL_INDICATOR~")                             \
    X(445, ARROW_INTERACTOR, "~ARROW_INTERACTOR~")                             \
    X(446, BACKGROUND_INTERACTOR, "~BACKGROUND_INTERACTOR~")                   \
    X(447, FIRST_TICK, "~FIRST_TICK~")                                         \
    X(448, H_SMALL_INCREMENT, "H_SMALL_INCREMENT")                             \
    X(449, H_LARGE_INCREMENT, "H_LARGE_INCREMENT")                             \
    X(450, V_SMALL_INCREMENT, "V_SMALL_INCREMENT")                             \
    X(451, V_LARGE_INCREMENT, "V_LARGE_INCREMENT")                             \
    X(452, CLIP_LEFT, "~CLIP_LEFT~")                                           \
    X(453, CLIP_TOP, "~CLIP_TOP~")                                             \
    X(454, CLIP_WIDTH, "~CLIP_WIDTH~")                                         \
    X(455, CLIP_HEIGHT, "~CLIP_HEIGHT~")                                       \
    X(456, H_SCROLLER, "~H_SCROLLER~")                                         \
    X(457, V_SCROLLER, "~V_SCROLLER~")                                         \
    X(458, ATTACHED_OBJECT, "~ATTACHED OBJECT~")                               \
    X(459, ATTACHED_COMMAND, "~ATTACHED COMMAND~")                             \
    X(460, LEAVE_ROOM_FOR_FRINGE, "LEAVE_ROOM_FOR_FRINGE")                     \
    X(461, MENU_BORDER, "~MENU_BORDER")                                        \
    X(462, MENU_SELECTED_COLOR, "MENU_SELECTED_COLOR")                         \
    X(463, MENU_LINE_HEIGHT, "~MENU_LINE_HEIGHT")                              \
    X(464, MENU_ITEM_TOP_OFFSET, "~MENU_ITEM_TOP_OFFSET")                      \
    X(465, MENU_ITEM_BOT_OFFSET, "~MENU_ITEM_BOT_OFFSET")                      \
    X(466, MENU_ITEM_LEFT_OFFSET, "~MENU_ITEM_LEFT_OFFSET")                    \
    X(467, MENU_ITEM_ACCEL_OFFSET, "~MENU_ITEM_ACCEL_OFFSET")                  \
    X(468, MENU_ITEM_RIGHT_OFFSET, "~MENU_ITEM_RIGHT_OFFSET")                  \
    X(469, REAL_WIDTH, "~REAL_WIDTH~")                                         \
    X(470, REAL_HEIGHT, "~REAL_HEIGHT~")                                       \
    X(471, SUB_MENU, "~SUB_MENU~")                                             \
    X(472, FOR_ITEM, "~FOR_ITEM~")                                             \
    X(473, COMPUTE_INTER_VALUE, "~COMPUTE_INTER_VALUE~")                       \
    X(474, WEB_CONSTRAINT, "~WEB_CONSTRAINT~")                                 \
    X(475, TEXT_WIDGET_BOX_LEFT, "~TEXT_WIDGET_BOX_LEFT~")                     \
    X(476, TEXT_WIDGET_TEXT_OBJ, "~TEXT_WIDGET_TEXT_OBJ~")                     \
    X(478, SELECTIONS_HANDLES_USE_LT_RB, "~SELECTIONS_HANDLES_USE_LT_RB~")     \
    X(479, MOVE_INTERACTOR, "~MOVE_INTERACTOR~")                               \
    X(480, GROW_INTERACTOR, "~GROW_INTERACTOR~")                               \
    X(481, SELECT_OUTSIDE_INTERACTOR, "~SELECT_OUTSIDE_INTERACTOR~")           \
    X(482, MOVE_SEL_FOR_BACK_INTERACTOR, "~Ov_MOVE_SEL_FOR_BACK_INTERACTOR~")  \
    X(483, LINE_FEEDBACK_OBJECT, "~LINE_FEEDBACK_OBJECT~")                     \
    X(484, RECT_FEEDBACK_OBJECT, "~RECT_FEEDBACK_OBJECT~")                     \
    X(485, FAKE_GROUP, "~FAKE_GROUP~")                                         \
    X(486, ACCELERATOR_STRING, "~ACCELERATOR_STRING~")                         \
    X(487, ACCELERATOR_INTER, "~ACCELERATOR_INTER~")                           \
    X(488, ACCELERATOR_LIST, "~ACCELERATOR_LIST~")                             \
    X(489, OBJECT_MODIFIED_PLACES, "~OBJECT_MODIFIED_PLACES~")                 \
    X(490, OLD_CLIPBOARD_OBJECTS, "~OLD_CLIPBOARD_OBJECTS~")                   \
    BELOW(491, CREATED_GROUP, "~CREATED_GROUP~")                               \
    X(492, WIDGET_START_METHOD, "~WIDGET_START_METHOD~")                       \
    X(493, WIDGET_ABORT_METHOD, "~WIDGET_ABORT_METHOD~")                       \
    X(494, WIDGET_STOP_METHOD, "~WIDGET_STOP_METHOD~")                         \
    X(496, TEXT_WIDGET, "~TEXT_WIDGET~")                                       \
    X(497, DIALOG_GROUP, "~DIALOG_GROUP~")                                     \
    X(498, ICON_IN_ABOUT_DB, "~ICON_IN_ABOUT_DB~")                             \
    X(500, LAST_USED_OLD_INTERIM_VALUE, "~Ov_LAST_USED_OLD_INTERIM_VALUE~")    \
    X(501, LAST_INITIAL_REF_OBJECT, "~Ov_LAST_INITIAL_REF_OBJECT~")

// Turns an X row into a constant: the row for 383 becomes "inline constexpr Ov_Slot_Key
// Ov_ITEM_OFFSET{383};". The prefix is pasted on here, so a row must give its constant without it;
// row 406 says MOVE_GROW_COMMAND although its registered name starts with "Ov_". Being inline, the
// constant may be defined in every source file that includes this header and is still one object.
// The semicolon belongs to the macro because the rows have no separator between them. The name is
// not used in this expansion, only when the keys are registered.
#define OV_DECLARE_WIDGET_SLOT_KEY(key, constant, name) inline constexpr Ov_Slot_Key Ov_##constant{key};
// Turns a BELOW row into a compile-time check: the row for 385 becomes a static_assert that
// Ov_DEFAULT equals Ov_Slot_Key{385}. Declaring the constant again would clash with the lower
// layer's, so the row only confirms that both agree on the number. If a lower layer renumbers such
// a key, files that include this header stop compiling until the row follows. The lower layers'
// key headers must be included above, or the constants would be unknown here. Only the number is
// compared; the registered name in the row is not.
#define OV_CHECK_LOWER_WIDGET_SLOT_KEY(key, constant, name) static_assert(Ov_##constant == Ov_Slot_Key{key});
// The order of the two arguments matters: swapped, the X rows would assert on constants that
// nobody has declared. No semicolon follows, as each row's macro brings its own. The two helper
// macros are dropped afterwards, but the table macro stays defined because the registering
// function needs it. A new key takes one row with a free number, and every row but the last must
// end in a backslash. Reusing a constant's name fails to compile, but two different constants with
// the same number would not, so uniqueness of the numbers rests on keeping the rows in key order.
OV_WIDGET_SLOT_KEYS(OV_DECLARE_WIDGET_SLOT_KEY, OV_CHECK_LOWER_WIDGET_SLOT_KEY)
#undef OV_CHECK_LOWER_WIDGET_SLOT_KEY
#undef OV_DECLARE_WIDGET_SLOT_KEY

// Registers the 113 names above in key order. Calling it twice ends the program like any
// second registration of a name.
void Ov_Register_Widget_Slot_Keys();
