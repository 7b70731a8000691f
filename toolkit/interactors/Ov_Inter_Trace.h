#pragma once

// Interactor tracing: a running commentary of what interactors do, on the standard output,
// for the person debugging an application. It is switched on by kinds and by naming
// interactors; every trace line of the interactors first asks one of the two questions
// below. The settings are one global list of kinds (integers) and interactors (objects),
// empty at the start.

#include "objects/Ov_Object.h"
#include "objects/Ov_Value_List.h"

// The kinds of trace, as kept in the list.
enum Ov_Inter_Trace_Kind : int {
    Ov_INTER_TRACE_NONE = 0,        // switches tracing off; never kept
    Ov_INTER_TRACE_EVERYTHING = 1,  // every kind and every interactor
    Ov_INTER_TRACE_EVENTS = 2,      // input events
    Ov_INTER_TRACE_SLOTS = 3,       // slots set by interactors
    Ov_INTER_TRACE_PRIORITIES = 4,  // priority lists, window lists, modal blocking
    Ov_INTER_TRACE_NEXT = 5,        // the next interactor that runs
    Ov_INTER_TRACE_SHORT = 6,       // one line per transition
};

// Adds a kind: NONE empties the list and switches tracing and the event lines off;
// EVERYTHING and SHORT replace the list; NEXT asks to trace the next interactor that runs
// (with its own message, without printing the settings); any other is appended. All but NONE
// and NEXT switch tracing and the event lines on. Then the settings are printed.
void Ov_Add_Inter_Trace_Kind(int kind);
// Traces the interactor, with the events and slots kinds added when missing; prints the settings.
void Ov_Add_Inter_Trace_Object(const Ov_Object& interactor);
// Switches all tracing off (Ov_Add_Inter_Trace_Kind with NONE).
void Ov_Stop_Inter_Trace();

// Whether any trace lines are written (some kind or interactor is traced).
bool Ov_Inter_Tracing_On();
// Whether lines of the kind are written: tracing is on and the list holds EVERYTHING or the kind.
bool Ov_Inter_Trace_Kind_On(int kind);
// Whether lines about the interactor (or command, or window) are written: tracing is on and
// the list holds EVERYTHING or the object.
bool Ov_Inter_Trace_Object_On(const Ov_Object& interactor);
// For a traced interactor, writes the line and a line end; the object after the line when
// one is given (the transitions of interactors: "Interactor starting over " and the object).
void Ov_Inter_Trace_Line(const Ov_Object& interactor, const char* line);
void Ov_Inter_Trace_Line(const Ov_Object& interactor, const char* line, const Ov_Object& object);
// When the next interactor was asked for, starts tracing this one, saying so.
void Ov_Inter_Check_Trace_Next(const Ov_Object& interactor);

// Writes the settings: ">>Tracing NO interactors" or ">>Now Tracing Interactors " and each
// member by its name.
void Ov_Print_Inter_Trace_Settings();

// The list of kinds and interactors traced, for the debugging tools that show and edit it.
Ov_Value_List& Ov_Inter_Trace_List();
