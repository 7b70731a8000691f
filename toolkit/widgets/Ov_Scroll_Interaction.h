#pragma once

// How a scroll bar is operated. It has three interactors: the indicator interactor (a
// move/grow interactor: drag the thumb), the arrow interactor (a choice interactor: press an
// arrow to step, and keep stepping while it is held) and the page interactor (a choice
// interactor: press the trough beside the thumb to page, and keep paging). Each one's
// command (its COMMAND part) has the bar's COMMAND as its implementation parent, so a whole
// interaction ends in one command chain that the window's undo handler records; undo puts
// the bar's VALUE back (the widget command undo family, Ov_Button_Commands.h).
//
// One drag or press is one undoable change. At its start the top command of the chain above
// the bar's command gets the mark -2 in IMPLEMENTATION_PARENT, which keeps every
// intermediate step out of the history while each still runs the chain's DO methods (so a
// scrolling group scrolls live); the final DO clears the mark, so the chain is recorded
// once with the value before the press as OLD_VALUE. An abort clears the mark too and puts
// the value back, recording nothing.
//
// Stepping while an arrow or the trough is held is an animation: the bar's VALUE carries
// the animation constraint of its Scroll_Bar_Animator, a stepping animator, and the press
// sets VALUE to the end it moves toward with the flag that forces animation. The animator
// steps once at once, again after the bar's INITIAL_DELAY and then every REPEAT_DELAY on
// the toolkit's timers, until it reaches that end or the release (an ordinary set of VALUE)
// stops it and its timer. Every step runs the chain's DO methods as an intermediate step.
//
// Names: the interactor's command is the "interactor's command", its owner the interactor,
// whose owner is the bar; the bar's COMMAND part is the "bar's command".

#include "interactors/Ov_Interactor_Method_Types.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value.h"

// [SECTION] Where the interactors start and run

// "in_scroll_indicator": the bar's ~SCROLL_INDICATOR~ when the point lies in it and in each
// of its owners up to the window; else the null object.
extern const Ov_Where_Method in_scroll_indicator;
// "in_scroll_arrows": the bar's arrow (~SCROLL_ARROW1~ or ~SCROLL_ARROW2~) under the point
// when the point lies in each owner of the bar; else the null object.
extern const Ov_Where_Method in_scroll_arrows;
// "never_go_outside": the interactor's START_OBJECT wherever the point is, so that a press
// keeps repeating until the release.
extern const Ov_Where_Method never_go_outside;

// [SECTION] Values and the undo bracket

// Sets VALUE of the bar (when set_bar), of the bar's command (when it is an object) and of
// the interactor's command, in that order.
void Ov_Scroll_Set_Value(const Ov_Value& value, const Ov_Object& bar, const Ov_Object& bar_command,
                         const Ov_Object& inter_command, bool set_bar);

// "save_pos_for_undo", of the interactor's command at the start: the bar's VALUE becomes
// OLD_VALUE of the bar's command and of the interactor's command; then the top of the chain
// above the bar's command (followed while IMPLEMENTATION_PARENT holds an object) gets the
// mark -2 when its IMPLEMENTATION_PARENT holds no true value (any other value stays).
extern const Ov_Object_Method save_pos_for_undo;
// "clear_save_pos_for_undo": the top of the chain above the command loses the mark -2 (0).
extern const Ov_Object_Method clear_save_pos_for_undo;
// "abort_save_pos_for_undo": clears the mark, then puts the bar command's OLD_VALUE back
// into the bar's VALUE (which also ends a running step animation at that value).
extern const Ov_Object_Method abort_save_pos_for_undo;

// [SECTION] Dragging the indicator

// "v_scroll_indicator_inter_interim_do" / "h_scroll_indicator_inter_interim_do", the
// indicator interactor's INTERIM_DO_METHOD: the dragged location's top / left mapped from
// SCROLL_AREA_MIN..SCROLL_AREA_MAX onto VALUE_1..VALUE_2 (clipped; in integers when both
// ends are integers, else a float) becomes the VALUE of bar, bar's command and interactor's
// command, and the interactor's command chain runs as an intermediate step. Nothing
// without a bar.
extern const Ov_Current_Location_Method v_scroll_indicator_inter_interim_do;
extern const Ov_Current_Location_Method h_scroll_indicator_inter_interim_do;

// [SECTION] Pressing an arrow or the trough

// "scroll_arrow_inter_command_start", the arrow command's START_DO_METHOD: opens the undo
// bracket, clamps the bar's VALUE into its range, and starts stepping by SMALL_INCREMENT
// toward VALUE_1 for the first arrow, VALUE_2 for the second; any other START_OBJECT ends
// the program with "command value not one of the arrows". The commands' VALUE is that end.
extern const Ov_Object_Method scroll_arrow_inter_command_start;
// "vertical_scroll_page_inter_command_start" / "horizontal_scroll_page_inter_command_start",
// the page command's START_DO_METHOD: as the arrow's, by LARGE_INCREMENT, toward VALUE_1
// when the press lies above (left of) the indicator, else toward VALUE_2.
extern const Ov_Mouse_Event_Method vertical_scroll_page_inter_command_start;
extern const Ov_Mouse_Event_Method horizontal_scroll_page_inter_command_start;
// "scroll_arrow_inter_command_do", the DO_METHOD of both at the release: the value reached
// stays (the stepping stops there) and becomes the commands' VALUE; the interactor's
// command takes the bar command's OLD_VALUE; the undo bracket closes.
extern const Ov_Object_Method scroll_arrow_inter_command_do;
