#pragma once

// The savers and loaders of the toolkit's basic value types, and the one routine that
// registers them (with the object saver and the standard object loaders) in a context.
// After the "D" line and the type-name line, each writes:
//
//   type name       tag              data lines
//   Ov_NONE         0                an empty line
//   Ov_INT          2                the number in decimal
//   Ov_LONG         3                the number in decimal
//   Ov_BOOL         4                "true" or "false" (any other word loads as false)
//   Ov_FLOAT        5                the number, general notation, 6 significant digits
//   Ov_DOUBLE       0x8006           the number, general notation, the stream's precision
//   Ov_CHAR         7                the character itself, even a blank or a line end
//   Ov_STRING       0x8008           the length in decimal, then the text exactly as it
//                                    is (line ends and all) and a line end
//   Ov_VALUE_LIST   the list tag     the number of items, then each item in full
//   Ov_POINT_LIST   the point-list   the number of points, then one line "x y" per point
//                   tag              in the float notation
//
// Every loader reads with bounded reads, never allocates by a count or length the
// document gives before the data is really there, and on a failed read leaves the stream
// failed and gives Ov_No_Value (Ov_Load_Save_Context.h). A list with a NONE item loads
// back holding NONE.

#include "objects/Ov_Load_Save_Context.h"

// The method objects, registered under the names "save_none", "load_none", and so on.
extern const Ov_Save_Method save_none_method;
extern const Ov_Load_Method load_none_method;
extern const Ov_Save_Method save_int_method;
extern const Ov_Load_Method load_int_method;
extern const Ov_Save_Method save_long_method;
extern const Ov_Load_Method load_long_method;
extern const Ov_Save_Method save_bool_method;
extern const Ov_Load_Method load_bool_method;
extern const Ov_Save_Method save_float_method;
extern const Ov_Load_Method load_float_method;
extern const Ov_Save_Method save_double_method;
extern const Ov_Load_Method load_double_method;
extern const Ov_Save_Method save_char_method;
extern const Ov_Load_Method load_char_method;
extern const Ov_Save_Method save_string_method;
extern const Ov_Load_Method load_string_method;
extern const Ov_Save_Method save_list_method;
extern const Ov_Load_Method load_list_method;
extern const Ov_Save_Method save_point_list_method;
extern const Ov_Load_Method load_point_list_method;

// Registers the basic savers and loaders above, the object saver and the standard object
// and group loaders (Ov_Standard_Save_Object.h) in the context. The graphics module
// initializer calls it for Ov_Default_Load_Save_Context.
void Ov_Add_Basic_Savers_And_Loaders(Ov_Load_Save_Context& context);
