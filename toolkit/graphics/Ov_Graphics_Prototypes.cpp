/*
 * Defines the storage for the graphics layer's prototype handles; maker functions such as
 * Ov_Make_Group_Prototype assign them later, so code that reads one before its maker has run gets
 * the null object.
 */
#include "graphics/Ov_Graphics_Prototypes.h"

// Constant-initialized null handles: any static initializer may read them.
constinit Ov_Object Ov_Screen;
constinit Ov_Object Ov_Window;
constinit Ov_Object Ov_Graphical_Object;
constinit Ov_Object Ov_Line;
constinit Ov_Object Ov_Arrow_Line;
constinit Ov_Object Ov_Rectangle;
constinit Ov_Object Ov_Arc;
constinit Ov_Object Ov_Roundtangle;
constinit Ov_Object Ov_Polygon;
constinit Ov_Object Ov_Text;
constinit Ov_Object Ov_Hidden_Text;
constinit Ov_Object Ov_Bitmap;
constinit Ov_Object Ov_Aggregate;
constinit Ov_Object Ov_Group;
constinit Ov_Object Ov_Fade_Group;
constinit Ov_Object Ov_Flip_Book_Group;
constinit Ov_Object Ov_Resize_Parts_Group;
constinit Ov_Object Ov_Map;
