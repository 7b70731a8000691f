#pragma once

// What the benchmarks of the demonstration editor share: the toolkit's modules the editor
// needs linked in, and the toolkit and the program's initializers below the editor started
// once for the program, on a clock the editor harness moves by hand.

#include "Headless_Toolkit.h"
#include "commands/editing/Ov_Editing_Commands.h"
#include "commands/editing/Ov_Selection_Widgets.h"
#include "events/Behaviour_Start_Up.h"
#include "interactors/Ov_Inter_Basics.h"
#include "widgets/Ov_Widgets_Basics.h"

namespace bench {

[[gnu::used]] inline Ov_Module_Init_Entry* const* const interactors_link = &Inter_Basics_Module;
[[gnu::used]] inline Ov_Module_Init_Entry* const* const widgets_link = &Widgets_Basics_Module;
[[gnu::used]] inline Ov_Module_Init_Entry* const* const selection_widgets_link = &Selection_Widgets_Module;
[[gnu::used]] inline Ov_Module_Init_Entry* const* const editing_commands_link = &Editing_Commands_Module;

inline void Start_Editor_Program()
{
    static const bool started = [] {
        Start_Toolkit();
        Winapi_Use_Manual_Clock(100000);
        init_behaviour_parts();
        return true;
    }();
    (void)started;
}

}  // namespace bench
