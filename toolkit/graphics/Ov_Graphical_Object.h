#pragma once

// Ov_Graphical_Object: the prototype every shape, text, bitmap and group is instanced from.
// It is driven by its slots: LEFT, TOP, WIDTH and HEIGHT in its owner's coordinates,
// VISIBLE, WINDOW (the window it shows in), and the method slots that draw it, report its
// changed area, hit-test it and translate its coordinates. Its demons keep its redraw
// record (Ov_Graphic_Demons.h), and its type checks keep the values of the slots that the
// drawing reads as integers, styles, texts, point lists, fonts and images of their kind.

#include <cstdint>

#include "graphics/Ov_Graphics_Method_Types.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"

class Ov_Drawonable;

// Makes the prototype (an instance of ROOT named "Ov_Graphical_Object") with its slots and
// demons, and stores it in the global Ov_Graphical_Object.
void Ov_Make_Graphical_Object_Prototype();

// The type checks of graphical objects, by their index in the demon set's table. The
// shapes put them on their coordinate, number, style, text, point-list, font and image
// slots: a value of another kind would end the program where the slot is read, so it is
// refused where it is set (and where a document would set it).
inline constexpr std::uint16_t Ov_INT_TYPE_CHECK = 1;
inline constexpr std::uint16_t Ov_STYLE_TYPE_CHECK = 2;
inline constexpr std::uint16_t Ov_TEXT_TYPE_CHECK = 3;
inline constexpr std::uint16_t Ov_POINT_LIST_TYPE_CHECK = 4;
inline constexpr std::uint16_t Ov_FONT_TYPE_CHECK = 5;
inline constexpr std::uint16_t Ov_IMAGE_TYPE_CHECK = 6;

// Type check 1 of graphical objects: an int or an error value passes; anything else is
// reported on the error stream and answers the failure "int type check error".
const char* Ov_Int_Type_Check(const Ov_Value& value);
// Type checks 2 to 6: a value of the type, a value without payload (the empty handle) or
// an error value passes; anything else is reported on the error stream as "** Orvane
// error, Expected <type> type in Object but got <value>" and answers "<type> type check
// error".
const char* Ov_Style_Type_Check(const Ov_Value& value);
const char* Ov_Text_Type_Check(const Ov_Value& value);
const char* Ov_Point_List_Type_Check(const Ov_Value& value);
const char* Ov_Font_Type_Check(const Ov_Value& value);
const char* Ov_Image_Type_Check(const Ov_Value& value);

// "generic_mask", the default ~MASK_METHOD~: fills the object's box with Ov_On_Bits.
void generic_mask(Ov_Object object, Ov_Drawonable* surface, int x_offset, int y_offset);
extern const Ov_Draw_Method generic_mask_method;

// "pass_window": the WINDOW of the owner when the owner is a graphical object or a window,
// else the null object.
extern Ov_Formula pass_window_formula;
// "compute_depth": -1 without an owner or below an owner at -1, else the owner's depth + 1.
extern Ov_Formula compute_depth_formula;
