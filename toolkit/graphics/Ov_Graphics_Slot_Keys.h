#pragma once

// The fixed slot keys of the graphics layer. Each key is a constant named after its slot
// with the prefix (Ov_LEFT for LEFT, Ov_PREV_STATE for ~PREV_STATE~); the names are
// registered once, by the graphics module's initializer, through
// Ov_Register_Graphics_Slot_Keys. Internal slots, which only the toolkit sets, have names
// between tildes. CENTER_X_OBJECT and CENTER_Y_OBJECT hold the objects that the centring
// formulas (Ov_Center_X_Is_Center_Of, Ov_Center_Y_Is_Center_Of) centre an object on.

#include "objects/Ov_Slot_Key.h"

// X(key, constant name without the prefix, registered name), in the order of registration.
#define OV_GRAPHICS_SLOT_KEYS(X)                                     \
    X(100, LEFT, "LEFT")                                             \
    X(101, TOP, "TOP")                                               \
    X(102, WIDTH, "WIDTH")                                           \
    X(103, HEIGHT, "HEIGHT")                                         \
    X(104, WINDOW, "WINDOW")                                         \
    X(105, VISIBLE, "VISIBLE")                                       \
    X(106, FILL_STYLE, "FILL_STYLE")                                 \
    X(107, LINE_STYLE, "LINE_STYLE")                                 \
    X(108, TITLE, "TITLE")                                           \
    X(109, ICON_TITLE, "ICON_TITLE")                                 \
    X(110, MAX_WIDTH, "MAX_WIDTH")                                   \
    X(111, MAX_HEIGHT, "MAX_HEIGHT")                                 \
    X(112, MIN_WIDTH, "MIN_WIDTH")                                   \
    X(113, MIN_HEIGHT, "MIN_HEIGHT")                                 \
    X(114, USE_MAX_WIDTH, "USE_MAX_WIDTH")                           \
    X(115, USE_MAX_HEIGHT, "USE_MAX_HEIGHT")                         \
    X(116, USE_MIN_WIDTH, "USE_MIN_WIDTH")                           \
    X(117, USE_MIN_HEIGHT, "USE_MIN_HEIGHT")                         \
    X(118, ICONIFIED, "ICONIFIED")                                   \
    X(119, QUERY_POSITION, "QUERY_POSITION")                         \
    X(120, QUERY_SIZE, "QUERY_SIZE")                                 \
    X(121, OMIT_TITLE_BAR, "OMIT_TITLE_BAR")                         \
    X(122, LEFT_BORDER_WIDTH, "LEFT_BORDER_WIDTH")                   \
    X(123, TOP_BORDER_WIDTH, "TOP_BORDER_WIDTH")                     \
    X(124, RIGHT_BORDER_WIDTH, "RIGHT_BORDER_WIDTH")                 \
    X(125, BOTTOM_BORDER_WIDTH, "BOTTOM_BORDER_WIDTH")               \
    X(126, CURSOR, "CURSOR")                                         \
    X(127, SAVE_UNDER, "SAVE_UNDER")                                 \
    X(128, CLIP_CHILDREN, "CLIP_CHILDREN")                           \
    X(129, CLIP, "CLIP")                                             \
    X(130, GRAPHICAL_PARTS, "GRAPHICAL_PARTS")                       \
    X(131, FLIP_BOOK_PARTS, "FLIP_BOOK_PARTS")                       \
    X(132, PRETEND_TO_BE_LEAF, "PRETEND_TO_BE_LEAF")                 \
    X(133, RANK, "~RANK~")                                           \
    X(134, OWNER_DEPTH, "~OWNER_DEPTH~")                             \
    X(135, IS_COLOR, "IS_COLOR")                                     \
    X(136, OFFSCREEN_DRAWONABLE, "~OFFSCREEN_DRAWONABLE~")           \
    X(137, DESTROY_WINDOW_METHOD, "~DESTROY_WINDOW_METHOD~")         \
    X(138, DOUBLE_BUFFER, "DOUBLE_BUFFER")                           \
    X(139, X1, "X1")                                                 \
    X(140, Y1, "Y1")                                                 \
    X(141, X2, "X2")                                                 \
    X(142, Y2, "Y2")                                                 \
    X(143, DIRECTIONAL, "DIRECTIONAL")                               \
    X(144, REVERSED, "REVERSED")                                     \
    X(145, HEAD_LENGTH, "HEAD_LENGTH")                               \
    X(146, HEAD_WIDTH, "HEAD_WIDTH")                                 \
    X(147, TAIL_LENGTH, "TAIL_LENGTH")                               \
    X(148, TAIL_WIDTH, "TAIL_WIDTH")                                 \
    X(149, LAYOUT, "LAYOUT")                                         \
    X(150, H_SPACING, "H_SPACING")                                   \
    X(151, V_SPACING, "V_SPACING")                                   \
    X(152, H_ALIGN, "H_ALIGN")                                       \
    X(153, V_ALIGN, "V_ALIGN")                                       \
    X(154, FIXED_WIDTH, "FIXED_WIDTH")                               \
    X(155, FIXED_HEIGHT, "FIXED_HEIGHT")                             \
    X(156, INDENT, "INDENT")                                         \
    X(157, MAX_RANK, "MAX_RANK")                                     \
    X(158, MAX_SIZE, "MAX_SIZE")                                     \
    X(159, LEFT_OFFSET, "LEFT_OFFSET")                               \
    X(160, TOP_OFFSET, "TOP_OFFSET")                                 \
    X(161, RIGHT_OFFSET, "RIGHT_OFFSET")                             \
    X(162, BOTTOM_OFFSET, "BOTTOM_OFFSET")                           \
    X(163, ITEMS, "ITEMS")                                           \
    X(164, ITEM, "ITEM")                                             \
    X(165, ITEM_METHOD, "ITEM_METHOD")                               \
    X(166, ITEM_PROTOTYPE, "ITEM_PROTOTYPE")                         \
    X(167, HIT_THRESHOLD, "HIT_THRESHOLD")                           \
    X(168, ANGLE1, "ANGLE1")                                         \
    X(169, ANGLE2, "ANGLE2")                                         \
    X(170, RADIUS, "RADIUS")                                         \
    X(171, DRAW_RADIUS, "DRAW_RADIUS")                               \
    X(172, TEXT, "TEXT")                                             \
    X(173, FONT, "FONT")                                             \
    X(174, CURSOR_INDEX, "CURSOR_INDEX")                             \
    X(175, CURSOR_OFFSET, "CURSOR_OFFSET")                           \
    X(176, INVERT, "INVERT")                                         \
    X(177, IMAGE, "IMAGE")                                           \
    X(178, DRAW_MONOCHROME, "DRAW_MONOCHROME")                       \
    X(179, POINT_LIST, "POINT_LIST")                                 \
    X(180, CENTER_X_OBJECT, "CENTER_X_OBJECT")                       \
    X(181, CENTER_Y_OBJECT, "CENTER_Y_OBJECT")                       \
    X(182, SELECT_OUTLINE_ONLY, "SELECT_OUTLINE_ONLY")               \
    X(183, SELECT_FULL_INTERIOR, "SELECT_FULL_INTERIOR")             \
    X(184, SAVE_OBJECT_METHOD, "SAVE_OBJECT_METHOD")                 \
    X(185, SLOTS_TO_SAVE, "SLOTS_TO_SAVE")                           \
    X(286, X_OFFSET, "X_OFFSET")                                     \
    X(287, Y_OFFSET, "Y_OFFSET")                                     \
    X(2000, DRAW_METHOD, "~DRAW_METHOD~")                            \
    X(2001, MASK_METHOD, "~MASK_METHOD~")                            \
    X(2002, DRAWONABLE, "~DRAWONABLE~")                              \
    X(2003, DRAW_BUFFER, "~DRAW_BUFFER~")                            \
    X(2004, MASK_BUFFER, "~MASK_BUFFER~")                            \
    X(2005, SCREEN, "~SCREEN~")                                      \
    X(2006, TODO, "~TODO~")                                          \
    X(2007, INVALID_METHOD, "~INVALID_METHOD~")                      \
    X(2008, PREV_STATE, "~PREV_STATE~")                              \
    X(2009, POINT_IN_OBJ_METHOD, "~POINT_IN_OBJ_METHOD~")            \
    X(2010, POINT_IN_PART_METHOD, "~POINT_IN_PART_METHOD~")          \
    X(2011, POINT_IN_LEAF_METHOD, "~POINT_IN_LEAF_METHOD~")          \
    X(2012, TRANSLATE_COORDINATES_METHOD, "~TRANSLATE_COORDINATES_METHOD~") \
    X(2013, INIT_WANT_ENTER_LEAVE, "~INIT_WANT_ENTER_LEAVE~")        \
    X(2014, INIT_WANT_MULTI_WINDOW, "~INIT_WANT_MULTI_WINDOW~")      \
    X(2015, OLD_WIDTH, "~OLD_WIDTH~")                                \
    X(2016, OLD_HEIGHT, "~OLD_HEIGHT~")                              \
    X(2017, WAITING_FOR_COMPLETION, "~WAITING_FOR_COMPLETION~")      \
    X(2018, COMPLETION_VALUE, "~COMPLETION_VALUE~")                  \
    X(2019, FADE_DEPTH, "~FADE_DEPTH~")                              \
    X(2020, OBJECT_IN_PROGRESS, "~OBJECT_IN_PROGRESS~")

