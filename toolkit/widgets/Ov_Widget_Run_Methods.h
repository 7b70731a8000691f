#pragma once

// Starting, stopping and aborting a widget from program code as if the user had operated it.
// A widget keeps its procedures for that in ~WIDGET_START_METHOD~ and ~WIDGET_STOP_METHOD~
// (each an Ov_Explicit_Widget_Run_Method, given the widget and a value) and
// ~WIDGET_ABORT_METHOD~ (an Ov_Object_Method, given the widget); the standard ones below
// work the widget's interactor, its ~INTERACTOR~ part.

#include "objects/Ov_Method_Type.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value.h"

// The method type of a widget's start and stop procedures, registered as
// "Ov_Explicit_Widget_Run_Method".
OV_DECLARE_METHOD_TYPE(Ov_Explicit_Widget_Run_Method, void(Ov_Object widget, Ov_Value value));

// Calls the widget's start method with the initial value. A widget without one ends the
// program with "** Orvane_Error: Widget <widget> has no start method".
void Ov_Widget_Run_Start_Method(const Ov_Object& widget, const Ov_Value& initial_value);
// Calls the widget's stop method with the final value; nothing without one.
void Ov_Widget_Run_Stop_Method(const Ov_Object& widget, const Ov_Value& final_value);
// Aborts what produced a command, or the interactor or widget given. A command stands for
// its SAVED_OLD_OWNER and is marked aborting (~COMMAND_IS_ABORTING~ true), so that its
// execution stops before it is recorded. An interactor is aborted; a widget's abort slot is
// called when it holds an Ov_Object_Method (with the widget) or an
// Ov_Explicit_Widget_Run_Method (with the widget and no value); anything else is skipped.
void Ov_Abort_Widget_Or_Interactor(const Ov_Object& object);

// The standard run methods, which widget prototypes store in the three slots:
// start: a valid value becomes the widget's VALUE, then its interactor starts (over its
// owner, in the owner's window, with the interactors' default start character at (0, 0));
extern const Ov_Explicit_Widget_Run_Method Ov_Standard_Widget_Start_Method;
// stop: a valid value becomes VALUE, then the interactor stops (with the default stop
// character, over its current object);
extern const Ov_Explicit_Widget_Run_Method Ov_Standard_Widget_Stop_Method;
// abort: the interactor is aborted.
extern const Ov_Object_Method Ov_Standard_Widget_Abort_Method;
// Each brings the screen up to date at once.
