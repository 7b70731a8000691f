#pragma once

// The drawing area: the group in the main window in which the user draws the application
// and demonstrates its behaviour. The shell makes it once, registers it with the documents
// as "DRAWING_AREA" and points the selection widget at it.

#include "objects/Ov_Object.h"

// A new instance of Drawing_Group named `name` ("Drawing_Area" for the editor's own; the card
// view, made the same way, takes its own name from the start, since a name given twice finds
// only the later holder and finds nothing once that one is renamed): as large as its owner, a
// WINDOW_GROUP (true), of tool kind 2, keeping its bookkeeping through SATELLITE_FINDER
// (find_satellite_objects, with SATELLITE_OBJECT an empty list at first),
// SATELLITE_GENERATOR (generate_satellites) and GHOST_INDENTER (indent_ghosts), and with a
// new Background_Drop_Target as its part DROP_TARGET. The three bookkeeping slots are
// registered as eager slots, which every update reads. init_editor_parts must have run.
Ov_Object make_drawing_area(const char* name = "Drawing_Area");
