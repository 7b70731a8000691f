#pragma once

// The events that record what a row of page-flip buttons does, as the shell and the editor
// look them up to show and demonstrate behaviours: a deck's row is its PAGE_FLIP part, a
// stand-alone control's its PART.

#include "objects/Ov_Object.h"

// The Shuffle_Event of the row's shuffle button (the IMPLEMENTATION_PARENT of its command),
// for a deck or a stand-alone control; the null object for anything else.
Ov_Object page_flip_shuffle_event(const Ov_Object& deck_or_control);

// The Change_Property_Event of the row's flip command (the IMPLEMENTATION_PARENT of the
// arrows' FLIP_COMMAND: the arrows' COMMAND may be the reshuffle command, which has no
// event), for a deck or a stand-alone control; the null object for anything else.
Ov_Object page_flip_select_event(const Ov_Object& deck_or_control);
