#pragma once

// The prototypes of the graphics layer. Each is the null object until the graphics module's
// initializer makes it (the three root prototypes by the makers of Ov_Graphical_Object.h,
// Ov_Window.h and Ov_Screen.h), and lives until the toolkit's cleanup destroys it.

#include "objects/Ov_Object.h"

extern Ov_Object Ov_Screen;  // the screen's prototype and the default screen itself
extern Ov_Object Ov_Window;
extern Ov_Object Ov_Graphical_Object;
extern Ov_Object Ov_Line;
extern Ov_Object Ov_Arrow_Line;
extern Ov_Object Ov_Rectangle;
extern Ov_Object Ov_Arc;
extern Ov_Object Ov_Roundtangle;
extern Ov_Object Ov_Polygon;
extern Ov_Object Ov_Text;
extern Ov_Object Ov_Hidden_Text;
extern Ov_Object Ov_Bitmap;
extern Ov_Object Ov_Aggregate;
extern Ov_Object Ov_Group;
extern Ov_Object Ov_Fade_Group;
extern Ov_Object Ov_Flip_Book_Group;
extern Ov_Object Ov_Resize_Parts_Group;
extern Ov_Object Ov_Map;