#define OV_DECLARE_GRAPHICS_SLOT_KEY(key, constant, name) inline constexpr Ov_Slot_Key Ov_##constant{key};
OV_GRAPHICS_SLOT_KEYS(OV_DECLARE_GRAPHICS_SLOT_KEY)
#undef OV_DECLARE_GRAPHICS_SLOT_KEY

// Slots of windows and the screen whose names the interactor module registers (its
// behaviour, bookkeeping, command and user groups); the graphics layer reads and writes
// them before that module exists, so their keys are fixed here.
inline constexpr Ov_Slot_Key Ov_AS_LINE{220};
inline constexpr Ov_Slot_Key Ov_INTER_LIST{293};            // ~INTER_LIST~
inline constexpr Ov_Slot_Key Ov_WINDOW_WANT_MOVE_CNT{300};  // ~WINDOW_WANT_MOVE_CNT~
inline constexpr Ov_Slot_Key Ov_UNDO_HANDLER{373};
inline constexpr Ov_Slot_Key Ov_LAST_USER_ID{504};
// The same for slots of texts and groups: the text editor's PENDING_DELETE, the hidden
// text's replacement character START_CHAR, the page or fade of VALUE (also the value of
// commands), and ~CREATED_GROUP~, which marks a group made to hold a selection.
inline constexpr Ov_Slot_Key Ov_PENDING_DELETE{229};
inline constexpr Ov_Slot_Key Ov_START_CHAR{284};
inline constexpr Ov_Slot_Key Ov_VALUE{362};
inline constexpr Ov_Slot_Key Ov_CREATED_GROUP{491};  // ~CREATED_GROUP~

// Registers the names of the graphics keys above (the OV_GRAPHICS_SLOT_KEYS list, not the
// object system's own keys nor those of the interactor module). Calling it twice ends the
// program like any second registration of a name.
void Ov_Register_Graphics_Slot_Keys();
