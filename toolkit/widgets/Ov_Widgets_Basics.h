#pragma once

// The module "Widgets_Basics" (priority 5.0, after the interactors and before the other
// widget modules; no cleanup: what it makes descends from the graphics and interactor
// prototypes and goes with them). It registers the widget slot names and the look's names,
// makes the values every widget shares, puts the screen in the native look, and makes the
// base prototypes of the widgets and the look cycle: control, shift, meta and L in any
// window give every widget that follows the screen the next look, and nothing is recorded.

#include "objects/Ov_Object.h"
#include "platform_windows/Ov_Input_Char.h"
#include "platform_windows/Ov_Style.h"

class Ov_Module_Init_Entry;

// [SECTION] Shared values (null until the module starts)

extern Ov_Style Ov_Inactive_Stipple;        // labels of inactive widgets on light fills (Ov_Gray_Stipple)
extern Ov_Style Ov_Inactive_Stipple_White;  // the same in white, on dark fills
extern Ov_Style Ov_Key_Selected_Line;       // black, 2 wide: around a widget whose KEY_SELECTED is true
// The start event of the widgets' interactors: "ANY_LEFT_DOWN".
extern Ov_Input_Char Ov_Default_Widget_Start_Char;

// [SECTION] Prototypes (null objects until the module starts)

// A 3-D frame of 50 x 50, drawn by border_rectangle_draw from its FILL_STYLE
// (Ov_Orvane_Purple) in the widget look; SELECTED sinks it in the Motif look.
extern Ov_Object Border_Rectangle;
// The aggregate most widgets are made from; it answers point-in tests as one object.
extern Ov_Object Widget_Aggregate;
extern Ov_Object Widget_Group;  // the group of scrolling groups
extern Ov_Object Widget_Map;
// The one-shot interactor each window with accelerators gets: it runs the command whose
// ACCELERATOR the key matches (Ov_Accelerators.h).
extern Ov_Object Accelerator;
// The screen's part that cycles the look on control-shift-meta-L in any window.
extern Ov_Object cycle_widget_look_inter;

// The module's initializer: the ten steps in their order.
void Widgets_Basics_Initialize();

// The module's entry in the program's list.
extern Ov_Module_Init_Entry* const Widgets_Basics_Module;
