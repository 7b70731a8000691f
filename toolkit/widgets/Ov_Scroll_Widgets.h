#pragma once

// The module "Scroll_Widgets" (priority 5.1, right after "Widgets_Basics"; no cleanup: its
// prototypes descend from the commands', animators', interactors' and widget foundation's
// and go with them). It makes, in this order:
//   1. Scroll_Inter_Command, the command of a bar's three interactors, with the widget
//      command undo family (Ov_Button_Commands.h);
//   2. Ov_Scroll_Arrow and 3. Ov_Scroll_Indicator, the pieces' prototypes;
//   4. Scroll_Indicator and 5. Scroll_Arrow2, Scroll_Arrow1, the pieces of the bar;
//   6. Scroll_Bar_Animator, the stepping animator that repeats presses
//      (Ov_Scroll_Auto_Repeat.h);
//   7. Scroll_Bar, the bar with its command, its three interactors and their commands
//      (Ov_Scroll_Interaction.h);
//   8. Vertical_Scroll_Bar, 9. Ov_Vertical_Up_Down_Counter (two arrows and nothing
//      between), 10. Horizontal_Scroll_Bar (Ov_Scroll_Layout.h, Ov_Scroll_Drawing.h);
//   11. V_Scroll_In_Group, 12. Scrolling_Group holding it, and 13. H_Scroll_In_Group
//      (Ov_Scrolling_Group.h, Ov_Scroll_Group_Bars.h).
//
// Applications make scroll bars by instancing Vertical_Scroll_Bar, Horizontal_Scroll_Bar and
// Ov_Vertical_Up_Down_Counter and setting VALUE_1, VALUE_2, VALUE (and SMALL_INCREMENT,
// LARGE_INCREMENT, PERCENT_VISIBLE); they make scrolling groups by instancing
// Scrolling_Group, setting its size and INNER_WIDTH, INNER_HEIGHT and adding parts.

#include "objects/Ov_Object.h"

class Ov_Module_Init_Entry;

// [SECTION] Prototypes (null objects until the module starts)

extern Ov_Object Scroll_Inter_Command;
extern Ov_Object Ov_Scroll_Arrow;
extern Ov_Object Ov_Scroll_Indicator;
extern Ov_Object Scroll_Bar_Animator;
extern Ov_Object Scroll_Bar;
// A bar 16 (Motif 20) wide and 200 high showing VALUE 50 of 0..100 with a 20 % thumb,
// stepping by 1 and paging by 10, repeating after 500 ms every 50 ms.
extern Ov_Object Vertical_Scroll_Bar;
// Its two arrows only (32 high), stepping and repeating like the bar's.
extern Ov_Object Ov_Vertical_Up_Down_Counter;
// The bar lying across: 200 wide, 16 (Motif 20) high.
extern Ov_Object Horizontal_Scroll_Bar;
extern Ov_Object V_Scroll_In_Group;
extern Ov_Object H_Scroll_In_Group;
// A group that shows a window onto a larger inner area, INNER_WIDTH by INNER_HEIGHT: 150 x
// 150 onto 400 x 400, a black border of 1, both bars, 10 pixels an arrow step and its size
// less 10 a page; scrolls are not recorded unless COMMAND holds a command.
extern Ov_Object Scrolling_Group;

// The module's initializer: the steps above in their order.
void Scroll_Widgets_Initialize();

// The module's entry in the program's list.
extern Ov_Module_Init_Entry* const Scroll_Widgets_Module;
