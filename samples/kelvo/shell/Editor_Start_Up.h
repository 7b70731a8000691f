#pragma once

// The program's start: the toolkit's start-up, then the program's own initializers in a
// fixed order, then the editor built piece by piece (the drawing area, the selection and
// feedback, the undo handler, the card and object prototypes, the behaviour control, the
// menu bar, the timer prototype, the dialogs and card editor, the palettes and tool panel,
// the demonstrating interactors and the main window), the main loop until Quit, the
// editor taken down and the toolkit's clean-up. Later pieces rely on the objects of earlier
// ones; the program has no module initializer of its own.
//
// The start-up and the shut-down of the editor are separate from the toolkit's, which runs
// once per process, so that one process (a test, a benchmark) can start and stop the whole
// editor repeatedly on the started toolkit.

#include <chrono>

#include "objects/Ov_Object.h"

// What the start-up made and the rest of the program reaches through slots; kept so that the
// shut-down (and tests) find them.
struct Kelvo_Editor {
    Ov_Object drawing_area;
    Ov_Object selection_widget;
    Ov_Object highlight_feedback;
    Ov_Object notice_feedback;
    Ov_Object undo_handler;
    Ov_Object behavior_control;
    Ov_Object menubar;
    Ov_Object color_dialog;
    Ov_Object guide_dialog;
    Ov_Object tool_palette;
    Ov_Object mouse_event_palette;
    Ov_Object tool_panel;
    Ov_Object create_objects;
    Ov_Object frame;
    Ov_Object drop_arrows;
    Ov_Object arrow_group;
    Ov_Object view;
    Ov_Object creation_marker;
    Ov_Object edit_prop;
    Ov_Object drawing_window;
    Ov_Object main_window;
};

// How long the start-up's parts took, for the start-up benchmark; the first draw is the
// caller's (the next update).
struct Kelvo_Start_Up_Times {
    std::chrono::steady_clock::duration initializers{};  // the program's initializers
    std::chrono::steady_clock::duration build{};         // the editor and its windows
    std::chrono::steady_clock::duration first_draw{};
};

// Builds the editor on the started toolkit and shows its main window, sized after
// Ov_Screen's WIDTH and HEIGHT; the next update draws it. A fatal error from then on saves
// the editor's document beside its file first (install_emergency_save). Notes the times when
// asked.
Kelvo_Editor start_kelvo_editor(Kelvo_Start_Up_Times* times = nullptr);

// Runs the main loop until Quit, Control-q or the main window's close box ends it.
void run_kelvo_editor();

// Takes down everything start_kelvo_editor made, empties every handle it filled and puts
// back the hooks it installed; the toolkit stays started. The editor's handles are emptied.
void stop_kelvo_editor(Kelvo_Editor& editor);

// The program's main function: starts the toolkit, the editor, runs until Quit, stops the
// editor and the toolkit. The arguments are not read; the result is 0.
int Kelvo_Main(int argument_count, char** arguments);
