#pragma once

// Internal to the scroll widgets: the objects one scroll interaction concerns, found from
// the command of one of the bar's interactors.

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "objects/Ov_Object.h"
#include "widgets/Ov_Widget_Reads_internal.h"

// The object the bar's COMMAND holds (the bar's command), or the null object.
inline Ov_Object Ov_Scroll_Command_Of(const Ov_Object& bar)
{
    return bar.Is_Valid() ? Ov_Object_In(bar.Get(Ov_COMMAND, Ov_GET_ERROR_VALUE)) : Ov_Object();
}

// The interactor that owns the command, the bar that owns the interactor and the bar's
// command; each the null object when missing.
struct Ov_Scroll_Parties {
    explicit Ov_Scroll_Parties(const Ov_Object& inter_command)
        : interactor(inter_command.Get_Owner(Ov_GET_ERROR_VALUE)),
          bar(interactor.Is_Valid() ? interactor.Get_Owner(Ov_GET_ERROR_VALUE) : Ov_Object()),
          bar_command(Ov_Scroll_Command_Of(bar))
    {
    }

    Ov_Object interactor;
    Ov_Object bar;
    Ov_Object bar_command;
};
