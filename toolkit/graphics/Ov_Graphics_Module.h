#pragma once

// The graphics module "Quen", priority 2.0: it runs right after the object system's "Zel"
// and before every other module. Its initializer brings the graphics layer up, in this
// order:
//   1. the standard styles (Ov_Graphics_Styles.h) and 2. their names for printing;
//   3. the slot names: the object system's fixed keys, then the graphics keys;
//   4. the screen (on the display's root surface), window and graphical-object prototypes;
//   5. the shape, text, bitmap and group prototypes;
//   6. the resize-parts group as the document prototype "Ov_RESIZE_PARTS_GROUP";
//   7. the savers and loaders of the basic value types, and 8. Ov_Load_Object_Swap;
//   9. the standard styles as document constants.
// The registrations live in the default load/save context (Ov_Default_Load_Save_Context).
// The module has no cleanup procedure: Ov_Cleanup (Ov_Initialize.h) takes the graphics
// layer down.

class Ov_Module_Init_Entry;

// The module's entry in the program's list.
extern Ov_Module_Init_Entry* const Ov_Graphics_Module;
