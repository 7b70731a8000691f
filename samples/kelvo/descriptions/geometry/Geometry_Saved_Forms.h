#pragma once

// The saved forms of the geometric values descriptions keep, inside the document framing
// (Ov_Load_Save_Context.h): each saver writes its type name and then its parts, each part
// framed as a value of its own, except a Point_Name's number, which is a plain line.
//
//     CONNECT1   guide, guide points, object points, the ignore-directional flag (bool)
//     CONNECT    (older, read only) guide, guide points, object points; the flag is false
//     CHAIN      guide, guide points, next points, object points
//     LOCATION1  as-line flag (bool), reference object, four ints, directional flag (bool)
//     LOCATION   (older, read only) as LOCATION1 without the last flag; directional
//     POINT_NAME the number as a decimal line ("5")
//     REVERSE_OBJECT  the object a reverse marker stands for
//
// The four ints of a location are x1, y1, x2, y2 for a location taken as a line, else left,
// top, width and height. Savers write "\n"; a Point_Name's line may end in "\n" or "\r\n".
//
// Documents are outside input: a point list that holds anything but Point_Names, a
// Point_Name outside 1 to 48, a flag that is no bool, a number that is no int, a reference
// that is no object and a reverse marker's object that is no valid object each fail the load
// (the stream failed, no value), so that nothing a document holds can end the program later.

#include "objects/Ov_Load_Save_Context.h"
#include "objects/Ov_Save_Object_Method.h"

extern const Ov_Load_Method load_connect_method;         // registered as "load_connect"
extern const Ov_Load_Method load_connect1_method;        // registered as "load_connect1"
extern const Ov_Save_Method save_connect_method;         // registered as "save_connect"
extern const Ov_Load_Method load_chain_method;           // registered as "load_chain"
extern const Ov_Save_Method save_chain_method;           // registered as "save_chain"
extern const Ov_Load_Method load_location0_method;       // registered as "load_location0"
extern const Ov_Load_Method load_location1_method;       // registered as "load_location1"
extern const Ov_Save_Method save_location_method;        // registered as "save_location"
extern const Ov_Load_Method load_point_name_method;      // registered as "load_point_name"
extern const Ov_Save_Method save_point_name_method;      // registered as "save_point_name"
extern const Ov_Load_Method load_reverse_object_method;  // registered as "load_reverse_object"
// A reverse marker's SAVE_OBJECT_METHOD: writes "** Note ** trying to save a Reverse_Marker,
// obj=" and the marker as a line on the standard output, then the form above.
extern const Ov_Save_Object_Method save_reverse_object_method;  // registered as "save_reverse_object"

// Registers the loaders and savers above with the context, in the order of the list above.
void Add_Geometry_Savers_And_Loaders(Ov_Load_Save_Context& context);
